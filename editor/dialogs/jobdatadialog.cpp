/*
 * Edits the administration lines of the suite's tables on two pages. The constructor copies the
 * lines into edit boxes, and nothing flows back until OKButtonClick writes all of them and
 * accepts; rejecting leaves the tables untouched. The tables are held by reference, so they must
 * outlive the dialog.
 */
#include "editor/dialogs/jobdatadialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kvp {

Thdrform1::Thdrform1(QWidget* owner, SuiteTables& s) : QDialog(owner), m_s(s) {
    setWindowTitle(QStringLiteral("Hovedoplysninger"));
    auto* tabs = new QTabWidget(this);
    auto* admin = new QWidget(tabs);
    auto* adminForm = new QFormLayout(admin);
    const auto edit = [](QWidget* parent, const QString& text) {
        auto* e = new QLineEdit(parent);
        // Shown without outer blanks. As OK writes each box back, a stored line loses such blanks
        // even when the user did not touch it.
        e->setText(text.trimmed());
        return e;
    };
    JobEdit = edit(admin, s.admLines[admJobLine]);
    InitialsEdit = edit(admin, s.admLines[admInitialsLine]);
    JournalEdit = edit(admin, s.admLines[admJournalLine]);
    adminForm->addRow(QStringLiteral("Opgave"), JobEdit);
    adminForm->addRow(QStringLiteral("Initialer"), InitialsEdit);
    adminForm->addRow(QStringLiteral("Journalnr."), JournalEdit);
    tabs->addTab(admin, QStringLiteral("Administration"));
    auto* lines = new QWidget(tabs);
    auto* linesLayout = new QVBoxLayout(lines);
    for (std::size_t i = 0; i < LineEdits.size(); ++i) {
        LineEdits[i] = edit(lines, s.admLines[i + 1]);
        linesLayout->addWidget(LineEdits[i]);
    }
    tabs->addTab(lines, QStringLiteral("Tekstlinier"));

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("&Afbryd"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &Thdrform1::OKButtonClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
}

void Thdrform1::OKButtonClick() {
    m_s.admLines[admJobLine] = JobEdit->text();
    m_s.currentJob = JobEdit->text();
    m_s.admLines[admInitialsLine] = InitialsEdit->text();
    m_s.admLines[admJournalLine] = JournalEdit->text();
    for (std::size_t i = 0; i < LineEdits.size(); ++i)
        m_s.admLines[i + 1] = LineEdits[i]->text();
    // Comes last, so that the tables already hold the new values when the caller sees the dialog
    // accepted.
    accept();
}

} // namespace kvp
