/*
 * Builds the export window and drives one export at a time through a spreadsheet client that it
 * owns. The fields are read only when OK is pressed: exportOptions gathers them, ExportCatalogue
 * does the work, and the nested Progress class turns its callbacks into window state. Because
 * Progress serves events while the export is still on the stack, m_exporting guards against a
 * second start and against closing. A zero-delay timer connects the client once the event loop
 * runs, and m_waitCursor records that the hourglass set until then is still to be taken off.
 */
#include "tools/kvpexcel/form1.h"

#include "common/data/filekinds.h"
#include "common/dialogs/errorwindow.h"
#include "tools/kvpexcel/aboutform.h"
#include "tools/kvpexcel/progressform.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kvp::excel {

// The window's side of an export: disabled window, hourglass and progress window between
// Begin and End; the events are served now and then, so that "Afbryd" can be pressed.
class TForm1::Progress : public ExportProgress {
  public:
    explicit Progress(TForm1& form) : m_form(form) {}
    void Begin() override {
        m_form.setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_form.m_progress->show();
        // An invalid timer makes the first Position of each export serve events at once instead of
        // waiting out the interval.
        m_sinceEvents.invalidate();
    }
    void Position(int percent) override {
        m_form.m_progress->ProgressBar1->setValue(percent);
        // Events are served at most about every 50 ms, which keeps a long catalogue from spending
        // its time in the event loop. With calls 10 ms apart, roughly every fifth one gets
        // through.
        if (!m_sinceEvents.isValid() || m_sinceEvents.elapsed() >= 50) {
            // Slots can run inside this call, so "Afbryd" takes effect here, and so may a close
            // request, which closeEvent turns down while m_exporting is set.
            QCoreApplication::processEvents();
            m_sinceEvents.start();
        }
    }
    bool Cancelled() override { return m_form.m_progress->cancelled(); }
    void End() override {
        m_form.m_progress->close();
        // Override cursors form a stack in Qt, so this must match the one push in Begin.
        QApplication::restoreOverrideCursor();
        m_form.setEnabled(true);
        m_form.activateWindow();
    }

  private:
    TForm1& m_form;
    QElapsedTimer m_sinceEvents;
};

namespace {

QSpinBox* spinBox(QWidget* parent, int low, int high, int value) {
    auto* s = new QSpinBox(parent);
    s->setRange(low, high);
    s->setValue(value);
    return s;
}

} // namespace

