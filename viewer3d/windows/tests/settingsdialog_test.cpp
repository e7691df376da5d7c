// The settings dialog: its fields start from the values handed in, OK gives them back, and
// the terrain's no-data value is written back only when the user changed its field.
#include "viewer3d/windows/settingsdialog.h"

#include "common/dialogs/bmspinedit.h"
#include "platform/testmain/appenvironment.h"
#include "viewer3d/core/codetable3d.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new AppEnvironment<QApplication>);

Code3DTable twoCodes() {
    Code3DTable t;
    table_data_3d e = Code3DTable::defaultEntry(0);
    e.mat_code = QStringLiteral("200");
    e.mat_type = QStringLiteral("CUBE");
    t.append(e);
    e.mat_code = QStringLiteral("300");
    e.mat_type = QStringLiteral("POINT");
    t.append(e);
    return t;
}
} // namespace

TEST(SettingsDialog, FieldsRoundTripAndCodeType) {
    const Code3DTable table = twoCodes();
    ParValues v;
    v.settings.zoomStep = 35;
    v.settings.hiliteColor = 0x00FF00;
    v.drawCode = QStringLiteral("300");
    TparF dialog(v, table);
    EXPECT_EQ(dialog.windowTitle(), u"Indstillinger");
    EXPECT_EQ(dialog.codeField()->currentText(), u"300");
    EXPECT_EQ(dialog.typeLabel()->text(), u"Punktsky");
    dialog.codeField()->setCurrentIndex(0);
    EXPECT_EQ(dialog.typeLabel()->text(), u"Punkt(Kasse)");
    dialog.zoomField()->setValue(52.7);
    dialog.pointStyleField()->setCurrentIndex(1);
    EXPECT_FALSE(dialog.noDataField()->isEnabled()); // no terrain
    const ParValues back = dialog.values();
    EXPECT_EQ(back.settings.zoomStep, 53); // shown with no decimals: 53, whole
    EXPECT_EQ(back.settings.hiliteColor, 0x00FF00);
    EXPECT_EQ(back.pointStyle, 1);
    EXPECT_EQ(back.drawCode, u"200");
    EXPECT_FALSE(back.noDataChanged);
}

TEST(SettingsDialog, NoDataWrittenOnlyWhenChanged) {
    const Code3DTable table;
    ParValues v;
    v.terrain = true;
    v.noData = -3.4e38f; // outside the field's range
    {
        TparF dialog(v, table);
        EXPECT_TRUE(dialog.noDataField()->isEnabled());
        const ParValues back = dialog.values();
        EXPECT_FALSE(back.noDataChanged);
        EXPECT_EQ(back.noData, -3.4e38f); // kept, not clamped to -100000
    }
    {
        TparF dialog(v, table);
        dialog.noDataField()->setValue(-9999);
        const ParValues back = dialog.values();
        EXPECT_TRUE(back.noDataChanged);
        EXPECT_EQ(back.noData, -9999);
    }
    {
        v.noData = -9999;
        TparF dialog(v, table);
        dialog.noDataField()->setValue(-5e6); // beyond the field's range: its bound
        EXPECT_EQ(dialog.values().noData, -100000);
    }
}
