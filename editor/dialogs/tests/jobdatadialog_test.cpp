// The job data dialog edits copies of the administration lines: OK stores them (the job
// also as the current job), Cancel leaves them.
#include "editor/dialogs/jobdatadialog.h"

#include "common/dialogs/tests/dialogtest.h"

#include <QLineEdit>

namespace kvp {
namespace {

TEST(JobDataDialog, OkStoresTheEditsAndCancelLeavesThem) {
    SuiteTables s;
    s.admLines[1] = QStringLiteral("Første linje");
    s.admLines[admJobLine] = QStringLiteral("DEMO");
    s.admLines[admInitialsLine] = QStringLiteral("AB");
    {
        // The inner block destroys the cancelled dialog before a second one is built from the same
        // lines.
        Thdrform1 dialog(nullptr, s);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Hovedoplysninger"));
        EXPECT_EQ(dialog.JobEdit->text(), QStringLiteral("DEMO"));
        // The edits count from 0 and the lines from 1: LineEdits[0] shows admLines[1], and
        // LineEdits[4] below ends up in admLines[5].
        EXPECT_EQ(dialog.LineEdits[0]->text(), QStringLiteral("Første linje"));
        dialog.JobEdit->setText(QStringLiteral("ANDET"));
        dialog.reject();
    }
    EXPECT_EQ(s.admLines[admJobLine], QStringLiteral("DEMO"));

    Thdrform1 dialog(nullptr, s);
    dialog.JobEdit->setText(QStringLiteral("J2027"));
    dialog.JournalEdit->setText(QStringLiteral("17/4"));
    dialog.LineEdits[4]->setText(QStringLiteral("Femte"));
    // Called directly, as the dialog is not run modally; result() then tells that it was accepted.
    dialog.OKButtonClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(s.admLines[admJobLine], QStringLiteral("J2027"));
    EXPECT_EQ(s.currentJob, QStringLiteral("J2027"));
    EXPECT_EQ(s.admLines[admJournalLine], QStringLiteral("17/4"));
    // Initials and first line were not edited in this dialog, so storing all fields must give them
    // back unchanged.
    EXPECT_EQ(s.admLines[admInitialsLine], QStringLiteral("AB"));
    EXPECT_EQ(s.admLines[5], QStringLiteral("Femte"));
    EXPECT_EQ(s.admLines[1], QStringLiteral("Første linje"));
}

} // namespace
} // namespace kvp
