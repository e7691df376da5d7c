// The main window's plain rules: fitting to the screen, the large tool bar, the editor beside
// a point, grid snapping against the view, the check-marked entries, the hint parts, and the
// help addresses.
#include "editor/shell/helplinks.h"
#include "common/dialogs/helplinks.h"
#include "editor/shell/windowrules.h"

#include "platform/tests/qtprint.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QUrlQuery>

#include <ostream>

// Feeds plain functions with fixed inputs and compares the results; the tests create no window.
// The two PrintTo overloads stand in the global namespace beside QPoint and QRect, where gtest
// finds them through argument-dependent lookup, so a failed comparison prints coordinates. Most
// rules are tables whose rows sit on or next to a limit. The registry test works on an ini file in
// a temporary folder, and its order counts: it reads before anything is written, then writes and
// reads again.
inline void PrintTo(const QPoint& p, std::ostream* os) {
    *os << "(" << p.x() << ", " << p.y() << ")";
}
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << "(" << r.x() << ", " << r.y() << " " << r.width() << "x" << r.height() << ")";
}

namespace kvp {
namespace {

// Each axis is judged by itself. A left of 4000 lies past the desktop's 3840, so it becomes (1920
// - 1000) / 2 = 460; a top of 2000 lies past 1080 and becomes (1080 - 800) / 2 = 140. Centring
// uses the screen's size, not the desktop's, while 2500 stays because it is still inside 3840.
TEST(WindowRules, FitToScreen) {
    const QSize screen(1920, 1080), desktop(3840, 1080);
    const struct {
        QRect window, fitted;
    } cases[] = {
        {{100, 50, 1200, 800}, {100, 50, 1200, 800}},     // fits: unchanged
        {{100, 50, 2500, 1500}, {1, 1, 1920, 1080}},      // larger: left/top 1, the screen's size
        {{100, 50, 2500, 800}, {1, 50, 1920, 800}},       // only wider
        {{4000, 50, 1000, 800}, {460, 50, 1000, 800}},    // beyond the desktop: centred across
        {{100, 2000, 1000, 800}, {100, 140, 1000, 800}},  // below the desktop: centred down
        {{2500, 100, 1000, 800}, {2500, 100, 1000, 800}}, // on the second monitor: kept
    };
    for (const auto& c : cases)
        EXPECT_EQ(fitWindowToScreen(c.window, screen, desktop), c.fitted)
            << c.window.x() << "," << c.window.y();
}

// The limit itself does not count: 1.5 * 96 = 144 still gives the small bar, 145 the large one.
TEST(WindowRules, LargeToolBarAboveOneAndAHalfTimes96) {
    EXPECT_FALSE(useLargeToolBar(96));
    EXPECT_FALSE(useLargeToolBar(144));
    EXPECT_TRUE(useLargeToolBar(145));
}

// The point is relative to the window's corner. Row one gives 100 + 50 + 20 = 170 and 100 + 400 -
// 200 + 30 = 330. Row two would give a top of -110 and is held at 0. Row three would end at 1820 +
// 300 = 2120, past 1920, so left is 1920 - 300 = 1620. Row four starts beyond 1920, so the limit
// is 3840 and left is 3540.
TEST(WindowRules, EditorBesideThePoint) {
    const QSize editor(300, 200);
    const struct {
        QPoint window, point, placed;
    } cases[] = {
        {{100, 100}, {50, 400}, {170, 330}},     // left x + 20, top y - height + 30
        {{100, 0}, {50, 60}, {170, 0}},          // never above the top
        {{1500, 100}, {300, 400}, {1620, 330}},  // would cross the right edge: ends there
        {{2000, 100}, {1700, 400}, {3540, 330}}, // on the second monitor: within the desktop
    };
    for (const auto& c : cases)
        EXPECT_EQ(placeBesidePoint(c.window, c.point, editor, 1920, 3840), c.placed);
}

// A view of exactly a tenth still passes: 10 against 100 is accepted, 9.99 is not.
TEST(WindowRules, GridSnapNeedsAViewOfATenthOfTheSpacing) {
    EXPECT_TRUE(gridSnapFitsView(10, 100));
    EXPECT_FALSE(gridSnapFitsView(9.99, 100));
}

// A spacing need not equal an entry to select it: 10.4 selects 10 and 49999.6 selects 50000, while
// 0.3 and 250 match nothing and give -1.
TEST(WindowRules, GridSpacingEntries) {
    const struct {
        double spacing;
        const char *entry, *buttonEntry;
    } cases[] = {
        {100, "100", "100.0"}, {0.01, "0.01", "0.01"}, {0.012, "0.01", "0.01"},       {0.1, "0.1", "0.1"},
        {1, "1", "1.0"},       {10.4, "10", "10.0"},   {49999.6, "50000", "50000.0"},
    };
    for (const auto& c : cases) {
        const int i = gridSpacingEntry(c.spacing);
        // Ends the test on -1, which must not be used as an index into the caption lists below.
        ASSERT_GE(i, 0) << c.spacing;
        EXPECT_EQ(gridSpacingCaptions()[i], QLatin1String(c.entry)) << c.spacing;
        EXPECT_EQ(gridSpacingButtonCaptions()[i], QLatin1String(c.buttonEntry)) << c.spacing;
        // The round trip starts from the entry's own value, not from c.spacing, so it also holds
        // for rounded rows such as 10.4.
        EXPECT_EQ(gridSpacingEntry(gridSpacingValue(i)), i);
    }
    for (double none : {250.0, 0.3, 2.0, 0.0})
        EXPECT_EQ(gridSpacingEntry(none), -1) << none;
}

TEST(WindowRules, LabelModesAndHints) {
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(labelModeEntry(labelModeOfEntry(i)), i);
    EXPECT_EQ(labelModeCaptions()[labelModeEntry(QStringLiteral("Z"))], QStringLiteral("Kote"));
    EXPECT_EQ(labelModeEntry(QStringLiteral("X")), -1);
    EXPECT_EQ(labelModeEntry(QString()), -1);
    // The bar parts the short hint from the long one; a text without a bar serves whole as the
    // long hint.
    EXPECT_EQ(longHint(QStringLiteral("Snap net|Snap til net aktiv")), QStringLiteral("Snap til net aktiv"));
    EXPECT_EQ(shortHint(QStringLiteral("Snap net|Snap til net aktiv")), QStringLiteral("Snap net"));
    EXPECT_EQ(longHint(QStringLiteral("Gentegn data")), QStringLiteral("Gentegn data"));
}

TEST(HelpLinks, AddressesFromTheRegistry) {
    QTemporaryDir tmp;
    platform::Registry registry(tmp.path() + QStringLiteral("/registry.ini"));
    // Nothing has been written yet, so a missing value must read as empty. QString() equals any
    // empty string, null or not.
    EXPECT_EQ(homePageAddress(registry), QString());
    EXPECT_EQ(supportMailAddress(registry), QString());
    registry.writeText(QStringLiteral("Software\\Kvp"), QStringLiteral("Supportmail"),
                       QStringLiteral(" hj@x.dk "));
    registry.writeText(QStringLiteral("Software\\Kvp"), QStringLiteral("Homepage"),
                       QStringLiteral("  "));
    // Blanks around the stored address are dropped, and a value of blanks alone counts as no
    // address.
    EXPECT_EQ(supportMailAddress(registry), QStringLiteral("hj@x.dk"));
    EXPECT_EQ(homePageAddress(registry), QString());
    EXPECT_EQ(userGuideFile(QStringLiteral("/opt/kvp/")), QStringLiteral("/opt/kvp/mav.pdf"));
}

TEST(HelpLinks, MailLinkCarriesSubjectAndEmptyBody) {
    const QUrl url = supportMailUrl(QStringLiteral("support@kvp.dk"));
    EXPECT_EQ(url.toString(QUrl::FullyEncoded), QStringLiteral("mailto:support@kvp.dk?Subject=Kvp&Body="));
    // An address with query characters cannot add keys of its own.
    const QUrl odd = supportMailUrl(QStringLiteral("a@b.dk?cc=c@d.dk&x=1"));
    const QUrlQuery query(odd);
    // Subject and Body are the only keys allowed. If the address's own question mark stayed bare,
    // the query would begin there and cc would show up as a key.
    EXPECT_EQ(query.queryItems().size(), 2);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("Subject")), QStringLiteral("Kvp"));
    EXPECT_TRUE(query.hasQueryItem(QStringLiteral("Body")));
    // path() decodes by default, so the address comes back as it was given.
    EXPECT_EQ(odd.path(), QStringLiteral("a@b.dk?cc=c@d.dk&x=1"));
}

} // namespace
} // namespace kvp
