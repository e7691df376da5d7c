// The menus and tool bar: the table's captions, which entries are enabled, the front-end
// forms that come alive once registered, editing a file, and a screenshot of the window.
#include "shelltest.h"

#include "common/dialogs/texteditorhost.h"
#include "shell/core/menutable.h"
#include "shell/formregistry.h"

#include "common/dialogs/kvpparamform.h"
#include "common/dialogs/texteditor/editform.h"

#include <QMenuBar>
#include <QStatusTipEvent>

#include <QToolBar>
#include <Qsci/qsciscintilla.h>

using namespace kvp;
using namespace kvp::shell;

class MenusTest : public ShellTest {
  protected:
    void TearDown() override {
        for (const char* f : {"Tkvp3aForm", "TDXFFORM"})
            UnregisterShellForm(f);
        setBuiltinTextEditor({});
        ShellTest::TearDown();
    }
    static QStringList Captions(const QMenu* m) {
        QStringList c;
        for (const QAction* a : m->actions())
            if (!a->isSeparator() && a->isVisible()) c << a->text();
        return c;
    }
};

TEST_F(MenusTest, MenuBarAndToolBarHoldTheEntriesInOrder) {
    auto w = Window({DemoProject()});
    QStringList bar;
    for (const QAction* a : w->menuBar()->actions())
        if (a->isVisible()) bar << a->text();
    EXPECT_EQ(bar, QStringList({"&Filer", "&Rediger", "Rå&data", "&Obs.", "&Koordinater", "F&unktioner",
                                "&Special", "&Hjælp"}));
    EXPECT_EQ(Captions(w->menu("Filer")),
              QStringList({"Å&bn projekt ...", "Ge&m Som...", "Initialisé&r", "&Hent Adm. data",
                           "Gem Adm. &data", "&Udskriv", "Si&de opsætning...", "Projekt &genvej",
                           "&Indstillinger", "Spe&cial-menu", "&Afslut"}));
    EXPECT_EQ(Captions(w->menu("Koordinater")),
              QStringList({"&Editér", "&Mav", "Mav &3D", "&Regnemaskine", "&DSFL konvertering",
                           "DX&F konvertering", "&Microstation konvertering", "&Tekst-fil konvertering",
                           "&Hjælpefunktioner", "S&ystem transformationer"}));
    EXPECT_EQ(Captions(w->menu("Utilities")),
              QStringList({"&Sortering", "Sammenlæg  &kataloger", "&Differens mellem kataloger", "&Filter",
                           "&Opret kodetabel"}));
    EXPECT_EQ(Captions(w->menu("ObsFromRaw")).size(), 9);
    EXPECT_EQ(w->action("FileOpen")->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(w->action("EditPaste")->shortcut(), QKeySequence("Ctrl+V"));
    EXPECT_FALSE(w->menu("ArcView")->menuAction()->isVisible());
    EXPECT_FALSE(w->menu("MapInfo")->menuAction()->isVisible());

    QStringList tools;
    for (const QAction* a : w->ToolBar1->actions())
        tools << (a->isSeparator() ? QStringLiteral("|") : a->toolTip());
    EXPECT_EQ(tools,
              QStringList({"Åbn projekt", "Gem projekt", "Udskriv projekt-oplysninger", "Regnemaskine",
                           "Mav - Kvp Grafisk Editor", "Kvp Editor", "Import/Export", "Kvp indstillinger",
                           "|", "Konvertér fra rådata", "Detailmåling", "Netudjævning"}));
}

TEST_F(MenusTest, EntriesOfUnbuiltFormsStayDisabledUntilTheirFormIsThere) {
    auto w = Window({DemoProject()});
    for (const char* e :
         {"Mav", "KvpToDsfl", "KvpToDxf", "DxfToKvp", "Sort", "Horizontal", "Detail", "Network", "ExtractFix",
          "ObsImportLeica", "ObsExportLeica", "ToolRawData", "ToolDetail", "ToolMav"})
        EXPECT_FALSE(w->action(e)->isEnabled()) << e;

    QList<FormPreset> opened;
    RegisterShellForm("TDXFFORM", [&](QWidget* owner, const FormPreset& p) {
        EXPECT_EQ(owner, w.get());
        opened << p;
    });
    RegisterShellForm("Tkvp3aForm", [&](QWidget*, const FormPreset& p) { opened << p; });
    w->enableMenus(true);
    EXPECT_TRUE(w->action("KvpToDxf")->isEnabled());
    EXPECT_FALSE(w->action("KvpToDsfl")->isEnabled());
    w->action("DxfToKvp")->trigger();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].number, 3);
    EXPECT_EQ(opened[0].caption, "DXF --> Kvp");

    // The raw-data button repeats the last import chosen from the menu, Leica at first.
    ASSERT_TRUE(w->action("ToolRawData")->isEnabled());
    w->action("ToolRawData")->trigger();
    w->action("ObsImportSokkia")->trigger();
    w->action("ToolRawData")->trigger();
    ASSERT_EQ(opened.size(), 4);
    EXPECT_EQ(opened[1].caption, "Leica --> Kvp");
    EXPECT_EQ(opened[2].number, 4);
    EXPECT_EQ(opened[3].caption, "Sokkia --> Kvp");
    EXPECT_EQ(platform::Registry::user().readText("Software\\Kvp", "StdSurveyFmt"), "4");
    // An export preset is not stored.
    w->action("ObsExportLandXml")->trigger();
    EXPECT_EQ(opened.last().number, 11);
    // Leica SKI converts nothing: its entries stay off with the form there.
    EXPECT_FALSE(w->action("ObsExportLeicaSki")->isEnabled());
    EXPECT_FALSE(w->action("ObsImportLeicaSki")->isEnabled());
    EXPECT_EQ(platform::Registry::user().readText("Software\\Kvp", "StdSurveyFmt"), "4");
}

