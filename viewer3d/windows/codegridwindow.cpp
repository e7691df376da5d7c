/*
 * Lets the user edit the 3D code table as a grid of plain texts. The grid itself is the working
 * copy: fillGrid copies the table into it, the row and cell editors change cell texts only, and
 * apply parses the rows back into the table, retags the model's objects and reports the changed
 * slots. save applies before it writes, and openTable replaces the table and refills the grid,
 * which drops edits not yet applied. The host's table and model functions must be set, as they are
 * called without a test; applied and rebuild may be empty.
 */
#include "viewer3d/windows/codegridwindow.h"

#include "common/data/filekinds.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/inputform.h"
#include "common/dialogs/records/code3deditor.h"
#include "common/dialogs/records/core/recordstate.h"
#include "common/dialogs/records/windowplacement.h"
#include "platform/debuglog.h"
#include "viewer3d/core/codegrid.h"
#include "viewer3d/core/objecttypes3d.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kvp::viewer3d {

namespace {

const QString placementName = QStringLiteral("mav3d\\codelist");

// The keyword picker "Vælg": the label, the keywords offered when it starts with "Type"; the
// keyword before " -" on OK, nullopt on cancel.
std::optional<QString> pickKeyword(QWidget* parent, const QString& label, const QString& current) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Vælg"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(label, &dialog));
    auto* combo = new QComboBox(&dialog);
    combo->setEditable(true);
    // The label doubles as a switch: only one that starts with "Type" fills the list, otherwise
    // the box is a bare text field.
    if (label.left(4) == u"Type") combo->addItems(KeywordPickerItems());
    // The text is built in the form that KeywordOfPickerText takes apart, so OK on an untouched
    // box gives the current keyword back.
    combo->setEditText(current + QStringLiteral(" - ") + KeywordToTypeName(current));
    layout->addWidget(combo);
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("&Afbryd"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return KeywordOfPickerText(combo->currentText());
}

double cellReal(const QString& text, double unreadable) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? v : unreadable;
}

} // namespace

TshMCodeFrm::TshMCodeFrm(CodeGridHost host, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_host(std::move(host)) {
    setObjectName(QStringLiteral("shMCodeFrm"));
    setWindowTitle(QStringLiteral("Koder/Materialer"));
    auto* layout = new QGridLayout(this);
    m_grid = new QTableWidget(0, codeGridColumns, this);
    m_grid->setObjectName(QStringLiteral("StringGrid1"));
    m_grid->setToolTip(QStringLiteral("Udpeg og højreklik for valg"));
    m_grid->setHorizontalHeaderLabels(CodeGridHeaders());
    // Cells can't be typed into directly; a change goes through editCell, which picks the right
    // editor and marks the row changed.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // Every column gets 60 first, then columns 1 to 4 get their own widths; widths starts at 0 for
    // column 1, hence c - 1.
    for (int c = 0; c < codeGridColumns; ++c) m_grid->setColumnWidth(c, 60);
    const int widths[] = {100, 80, 80, 180};
    for (int c = 1; c <= 4; ++c) m_grid->setColumnWidth(c, widths[c - 1]);
    layout->addWidget(m_grid, 0, 0, 1, 5);
    layout->addWidget(new QLabel(QStringLiteral("Højreklik for at se menu ..."), this), 1, 0);
    auto* open = new QPushButton(QStringLiteral("Åbn"), this);
    open->setObjectName(QStringLiteral("openTable"));
    open->setToolTip(QStringLiteral("Åbn 3D kodetabel"));
    auto* apply = new QPushButton(QStringLiteral("&Anvend"), this);
    auto* save = new QPushButton(QStringLiteral("&Gem"), this);
    auto* close = new QPushButton(QStringLiteral("&Luk"), this);
    int column = 1;
    for (QPushButton* b : {open, apply, save, close}) layout->addWidget(b, 1, column++);
    connect(open, &QPushButton::clicked, this, &TshMCodeFrm::openTable);
    connect(apply, &QPushButton::clicked, this, &TshMCodeFrm::apply);
    connect(save, &QPushButton::clicked, this, &TshMCodeFrm::save);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    m_menu = new QMenu(this);
    connect(m_menu->addAction(QStringLiteral("&Indsæt")), &QAction::triggered, this, &TshMCodeFrm::insertRow);
    connect(m_menu->addAction(QStringLiteral("&Slet")), &QAction::triggered, this, &TshMCodeFrm::deleteRow);
    connect(m_menu->addAction(QStringLiteral("S&ymbologi")), &QAction::triggered, this, &TshMCodeFrm::editSymbology);
    // For a scroll area such as the table Qt gives this position in viewport coordinates, so it is
    // mapped from the viewport; mapping from the grid would shift the menu by the headers.
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_menu->popup(m_grid->viewport()->mapToGlobal(at)); });
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, &TshMCodeFrm::sortBy);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, &TshMCodeFrm::editCell);
    resize(1000, 500);
    // Remembered for showEvent, which centres the window only when nothing was restored.
    m_placed = RestoreWindowPlacement(this, placementName);
    fillGrid();
}

