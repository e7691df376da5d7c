#pragma once
// The graphic editor's about box "Om MAV...": version, open catalogue and project, and a
// summary of the drawing in memory with its extents. The editor gives the drawing through
// DrawingSummary (editorservices.h).
#include "common/data/suitestate.h"
#include "common/dialogs/editorservices.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QList>
#include <QString>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace kvp {

// Extents of the drawing as shown: three columns (plane coordinates by the axis order,
// then height), rows Min and Max; "-" where there is nothing to show.
struct AboutExtents {
    std::array<QString, 3> headings;       // tovr.par entries 39, 40, 41
    std::array<QString, 3> min, max;       // visible points and texts
    std::array<QString, 3> selMin, selMax; // the selected ones
};

// Columns by axis order: "NE" yp, -xp; "EN" -xp, yp; any other yp, xp (a negated column
// takes its minimum from the largest xp). Plane coordinates are written with FormatCoord,
// heights with FormatReal12, trimmed. Positions without a height take no part in the height
// column.
AboutExtents ComputeAboutExtents(const QList<DrawingSummary::Position>& positions, const QString& axisOrder,
                                 const SuiteTables& s = suite());

// The box stays open at least this long after it was shown.
inline constexpr int aboutMinimumOpenMs = 500;
// The time a close must still wait after elapsedMs of being open.
int RemainingCloseDelay(qint64 elapsedMs);

class TAboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit TAboutBox(const DrawingSummary* drawing, const SuiteTables& s = suite(),
                       QWidget* owner = nullptr);

    // Milliseconds since the box was shown (tests put their own clock in place).
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }
    // OK and the top panel close the box, never sooner than 500 ms after it was shown.
    void done(int result) override;
    bool closePending() const { return m_closePending; }

    QWidget* TopPanel;
    QLabel* TitleLabel;
    QLabel* VersionLabel;
    QTabWidget* Pages;
    QLineEdit* CatalogueField;
    QLineEdit* ProjectField;
    QLineEdit* JobField;
    QLabel* TerrainLabel;
    QLineEdit* TerrainField;
    QLineEdit* PicturesField;
    QLineEdit* PointsField;
    QLineEdit* TextsField;
    QLineEdit* InfoLinesField;
    QLineEdit* SelectedField;
    std::array<QLabel*, 3> Headings, SelHeadings;
    std::array<QLineEdit*, 3> MinFields, MaxFields, SelMinFields, SelMaxFields;
    QPushButton* OKButton;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<qint64()> m_clock;
    QElapsedTimer m_shown;
    bool m_closePending = false;
};

} // namespace kvp
