/*
 * Lets the user load and save filter files through a modal dialog. Loading parses the file into
 * the interval lists of suite() and then shows those lists in the memos; saving goes from the memo
 * texts to a file and leaves the active lists alone. An edited filter therefore takes effect only
 * once it has been saved and loaded again.
 */
#include "common/dialogs/records/filterdialog.h"

#include "common/data/filekinds.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/records/core/filterfile.h"
#include "platform/messages.h"
#include "platform/textfile.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvp {

namespace {
QString filterFileError(const QString& file) {
    return QStringLiteral("Fejl ved filter-fil :") + file;
}
} // namespace

TFiltFrm::TFiltFrm(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Filter"));
    setModal(true);
    Label3 = new QLabel(this);
    Memo1 = new QPlainTextEdit(this);
    Memo2 = new QPlainTextEdit(this);
    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    CancelButton = new QPushButton(QStringLiteral("&Afbryd"), this);
    LoadButton = new QPushButton(QStringLiteral("&Hent"), this);
    SaveButton = new QPushButton(QStringLiteral("&Gem"), this);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(LoadButton, &QPushButton::clicked, this, &TFiltFrm::loadFilter);
    connect(SaveButton, &QPushButton::clicked, this, &TFiltFrm::saveFilter);
    // The inner layouts have no parent yet; addLayout() below hands them to the dialog's own
    // layout, which then owns them.
    auto* memos = new QGridLayout;
    memos->addWidget(new QLabel(QStringLiteral("Punktnr filter"), this), 0, 0);
    memos->addWidget(new QLabel(QStringLiteral("Punktkode filter"), this), 0, 1);
    memos->addWidget(Memo1, 1, 0);
    memos->addWidget(Memo2, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(LoadButton);
    buttons->addWidget(SaveButton);
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label3);
    layout->addLayout(memos);
    layout->addLayout(buttons);
}

void TFiltFrm::loadFilter() {
    QString name;
    SuiteFileDialog dialog;
    dialog.title = QStringLiteral("Indlæs filter");
    dialog.kind = kindCatalogue;
    if (SelectSuiteFile(name, dialog)) loadFilterFile(name);
}

void TFiltFrm::saveFilter() {
    QString name;
    SuiteFileDialog dialog;
    dialog.title = QStringLiteral("Gem filter");
    dialog.kind = kindCatalogue;
    dialog.save = true;
    // The short circuit means that a dismissed file choice writes and shows nothing; a failed
    // write has already had its message from saveFilterFile().
    if (SelectSuiteFile(name, dialog) && saveFilterFile(name))
        platform::showMessage(QStringLiteral("Filter-fil gemt !"));
}

bool TFiltFrm::loadFilterFile(const QString& file) {
    const platform::ReadLinesResult read = platform::readTextFile(file);
    // Runs before the read result is checked, so after a failure the lines that did arrive,
    // possibly none, become the active filter and filterOn follows them.
    filterOn = LoadFilterLines(read.lines);
    // Filled from the parsed intervals, not from the file's lines, so the memos show what the
    // filter now holds.
    Memo1->setPlainText(IntervalLines(suite().pktnrIntervals).join(QLatin1Char('\n')));
    Memo2->setPlainText(IntervalLines(suite().codeIntervals).join(QLatin1Char('\n')));
    Label3->setText(file);
    if (!read.ok()) ShowError(filterFileError(file));
    return read.ok();
}

bool TFiltFrm::saveFilterFile(const QString& file) {
    // split() turns an empty memo into one empty string, not an empty list; FilterFileLines() has
    // to leave such blank lines out.
    const QStringList lines = FilterFileLines(Memo1->toPlainText().split(QLatin1Char('\n')),
                                              Memo2->toPlainText().split(QLatin1Char('\n')));
    if (platform::writeTextFile(file, lines) == platform::FileError::None) return true;
    ShowError(filterFileError(file));
    return false;
}

} // namespace kvp
