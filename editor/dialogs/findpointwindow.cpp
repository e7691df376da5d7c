/*
 * Keeps a tool window with a typed point number and a list of the drawing's points. Typing selects
 * a matching list entry, and choosing an entry fills the field. The show button hands the text to
 * the point search through the shared drawing state and then calls the owner's hook. The list is
 * rebuilt at each activation, so it follows changes made in the drawing meanwhile.
 */
#include "editor/dialogs/findpointwindow.h"

#include "common/data/records.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/search.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace kvp {

// The drawing state is held by reference and must outlive the window.
TFindForm::TFindForm(DrawingState& d, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint), m_d(d) {
    setWindowTitle(QStringLiteral("Find Punkt"));
    Edit1 = new QLineEdit(this);
    ListBox1 = new QListWidget(this);
    showButton = new QPushButton(QStringLiteral("&Vis"), this);
    showButton->setEnabled(false);
    closeButton = new QPushButton(QStringLiteral("&Luk"), this);
    // textEdited reports only the user's typing, so the setText below does not call this handler
    // again.
    connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& t) {
        // Point numbers are upper case.
        const QString upper = t.toUpper();
        if (upper != t) {
            // setText moves the cursor to the end; restoring it lets the user go on typing in the
            // middle of a number.
            const int cursor = Edit1->cursorPosition();
            Edit1->setText(upper);
            Edit1->setCursorPosition(cursor);
        }
        showButton->setEnabled(true);
        const QList<QListWidgetItem*> same = ListBox1->findItems(upper, Qt::MatchExactly);
        if (!same.isEmpty()) ListBox1->setCurrentItem(same.front());
    });
    // Mouse releases arrive at the list's viewport but focus changes at the list itself, so both
    // are watched.
    ListBox1->viewport()->installEventFilter(this);
    ListBox1->installEventFilter(this);
    connect(showButton, &QPushButton::clicked, this, [this] {
        m_d.searchText = Edit1->text();
        // The search state is set before the call, with the cursor at the head of the point list;
        // the hook runs after the search.
        m_d.pointCursor = m_d.pointHead;
        findPointNumber(m_d);
        if (onShown) onShown();
    });
    connect(closeButton, &QPushButton::clicked, this, [this] {
        if (onClose) onClose();
        close();
    });
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Punktnr"), this), 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(ListBox1, 1, 0, 1, 2);
    grid->addWidget(showButton, 2, 0);
    grid->addWidget(closeButton, 2, 1);
}

void TFindForm::fillList() {
    ListBox1->clear();
    for (const punkttype* p = m_d.pointHead; p; p = p->next)
        if (p->slettet == 0 && p->vis && p->scaleOK) ListBox1->addItem(p->pktnr.trimmed());
}

void TFindForm::takeSelected() {
    const QListWidgetItem* item = ListBox1->currentItem();
    // With no current entry the typed text stays.
    if (!item) return;
    Edit1->setText(item->text());
    showButton->setEnabled(true);
}

bool TFindForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) fillList();
    return QWidget::event(event);
}

bool TFindForm::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == ListBox1->viewport() && event->type() == QEvent::MouseButtonRelease) ||
        (watched == ListBox1 && event->type() == QEvent::FocusOut))
        takeSelected();
    // The events are passed on, so the list still handles its own clicks and focus.
    return QWidget::eventFilter(watched, event);
}

} // namespace kvp
