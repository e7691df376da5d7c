/*
 * Tests how names written with any case and with backslashes are matched to files on a
 * case-sensitive file system. findFileNoCase answers only for a file that exists and gives an
 * empty string otherwise. resolvePathNoCase always gives a path, corrected as far as the folders
 * on disk allow. Both rest on the idea of equal names that the last test checks letter by letter.
 */
#include "platform/filelookup.h"

#include <gtest/gtest.h>

#include "qtprint.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace kvp::platform;

namespace {

// Opening for writing creates the file, and the destructor closes it. A failed ASSERT leaves only
// this helper, not the test that called it.
void touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

} // namespace

TEST(FileLookup, FindsTheSuiteNameWhateverItsCase) {
    QTemporaryDir tmp;
    const QString root = tmp.path();
    ASSERT_TRUE(QDir(root).mkpath("Sub/Dyb"));
    touch(root + "/tovr.par");
    touch(root + QStringLiteral("/Æbler.pkt"));
    touch(root + "/Sub/Dyb/Kode.KOD");
    struct Case {
        const char* asked;
        QString found; // relative to root, empty: not found
    };
    // A file used as a folder ("tovr.par\\x") finds nothing, and the empty name does not find the
    // root itself.
    const Case cases[] = {
        {"TOVR.PAR", "tovr.par"},
        {"tovr.par", "tovr.par"},
        {"Tovr.Par", "tovr.par"},
        {"æBLER.PKT", QStringLiteral("Æbler.pkt")},
        {"sub\\DYB\\kode.kod", "Sub/Dyb/Kode.KOD"},
        {"SUB/dyb/KODE.kod", "Sub/Dyb/Kode.KOD"},
        {"tovr.pa", ""},
        {"tovr.par\\x", ""},
        {"missing\\tovr.par", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        const QString got = findFileNoCase(root, QString::fromUtf8(c.asked));
        EXPECT_EQ(got, c.found.isEmpty() ? QString() : root + u'/' + c.found) << c.asked;
    }
}

TEST(FileLookup, PrefersTheExactSpelling) {
    QTemporaryDir tmp;
    const QString root = tmp.path();
    // The three names differ only in case. For "tOVR.par", which matches none exactly, TOVR.PAR is
    // expected, the first of them in byte order.
    touch(root + "/Tovr.par");
    touch(root + "/TOVR.PAR");
    touch(root + "/tovr.par");
    EXPECT_EQ(findFileNoCase(root, "TOVR.PAR"), root + "/TOVR.PAR");
    EXPECT_EQ(findFileNoCase(root, "tovr.par"), root + "/tovr.par");
    // No exact one: the same choice every time.
    EXPECT_EQ(findFileNoCase(root, "tOVR.par"), root + "/TOVR.PAR");
}

TEST(FileLookup, ResolvesTheExistingPartAndKeepsTheRestAsGiven) {
    QTemporaryDir tmp;
    const QString root = tmp.path();
    ASSERT_TRUE(QDir(root).mkpath("Projekt/Data"));
    touch(root + "/Projekt/Data/tovr.par");
    struct Case {
        QString asked, resolved;
    };
    // Correction stops at the first part that is missing: "projekt/Nyt/Ny.fil" becomes
    // "Projekt/Nyt/Ny.fil". Backslashes turn into slashes even when nothing of the path exists,
    // and a trailing slash stays.
    const Case cases[] = {
        {root + "/PROJEKT/data/TOVR.PAR", root + "/Projekt/Data/tovr.par"},
        {root + "\\projekt\\DATA\\Ny.Fil", root + "/Projekt/Data/Ny.Fil"},
        {root + "/projekt/Nyt/Ny.fil", root + "/Projekt/Nyt/Ny.fil"},
        {root + "/projekt/data/", root + "/Projekt/Data/"},
        {"/no/such/Place.TXT", "/no/such/Place.TXT"},
        {"\\no\\such\\Place.TXT", "/no/such/Place.TXT"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resolvePathNoCase(c.asked), c.resolved) << c.asked.toStdString();

    // Relative paths resolve from the current folder.
    const QString before = QDir::currentPath();
    // The current folder belongs to the whole process, so it is set back below before the
    // temporary folder goes.
    ASSERT_TRUE(QDir::setCurrent(root));
    EXPECT_EQ(resolvePathNoCase("projekt\\DATA\\Tovr.Par"), "Projekt/Data/tovr.par");
    QDir::setCurrent(before);
}

TEST(FileLookup, FoldsTheWindows1252Letters) {
    // × and ÷ lie 0x20 apart in Windows-1252 as letter pairs do, yet are no pair. The byte FF is
    // not valid UTF-8 and must still differ from FE.
    const struct {
        const char *a, *b;
        bool equal;
    } cases[] = {
        {"ÆØÅ", "æøå", true},   {"ŠŽŒŸ", "šžœÿ", true}, {"Ĺ", "ĺ", true},
        {"x", "X", true},       {"×", "÷", false},      {"ß", "ss", false},
        {"a\xFF", "A\xFF", true}, {"a\xFF", "a\xFE", false}, {"ab", "a", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(namesEqualNoCase(c.a, c.b), c.equal) << c.a << " vs " << c.b;
}
