#pragma once
// The photo import window "Foto Import": a list of photo files (loaded from and saved to .fli
// lists), the selected photo with its EXIF data and its place on the map, and the photos read
// in as points with the code of "Kode".
#include <QDialog>
#include <QImage>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace kvp {

class TImage32ViewF;

class TFotoImportF : public QDialog {
    Q_OBJECT
  public:
    // viewer: the persistent photo viewer (may be null: no large view).
    explicit TFotoImportF(TImage32ViewF* viewer, QWidget* parent = nullptr);

    // The main window's marker at a map position (internal axes) with a hint, and hiding it.
    std::function<void(double x, double y, const QString& hint)> showMarker;
    std::function<void()> hideMarker;

    QListWidget* ListBox1; // the photo files
    QLabel* Image1;        // the preview
    QListWidget* ListBox2; // the metadata
    QLineEdit* Edit1;      // "Kode"
    QPushButton *IndlsButton, *HentButton, *GemButton, *LukButton;
    QToolButton* OpenButton; // "Åbn billeder"
    QImage preview;          // the photo as previewed (turned for "Rotate 90")

    // "Åbn billeder": chosen photos appended.
    void openPhotos();
    // "&Hent" and "&Gem": the list from and to a photo list file.
    void loadList();
    void saveList();
    // The selected photo shown with its metadata.
    void showSelected();
    // The selected photo in the viewer.
    void showInViewer();
    // "&Indlæs": the listed photos read in as points.
    void importListed();
    QStringList files() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

  private:
    TImage32ViewF* m_viewer;
};

} // namespace kvp
