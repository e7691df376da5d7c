#pragma once
// "Afstand": the results of the distance command (plane, space, scale-corrected and
// ellipsoidal distances with their sums), which the main window writes into the fields leg by
// leg with a line in the memo, and the dimension-line settings behind "&Par.".
#include <QDialog>

class QCheckBox;
class QPlainTextEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace kvp {

class ConstructionHost;
class TdimenF;
struct DimensionSettings;

class TafstFrm : public QDialog {
  public:
    explicit TafstFrm(ConstructionHost& host, QWidget* parent = nullptr);
    ~TafstFrm() override;

    // Empties the fields and the memo and shows page "2D" (on showing and "&Nulstil").
    void clearResults();
    // "&Nulstil": clears, frees the auxiliary point list, ends the running command, redraws
    // and starts the distance command again.
    void Button1Click();
    // "&Par.": the dimensioning dialog, filled from the settings; "&OK" takes its values back.
    void Button2Click();

    // The dialog's fields from the settings and back; a number that does not read keeps
    // the setting.
    static void fillDimensionDialog(TdimenF& dialog, const DimensionSettings& settings);
    static void readDimensionDialog(const TdimenF& dialog, DimensionSettings& settings);

    QWidget* Panel1;
    QPlainTextEdit* Memo1;
    QPushButton* Button1;
    QTabWidget* PageControl1;
    QLineEdit *Edit1, *Edit2, *Edit3; // "2D": Afstand, Sum, Alfa
    QLineEdit *Edit6, *Edit7;         // "3D": Afstand, Sum
    QLineEdit *Edit8, *Edit9;         // "Sand": Afstand, Sum
    QLineEdit* Edit4;                 // "Ellip": Afstand
    QCheckBox* CheckBox1;             // "Dim."
    QPushButton* Button2;             // "&Par."

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    ConstructionHost& m_host;
};

} // namespace kvp
