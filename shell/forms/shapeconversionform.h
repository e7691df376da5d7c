#pragma once
// "Shape --> Kvp" and "Kvp --> Shape": the shape converters shp2kvp and kvp2shp of the
// install folder started on the files of the form, one run for each shape file into one
// catalogue, or one run from a catalogue to a shape file. The result is judged by the
// converters' exit codes and by a new output file.
#include "shell/moduleform.h"

#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;

namespace kvp::shell {

// The format numbers the main window passes.
inline constexpr int shapeToCatalogue = 1;
inline constexpr int catalogueToShape = 2;

// The shape types of "Type" and the numbers kvp2shp takes for them.
QStringList ShapeTypeNames();
int ShapeTypeNumber(const QString& name);

class Tkvp3shpF : public TModuleForm {
    Q_OBJECT
  public:
    Tkvp3shpF(int direction, QWidget* owner = nullptr);

    int direction() const { return m_direction; }

    void nyRaaFilClick();
    void nykvpfilClick();
    void editInFileClick();
    void editOutfileClick();
    void CheckBox3Click();
    // "Start Kode" once focus has left it: "Ulovligt input" for a text that is no whole number
    // (texts beginning "-", or with "-" or a blank second, are let through).
    void Edit1Check();

    // The converters' argument lists.
    QStringList shp2kvpArguments(const QString& shapeFile, int code) const;
    QStringList kvp2shpArguments() const;

    QLabel* InputLabel;
    QListWidget* shpListBox;
    QLineEdit* RaaFil;
    QLabel* OutputLabel;
    QLineEdit* kvpfil;
    QToolButton* InPickButton;
    QToolButton* InEditButton;
    QToolButton* OutPickButton;
    QToolButton* OutEditButton;

    // Direction 1.
    QLineEdit* Edit1; // "Start Kode"
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox4;
    QCheckBox* CheckBox6;
    QCheckBox* CheckBox7;
    // Direction 2.
    QComboBox* ComboBox1; // "Type"
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox3;
    QCheckBox* CheckBox5;
    QCheckBox* CheckBox8;
    QCheckBox* CheckBox9;

  protected:
    bool checks() override;
    void run() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Runs one converter of the install folder and waits; its exit code, -1 when it did not
    // start or did not end normally.
    int runConverter(const QString& program, const QStringList& arguments);

    int m_direction;
};

// Opens the form of the direction only while the code system type is 3.
void RegisterShapeConversionForm();

} // namespace kvp::shell
