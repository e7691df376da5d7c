/*
 * Lets the user compose a line from existing points and hands the sequence to
 * createLineFromPoints. Two pairs run in parallel: ListBox1 with m_points for the points on offer,
 * and ListBox2 with m_line for those chosen; row n of a list is entry n of its vector, so each
 * change must touch both. Edit1 and ListBox1 follow each other, and addSelected copies the
 * selected row across. Activating the window reloads the offer and empties the chosen line.
 */
#include "editor/dialogs/linesequencewindow.h"

#include "editor/procedures/drawingservices.h"
#include "editor/procedures/linesequence.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvp {

TIndtastLinieF::TIndtastLinieF(DrawingState& d, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint), m_d(d) {
    setWindowTitle(QStringLiteral("Indtast Linie"));
    ListBox1 = new QListWidget(this);
    ListBox2 = new QListWidget(this);
    ListBox2->setToolTip(QStringLiteral("Højreklik for menu"));
    ListBox2->setContextMenuPolicy(Qt::CustomContextMenu);
    Edit1 = new QLineEdit(this);
    auto* label = new QLabel(QStringLiteral("Punktnr"), this);
    sletOprindelige = new QCheckBox(QStringLiteral("Slet oprindelige"), this);
    sammePunktkode = new QCheckBox(QStringLiteral("Samme punktkode"), this);
    addButton = new QPushButton(QStringLiteral("&>>"), this);
    createButton = new QPushButton(QStringLiteral("&Opret liniefølge"), this);
    createButton->setEnabled(false);
    closeButton = new QPushButton(QStringLiteral("&Luk"), this);
    lineMenu = new QMenu(this);
    lineMenu->addAction(QStringLiteral("&Fjern punkt"), this, &TIndtastLinieF::removeSelected);
    lineMenu->addSeparator();
    lineMenu->addAction(QStringLiteral("Flyt &op"), this, &TIndtastLinieF::moveUp);
    lineMenu->addAction(QStringLiteral("Flyt &ned"), this, &TIndtastLinieF::moveDown);
    lineMenu->addSeparator();
    lineMenu->addAction(QStringLiteral("&Tøm liste"), this, &TIndtastLinieF::clearLine);

    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(Edit1, 1, 0);
    grid->addWidget(ListBox1, 2, 0);
    auto* middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(addButton);
    middle->addStretch();
    grid->addLayout(middle, 2, 1);
    grid->addWidget(ListBox2, 2, 2);
    grid->addWidget(sletOprindelige, 3, 0);
    grid->addWidget(sammePunktkode, 4, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(createButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    grid->addLayout(buttons, 5, 0, 1, 3);
    resize(360, 380);

    connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& t) {
        // Letters as capitals and a comma as a point.
        QString shown = t.toUpper();
        shown.replace(QLatin1Char(','), QLatin1Char('.'));
        // setText emits textChanged but not textEdited, so this handler does not call itself. It
        // also moves the cursor to the end, hence the position is put back for typing in the
        // middle of a number.
        if (shown != t) {
            const int at = Edit1->cursorPosition();
            Edit1->setText(shown);
            Edit1->setCursorPosition(at);
        }
    });
    connect(Edit1, &QLineEdit::textChanged, this, &TIndtastLinieF::numberEdited);
    // Goes through Edit1, whose textChanged makes numberEdited set the selection.
    connect(ListBox1, &QListWidget::itemPressed, this, [this](QListWidgetItem* item) {
        if (item) Edit1->setText(item->text());
    });
    connect(addButton, &QPushButton::clicked, this, &TIndtastLinieF::addSelected);
    connect(createButton, &QPushButton::clicked, this, &TIndtastLinieF::createLine);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // For a list widget the position is given in viewport coordinates, so the viewport does the
    // mapping.
    connect(ListBox2, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { lineMenu->popup(ListBox2->viewport()->mapToGlobal(at)); });
    Edit1->installEventFilter(this);
    ListBox1->installEventFilter(this);
    ListBox2->installEventFilter(this);
}

void TIndtastLinieF::showEvent(QShowEvent* event) {
    // Centred on the first showing with an owner; later the window reopens where the user left it.
    if (!m_centred && parentWidget()) {
        move(parentWidget()->geometry().center() - QPoint(width() / 2, height() / 2));
        m_centred = true;
    }
    QWidget::showEvent(event);
}

bool TIndtastLinieF::event(QEvent* event) {
    // Points may have changed while the user worked in another window, so the offer is read again.
    // The sequence composed so far is dropped with it.
    if (event->type() == QEvent::WindowActivate) rebuild();
    return QWidget::event(event);
}

