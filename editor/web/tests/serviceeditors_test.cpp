// The service editors, their choosers and the feature and coverage list windows: what the
// windows show, what OK and "&Afbryd" leave in the tables, and the capabilities readings
// against the map server on 127.0.0.1.
#include "editor/web/serviceeditors.h"

#include "common/data/suitestate.h"
#include "editor/web/core/httpget.h"
#include "editor/web/core/tests/mapservertest.h"
#include "editor/web/core/webrequests.h"
#include "editor/web/servicechoosers.h"
#include "editor/web/valuelisteditor.h"
#include "editor/web/wcslistwindow.h"
#include "editor/web/wfslistwindow.h"
#include "editor/web/wmslistwindow.h"
#include "platform/testmain/appenvironment.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryFile>
#include <QToolButton>

#include <optional>

namespace {
// The editors and list windows below are widgets, so the application object has to be registered
// before main() runs the tests.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::AppEnvironment<QApplication>);
} // namespace

namespace kvp::web {
namespace {

// Turns the event loop until done() holds or the time is up, because network replies are delivered
// only while events are processed. done() is asked once more at the end, so a condition met in the
// last pass still counts as success.
template <typename Done> bool WaitFor(Done done, int ms = 30000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Keeps the row order, so a comparison checks sorting as well as content. With tickedOnly, partly
// checked rows are left out too.
QStringList Texts(const QListWidget* l, bool tickedOnly = false) {
    QStringList out;
    for (int i = 0; i < l->count(); ++i)
        if (!tickedOnly || l->item(i)->checkState() == Qt::Checked) out << l->item(i)->text();
    return out;
}

// The details matter to the tests: one system is in lower case, zeta stands before alfa, only zeta
// has styles, and GetMap carries no address. Changing the order or the box changes the expected
// values below.
const char* layersDoc = R"(<WMS_Capabilities><Capability><Request><GetMap><Format>image/png</Format>
  <Format>image/jpeg</Format></GetMap></Request>
  <Layer><Name>top</Name><Title>Alt</Title><CRS>EPSG:25832</CRS><CRS>epsg:4326</CRS>
  <BoundingBox CRS="EPSG:25832" minx="1" miny="2" maxx="3" maxy="4"/>
  <Layer><Name>zeta</Name><Title>Sidste</Title><Style><Name>fed</Name></Style><Style><Name>tynd</Name></Style></Layer>
  <Layer><Name>alfa</Name><Title>Atlas</Title></Layer></Layer></Capability></WMS_Capabilities>)";

// The editor works on svc itself, and runChooser takes the place of showing a chooser: it gets the
// dialog, acts on it and returns true for OK. The inner block destroys the editor first, so the
// last checks see only what was left in svc.
TEST(WmsServiceEditor, PasswordMaskedChoosersFillRowsAndOkOrCancelDecide) {
    WMS_Type svc;
    svc.Navn = "Kort", svc.passwordString = "hemmeligt", svc.Layers = "alfa", svc.RefSys = "EPSG:25832";
    svc.Wmtver = "VERSION=1.3.0";
    {
        TWMSF2 editor(svc);
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("WMS Indstillinger"));
        auto* password = qobject_cast<QLineEdit*>(editor.ValueListEditor1->valueControl("Password"));
        ASSERT_TRUE(password);
        EXPECT_EQ(password->echoMode(), QLineEdit::Password);
        EXPECT_NE(password->displayText(), svc.passwordString);

        // "Temaer": sorted rows, a style for zeta through its row, both ticked.
        editor.runChooser = [](QDialog& d) {
            // A cast to a reference throws if another kind of dialog is opened, so the test fails
            // instead of reading the wrong window.
            auto& c = dynamic_cast<TWMSSelFeaF&>(d);
            EXPECT_EQ(Texts(c.CheckListBox1), QStringList({"Alt|top", "Sidste|zeta", "Atlas|alfa"}));
            // Rows read "title|name". alfa starts ticked because svc.Layers was "alfa", so
            // existing choices are found again by name.
            EXPECT_EQ(Texts(c.CheckListBox1, true), QStringList({"Atlas|alfa"}));
            c.CheckListBox1->setCurrentRow(1);
            EXPECT_TRUE(c.Button5->isEnabled());
            c.CheckListBox1->setCurrentRow(2);
            EXPECT_FALSE(c.Button5->isEnabled()); // alfa has no styles
            // Sorting goes by title and moves zeta from row 1 to row 2, which is why the tick
            // below is set on item 2.
            c.sortRows();
            EXPECT_EQ(Texts(c.CheckListBox1), QStringList({"Alt|top", "Atlas|alfa", "Sidste|zeta"}));
            // Styles are kept by layer name, not by row number, so they stay with their layer when
            // the rows are sorted.
            c.chosenStyles["zeta"] = "tynd";
            c.CheckListBox1->item(2)->setCheckState(Qt::Checked);
            return true;
        };
        // Hands the document straight to the editor, with no network. The number picks the
        // question: 1 themes, 2 reference system, 3 format, 4 the GetMap address.
        editor.capabilitiesRead(1, layersDoc);
        EXPECT_EQ(editor.ValueListEditor1->value("Temaer"), "alfa,zeta"); // the sorted order
        // Styles has one place for each layer, in the same order: alfa has none and leaves an
        // empty place before the comma, zeta gives "tynd". It is already in svc here, before
        // accept() is called.
        EXPECT_EQ(svc.Styles, ",tynd");

        // "Reference system": the row's system ticked at the start; the pick becomes the row.
        editor.runChooser = [](QDialog& d) {
            auto& c = dynamic_cast<TSelCRSF&>(d);
            EXPECT_EQ(c.windowTitle(), QStringLiteral("Vælg CRS"));
            // The document says "epsg:4326"; the list shows codes in upper case.
            EXPECT_EQ(Texts(c.CheckListBox1), QStringList({"EPSG:25832", "EPSG:4326"}));
            EXPECT_EQ(c.ticked(), "EPSG:25832");
            // This chooser holds a single choice, so ticking the second row must clear the first.
            c.itemClicked(c.CheckListBox1->item(1));
            EXPECT_EQ(Texts(c.CheckListBox1, true), QStringList({"EPSG:4326"}));
            return true;
        };
        editor.capabilitiesRead(2, layersDoc);
        EXPECT_EQ(editor.ValueListEditor1->value("Reference system"), "EPSG:4326");
        editor.runChooser = [](QDialog& d) {
            auto& c = dynamic_cast<TSelCRSF&>(d);
            EXPECT_EQ(c.windowTitle(), QStringLiteral("Vælg Format"));
            c.itemClicked(c.CheckListBox1->item(1));
            return true;
        };
        editor.capabilitiesRead(3, layersDoc);
        EXPECT_EQ(editor.ValueListEditor1->value("Format"), "image/jpeg");
        // An old address is put in first, so that an empty row afterwards proves it was cleared
        // and not merely never filled.
        editor.ValueListEditor1->setValue("GetMap - URL", "http://gammel");
        editor.capabilitiesRead(4, layersDoc); // no GetMap Get address: the row empties
        EXPECT_EQ(editor.ValueListEditor1->value("GetMap - URL"), "");
        editor.accept();
    }
    EXPECT_EQ(svc.Layers, "alfa,zeta");
    EXPECT_EQ(svc.RefSys, "EPSG:4326");
    EXPECT_EQ(svc.imageType, "image/jpeg");
    // Masking concerns only the display: the stored password comes through the edit unchanged.
    EXPECT_EQ(svc.passwordString, "hemmeligt");
}

// The service tables live in one state shared by the whole process. Resetting on both sides keeps
// rows made here from reaching other tests, and rows made elsewhere from reaching these.
class ServiceLists : public ::testing::Test {
  protected:
    void SetUp() override { resetSuite(); }
    void TearDown() override { resetSuite(); }
};

TEST_F(ServiceLists, MapEditorOkKeepsActiveAndTakesTheBoxCancelRestores) {
    SuiteTables& s = suite();
    s.wmsCount = 1;
    s.wmsList[0].Navn = "Kort", s.wmsList[0].Aktiv = true, s.wmsList[0].RefSys = "EPSG:25832";
    TWMSListF w;
    w.selectRow(0);
    // runEditor stands in for showing the editor: Ret21Click() passes it the dialog, and its
    // result says whether the edit is kept (true) or dropped (false).
    w.runEditor = [](QDialog& d) {
        auto& e = dynamic_cast<TWMSF2&>(d);
        // The chooser is cancelled, yet the document's box for EPSG:25832 is still taken. Its
        // minx=1, miny=2, maxx=3, maxy=4 give the 3 and 2 expected after OK.
        e.runChooser = [](QDialog&) { return false; };
        e.capabilitiesRead(2, layersDoc); // the reading leaves its boxes
        e.ValueListEditor1->setValue("Navn", "Ortofoto");
        e.ValueListEditor1->setValue("Max bredde", "");
        e.accept();
        return true;
    };
    w.Ret21Click();
    EXPECT_EQ(s.wmsList[0].Navn, "Ortofoto");
    EXPECT_TRUE(s.wmsList[0].Aktiv);
    EXPECT_EQ(s.wmsList[0].maxx, 3);
    EXPECT_EQ(s.wmsList[0].miny, 2);
    EXPECT_EQ(s.wmsList[0].minScale, "0"); // empty limits open as "0"
    EXPECT_EQ(w.CListBox1->item(0)->text(), "Ortofoto");
    w.runEditor = [](QDialog& d) {
        // The name is changed but accept() is not called, so both the table entry and the working
        // copy wmsEdit must come back to "Ortofoto".
        dynamic_cast<TWMSF2&>(d).ValueListEditor1->setValue("Navn", "Andet");
        return false;
    };
    w.Ret21Click();
    EXPECT_EQ(s.wmsList[0].Navn, "Ortofoto");
    EXPECT_EQ(s.wmsEdit.Navn, "Ortofoto");
}

TEST_F(ServiceLists, NewFeatureServiceCopiesTheLastOnlyFromTheThirdOn) {
    SuiteTables& s = suite();
    struct Case {
        int before;
        bool copied;
    } cases[] = {{1, false}, {2, true}};
    for (const Case& c : cases) {
        resetSuite();
        for (int i = 0; i < c.before; ++i) {
            s.wfsList[size_t(i)].Navn = QStringLiteral("S%1").arg(i);
            s.wfsList[size_t(i)].URL = QStringLiteral("http://127.0.0.1/%1").arg(i);
            s.wfsList[size_t(i)].Aktiv = true;
        }
        s.wfsCount = c.before;
        TWFSListF w;
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Web Feature Service (WFS)"));
        w.Ny1Click();
        // New services go to the end, so the entry sits at the index equal to the old count. With
        // two before, that is index 2, copied from index 1.
        const WFS_Type& n = s.wfsList[size_t(c.before)];
        EXPECT_EQ(n.Navn, "Ny WFS");
        EXPECT_FALSE(n.Aktiv);
        EXPECT_EQ(n.URL, c.copied ? s.wfsList[size_t(c.before - 1)].URL : QString()) << c.before;
        EXPECT_EQ(w.CListBox1->count(), c.before + 1);
    }
}

TEST_F(ServiceLists, FeatureEditorRowsAndTheTypeChooser) {
    SuiteTables& s = suite();
    s.wfsCount = 1;
    s.wfsList[0].Navn = "Huse", s.wfsList[0].Aktiv = true, s.wfsList[0].URL = "http://127.0.0.1/wfs?x=1";
    // "hu" is only the beginning of "huse", so a comparison by substring would tick a type that
    // was never chosen.
    s.wfsList[0].Layers = "hu";
    TWFSListF w;
    // Supplies the object codes that the Kode row offers. Each is a code and a description, and
    // only the code is stored: "VEJ Vejmidte" ends up as "VEJ".
    w.objectCodes = [] { return QStringList({"HUS Bygning", "VEJ Vejmidte"}); };
    w.selectRow(0);
    QString describe;
    w.runEditor = [&describe](QDialog& d) {
        auto& e = dynamic_cast<TWFSF2&>(d);
        EXPECT_EQ(e.windowTitle(), QStringLiteral("WFS indstillinger"));
        EXPECT_EQ(qobject_cast<QLineEdit*>(e.ValueListEditor1->valueControl("Password"))->echoMode(),
                  QLineEdit::Password);
        e.runChooser = [](QDialog& c) {
            auto& chooser = dynamic_cast<TWMSSelFeaF&>(c);
            EXPECT_EQ(Texts(chooser.CheckListBox1), QStringList({"Huse|huse", "|veje"}));
            EXPECT_EQ(Texts(chooser.CheckListBox1, true), QStringList()); // "hu" holds neither name
            chooser.tickAll(true);
            return true;
        };
        // The second type has no title, so its row begins with the bar. The "ms:" prefix is
        // dropped from both names, in the rows and in "Temaer".
        e.capabilitiesRead(1, R"(<WFS_Capabilities><FeatureTypeList><FeatureType><Name>ms:huse</Name>
            <Title>Huse</Title></FeatureType><FeatureType><Name>ms:veje</Name></FeatureType></FeatureTypeList></WFS_Capabilities>)");
        EXPECT_EQ(e.ValueListEditor1->value("Temaer"), "huse,veje");
        // The version must be set before the address is asked for: WFS 2.0.0 calls the parameter
        // TYPENAMES, where 1.x uses TYPENAME.
        e.ValueListEditor1->setValue("Versions-tekst", "VERSION=2.0.0");
        describe = e.requestAddress("DescribeFeatureType");
        e.ValueListEditor1->setValue("Kode", "VEJ Vejmidte");
        e.ValueListEditor1->setValue("Ikke BBOX filter", "JA");
        e.accept();
        return true;
    };
    w.Ret21Click();
    EXPECT_TRUE(describe.endsWith("&TYPENAMES=huse,veje")) << describe.toStdString();
    EXPECT_EQ(s.wfsList[0].Layers, "huse,veje");
    EXPECT_EQ(s.wfsList[0].kode, "VEJ");
    EXPECT_TRUE(s.wfsList[0].noFilter);
    EXPECT_TRUE(s.wfsList[0].Aktiv);
}

TEST_F(ServiceLists, ACoverageClickMakesTheOneActiveServiceAndItsEditorPicksOneCoverage) {
    SuiteTables& s = suite();
    // The count is used as the index and then raised, so A, B and C land at 0, 1 and 2 and
    // wcsCount ends at 3.
    for (const char* n : {"A", "B", "C"}) s.wcsList[size_t(s.wcsCount++)].Navn = n;
    s.wcsList[0].Aktiv = s.wcsList[2].Aktiv = true;
    TWCSListF w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("WEB Coverage Server (DHM)"));
    // Two services start active, so this shows that activating B clears the others on both sides
    // of it, in the table as well as in the check marks.
    w.activate(1);
    EXPECT_EQ(Texts(w.CListBox1, true), QStringList({"B"}));
    EXPECT_TRUE(!s.wcsList[0].Aktiv && s.wcsList[1].Aktiv && !s.wcsList[2].Aktiv);
    EXPECT_EQ(s.wcsIndex, 1);
    w.runEditor = [](QDialog& d) {
        auto& e = dynamic_cast<TWCSF2&>(d);
        EXPECT_EQ(e.windowTitle(), QStringLiteral("WCS Indstillinger"));
        e.runChooser = [](QDialog& c) {
            auto& chooser = dynamic_cast<TWMSSelFeaF&>(c);
            // Ticks both a and b, although a coverage service keeps only one; the list order then
            // decides that b is stored.
            chooser.tickAll(true);
            return true;
        };
        e.capabilitiesRead(1, R"(<WCS_Capabilities><ContentMetadata><CoverageOfferingBrief><name>a</name><label>A</label>
            </CoverageOfferingBrief><CoverageOfferingBrief><name>b</name></CoverageOfferingBrief></ContentMetadata></WCS_Capabilities>)");
        e.accept();
        return true;
    };
    w.Ret21Click();
    EXPECT_EQ(s.wcsList[1].Layers, "b"); // one coverage: the last ticked
    EXPECT_EQ(s.wcsList[1].maxWidth, "0");
}

