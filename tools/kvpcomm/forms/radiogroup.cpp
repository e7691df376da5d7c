/*
 * Gives each radio button its position in the item list as its group id, so that index, text and
 * the clicked signal share one number.
 */
#include "tools/kvpcomm/forms/radiogroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace kvp::comm {

RadioGroup::RadioGroup(const QString& title, const QStringList& items, QWidget* parent, int columns)
    : QGroupBox(title, parent), m_group(new QButtonGroup(this)), m_items(items) {
    auto* grid = new QGridLayout(this);
    // Rounded up, so the last column may be shorter: 9 items in 2 columns give (9 + 1) / 2 = 5
    // rows, five left and four right.
    const int perColumn = (static_cast<int>(items.size()) + columns - 1) / columns;
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        m_group->addButton(b, i);
        grid->addWidget(b, i % perColumn, i / perColumn);
    }
    // idClicked follows a user's click, not setChecked, so setItemIndex emits no clicked.
    connect(m_group, &QButtonGroup::idClicked, this, &RadioGroup::clicked);
}

int RadioGroup::itemIndex() const {
    return m_group->checkedId();
}

void RadioGroup::setItemIndex(int index) {
    if (auto* b = m_group->button(index)) b->setChecked(true);
}

QString RadioGroup::itemText() const {
    return m_items.value(itemIndex());
}

bool RadioGroup::setItemText(const QString& text) {
    const qsizetype i = m_items.indexOf(text);
    if (i < 0) return false;
    setItemIndex(static_cast<int>(i));
    return true;
}

} // namespace kvp::comm
