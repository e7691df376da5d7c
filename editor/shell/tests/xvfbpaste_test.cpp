// "Sæt ind" under a real X server (Xvfb): the clipboard filled by xclip with a catalogue line,
// a PNG picture and nothing. The checks run in a child run of this test program.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/answeringservices.h"
#include "editor/shell/tests/demoproject.h"
#include "editor/shell/tests/mavtestapp.h"
#include "platform/tests/xwindowcheck.h"

#include "editor/procedures/drawingstate.h"
#include "platform/messages.h"
#include "platform/tests/xserver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace {
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

const char* childVariable = "KVP_XVFB_PASTE";

// xclip owning the clipboard with the file's content as type until it is stopped.
class ClipboardOwner {
  public:
    // With -quiet xclip stays in the foreground. Otherwise it would fork and leave a background
    // process owning the clipboard, which the destructor could not stop. An empty type leaves out
    // -t, so xclip offers the content as text.
    ClipboardOwner(const QString& file, const QString& type) {
        QStringList args{QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("clipboard")};
        if (!type.isEmpty()) args << QStringLiteral("-t") << type;
        args << QStringLiteral("-i") << file;
        m_xclip.start(QStringLiteral("xclip"), args);
        m_xclip.waitForStarted(5000);
    }
    // Asks xclip to end, kills it if it has not gone within 3 seconds, and waits once more so that
    // the QProcess is not destroyed while its process still runs.
    ~ClipboardOwner() {
        m_xclip.terminate();
        if (!m_xclip.waitForFinished(3000)) m_xclip.kill();
        m_xclip.waitForFinished(1000);
    }
    ClipboardOwner(const ClipboardOwner&) = delete;
    ClipboardOwner& operator=(const ClipboardOwner&) = delete;

  private:
    QProcess m_xclip;
};

// Waits until the clipboard offers what the test put there.
bool waitFor(const std::function<bool(const QMimeData*)>& ready) {
    // A started xclip does not yet mean an owned clipboard, so this polls for up to 10 seconds.
    // Events must be processed in between, or Qt would not learn of the new owner. On timeout the
    // result is false, and the callers' ASSERT ends the test.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 10000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        // Fetched anew in each pass, because the clipboard owns the object and may replace it when
        // the owner changes.
        const QMimeData* m = QApplication::clipboard()->mimeData();
        if (m && ready(m)) return true;
        QTest::qWait(50);
    }
    return false;
}

TEST(XvfbPasteChild, CatalogueTextPictureAndNothing) {
    const QString folder = qEnvironmentVariable(childVariable);
    if (folder.isEmpty()) GTEST_SKIP() << "only in the child run under Xvfb";
    QTemporaryDir project;
    loadProject(copyDemo(project));
    auto form = std::make_unique<TMavMainForm>();
    form->resize(800, 600);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->kvpplot(QString());
    test::Answers answers;
    platform::ScriptedPresenter presenter;
    platform::ScopedPresenter scopedPresenter(presenter);
    {
        // The services hold pointers to form and answers, so this inner block ends before the form
        // is closed and either of them is destroyed.
        const ScopedDrawingServices services(DrawingServices{form.get(), form.get(), form.get(), &answers});
        const ScopedCommandServices commands(answers);
        DrawingState& d = drawing();

        const QString text = folder + QStringLiteral("/clip.txt");
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("6,501,K1,6224000.0,575000.0\r\n");
        // Closing writes out the buffered text before xclip opens the file.
        f.close();
        {
            const ClipboardOwner owner(text, QString());
            ASSERT_TRUE(waitFor([](const QMimeData* m) { return m->text().startsWith(QStringLiteral("6,501")); }));
            form->Paste1Click();
        }
        // The ASSERT also guards offered[0] below. Each record pairs the choices with the index
        // that was taken.
        ASSERT_EQ(answers.offered.size(), 1);
        EXPECT_EQ(answers.offered[0].first.value(answers.offered[0].second), QStringLiteral("Hent som KVP punkt-format"));
        ASSERT_NE(d.pointHead, nullptr);
        // The second field of the pasted line, 501, has become the point's number.
        EXPECT_EQ(d.pointHead->pktnr.trimmed(), QStringLiteral("501"));

        const QString png = folder + QStringLiteral("/clip.png");
        // Width and height differ, so swapped sides would show in the size check.
        QImage picture(16, 8, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        ASSERT_TRUE(picture.save(png, "PNG"));
        const QString saved = folder + QStringLiteral("/clip.bmp");
        // The file answer is queued first, since the question comes up while Paste1Click is
        // running.
        presenter.answerFiles(platform::FileChoice{{saved}, 1});
        {
            const ClipboardOwner owner(png, QStringLiteral("image/png"));
            ASSERT_TRUE(waitFor([](const QMimeData* m) { return m->hasImage(); }));
            form->Paste1Click();
        }
        EXPECT_TRUE(answers.infos.contains(QStringLiteral("1. Gem billede #2. Udpeg område")))
            << answers.infos.join('|').toStdString();
        // If nothing was saved, this image is null and the size check fails. BMP keeps colours
        // exactly, so the blue can be compared without tolerance.
        const QImage back(saved);
        EXPECT_EQ(back.size(), QSize(16, 8));
        EXPECT_EQ(back.pixelColor(3, 3), QColor(Qt::blue));

        const QString empty = folder + QStringLiteral("/empty.txt");
        QFile e(empty);
        ASSERT_TRUE(e.open(QIODevice::WriteOnly));
        e.close();
        {
            const ClipboardOwner owner(empty, QString());
            // The picture from the round before must be gone as well, not just the text.
            ASSERT_TRUE(waitFor([](const QMimeData* m) { return !m->hasImage() && m->text().isEmpty(); }));
            form->Paste1Click();
        }
        EXPECT_TRUE(answers.errors.contains(QStringLiteral("Ingen data i udklipsholder")))
            << answers.errors.join('|').toStdString();
        d.drawingChanged = false;
    }
    form->close();
}

TEST(XvfbPaste, TheClipboardOfARealXServer) {
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbPasteChild.*"), 1);
}

} // namespace
} // namespace kvp
