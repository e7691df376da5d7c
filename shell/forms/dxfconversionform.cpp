/*
 * Converts between a point catalogue and a DXF drawing in one window, where the mode fixed at
 * construction decides the labels, file kinds, defaults and the module function called. Fields
 * that the import has no use for are still created, then hidden or disabled, so the pointers stay
 * valid in both modes. For an export the filter button edits the suite's shared lists, and run()
 * writes them to m_filterFile, passes that name to kvp2dxf and removes the file afterwards.
 */
#include "shell/forms/dxfconversionform.h"

#include "common/data/filekinds.h"
#include "common/data/textutil.h"
#include "common/dialogs/errorwindow.h"
#include "modules/kvpdxf/exports.h"
#include "shell/core/sharedpointfilter.h"
#include "shell/formregistry.h"
#include "shell/forms/sharedfilterdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kvp::shell {

namespace {

constexpr int kindCatalogue = 8, kindTable = 2, kindCad = 10;

// An input field's default: the name completed with its kind, empty when that file is missing.
QString ExistingOrEmpty(const QString& name, int kind) {
    // A folder of that name counts as missing too, since isFile() is false for it.
    const QString full = ExpandSuiteFileName(name, kind);
    return QFileInfo(full).isFile() ? full : QString();
}

// The label QFormLayout made for a field.
QLabel* LabelOf(QWidget* page, QWidget* field) {
    // The result is null when the page has no form layout or the field has no label in it, so a
    // caller that uses the label must test it first.
    auto* form = qobject_cast<QFormLayout*>(page->layout());
    return form ? qobject_cast<QLabel*>(form->labelForField(field)) : nullptr;
}

} // namespace

// Every mode other than toDxf is taken as fromDxf, in the title as well as in m_mode: a number of
// 0, for instance, opens the import.
TDXFFORM::TDXFFORM(int mode, QWidget* owner)
    : TModuleForm(mode == toDxf ? QStringLiteral("Kvp --> DXF") : QStringLiteral("DXF --> Kvp"), owner),
      m_mode(mode == toDxf ? toDxf : fromDxf) {
    const bool out = m_mode == toDxf;
    const SuiteTables& s = suite();
    RaaFil = addFileField(out ? QStringLiteral("Punktkatalog") : QStringLiteral("DXF fil"), FieldRole::Input,
                          out ? kindCatalogue : kindCad,
                          out ? QStringLiteral("Åbn punktkatalog") : QStringLiteral("Åbn DXF-fil"));
    nyfil = addFileField(out ? QStringLiteral("DXF fil") : QStringLiteral("Punktkatalog"), FieldRole::Output,
                         out ? kindCad : kindCatalogue,
                         out ? QStringLiteral("Åbn DXF-fil") : QStringLiteral("Åbn punktkatalog"), !out);
    kodefil =
        addFileField(QStringLiteral("Kodefil"), FieldRole::Input, kindTable, QStringLiteral("Åbn kodefil"));
    hdrfil = addFileField(QStringLiteral("Headerfil"), FieldRole::Input, kindTable,
                          QStringLiteral("Åbn Header-fil"));
    lvlfil = addFileField(QStringLiteral("Levelfil"), FieldRole::Input, kindTable,
                          QStringLiteral("Åbn Level-konverteringsfil"));
    // The labels are made together with the rows, so they can be looked up once the fields have
    // been added.
    Label2 = LabelOf(FilesPage, RaaFil);
    Label1 = LabelOf(FilesPage, nyfil);

    // Sets FilterCheckBox and FilterButton, which the defaults and connections below use, so it
    // must come before them.
    AddSharedFilterRow(FilesPage, FilterCheckBox, FilterButton);

    auto* parameters = new QFormLayout(parametersPage());
    CheckBox1 = new QCheckBox(QStringLiteral("Y, X --> - X, Y"), parametersPage());
    CheckBox2 = new QCheckBox(QStringLiteral("DXF Header"), parametersPage());
    ComboBox1 = new QComboBox(parametersPage());
    // run() turns the chosen text into the scale with toInt(), so each item must be a plain whole
    // number. An item such as "1:100" would be sent as 0.
    ComboBox1->addItems(
        {QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("1000")});
    ComboBox1->setCurrentIndex(0);
    parameters->addRow(CheckBox1);
    parameters->addRow(CheckBox2);
    parameters->addRow(QStringLiteral("Skalering"), ComboBox1);

    const QString job = s.currentJob.trimmed();
    if (out) {
        RaaFil->setText(DefaultInputName(kindCatalogue, s));
        nyfil->setText(ExpandSuiteFileName(job + QStringLiteral(".DXF"), kindCad));
        // The code file is left empty when it is missing, whereas the header and level files below
        // get their full names whether they exist or not.
        kodefil->setText(ExistingOrEmpty(s.tovrPar[87].value.trimmed(), kindTable));
        hdrfil->setText(ExpandSuiteFileName(QStringLiteral("HDR.TAB"), kindTable));
        lvlfil->setText(ExpandSuiteFileName(QStringLiteral("LVL.TAB"), kindTable));
        FilterCheckBox->setChecked(TextIsYes(s.tovrPar[79].value));
        m_filterFile = SharedFilterPath(s);
    } else {
        const QString dxf = ExistingOrEmpty(job + QStringLiteral(".DXF"), kindCad);
        RaaFil->setText(dxf.isEmpty() ? QStringLiteral(" ") : dxf);
        nyfil->setText(DefaultFileName(kindCatalogue, s));
        // Hiding a field does not hide the label that belongs to it in the form layout, so the
        // label is looked up and hidden as well.
        for (TFileField* f : {kodefil, hdrfil, lvlfil}) {
            f->setVisible(false);
            if (QLabel* l = LabelOf(FilesPage, f)) l->setVisible(false);
        }
        kodefil->setEnabled(false);
        CheckBox2->setVisible(false);
        // The import leaves m_filterFile empty. With the box cleared and locked, the filter button
        // stays disabled and the filter dialog is not opened without a file name.
        FilterCheckBox->setChecked(false);
        FilterCheckBox->setEnabled(false);
    }
    // The connection below reacts to later changes only, and the box already has its default here,
    // so the first state of the button is set by hand.
    FilterButton->setEnabled(FilterCheckBox->isChecked());
    connect(FilterCheckBox, &QCheckBox::toggled, FilterButton, &QPushButton::setEnabled);
    connect(FilterButton, &QPushButton::clicked, this, &TDXFFORM::FilterButtonClick);
    Pages->setCurrentIndex(0);
    Change();
}