TEST_F(MenusTest, EnableRulesWithoutAWindow) {
    Availability none;
    Availability all;
    all.formBuilt = [](const QString&) { return true; };
    all.programInstalled = [](const QString&) { return true; };
    all.editorAvailable = true;
    const QList<MenuEntry> menus = MainMenuEntries();
    struct Case {
        const char* entry;
        bool withoutProject; // all available, no project
        bool withProject;    // all available, a project
        bool nothingThere;   // nothing available, a project
    } cases[] = {
        {"FileOpen", true, true, true},       {"Exit", true, true, true},
        {"ToClassic", true, true, true},      {"About", true, true, true},
        {"HomePage", true, true, true},       {"FileSaveAs", false, true, true},
        {"Settings", false, true, true},      {"CoordEdit", false, true, false},
        {"Sort", false, true, false},         {"Calculator", false, true, false},
        {"ClassicDetail", false, true, true}, {"ClassicDhm", false, true, false},
        {"KvpToMif", false, false, false},    {"ToWindows", true, true, true},
    };
    for (const Case& c : cases) {
        const MenuEntry* e = FindEntry(menus, c.entry);
        ASSERT_TRUE(e) << c.entry;
        EXPECT_EQ(EntryEnabled(*e, false, all), c.withoutProject) << c.entry;
        EXPECT_EQ(EntryEnabled(*e, true, all), c.withProject) << c.entry;
        EXPECT_EQ(EntryEnabled(*e, true, none), c.nothingThere) << c.entry;
    }
    // The raw-data button follows the stored format: 7 (an export) and 1 open nothing.
    const QList<MenuEntry> tools = ToolBarEntries();
    const MenuEntry* raw = FindEntry(tools, "ToolRawData");
    EXPECT_TRUE(EntryEnabled(*raw, true, all, 12));
    EXPECT_FALSE(EntryEnabled(*raw, true, all, 7));
    EXPECT_FALSE(EntryEnabled(*raw, true, all, 1));
}

TEST_F(MenusTest, EditEntriesOpenTheChosenFileInTheEditorWindow) {
    const QString demo = DemoProject();
    {
        auto w = Window({demo});
        EXPECT_FALSE(w->action("CoordEdit")->isEnabled()); // the project asks for a window that is not there
    }
    QStringList edited;
    setBuiltinTextEditor([&](const QString& file, bool modal) {
        EXPECT_FALSE(modal);
        edited << file;
    });
    auto w = Window({demo});
    ASSERT_TRUE(w->action("CoordEdit")->isEnabled());
    presenter.answerFiles(platform::FileChoice{{demo + "/punkter.pkt"}, 1});
    w->action("CoordEdit")->trigger();
    EXPECT_EQ(edited, QStringList({demo + "/punkter.pkt"}));
    EXPECT_EQ(presenter.lastFileRequest()->caption, "Åbn punktkatalog");
    presenter.answerFiles(std::nullopt);
    w->action("RawEdit")->trigger();
    EXPECT_EQ(presenter.lastFileRequest()->caption, "Åbn rådatafil");
    EXPECT_EQ(presenter.lastFileRequest()->fileName, "*.GEO");
    EXPECT_EQ(edited.size(), 1);
}

TEST_F(MenusTest, EditorButtonLetsTheEditorWindowKeepItsChangesFirst) {
    const QString demo = DemoProject();
    QStringList edited;
    setBuiltinTextEditor([&](const QString& file, bool) { edited << file; });
    bool keepPending = false; // the user cancels the window's save question
    int asked = 0;
    ShellOptions options = Options({demo});
    options.checkEditorSave = [&] {
        ++asked;
        return keepPending;
    };
    TKVPmain w(options);
    w.action("ToolEditor")->trigger();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(presenter.lastFileRequest()); // nothing was offered
    keepPending = true;
    presenter.answerFiles(platform::FileChoice{{demo + "/a.pkt"}, 1});
    w.action("ToolEditor")->trigger();
    EXPECT_EQ(presenter.lastFileRequest()->caption, "Åbn katalog");
    EXPECT_EQ(edited, QStringList({demo + "/a.pkt"}));
}

