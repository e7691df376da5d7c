#pragma once
// "Billedstørrelse": a picture's map width and height (metres) with the lock that keeps its
// aspect ratio, its size in pixels and its rotation in whole degrees.
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace kvp {

class TPictSizeF : public QDialog {
    Q_OBJECT
  public:
    explicit TPictSizeF(QWidget* parent = nullptr);

    // The picture's pixel size, map width and height and rotation (degrees).
    void fill(int pixelWidth, int pixelHeight, double width, double height, int rotation);
    double mapWidth() const;
    double mapHeight() const;
    int rotation() const;

    // Leaving "Bredde" or "Højde": both read; with "Lås" the other follows the pixel
    // aspect ratio; both rewritten as coordinates.
    void widthLeft();
    void heightLeft();

    QLineEdit *Edit2, *Edit3; // "Bredde", "Højde"
    QCheckBox* lockBox;       // "Lås"
    QLineEdit *Edit4, *Edit1; // pixel width and height, read-only
    QSpinBox* rotationEdit;   // "Rotation" (grader)
    QPushButton *okButton, *cancelButton;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int m_pixelWidth = 1, m_pixelHeight = 1;
};

} // namespace kvp
