/*
 * Shows a table of codes, either the code table itself or the codes in use, and lets the user
 * switch, edit, add and delete them. The rows live in the overview member and the grid holds only
 * a copy of their texts, so a method that changes the rows calls showRows afterwards. Grid row
 * numbers index overview.rows(), and a tableRowOf of 0 means that the code is not in the code
 * table. Changes reach the map and the main window through plotpunkter and refreshMainWindow, at
 * once for some commands and for others not until "&Anvend".
 */
#include "editor/dialogs/codeoverviewwindow.h"

#include "common/data/codetable.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "editor/dialogs/codesymbology.h"
#include "editor/dialogs/recorddialogcommon.h"
#include "editor/procedures/codeattributes.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/render/renderer.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kvp {

namespace {

// The order is that of the codeCol constants, which the delegate, the help texts and the
// double-click handler also go by; a column that moves must move in all of them.
const QStringList headings{QStringLiteral("T"),    QStringLiteral("S"),         QStringLiteral("Pkt"),
                           QStringLiteral("Lin"),  QStringLiteral("Fla"),       QStringLiteral("Kode"),
                           QStringLiteral("Prioritet"), QStringLiteral("Beskrivelse"), QStringLiteral("Antal")};

// A number that gives no valid colour is drawn black, so the symbol still shows on the white cell.
QColor drawn(int colourNumber) {
    const QColor c = colourOfIndex(colourNumber);
    return c.isValid() ? c : QColor(Qt::black);
}

// The cells as the grid shows them: white, sky blue when selected, the active code's row in
// bold, texts 2 pixels inside, and the three symbology columns drawn from the code's row.
class CodeCellDelegate final : public QStyledItemDelegate {
  public:
    // A view does not take ownership of its delegate; having the form as parent is what gets it
    // deleted.
    explicit CodeCellDelegate(TshCodeFrm& form) : QStyledItemDelegate(&form), form(form) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QRect r = option.rect;
        const bool selected = option.state & QStyle::State_Selected;
        // The view uses one painter for all the cells, so pen, brush and font are put back by the
        // restore at the end.
        p->save();
        p->fillRect(r, selected ? QColor(0x87, 0xCE, 0xEB) : QColor(Qt::white));
        const int row = index.row();
        // Read at each paint, so a repaint is enough to show changed symbology. The item texts of
        // the three symbology columns are never drawn.
        const table_type& t = form.overview.symbologyOf(row);
        switch (index.column()) {
        case codeColPoint:
            p->fillRect(r.adjusted(6, 6, -6, -6), drawn(t.symbColor));
            break;
        case codeColLine:
            // A width of 0 or less is drawn as 1; the area outline below does the same.
            p->setPen(QPen(drawn(t.lineColor1), std::max(1, t.lineWidth1), Qt::SolidLine));
            p->drawLine(r.topLeft() + QPoint(3, 3), r.bottomRight() - QPoint(3, 3));
            break;
        case codeColArea:
            p->setPen(QPen(drawn(t.shapeLineColor), std::max(1, t.shapeLineWidth)));
            p->setBrush(drawn(t.shapeFillColor));
            p->drawRect(r.adjusted(2, 2, -2, -2));
            break;
        default: {
            QFont f = option.font;
            // Compared at each paint, so after a change of active code the bold row moves with a
            // viewport update alone, without showRows.
            const bool active = row < int(form.overview.rows().size()) &&
                                form.overview.rows()[std::size_t(row)].code() == TrimBlanks(drawing().activeCode);
            f.setBold(active);
            p->setFont(f);
            p->setPen(Qt::black);
            p->drawText(r.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, index.data().toString());
        }
        }
        p->restore();
    }

  private:
    TshCodeFrm& form;
};

QPushButton* button(QWidget* parent, const char* text, const char* hint) {
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    if (hint) b->setToolTip(QString::fromUtf8(hint));
    return b;
}

QAction* entry(QMenu* menu, const char* text, const char* hint) {
    QAction* a = menu->addAction(QString::fromUtf8(text));
    if (hint) {
        a->setToolTip(QString::fromUtf8(hint));
        a->setStatusTip(QString::fromUtf8(hint));
    }
    return a;
}

} // namespace

