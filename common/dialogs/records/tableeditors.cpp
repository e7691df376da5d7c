/*
 * Edits two suite-wide tables in dialogs that can also serve as pickers. The font dialog works on
 * a copy in its grid: the caller runs loadFontList before showing it and storeFontList to keep the
 * result, as neither is called from here. The colour dialog shows the table thirty entries at a
 * time and moves colours between swatches and table itself, on each change of tab and on OK. Both
 * ask for fonts and colours through replaceable chooser functions.
 */
#include "common/dialogs/records/tableeditors.h"

#include "common/data/colours.h"
#include "common/data/listfiles.h"
#include "common/data/suitestate.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/inputform.h"
#include "common/dialogs/records/core/fonttext.h"
#include "common/dialogs/records/swatch.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kvp {

namespace {

FontChooser defaultFontChooser() {
    return [](const QFont& start, QWidget* owner) -> std::optional<QFont> {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, start, owner);
        if (!ok) return std::nullopt;
        return f;
    };
}

ColourChooser defaultColourChooser() {
    return [](const QColor& start, QWidget* owner) -> std::optional<QColor> {
        const QColor c = QColorDialog::getColor(start, owner);
        if (!c.isValid()) return std::nullopt;
        return c;
    };
}

// A cell holds family, italic and bold only, so the font starts at the default size, and a size
// picked in the font dialog is not kept by cellOfFont.
QFont fontOfCell(const QString& text) {
    const FontCell c = ParseFontCell(text);
    QFont f(c.family);
    f.setItalic(c.italic);
    f.setBold(c.bold);
    return f;
}

QString cellOfFont(const QFont& f) {
    return FontCellText({f.family(), f.italic(), f.bold()});
}

} // namespace

// Returns a reference to the stored function so that a caller can assign another one;
// resetChoosers puts the default back the same way.
FontChooser& fontChooser() {
    static FontChooser chooser = defaultFontChooser();
    return chooser;
}

ColourChooser& colourChooser() {
    static ColourChooser chooser = defaultColourChooser();
    return chooser;
}

void resetChoosers() {
    fontChooser() = defaultFontChooser();
    colourChooser() = defaultColourChooser();
}

// --- TedtFntF ------------------------------------------------------------------------------

TedtFntF::TedtFntF(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Redigér skrift-typer"));
    setModal(true);
    FontGrid = new QTableWidget(numberedTextMax, 2, this);
    FontGrid->setHorizontalHeaderLabels({QStringLiteral("Nr."), QStringLiteral("Font")});
    FontGrid->verticalHeader()->setVisible(false);
    FontGrid->setFont(QFont(QStringLiteral("Courier New")));
    FontGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FontGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FontGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    NewButton = new QPushButton(QStringLiteral("&Ny"), this);
    EditButton = new QPushButton(QStringLiteral("&Ret"), this);
    RemoveButton = new QPushButton(QStringLiteral("&Fjern"), this);
    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    CancelButton = new QPushButton(QStringLiteral("&Afbryd"), this);
    OKButton->setDefault(true);
    connect(NewButton, &QPushButton::clicked, this, &TedtFntF::newRow);
    connect(EditButton, &QPushButton::clicked, this, &TedtFntF::editRow);
    connect(RemoveButton, &QPushButton::clicked, this, &TedtFntF::removeRow);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Qt passes a row counted from 0, while cell counts from 1. On a row without a font this acts
    // as newRow, which fills the row after the last numbered one, not necessarily the row clicked.
    connect(FontGrid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (cell(row + 1, 1).trimmed().isEmpty())
            newRow();
        else
            editRow();
    });
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {NewButton, EditButton, RemoveButton})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FontGrid);
    layout->addLayout(buttons);
    resize(460, 420);
}

// Rows count from 1 and columns from 0. A cell that was never set has no item and reads as empty.
QString TedtFntF::cell(int row, int column) const {
    const QTableWidgetItem* item = FontGrid->item(row - 1, column);
    return item ? item->text() : QString();
}

// Grows the grid when needed, so callers may write just past the last row. The grid owns the new
// item and deletes the one it replaces.
void TedtFntF::setCell(int row, int column, const QString& text) {
    if (row > FontGrid->rowCount()) FontGrid->setRowCount(row);
    FontGrid->setItem(row - 1, column, new QTableWidgetItem(text));
}