bool TIndtastLinieF::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // addSelected has to run before the box is cleared: clearing it calls numberEdited
            // with an empty text, which normally matches no row and removes the selection.
            if (ListBox1->currentItem() && ListBox1->currentItem()->isSelected()) {
                addSelected();
                Edit1->clear();
                ListBox2->clearSelection();
            }
            // Enter is consumed even when no point matches, so it goes no further than this box.
            return true;
        }
    }
    // When the focus leaves either list, the number box takes over the selected point again, and
    // the create button becomes available.
    if ((watched == ListBox1 || watched == ListBox2) && event->type() == QEvent::FocusOut) {
        if (QListWidgetItem* item = ListBox1->currentItem(); item && item->isSelected()) Edit1->setText(item->text());
        createButton->setEnabled(true);
    }
    return QWidget::eventFilter(watched, event);
}

void TIndtastLinieF::rebuild() {
    ListBox1->clear();
    ListBox2->clear();
    m_line.clear();
    const LineSourcePoints sources = lineSourcePoints(m_d);
    // Points and numbers come from the same call and are used in the same order, which is what
    // lets addSelected go from a row to its point.
    m_points = sources.points;
    ListBox1->addItems(sources.numbers);
    if (sources.tooMany) {
        // Once for a drawing: the window becomes active again when the message closes.
        if (m_reportedHead != m_d.pointHead || m_reportedCount != m_d.pointCount)
            dialogServices().ShowError(tooManyLinePointsMessage());
        // The list's head and the point count stand for the drawing already reported; a change in
        // either lets the message come again.
        m_reportedHead = m_d.pointHead;
        m_reportedCount = m_d.pointCount;
    }
}

void TIndtastLinieF::numberEdited(const QString& text) {
    createButton->setEnabled(true);
    // The whole number must match: typing 12 does not select 123. Of several equal numbers the
    // first is taken.
    const QList<QListWidgetItem*> hits = ListBox1->findItems(text, Qt::MatchExactly);
    if (hits.isEmpty()) {
        ListBox1->clearSelection();
        // Both the selection and the current item are reset, since addSelected starts from the
        // current item.
        ListBox1->setCurrentItem(nullptr);
        return;
    }
    ListBox1->setCurrentItem(hits.front());
    hits.front()->setSelected(true);
}

void TIndtastLinieF::addSelected() {
    QListWidgetItem* item = ListBox1->currentItem();
    if (!item || !item->isSelected()) return;
    const int row = ListBox1->row(item);
    // A full sequence ignores further points without a message. The same point may be added more
    // than once, as nothing here looks for duplicates.
    if (row < 0 || row >= int(m_points.size()) || int(m_line.size()) >= lineSourceCapacity) return;
    ListBox2->addItem(item->text());
    m_line.push_back(m_points[std::size_t(row)]);
}

void TIndtastLinieF::removeSelected() {
    const int row = ListBox2->currentRow();
    if (row < 0 || !ListBox2->currentItem()->isSelected()) return;
    // takeItem hands the item over to the caller, so it is deleted here; the same row then leaves
    // m_line to keep the two in step.
    delete ListBox2->takeItem(row);
    m_line.erase(m_line.begin() + row);
}

// Exchanges the texts and the points, not the list items. Both rows must exist, which moveUp and
// moveDown check.
void TIndtastLinieF::swapLineEntries(int a, int b) {
    const QString t = ListBox2->item(a)->text();
    ListBox2->item(a)->setText(ListBox2->item(b)->text());
    ListBox2->item(b)->setText(t);
    std::swap(m_line[std::size_t(a)], m_line[std::size_t(b)]);
    // The highlight follows the moved entry, so repeating the command carries it on: from row 2 to
    // 1, then to 0, where moveUp stops.
    ListBox2->setCurrentRow(b);
}

void TIndtastLinieF::moveUp() {
    const int row = ListBox2->currentRow();
    if (row > 0) swapLineEntries(row, row - 1);
}

void TIndtastLinieF::moveDown() {
    const int row = ListBox2->currentRow();
    // Without a current row the index is -1, which the first test rejects.
    if (row >= 0 && row + 1 < ListBox2->count()) swapLineEntries(row, row + 1);
}

void TIndtastLinieF::clearLine() {
    ListBox2->clear();
    m_line.clear();
}

void TIndtastLinieF::createLine() {
    // Collected in row order, so that number i belongs to point i of m_line.
    QStringList numbers;
    for (int i = 0; i < ListBox2->count(); ++i)
        numbers << ListBox2->item(i)->text();
    LineFromPointsOptions options;
    options.sameCode = sammePunktkode->isChecked();
    options.deleteSources = sletOprindelige->isChecked();
    createLineFromPoints(m_d, m_line, numbers, options);
}

} // namespace kvp