TshCodeFrm::TshCodeFrm(bool usedCodesMode, QWidget* owner)
    : QDialog(owner, Qt::Window | Qt::WindowStaysOnTopHint), overview(usedCodesMode) {
    setWindowTitle(QStringLiteral("Benyttede koder"));
    // The window is made with new and deletes itself on closing, so a pointer to it must not be
    // used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    StringGrid1 = new QTableWidget(0, codeColumnCount, this);
    StringGrid1->setHorizontalHeaderLabels(headings);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    StringGrid1->setItemDelegate(new CodeCellDelegate(*this));
    StringGrid1->setToolTip(QStringLiteral("Udpeg og højre-klik for valg eller\ndobbeltklik"));
    // Without tracking, move events come only while a mouse button is held, and the help line
    // under the grid would not follow the pointer. The header needs its own tracking and filter,
    // as it is a separate widget.
    StringGrid1->setMouseTracking(true);
    StringGrid1->viewport()->installEventFilter(this);
    StringGrid1->horizontalHeader()->setMouseTracking(true);
    StringGrid1->horizontalHeader()->viewport()->installEventFilter(this);
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);

    Label1 = new QLabel(QStringLiteral("Udpeg kode og  højre-klik eller dobbelt-klik"), this);
    AllOnButton = button(this, "<+>", "Tænd alle");
    AllOffButton = button(this, "<->", "Sluk alle");
    CloseButton = button(this, "&Luk", nullptr);
    SaveButton = button(this, "&Gem", "Gem kodetabel");
    ApplyButton = button(this, "&Anvend", "Opdatér kort");
    RefreshButton = button(this, "&Opdatér", "Genindlæs data");
    // Push buttons in a dialog are auto-default, so without this the Enter key could press one of
    // them, for example "<->", which switches off every code.
    for (QPushButton* b : {AllOnButton, AllOffButton, CloseButton, SaveButton, ApplyButton, RefreshButton})
        b->setAutoDefault(false);

    PopupMenu1 = new QMenu(this);
    Aktiv1 = entry(PopupMenu1, "&Aktiv", "Sæt kode som aktiv");
    Tnd1 = entry(PopupMenu1, "&Tænd", "Tænd kode");
    Sluk1 = entry(PopupMenu1, "&Sluk", "Sluk kode");
    Indst1 = entry(PopupMenu1, "&Indsæt kode", "Indsæt kode i tabel");
    Kopier1 = entry(PopupMenu1, "&Kopiér", "Kopiér kode i tabel");
    Slet1 = entry(PopupMenu1, "S&let", "Fjern kode fra tabel");
    Symbologi1 = entry(PopupMenu1, "S&ymbologi", nullptr);
    Udvlg1 = entry(PopupMenu1, "&Udvælg", nullptr);

    connect(Aktiv1, &QAction::triggered, this, &TshCodeFrm::makeActive);
    connect(Tnd1, &QAction::triggered, this, [this] { switchCodes(true); });
    connect(Sluk1, &QAction::triggered, this, [this] { switchCodes(false); });
    connect(Indst1, &QAction::triggered, this, &TshCodeFrm::insertCode);
    connect(Kopier1, &QAction::triggered, this, &TshCodeFrm::copyCode);
    connect(Slet1, &QAction::triggered, this, &TshCodeFrm::deleteCode);
    // The current column picks the symbology page, so the same menu entry opens on the page of the
    // cell that is current.
    connect(Symbologi1, &QAction::triggered, this, [this] { editSymbology(StringGrid1->currentColumn()); });
    connect(Udvlg1, &QAction::triggered, this, &TshCodeFrm::selectCodes);
    // A scroll area reports this position in the coordinates of its viewport, so it is the
    // viewport that must map it; the grid itself would be off by the header's height.
    connect(StringGrid1, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { PopupMenu1->popup(StringGrid1->viewport()->mapToGlobal(at)); });
    connect(StringGrid1, &QTableWidget::cellDoubleClicked, this, &TshCodeFrm::cellDoubleClicked);
    connect(StringGrid1->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            &TshCodeFrm::headingDoubleClicked);
    connect(AllOnButton, &QPushButton::clicked, this, [this] { switchAll(true); });
    connect(AllOffButton, &QPushButton::clicked, this, [this] { switchAll(false); });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
    connect(SaveButton, &QPushButton::clicked, this, &TshCodeFrm::save);
    connect(ApplyButton, &QPushButton::clicked, this, &TshCodeFrm::apply);
    connect(RefreshButton, &QPushButton::clicked, this, &TshCodeFrm::fillGrid);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {AllOnButton, AllOffButton})
        buttons->addWidget(b);
    buttons->addStretch();
    for (QPushButton* b : {RefreshButton, ApplyButton, SaveButton, CloseButton})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(StringGrid1, 1);
    layout->addWidget(Label1);
    layout->addLayout(buttons);
    resize(720, 480);
    // Comes last because fillGrid uses the grid, the menu entries and SaveButton, which must all
    // exist by then.
    fillGrid();
}