// Besides storing the placement this sets m_placed, so showing the same window again keeps the
// user's position instead of centring it.
void TshMCodeFrm::closeEvent(QCloseEvent* event) {
    SaveWindowPlacement(this, placementName);
    m_placed = true;
    QWidget::closeEvent(event);
}

void TshMCodeFrm::showEvent(QShowEvent* event) {
    // Centred on the main window until it has a placement of its own.
    if (!m_placed && parentWidget()) {
        // The window is top level, so move takes screen coordinates. With the owner's centre at
        // (960, 540) and a size of 1000 by 500 the corner goes to (460, 290).
        const QRect owner = parentWidget()->window()->frameGeometry();
        move(owner.center() - QPoint(width() / 2, height() / 2));
    }
    QWidget::showEvent(event);
}

// Matches the whole text with its ampersand: "&Gem" finds the button, "Gem" gives nullptr.
QPushButton* TshMCodeFrm::button(const QString& text) const {
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b->text() == text) return b;
    return nullptr;
}

// Writes one grid row, which must already exist, with fresh items; setItem takes ownership of each
// and deletes the item it replaces. A list shorter than the grid is filled up with empty texts.
// The colours come from the row number, so a row that moves has to be written again.
void TshMCodeFrm::setRow(int row, const QStringList& cells) {
    for (int c = 0; c < codeGridColumns; ++c) {
        auto* item = new QTableWidgetItem(cells.value(c));
        if (c > 0) {
            // Alternate rows silver and white (row 1 the first), the type in blue.
            item->setBackground(row % 2 == 0 ? QColor(192, 192, 192) : QColor(Qt::white));
            if (c == 2) item->setForeground(QColor(Qt::blue));
        }
        m_grid->setItem(row, c, item);
    }
}

void TshMCodeFrm::setCell(int row, int column, const QString& text) {
    // A cell without an item is left alone.
    if (QTableWidgetItem* item = m_grid->item(row, column)) item->setText(text);
}

// Copies the grid out as texts. A cell without an item counts as empty, so every row has exactly
// codeGridColumns texts and can be indexed by column.
std::vector<QStringList> TshMCodeFrm::rows() const {
    std::vector<QStringList> rows;
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < codeGridColumns; ++c) cells << (m_grid->item(r, c) ? m_grid->item(r, c)->text() : QString());
        rows.push_back(cells);
    }
    return rows;
}

void TshMCodeFrm::fillGrid() {
    const std::vector<QStringList> rows = CodeGridRows(m_host.table());
    m_grid->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) setRow(r, rows[std::size_t(r)]);
}

void TshMCodeFrm::insertRow() {
    // Without a current row currentRow is -1, so the new row becomes row 0; with row 3 current it
    // becomes row 4.
    const int at = m_grid->currentRow() + 1;
    m_grid->insertRow(at);
    setRow(at, InsertedCodeGridRow());
    // The rows below change colour with their position.
    const std::vector<QStringList> all = rows();
    for (int r = at + 1; r < int(all.size()); ++r) setRow(r, all[std::size_t(r)]);
    // The new row becomes current, so repeated inserts go below one another.
    m_grid->setCurrentCell(at, 0);
}

void TshMCodeFrm::deleteRow() {
    const int row = m_grid->currentRow();
    if (row < 0) return;
    m_grid->removeRow(row);
    // The rows below have moved up by one and so swapped colours; writing them again from the
    // removed position restores the alternation. Rows above it are untouched.
    const std::vector<QStringList> all = rows();
    for (int r = row; r < int(all.size()); ++r) setRow(r, all[std::size_t(r)]);
}

void TshMCodeFrm::sortBy(int column) {
    // Headers of the other columns do nothing.
    if (column < 0 || column > 2) return;
    std::vector<QStringList> all = rows();
    // Sorts a copy and writes it back over the same rows. The table keeps its old order until
    // apply.
    SortCodeGridRows(all, column);
    for (int r = 0; r < int(all.size()); ++r) setRow(r, all[std::size_t(r)]);
}

bool TshMCodeFrm::apply() {
    platform::logWrite(QStringLiteral("getMaterials"));
    std::vector<int> changed;
    QString bad;
    // Parses the whole grid into the table and collects the changed slots; on failure bad holds
    // the text to show, and neither the retagging nor the callback runs.
    if (!ReadCodeGridRows(rows(), m_host.table(), changed, bad)) {
        ShowError(BadNumberMessage(bad));
        return false;
    }
    // The rows may have moved: every object's slot follows its code.
    RetagByCode(m_host.model(), m_host.table());
    if (m_host.applied) m_host.applied(changed);
    return true;
}

// False both when a cell stops the apply and when the write reports failure. In the second case
// the table and the scene already have the new values.
bool TshMCodeFrm::save() {
    if (!apply()) return false;
    return m_host.table().write();
}