void TDXFFORM::FilterButtonClick() {
    DefineSharedFilter(this, m_filterFile);
}

void TDXFFORM::run() {
    const SuiteTables& s = suite();
    const int32_t scale = ComboBox1->currentText().toInt();
    const int32_t exchange = CheckBox1->isChecked() ? 1 : 0;
    const int32_t header = CheckBox2->isChecked() ? 1 : 0;
    // The way of writing travels as a suffix on the output name: "A.DXF" is sent as "A.DXF/OW", or
    // as "A.DXF/APPEND" when appending is chosen.
    const ModuleText input(RaaFil->text()),
        output(nyfil->text() + (nyfil->appendChecked() ? QStringLiteral("/APPEND") : QStringLiteral("/OW"))),
        folder(s.settingsFolder);
    // The import has no filter, so it returns before the filter file is written or removed.
    if (m_mode == fromDxf) {
        dxf2kvp(&scale, &exchange, &header, input.data(), output.data(), folder.data(), input.length(),
                output.length(), folder.length());
        return;
    }
    // The filter file is written from the shared lists at every start, so that the module
    // reads the filter shown and never the name of a file removed by an earlier start.
    const int32_t filter = FilterCheckBox->isChecked() ? 1 : 0;
    // With the filter off nothing is written and the export goes on. If the filter is on and its
    // file cannot be written, the export stops rather than running without the filter the user
    // asked for.
    if (filter && !WriteSharedFilterFile(m_filterFile, s)) {
        ShowError(QStringLiteral("Fejl ved filter-fil"));
        return;
    }
    const ModuleText codes(kodefil->text()), filterName(m_filterFile), levels(lvlfil->text()),
        headers(hdrfil->text());
    // The eleven pointers are followed by the seven text lengths in the order of the texts. The
    // filter name is passed even when the filter flag is 0.
    kvp2dxf(&scale, &exchange, &filter, &header, input.data(), output.data(), codes.data(), folder.data(),
            filterName.data(), levels.data(), headers.data(), input.length(), output.length(), codes.length(),
            folder.length(), filterName.length(), levels.length(), headers.length());
    // This also runs when no filter file was written; remove() then just returns false.
    QFile::remove(m_filterFile);
}

void RegisterDxfConversionForm() {
    // The preset's number is the mode, and its caption, when there is one, replaces the title the
    // constructor chose from the mode.
    RegisterShellForm(QStringLiteral("TDXFFORM"), [](QWidget* owner, const FormPreset& preset) {
        TDXFFORM form(preset.number, owner);
        if (!preset.caption.isEmpty()) form.setWindowTitle(preset.caption);
        form.exec();
    });
}

} // namespace kvp::shell