void TshCodeFrm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Placing and sizing happen at the first show only, when the viewport has its real size; later
    // shows keep what the user has set.
    if (m_sized) return;
    m_sized = true;
    if (QWidget* owner = parentWidget()) move(owner->geometry().center() - rect().center());
    // Columns 0..4 a twentieth of the grid each, 5, 6 and 8 a tenth, 7 a half; rows a twelfth.
    const int w = StringGrid1->viewport()->width(), h = StringGrid1->viewport()->height();
    // A viewport 700 wide gives 35 for each of the first five columns, 70 for code, priority and
    // count, and 350 for the description. Below 240 the twentieth would fall under 12, and the
    // minimum takes over.
    for (int c = 0; c < codeColumnCount; ++c)
        StringGrid1->setColumnWidth(c, std::max(12, c <= codeColArea ? w / 20 : (c == codeColDescription ? w / 2 : w / 10)));
    // A height of 400 gives rows of 33; below 168 the minimum of 14 applies.
    StringGrid1->verticalHeader()->setDefaultSectionSize(std::max(14, h / 12));
}

// "&Luk" is wired to close() rather than to accept or reject, so it too passes here and the
// overview gets its close call.
void TshCodeFrm::closeEvent(QCloseEvent* event) {
    overview.close(drawing());
    QDialog::closeEvent(event);
}

// Builds the rows anew from the drawing; used at the start and by "&Opdatér". The caption is
// fetched after the fill. Copying, deleting and saving work on the code table, so they are enabled
// only in that mode.
void TshCodeFrm::fillGrid() {
    overview.fill(drawing());
    showRows();
    setWindowTitle(overview.caption());
    const bool table = !overview.usedCodesMode();
    for (QAction* a : {Kopier1, Slet1})
        a->setEnabled(table);
    SaveButton->setEnabled(table);
}