void TshMCodeFrm::openTable() {
    Code3DTable& table = m_host.table();
    // The dialog works on a copy of the name, so a cancel leaves the table's file as it was.
    QString name = table.codeFile;
    SuiteFileDialog dialog;
    dialog.offered = name;
    dialog.title = QStringLiteral("Åbn 3D kodetabel");
    dialog.kind = kindCodeTable;
    if (!SelectSuiteFile(name, dialog)) return;
    // read takes no name, so codeFile must be set before it. The scene is then rebuilt and the
    // grid refilled from the new table.
    table.codeFile = name;
    table.read();
    table.changed = false;
    if (m_host.rebuild) m_host.rebuild();
    fillGrid();
}

void TshMCodeFrm::editSymbology() {
    const int row = m_grid->currentRow();
    if (row < 0) return;
    const QStringList cells = rows()[std::size_t(row)];
    // Only the row in hand goes to the editor; it is read as the table's reader would.
    Code3DTable one;
    std::vector<int> unused;
    QString bad;
    if (!ReadCodeGridRows({cells}, one, unused, bad)) {
        ShowError(BadNumberMessage(bad));
        return;
    }
    if (one.count() == 0) return; // a row without a code
    setCell(row, codeGridChangedColumn, QStringLiteral("0"));
    // The editor is given no row as an argument: codeRowEdit is the shared record that carries the
    // row in and out. accepted3D is cleared before the dialog runs, so an earlier OK can't be
    // taken for this one.
    CodeRowEdit& edit = codeRowEdit();
    edit.row3D = one.entry(1);
    edit.accepted3D = false;
    Tred3DKodfrm dialog(this);
    dialog.ComboBox5->setEnabled(true);
    dialog.exec();
    if (!edit.accepted3D) return;
    setRow(row, CodeGridRow(edit.row3D, true));
}

void TshMCodeFrm::editCell(int row, int column) {
    // A row outside the grid or a cell without an item has nothing to edit.
    if (row < 0 || row >= m_grid->rowCount() || !m_grid->item(row, column)) return;
    const QString cell = m_grid->item(row, column)->text();
    const QString header = CodeGridHeaders().value(column);
    // Any double click on a data row marks it changed, also when its editor is cancelled.
    setCell(row, codeGridChangedColumn, QStringLiteral("1"));
    bool ok = false;
    QString value;
    switch (column) {
    case 0:
    case 1: value = InputText(cell, header, ok); break;
    case 2: {
        // The label "Type" is what makes pickKeyword offer its keyword list.
        const auto keyword = pickKeyword(this, QStringLiteral("Type"), cell);
        // A text that is no keyword would make a row the table's reader refuses.
        ok = keyword.has_value() && KeywordToTypeName(*keyword) != u"-";
        value = keyword.value_or(QString());
        break;
    }
    case 3: {
        bool parsed = false;
        // The cell holds a hexadecimal colour, with or without a leading "$", whose lowest byte is
        // red. "$000080FF" gives red 255, green 128 and blue 0.
        const uint c = cell.trimmed().mid(cell.trimmed().startsWith(u'$') ? 1 : 0).toUInt(&parsed, 16);
        const QColor initial = parsed ? QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)) : QColor();
        const QColor chosen = QColorDialog::getColor(initial, this);
        // A cancelled colour dialog returns an invalid colour. The value below is worked out all
        // the same, but is not stored while ok is false.
        ok = chosen.isValid();
        // Packs the bytes in the order they were read: 255, 128, 0 becomes 255 + 128 * 256 =
        // 33023, which is 80FF in hexadecimal.
        value = CodeGridColour(int32_t(chosen.red() | (chosen.green() << 8) | (chosen.blue() << 16)));
        break;
    }
    case 4: {
        // The type in column 2 of the same row decides which files are offered: symbols for 3DS
        // and 3DSP, pictures for the rest.
        const QString type = m_grid->item(row, 2) ? m_grid->item(row, 2)->text() : QString();
        SuiteFileDialog dialog;
        dialog.offered = cell;
        dialog.title = QStringLiteral("Åbn");
        dialog.kind = type == u"3DS" || type == u"3DSP" ? kind3DSymbol : kindPicture;
        value = cell;
        ok = SelectSuiteFile(value, dialog);
        break;
    }
    // An unreadable cell starts at 1 in columns 5 and 6 and at 0 from column 7 on. The answer is
    // stored with two decimals, so 1.5 becomes "1.50".
    case 5: value = QString::number(InputReal(cellReal(cell, 1), 8, 2, QStringLiteral(" ") + header, ok), 'f', 2); break;
    case 6: value = QString::number(InputReal(cellReal(cell, 1), 5, 2, QStringLiteral(" ") + header, ok), 'f', 2); break;
    case 7:
    case 8: value = QString::number(InputReal(cellReal(cell, 0), 5, 2, QStringLiteral(" ") + header, ok), 'f', 2); break;
    default:
        if (column >= 9 && column <= 16)
            value = QString::number(InputReal(cellReal(cell, 0), 5, 2, header, ok), 'f', 2);
        break;
    }
    // The one place where an edited value is stored. ok stays false for a cancel and for a column
    // without an editor, and the old text remains.
    if (ok) setCell(row, column, value);
}

} // namespace kvp::viewer3d
