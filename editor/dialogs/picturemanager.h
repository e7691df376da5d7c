#pragma once
// "Billeder (Baggrundskort)": the background pictures of the drawing with a check box each
// (shown or not), the active picture (the drawing's activePict) chosen in the list, and the
// picture commands in the window's own menu. The main window gives the commands that are
// its own (opening pictures, the map picks, the redraw) through the host.
#include "editor/procedures/drawingstate.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>

class QAction;
class QListWidget;
class QListWidgetItem;
class QMenuBar;
class QPushButton;
class QToolButton;

namespace kvp {

class TscalePictF;

// What the picture window asks of the main window; an empty member does nothing.
struct PictureWindowHost {
    std::function<void()> openPictures;     // "Åbn Billede(r)"
    std::function<void()> redraw;           // the full redraw
    std::function<void()> infoState;        // back to rest
    std::function<void()> cutOut;           // window pick for "Gem &udsnit"
    std::function<void()> imageMap;         // state 927 of the active picture
    std::function<void()> texture;          // state 935 of the active picture
    std::function<void()> pickPicture;      // state 925
    std::function<void()> movePicture;      // picture move by two picks
    std::function<void()> copyPicture;      // picture copy by two picks
    std::function<void()> pictureInfo;      // "&Vis info": the size dialog of the active picture
    std::function<void()> scaleByPoints;    // three-point scaling
    std::function<void()> fitMainWindow;    // the main window fitted to the picture
    std::function<void(bool)> showPictures; // the main switch of pictures and its check mark
    std::function<QSize()> canvasSize;      // the map canvas, pixels
    std::function<void()> afterFootprints;  // extents, margins and redraw after new data
    // Opens one picture (asking for its area when it has none): openPictureFile's error code.
    std::function<int(const QString&)> openOnePicture;
    std::function<void()> transformPicture; // the common-point window in picture mode
};

class TPictF : public QWidget {
    Q_OBJECT
  public:
    explicit TPictF(DrawingState& d, PictureWindowHost host, QWidget* parent = nullptr);

    // The list from the used slots (text PictName, check Vis); the active picture selected.
    void UpdateListBox();
    // "&Zoom": the view to the active picture, redrawn.
    void Zoom1Click();

    // Menu commands (the menu's entries call these).
    void Luk1Click();          // "&Luk"
    void LukAlle1Click();      // "Luk &alle"
    void SlukAlle1Click();     // "S&luk alle"
    void GemListe1Click();     // "&Gem liste"
    void HentListe1Click();    // "&Hent liste"
    void VisPlaceringer1Click(); // "V&is placeringer"
    void FilAdministration1Click(); // "&Fil administration"
    void Skaler1Click();       // "&Skalér"
    void Reset1Click();        // "R&eset"
    void Rotr1Click();         // "&Rotér"
    void GemSom1Click();       // "Gem &som"
    void GemPlacering1Click(); // "Gem &placeringsdata"
    void Grid3D1Click();       // "3D-Grid"
    void Juster1Click();       // "&Justér"
    void EightBit1Click();     // "&8 Bit"
    void Billedboks1Click();   // "&Billedboks"
    void Parametre1Click();    // "&Parametre" and a double click
    void SortHvid1Click();     // "&Sort/hvid"
    void Transparent1Click();  // "&Transparent"
    void Gennemsigtighed1Click(); // "&Gennemsigtighed"
    void Lys1Click();          // "&Lys"
    void Kontrast1Click();     // "&Kontrast"
    void Overst1Click();       // "Ø&verst"
    void Ramme1Click();        // "&Ramme"
    void MoveUpClick();        // "Ryk aktiv op i liste"
    void MoveDownClick();      // "Ryk aktiv ned i liste"

    // The menu entry of a caption ("&Luk" of "Filer"), for tests and the main window.
    QAction* action(const QString& menu, const QString& caption) const;

    QMenuBar* menuBar;
    QListWidget* CheckListBox1;
    QList<int> PictItemSlot; // the slot of each list item
    Picture_type PictSpare;  // swapping and the settings dialog's cancel
    QPushButton* closeButton;
    QToolButton *updateButton, *upButton, *downButton;
    TscalePictF* scaleWindow = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    Picture_type* active();
    // The active picture, or the error "Udpeg billede i liste først" and null.
    Picture_type* activeOrError();
    void listClicked();
    void itemChecked(QListWidgetItem* item);
    void askLevel(const QString& prompt, int Picture_type::*field, int (*clamp)(int));
    void toggle(bool Picture_type::*field);
    void redraw();
    DrawingState& m_d;
    PictureWindowHost m_host;
    bool m_filling = false;
};

} // namespace kvp
