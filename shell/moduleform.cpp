#include "shell/moduleform.h"

#include "common/data/filekinds.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/records/filterdialog.h"
#include "common/dialogs/smalldialogs.h"
#include "shell/fileediting.h"
#include "shell/shellicons.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kvp::shell {

TFileField::TFileField(FieldRole role, int kind, const QString& pickTitle, bool appendBox, QWidget* parent)
    : QWidget(parent), Append(nullptr), m_role(role), m_kind(kind), m_pickTitle(pickTitle) {
    Edit = new QLineEdit(this);
    PickButton = new QToolButton(this);
    PickButton->setIcon(ToolIcon(QStringLiteral("ToolOpen"), 16));
    PickButton->setToolTip(QStringLiteral("Vælg fil"));
    EditButton = new QToolButton(this);
    EditButton->setIcon(ToolIcon(QStringLiteral("ToolEditor"), 16));
    EditButton->setToolTip(QStringLiteral("Redigér fil"));
    Marker = new QLabel(QStringLiteral("Fil findes !"), this);
    Marker->setVisible(false);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(Edit, 1);
    row->addWidget(Marker);
    row->addWidget(PickButton);
    row->addWidget(EditButton);
    if (appendBox) {
        Append = new QCheckBox(QStringLiteral("Tilføj"), this);
        row->addWidget(Append);
    }
    connect(Edit, &QLineEdit::textChanged, this, &TFileField::changed);
    connect(PickButton, &QToolButton::clicked, this, &TFileField::PickClick);
    connect(EditButton, &QToolButton::clicked, this, &TFileField::EditClick);
}

QString TFileField::text() const {
    return Edit->text();
}

void TFileField::setText(const QString& text) {
    Edit->setText(text);
}

bool TFileField::appendChecked() const {
    return Append && Append->isChecked();
}

bool TFileField::exists(const SuiteTables& s) const {
    return SuiteFileExists(Edit->text(), m_kind, s);
}

void TFileField::refresh(const SuiteTables& s) {
    const bool there = exists(s);
    EditButton->setEnabled(there);
    if (m_role == FieldRole::Output) {
        if (Append) Append->setEnabled(there);
        Marker->setVisible(there);
        QPalette p = Edit->palette();
        p.setColor(QPalette::Text, there ? QColor(Qt::red) : QColor(Qt::black));
        Edit->setPalette(p);
    }
}

void TFileField::PickClick() {
    SuiteFileDialog dialog;
    dialog.offered = Edit->text();
    dialog.title = m_pickTitle;
    dialog.kind = m_kind;
    dialog.options = pickOptions;
    dialog.filterIndex = pickFilterIndex;
    dialog.save = m_role == FieldRole::Output;
    QString name = Edit->text();
    if (SelectSuiteFile(name, dialog)) Edit->setText(name);
}

void TFileField::EditClick() {
    EditFileByConvention(ExpandSuiteFileName(Edit->text(), m_kind), suite());
}

