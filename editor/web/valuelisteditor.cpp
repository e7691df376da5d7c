/*
 * Shows a list of keyed rows as a table whose second column holds live input controls, and reads
 * the edited values back. setRows keeps a copy of the rows and builds one control for each; from
 * then on the controls hold the current values, while the copy keeps the keys, the kinds and the
 * values first given. Reading and writing both find the control by key through valueControl, so
 * setRows has to come first. An unknown key reads as an empty string and is ignored on writing.
 */
#include "editor/web/valuelisteditor.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace kvp::web {

TValueListEditor::TValueListEditor(QWidget* parent) : QTableWidget(parent) {
    setColumnCount(2);
    setHorizontalHeaderLabels({QStringLiteral("Parameter"), QStringLiteral("Værdi")});
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::NoSelection);
}

void TValueListEditor::setRows(const EditRows& rows) {
    // Entry i of this copy belongs to table row i; rowOf relies on that to turn a key into a row.
    rows_ = rows;
    clearContents();
    setRowCount(int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        const EditRow& r = rows[size_t(i)];
        auto* key = new QTableWidgetItem(r.key);
        key->setFlags(Qt::ItemIsEnabled);
        setItem(i, 0, key);
        QWidget* control = nullptr;
        switch (r.kind) {
        case RowKind::Choice:
        case RowKind::TypedChoice: {
            auto* box = new QComboBox;
            box->addItems(r.items);
            box->setEditable(r.kind == RowKind::TypedChoice);
            // A stored value outside the list is still shown and kept.
            if (!r.value.isEmpty() && box->findText(r.value) < 0) box->addItem(r.value);
            // addItems has already selected the first item. An empty value that is not in the list
            // gives -1, which clears that choice: with "image/png" and "image/jpeg" the box then
            // reads as "" and not as "image/png".
            box->setCurrentIndex(box->findText(r.value));
            if (r.kind == RowKind::TypedChoice) box->setEditText(r.value);
            control = box;
            break;
        }
        case RowKind::Button:
        case RowKind::TextButton: {
            auto* cell = new QWidget;
            auto* layout = new QHBoxLayout(cell);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(0);
            auto* line = new QLineEdit(r.value);
            line->setReadOnly(r.kind == RowKind::Button);
            line->setFrame(false);
            auto* button = new QToolButton;
            button->setText(QStringLiteral("..."));
            layout->addWidget(line, 1);
            layout->addWidget(button);
            // Copied because r refers to the caller's rows, which may be gone when the button is
            // clicked. The callback is looked up at the click, so it can be set after setRows.
            const QString k = r.key;
            connect(button, &QToolButton::clicked, this, [this, k] {
                if (onEditButton) onEditButton(k);
            });
            control = cell;
            break;
        }
        default: {
            auto* line = new QLineEdit(r.value);
            line->setFrame(false);
            if (r.kind == RowKind::Secret) line->setEchoMode(QLineEdit::Password);
            // With maxDigits 3 the pattern is \d{1,3}: "255" can be typed, a fourth digit cannot.
            // The validator only limits typing; text set by the program, here or in setValue, is
            // not held back by it.
            if (r.kind == RowKind::Digits)
                line->setValidator(new QRegularExpressionValidator(
                    QRegularExpression(QStringLiteral("\\d{1,%1}").arg(r.maxDigits)), line));
            control = line;
        }
        }
        // The table takes ownership of the control and deletes the one it replaces.
        setCellWidget(i, 1, control);
    }
    resizeColumnToContents(0);
}

// Returns the first match, so keys must be unique: a second row with the same key could not be
// reached.
int TValueListEditor::rowOf(const QString& key) const {
    for (int i = 0; i < int(rows_.size()); ++i)
        if (rows_[size_t(i)].key == key) return i;
    return -1;
}

QWidget* TValueListEditor::valueControl(const QString& key) const {
    const int i = rowOf(key);
    if (i < 0) return nullptr;
    QWidget* w = cellWidget(i, 1);
    // An editable combo box has a line edit of its own inside. The casts keep that one from being
    // returned in place of the box, so only a "..." cell is resolved to its inner line.
    if (auto* line = w->findChild<QLineEdit*>(); line && !qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w))
        return line;
    return w;
}

QToolButton* TValueListEditor::editButton(const QString& key) const {
    const int i = rowOf(key);
    return i < 0 ? nullptr : cellWidget(i, 1)->findChild<QToolButton*>();
}

QString TValueListEditor::value(const QString& key) const {
    QWidget* w = valueControl(key);
    if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text();
    if (auto* box = qobject_cast<QComboBox*>(w)) return box->currentText();
    return {};
}

void TValueListEditor::setValue(const QString& key, const QString& v) {
    QWidget* w = valueControl(key);
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        line->setText(v);
    } else if (auto* box = qobject_cast<QComboBox*>(w)) {
        if (box->isEditable()) {
            box->setEditText(v);
        } else {
            // As in setRows, a value outside the list is added so that it can be selected; an
            // empty one is not added and clears the choice unless the list has an empty item.
            if (!v.isEmpty() && box->findText(v) < 0) box->addItem(v);
            box->setCurrentIndex(box->findText(v));
        }
    }
}

EditRows TValueListEditor::rows() const {
    // Works on a copy, so rows_ keeps the values given to setRows.
    EditRows out = rows_;
    for (EditRow& r : out) r.value = value(r.key);
    return out;
}

} // namespace kvp::web
