#pragma once
// A two-column value list ("Parameter", "Værdi") over the rows of a service editor: a text
// field, a masked field, a pick list or a "..." button per row, as the row's kind says.
#include "editor/web/core/serviceedit.h"

#include <QTableWidget>

#include <functional>

class QLineEdit;
class QToolButton;

namespace kvp::web {

class TValueListEditor : public QTableWidget {
  public:
    explicit TValueListEditor(QWidget* parent = nullptr);

    void setRows(const EditRows& rows);
    // The rows with the values the controls show now.
    EditRows rows() const;
    QString value(const QString& key) const;
    void setValue(const QString& key, const QString& value);
    // The control of a row's value (for tests): a QLineEdit, a QComboBox, or the line of a
    // "..." row.
    QWidget* valueControl(const QString& key) const;
    QToolButton* editButton(const QString& key) const;

    // A row's "..." button was pressed.
    std::function<void(const QString& key)> onEditButton;

  private:
    int rowOf(const QString& key) const;
    EditRows rows_;
};

} // namespace kvp::web
