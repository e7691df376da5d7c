// The keypad's decimal key through the application filter: typed into a line edit, seen by a
// widget's own filter, and passed to a parent once when the receiver ignores it.
#include "editor/shell/app/keypadfilter.h"

#include "common/dialogs/tests/dialogtest.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace kvp {
namespace {

// The filter on the shared test application, installed once for the run.
const bool keypadFilterInstalled = [] {
    struct Installer : testing::Environment {
        void SetUp() override { InstallKeypadDecimalFilter(*qApp); }
    };
    testing::AddGlobalTestEnvironment(new Installer);
    return true;
}();

struct SeenKey {
    QEvent::Type type;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

// Records the key events that reach the widget it watches.
class KeyRecorder : public QObject {
  public:
    std::vector<SeenKey> seen;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
            const auto* k = static_cast<QKeyEvent*>(e);
            seen.push_back({e->type(), k->key(), k->modifiers(), k->text()});
        }
        return false;
    }
};

// Sends the key's press and release to w; ignored: the events start ignored, as a key that
// a widget has already passed on.
void pressAndRelease(QWidget* w, int key, Qt::KeyboardModifiers mods, const char* text,
                     bool ignored = false) {
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent e(type, key, mods, QString::fromLatin1(text));
        if (ignored) e.ignore();
        QApplication::sendEvent(w, &e);
    }
}

TEST(KeypadFilter, TheKeypadDecimalTypesAFullStopAndOtherKeysPass) {
    const struct {
        const char* name;
        int key;
        Qt::KeyboardModifiers mods;
        const char* text;
        const char* typed; // the edit's text after the key, from "ab" with the cursor after "a"
    } cases[] = {
        {"keypad comma", Qt::Key_Comma, Qt::KeypadModifier, ",", "a.b"},
        {"keypad period", Qt::Key_Period, Qt::KeypadModifier, ".", "a.b"},
        {"keypad delete with a comma", Qt::Key_Delete, Qt::KeypadModifier, ",", "a.b"},
        {"keypad delete, Num Lock off", Qt::Key_Delete, Qt::KeypadModifier, "", "a"},
        {"main keyboard comma", Qt::Key_Comma, Qt::NoModifier, ",", "a,b"},
        {"keypad digit", Qt::Key_5, Qt::KeypadModifier, "5", "a5b"},
        {"shifted keypad comma", Qt::Key_Comma, Qt::KeypadModifier | Qt::ShiftModifier, ",", "a.b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit edit(QStringLiteral("ab"));
        edit.setCursorPosition(1);
        KeyRecorder recorder;
        edit.installEventFilter(&recorder);
        pressAndRelease(&edit, c.key, c.mods, c.text);
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.typed));

        const bool turned = QString::fromLatin1(c.typed) == QStringLiteral("a.b");
        ASSERT_EQ(recorder.seen.size(), 2u);
        for (const SeenKey& k : recorder.seen) {
            EXPECT_EQ(k.key, turned ? int(Qt::Key_Period) : c.key);
            EXPECT_EQ(k.text, turned ? QStringLiteral(".") : QString::fromLatin1(c.text));
            EXPECT_EQ(bool(k.modifiers & Qt::KeypadModifier), !turned && (c.mods & Qt::KeypadModifier));
        }
        EXPECT_EQ(recorder.seen[0].type, QEvent::KeyPress);
        EXPECT_EQ(recorder.seen[1].type, QEvent::KeyRelease);
    }
}

TEST(KeypadFilter, AnIgnoredFullStopReachesTheParentOnce) {
    QWidget parent;
    auto* child = new QWidget(&parent); // a plain widget ignores keys
    KeyRecorder recorder;
    parent.installEventFilter(&recorder);
    pressAndRelease(child, Qt::Key_Comma, Qt::KeypadModifier, ",", true);
    ASSERT_EQ(recorder.seen.size(), 2u);
    EXPECT_EQ(recorder.seen[0].type, QEvent::KeyPress);
    EXPECT_EQ(recorder.seen[0].key, int(Qt::Key_Period));
    EXPECT_EQ(recorder.seen[1].type, QEvent::KeyRelease);
}

TEST(KeypadFilter, KeysFromTheWindowSystemReachTheFocusOnce) {
    QWidget window;
    auto* edit = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(edit);
    KeyRecorder recorder;
    window.installEventFilter(&recorder);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QTest::keyClick(window.windowHandle(), Qt::Key_Comma, Qt::KeypadModifier);
    QTest::keyClick(window.windowHandle(), Qt::Key_1, Qt::KeypadModifier);
    EXPECT_EQ(edit->text(), QStringLiteral(".1"));
}

} // namespace
} // namespace kvp
