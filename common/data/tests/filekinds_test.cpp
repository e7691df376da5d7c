/*
 * Checks how a file name is given its folder, letter case and extension from the suite's settings,
 * and how those settings shape a file dialog. The functions under test read the global tables
 * behind suite(), so the fixture fills these before each test and resets them afterwards; tests
 * then change single settings before the call they check. Real files in a temporary folder serve
 * the lookups that ignore case. The dialog tests queue an answer with a scripted presenter, call
 * SelectSuiteFile, and then look at both the request it made and the name it handed back.
 */
#include "common/data/filekinds.h"
#include "common/data/suitestate.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

#include "platform/tests/qtprint.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <ostream>

namespace kvp {
namespace {

// Creates an empty file, or empties an existing one. It returns nothing because ASSERT_TRUE can
// only be used in a void function; a failure here ends this helper but not the test that called
// it.
void touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

// A project with a folder per kind under a temporary root (as ApplyTovrSettings would fill
// them from the folder settings) and the default extension settings.
class FileKinds : public testing::Test {
  protected:
    // The reset comes first, as it would wipe the folders and extensions set below.
    void SetUp() override {
        resetSuite();
        ASSERT_TRUE(tmp.isValid());
        // Ends in a slash because the kind folders and the expected names are made by plain
        // appending.
        root = tmp.path() + u'/';
        SuiteTables& s = suite();
        const struct {
            int kind;
            const char* folder;
            const char* ext;
        } kinds[] = {{1, "std/", ""},     {2, "kod/", ""},     {3, "tmp/", "TMP"}, {4, "res/", "RES"},
                     {5, "plt/", "PLT"},  {6, "geo/", "GEO"},  {7, "", "OBS"},     {8, "pkt/", "PKT"},
                     {9, "fix/", "FIX"},  {10, "gis/", "DGN"}, {11, "mak/", ""},   {13, "dsf/", "dsf"},
                     {14, "bil/", "jpg"}, {18, "3d/", "obj"}};
        for (const auto& k : kinds) {
            // Kind 7 has no folder in the table and must stay empty. Appending its empty text to
            // the root would give it the root as a folder, and the fallback to the default folder
            // would go untested.
            s.kindFolder[k.kind] = k.folder[0] ? root + QString::fromLatin1(k.folder) : QString();
            s.kindExt[k.kind] = QString::fromLatin1(k.ext);
            if (k.folder[0]) {
                // The folders have to exist on disk, since tests create files in them and make
                // them the current folder.
                ASSERT_TRUE(QDir(root).mkpath(QString::fromLatin1(k.folder)));
            }
        }
        // Letter case setting "0": new names are written in upper case.
        s.tovrPar[261].value = QStringLiteral("0");
    }
    // The tables are global, so they are cleared for whichever test runs next.
    void TearDown() override { resetSuite(); }