// Entries without a number are skipped and the rest close up: with entries 1 and 3 in use, they
// appear in rows 1 and 2.
void TedtFntF::loadFontList() {
    const SuiteLists& l = suiteLists();
    FontGrid->clearContents();
    int rows = 0;
    for (int i = 1; i <= numberedTextMax; ++i) {
        if (l.numberedTextNos[i].trimmed().isEmpty()) continue;
        ++rows;
        setCell(rows, 0, l.numberedTextNos[i].trimmed());
        setCell(rows, 1, l.numberedTexts[i]);
    }
    // Drops rows left from an earlier load, but keeps one so that an empty list still has a row to
    // double-click.
    FontGrid->setRowCount(std::max(rows, 1));
}

bool TedtFntF::storeFontList() {
    SuiteLists& l = suiteLists();
    int count = 0;
    for (int i = 1; i <= numberedTextMax; ++i) {
        // Entries past the end of the grid are blanked, so that removed fonts do not linger in the
        // list.
        l.numberedTextNos[i] = i <= FontGrid->rowCount() ? cell(i, 0).trimmed() : QString();
        l.numberedTexts[i] = i <= FontGrid->rowCount() ? cell(i, 1).trimmed() : QString();
        // The count is the position of the last numbered row, not the number of filled rows:
        // numbers in rows 1, 2 and 4 give 4.
        if (!l.numberedTextNos[i].isEmpty()) count = i;
    }
    l.numberedTextCount = count;
    return SaveNumberedTexts(l);
}

void TedtFntF::setPickerMode(bool on) {
    for (QPushButton* b : {NewButton, EditButton, RemoveButton})
        b->setVisible(!on);
}

int TedtFntF::selectedRow() const {
    const int r = FontGrid->currentRow();
    return r < 0 ? 0 : r + 1;
}

// Replaces the font text and leaves the number alone; cancelling the chooser changes nothing.
void TedtFntF::editRow() {
    const int row = selectedRow();
    if (row < 1) return;
    const std::optional<QFont> chosen = fontChooser()(fontOfCell(cell(row, 1)), this);
    if (chosen) setCell(row, 1, cellOfFont(*chosen));
}

void TedtFntF::newRow() {
    int last = 0;
    for (int r = 1; r <= FontGrid->rowCount(); ++r)
        if (!cell(r, 0).trimmed().isEmpty()) last = r;
    const int row = last + 1;
    // Proposes one more than the last number: if row 4 is the last and holds 7, the new font goes
    // to row 5 with 8 proposed. Text that is not a number counts as 0 and so proposes 1.
    const int proposed = last > 0 ? cell(last, 0).trimmed().toInt() + 1 : 1;
    bool ok = false;
    const QString number =
        InputText(QString::number(proposed), QStringLiteral("Indtast fontnr."), ok).trimmed();
    if (!ok) return;
    const std::optional<QFont> chosen = fontChooser()(FontGrid->font(), this);
    if (!chosen) return;
    // Both cells are written only after both questions are answered, so cancelling either leaves
    // the grid untouched.
    setCell(row, 0, number);
    setCell(row, 1, cellOfFont(*chosen));
}

void TedtFntF::removeRow() {
    const int row = selectedRow();
    if (row < 1) return;
    const int rows = FontGrid->rowCount();
    FontGrid->removeRow(row - 1);
    // Adds an empty row at the bottom, so the grid keeps its size while the rows below the removed
    // one move up with their numbers unchanged.
    FontGrid->setRowCount(rows);
}

void TedtFntF::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int h = FontGrid->viewport()->height();
    // Makes about ten rows fill the visible height, each at least 12 pixels high.
    FontGrid->verticalHeader()->setDefaultSectionSize(std::max(12, h / 10));
    const int w = FontGrid->width();
    // The columns share the width one to three, each less 20 pixels: a grid 440 wide gets 90 and
    // 310, leaving 40 over.
    FontGrid->setColumnWidth(0, std::max(20, w / 4 - 20));
    FontGrid->setColumnWidth(1, std::max(20, w * 3 / 4 - 20));
}

// --- TedtcolF ------------------------------------------------------------------------------

