/*
 * Installs the Danish texts and the symbol fonts a program needs before its first window.
 * StartProgram sets the application name and then runs both steps. Text lookups go first to the
 * suite's own table and then to Qt's Danish file. Repeated calls are cheap: the application object
 * remembers the text step, and a static table remembers the fonts.
 */
#include "common/dialogs/programstart.h"

#include "common/dialogs/widgetpresenter.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kvp {

namespace {

// The suite's words for Qt's standard texts, in every context. Qt writes some of them
// without the accelerator the suite's table has ("Retry" where the table says "&Retry").
class StandardTextTranslator : public QTranslator {
  public:
    using QTranslator::QTranslator;
    // There is no loaded file behind this translator, so the base class would report it as empty.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* sourceText, const char* = nullptr, int = -1) const override {
        // A null result lets Qt go on to the next translator. "Retry" is not found as it stands,
        // so "&Retry" is tried; if that also comes back unchanged, the text is unknown here.
        if (!sourceText) return QString();
        const QString source = QString::fromUtf8(sourceText);
        QString danish = DanishStandardText(source);
        if (danish == source) danish = DanishStandardText(QLatin1Char('&') + source);
        return danish == QLatin1Char('&') + source ? QString() : danish;
    }
};

} // namespace

bool InstallDanishQtTexts(QCoreApplication& app) {
    if (app.property("kvpDanishQtTexts").isValid()) return app.property("kvpDanishQtTexts").toBool();
    auto* qtbase = new QTranslator(&app);
    const bool loaded = qtbase->load(QLocale(QLocale::Danish, QLocale::Denmark), QStringLiteral("qtbase"),
                                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (loaded)
        QCoreApplication::installTranslator(qtbase);
    else
        delete qtbase;
    // Installed last, so searched first.
    QCoreApplication::installTranslator(new StandardTextTranslator(&app));
    // The property is set even when loading failed, since its mere presence marks the step as
    // done.
    app.setProperty("kvpDanishQtTexts", loaded);
    return loaded;
}

QStringList RegisterSymbolFonts(const QString& folder) {
    static QHash<QString, QStringList> registered; // file path -> its families
    QStringList families;
    for (const SymbolFontFile& f : symbolFontFiles) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(f.file));
        auto it = registered.constFind(path);
        if (it == registered.constEnd()) {
            const int id = QFontDatabase::addApplicationFont(path);
            // A file that fails to load is remembered with an empty list and is not tried again
            // for this path.
            it = registered.insert(path, id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id));
        }
        if (it->contains(QString::fromLatin1(f.family))) families << QString::fromLatin1(f.family);
    }
    return families;
}

void StartProgram(QApplication& app, const QString& name) {
    QCoreApplication::setApplicationName(name);
    InstallDanishQtTexts(app);
    RegisterSymbolFonts();
}

} // namespace kvp
