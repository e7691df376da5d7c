#pragma once
// A fresh drawing and suite state for each dialog test, the message layer scripted, and a
// double of the shell and renderer that records undo copies, redraws and the point marker.
#include "common/dialogs/tests/dialogtest.h"

#include "common/data/codetable.h"
#include "common/data/suitestate.h"
#include "editor/dialogs/recorddialogcommon.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"
#include "platform/messages.h"

#include <QPoint>
#include <QStringList>

#include <initializer_list>

namespace kvp::test {

class RecordingServices final : public ShellServices, public RenderServices {
  public:
    QStringList undoLabels;
    QList<int> redraws;
    QString markerNumber;
    QPoint markerAt;
    bool markerShown = false;

    void copyUndoData(DrawingState&, const QString& label) override { undoLabels << label; }
    void wr_status(const QString&) override {}
    void showKShape(const QString& number, int column, int row) override {
        markerNumber = number;
        markerAt = {column, row};
        markerShown = true;
    }
    void hideKShape() override { markerShown = false; }
    bool select_line(DrawingState&, double&, double&, double&, punkttype*&, bool) override { return false; }
    void setCrossMenuChecked(bool) override {}
    bool abortRequested() override { return false; }
    void plotpunkter(int mode) override { redraws << mode; }
    void RotateBitmap32(int, double) override {}

  private:
    ScopedDrawingServices m_scope{DrawingServices{this, this, nullptr, nullptr}};
};

class RecordDialogTest : public testing::Test {
  protected:
    void SetUp() override {
        resetSuite();
        resetDrawing();
        suite().codeTable[0] = DefaultCodeRow();
        recordDialogHooks() = {};
    }
    void TearDown() override {
        recordDialogHooks() = {};
        resetDrawing();
        resetSuite();
    }

    DrawingState& d = drawing();
    platform::ScriptedPresenter script;
    platform::ScopedPresenter scope{script};
    RecordingServices services;

    // Code-table rows 1..n (sorted), each from the template row.
    static void codeTable(std::initializer_list<std::pair<const char*, const char*>> rows) {
        SuiteTables& s = suite();
        int i = 0;
        for (const auto& [code, text] : rows) {
            table_type t = DefaultCodeRow();
            t.kode = QString::fromLatin1(code);
            t.beskriv = QString::fromUtf8(text);
            t.vis = true;
            s.codeTable[std::size_t(++i)] = t;
        }
        s.codeCount = i;
        SortCodeTable(1, i);
    }

    // A point at the end of the list, carrying the info lines given (a new chain) or, with
    // none, whatever chain newPoint gives it.
    punkttype* point(const char* number, double xp, double yp, double zp = undefReal,
                     const char* code = "100", const QStringList& info = {}) {
        if (!info.isEmpty()) {
            d.lastWasInfo = false;
            for (const QString& line : info)
                newInfoLine(d, 90, line);
        }
        d.curPktnr = QString::fromLatin1(number);
        d.curPkode = QString::fromLatin1(code);
        d.curX = xp;
        d.curY = yp;
        d.curZ = zp;
        punkttype* after = d.pointTail;
        return newPoint(d, after);
    }

    // Types text into a field in place of what it holds.
    static void typeInto(QLineEdit* field, const QString& text) {
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    QStringList errorsShown() const {
        QStringList texts;
        for (const auto& s : script.shown())
            if (s.kind == platform::ScriptedPresenter::Kind::Error) texts << s.text;
        return texts;
    }
    QStringList questionsAsked() const {
        QStringList texts;
        for (const auto& s : script.shown())
            if (s.kind == platform::ScriptedPresenter::Kind::Message) texts << s.text;
        return texts;
    }
};

} // namespace kvp::test
