#pragma once
// "Farver & Cursor": the map's colour numbers (background, grid, highlight, text background,
// with transparent text meaning a text background equal to the map's) and the cursor's snap
// distance and cross-hair. Each colour number has a round sample that opens the colour choice
// "Vælg farve". The cross-hair switch acts at once, whatever the answer.
#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QGroupBox;
class QSpinBox;
class QToolButton;

namespace kvp {

struct ColourCursorSettings {
    int background = 0, grid = 0, highlight = 255, textBackground = 0; // colour numbers
    bool transparentText = true;
    int snapDistance = 4; // pixels
};

class TcolorFrm : public QDialog {
  public:
    // crossHair: the main window's cross-hair flag (changed as the box is ticked).
    TcolorFrm(const ColourCursorSettings& settings, bool& crossHair, QWidget* parent = nullptr);

    // The settings after OK: text is transparent exactly when its background equals the map's.
    ColourCursorSettings settings() const;
    // The colour choice of a sample (tests put their own): the chosen colour number.
    std::function<std::optional<int>(int current)> chooseColour;

    QSpinBox *backgroundEdit, *gridEdit, *highlightEdit, *textBackgroundEdit, *snapEdit;
    QToolButton *backgroundSample, *gridSample, *highlightSample, *textBackgroundSample;
    QCheckBox* transparentBox; // "Transparent tekst"
    QCheckBox* crossHairBox;   // "Trådkors"
    QPushButton *okButton, *cancelButton;

  private:
    void showSample(QToolButton* sample, int number);
    void applyTransparency();
    bool& m_crossHair;
};

// The colour choice "Vælg farve": the palette's numbers as swatches; the chosen number, or
// nullopt when the window was closed.
std::optional<int> chooseColourNumber(int current, QWidget* parent = nullptr);

} // namespace kvp