TEST_F(MenusTest, ScreenshotOfTheWindowAndItsMenus) {
    auto w = Window({DemoProject()});
    const QImage main(saveScreenshot(w.get(), "kvp_main"));
    EXPECT_EQ(w->windowTitle(), "Kvp Version 6.6.0 - DEMO");
    EXPECT_FALSE(w->StartPanel->isVisible());
    EXPECT_TRUE(w->EditOpgave->isVisible());
    EXPECT_EQ(w->EditOpgave->text(), "DEMO");
    EXPECT_GT(countPixels(main, rectIn(w->EditOpgave, w.get()), isDark), 0); // the job is drawn
    for (const char* name : {"Filer", "Obs", "Koordinater", "FunktionerWindows", "Hjaelp"}) {
        QMenu* m = w->menu(name);
        m->popup(w->mapToGlobal(QPoint(0, 0)));
        QApplication::processEvents();
        EXPECT_TRUE(m->isVisible()) << name;
        const QImage picture = m->grab().toImage();
        picture.save(screenshotFolder() + "/kvp_menu_" + QString::fromLatin1(name) + ".png");
        // The entries' texts are drawn: the first entry's row holds more than its background.
        QAction* first = nullptr;
        for (QAction* a : m->actions())
            if (a->isVisible() && !a->isSeparator() && !first) first = a;
        ASSERT_TRUE(first) << name;
        const QRect row = m->actionGeometry(first);
        const QColor background = picture.pixelColor(row.right() - 1, row.top() + 1);
        EXPECT_GT(countPixels(picture, row,
                              [&](const QColor& c) { return std::abs(c.lightness() - background.lightness()) > 60; }),
                  0)
            << name;
        m->hide();
    }
    EXPECT_EQ(w->menu("Filer")->actions().first()->text(), "Å&bn projekt ...");
    QMenu* sub = w->menu("Dxf");
    sub->popup(w->mapToGlobal(QPoint(0, 0)));
    QApplication::processEvents();
    sub->grab().save(screenshotFolder() + "/kvp_menu_Dxf.png");
    sub->hide();
    auto empty = Window({"/no/such/folder"});
    const QImage start(saveScreenshot(empty.get(), "kvp_start"));
    EXPECT_TRUE(empty->StartPanel->isVisible());
    EXPECT_EQ(empty->windowTitle(), "Kvp Version 6.6.0");
    // The start picture shows: mostly its pale blue sky.
    const QRect picture = rectIn(empty->StartImage, empty.get());
    const int sky =
        countPixels(start, picture, [](const QColor& c) { return c.blue() > 220 && c.blue() - c.red() > 12; });
    EXPECT_GT(sky, picture.width() * picture.height() / 3);
}

TEST_F(MenusTest, HintsShowInTheFirstStatusPanel) {
    auto w = Window({DemoProject()});
    QStatusTipEvent tip(w->action("Settings")->statusTip());
    QApplication::sendEvent(w.get(), &tip);
    EXPECT_EQ(w->StatusPanel[0]->text(), "Kvp indstillinger");
    QStatusTipEvent none{QString()};
    QApplication::sendEvent(w.get(), &none);
    EXPECT_EQ(w->StatusPanel[0]->text(), "DEMO");
}

TEST_F(MenusTest, SettingsOpenOnTheGeneralPageAndTheThemeIsStored) {
    auto w = Window({DemoProject()});
    int page = -1;
    whenModal([&](QWidget* modal) {
        auto* form = qobject_cast<TKvpParamForm*>(modal);
        ASSERT_TRUE(form);
        page = form->Pages->currentIndex();
        form->CancelButton->click();
    });
    w->action("Settings")->trigger();
    EXPECT_EQ(page, 0);
    EXPECT_EQ(platform::Registry::user().readText("Software\\Kvp", "WinTheme"), "Windows");
}

TEST_F(MenusTest, TheSuitesEditorWindowShowsTheChosenCatalogue) {
    const QString demo = DemoProject();
    ASSERT_TRUE(WriteText(demo + "/demo.pkt", " 6 1 K 1000.000 2000.000 10.000\r\n"));
    TEditForm editor;
    RegisterEditForm(&editor);
    auto w = Window({demo});
    ASSERT_TRUE(w->action("CoordEdit")->isEnabled());
    presenter.answerFiles(platform::FileChoice{{demo + "/demo.pkt"}, 1});
    w->action("CoordEdit")->trigger();
    EXPECT_TRUE(editor.isVisible());
    EXPECT_TRUE(editor.KvpEditor->text().contains("1000.000 2000.000"))
        << editor.KvpEditor->text().toStdString();
    editor.hide();
}
