/*
 * Turns chains of info lines into grid rows and back, and builds and frees the chains in the
 * drawing's list. fillInfoGrid splits each line into two cells and keeps the original on the row;
 * infoGridEntries later compares cells with that memory to tell untouched lines from edited ones.
 * entriesAreChain shows whether anything changed, buildInfoChain stores the entries as a new
 * chain, and releaseInfoChain drops the old one once no record refers to it. TpktInfoFrm is a
 * separate entry form that gives plain lines from its grid or memo.
 */
#include "editor/dialogs/infolinesdialog.h"

#include "editor/procedures/creation.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kvp {

namespace {

// What a grid row remembers of the line it was filled from (on its name cell).
enum InfoRowRole {
    lineRole = Qt::UserRole, // the line as stored
    nameRole,                // name and value as shown at filling
    valueRole,
    numberedRole,
    sourceRole, // position in the chain
    kindRole,   // the line's kind
};

// A cell that was never filled has no item at all and reads as empty text.
QString cellText(const QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

// The chain's lines from first up to the start of the next chain.
template <typename Fn> void forEachChainLine(const infotype* first, Fn fn) {
    for (const infotype* i = first; i; i = i->next) {
        // The first line normally carries seqStart itself, so it is exempt from the test;
        // otherwise the walk would end before it began.
        if (i != first && i->seqStart) break;
        fn(i);
    }
}

} // namespace

QStringList infoChainLines(const infotype* first) {
    QStringList lines;
    forEachChainLine(first, [&](const infotype* i) { lines << i->info; });
    return lines;
}

InfoRow splitInfoLine(const QString& line, int& runningNumber) {
    const qsizetype colon = line.indexOf(QLatin1Char(':')) + 1; // 1-based, 0 for none
    // With "90 Navn:Data" colon is 8, so the name is the 4 characters from index 3 and the value
    // starts at index 8. The limit of 5 leaves a name of at least one character: "90 :x" gives 4
    // and is shown whole under a number.
    if (colon == 0 || colon < 5) {
        ++runningNumber;
        return {QString::number(runningNumber), line, true};
    }
    // The name starts after the kind prefix ("90 ") and ends before the colon. The value is
    // not cut: a long value shows whole and is stored again whole.
    return {line.mid(3, colon - 4), line.mid(colon), false};
}

QString joinInfoRow(const QString& name, const QString& value) {
    const QString n = name.trimmed(), v = value.trimmed();
    if (n.isEmpty()) return v;
    return n + QStringLiteral(" : ") + v;
}

infotype* buildInfoChain(DrawingState& d, const QList<InfoLineEntry>& lines) {
    infotype* const latest = d.infoSeqStart;
    // Cleared before the loop so that the first line opens a chain of its own, and again after it
    // so that a line added later does not continue this one.
    d.lastWasInfo = false;
    infotype* first = nullptr;
    for (const InfoLineEntry& e : lines) {
        infotype* i = e.verbatim ? d.appendInfoLine(e.text, e.kind) : newInfoLine(d, e.kind, e.text);
        if (!first) first = i;
    }
    // Left as the latest chain, the new one would be given to the next point drawn.
    d.infoSeqStart = latest;
    d.lastWasInfo = false;
    return first;
}

infotype* buildInfoChain(DrawingState& d, const QStringList& lines) {
    QList<InfoLineEntry> entries;
    for (const QString& line : lines)
        entries.append({line, 90, false, -1});
    return buildInfoChain(d, entries);
}

// Compares positions, not texts. Removing the middle of three lines leaves source indexes 0 and 2,
// and the second entry fails because 2 is not 1. The count at the end catches added entries; no
// entries and a null chain count as equal.
bool entriesAreChain(const QList<InfoLineEntry>& entries, const infotype* first) {
    int n = 0;
    bool same = true;
    forEachChainLine(first, [&](const infotype*) {
        if (n >= entries.size() || !entries[n].verbatim || entries[n].sourceIndex != n) same = false;
        ++n;
    });
    return same && n == entries.size();
}

// The record being edited must already point to its new chain, or the search below finds the old
// one in use and keeps it. The argument has to be a chain's first line, since records are compared
// with that address alone.
bool releaseInfoChain(DrawingState& d, infotype* first) {
    if (!first) return false;
    for (const punkttype* p = d.pointHead; p; p = p->next)
        if (p->info == first) return false;
    for (const txt_type* t = d.textHead; t; t = t->next)
        if (t->info == first) return false;
    infotype* before = nullptr;
    infotype* i = d.infoHead;
    while (i && i != first) {
        before = i;
        i = i->next;
    }
    // Until this point first has only been compared, not read, so a pointer that is not in the
    // list is left alone.
    if (!i) return false; // not a line of this drawing
    QSet<const infotype*> freed;
    infotype* after = first;
    // Stops at the next chain's start, which becomes the line to join to what came before.
    while (after && (after == first || !after->seqStart)) {
        infotype* next = after->next;
        freed.insert(after);
        delete after;
        --d.infoCount;
        after = next;
    }
    if (before)
        before->next = after;
    else
        d.infoHead = after;
    // The list's end was freed: the tail moves back to the line before the chain, or to null when
    // the list is now empty.
    if (!after) {
        d.infoTail = before;
        d.lastWasInfo = false;
    }
    // The drawing must not keep a pointer to a freed line; the set is searched by address, without
    // reading the line.
    if (freed.contains(d.infoSeqStart)) d.infoSeqStart = nullptr;
    return true;
}

void fillInfoGrid(QTableWidget* grid, const infotype* first) {
    const QSignalBlocker block(grid);
    grid->clearContents();
    grid->setRowCount(0);
    // The two counters differ: number rises just for lines without a usable name, source for each
    // line. If the second of three lines is such a line, it shows as "1" but has source 1 among 0,
    // 1 and 2.
    int number = 0, source = 0;
    auto addRow = [grid](const QString& name, const QString& value) {
        const int r = grid->rowCount();
        grid->insertRow(r);
        grid->setItem(r, 0, new QTableWidgetItem(name));
        grid->setItem(r, 1, new QTableWidgetItem(value));
        return grid->item(r, 0);
    };
    forEachChainLine(first, [&](const infotype* i) {
        const InfoRow row = splitInfoLine(i->info, number);
        QTableWidgetItem* item = addRow(row.name, row.value);
        item->setData(lineRole, i->info);
        item->setData(nameRole, row.name);
        item->setData(valueRole, row.value);
        item->setData(numberedRole, row.numbered);
        item->setData(sourceRole, source++);
        item->setData(kindRole, i->infoType);
    });
    // This row gets no lineRole, which is how infoGridEntries knows that it is new.
    addRow(QString(), QString()); // room for a new line
}

QList<InfoLineEntry> infoGridEntries(const QTableWidget* grid) {
    QList<InfoLineEntry> entries;
    const QHeaderView* rows = grid->verticalHeader();
    for (int v = 0; v < grid->rowCount(); ++v) {
        // Rows can be dragged by their header, which changes the visual order but not the row
        // index, so the order on screen is looked up here.
        const int r = rows->logicalIndex(v);
        const QString name = cellText(grid, r, 0), value = cellText(grid, r, 1);
        const QTableWidgetItem* item = grid->item(r, 0);
        const bool filled = item && item->data(lineRole).isValid();
        if (filled && name == item->data(nameRole).toString() && value == item->data(valueRole).toString()) {
            entries.append({item->data(lineRole).toString(), item->data(kindRole).toInt(), true,
                            item->data(sourceRole).toInt()});
            continue;
        }
        // A running number is no name of the line: the value is the whole line.
        const bool numbered =
            filled && item->data(numberedRole).toBool() && name == item->data(nameRole).toString();
        // A line "note" shown under "1" and edited to "note 2" is stored as "note 2", not "1 :
        // note 2". If the user also replaces the "1" by "Navn", it becomes "Navn : note 2".
        const QString line = numbered ? value.trimmed() : joinInfoRow(name, value);
        // Emptying both cells of a row is thus how a line gets deleted.
        if (!line.isEmpty()) entries.append({line, 90, false, -1});
    }
    return entries;
}

// --- TpktInfoFrm ---------------------------------------------------------------------------

TpktInfoFrm::TpktInfoFrm(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Info linier"));
    setModal(true);

    StringGrid1 = new QTableWidget(infoFormRows, 2, this);
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral("Navn"), QStringLiteral("Data")});
    StringGrid1->setColumnWidth(0, 150);
    StringGrid1->setColumnWidth(1, 300);
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Dragging a row changes the order of the lines, as gridLines reads the rows in visual order.
    StringGrid1->verticalHeader()->setSectionsMovable(true);
    StringGrid1->setEditTriggers(QAbstractItemView::AllEditTriggers);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->hide();

    CheckBox1 = new QCheckBox(QStringLiteral("Gem eksisterende info"), this);
    CheckBox1->hide();

    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    OKButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("&Afbryd"), this);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CheckBox1);
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(StringGrid1, 1);
    layout->addWidget(Memo1, 1);
    layout->addLayout(buttons);
    resize(500, 420);
}

void TpktInfoFrm::setMemoUse(bool on) {
    Memo1->setVisible(on);
    StringGrid1->setVisible(!on);
}

void TpktInfoFrm::setMemoLines(const QStringList& lines) {
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
}

QStringList TpktInfoFrm::memoLines() const {
    const QString text = Memo1->toPlainText();
    if (text.isEmpty()) return {};
    QStringList lines = text.split(QLatin1Char('\n'));
    // Drops just one trailing break: "a\nb\n" gives two lines, while "a\n\n" gives "a" and an
    // empty line.
    if (lines.last().isEmpty()) lines.removeLast();
    return lines;
}

QStringList TpktInfoFrm::gridLines() const {
    QStringList lines;
    const QHeaderView* rows = StringGrid1->verticalHeader();
    for (int v = 0; v < StringGrid1->rowCount(); ++v) {
        const int r = rows->logicalIndex(v);
        const QString line = joinInfoRow(cellText(StringGrid1, r, 0), cellText(StringGrid1, r, 1));
        if (!line.isEmpty()) lines << line;
    }
    return lines;
}

} // namespace kvp
