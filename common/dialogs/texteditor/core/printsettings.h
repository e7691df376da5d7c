#pragma once
// The text editor window's stored settings: line colouring ("\Software\kvp\editor",
// "Highlight") and the print settings ("\Software\kvp\editor\print"), all stored as texts,
// and the print header and footer.
#include "platform/registry.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <array>

namespace kvp {

QString EditorRegistryKey();      // "Software\Kvp\editor"
QString EditorPrintRegistryKey(); // "Software\Kvp\editor\print"
QString EditorRecentFilesKey();   // "software\kvp\kvpeditor"

// "1": line colouring on; any other text, a missing value or a registry error: off.
bool ReadLineColouring(platform::Registry& registry = platform::Registry::user());
void WriteLineColouring(bool on, platform::Registry& registry = platform::Registry::user());

// Margins in whole millimetres.
struct PrintSettings {
    bool header = false;      // "prHeader": print header and footer
    bool lineNumbers = false; // "PrLineNumbers"
    int top = 25, bottom = 25, left = 15, right = 15, headerMargin = 15, footerMargin = 15;
};
// Each value takes its default, then the stored value when it is a whole number.
PrintSettings ReadPrintSettings(platform::Registry& registry = platform::Registry::user());
// Writes "prHeader", "PrLineNumbers", "Highlight" and the six margins.
void WritePrintSettings(const PrintSettings& settings, bool lineColouring,
                        platform::Registry& registry = platform::Registry::user());

// The page set-up's margin texts in the order left, right, top, bottom, header, footer.
// They are taken in that order until the first that is not a whole number; gives its
// index (0..5), or -1 when all were taken.
int TakeMarginTexts(PrintSettings& settings, const std::array<QString, 6>& texts);

// One text of the print header or footer.
struct PrintHeaderItem {
    int line = 1;            // 1 or 2
    bool alignRight = false; // else left
    bool small = false;      // the default font at 6 points
    QString text;            // may hold $PAGENUM$, $PAGECOUNT$, $TITLE$
};
struct PrintHeaderFooter {
    QList<PrintHeaderItem> header, footer;
};
// Empty when the header setting is off; else the page number line, the title and the print
// date, the footer's page number and "Kvp Editor - Opgave: <job>".
PrintHeaderFooter DefPrintHeader(bool on, const QString& job, const QDate& date = QDate::currentDate(),
                                 const QTime& time = QTime::currentTime());
// text with the page fields filled.
QString FillPrintFields(const QString& text, int page, int pageCount, const QString& title);

} // namespace kvp
