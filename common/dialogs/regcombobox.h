#pragma once
// An editable combo box whose list is a history of the texts the user entered, kept in the
// registry store, with type-ahead completion from that history.
//
// Registry form: each entry is one text value of the key whose value name is the entry's
// text and whose data is empty, in list order.
#include "platform/registry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QStringList>

#include <optional>

class QTimer;

namespace kvp {

// --- The history rules, without a window -------------------------------------------------

// A completion: the new edit text and the part of it to select (0-based start, length).
struct HistoryCompletion {
    QString text;
    int selStart = 0;
    int selLength = 0;
};

// Completes typed from items: among the items that begin with typed (ignoring case unless
// caseSensitive) the shortest, of equally short ones the first. Case-sensitive: the text
// becomes the item; otherwise the typed characters followed by the rest of the item. The
// completed rest is selected. nullopt when typed is empty or nothing matches.
std::optional<HistoryCompletion> CompleteFromHistory(const QStringList& items, const QString& typed,
                                                     bool caseSensitive);

// items with text put first: every item equal to text, and every empty item, removed.
QStringList HistoryWithFirst(const QStringList& items, const QString& text);

// The value names of key, in order (empty when it cannot be read).
QStringList ReadHistory(platform::Registry& registry, const QString& key);
// Deletes key, creates it again and writes the first maxCount items (those blank after
// trimming skipped) as value names. False when the store could not be written.
bool WriteHistory(platform::Registry& registry, const QString& key, const QStringList& items, int maxCount);

// A registry key as the store addresses it: no leading or trailing '\'.
QString RegistryKeyPath(const QString& key);

// --- The control ---------------------------------------------------------------------------

enum class TRegLocation { CurrentUser, LocalMachine };

// The machine-wide store: <$KVP_MACHINE_CONFIG_DIR or /etc/Kvp>/registry.ini. It is
// normally read-only for users; its write errors are ignored like any other.
platform::Registry& machineRegistry();

class TRegComboBox : public QComboBox {
    Q_OBJECT
  public:
    explicit TRegComboBox(QWidget* parent = nullptr);

    QString RegKey() const { return m_regKey; }
    // A trailing '\' is removed; an empty text or the current key changes nothing.
    void setRegKey(const QString& key);
    TRegLocation RegLocation() const { return m_location; }
    // A new location deletes the key under both roots and writes it under the new one.
    void setRegLocation(TRegLocation location);
    bool RegEnabled() const { return m_enabled; }
    void setRegEnabled(bool on) { m_enabled = on; }
    bool RegSaveOnExit() const { return m_saveOnExit; }
    void setRegSaveOnExit(bool on) { m_saveOnExit = on; }
    int MaxCount() const { return m_maxCount; }
    void setMaxCount(int n) { m_maxCount = n; }
    bool RegAutoFindValue() const { return m_autoFind; }
    void setRegAutoFindValue(bool on) { m_autoFind = on; }
    bool RegAutoFindCaseSensitive() const { return m_caseSensitive; }
    void setRegAutoFindCaseSensitive(bool on) { m_caseSensitive = on; }
    int RegAutoFindDelay() const { return m_delay; }
    void setRegAutoFindDelay(int ms);

    // The stores of the two roots (tests put their own in place); null: the defaults.
    void setRegistry(TRegLocation location, platform::Registry* registry);

    // After the form has set the properties: unless RegEnabled is off, the items become
    // the key's value names (registry errors ignored).
    void Loaded();
    // When the edit text is not empty: the text becomes the first item (no duplicates, no
    // empty items), is selected, and the key is rewritten.
    void Save();
    // Removes the item equal to text and rewrites the key (the "&Fjern fra liste" command
    // of the forms that offer it).
    void RemoveFromHistory(const QString& text);
    // The completion (the timer's handler).
    void AutoFind();

    QStringList items() const;
    QTimer* findTimer() const { return m_timer; }

  private:
    friend class RegLineEdit;
    void keyHandled(int key);
    void focusLost();
    void rewriteKey();
    platform::Registry& registry(TRegLocation location) const;

    QString m_regKey = QStringLiteral("\\Software\\Default");
    TRegLocation m_location = TRegLocation::CurrentUser;
    bool m_enabled = true;
    bool m_saveOnExit = false;
    int m_maxCount = 20;
    bool m_autoFind = true;
    bool m_caseSensitive = false;
    int m_delay = 500;
    QTimer* m_timer;
    platform::Registry* m_user = nullptr;
    platform::Registry* m_machine = nullptr;
};

// The edit field of TRegComboBox: reports each key after its normal handling, and the loss
// of the focus.
class RegLineEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit RegLineEdit(TRegComboBox* owner);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    TRegComboBox* m_owner;
};

} // namespace kvp