// One map server is started for the whole group and shared by its tests, while the service tables
// are reset for each test.
class MapServerEditors : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        server = new test::MapServer;
        started = server->start();
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    void SetUp() override {
        // The server object is kept even when start() fails, because why() is read here for the
        // skip message. Skipping in SetUp() also keeps the test body from running.
        if (!started) GTEST_SKIP() << server->why().toStdString();
        resetSuite();
    }
    void TearDown() override { resetSuite(); }
    static test::MapServer* server;
    static bool started;
};
// Static data members that are not inline need a definition outside the class, or the program does
// not link.
test::MapServer* MapServerEditors::server = nullptr;
bool MapServerEditors::started = false;

// Counts the named layers in the server's document with xmllint, apart from the editor's own
// reading, and compares that number with the chooser's rows.
TEST_F(MapServerEditors, LayerRowsMatchTheDocumentsNamedLayersAndCrsTheMapfilesSystems) {
    WMS_Type svc;
    svc.URL = server->url() + "?";
    svc.Wmtver = "VERSION=1.3.0";
    const HttpResult doc = HttpGetNow({WmsCapabilitiesUrl(svc), QString(), QString(), QString(), false, QString()});
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write(doc.body);
    // xmllint is a separate process and sees only what has left the write buffer.
    file.flush();
    QString count;
    // local-name() is needed because a WMS 1.3.0 document has a default namespace, and a plain
    // "//Layer" would match nothing.
    ASSERT_TRUE(test::RunTool("xmllint", {"--xpath", "count(//*[local-name()=\"Layer\"]/*[local-name()=\"Name\"])",
                                          file.fileName()},
                              &count));
    TWMSF2 editor(svc);
    // -1 means no chooser has opened yet. Starting at 0 would end the wait below at once.
    int rows = -1;
    QStringList systems;
    // One function serves both questions: a pointer cast gives null for the other kind of dialog,
    // so only the matching variable is set. Returning false cancels, leaving the service as it
    // was.
    editor.runChooser = [&](QDialog& d) {
        if (auto* c = dynamic_cast<TWMSSelFeaF*>(&d)) rows = c->CheckListBox1->count();
        if (auto* c = dynamic_cast<TSelCRSF*>(&d)) systems = Texts(c->CheckListBox1);
        return false;
    };
    editor.getCapability(1);
    // getCapability() returns before the answer is in, so the test waits for the chooser to open.
    ASSERT_TRUE(WaitFor([&] { return rows >= 0; }));
    EXPECT_EQ(rows, count.trimmed().toInt());
    EXPECT_GT(rows, 0);
    editor.getCapability(2);
    ASSERT_TRUE(WaitFor([&] { return !systems.isEmpty(); }));
    for (const char* crs : {"EPSG:25832", "EPSG:4326", "EPSG:3857"}) EXPECT_TRUE(systems.contains(crs)) << crs;
}

