#pragma once
// "Kode": the code of one row of the GIS import grid, chosen from the code table or taken from
// the code-table row whose feature name is the data source's file name.
#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace kvp {

class TdefCodeF : public QDialog {
  public:
    // code: the cell's code; dataSource: the row's data source (file, folder or connection).
    TdefCodeF(const QString& code, const QString& dataSource, QWidget* parent = nullptr);
    // The code "&OK" gives: the found row's code when ticked, else the combo box's text
    // before the first '|', trimmed.
    QString code() const;

    QComboBox* ComboBox2;
    QCheckBox* CheckBox17;
    QPushButton *okButton, *cancelButton;

  private:
    QString foundCode; // empty when no row has the file name as feature
};

} // namespace kvp
