/*
 * Collects the file names and translation options of a DSFL import and hands them to DSFL2KVP. The
 * constructor builds the fields, fills them with defaults from the suite tables and then sets
 * m_built, before which Change() does nothing. On a start, run() asks arguments() for the numbers
 * and texts in call order and passes them on by address. The order of the two lists in arguments()
 * must therefore match the parameters of the module call exactly.
 */
#include "shell/forms/dsflimportform.h"

#include "common/data/filekinds.h"
#include "modules/kvpconv/exports.h"
#include "shell/core/formconventions.h"
#include "shell/formregistry.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kvp::shell {

namespace {

int32_t Flag(const QCheckBox* b) {
    return b->isChecked() ? 1 : 0;
}

// Text that is no whole number in the int range gives the fallback: " 7 " gives 7, while an empty
// field or "12,5" gives the fallback.
int32_t WholeNumberOr(const QString& text, int32_t fallback) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : fallback;
}

} // namespace

TDSFL_KVP::TDSFL_KVP(QWidget* owner) : TModuleForm(QStringLiteral("DSFL --> Kvp"), owner) {
    StartButton->setObjectName(QStringLiteral("dsflok"));
    CloseButton->setObjectName(QStringLiteral("DSFLafbryd"));
    dsflfil = addFileField(QStringLiteral("DSFL-fil"), FieldRole::Input, 13, QStringLiteral("Åbn DSFL-fil"));
    kodefil = addFileField(QStringLiteral("Kodefil"), FieldRole::Input, 2, QStringLiteral("Åbn kodefil"));
    kodefil->pickOptions = 1;
    kvpfil = addFileField(QStringLiteral("Nyt Punktkatalog"), FieldRole::Output, 8, QStringLiteral("Åbn punktkatalog"));
    resfil = addFileField(QStringLiteral("Resultat-fil"), FieldRole::Output, 4, QStringLiteral("Åbn Resultat-fil"),
                          true);
    setMainInput(dsflfil);

    QWidget* page = parametersPage();
    auto* form = new QFormLayout(page);
    prefix = new QLineEdit(page);
    prefix->setMaxLength(5);
    // setText() raises textChanged again, and that second call ends at the comparison because the
    // text is already in upper case. The cursor is saved first since setText() moves it to the
    // end, which would disturb typing in the middle of the prefix.
    connect(prefix, &QLineEdit::textChanged, this, [this](const QString& t) {
        const QString upper = t.toUpper();
        if (upper == t) return;
        const int cursor = prefix->cursorPosition();
        prefix->setText(upper);
        prefix->setCursorPosition(cursor);
    });
    startval = new QLineEdit(page);
    mslink = new QLineEdit(page);
    // The field gets no row in the form and no text here, so arguments() reads it as 0.
    mslink->setVisible(false);
    pkt_retning = new QCheckBox(QStringLiteral("Oversæt punktretninger til Kvp"), page);
    d_felter = new QCheckBox(QStringLiteral("Oversæt %N- og %D-felter til Kvp"), page);
    d_felter->setChecked(true);
    CheckBox7 = new QCheckBox(QStringLiteral("Oversæt tekststørrelser (%TT)"), page);
    CheckBox7->setChecked(true);
    Edit2 = new QLineEdit(QStringLiteral("1000"), page);
    form->addRow(QStringLiteral("Præfixværdi for punktnr."), prefix);
    form->addRow(QStringLiteral("Begyndelsesværdi for punktnr."), startval);
    form->addRow(pkt_retning);
    form->addRow(d_felter);
    form->addRow(CheckBox7);
    form->addRow(QStringLiteral("Tekststørrelse målforhold"), Edit2);

    // Defaults.
    const SuiteTables& s = suite();
    Pages->setCurrentIndex(0);
    kvpfil->setText(DefaultInputName(8, s));
    // The code table comes from table entry 160. When its file is missing the field shows "-"
    // instead of a name that cannot be opened.
    const QString codes = ExpandSuiteFileName(s.tovrPar[160].value.trimmed(), 2);
    kodefil->setText(SuiteFileExists(codes, 2, s) ? codes : QStringLiteral("-"));
    dsflfil->setText(DefaultFileName(13, s));
    resfil->setText(DefaultFileName(4, s));
    startval->setText(QStringLiteral("1"));
    resfil->Append->setChecked(false);
    // Set after the last default, so that Change() never works on half-built fields. The call that
    // follows then brings the window in line with all the defaults at once.
    m_built = true;
    Change();
}

void TDSFL_KVP::Change() {
    if (!m_built) return;
    TModuleForm::Change();
    // The code table is optional: red tells that the import goes without one.
    QPalette p = kodefil->Edit->palette();
    p.setColor(QPalette::Text, kodefil->exists() ? QColor(Qt::black) : QColor(Qt::red));
    kodefil->Edit->setPalette(p);
}

Dsfl2KvpArguments TDSFL_KVP::arguments() const {
    Dsfl2KvpArguments a;
    // The seventh number is turned round compared with the check boxes: 1 means that the code
    // table is missing. An unreadable start number becomes 0, but an unreadable text size ratio
    // becomes 1.
    a.numbers = {AppendModeOf(resfil->appendChecked(), -1),
                 Flag(pkt_retning),
                 Flag(d_felter),
                 0,
                 WholeNumberOr(startval->text(), 0),
                 WholeNumberOr(mslink->text(), 0),
                 kodefil->exists() ? 0 : 1,
                 Flag(CheckBox7),
                 WholeNumberOr(Edit2->text(), 1)};
    // run() indexes these texts from 0 to 6, so there must be seven of them. An empty prefix is
    // sent as "-" to keep its place in the list.
    a.texts = {suite().settingsFolder, dsflfil->text(), kodefil->text(), kvpfil->text(), resfil->text(),
               QStringLiteral("-----"),
               prefix->text().isEmpty() ? QStringLiteral("-") : prefix->text().toUpper()};
    return a;
}

void TDSFL_KVP::run() {
    const Dsfl2KvpArguments a = arguments();
    std::array<ModuleText, 7> t{ModuleText(a.texts[0]), ModuleText(a.texts[1]), ModuleText(a.texts[2]),
                                ModuleText(a.texts[3]), ModuleText(a.texts[4]), ModuleText(a.texts[5]),
                                ModuleText(a.texts[6])};
    std::array<int32_t, 9> n = a.numbers; // the MSLINK counter is written back by the module
    // The lengths follow after all the texts and in the same order. The texts in t must live until
    // the call returns, because the module works on pointers into them.
    DSFL2KVP(&n[0], &n[1], &n[2], &n[3], &n[4], &n[5], &n[6], &n[7], &n[8], t[0].data(), t[1].data(), t[2].data(),
             t[3].data(), t[4].data(), t[5].data(), t[6].data(), t[0].length(), t[1].length(), t[2].length(),
             t[3].length(), t[4].length(), t[5].length(), t[6].length());
}

void RegisterDsflImportForm() {
    RegisterShellForm(QStringLiteral("TDSFL_KVP"), [](QWidget* owner, const FormPreset&) {
        TDSFL_KVP form(owner);
        form.exec();
    });
}

} // namespace kvp::shell
