/*
 * Converts between the text of an edit field and a record value, and builds the buttons and check
 * boxes that the dialogs have in common. The readers take just the first field of a text and
 * replace anything unreadable with a fixed value, so callers need no error path. Widgets made here
 * belong to their Qt parent; the pointers handed back do not own them.
 */
#include "common/dialogs/records/recordfields.h"

#include "common/data/fieldreaders.h"
#include "common/data/textutil.h"
#include "common/data/undef.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvp {

QString shownNumber(const QString& formatted) {
    return TrimBlanks(formatted);
}

QString wordOrDash(const QString& text) {
    QString word;
    int pos = 1;
    int status = 0;
    ReadTextField(text, word, pos, status);
    return status == fieldOk && !word.isEmpty() ? word : QStringLiteral("-");
}

// The status decides, not v: on failure whatever the reader left in v is dropped for undefReal.
double realOf(const QString& text) {
    double v = undefReal;
    int pos = 1;
    int status = 0;
    ReadRealField(text, v, pos, status);
    return status == fieldOk ? v : undefReal;
}

int32_t intOf(const QString& text) {
    int32_t v = undefInt;
    int pos = 1;
    int status = 0;
    ReadIntField(text, v, pos, status);
    return status == fieldOk ? v : undefInt;
}

// The row has no parent yet; the caller must add it to a layout, which then owns it.
QHBoxLayout* buttonRow(QPushButton* ok, QPushButton* cancel) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    ok->setDefault(true);
    return row;
}

void makeButtons(QDialog* d, QPushButton*& ok, QPushButton*& cancel) {
    ok = new QPushButton(QStringLiteral("&OK"), d);
    cancel = new QPushButton(QStringLiteral("&Afbryd"), d);
    QObject::connect(ok, &QPushButton::clicked, d, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, d, &QDialog::reject);
}

QGroupBox* choiceGroup(QWidget* owner, const QStringList& labels, std::span<QCheckBox*> boxes) {
    auto* group = new QGroupBox(QStringLiteral("Vælg data"), owner);
    auto* column = new QVBoxLayout(group);
    // The count comes from boxes, so labels must be at least as long.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i] = new QCheckBox(labels[qsizetype(i)], group);
        boxes[i]->setChecked(true);
        column->addWidget(boxes[i]);
    }
    return group;
}

} // namespace kvp
