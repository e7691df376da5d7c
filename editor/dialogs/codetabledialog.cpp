/*
 * Shows one of two shared tables, conversion pairs or code infos, in a read-only grid, the choice
 * being fixed by a flag at construction. Opening asks for a file name, reads the file into the
 * shared lists and then refills the grid from them. The window keeps no rows of its own, so a
 * table read here stays in the lists after the window closes.
 */
#include "editor/dialogs/codetabledialog.h"

#include "common/data/filekinds.h"
#include "common/data/listfiles.h"
#include "common/dialogs/records/recordfields.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kvp {

CodeTableDialog::CodeTableDialog(bool info, QWidget* parent) : QDialog(parent), m_info(info) {
    setWindowTitle(info ? QStringLiteral("Info for koder") : QStringLiteral("Konvertér koder"));
    StringGrid1 = new QTableWidget(20, 2, this);
    StringGrid1->setHorizontalHeaderLabels(info ? QStringList{QStringLiteral("Kode"), QStringLiteral("Info")}
                                                : QStringList{QStringLiteral("Gl."), QStringLiteral("Ny")});
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->verticalHeader()->hide();
    openButton = new QPushButton(QStringLiteral("&Åbn"), this);
    saveButton = new QPushButton(QStringLiteral("&Gem"), this);
    saveButton->hide(); // the grid only shows the table
    makeButtons(this, okButton, cancelButton);
    connect(openButton, &QPushButton::clicked, this, [this] { openTable(); });
    auto* row = new QHBoxLayout;
    row->addWidget(openButton);
    row->addWidget(saveButton);
    row->addStretch();
    row->addWidget(okButton);
    row->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(StringGrid1, 1);
    layout->addLayout(row);
    resize(420, 420);
    // The grid starts with what the shared lists already hold, before a file is opened.
    showTable();
}

void CodeTableDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Rows a tenth of the grid's height, two columns of half its width less 10 pixels.
    const QSize grid = StringGrid1->size();
    // A grid 400 pixels high gives rows of 40; below 120 the floor of 12 keeps the rows usable.
    StringGrid1->verticalHeader()->setDefaultSectionSize(std::max(12, grid.height() / 10));
    for (int c = 0; c < 2; ++c)
        StringGrid1->setColumnWidth(c, std::max(20, grid.width() / 2 - 10));
}

void CodeTableDialog::showTable() {
    const SuiteLists& l = suiteLists();
    // The count is capped at codeListMax, which bounds the indexes used below.
    const int count = std::min(m_info ? l.codeInfoCount : l.convertCount, codeListMax);
    StringGrid1->clearContents();
    // At least 20 rows are kept, so a short or empty table still shows as a grid with blank cells.
    StringGrid1->setRowCount(std::max(20, count));
    // The lists count from 1 and the grid from 0, so entry 1 goes to grid row 0.
    for (int i = 1; i <= count; ++i) {
        const std::size_t k = std::size_t(i);
        const QString first = m_info ? l.codeInfoCodes[k] : l.convertFrom[k];
        const QString second = m_info ? l.codeInfoTexts[k] : l.convertTo[k];
        StringGrid1->setItem(i - 1, 0, new QTableWidgetItem(first));
        StringGrid1->setItem(i - 1, 1, new QTableWidgetItem(second));
    }
}

bool CodeTableDialog::readTable(const QString& fileName) {
    SuiteLists& l = suiteLists();
    const bool ok = m_info ? LoadCodeInfoList(fileName, l) : LoadConvertCodes(fileName, l);
    // After a failed read the count of this window's own table is set to 0, so showTable leaves
    // the grid blank and no half-read rows are shown. The other table is untouched.
    if (!ok) {
        if (m_info)
            l.codeInfoCount = 0;
        else
            l.convertCount = 0;
    }
    showTable();
    return ok;
}

bool CodeTableDialog::openTable() {
    QString name;
    const SuiteFileDialog dialog{QString(),
                                 m_info ? QStringLiteral("Åbn Info-konverteringstabel")
                                        : QStringLiteral("Åbn Kode-konverteringstabel"),
                                 kindCodeTable};
    // A cancelled choice returns before anything is read, so the table and the grid stay as they
    // were.
    if (!SelectSuiteFile(name, dialog)) return false;
    return readTable(name);
}

} // namespace kvp
