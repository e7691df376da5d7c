/*
 * Reads and writes the editor's settings as registry texts and composes the print header and
 * footer. A missing or malformed value leaves the default in place. Header and footer are made in
 * two stages: DefPrintHeader() lays out items with placeholders, and FillPrintFields() fills the
 * placeholders for one page.
 */
#include "common/dialogs/texteditor/core/printsettings.h"

#include "common/data/textutil.h"

namespace kvp {

namespace {
const QString highlightValue = QStringLiteral("Highlight");

// Blanks around the number are accepted. An empty text, "2.5", "25 mm" or a number outside the int
// range gives nullopt, while a negative number passes.
std::optional<int> wholeNumber(const QString& text) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    if (!ok) return std::nullopt;
    return v;
}

// Leaves value untouched unless a whole number was read, so the caller has to set the default
// beforehand.
void readInto(platform::Registry& r, const char* name, int& value) {
    if (const std::optional<QString> t = r.readText(EditorPrintRegistryKey(), QString::fromLatin1(name)))
        if (const std::optional<int> v = wholeNumber(*t)) value = *v;
}

// A stored "1" gives true and any other whole number, such as "0" or "2", gives false; text that
// is no number keeps the default.
void readInto(platform::Registry& r, const char* name, bool& value) {
    if (const std::optional<QString> t = r.readText(EditorPrintRegistryKey(), QString::fromLatin1(name)))
        if (wholeNumber(*t)) value = t->trimmed() == QLatin1String("1");
}
} // namespace

QString EditorRegistryKey() {
    return QStringLiteral("Software\\Kvp\\editor");
}

QString EditorPrintRegistryKey() {
    return QStringLiteral("Software\\Kvp\\editor\\print");
}

QString EditorRecentFilesKey() {
    return QStringLiteral("software\\kvp\\kvpeditor");
}

bool ReadLineColouring(platform::Registry& registry) {
    const std::optional<QString> v = registry.readText(EditorRegistryKey(), highlightValue);
    return v && v->trimmed() == QLatin1String("1");
}

void WriteLineColouring(bool on, platform::Registry& registry) {
    registry.writeText(EditorRegistryKey(), highlightValue, on ? QStringLiteral("1") : QStringLiteral("0"));
}

PrintSettings ReadPrintSettings(platform::Registry& r) {
    // The member initialisers supply the defaults that the readInto() calls may replace.
    PrintSettings s;
    readInto(r, "prHeader", s.header);
    readInto(r, "PrLineNumbers", s.lineNumbers);
    readInto(r, "PrMarginsTop", s.top);
    readInto(r, "PrMarginsBottom", s.bottom);
    readInto(r, "PrMarginsLeft", s.left);
    readInto(r, "PrMarginsRight", s.right);
    readInto(r, "PrMarginsHeader", s.headerMargin);
    readInto(r, "PrMarginsFooter", s.footerMargin);
    return s;
}

void WritePrintSettings(const PrintSettings& s, bool lineColouring, platform::Registry& r) {
    const QString key = EditorPrintRegistryKey();
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    r.writeText(key, QStringLiteral("prHeader"), flag(s.header));
    r.writeText(key, QStringLiteral("PrLineNumbers"), flag(s.lineNumbers));
    r.writeText(key, highlightValue, flag(lineColouring));
    r.writeText(key, QStringLiteral("PrMarginsTop"), QString::number(s.top));
    r.writeText(key, QStringLiteral("PrMarginsBottom"), QString::number(s.bottom));
    r.writeText(key, QStringLiteral("PrMarginsLeft"), QString::number(s.left));
    r.writeText(key, QStringLiteral("PrMarginsRight"), QString::number(s.right));
    r.writeText(key, QStringLiteral("PrMarginsHeader"), QString::number(s.headerMargin));
    r.writeText(key, QStringLiteral("PrMarginsFooter"), QString::number(s.footerMargin));
}

int TakeMarginTexts(PrintSettings& s, const std::array<QString, 6>& texts) {
    // This order has to match the order of the texts, since the returned index names the failing
    // text; it differs from the order of the struct's members.
    int* targets[] = {&s.left, &s.right, &s.top, &s.bottom, &s.headerMargin, &s.footerMargin};
    for (int i = 0; i < 6; ++i) {
        const std::optional<int> v = wholeNumber(texts[size_t(i)]);
        // Values before the failing one stay changed: "10", "20", "x" sets left and right and
        // gives 2.
        if (!v) return i;
        *targets[i] = *v;
    }
    return -1;
}

// Date and time are written into the text now, while page number, page count and title stay as
// placeholders until a page is printed.
PrintHeaderFooter DefPrintHeader(bool on, const QString& job, const QDate& date, const QTime& time) {
    PrintHeaderFooter h;
    if (!on) return h;
    h.header = {
        {1, true, false, QStringLiteral("Side: $PAGENUM$ of $PAGECOUNT$")},
        {2, false, false, QStringLiteral("$TITLE$")},
        {2, true, true,
         QStringLiteral("Print Dato: ") + TodayStr(date) + QStringLiteral(" Tid: ") + NowTimeStr(time)},
    };
    h.footer = {
        {1, true, false, QStringLiteral("$PAGENUM$/$PAGECOUNT$")},
        {1, false, true, QStringLiteral("Kvp Editor - Opgave: ") + job},
    };
    return h;
}

QString FillPrintFields(const QString& text, int page, int pageCount, const QString& title) {
    QString t = text;
    t.replace(QLatin1String("$PAGENUM$"), QString::number(page));
    t.replace(QLatin1String("$PAGECOUNT$"), QString::number(pageCount));
    // The title is filled last, so a title that itself holds "$PAGENUM$" is printed as it stands.
    t.replace(QLatin1String("$TITLE$"), title);
    return t;
}

} // namespace kvp