    QTemporaryDir tmp;
    QString root;
};

// A bare name is placed by its extension first, then by the kind argument, then in the default
// folder. So "maaling.pkt" with kind 0 goes to pkt/, while "navn.xyz", whose extension is unknown,
// goes to fix/ with kind 9 and to std/ with kind 0. Names with a folder or drive, very short
// names, tovr.par and .ADM files keep their place and their case.
TEST_F(FileKinds, BareNamesTakeTheFolderOfTheirExtension) {
    // Two extensions in one setting: .PKT comes first and decides the folder, while .KOR does not
    // count and such a file lands in std/.
    suite().kindExt[8] = QStringLiteral("PKT KOR");
    suite().kindExt[4] = QStringLiteral("lst res");
    const struct {
        const char* name;
        int kind;
        const char* caseSetting;
        QString expected; // relative to root unless it starts with '='
    } cases[] = {
        {"maaling.pkt", 0, "0", "pkt/MAALING.PKT"},
        {"maaling.pkt", 0, "1", "pkt/maaling.pkt"},
        {"MAALING.Pkt", 0, "2", "pkt/Maaling.pkt"},
        {"måling.pkt", 0, "0", QStringLiteral("pkt/MÅLING.PKT")},
        {"maaling.pkt", 0, "7", "pkt/maaling.pkt"}, // unknown setting: unchanged
        {"  punkt.kor  ", 0, "0", "std/PUNKT.KOR"}, // only the setting's first extension counts
        {"liste.LST", 0, "0", "res/LISTE.LST"},     // a setting extension, any case
        {"kort.tab", 2, "0", "gis/KORT.TAB"},       // .TAB is a GIS/CAD file
        {"sdi.kod", 0, "0", "kod/SDI.KOD"},
        {"plan.dsf", 0, "0", "dsf/PLAN.DSF"},
        {"foto.png", 0, "0", "bil/FOTO.PNG"},
        {"hus.3ds", 0, "0", "3d/HUS.3DS"},
        {"job.mak", 0, "0", "mak/JOB.MAK"},
        {"navn.xyz", 9, "0", "fix/NAVN.XYZ"}, // no row: the kind argument
        {"navn.xyz", 0, "0", "std/NAVN.XYZ"}, // ... or the default folder
        {"maal.obs", 0, "0", "std/MAAL.OBS"}, // the kind's folder is empty
        {"a.pk", 8, "0", "=a.pk"},            // four characters
        {"tovr.par", 8, "0", "=tovr.par"},
        {"Opgave.ADM", 8, "0", "=Opgave.ADM"},
        {"sub/x.pkt", 8, "0", "=sub/x.pkt"},
        {"sub\\x.pkt", 8, "0", "=sub/x.pkt"},
        {"c:x.pkt", 8, "0", "=c:x.pkt"},
    };
    for (const auto& c : cases) {
        suite().tovrPar[261].value = QString::fromLatin1(c.caseSetting);
        // A leading '=' marks a name that must come back without the root in front; the sign
        // itself is cut off.
        const QString expected = c.expected.startsWith(u'=') ? c.expected.mid(1) : root + c.expected;
        EXPECT_EQ(ExpandSuiteFileName(QString::fromUtf8(c.name), c.kind), expected)
            << c.name << " case " << c.caseSetting;
    }
}

// The spelling on disk wins over the case setting, so that a catalogue saved in mixed case is
// opened again and not doubled under an upper-case name on a file system that tells case apart.
TEST_F(FileKinds, ExistingFilesAreFoundWhateverTheirCase) {
    touch(root + QStringLiteral("pkt/Måling.pkt"));
    touch(root + "kod/sdi.kod");
    // With case setting 0 the new name would be upper case, but the file on disk is found.
    EXPECT_EQ(ExpandSuiteFileName(QStringLiteral("MÅLING.PKT"), 0), root + QStringLiteral("pkt/Måling.pkt"));
    EXPECT_EQ(ExpandSuiteFileName("SDI.KOD", 0), root + "kod/sdi.kod");
    // A name that does not exist keeps the case rule.
    EXPECT_EQ(ExpandSuiteFileName("ny.kod", 0), root + "kod/NY.KOD");

    // Names kept relative to the project folder are found there in any case too.
    const QString old = QDir::currentPath();
    // The current folder belongs to the whole process, so it is put back at the end of the test;
    // the temporary folder is also about to be deleted.
    ASSERT_TRUE(QDir::setCurrent(root + "kod"));
    touch("TOVR.PAR");
    // The name stays relative; only its letters are taken from the file on disk.
    EXPECT_EQ(ExpandSuiteFileName("tovr.par", 0), QStringLiteral("TOVR.PAR"));
    QDir::setCurrent(old);
}

// With "2" the first letter becomes upper case and the rest lower, Danish letters included:
// ÆBLE.PKT turns into Æble.pkt while /Data/ stays. A backslash also ends the folder part, and it
// is left as a backslash.
TEST_F(FileKinds, CaseMappingTouchesOnlyTheNamePart) {
    suite().tovrPar[261].value = QStringLiteral("2");
    EXPECT_EQ(CaseMapFileName(QStringLiteral("/Data/ÆBLE.PKT")), QStringLiteral("/Data/Æble.pkt"));
    suite().tovrPar[261].value.clear(); // unread setting: its default "0"
    EXPECT_EQ(CaseMapFileName(QStringLiteral("Sub\\æble.pkt")), QStringLiteral("Sub\\ÆBLE.PKT"));
}

// A filter text is a row of pairs, the shown text and its patterns, all joined by '|'. Patterns
// come from the kind's extension setting: "pkt kor" gives *.PKT;*.KOR.
TEST_F(FileKinds, FilterTextsDefaultExtensionsAndStartFolders) {
    SuiteTables& s = suite();
    s.kindExt[8] = QStringLiteral("pkt kor");
    EXPECT_EQ(SuiteFilePatterns(8), QStringLiteral("*.PKT;*.KOR"));
    EXPECT_EQ(SuiteFileFilter(8),
              QStringLiteral("Punktkataloger (*.PKT;*.KOR)|*.PKT;*.KOR|Alle filer (*.*)|*.*"));
    // The default extension is the first one of the setting, in the case it was typed, unlike the
    // upper-case patterns.
    EXPECT_EQ(SuiteFileDefaultExt(8), QStringLiteral("pkt"));
    EXPECT_EQ(SuiteFileFilter(6), QStringLiteral("Rådatafiler (*.GEO)|*.GEO|Alle filer (*.*)|*.*"));
    EXPECT_EQ(SuiteFileFilter(3), QStringLiteral("Kvp kataloger (*.TMP)|*.TMP|Alle filer (*.*)|*.*"));
    // Kind 1 has no extension here, so only the entry for all files is left.
    EXPECT_EQ(SuiteFileFilter(1), QStringLiteral("Alle filer (*.*)|*.*"));
    EXPECT_EQ(
        SuiteFileFilter(2),
        QStringLiteral(
            "Kodetabeller (*.kod)|*.kod|Parameterfiler|*.;*.par;*.tab;*.sva;*.lab|Alle filer (*.*)|*.*"));
    EXPECT_EQ(SuiteFileFilter(15), QStringLiteral("dBase filer (*.dbf)|*.dbf"));
    EXPECT_TRUE(SuiteFileFilter(14).startsWith(
        QStringLiteral("Alle billeder|*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.tif;*.svg|")));
    EXPECT_FALSE(SuiteFileFilter(17).contains(QStringLiteral("svg")));
    // Pictures get no default extension even though the fixture sets "jpg" for them; for a picture
    // to be saved it follows from the filter the user chose.
    EXPECT_EQ(SuiteFileDefaultExt(14), QString());
    EXPECT_EQ(SuiteFileDefaultExt(2), QString());
    EXPECT_EQ(SuiteFileDefaultExt(13), QStringLiteral("dsf"));
    EXPECT_EQ(SuiteFileStartFolder(8), root + "pkt/");
    EXPECT_EQ(SuiteFileStartFolder(7), root + "std/"); // empty folder: the default one
    // Blanks around the folder are trimmed and backslashes become slashes.
    s.kindFolder[8] = QStringLiteral("  c:\\kvp6\\pkt\\ ");
    EXPECT_EQ(SuiteFileStartFolder(8), QStringLiteral("c:/kvp6/pkt/"));
}

// FirstField takes the first word, split at blanks, tabs and commas, with quotes removed and case
// kept. ExpandWithExt swaps the extension, makes the name absolute from the current folder and
// reports whether the file exists.
TEST_F(FileKinds, FirstFieldAndExpandWithExt) {
    EXPECT_EQ(FirstField(QStringLiteral("  Pkt, kor")), QStringLiteral("Pkt"));
    EXPECT_EQ(FirstField(QStringLiteral("\"to ord\" x")), QStringLiteral("to ord"));
    EXPECT_EQ(FirstField(QStringLiteral(" ,\t ")), QString());

    touch(root + "pkt/Data.LIS");
    const QString old = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(root + "pkt"));
    bool exists = false;
    EXPECT_EQ(ExpandWithExt("data.pkt", ".lis", exists), root + "pkt/Data.LIS");
    EXPECT_TRUE(exists);
    // The extension may be given without its point. No such file exists, so the name stays as
    // typed and is not put in upper case, although the case setting is "0".
    EXPECT_EQ(ExpandWithExt("data.pkt", "fli", exists), root + "pkt/data.fli");
    EXPECT_FALSE(exists);
    // The point in the folder name is not taken for the start of an extension: "sub.d/data"
    // becomes "sub.d/data.bak".
    EXPECT_EQ(ExpandWithExt("sub.d/data", ".bak", exists), root + "pkt/sub.d/data.bak");
    EXPECT_FALSE(exists);
    QDir::setCurrent(old);
}

// Adds a presenter that answers dialogs from a queue. Each test installs it with a
// ScopedPresenter, which ends before this member does.
class SelectFile : public FileKinds {
  protected:
    platform::ScriptedPresenter presenter;
};

// The extension follows from the number of the filter chosen, counted from 1: filter 6 turns
// "kort" into "kort.png". Filter 9 adds nothing.
TEST_F(SelectFile, PictureSavedWithoutExtensionTakesTheFilterExtension) {
    platform::ScopedPresenter scope(presenter);
    const struct {
        int filter;
        const char* expected;
    } cases[] = {{1, "kort.bmp"}, {4, "kort.jpg"}, {6, "kort.png"},
                 {7, "kort.tif"}, {8, "kort.bmp"}, {9, "kort"}};
    for (const auto& c : cases) {
        presenter.answerFiles(platform::FileChoice{{QStringLiteral("kort")}, c.filter});
        QString name;
        SuiteFileDialog d;
        d.save = true;
        d.kind = kindPicture;
        d.title = QStringLiteral("Gem billede");
        ASSERT_TRUE(SelectSuiteFile(name, d));
        EXPECT_EQ(name, QString::fromLatin1(c.expected)) << "filter " << c.filter;
    }
    // Another kind keeps the chosen name as it is.
    presenter.answerFiles(platform::FileChoice{{QStringLiteral("kort")}, 6});
    // The same answer, filter 6, would give "kort.png" for a picture; for a catalogue the filter
    // number has no say in the name.
    QString name;
    SuiteFileDialog d;
    d.save = true;
    d.kind = kindCatalogue;
    ASSERT_TRUE(SelectSuiteFile(name, d));
    EXPECT_EQ(name, QStringLiteral("kort"));
}

// Four dialogs in turn: save with an offered path, save with a single picture filter, open
// several, and cancel. One answer is queued before each.
TEST_F(SelectFile, RequestsFollowTheKindAndTheOfferedName) {
    platform::ScopedPresenter scope(presenter);
    // Save: the offered name's folder and name part; overwrite prompt with options 2.
    presenter.answerFiles(platform::FileChoice{{QStringLiteral("/x/a.pkt")}, 1});
    QString name;
    SuiteFileDialog d;
    d.save = true;
    d.kind = kindCatalogue;
    d.options = 2;
    d.title = QStringLiteral("Gem data");
    d.offered = QStringLiteral("/data/job/maal.pkt");
    ASSERT_TRUE(SelectSuiteFile(name, d));
    const platform::FileRequest& r = *presenter.lastFileRequest();
    EXPECT_EQ(r.mode, platform::FileRequest::Mode::Save);
    EXPECT_EQ(r.caption, QStringLiteral("Gem data"));
    EXPECT_EQ(r.folder, QStringLiteral("/data/job/"));
    EXPECT_EQ(r.fileName, QStringLiteral("maal.pkt"));
    EXPECT_EQ(r.filter, SuiteFileFilter(kindCatalogue));
    EXPECT_EQ(r.defaultSuffix, QStringLiteral("PKT"));
    EXPECT_TRUE(r.confirmOverwrite);
    EXPECT_EQ(name, QStringLiteral("/x/a.pkt"));

    // Save with filter -1: one picture filter of the offered extension.
    presenter.answerFiles(platform::FileChoice{{QStringLiteral("b")}, 1});
    // Starts from a blank request, so that the options and the title of the one before do not
    // carry over.
    d = {};
    d.save = true;
    d.kind = kindPicture;
    d.filterIndex = -1;
    d.offered = QStringLiteral("luft.jpeg");
    ASSERT_TRUE(SelectSuiteFile(name, d));
    EXPECT_EQ(presenter.lastFileRequest()->filter, QStringLiteral("Billede (*.jpeg)|*.jpeg"));
    // The offered name has no folder of its own, so the dialog opens in the kind's start folder.
    EXPECT_EQ(presenter.lastFileRequest()->folder, root + "bil/");
    EXPECT_EQ(presenter.lastFileRequest()->defaultSuffix, QStringLiteral("jpeg"));
    EXPECT_FALSE(presenter.lastFileRequest()->confirmOverwrite);
    // No extension is added here, though filter 1 of the full picture list would give .bmp.
    EXPECT_EQ(name, QStringLiteral("b"));

    // Open several: always the kind's start folder; every chosen name is handed back.
    presenter.answerFiles(platform::FileChoice{{QStringLiteral("/p/1.obs"), QStringLiteral("/p/2.obs")}, 1});
    d = {};
    d.kind = kindObservation;
    d.several = true;
    d.options = 2;
    d.offered = QStringLiteral("/else/where.obs");
    QStringList chosen;
    ASSERT_TRUE(SelectSuiteFile(name, d, &chosen));
    EXPECT_EQ(presenter.lastFileRequest()->mode, platform::FileRequest::Mode::OpenMany);
    // When opening, the folder of the offered name is ignored and just its file part is used. Kind
    // 7 has no folder, so its start folder is the default one.
    EXPECT_EQ(presenter.lastFileRequest()->folder, root + "std/");
    EXPECT_EQ(presenter.lastFileRequest()->fileName, QStringLiteral("where.obs"));
    EXPECT_TRUE(presenter.lastFileRequest()->mustExist);
    // The single name receives the first of the chosen files; the list receives them all.
    EXPECT_EQ(name, QStringLiteral("/p/1.obs"));
    EXPECT_EQ(chosen, QStringList({QStringLiteral("/p/1.obs"), QStringLiteral("/p/2.obs")}));

    // Cancel: false, nothing changed.
    presenter.answerFiles(std::nullopt);
    QString kept = QStringLiteral("kept");
    EXPECT_FALSE(SelectSuiteFile(kept, d, &chosen));
    EXPECT_EQ(kept, QStringLiteral("kept"));
    EXPECT_EQ(chosen.size(), 2);
    // Every queued answer was used, so each call did open one dialog.
    EXPECT_EQ(presenter.unanswered(), 0);
}

} // namespace
} // namespace kvp
