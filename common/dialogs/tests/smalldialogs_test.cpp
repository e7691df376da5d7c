/*
 * Tests the spectrum colours and the small dialogs. Most dialog tests use a ScriptedPresenter,
 * which hands out prepared answers and records what was shown, so no window has to open. The
 * picker test also runs under a WidgetPresenter, where whenModal operates the real window. A
 * ScopedPresenter puts the chosen presenter in force for its block. The spectrum range and the
 * suite state are shared, so the tests that change them put them back at the end.
 */
#include "common/dialogs/smalldialogs.h"

#include "common/data/suitestate.h"
#include "common/dialogs/editorservices.h"
#include "common/dialogs/wavelengthcolours.h"
#include "common/dialogs/widgetpresenter.h"
#include "dialogtest.h"

using namespace kvp;
using platform::ScriptedPresenter;

TEST(Spectrum, WavelengthsGiveTheirColours) {
    // Both ends of the visible range belong to it: 380 and 780 give dimmed colours with 97 in a
    // channel, while 379.9 and 781 just outside give black.
    const struct {
        double lambda;
        SpectrumRGB rgb;
    } cases[] = {
        {380, {97, 0, 97}},   {700, {255, 0, 0}},   {781, {0, 0, 0}},
        {379.9, {0, 0, 0}},   {510, {0, 255, 0}},   {440, {0, 0, 255}},
        {580, {255, 255, 0}}, {490, {0, 255, 255}}, {780, {97, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WavelengthToRGB(c.lambda), c.rgb) << c.lambda;
}

TEST(Spectrum, ScaleFractionsAreClampedToTheRange) {
    // The range is one shared object. A failed EXPECT does not leave the test, so the restore at
    // the end is still reached.
    const SpectrumRange saved = spectrumRange();
    spectrumRange() = {380, 700};
    EXPECT_EQ(SpectrumColor(0), WavelengthToRGB(380));
    EXPECT_EQ(SpectrumColor(1), WavelengthToRGB(700));
    EXPECT_EQ(SpectrumColor(-0.5), WavelengthToRGB(380));
    EXPECT_EQ(SpectrumColor(2), WavelengthToRGB(700));
    // Half way along the range: 380 + 0.5 * (700 - 380) = 540.
    EXPECT_EQ(SpectrumColor(0.5), WavelengthToRGB(540));
    spectrumRange() = saved;
}

namespace {
// A code source backed by two lists that the test fills itself, so the picker can be tried without
// a real code table.
class FakeCodes : public ObjectCodeSource {
  public:
    QList<UsedCode> inTable, notInTable;
    void buildUsedCodeList(QList<UsedCode>& a, QList<UsedCode>& b) override {
        a = inTable;
        b = notInTable;
    }
    // Gives the position counted from one, or -1 with the description left untouched. With the
    // lists used below, "4100" is at index 1 and gives 2.
    int findCode(const QString& code, QString& description) override {
        for (int i = 0; i < inTable.size(); ++i)
            if (inTable[i].code == code) {
                description = inTable[i].text;
                return i + 1;
            }
        return -1;
    }
};
} // namespace

TEST(ObjectCodePicker, NoUsedCodesReturnsAtOnceWithCodeUnchanged) {
    ScriptedPresenter script;
    platform::ScopedPresenter scope(script);
    FakeCodes none;
    QString code = "keep";
    // Starts as true so that the false expected below must have been set by the call.
    bool ok = true;
    TgetCodeF::getObjCode(none, code, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(code, "keep");
    EXPECT_TRUE(script.shown().isEmpty());
}

TEST(ObjectCodePicker, GivesTheCodeOfTheEntryOrThePatternAsTyped) {
    resetSuite();
    // The scripted cases do not depend on this; the window further down must open preset with the
    // entry of this code.
    suite().mav.text[mavActiveCode] = "4100";
    FakeCodes codes;
    codes.inTable = {{"100", "Skel"}, {"4100", "Bygning"}};
    codes.notInTable = {{"777", "Ukendt kode"}};
    EXPECT_EQ(ObjCodeEntries(codes), QStringList({"100 | Skel", "4100 | Bygning", "777 | Ukendt kode"}));

    const struct {
        // No value means the question was left without an answer. The code then comes back empty,
        // unlike the case without any used codes, where it keeps its old value.
        std::optional<QString> answer;
        QString code;
        bool ok;
    } cases[] = {
        {"4100 | Bygning", "4100", true},
        {"  10*  ", "10*", true},
        {" | nothing", "", false},
        {std::nullopt, "", false},
    };
    for (const auto& c : cases) {
        ScriptedPresenter script;
        platform::ScopedPresenter scope(script);
        script.answerText(c.answer);
        QString code = "before";
        // Starts as the opposite of the expected result, so a call that leaves ok alone fails the
        // case.
        bool ok = !c.ok;
        TgetCodeF::getObjCode(codes, code, ok);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(ok, c.ok);
        ASSERT_EQ(script.shown().size(), 1);
        EXPECT_EQ(script.shown()[0].caption, "Kode");
    }

    // The window: the list holds the entries and is preset with the code setting's entry.
    WidgetPresenter widgets;
    platform::ScopedPresenter scope(widgets);
    QStringList listed;
    QString preset;
    // Has to be set up before getObjCode, because that call does not return until the modal window
    // is closed.
    whenModal([&](QWidget* w) {
        auto* f = qobject_cast<TgetCodeF*>(w);
        ASSERT_TRUE(f);
        for (int i = 0; i < f->CodeList->count(); ++i)
            listed << f->CodeList->itemText(i);
        preset = f->text();
        f->CodeList->setEditText("777 | Ukendt kode");
        f->OKButton->click();
    });
    QString code;
    bool ok = false;
    TgetCodeF::getObjCode(codes, code, ok);
    EXPECT_EQ(listed, ObjCodeEntries(codes));
    EXPECT_EQ(preset, "4100 | Bygning");
    EXPECT_EQ(code, "777");
    EXPECT_TRUE(ok);
    resetSuite();
}

TEST(SmallDialogs, QuestionsGoThroughTheMessageLayer) {
    ScriptedPresenter script;
    platform::ScopedPresenter scope(script);
    // The answers are used up in order, one per question. The info_win call needs none, so three
    // answers serve four shown messages.
    script.answer(platform::Button::Yes).answer(platform::Button::No).answer(platform::Button::Cancel);
    EXPECT_TRUE(accept_2("Punkt 12", "Kode 100", "Slet J/N ?"));
    EXPECT_EQ(confirm_win("Gem ?"), confirmNo);
    EXPECT_EQ(confirm_win("Gem ?"), confirmCancel);
    info_win("a#b", true);
    ASSERT_EQ(script.shown().size(), 4);
    EXPECT_EQ(script.shown()[0].caption, "Kvp Accept");
    EXPECT_EQ(script.shown()[0].text, "Punkt 12\nKode 100\nSlet J/N ?");
    EXPECT_EQ(script.shown()[1].caption, "Bekræft");
    EXPECT_EQ(script.shown()[3].caption, "MAV INFO");
    EXPECT_EQ(script.shown()[3].text, "a\nb");
}

TEST(SmallDialogs, AboutBoxOfTheTextEditorClosesOnOkOrAPanelClick) {
    TAboutBoxEditor box;
    box.setFields("/p", "a.pkt", 12, "Udstykning");
    EXPECT_TRUE(box.ProjectField->isReadOnly());
    EXPECT_EQ(box.LinesField->text(), "12");
    // open() returns at once, unlike exec(), so the test itself can click; processEvents then lets
    // the box appear first.
    box.open();
    QApplication::processEvents();
    QWidget* panel = box.ProjectField->parentWidget();
    QTest::mouseClick(panel, Qt::LeftButton);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
}
