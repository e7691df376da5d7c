#include "common/dialogs/regcombobox.h"

#include <QDir>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

namespace kvp {

std::optional<HistoryCompletion> CompleteFromHistory(const QStringList& items, const QString& typed,
                                                     bool caseSensitive) {
    if (typed.isEmpty() || items.isEmpty()) return std::nullopt;
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const qsizetype k = typed.size();
    const QString* best = nullptr;
    for (const QString& item : items)
        if (item.size() >= k && QStringView(item).left(k).compare(typed, cs) == 0 &&
            (!best || item.size() < best->size()))
            best = &item;
    if (!best) return std::nullopt;
    HistoryCompletion c;
    c.text = caseSensitive ? *best : typed + best->mid(k);
    c.selStart = int(k);
    c.selLength = int(c.text.size() - k);
    return c;
}

QStringList HistoryWithFirst(const QStringList& items, const QString& text) {
    QStringList result{text};
    for (const QString& item : items)
        if (item != text && !item.isEmpty()) result << item;
    return result;
}

QString RegistryKeyPath(const QString& key) {
    QString path = key;
    while (path.startsWith(QLatin1Char('\\')))
        path.remove(0, 1);
    while (path.endsWith(QLatin1Char('\\')))
        path.chop(1);
    return path;
}

QStringList ReadHistory(platform::Registry& registry, const QString& key) {
    return registry.valueNames(RegistryKeyPath(key));
}

bool WriteHistory(platform::Registry& registry, const QString& key, const QStringList& items, int maxCount) {
    const QString path = RegistryKeyPath(key);
    registry.deleteKey(path);
    bool ok = registry.createKey(path);
    for (qsizetype i = 0; i < items.size() && i < maxCount; ++i)
        if (!items[i].trimmed().isEmpty()) ok = registry.writeText(path, items[i], QString()) && ok;
    return ok;
}

platform::Registry& machineRegistry() {
    static platform::Registry machine([] {
        const QByteArray dir = qgetenv("KVP_MACHINE_CONFIG_DIR");
        return (dir.isEmpty() ? QStringLiteral("/etc/Kvp") : QString::fromLocal8Bit(dir)) +
               QStringLiteral("/registry.ini");
    }());
    return machine;
}

// --- TRegComboBox --------------------------------------------------------------------------

TRegComboBox::TRegComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setLineEdit(new RegLineEdit(this));
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr); // the history completes by its own rule
    m_timer = new QTimer(this);
    m_timer->setInterval(m_delay);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &TRegComboBox::AutoFind);
}

void TRegComboBox::setRegKey(const QString& key) {
    QString k = key;
    if (k.endsWith(QLatin1Char('\\'))) k.chop(1);
    if (key.isEmpty() || k == m_regKey) return;
    m_regKey = k;
}

void TRegComboBox::setRegLocation(TRegLocation location) {
    if (location == m_location) return;
    m_location = location;
    registry(TRegLocation::CurrentUser).deleteKey(RegistryKeyPath(m_regKey));
    registry(TRegLocation::LocalMachine).deleteKey(RegistryKeyPath(m_regKey));
    rewriteKey();
}

void TRegComboBox::setRegAutoFindDelay(int ms) {
    m_delay = ms;
    m_timer->setInterval(ms);
}

void TRegComboBox::setRegistry(TRegLocation location, platform::Registry* r) {
    (location == TRegLocation::CurrentUser ? m_user : m_machine) = r;
}

platform::Registry& TRegComboBox::registry(TRegLocation location) const {
    if (location == TRegLocation::CurrentUser) return m_user ? *m_user : platform::Registry::user();
    return m_machine ? *m_machine : machineRegistry();
}

QStringList TRegComboBox::items() const {
    QStringList list;
    for (int i = 0; i < count(); ++i)
        list << itemText(i);
    return list;
}

void TRegComboBox::Loaded() {
    if (!m_enabled) return;
    const QString text = currentText();
    clear();
    addItems(ReadHistory(registry(m_location), m_regKey));
    setCurrentIndex(-1);
    setEditText(text);
}

void TRegComboBox::Save() {
    const QString text = currentText();
    if (text.isEmpty()) return;
    const QStringList list = HistoryWithFirst(items(), text);
    clear();
    addItems(list);
    setCurrentIndex(0);
    rewriteKey();
}

void TRegComboBox::RemoveFromHistory(const QString& text) {
    const int i = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0) return;
    const QString edit = currentText();
    removeItem(i);
    setCurrentIndex(-1);
    setEditText(edit);
    rewriteKey();
}

void TRegComboBox::rewriteKey() {
    WriteHistory(registry(m_location), m_regKey, items(), m_maxCount);
}

void TRegComboBox::AutoFind() {
    m_timer->stop();
    if (!m_autoFind) return;
    const auto completion = CompleteFromHistory(items(), currentText(), m_caseSensitive);
    if (!completion) return;
    lineEdit()->setText(completion->text);
    lineEdit()->setSelection(completion->selStart, completion->selLength);
}

void TRegComboBox::keyHandled(int key) {
    if (m_autoFind && m_delay > 0) {
        if (key == Qt::Key_Backspace)
            m_timer->stop();
        else
            m_timer->start();
    } else if (key != Qt::Key_Backspace) {
        AutoFind();
    }
}

void TRegComboBox::focusLost() {
    if (m_saveOnExit) Save();
}

RegLineEdit::RegLineEdit(TRegComboBox* owner) : QLineEdit(owner), m_owner(owner) {}

void RegLineEdit::keyPressEvent(QKeyEvent* event) {
    QLineEdit::keyPressEvent(event);
    m_owner->keyHandled(event->key());
}

void RegLineEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason) m_owner->focusLost();
}

} // namespace kvp
