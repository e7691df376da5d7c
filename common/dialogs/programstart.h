#pragma once
// What every program of the suite does first, before any window opens: it takes its name,
// makes Qt's own dialogs speak Danish with the suite's words for the standard buttons, and
// registers the symbol fonts that code tables name.
#include <QString>
#include <QStringList>

class QApplication;
class QCoreApplication;

namespace kvp {

// Qt's Danish translation (qtbase_da in Qt's translations folder; Debian's
// qt6-translations-l10n) and, searched before it, the suite's texts of the standard dialogs
// and buttons (DanishStandardText: "Cancel" is "Afbryd", "&Yes" is "Ja", "Retry" is
// "Gentag", ...). Installed once per application; false when qtbase_da is not installed
// (the suite's texts are installed all the same).
bool InstallDanishQtTexts(QCoreApplication& app);

// The symbol fonts of the code tables' font symbols (mav.par's default "Wingdings", and
// "Symbol"), from Debian's fonts-wine: file name and the family it is registered under.
struct SymbolFontFile {
    const char* file;
    const char* family;
};
inline constexpr SymbolFontFile symbolFontFiles[] = {{"wingding.ttf", "Wingdings"}, {"symbol.ttf", "Symbol"}};
inline const QString defaultSymbolFontFolder = QStringLiteral("/usr/share/wine/fonts");

// Registers the symbol fonts of folder as application fonts, so that a font symbol draws
// as its glyph instead of a substitute's letter. Each file is registered once per run. Gives
// the families that are registered afterwards (those whose file was missing are absent).
// Needs a QGuiApplication.
QStringList RegisterSymbolFonts(const QString& folder = defaultSymbolFontFolder);

// The start of a program: its name (and no application display name, so that a title bar
// shows a window's caption exactly, with no program name added to it), the Danish texts of
// Qt's dialogs and the symbol fonts.
void StartProgram(QApplication& app, const QString& name);

} // namespace kvp
