/*
 * Offers three radio buttons and writes the choice straight into two flags owned by the caller,
 * with no confirming step. A click turns the entry into flags, and showing the window turns the
 * flags back into an entry. The flags are held by reference, so they must outlive the window.
 */
#include "editor/dialogs/selectionmethodwindow.h"

#include "editor/shell/inputrules.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kvp {

TudvalgMetodeF::TudvalgMetodeF(bool& first, bool& second, QWidget* owner)
    : QWidget(owner, Qt::Tool), m_first(first), m_second(second) {
    setWindowTitle(QStringLiteral("Udvælg-metode"));
    auto* group = new QGroupBox(QStringLiteral("Valg"), this);
    auto* column = new QVBoxLayout(group);
    RadioGroup1 = new QButtonGroup(this);
    int id = 0;
    for (const char* text : {"Overlap", "Indenfor", "Helt indenfor"}) {
        auto* b = new QRadioButton(QString::fromUtf8(text), group);
        column->addWidget(b);
        RadioGroup1->addButton(b, id++);
    }
    // idClicked follows user clicks but not setChecked, so showEvent can set the buttons without
    // writing the flags.
    connect(RadioGroup1, &QButtonGroup::idClicked, this, [this](int entry) {
        const auto [a, b] = selectionMethodFlags(entry);
        m_first = a;
        m_second = b;
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
}

void TudvalgMetodeF::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    const int entry = selectionMethodEntry(m_first, m_second);
    // An exclusive group does not let its checked button be unchecked, so without this the state
    // with no entry chosen could not be restored.
    RadioGroup1->setExclusive(false);
    for (QAbstractButton* b : RadioGroup1->buttons())
        b->setChecked(RadioGroup1->id(b) == entry);
    RadioGroup1->setExclusive(true);
}

} // namespace kvp