TEST_F(MapServerEditors, FitTakesTheBoxOfTheServicesSystem) {
    SuiteTables& s = suite();
    s.wmsCount = 1;
    s.wmsList[0].Navn = "Kort", s.wmsList[0].URL = server->url() + "?", s.wmsList[0].Wmtver = "VERSION=1.1.1";
    s.wmsList[0].RefSys = "EPSG:25832";
    TWMSListF w;
    w.selectRow(0);
    // Stays empty until the callback arrives, which tells "not yet answered" apart from a box of
    // zeros.
    std::optional<WMS_Type> fitted;
    w.onFit = [&fitted](const WMS_Type& svc) { fitted = svc; };
    w.ilpas1Click();
    ASSERT_TRUE(WaitFor([&] { return fitted.has_value(); }));
    // The expected limits are the test server's own extent; a difference of up to one unit is
    // accepted on each side.
    EXPECT_NEAR(fitted->minx, test::MapServer::minE, 1);
    EXPECT_NEAR(fitted->maxx, test::MapServer::maxE, 1);
    EXPECT_NEAR(fitted->miny, test::MapServer::minN, 1);
    EXPECT_NEAR(fitted->maxy, test::MapServer::maxN, 1);
    EXPECT_EQ(s.wmsList[0].maxx, 0); // only the working copy takes the box
}

} // namespace
} // namespace kvp::web
