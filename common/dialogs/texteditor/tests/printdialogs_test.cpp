// The print dialogs the text editor opens speak Danish once a program has started through
// the suite's shared start.
#include "common/dialogs/programstart.h"

#include "common/dialogs/tests/dialogtest.h"

#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

using namespace kvp;

TEST(PrintDialogs, PrintAndPageSetUpSpeakDanish) {
    // Without Qt's Danish catalogue the dialogs cannot be translated, so the test is skipped on
    // such machines instead of failing.
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_da.qm")))
        GTEST_SKIP() << "qtbase_da.qm is not installed (qt6-translations-l10n)";
    // Must run before the dialogs are built, since they fetch their texts from the installed
    // translators as they are constructed.
    StartProgram(*qApp, QStringLiteral("Kvp Editor"));
    QPrinter printer;
    QPrintDialog print(&printer);
    EXPECT_EQ(print.windowTitle(), QStringLiteral("Udskriv"));
    QPageSetupDialog pageSetUp(&printer);
    QStringList cancelTexts;
    // Button boxes may sit anywhere below the dialog. Those without a Cancel button give null and
    // are passed over, so the list expects exactly one per dialog.
    for (QDialog* d : {static_cast<QDialog*>(&print), static_cast<QDialog*>(&pageSetUp)})
        for (QDialogButtonBox* box : d->findChildren<QDialogButtonBox*>())
            if (QPushButton* cancel = box->button(QDialogButtonBox::Cancel)) cancelTexts << cancel->text();
    EXPECT_EQ(cancelTexts, QStringList({"Afbryd", "Afbryd"}));
    QStringList labels;
    for (const QLabel* l : pageSetUp.findChildren<QLabel*>())
        labels << l->text();
    for (const char* label : {"Sidestørrelse:", "Bredde:", "Højde:"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(label))) << label << " in " << labels.join(u'|').toStdString();
}
