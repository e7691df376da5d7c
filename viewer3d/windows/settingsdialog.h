#pragma once
// The settings dialog "Indstillinger": the viewer's stored settings and a few that last until
// the program ends. The main window fills it, shows it modally and on OK applies what values()
// gives.
#include "viewer3d/core/settings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

namespace kvp {
class TBMSpinEdit;
}

namespace kvp::viewer3d {

class Code3DTable;

struct ParValues {
    ViewerSettings settings;
    bool navAids = true;     // north arrow and navigation sprites (not stored)
    bool navGrid = false;    // navigation grid (not stored)
    bool navCentre = false;  // its centre (not stored)
    int pointStyle = 0;      // 0..4: "Square", "Round", "Smooth", "SmoothAdditive", "SquareAdditive"
    QString drawCode = QStringLiteral("100");
    bool terrain = false;    // a terrain grid is loaded: the no-data field is enabled
    float noData = 0;        // the terrain grid's no-data value
    bool noDataChanged = false; // the user changed the no-data field
};

class TparF : public QDialog {
    Q_OBJECT

public:
    TparF(const ParValues& values, const Code3DTable& table, QWidget* parent = nullptr);

    // The dialog's values (what OK applies).
    ParValues values() const;

    TBMSpinEdit* noDataField() const { return m_noData; }
    TBMSpinEdit* zoomField() const { return m_zoom; }
    QComboBox* pointStyleField() const { return m_pointStyle; }
    QComboBox* codeField() const { return m_code; }
    QLabel* typeLabel() const { return m_type; }

private:
    TBMSpinEdit* spin(QWidget* page, double lo, double hi, double step, double value, int precision = 2);
    QPushButton* colourShape(QWidget* page, int32_t colour);
    void showCodeType();

    ParValues m_start;
    const Code3DTable& m_table;
    QCheckBox *m_menuLeft, *m_navAids, *m_navGrid, *m_navCentre, *m_antiAlias;
    TBMSpinEdit *m_step, *m_rot, *m_heightStep, *m_zoom, *m_targetSize, *m_markSize, *m_markAlpha, *m_extrusion,
        *m_focusSize, *m_noData;
    QSlider *m_pan, *m_move;
    QPushButton *m_textColour, *m_hiliteColour, *m_changeColour, *m_drawColour;
    QComboBox *m_pointStyle, *m_code;
    QLabel* m_type;
    bool m_noDataEdited = false;
};

// A Windows colour value (red in the low byte) and back.
QColor ColourOfValue(int32_t value);
int32_t ValueOfColour(const QColor& colour);

} // namespace kvp::viewer3d
