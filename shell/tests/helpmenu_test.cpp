// The shell's Help menu: the home page and the support mail are always enabled, open the
// address of the registry, and say so in Danish while none is set.
#include "shelltest.h"

#include "common/dialogs/helplinks.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

// Takes the links the program hands to the desktop.
class LinkCatcher : public QObject {
    Q_OBJECT
  public:
    LinkCatcher() {
        for (const char* scheme : {"http", "https", "mailto"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
    }
    ~LinkCatcher() override {
        for (const char* scheme : {"http", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    QStringList opened;
  public slots:
    void open(const QUrl& url) { opened << url.toString(QUrl::FullyEncoded); }
};

class HelpMenuTest : public ShellTest {};

TEST_F(HelpMenuTest, HomePageAndSupportMailAreAlwaysOnAndOpenTheirAddress) {
    using kvp::HelpLink;
    const struct {
        const char* entry;
        HelpLink link;
        const char* value;
        const char* address;
        const char* opened;
    } cases[] = {
        {"HomePage", HelpLink::HomePage, "Homepage", " www.landmaaler.example ", "http://www.landmaaler.example"},
        {"SupportMail", HelpLink::SupportMail, "Supportmail", "hj@landmaaler.example",
         "mailto:hj@landmaaler.example?Subject=Kvp&Body="},
    };
    for (const auto& c : cases) {
        kvp::platform::Registry::user().deleteKey(QStringLiteral("Software\\Kvp"));
        presenter.clear();
        LinkCatcher links;
        for (const QStringList& arguments : {QStringList(), QStringList{DemoProject()}}) {
            auto w = Window(arguments);
            QAction* a = w->action(QLatin1String(c.entry));
            ASSERT_TRUE(a) << c.entry;
            EXPECT_TRUE(a->isEnabled()) << c.entry << (arguments.isEmpty() ? " without" : " with") << " a project";
        }
        auto w = Window({});
        presenter.clear();
        w->action(QLatin1String(c.entry))->trigger();
        EXPECT_EQ(Messages(), QStringList{kvp::missingAddressText(c.link)}) << c.entry;
        EXPECT_TRUE(links.opened.isEmpty()) << c.entry;

        kvp::platform::Registry::user().writeText(QStringLiteral("Software\\Kvp"), QLatin1String(c.value),
                                                  QLatin1String(c.address));
        presenter.clear();
        w->action(QLatin1String(c.entry))->trigger();
        EXPECT_TRUE(Messages().isEmpty()) << Joined(Messages());
        EXPECT_EQ(links.opened, QStringList{QLatin1String(c.opened)}) << c.entry;
    }
}

} // namespace

#include "helpmenu_test.moc"
