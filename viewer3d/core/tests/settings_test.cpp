// The viewer's registry settings: the first start, a key missing one number, the write of all
// 26 values and the terrain scale's bounds.
#include "viewer3d/core/settings.h"

#include "platform/debuglog.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

class Settings3D : public ::testing::Test {
protected:
    void SetUp() override {
        // The empty log file is put in place before open() is called. open() must answer Enabled,
        // or logCount would have nothing to count.
        QFile log(tmp.filePath(QStringLiteral("kvp3d_debug.txt")));
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        log.close();
        ASSERT_EQ(platform::DebugLog::instance().open(QStringLiteral("kvp3d"), tmp.path()),
                  platform::DebugLog::OpenResult::Enabled);
    }
    void TearDown() override { platform::DebugLog::instance().close(); }
    // Counts over the whole log so far, not since the last call. Latin-1 decoding matters because
    // the text searched for contains "æ".
    int logCount(const QString& text) {
        QFile log(tmp.filePath(QStringLiteral("kvp3d_debug.txt")));
        EXPECT_TRUE(log.open(QIODevice::ReadOnly));
        return int(QString::fromLatin1(log.readAll()).count(text));
    }

    // Declared before registry, whose file path is taken from it; members are initialised in this
    // order.
    QTemporaryDir tmp;
    platform::Registry registry{tmp.filePath(QStringLiteral("registry.ini"))};
};

} // namespace

TEST_F(Settings3D, FirstStartThenTwentySixValues) {
    ViewerSettings s;
    EXPECT_FALSE(restoreMAV3DKeys(s, registry));
    EXPECT_FALSE(s.sky); // a missing flag reads off
    EXPECT_EQ(s.backgroundColor, 11834220);
    EXPECT_EQ(s.zoomStep, 10);
    EXPECT_EQ(logCount(QStringLiteral("Fejl ved indlæsning af reg. parametre")), 1);
    ASSERT_TRUE(saveMAV3DKeys(s, registry));
    EXPECT_EQ(registry.valueNames(viewerSettingsKey).size(), 26);
    EXPECT_EQ(registry.readText(viewerSettingsKey, QStringLiteral("chHimmel")), QStringLiteral("0"));
    EXPECT_EQ(registry.readReal(viewerSettingsKey, QStringLiteral("stepSize")), 10.0);

    ViewerSettings again;
    EXPECT_TRUE(restoreMAV3DKeys(again, registry));
    // Still 1, from the first start: a complete read adds no message.
    EXPECT_EQ(logCount(QStringLiteral("Fejl ved indlæsning af reg. parametre")), 1);
}

TEST_F(Settings3D, AMissingNumberKeepsWhatCameBefore) {
    ViewerSettings changed;
    changed.sky = true;
    changed.gridNet = true;
    changed.backgroundColor = 1;
    changed.cameraLightPct = 77;
    changed.zoomStep = 3;
    changed.txtExtrusion = 0.9;
    ASSERT_TRUE(saveMAV3DKeys(changed, registry));
    // Reading stops at the first number it cannot get. The colour and camera light come before
    // zoomStep and are taken; txtExtrusion comes after and keeps its default 0.2, although 0.9 is
    // stored.
    ASSERT_TRUE(registry.deleteValue(viewerSettingsKey, QStringLiteral("zoomStep")));
    ViewerSettings s;
    EXPECT_FALSE(restoreMAV3DKeys(s, registry));
    EXPECT_TRUE(s.sky);
    EXPECT_FALSE(s.gridNet); // written, never read
    EXPECT_EQ(s.backgroundColor, 1);
    EXPECT_EQ(s.cameraLightPct, 77);
    EXPECT_EQ(s.zoomStep, 10);
    EXPECT_EQ(s.txtExtrusion, 0.2);

    // zoomStep is back, so the only obstacle is stepSize, stored as an integer where a real is
    // expected. zoomStep then stays 10, not 4, because it is read after stepSize.
    ASSERT_TRUE(registry.writeInteger(viewerSettingsKey, QStringLiteral("zoomStep"), 4));
    ASSERT_TRUE(registry.writeInteger(viewerSettingsKey, QStringLiteral("stepSize"), 4));
    // A number of another kind stops the reading as a missing one does.
    ViewerSettings wrongKind;
    EXPECT_FALSE(restoreMAV3DKeys(wrongKind, registry));
    EXPECT_EQ(wrongKind.showAxis, false);
    EXPECT_EQ(wrongKind.stepSize, 10);
    EXPECT_EQ(wrongKind.zoomStep, 10);
}

TEST(ViewerSettings, TerrainScaleBounds) {
    ViewerSettings s;
    // The bounds 0.1 and 10 are themselves allowed. A value outside them gives 1, not the nearest
    // bound: 25 becomes 1, not 10.
    for (const auto& [value, scale] : {std::pair{25.0, 1.0}, {0.05, 1.0}, {0.1, 0.1}, {10.0, 10.0}, {2.5, 2.5}}) {
        s.verticalExaggeration = value;
        EXPECT_EQ(s.terrainScale(), scale) << value;
    }
}
