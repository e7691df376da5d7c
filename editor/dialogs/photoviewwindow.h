#pragma once
// The photo viewer "Foto": one photo large, on top, resizable, its placement kept under
// winstate\mav\photoview; "Redigér" opens the photo in the program of its file type.
#include <QDialog>
#include <QImage>
#include <QString>

class QLabel;
class QPushButton;

namespace kvp {

class TImage32ViewF : public QDialog {
    Q_OBJECT
  public:
    explicit TImage32ViewF(QWidget* parent = nullptr);
    ~TImage32ViewF() override;

    // Shows the file (caption its name); quarterTurn turns it by a right angle clockwise.
    // False, with nothing changed, when it cannot be read.
    bool showPhoto(const QString& file, bool quarterTurn = false);
    QString fileName;    // the photo shown
    QImage photo;        // as shown (turned)
    QLabel* Image1;      // the photo, scaled to the window, proportions kept
    QPushButton* editButton; // "Redigér"

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void showScaled();
};

} // namespace kvp