TFileListField::TFileListField(int kind, const QString& pickTitle, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_pickTitle(pickTitle) {
    List = new QListWidget(this);
    List->setSelectionMode(QAbstractItemView::SingleSelection);
    const auto button = [this](const char* icon, const QString& hint) {
        auto* b = new QToolButton(this);
        b->setIcon(ToolIcon(QString::fromLatin1(icon), 16));
        b->setToolTip(hint);
        return b;
    };
    PickButton = button("ToolOpen", QStringLiteral("Vælg fil"));
    EditButton = button("ToolEditor", QStringLiteral("Redigér fil"));
    RemoveButton = button("ToolRemove", QStringLiteral("Fjern fil fra liste"));
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(PickButton);
    buttons->addWidget(EditButton);
    buttons->addWidget(RemoveButton);
    buttons->addStretch();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(List, 1);
    row->addLayout(buttons);
    connect(PickButton, &QToolButton::clicked, this, &TFileListField::PickClick);
    connect(EditButton, &QToolButton::clicked, this, &TFileListField::EditClick);
    connect(RemoveButton, &QToolButton::clicked, this, &TFileListField::RemoveClick);
}

QStringList TFileListField::names() const {
    QStringList out;
    for (int i = 0; i < List->count(); ++i)
        out << List->item(i)->text();
    return out;
}

void TFileListField::addNames(const QStringList& names) {
    const QStringList before = this->names();
    const QStringList after = AppendNewNames(before, names);
    if (after.size() == before.size()) return;
    List->addItems(after.mid(before.size()));
    emit changed();
}

void TFileListField::PickClick() {
    SuiteFileDialog dialog;
    dialog.title = m_pickTitle;
    dialog.kind = m_kind;
    dialog.options = 2;
    dialog.several = true;
    QString first;
    QStringList chosen;
    if (SelectSuiteFile(first, dialog, &chosen)) addNames(chosen.isEmpty() ? QStringList{first} : chosen);
}

QListWidgetItem* TFileListField::target(bool soleEntry) const {
    QListWidgetItem* item = List->currentItem();
    if (item && item->isSelected()) return item;
    if (soleEntry && List->count() == 1) return List->item(0);
    return nullptr;
}

void TFileListField::EditClick() {
    const QListWidgetItem* item = target(editTakesSoleEntry);
    if (!item) return;
    EditFileByConvention(ExpandSuiteFileName(item->text(), m_kind), suite());
}

void TFileListField::RemoveClick() {
    QListWidgetItem* item = target(removeTakesSoleEntry);
    if (!item) return;
    delete List->takeItem(List->row(item));
    emit changed();
}

TPointFilter::TPointFilter(const QString& caption, QWidget* parent) : QWidget(parent), m_caption(caption) {
    FilterBox = new QCheckBox(QStringLiteral("Filter"), this);
    DefButton = new QPushButton(QStringLiteral("&Def."), this);
    DefButton->setEnabled(false);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(FilterBox);
    row->addWidget(DefButton);
    row->addStretch();
    connect(FilterBox, &QCheckBox::toggled, DefButton, &QPushButton::setEnabled);
    connect(DefButton, &QPushButton::clicked, this, &TPointFilter::DefClick);
}

void TPointFilter::DefClick() {
    TFiltFrm dialog(window());
    dialog.setWindowTitle(m_caption);
    dialog.Memo1->setPlainText(lists.numbers.join(QLatin1Char('\n')));
    dialog.Memo2->setPlainText(lists.codes.join(QLatin1Char('\n')));
    if (dialog.exec() != QDialog::Accepted) return;
    lists.numbers = FilterListLines(dialog.Memo1->toPlainText());
    lists.codes = FilterListLines(dialog.Memo2->toPlainText());
}

std::optional<QString> TPointFilter::moduleArgument(int n) const {
    return WritePointFilter(lists, n, suite());
}

TModuleForm::TModuleForm(const QString& caption, QWidget* owner) : QDialog(owner) {
    setWindowTitle(caption);
    setModal(true);
    Pages = new QTabWidget(this);
    FilesPage = new QWidget(Pages);
    m_filesLayout = new QFormLayout(FilesPage);
    Pages->addTab(FilesPage, QStringLiteral("Filer"));
    StartButton = new QPushButton(QStringLiteral("&Start"), this);
    CloseButton = new QPushButton(QStringLiteral("&Luk"), this);
    connect(StartButton, &QPushButton::clicked, this, &TModuleForm::goClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(StartButton);
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Pages, 1);
    layout->addLayout(buttons);
}

TFileField* TModuleForm::addFileField(const QString& label, FieldRole role, int kind,
                                      const QString& pickTitle, bool appendBox) {
    auto* field = new TFileField(role, kind, pickTitle, appendBox, FilesPage);
    m_filesLayout->addRow(label, field);
    m_fields.append(field);
    connect(field, &TFileField::changed, this, &TModuleForm::Change);
    return field;
}

TFileListField* TModuleForm::addFileList(const QString& label, int kind, const QString& pickTitle) {
    auto* list = new TFileListField(kind, pickTitle, FilesPage);
    m_filesLayout->addRow(label, list);
    connect(list, &TFileListField::changed, this, &TModuleForm::Change);
    return list;
}

TPointFilter* TModuleForm::addPointFilter(const QString& caption) {
    auto* filter = new TPointFilter(caption, FilesPage);
    m_filesLayout->addRow(filter);
    return filter;
}

QWidget* TModuleForm::parametersPage() {
    if (!m_parameters) {
        m_parameters = new QWidget(Pages);
        Pages->addTab(m_parameters, QStringLiteral("Parametre"));
    }
    return m_parameters;
}

void TModuleForm::Change() {
    StartButton->setEnabled(!m_mainInput || m_mainInput->exists());
    for (TFileField* f : m_fields)
        f->refresh();
}

bool TModuleForm::requireExisting(const TFileField* field, const QString& message) const {
    if (field->exists()) return true;
    ShowError(message);
    return false;
}

bool TModuleForm::requireName(const TFileField* field, const QString& message) const {
    if (!field->text().trimmed().isEmpty()) return true;
    ShowError(message);
    return false;
}

void TModuleForm::goClick() {
    if (!checks()) return;
    QList<OutputFile> outputs;
    for (const TFileField* f : m_fields)
        if (f->role() == FieldRole::Output) outputs.append({f->text(), f->kind(), f->appendChecked()});
    for (const QString& name : OutputsToConfirm(outputs, suite()))
        if (!accept_win(QStringLiteral("Overskriv ") + name)) return;
    run();
    Change();
}

} // namespace kvp::shell
