#pragma once
// A double of the editor's services for the procedure tests: it records every call and
// answers from scripted queues (an empty queue answers "no" / cancel / failure).
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace kvp::test {

class FakeServices final : public ShellServices,
                           public RenderServices,
                           public PictureServices,
                           public DialogServices {
  public:
    FakeServices() : m_scope(DrawingServices{this, this, this, this}) {}

    // --- Scripts -------------------------------------------------------------------------
    std::deque<bool> acceptAnswers;    // accept_win, accept_2
    std::deque<bool> snapPointAnswers; // acceptSnapPkt
    std::deque<bool> snapLineAnswers;  // acceptSnapLin
    // InputText answers; a null QString cancels (QStringLiteral("") is a blank answer).
    std::deque<QString> textAnswers;
    // Applied to the dialog options when a snap dialog answers OK.
    std::function<void(SnapPointOptions&)> onSnapPoint;
    std::function<void(SnapLineOptions&)> onSnapLine;
    // Applied to the "Snap Linie" options whatever the answer (its rotate button).
    std::function<void(SnapLineOptions&)> onSnapLineShown;
    // select_line: the answer, and the position it gives.
    bool selectLineFound = false;
    double selectLineX = 0, selectLineY = 0;
    // openPicture: called to open; gives the error code. Empty: failure.
    std::function<int(DrawingState&, const QString&)> onOpenPicture;

    // --- Records -------------------------------------------------------------------------
    QStringList errors;          // ShowError
    QStringList questions;       // accept_win, accept_2 (lines joined by "|")
    QStringList prompts;         // InputText
    QStringList undoLabels;      // copyUndoData
    QStringList statusTexts;     // wr_status
    QStringList snapPointOffers; // acceptSnapPkt: the point numbers offered
    QStringList snapLineOffers;  // acceptSnapLin: "first-second"
    QList<SnapLineOptions> snapLineOptionsShown;
    QStringList openedPictures, terrainFiles;
    QList<QPair<int, double>> rotations; // RotateBitmap32
    QList<int> redraws;                  // plotpunkter modes
    int selectLineCalls = 0;
    QString shapeNumber; // showKShape
    bool shapeShown = false;
    QList<bool> crossMenuChecks;

    void copyUndoData(DrawingState&, const QString& label) override { undoLabels << label; }
    void wr_status(const QString& text) override { statusTexts << text; }
    void showKShape(const QString& number, int, int) override {
        shapeNumber = number;
        shapeShown = true;
    }
    void hideKShape() override { shapeShown = false; }
    QList<QPoint> selectedMarks; // show_selected
    void show_selected(int column, int row) override { selectedMarks << QPoint(column, row); }
    bool select_line(DrawingState&, double& x, double& y, double&, punkttype*&, bool) override {
        ++selectLineCalls;
        if (!selectLineFound) return false;
        x = selectLineX;
        y = selectLineY;
        return true;
    }
    void setCrossMenuChecked(bool checked) override { crossMenuChecks << checked; }
    bool abortRequested() override { return false; }

    void plotpunkter(int mode) override { redraws << mode; }
    void RotateBitmap32(int slot, double rotation) override { rotations << qMakePair(slot, rotation); }

    int openPicture(DrawingState& d, const QString& fileName) override {
        openedPictures << fileName;
        return onOpenPicture ? onOpenPicture(d, fileName) : pictureServiceMissing;
    }
    void getDTMFile(DrawingState&, const QString& fileName) override { terrainFiles << fileName; }

    bool accept_win(const QString& message) override {
        questions << message;
        return take(acceptAnswers);
    }
    bool accept_2(const QString& info1, const QString& info2, const QString& message) override {
        questions << info1 + QLatin1Char('|') + info2 + QLatin1Char('|') + message;
        return take(acceptAnswers);
    }
    void ShowError(const QString& text) override { errors << text; }
    std::optional<QString> InputText(const QString&, const QString& prompt) override {
        prompts << prompt;
        if (textAnswers.empty()) return std::nullopt;
        const QString a = textAnswers.front();
        textAnswers.pop_front();
        if (a.isNull()) return std::nullopt;
        return std::optional<QString>(std::in_place, a);
    }
    bool acceptSnapPkt(const QString& number, const QString&, double, int, int,
                       SnapPointOptions& o) override {
        snapPointOffers << number;
        const bool ok = take(snapPointAnswers);
        if (ok && onSnapPoint) onSnapPoint(o);
        return ok;
    }
    bool acceptSnapLin(const QString& first, const QString& second, int, int, SnapLineOptions& o) override {
        snapLineOffers << first + QLatin1Char('-') + second;
        snapLineOptionsShown << o;
        if (onSnapLineShown) onSnapLineShown(o);
        const bool ok = take(snapLineAnswers);
        if (ok && onSnapLine) onSnapLine(o);
        return ok;
    }
    // The result log: whether it counts as active, and what was written to it.
    bool resultLogOn = false;
    QStringList resultHeadings, resultLines;
    QStringList resultPoints; // "label|number"
    bool resultLogActive() override { return resultLogOn; }
    void writeResultHeading(const QString& name) override { resultHeadings << name; }
    void writeResultLine(const QString& text, int) override { resultLines << text; }
    void writeResultPoint(const QString& label, const QString& number, double, double, double) override {
        resultPoints << label + QLatin1Char('|') + number;
    }

  private:
    static bool take(std::deque<bool>& q) {
        if (q.empty()) return false;
        const bool a = q.front();
        q.pop_front();
        return a;
    }
    ScopedDrawingServices m_scope;
};

} // namespace kvp::test