TedtcolF::TedtcolF(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Redigér farver"));
    setModal(true);
    TabControl1 = new QTabBar(this);
    for (const char* t : {"0 - 29", "30 - 59", "60 - 89", "90 - 119", "120 -149", "150 - 179", "180 - 209",
                          "210 - 239", "240 - 255"})
        TabControl1->addTab(QString::fromLatin1(t));
    auto* grid = new QGridLayout;
    for (int k = 0; k < 30; ++k) {
        Shapes[k] = new TColourSwatch(TColourSwatch::Shape::RoundRect, this);
        // The tag is the swatch's place on the tab; with m_tab it gives the table entry when the
        // swatch is clicked.
        Shapes[k]->setTag(k);
        Shapes[k]->setMinimumSize(48, 32);
        NumberLabels[k] = new QLabel(this);
        NumberLabels[k]->setAlignment(Qt::AlignCenter);
        // Six columns of five.
        const int column = k / 5;
        const int row = k % 5;
        // Each swatch takes two grid rows, its label below it: k = 7 is column 1, row 2, so the
        // swatch is in grid row 4 and the label in row 5.
        grid->addWidget(Shapes[k], 2 * row, column);
        grid->addWidget(NumberLabels[k], 2 * row + 1, column);
        connect(Shapes[k], &TColourSwatch::clicked, this, &TedtcolF::swatchClicked);
    }
    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    CancelButton = new QPushButton(QStringLiteral("&Afbryd"), this);
    connect(OKButton, &QPushButton::clicked, this, &TedtcolF::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Connected only after the tabs are added, because adding the first tab already emits
    // currentChanged, and storeTab would then write swatches not yet filled from the table.
    connect(TabControl1, &QTabBar::currentChanged, this, [this](int tab) {
        // The colours of the tab left are kept before the new tab shows.
        storeTab();
        showTab(tab);
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TabControl1);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    showTab(0);
}

// The mode is read here, so edt must be set before the dialog is shown. Without edit mode there
// are no buttons, and a click on a swatch ends the dialog.
void TedtcolF::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    OKButton->setVisible(edt);
    CancelButton->setVisible(edt);
    if (TabControl1->currentIndex() != 0) {
        TabControl1->setCurrentIndex(0);
    } else {
        // Setting the index to the tab already current emits no signal, so the swatches are
        // refreshed from the table directly.
        showTab(0);
    }
}

void TedtcolF::showTab(int tab) {
    // Only this method changes m_tab, so a storeTab run before it still writes to the entries of
    // the tab being left.
    m_tab = tab;
    const ColourState& colours = suite().colours;
    for (int k = 0; k < 30; ++k) {
        const int entry = ColourEntryOfSwatch(tab, k);
        // Nine tabs of thirty make 270 places, more than the table has entries; the places past
        // the last entry are hidden here and skipped in storeTab.
        const bool used = entry <= colourTableLastEntry;
        Shapes[k]->setVisible(used);
        NumberLabels[k]->setVisible(used);
        if (!used) continue;
        Shapes[k]->setColour(ColourOfValue(colours.colourMap[entry].value));
        NumberLabels[k]->setText(QString::number(entry));
    }
}

void TedtcolF::storeTab() {
    ColourState& colours = suite().colours;
    for (int k = 0; k < 30; ++k) {
        const int entry = ColourEntryOfSwatch(m_tab, k);
        if (entry > colourTableLastEntry) continue;
        colours.colourMap[entry].value = ValueOfColour(Shapes[k]->colour());
    }
}

void TedtcolF::swatchClicked(TColourSwatch* swatch) {
    if (!edt) {
        selCol = ColourEntryOfSwatch(m_tab, swatch->tag());
        // Calls the base version on purpose: this class's accept would also store the tab and save
        // the table. A cancelled pick leaves selCol as it was.
        QDialog::accept();
        return;
    }
    if (m_tab == 0) {
        ShowError(QStringLiteral("Farverne 0 - 29 kan ikke ændres"));
        return;
    }
    // The new colour goes into the swatch alone and reaches the table when the tab changes or OK
    // is pressed.
    if (const std::optional<QColor> c = colourChooser()(swatch->colour(), this)) swatch->setColour(*c);
}

void TedtcolF::accept() {
    // Changes on the tab in view are still only in the swatches, so they must be stored before the
    // table is saved.
    storeTab();
    SaveTranslationTable();
    QDialog::accept();
}

} // namespace kvp
