#pragma once
// "Export - GIS": the codes of the selection in a grid (one layer and one file per code), the
// format, the output folder, the attribute fields and the coordinate options; "&Start" writes
// through gisexchange.h. Modal, made and freed by the command.
#include "editor/web/core/gisexchange.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace kvp {

class Tkvp2shpF : public QDialog {
  public:
    explicit Tkvp2shpF(QWidget* parent = nullptr);

    void setRows(const QList<ogr::GisExportRow>& rows);
    void setFolder(const QString& folder);
    // The grid's rows and the options as the controls show them.
    QList<ogr::GisExportRow> rows() const;
    ogr::GisExportSettings settings() const;
    // "&Start"; false when the run was stopped at the existing-layer choice.
    bool start();

    QTabWidget* PageControl1;
    QTableWidget* StringGrid1;
    QRadioButton *RadioButton1, *RadioButton3, *RadioButton4, *RadioButton2; // Shape, GML, GeoJSON, PostGIS
    QLineEdit* kvpfil;
    QPushButton *PngSpeedButton2, *PngSpeedButton1; // folder, database
    QLabel* Label1;
    QLineEdit *Edit7, *Edit9, *Edit8, *Edit1, *Edit3, *Edit2, *Edit4;
    QCheckBox *CheckBox1, *CheckBox5, *CheckBox10, *CheckBox14, *CheckBox15, *CheckBox18;
    QCheckBox *CheckBox2, *CheckBox8, *CheckBox9, *CheckBox3, *CheckBox4;
    QPushButton *startButton, *closeButton;

  private:
    QString dsname; // the database chosen on the "Database" page
};

} // namespace kvp