// The window takes ownership of the client and falls back to the workbook writer when it gets
// null, so m_excel is never null afterwards. The about window is a child and goes with this
// window, while the progress window has no parent and is held by its unique_ptr.
TForm1::TForm1(const QString& catalogue, std::unique_ptr<TCustomExcel> client, QWidget* parent)
    : QWidget(parent), m_excel(client ? std::move(client) : std::make_unique<ExcelWorkbookWriter>()),
      m_progress(std::make_unique<TprogressForm>()) {
    setWindowTitle(QStringLiteral("Kvp --> MS Excel"));
    m_about = new TaboutForm(this);

    auto* layout = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    layout->addWidget(PageControl1);

    // "Filer"
    FilerPage = new QWidget;
    auto* filer = new QVBoxLayout(FilerPage);
    PktFilnavnLabel = new QLabel(QStringLiteral("Kvp Punktkatalog"), FilerPage);
    filer->addWidget(PktFilnavnLabel);
    auto* fileRow = new QHBoxLayout;
    PktFilnavn = new QLineEdit(FilerPage);
    PktFilnavn->setMinimumWidth(300);
    SpeedButton1 = new QToolButton(FilerPage);
    SpeedButton1->setText(QStringLiteral("..."));
    SpeedButton1->setToolTip(QStringLiteral("Åbn punktkatalog"));
    fileRow->addWidget(PktFilnavn);
    fileRow->addWidget(SpeedButton1);
    filer->addLayout(fileRow);
    auto* places = new QFormLayout;
    // The lowest start row is 2 because the catalogue's name goes into the row above the first
    // point: start row 10 puts the name in row 9.
    SpinEdit2 = spinBox(FilerPage, 2, 99999, 2);
    SpinEdit3 = spinBox(FilerPage, 1, 99999, 1);
    places->addRow(QStringLiteral("Start række"), SpinEdit2);
    places->addRow(QStringLiteral("Start kolonne"), SpinEdit3);
    filer->addLayout(places);
    ExcelGroup = new QGroupBox(QStringLiteral("Excel"), FilerPage);
    auto* books = new QVBoxLayout(ExcelGroup);
    RadioButton1 = new QRadioButton(QStringLiteral("Ny mappe"), ExcelGroup);
    RadioButton2 = new QRadioButton(QStringLiteral("Aktiv mappe"), ExcelGroup);
    RadioButton2->setChecked(true);
    books->addWidget(RadioButton1);
    books->addWidget(RadioButton2);
    filer->addWidget(ExcelGroup);
    filer->addStretch();
    PageControl1->addTab(FilerPage, QStringLiteral("Filer"));

    // "Format"
    FormatPage = new QWidget;
    auto* format = new QVBoxLayout(FormatPage);
    auto* numbers = new QFormLayout;
    SpinEdit1 = spinBox(FormatPage, 0, 9, 3);
    DeciSepEdit = new QLineEdit(FormatPage);
    DeciSepEdit->setReadOnly(true);
    DeciSepEdit->setMaximumWidth(40);
    numbers->addRow(QStringLiteral("Antal decimaler"), SpinEdit1);
    numbers->addRow(QStringLiteral("Decimalseparator"), DeciSepEdit);
    format->addLayout(numbers);
    CheckBox7 = new QCheckBox(QStringLiteral("Kun koordinat-poster"), FormatPage);
    CheckBox8 = new QCheckBox(QStringLiteral("Skriv navn på punktkatalog"), FormatPage);
    for (QCheckBox* b : {CheckBox7, CheckBox8}) {
        b->setChecked(true);
        format->addWidget(b);
    }
    format->addStretch();
    PageControl1->addTab(FormatPage, QStringLiteral("Format"));

    // "Værdier"
    VaerdierPage = new QWidget;
    auto* values = new QVBoxLayout(VaerdierPage);
    CheckBox1 = new QCheckBox(QStringLiteral("Punktnummer"), VaerdierPage);
    CheckBox2 = new QCheckBox(QStringLiteral("Kode"), VaerdierPage);
    CheckBox3 = new QCheckBox(QStringLiteral("1. koordinat"), VaerdierPage);
    CheckBox4 = new QCheckBox(QStringLiteral("2. koordinat"), VaerdierPage);
    CheckBox5 = new QCheckBox(QStringLiteral("3. koordinat"), VaerdierPage);
    CheckBox6 = new QCheckBox(QStringLiteral("Oprindelse"), VaerdierPage);
    for (QCheckBox* b : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6}) {
        b->setChecked(true);
        values->addWidget(b);
    }
    values->addStretch();
    PageControl1->addTab(VaerdierPage, QStringLiteral("Værdier"));

    auto* buttons = new QHBoxLayout;
    OkButton1 = new QPushButton(QStringLiteral("&OK"), this);
    CancelButton1 = new QPushButton(QStringLiteral("&Luk"), this);
    BitBtn1 = new QPushButton(QStringLiteral("Om.."), this);
    buttons->addStretch();
    for (QPushButton* b : {OkButton1, CancelButton1, BitBtn1})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    // setText does not emit editingFinished, so even a preset catalogue leaves OK disabled until
    // the field reports an edit or a file is picked.
    connect(PktFilnavn, &QLineEdit::editingFinished, this, [this] { OkButton1->setEnabled(true); });
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);
    connect(OkButton1, &QPushButton::clicked, this, &TForm1::OkButton1Click);
    connect(CancelButton1, &QPushButton::clicked, this, &QWidget::close);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);

    // The start values.
    m_excel->Decimals = 3;
    PktFilnavn->setText(catalogue);
    PageControl1->setCurrentWidget(FilerPage);
    OkButton1->setEnabled(false);
    CancelButton1->setEnabled(true);
    // The user's decimal separator is shown; the numbers go into the book as numbers.
    DeciSepEdit->setText(SystemDecimalSeparator());
    m_excel->DecimalSeparator = QLatin1Char('.');

    // The connection is made once the window runs.
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    // An interval of 0 fires on the first pass of the event loop, so a slow connection does not
    // hold up the constructor.
    Timer1->setInterval(0);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    Timer1->start();
    // This push is undone once, by Timer1Timer or, if the window goes before the timer fires, by
    // the destructor; m_waitCursor tells which of them still has to do it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_waitCursor = true;
}

