// The editor's Help menu: the home page and the support mail open the address of the
// registry and say so in Danish while none is set; the drawing shortcuts read as Danish.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/mavtestapp.h"

#include "common/data/suitestate.h"
#include "common/dialogs/helplinks.h"
#include "editor/procedures/drawingstate.h"
#include "platform/messages.h"
#include "platform/registry.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>

#include <memory>

namespace {
// Triggers entries of the Help menu and observes the two ways they can answer: a message recorded
// by the scripted presenter, or a link caught before it reaches the desktop. Each link entry is
// triggered twice on the same window, first with no address in the registry and then with one
// written, so exactly one of the two outcomes is expected each time. Registry, suite and drawing
// are shared state and are reset before each test.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);

// Takes the links the program hands to the desktop.
class LinkCatcher : public QObject {
    Q_OBJECT
  public:
    // Qt calls the handler by its slot name, so "open" has to stay a slot of this class with a
    // QUrl parameter.
    LinkCatcher() {
        for (const char* scheme : {"http", "https", "mailto"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
    }
    // Qt keeps a pointer to the handler object, so the schemes are released before the object is
    // gone.
    ~LinkCatcher() override {
        for (const char* scheme : {"http", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    QStringList opened;
  public slots:
    // The fully encoded form keeps the comparison with the expected text exact, including the
    // query of the mail link.
    void open(const QUrl& url) { opened << url.toString(QUrl::FullyEncoded); }
};
} // namespace

namespace kvp {
namespace {

// The entry of the menu bar's "&Hjælp" menu with text; null when there is none.
QAction* helpEntry(TMavMainForm& form, const char* text) {
    for (QAction* menu : form.menuBar()->actions())
        if (menu->text() == QStringLiteral("&Hjælp") && menu->menu())
            for (QAction* a : menu->menu()->actions())
                if (a->text() == QString::fromUtf8(text)) return a;
    return nullptr;
}

class HelpMenu : public ::testing::Test {
  protected:
    void SetUp() override {
        resetSuite();
        resetDrawing();
        platform::Registry::user().deleteKey(QStringLiteral("Software\\Kvp"));
    }
    platform::ScriptedPresenter presenter;
    platform::ScopedPresenter scoped{presenter};
};

TEST_F(HelpMenu, HomePageAndSupportMailOpenTheirAddressOrSaySoWhenNoneIsSet) {
    const struct {
        const char* entry;
        HelpLink link;
        const char* value;
        const char* address;
        const char* opened;
    } cases[] = {
        {"Kvp &Hjemmeside", HelpLink::HomePage, "Homepage", "https://www.landmaaler.example/kvp",
         "https://www.landmaaler.example/kvp"},
        {"&Mail til Kvp support", HelpLink::SupportMail, "Supportmail", " hj@landmaaler.example ",
         "mailto:hj@landmaaler.example?Subject=Kvp&Body="},
    };
    TMavMainForm form;
    for (const auto& c : cases) {
        // Clears the value written by the previous case, so each entry starts without an address.
        platform::Registry::user().deleteKey(QStringLiteral("Software\\Kvp"));
        LinkCatcher links;
        QAction* a = helpEntry(form, c.entry);
        ASSERT_TRUE(a) << c.entry;
        EXPECT_TRUE(a->isEnabled()) << c.entry;
        presenter.clear();
        a->trigger();
        ASSERT_EQ(presenter.shown().size(), 1u) << c.entry;
        EXPECT_EQ(presenter.shown()[0].text, missingAddressText(c.link));
        EXPECT_TRUE(links.opened.isEmpty()) << c.entry;

        // The window is not rebuilt after this, so the entry has to read the registry when it is
        // triggered.
        platform::Registry::user().writeText(QStringLiteral("Software\\Kvp"), QLatin1String(c.value),
                                             QLatin1String(c.address));
        // Removes the message of the first trigger; otherwise the check for silence below would
        // fail on it.
        presenter.clear();
        a->trigger();
        EXPECT_TRUE(presenter.shown().isEmpty()) << c.entry;
        EXPECT_EQ(links.opened, QStringList{QLatin1String(c.opened)}) << c.entry;
    }
}

TEST_F(HelpMenu, DrawingShortcutsReadAsDanish) {
    TMavMainForm form;
    QAction* a = helpEntry(form, "&Tastatur genveje - Tegn");
    ASSERT_TRUE(a);
    a->trigger();
    ASSERT_EQ(presenter.shown().size(), 1u);
    const QString text = presenter.shown()[0].text;
    EXPECT_TRUE(text.contains(QStringLiteral("<I> - Indtast koordinater"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Indtest"))) << text.toStdString();
}

} // namespace
} // namespace kvp

#include "helpmenu_test.moc"
