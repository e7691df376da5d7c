/*
 * Edits a list of menu entries on a private copy. The list dialog fills that copy from the suite
 * tables when it is built, its handlers change only the copy, and refresh then rebuilds the
 * visible list from it. A nested modal dialog edits a single entry and hands it back by value, so
 * cancelling it leaves the copy as it was. Cancelling the list dialog drops the whole copy, while
 * OKClick passes it to StoreSpecialLines.
 */
#include "shell/extramenueditor.h"

#include "platform/messages.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvp::shell {

TedtMFrm::TedtMFrm(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Ret special-menu"));
    setModal(true);
    Edit1 = new QLineEdit(this);
    Edit2 = new QLineEdit(this);
    ChooseButton = new QPushButton(QStringLiteral("Vælg fil"), this);
    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    CancelButton = new QPushButton(QStringLiteral("&Afbryd"), this);
    OKButton->setDefault(true);
    connect(ChooseButton, &QPushButton::clicked, this, &TedtMFrm::ChooseFileClick);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* program = new QHBoxLayout;
    program->addWidget(Edit2, 1);
    program->addWidget(ChooseButton);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Menu-tekst"), Edit1);
    form->addRow(QStringLiteral("Menu-Program"), program);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    resize(480, sizeHint().height());
}

void TedtMFrm::setLine(const SpecialLine& line) {
    Edit1->setText(line.text);
    Edit2->setText(line.program);
}

SpecialLine TedtMFrm::line() const {
    return {Edit1->text(), Edit2->text()};
}

void TedtMFrm::ChooseFileClick() {
    platform::FileRequest request;
    request.mode = platform::FileRequest::Mode::Open;
    request.caption = windowTitle();
    // A new entry starts with a single blank as its program, so trimming gives the chooser an
    // empty name instead of " ".
    request.fileName = Edit2->text().trimmed();
    // Linux programs carry no extension: any file is offered, and command files by theirs.
    request.filter = QStringLiteral("Program-filer|*.*|Kommando-filer|*.sh;*.cmd;*.bat");
    request.mustExist = true;
    // Without a choice, or with an empty file list, the program field keeps its text.
    if (const auto choice = platform::chooseFile(request); choice && !choice->files.isEmpty())
        Edit2->setText(choice->files.first());
}

TEdtSpFrm::TEdtSpFrm(SuiteTables& s, QWidget* owner) : QDialog(owner), m_s(s) {
    setWindowTitle(QStringLiteral("Redigér Special-menu"));
    setModal(true);
    ListBox1 = new QListWidget(this);
    RetButton = new QPushButton(QStringLiteral("&Ret"), this);
    AddButton = new QPushButton(QStringLiteral("&Tilføj"), this);
    DeleteButton = new QPushButton(QStringLiteral("&Slet"), this);
    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    CancelButton = new QPushButton(QStringLiteral("&Afbryd"), this);
    connect(RetButton, &QPushButton::clicked, this, &TEdtSpFrm::RetClick);
    connect(AddButton, &QPushButton::clicked, this, &TEdtSpFrm::TilfoejClick);
    connect(DeleteButton, &QPushButton::clicked, this, &TEdtSpFrm::SletClick);
    connect(OKButton, &QPushButton::clicked, this, &TEdtSpFrm::OKClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // The clicked item is not used: RetClick works from the current row.
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { RetClick(); });

    auto* side = new QVBoxLayout;
    for (QPushButton* b : {RetButton, AddButton, DeleteButton})
        side->addWidget(b);
    side->addStretch();
    side->addWidget(OKButton);
    side->addWidget(CancelButton);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(ListBox1, 1);
    layout->addLayout(side);
    resize(420, 300);

    m_lines = SpecialEditorLines(m_s.supMenu);
    // Row -1 means no current row, the only possible value for an empty list.
    refresh(m_lines.isEmpty() ? -1 : 0);
}

// Row n of the widget must show m_lines[n], because the handlers use the row as an index into
// m_lines. Clearing the widget loses the current row, so the caller says which one is current
// afterwards.
void TEdtSpFrm::refresh(int current) {
    ListBox1->clear();
    for (const SpecialLine& l : m_lines)
        ListBox1->addItem(l.text);
    ListBox1->setCurrentRow(current);
    AddButton->setEnabled(m_lines.size() < specialEntryMax);
}

void TEdtSpFrm::RetClick() {
    const int row = ListBox1->currentRow();
    // A row can be current without being selected, and then nothing is edited. The range test
    // comes first because currentItem() is null when there is no current row.
    if (row < 0 || row >= m_lines.size() || !ListBox1->currentItem()->isSelected()) return;
    TedtMFrm f(this);
    f.setLine(m_lines[row]);
    if (f.exec() != QDialog::Accepted) return;
    m_lines[row] = f.line();
    refresh(row);
}

void TEdtSpFrm::TilfoejClick() {
    // The limit is tested here too, since the method is public and can be called without the
    // button.
    if (m_lines.size() >= specialEntryMax) return;
    TedtMFrm f(this);
    f.setLine({QStringLiteral(" "), QStringLiteral(" ")});
    if (f.exec() != QDialog::Accepted) return;
    m_lines.append(f.line());
    refresh(static_cast<int>(m_lines.size()) - 1);
}

void TEdtSpFrm::SletClick() {
    const int row = ListBox1->currentRow();
    if (row < 0 || row >= m_lines.size() || !ListBox1->currentItem()->isSelected()) return;
    m_lines.removeAt(row);
    // The entry after the deleted one moves into its row. Deleting row 2 of three gives min(2, 1)
    // = 1, the new last row, and deleting the only entry gives -1.
    refresh(std::min<int>(row, static_cast<int>(m_lines.size()) - 1));
}

void TEdtSpFrm::OKClick() {
    StoreSpecialLines(m_lines, m_s);
    accept();
}

} // namespace kvp::shell
