// Each form that calls an outside library run on the demo project's catalogues: the call is
// made with the demo files, and the stand-in's report is the only message.
#include "shell/forms/fixedpointextractionform.h"
#include "shell/forms/horizontaladjustmentform.h"
#include "shell/forms/levellingreductionform.h"
#include "shell/forms/networkadjustmentform.h"
#include "shell/forms/settingoutform.h"
#include "shell/forms/traverseform.h"

#include "outsidecalltest.h"

#include <QPushButton>

using namespace kvp;
using namespace kvp::shell;

namespace {

class DemoProjectFormsTest : public OutsideCallTest {
  protected:
    void SetUp() override {
        OutsideCallTest::SetUp();
        for (const char* file :
             {"fix.pkt", "demo.pkt", "polar.obs", "netvaerk.obs", "netvaerk_nye.pkt", "polygon.obs", "nivellement.obs"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(KVP_SOURCE_DIR "/demo/") + QString::fromLatin1(file),
                                    P(QString::fromLatin1(file))))
                << file;
    }
    // Starts the form and expects one call of export with these texts among its arguments.
    void ExpectRun(TModuleForm& form, const char* exportName, const QStringList& texts) {
        SCOPED_TRACE(exportName);
        QFile::remove(log);
        presenter.clear();
        form.StartButton->click();
        const QStringList call = Call();
        ASSERT_FALSE(call.isEmpty()) << Joined(Errors());
        EXPECT_EQ(call[0], QString::fromLatin1("call ") + exportName);
        for (const QString& t : texts)
            EXPECT_TRUE(call.contains("text " + t)) << t.toStdString() << " in " << Joined(call);
        EXPECT_EQ(Errors().size(), 1) << Joined(Errors());
        EXPECT_TRUE(Errors().value(0).startsWith(QStringLiteral("Ekstern beregning er ikke installeret")));
    }
};

TEST_F(DemoProjectFormsTest, EachFormRunsOnTheDemoCatalogues) {
    ThorForm hor;
    hor.obsfil->setText(P("polar.obs"));
    hor.redFil->setText(P("polar_red.obs"));
    ExpectRun(hor, "HORUD", {P("polar.obs"), P("polar_red.obs")});

    TnivForm niv;
    niv.obsfil->setText(P("nivellement.obs"));
    niv.nytFil->setText(P("nivellement_red.obs"));
    ExpectRun(niv, "NIVRED", {"DNN", P("nivellement.obs")});

    Tsub9Frm sub(1);
    sub.kvpfil->setText(P("demo.pkt"));
    sub.ListBox1->addNames({P("fix.pkt")});
    ExpectRun(sub, "SUB9B", {P("demo.pkt"), "-"});
    EXPECT_EQ(FileAtCall("files.tmp"), QStringList({P("fix.pkt")}));

    TpolyFrm poly(2, QString());
    poly.ListBox1->addNames({P("fix.pkt")});
    poly.Edit7->setText(P("polygon.obs"));
    ExpectRun(poly, "POLYALM", {P("polygon.obs"), "./demo.pkt"});

    TfixudFrm fix(1, QString());
    fix.ListBox2->addNames({P("netvaerk.obs")});
    fix.ListBox1->addNames({P("fix.pkt")});
    fix.pktEdit->setText(P("netvaerk.fix"));
    ExpectRun(fix, "FIXUD", {P("netvaerk.fix")});

    TKVP11Form net;
    net.FixListBox->addNames({P("fix.pkt")});
    net.ForListBox->addNames({P("netvaerk_nye.pkt")});
    net.ObsListBox->addNames({P("netvaerk.obs")});
    ExpectRun(net, "netud", {"./DEMO.RES", "./demo.pkt"}); // DEMO.PKT is there as demo.pkt
    EXPECT_EQ(FileAtCall("files.tmp"), QStringList({P("fix.pkt"), P("netvaerk_nye.pkt"), P("netvaerk.obs")}));
}

} // namespace
