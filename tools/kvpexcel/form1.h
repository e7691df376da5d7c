#pragma once
// kvpexcel's window "Kvp --> MS Excel": the catalogue, where the table goes and in which
// book ("Filer"), the decimals and the lines wanted ("Format"), the columns ("Værdier"). "&OK"
// exports through the spreadsheet client (AdvExcel1), "&Luk" closes, "Om.." shows the about
// window.
#include "tools/kvpexcel/excelclient.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTimer;
class QToolButton;

namespace kvp::excel {

class TaboutForm;
class TprogressForm;

class TForm1 : public QWidget {
    Q_OBJECT
  public:
    // catalogue presets the catalogue field; client is the spreadsheet client (the workbook
    // writer when none is given).
    explicit TForm1(const QString& catalogue = QString(), std::unique_ptr<TCustomExcel> client = nullptr,
                    QWidget* parent = nullptr);
    ~TForm1() override;

    TCustomExcel& AdvExcel1() { return *m_excel; }
    TprogressForm* progressForm() const { return m_progress.get(); }
    TaboutForm* aboutForm() const { return m_about; }
    // Points written by the last export.
    int pointCount = 0;

    // The fields as export options.
    ExportOptions exportOptions() const;

    void Timer1Timer();
    void SpeedButton1Click();
    void OkButton1Click();
    void BitBtn1Click();

    QTabWidget* PageControl1;
    QWidget* FilerPage;
    QWidget* FormatPage;
    QWidget* VaerdierPage;
    QLabel* PktFilnavnLabel; // "Kvp Punktkatalog"
    QLineEdit* PktFilnavn;
    QToolButton* SpeedButton1;
    QSpinBox* SpinEdit2; // "Start række"
    QSpinBox* SpinEdit3; // "Start kolonne"
    QGroupBox* ExcelGroup;
    QRadioButton* RadioButton1; // "Ny mappe"
    QRadioButton* RadioButton2; // "Aktiv mappe"
    QSpinBox* SpinEdit1;        // "Antal decimaler"
    QLineEdit* DeciSepEdit;     // "Decimalseparator"
    QCheckBox* CheckBox7;       // "Kun koordinat-poster"
    QCheckBox* CheckBox8;       // "Skriv navn på punktkatalog"
    QCheckBox* CheckBox1;       // "Punktnummer"
    QCheckBox* CheckBox2;       // "Kode"
    QCheckBox* CheckBox3;       // "1. koordinat"
    QCheckBox* CheckBox4;       // "2. koordinat"
    QCheckBox* CheckBox5;       // "3. koordinat"
    QCheckBox* CheckBox6;       // "Oprindelse"
    QPushButton* OkButton1;
    QPushButton* CancelButton1;
    QPushButton* BitBtn1;
    QTimer* Timer1;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    class Progress;
    std::unique_ptr<TCustomExcel> m_excel;
    std::unique_ptr<TprogressForm> m_progress;
    TaboutForm* m_about;
    bool m_exporting = false;
    bool m_waitCursor = false;
};

} // namespace kvp::excel