// Replaces every cell item with a new one from overview.rows(). Row numbers held from before a
// fill, sort, insertion or deletion may then stand for another code.
void TshCodeFrm::showRows() {
    const auto& rows = overview.rows();
    StringGrid1->clearContents();
    StringGrid1->setRowCount(int(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < codeColumnCount; ++c)
            StringGrid1->setItem(int(r), c, new QTableWidgetItem(rows[r].cells[std::size_t(c)]));
}

// A negative row means no row, so callers can pass on a failed lookup unchecked. The current
// column becomes the code column, which also decides the page that the symbology entry opens next.
void TshCodeFrm::selectGridRow(int row) {
    if (row < 0) return;
    StringGrid1->setCurrentCell(row, codeColCode);
    StringGrid1->selectRow(row);
}

// A row of -1 asks for the heading's text: (-1, 5) gives the hint on sorting by code, (3, 5) the
// one on making a code active.
QString TshCodeFrm::helpText(int row, int column) {
    if (column == codeColDescription || column == codeColCount) return QStringLiteral("Udpeg kode og højre-klik for menu");
    static const char* heading[] = {"Tænd/sluk kode",
                                    "Snap aktiv for kode",
                                    "Punkt symbologi",
                                    "Linje symbologi",
                                    "Flade symbologi",
                                    "Kode: Dobbelt-klik for at sortere tabel efter kode",
                                    "Prioritet: Dobbelt-klik for at sortere tabel efter prioritet"};
    static const char* data[] = {"Dobbelt-klik for tænd/sluk",
                                 "Dobbelt-klik for Snap aktiv",
                                 "Dobbelt-klik for ret symbologi",
                                 "Dobbelt-klik for ret symbologi",
                                 "Dobbelt-klik for ret symbologi",
                                 "Dobbelt-klik for at gøre kode aktiv",
                                 "Dobbelt-klik for ret prioritet (symbologi)"};
    // The two arrays hold seven texts, for columns 0 to codeColPriority; a new column before the
    // description needs a text in both, or the index runs wrong.
    if (column < 0 || column > codeColPriority) return QString();
    return QString::fromUtf8(row < 0 ? heading[column] : data[column]);
}

// Only listens: each event goes on to the base class, so the grid and its header still react as
// usual.
bool TshCodeFrm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (watched == StringGrid1->viewport()) {
            const QModelIndex i = StringGrid1->indexAt(at);
            if (i.isValid()) Label1->setText(helpText(i.row(), i.column()));
        } else if (watched == StringGrid1->horizontalHeader()->viewport()) {
            const int c = StringGrid1->horizontalHeader()->logicalIndexAt(at);
            if (c >= 0) Label1->setText(helpText(-1, c));
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Called for any heading; whether a column can be sorted by is left to sortBy.
void TshCodeFrm::headingDoubleClicked(int column) {
    overview.sortBy(column);
    showRows();
}

void TshCodeFrm::cellDoubleClicked(int row, int column) {
    if (row < 0) return;
    // The handlers called below take their row from currentRow(), not from an argument, so it must
    // be set first.
    StringGrid1->setCurrentCell(row, column);
    switch (column) {
    case codeColCode:
        makeActive();
        break;
    case codeColPoint:
    case codeColLine:
    case codeColArea:
    case codeColPriority:
        editSymbology(column);
        break;
    case codeColShown:
        // The map is redrawn only when toggleShown returns true; the grid is rebuilt either way.
        if (overview.toggleShown(drawing(), row)) renderServices().plotpunkter(0);
        showRows();
        break;
    case codeColSnap:
        overview.toggleSnap(row);
        showRows();
        break;
    default:
        break;
    }
    StringGrid1->viewport()->update();
}

// Collects the rows of all selected ranges without repeats: ranges 2 to 4 and 3 to 5 give 2, 3, 4,
// 5. With nothing selected the current row stands in, and with no current row either the list is
// empty.
QList<int> TshCodeFrm::chosenRows() const {
    QList<int> rows;
    for (const QTableWidgetSelectionRange& r : StringGrid1->selectedRanges())
        for (int i = r.topRow(); i <= r.bottomRow(); ++i)
            if (!rows.contains(i)) rows << i;
    if (rows.isEmpty() && StringGrid1->currentRow() >= 0) rows << StringGrid1->currentRow();
    return rows;
}

void TshCodeFrm::missingCode(const QString& code) {
    dialogServices().ShowError(QStringLiteral("Kode: ") + code + QStringLiteral(" findes ikke i kodetabel."));
}

// The attributes are refreshed before the redraw, so that the map is drawn with the new ones. The
// code list hook is optional and skipped when unset.
void TshCodeFrm::refreshMainWindow(bool redraw) {
    refreshCodeAttributes(drawing());
    if (const auto& rebuild = recordDialogHooks().rebuildCodeList) rebuild();
    if (redraw) renderServices().plotpunkter(0);
}

void TshCodeFrm::makeActive() {
    const int row = StringGrid1->currentRow();
    if (row < 0 || row >= int(overview.rows().size())) return;
    DrawingState& d = drawing();
    d.activeCode = overview.rows()[std::size_t(row)].code();
    // No redraw is asked for: the choice of active code goes to the code list and the hook below,
    // and the grid only needs its bold row repainted.
    refreshMainWindow(false);
    if (const auto& show = recordDialogHooks().setActiveCode) show(d.activeCode);
    StringGrid1->viewport()->update();
}

void TshCodeFrm::switchCodes(bool on) {
    const int current = StringGrid1->currentRow();
    if (current < 0) return;
    // The test is made on the current row alone, and it stops the command for the whole selection.
    if (overview.tableRowOf(current) == 0) {
        missingCode(overview.rows()[std::size_t(current)].code());
        return;
    }
    for (int row : chosenRows())
        overview.setShown(drawing(), row, on);
    // The map is not redrawn here, unlike in switchAll, so several switches can be made before
    // "&Anvend" draws them together.
    showRows();
    // Shrinks a selection of several rows to the current one.
    selectGridRow(current);
}

void TshCodeFrm::switchAll(bool on) {
    overview.showAllCodes(drawing(), on);
    showRows();
    renderServices().plotpunkter(0);
}

// Opens the symbology dialog for the current row's code on page 1 for point, 2 for line, 3 for
// area and 0 for the other columns, such as priority.
void TshCodeFrm::editSymbology(int column) {
    const int row = StringGrid1->currentRow();
    if (row < 0) return;
    const int tableRow = overview.tableRowOf(row);
    if (tableRow == 0) {
        missingCode(overview.rows()[std::size_t(row)].code());
        return;
    }
    const int page = column == codeColPoint ? 1 : column == codeColLine ? 2 : column == codeColArea ? 3 : 0;
    // When this returns false nothing is refilled or redrawn.
    if (!editCodeRowSymbology(this, tableRow, page)) return;
    // The code is copied before the fill, which may give it another row number; the new one is
    // then looked up by code.
    const QString code = overview.rows()[std::size_t(row)].code();
    overview.fill(drawing());
    showRows();
    selectGridRow(overview.gridRowOf(code));
    refreshMainWindow(true);
}

// In table mode the code is typed in. In used-codes mode the current row already names it, and it
// is added only if the table lacks it.
void TshCodeFrm::insertCode() {
    if (!overview.usedCodesMode()) {
        addTyped();
        return;
    }
    const int row = StringGrid1->currentRow();
    if (row < 0) return;
    const QString code = overview.rows()[std::size_t(row)].code();
    if (overview.tableRowOf(row) != 0) {
        dialogServices().ShowError(QStringLiteral("Koden: ") + code + QStringLiteral(" findes allerede i kodetabel."));
        return;
    }
    int added = -1;
    if (overview.addCode(drawing(), code, -1, added) == CodeOverview::AddResult::Full) {
        dialogServices().ShowError(codeTableFullMessage);
        return;
    }
    showRows();
    // Should addCode leave added at -1, selectGridRow does nothing.
    selectGridRow(added);
}

void TshCodeFrm::copyCode() {
    addTyped();
}

// Shared by "&Indsæt kode" in table mode and "&Kopiér". A cancelled input ends it silently, and so
// does a text for which addCode answers NoCode; a code that exists or a full table gives a
// message. Only an added code gets as far as the rebuild and selection at the end.
void TshCodeFrm::addTyped() {    const std::optional<QString> typed =
        dialogServices().InputText(TrimBlanks(drawing().activeCode), QStringLiteral("Indtast ny kode :"));
    if (!typed) return;
    const QString code = TrimBlanks(*typed);
    int added = -1;
    switch (overview.addCode(drawing(), code, StringGrid1->currentRow(), added)) {
    case CodeOverview::AddResult::Exists:
        dialogServices().ShowError(QStringLiteral("Koden: ") + code + QStringLiteral(" findes i kodetabel."));
        return;
    case CodeOverview::AddResult::Full:
        dialogServices().ShowError(codeTableFullMessage);
        return;
    case CodeOverview::AddResult::NoCode:
        return;
    case CodeOverview::AddResult::Added:
        break;
    }
    showRows();
    selectGridRow(added);
}

void TshCodeFrm::deleteCode() {
    const int row = StringGrid1->currentRow();
    if (row < 0) return;
    // Copied before the deletion, because the text is needed for the question and also for the
    // message if the deletion fails.
    const QString code = overview.rows()[std::size_t(row)].code();
    if (!dialogServices().accept_win(QStringLiteral("Slet kode: ") + code + QStringLiteral(", Acceptér J/N ?"))) return;
    if (!overview.deleteCode(drawing(), row)) {
        missingCode(code);
        return;
    }
    showRows();
}

// Hands each chosen row to the overview, and does not rebuild the grid or ask for a redraw itself.
void TshCodeFrm::selectCodes() {
    for (int row : chosenRows())
        overview.selectCode(drawing(), row);
}

void TshCodeFrm::apply() {
    refreshMainWindow(true);
}

// Writes the editor's code table. The button for it is disabled in used-codes mode by fillGrid.
void TshCodeFrm::save() {
    WriteCodeTable(suite().editorCodeTable, true);
}

TshCodeFrm* showCodeTable(QWidget* owner) {
    // The message does not stop the window from opening: insertCode needs no current row in table
    // mode, so an empty table can be filled from here.
    if (suite().codeCount <= 0) dialogServices().ShowError(QStringLiteral("Kodetabel er tom !"));
    auto* w = new TshCodeFrm(false, owner);
    w->show();
    return w;
}

// Opens without the check for an empty table. The window is not modal, so the call returns while
// it is still open.
TshCodeFrm* showUsedCodes(QWidget* owner) {
    auto* w = new TshCodeFrm(true, owner);
    w->show();
    return w;
}

} // namespace kvp
