// The editor's registry switches: the first start, a round trip, and values that are not
// exactly "1" or not numbers.
#include "editor/shell/mavkeys.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace kvp {
namespace {

// Runs RestoreMAVKeys and saveMAVKeys against a registry file in a fresh temporary directory, so
// no test sees what another wrote. Values go in either through saveMAVKeys or as raw text, and
// RestoreMAVKeys then turns them back into switches. Its first argument supplies the start values,
// which is why one test passes a start that differs from the defaults.
class MavKeysTest : public ::testing::Test {
  protected:
    QTemporaryDir tmp;
    // tmp has to stay declared above: members are built in order, and this path is taken from it.
    platform::Registry registry{tmp.path() + QStringLiteral("/registry.ini")};
};

TEST_F(MavKeysTest, FirstStartHasEverySwitchOffAndUndoOn) {
    const MavKeys k = RestoreMAVKeys(MavKeys(), registry);
    EXPECT_FALSE(k.autoAccept || k.autoSnap || k.autoLabel || k.vis_selected || k.miniViews || k.AALines ||
                 k.shFunktion);
    EXPECT_TRUE(k.undoEnabled);
}

TEST_F(MavKeysTest, WrittenSwitchesReadBack) {
    MavKeys k;
    k.autoSnap = k.AALines = k.shFunktion = true;
    k.undoEnabled = false;
    saveMAVKeys(k, registry);
    EXPECT_EQ(registry.readText(mavKeyPath, QStringLiteral("AALines")), QStringLiteral("1"));
    EXPECT_EQ(registry.readText(mavKeyPath, QStringLiteral("autoAccept")), QStringLiteral("0"));
    EXPECT_EQ(registry.readText(mavKeyPath, QStringLiteral("UndoLevels")), QStringLiteral("0"));
    const MavKeys back = RestoreMAVKeys(MavKeys(), registry);
    EXPECT_TRUE(back.autoSnap && back.AALines && back.shFunktion);
    EXPECT_FALSE(back.autoAccept || back.autoLabel || back.vis_selected || back.miniViews);
    EXPECT_FALSE(back.undoEnabled);
}

TEST_F(MavKeysTest, OnlyExactlyOneIsOnAndABadUndoValueKeepsTheStart) {
    // Blanks around the digit are dropped, so " 1 " is on, but "01" is off: the text is compared,
    // not its numeric value.
    const struct {
        const char* text;
        bool on;
    } cases[] = {{"1", true}, {" 1 ", true}, {"01", false}, {"J", false}, {"", false}, {"2", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        registry.writeText(mavKeyPath, QStringLiteral("autoLabel"), QString::fromLatin1(c.text));
        EXPECT_EQ(RestoreMAVKeys(MavKeys(), registry).autoLabel, c.on);
    }
    // Undo is on by default, so only a start with undo off shows that "x" falls back to the start.
    MavKeys start;
    start.undoEnabled = false;
    registry.writeText(mavKeyPath, QStringLiteral("UndoLevels"), QStringLiteral("x"));
    EXPECT_FALSE(RestoreMAVKeys(start, registry).undoEnabled);
    // Undo is read as a number: 5 turns it on over a start that has it off.
    registry.writeText(mavKeyPath, QStringLiteral("UndoLevels"), QStringLiteral("5"));
    EXPECT_TRUE(RestoreMAVKeys(start, registry).undoEnabled);
}

} // namespace
} // namespace kvp