TForm1::~TForm1() {
    if (m_waitCursor) QApplication::restoreOverrideCursor();
}

// A failed connection is shown and the window stays open; the hourglass comes off in either case.
void TForm1::Timer1Timer() {
    Timer1->stop();
    try {
        m_excel->Connect();
    } catch (const ExcelError& e) {
        ShowError(e.text(), false);
    }
    if (m_waitCursor) QApplication::restoreOverrideCursor();
    m_waitCursor = false;
}

void TForm1::SpeedButton1Click() {
    // name goes in as the suggestion and comes back as the choice; when the dialog is cancelled,
    // neither the field nor the OK button is touched.
    QString name = PktFilnavn->text();
    SuiteFileDialog dialog;
    dialog.offered = name;
    dialog.title = QStringLiteral("Åbn punktkatalog");
    dialog.kind = kindCatalogue;
    if (!SelectSuiteFile(name, dialog)) return;
    PktFilnavn->setText(name);
    OkButton1->setEnabled(true);
}

ExportOptions TForm1::exportOptions() const {
    ExportOptions o;
    o.catalogue = PktFilnavn->text();
    o.firstRow = SpinEdit2->value();
    o.firstColumn = SpinEdit3->value();
    o.newBook = RadioButton1->isChecked();
    o.pointRecordsOnly = CheckBox7->isChecked();
    o.writeName = CheckBox8->isChecked();
    // The order here is the column index in ExportOptions: CheckBox1 fills columns[0] and
    // CheckBox6 columns[5]. Reordering the list would switch the wrong columns on and off.
    const QCheckBox* columns[exportColumnCount] = {CheckBox1, CheckBox2, CheckBox3,
                                                   CheckBox4, CheckBox5, CheckBox6};
    for (int i = 0; i < exportColumnCount; ++i)
        o.columns[i] = columns[i]->isChecked();
    return o;
}

void TForm1::OkButton1Click() {
    // The export serves events, so this slot could be entered again before the first call has
    // returned.
    if (m_exporting) return;
    // The decimals belong to the client and not to the options, so they are copied over before
    // each export.
    m_excel->Decimals = SpinEdit1->value();
    m_exporting = true;
    Progress progress(*this);
    try {
        // When ExcelError is thrown the assignment is not reached, and pointCount keeps the number
        // from the export before.
        pointCount = ExportCatalogue(*m_excel, exportOptions(), progress).points;
    } catch (const ExcelError& e) {
        ShowError(e.text(), false);
    }
    m_exporting = false;
    setFocus();
}

void TForm1::BitBtn1Click() {
    m_about->exec();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // The export runs on this window's stack; it ends first.
    if (m_exporting) {
        event->ignore();
        return;
    }
    // The client is disconnected only here, after the guard, so a running export never loses its
    // connection through a close.
    m_excel->Disconnect();
    m_progress->close();
    QWidget::closeEvent(event);
}

} // namespace kvp::excel
