#pragma once
// The warehouse import window: the converter's input (warehouse type, connection, table,
// code, geometry field, scale, where clause, spatial filter) and OK, which runs the import
// (geomediaimport.h) and closes. The five history boxes keep their entries in the user's
// registry.
#include "editor/web/core/geomediaimport.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace kvp {

class TRegComboBox;
struct DrawingState;

class TgmwcF : public QDialog {
    Q_OBJECT
  public:
    explicit TgmwcF(DrawingState& d, QWidget* parent = nullptr);

    // What the controls ask for.
    GeoMediaRequest request() const;

    // Where the converter is and where its files go (empty: the system's temporary folder).
    QString converterPath;
    QString temporaryFolder;
    // Called once, just before the import changes the drawing (the undo copy).
    std::function<void()> beforeImport;
    // What the last OK did.
    GeoMediaOutcome outcome;

    QComboBox* ComboBox2;
    TRegComboBox *RegComboBox1, *RegComboBox2, *RegComboBox3, *RegComboBox4, *RegComboBox5;
    QLineEdit *Edit1, *Edit2;
    QCheckBox* CheckBox1;
    QPushButton *OKButton, *CancelButton;

    void OKButtonClick();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    DrawingState& m_d;
};

// The converter's path: the setting, else "Warehouseconverter.exe" in the program folder.
QString geoMediaConverterPath();

} // namespace kvp
