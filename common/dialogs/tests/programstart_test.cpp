// The start every program shares: Qt's own dialogs in Danish with the suite's words for the
// standard buttons, and the symbol fonts.
#include "common/dialogs/programstart.h"

#include "dialogtest.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QLibraryInfo>
#include <QMessageBox>

using namespace kvp;

namespace {

// The tests that expect words from Qt's own Danish translation ask this first and skip when the
// file is absent from Qt's translations folder, since a failure would then say nothing about
// StartProgram.
bool danishInstalled() {
    return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_da.qm"));
}

// A widget counts as visible only while its window is shown, so the list is empty if this is
// called before the window opens or after it has closed.
QStringList labelTexts(QWidget* window) {
    QStringList texts;
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->isVisible()) texts << l->text();
    return texts;
}

// The texts of the non-native file chooser in mode, read while it is open.
struct ChooserTexts {
    QStringList buttons, labels;
};
// exec() returns only once the dialog has closed, so the reading is arranged before it: the
// callback copies the texts out of the open window and then rejects it, which lets exec() return.
ChooserTexts chooserTexts(QFileDialog::AcceptMode mode) {
    QFileDialog dialog(nullptr, QStringLiteral("Vælg fil"), QDir::tempPath());
    // A platform chooser is not made of Qt widgets and would have no buttons or labels to find.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    ChooserTexts seen;
    whenModal([&seen](QWidget* w) {
        seen.buttons = buttonTexts(w);
        seen.labels = labelTexts(w);
        static_cast<QDialog*>(w)->reject();
    });
    dialog.exec();
    return seen;
}

} // namespace

TEST(ProgramStart, EveryProgramsFileChooserSpeaksDanish) {
    if (!danishInstalled()) GTEST_SKIP() << "qtbase_da.qm is not installed (qt6-translations-l10n)";
    // The starts run one after another on the same application object, so each must also take
    // effect after an earlier one; the name check shows that the latest call wins.
    for (const char* program : {"Kvp", "Kvp Grafisk Editor", "Kvp Editor"}) {
        StartProgram(*qApp, QString::fromUtf8(program));
        EXPECT_EQ(QCoreApplication::applicationName(), QString::fromUtf8(program));
        const ChooserTexts open = chooserTexts(QFileDialog::AcceptOpen);
        // contains() compares whole strings, so the "&" that marks the shortcut letter is part of
        // the expected text.
        EXPECT_TRUE(open.buttons.contains(QStringLiteral("&Åbn"))) << program << ": " << open.buttons.join(u'|').toStdString();
        // Cancel is the suite's "Afbryd", not the translation's "Annuller".
        EXPECT_TRUE(open.buttons.contains(QStringLiteral("Afbryd"))) << program << ": " << open.buttons.join(u'|').toStdString();
        EXPECT_TRUE(open.labels.contains(QStringLiteral("Kig i:"))) << program << ": " << open.labels.join(u'|').toStdString();
        EXPECT_TRUE(open.labels.contains(QStringLiteral("&Filnavn:"))) << program << ": " << open.labels.join(u'|').toStdString();
        const ChooserTexts save = chooserTexts(QFileDialog::AcceptSave);
        EXPECT_TRUE(save.buttons.contains(QStringLiteral("&Gem"))) << program << ": " << save.buttons.join(u'|').toStdString();
    }
}

// There is no skip here: these words have to hold even where qtbase_da.qm is not installed.
TEST(ProgramStart, StandardButtonsHaveTheSuitesWords) {
    StartProgram(*qApp, QStringLiteral("Kvp"));
    const struct {
        QMessageBox::StandardButton button;
        const char* text;
    } cases[] = {
        {QMessageBox::Yes, "Ja"},         {QMessageBox::No, "Nej"},
        {QMessageBox::Ok, "OK"},          {QMessageBox::Cancel, "Afbryd"},
        {QMessageBox::Help, "Hjælp"},     {QMessageBox::Abort, "Afbryd"},
        {QMessageBox::Retry, "Gentag"},   {QMessageBox::Ignore, "Ignorér"},
        {QMessageBox::YesToAll, "Ja til alle"}, {QMessageBox::NoToAll, "Nej til alle"},
    };
    QMessageBox box;
    for (const auto& c : cases)
        box.addButton(c.button);
    // Buttons are looked up by their standard role and not by text, because Cancel and Abort both
    // read "Afbryd".
    for (const auto& c : cases)
        EXPECT_EQ(box.button(c.button)->text(), QString::fromUtf8(c.text)) << c.text;
}

TEST(ProgramStart, ColourAndFontDialogsSpeakDanish) {
    if (!danishInstalled()) GTEST_SKIP() << "qtbase_da.qm is not installed (qt6-translations-l10n)";
    StartProgram(*qApp, QStringLiteral("Kvp"));
    QColorDialog colour;
    colour.setOption(QColorDialog::DontUseNativeDialog);
    EXPECT_EQ(colour.windowTitle(), QStringLiteral("Vælg farve"));
    QFontDialog font;
    font.setOption(QFontDialog::DontUseNativeDialog);
    EXPECT_EQ(font.windowTitle(), QStringLiteral("Vælg skrifttype"));
    for (QDialog* d : {static_cast<QDialog*>(&colour), static_cast<QDialog*>(&font)}) {
        QDialogButtonBox* buttons = d->findChild<QDialogButtonBox*>();
        // The next line dereferences the pointer, so a missing button box has to end the test
        // here.
        ASSERT_NE(buttons, nullptr);
        EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Afbryd"));
    }
}

TEST(SymbolFonts, RegisteredUnderTheirFamilyNames) {
    // One missing font file is enough to skip, since the list expected below names both families.
    for (const SymbolFontFile& f : symbolFontFiles)
        if (!QFileInfo::exists(defaultSymbolFontFolder + u'/' + QLatin1String(f.file)))
            GTEST_SKIP() << "symbol fonts missing in " << defaultSymbolFontFolder.toStdString() << " (fonts-wine)";
    EXPECT_EQ(RegisterSymbolFonts(), QStringList({"Wingdings", "Symbol"}));
    EXPECT_EQ(RegisterSymbolFonts(), QStringList({"Wingdings", "Symbol"})) << "a second call";
    for (const char* family : {"Wingdings", "Symbol"}) {
        EXPECT_TRUE(QFontDatabase::families().contains(QLatin1String(family))) << family;
        // families() only shows that the name is registered. QFontInfo tells which font is really
        // used, so a substitute font would show up here under another name.
        EXPECT_EQ(QFontInfo(QFont(QLatin1String(family))).family(), QLatin1String(family));
    }
    // The result covers the folder given: an empty one yields no names, although both families are
    // already registered from the calls above.
    QTemporaryDir empty;
    EXPECT_TRUE(RegisterSymbolFonts(empty.path()).isEmpty());
}
