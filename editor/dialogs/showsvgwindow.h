#pragma once
// The symbol viewer: pages one index at a time through the SVG symbol collection (caption
// "Vis SVG symboler") or, under any other caption, through a list of picture files.
#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;
class QSpinBox;

namespace kvp {

class SvgIconCollection;

class TshowSVGF : public QDialog {
  public:
    // icons serves the SVG caption, files every other; the index runs 0 .. count - 1.
    TshowSVGF(const QString& caption, const SvgIconCollection& icons, const QStringList& files,
              QWidget* parent = nullptr);

    // Shows the index (clamped into the spin field's range).
    void showIndex(int index);
    int index() const;

    QSpinBox* SpinEdit1;
    QPushButton* firstButton;
    QPushButton* previousButton;
    QPushButton* nextButton;
    QPushButton* lastButton;
    QLabel* Image1;    // the symbol or picture, on white
    QLabel* nameLabel; // the SVG symbol's name (empty for pictures)
    QLabel* pathLabel; // the file of the index

    static constexpr int imageSide = 256;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void refresh();
    const SvgIconCollection& m_icons;
    QStringList m_files;
};

} // namespace kvp
