#pragma once
// The profile window "Profil": the picture of a height profile (terrain samples in red, marks as
// small squares in their colours, a height and chainage grid, the line's vertices as dashed blue
// lines), the vertex table below it, the height range fields and the copy buttons. The profile
// command fills ProfileData and hands it over with setProfile; the window owns it from then on.
#include "common/geometry/profile_data.h"

#include <QDialog>
#include <QImage>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kvp {

// Draws the profile on image (its size as given), white ground. With no height range (equal
// limits) or no length there is nothing to scale by: only the black frame is drawn.
void paintProfile(QImage& image, const ProfileData& profile);

// The table as text: the cells of a row joined by tabs, each row ended by CR LF.
QString profileTableText(const QTableWidget& table);

class TortogonalF : public QDialog {
    Q_OBJECT
  public:
    explicit TortogonalF(QWidget* parent = nullptr);

    // Takes the profile, fills the vertex table, the labels and the height fields.
    void setProfile(ProfileData profile);
    const ProfileData& profile() const { return m_profile; }
    // The picture as last drawn (the paint box's size).
    const QImage& profileBitmap() const { return m_bitmap; }

    void PaintBox1Paint();
    void PngSpeedButton1Click(); // the table to the clipboard
    void KopiérClick();          // the picture, framed, to the clipboard
    void PngSpeedButton3Click(); // applies the min and max fields

    QWidget* PaintBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QPushButton* PngSpeedButton1 = nullptr;
    QPushButton* PngSpeedButton2 = nullptr;
    QPushButton* PngSpeedButton3 = nullptr;
    QLineEdit* Edit1 = nullptr; // the highest height
    QLineEdit* Edit2 = nullptr; // the lowest height
    QPushButton* Button1 = nullptr;

  private:
    ProfileData m_profile;
    QImage m_bitmap;
};

} // namespace kvp
