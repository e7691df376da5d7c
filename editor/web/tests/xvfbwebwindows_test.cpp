// The web-service windows under a real X server (Xvfb, no window manager): the title as the
// X server holds it and a screenshot in which the rows and the buttons' texts are drawn. The
// checks run in a child run of this test program.
#include "editor/web/wmslistwindow.h"

#include "editor/web/placeinfowindow.h"
#include "editor/web/servicechoosers.h"
#include "editor/web/serviceeditors.h"
#include "editor/web/valuelisteditor.h"
#include "editor/web/wcslistwindow.h"
#include "editor/web/wfslistwindow.h"

#include "common/data/suitestate.h"
#include "platform/testmain/appenvironment.h"
#include "platform/tests/xwindowcheck.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

namespace {
// Registered while globals are initialised, so the QApplication exists before the first test
// builds a widget. googletest owns the environment from here on and deletes it itself.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::AppEnvironment<QApplication>);
} // namespace

namespace kvp::web {
namespace {

// One variable does two jobs: a non-empty value marks the child run, and the value itself is the
// folder the screenshots go to. The child tests skip when it is empty and the starting test skips
// when it is set.
const char* childVariable = "KVP_XVFB_WEB";

TEST(XvfbWebChild, MapServiceListShowsItsCaptionRowsAndButtons) {
    const QString folder = qEnvironmentVariable(childVariable);
    if (folder.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    resetSuite();
    // A reference to the shared tables, not a copy. They are filled before the window is built, so
    // the rows are there when it is first shown.
    SuiteTables& s = suite();
    for (const char* n : {"Ortofoto", "Skærmkort", "Matrikel"}) {
        s.wmsList[size_t(s.wmsCount)].Navn = QString::fromUtf8(n);
        // wmsCount is still the index of the entry being written, as it is raised only on the next
        // line. It runs 0, 1, 2, so the second name, "Skærmkort", is the one active entry.
        s.wmsList[size_t(s.wmsCount)].Aktiv = s.wmsCount == 1;
        ++s.wmsCount;
    }
    s.wmsLoaded = true;
    TWMSListF w;
    w.move(20, 20);
    w.resize(560, 260);
    test::showAndWait(&w);
    EXPECT_EQ(test::xName(&w), QStringLiteral("WEB Map Server (WMS)"));
    const QImage shot = test::xShot(&w, folder + QStringLiteral("/wms_list.png"));
    ASSERT_FALSE(shot.isNull());
    ASSERT_EQ(w.CListBox1->count(), 3);
    for (int i = 0; i < 3; ++i) {
        // visualItemRect counts from the list's viewport while the screenshot counts from the
        // window's corner. Without the shift the pixels of another part of the window would be
        // read.
        const QRect row = w.CListBox1->visualItemRect(w.CListBox1->item(i))
                              .translated(w.CListBox1->viewport()->mapTo(&w, QPoint(0, 0)));
        // The name and the check box stand out from the row's own background (the selected
        // row's is coloured).
        const QRgb background = shot.pixel(row.right() - 2, row.center().y());
        // A pixel counts as drawn when its grey value is more than 60 away from the sample,
        // lighter or darker. On a white row (255) that means a grey of 194 or less; a blank row
        // stays at or near 0 and fails the limit of 20.
        int drawn = 0;
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = row.left(); x <= row.right(); ++x)
                if (qAbs(qGray(shot.pixel(x, y)) - qGray(background)) > 60) ++drawn;
        EXPECT_GT(drawn, 20) << i;
    }
    for (QWidget* c : test::textControls(&w)) {
        const QRect r(c->mapTo(&w, QPoint(0, 0)), c->size());
        EXPECT_GT(test::darkPixels(shot, r, 160), 3) << c->metaObject()->className();
    }
    // Leaves no entries behind for the next test in the same process. A failed ASSERT above
    // returns before this line, which the reset at the start of each child test makes up for.
    resetSuite();
}

// Every window shows its caption and its buttons' texts; the editors show the password only
// as bullets: no dark pixel of the password text itself, but masked characters in its field.
TEST(XvfbWebChild, EditorsChoosersAndListsShowTheirCaptions) {
    const QString folder = qEnvironmentVariable(childVariable);
    if (folder.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    resetSuite();
    SuiteTables& s = suite();
    s.wfsList[0].Navn = "Huse";
    s.wfsList[1].Navn = "Veje";
    s.wfsList[0].Aktiv = true;
    s.wfsCount = 2;
    s.wcsList[0].Navn = QString::fromUtf8("Højdemodel");
    s.wcsList[0].Aktiv = true;
    s.wcsCount = 1;
    WMS_Type wms;
    wms.Navn = "Ortofoto", wms.URL = "http://127.0.0.1/wms", wms.loginString = "bruger";
    wms.passwordString = "hemmeligt";
    // A copy of the table entry, so the password set on it stays out of the table that the list
    // windows read.
    WFS_Type wfs = s.wfsList[0];
    wfs.passwordString = "hemmeligt";
    WCS_Type wcs = s.wcsList[0];
    wcs.passwordString = "hemmeligt";
    // The layer chooser below gets the address of this object, so it must outlive that window.
    // Locals are destroyed in reverse order, which holds as long as it is declared first.
    Capabilities caps;
    caps.layers = {{"huse", "Huse", 1, {{"fed", ""}}}, {"veje", "Veje", 2, {}}, {"skel", "Skel", 3, {}}};

    TWMSF2 wmsEditor(wms);
    TWFSF2 wfsEditor(wfs, {"HUS Bygning"});
    TWCSF2 wcsEditor(wcs);
    TWMSSelFeaF layers(MapLayerRows(caps, "huse"), &caps);
    TSelCRSF crs({"EPSG:25832", "EPSG:4326"}, "EPSG:25832");
    TSelCRSF format({"image/png", "image/jpeg"}, QString(), nullptr, QString::fromUtf8("Vælg Format"));
    TWMSSelStyle style(caps.layers[0]);
    // The feature and coverage lists read the suite's tables in their constructors, so both tables
    // have to be filled by now.
    TWFSListF wfsList;
    TWCSListF wcsList;
    TrestF place;
    // One line per window to check. A non-null editor picks the larger size and turns on the
    // password checks; the pointers own nothing, the windows are the locals above.
    struct Shown {
        QWidget* w;
        const char *caption, *file;
        TServiceEditor* editor;
    } windows[] = {
        {&wmsEditor, "WMS Indstillinger", "wms_editor.png", &wmsEditor},
        {&wfsEditor, "WFS indstillinger", "wfs_editor.png", &wfsEditor},
        {&wcsEditor, "WCS Indstillinger", "wcs_editor.png", &wcsEditor},
        {&layers, "Vælg Temaer", "choose_layers.png", nullptr},
        {&crs, "Vælg CRS", "choose_crs.png", nullptr},
        {&format, "Vælg Format", "choose_format.png", nullptr},
        {&style, "WMSSelStyle", "choose_style.png", nullptr},
        {&wfsList, "Web Feature Service (WFS)", "wfs_list.png", nullptr},
        {&wcsList, "WEB Coverage Server (DHM)", "wcs_list.png", nullptr},
        {&place, "Stedbestemt Information", "place_info.png", nullptr},
    };
    for (const Shown& sh : windows) {
        sh.w->move(20, 20);
        sh.w->resize(sh.editor ? 520 : 420, sh.editor ? 640 : 260);
        test::showAndWait(sh.w);
        // The captions are UTF-8 bytes in plain char strings; "Vælg CRS" would not compare equal
        // if they were read as Latin-1.
        EXPECT_EQ(test::xName(sh.w), QString::fromUtf8(sh.caption));
        const QImage shot = test::xShot(sh.w, folder + QLatin1Char('/') + QLatin1String(sh.file));
        ASSERT_FALSE(shot.isNull()) << sh.file;
        for (QWidget* c : test::textControls(sh.w)) {
            if (!c->isEnabled()) continue; // "<i>" before a row with styles is chosen: greyed
            const QRect r(c->mapTo(sh.w, QPoint(0, 0)), c->size());
            EXPECT_GT(test::darkPixels(shot, r, 160), 3) << sh.file << " " << c->metaObject()->className();
        }
        if (sh.editor) {
            // The cast gives null when there is no "Password" row or its control is not a text
            // field, so the ASSERT has to come before the first use.
            auto* password = qobject_cast<QLineEdit*>(sh.editor->ValueListEditor1->valueControl("Password"));
            ASSERT_TRUE(password) << sh.file;
            EXPECT_EQ(password->echoMode(), QLineEdit::Password);
            // displayText is what the field draws, that is the bullets; text() would still return
            // the real password and could not be used for this check.
            EXPECT_FALSE(password->displayText().contains("hemmeligt"));
            const QRect r(password->mapTo(sh.w, QPoint(0, 0)), password->size());
            // An empty field would pass the two checks before this one. Dark pixels within it
            // prove that the password reached the control and is drawn masked.
            EXPECT_GT(test::darkPixels(shot, r, 160), 3) << sh.file << ": the bullets are drawn";
        }
        // All these windows are put at the same place, so one left open could cover the next in
        // its screenshot.
        sh.w->hide();
    }
    resetSuite();
}

// Starts the child run under Xvfb with a filter that takes in just the XvfbWebChild tests. The
// last argument equals the number of those tests in this file.
TEST(XvfbWeb, WebWindowsUnderARealXServer) {
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbWebChild.*"), 2);
}

} // namespace
} // namespace kvp::web
