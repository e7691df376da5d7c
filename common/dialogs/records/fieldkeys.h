#pragma once
// The keys of the suite's dialog fields: Enter moves to the next field and a typed "," is
// entered as "."; a numeric field may also refuse to be left with a text that is neither a
// number nor all dashes ("Indtast gyldigt tal" in the error window, the focus stays).
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

namespace kvp {

class FieldKeys : public QObject {
    Q_OBJECT
  public:
    explicit FieldKeys(QObject* parent);

    // Installs the keys on field (a line edit, an editable combo box or a spin box).
    void add(QWidget* field);
    // Also checks the text when the field loses the focus.
    void addNumeric(QLineEdit* field);
    // Focus moving to this button (the dialog's cancel button) skips the check.
    void setCancelButton(QWidget* button) { m_cancel = button; }
    // Called on every key press in a field and when a numeric field loses the focus (a
    // dialog's changed flag).
    std::function<void()> onEdit;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void check(QLineEdit* field);
    QPointer<QWidget> m_cancel;
    bool m_checking = false;
};

// The message of a numeric field left with a text that is not a number.
inline const QString invalidNumberMessage = QStringLiteral("Indtast gyldigt tal");

} // namespace kvp
