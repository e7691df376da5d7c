/*
 * Gathers catalogues, point filters, mean errors and parameters for a network adjustment and runs
 * it through netud. The constructor fills the fields from the numbered entries of the settings
 * table, with a fallback for values that do not parse. Change keeps the output fields' appearance
 * in step with the disk, and checks stops a start with missing names or bad numbers. run then
 * stores the settings, writes the temporary input files, calls netud and removes those files. The
 * table of number fields ties each edit to its entry, so its order matters to the constructor,
 * checks and storeSettings alike.
 */
#include "shell/forms/networkadjustmentform.h"

#include "common/data/filekinds.h"
#include "common/data/numformat.h"
#include "common/data/textutil.h"
#include "common/data/tovrfiles.h"
#include "common/dialogs/errorwindow.h"
#include "modules/kvpnet/exports.h"
#include "shell/formregistry.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kvp::shell {

namespace {

// One numeric edit: its label and unit, the index of its entry in tovrPar, and the text shown when
// the stored value is not a number.
struct NumberField {
    const char* label;
    const char* unit;
    int entry;
    const char* fallback;
};
// Edit1..Edit11 in order.
const NumberField numberFields[] = {
    {"Retning", "cc", 12, "10.000"},
    {"Cen. retning", "cm", 13, "1.000"},
    {"Afstand", "ppm", 14, "5.000"},
    {"Cen. afstand", "cm", 15, "1.000"},
    {"Vertikalvinkel", "cc", 16, "10.000"},
    {"Cen. vertikalvin.", "cm", 17, "1.000"},
    {"Geo. nivellement", "mm/km", 18, "5.000"},
    {"Koordinatobs.", "m", 64, "0.010"},
    {"Refraktions koefficient", "", 20, "0.1500"},
    {"Max. antal iterationer", "", 166, "10"},
    {"Min. udgangsafstand", "m", 180, "0.000"},
};
// These two are positions in numberFields, not entry numbers. They must move with their rows, and
// so must the bounds 8, 9 and 11 in the loops below.
constexpr int iterationsField = 9;
constexpr int minimumDistanceField = 10;

bool IsNumber(const QString& text) {
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

// Stricter than IsNumber: "10" passes, "10.0" does not.
bool IsInteger(const QString& text) {
    bool ok = false;
    text.trimmed().toInt(&ok);
    return ok;
}

QString Entry(int n) {
    return suite().tovrPar[std::size_t(n)].value;
}

// Changes the table in memory only; nothing reaches the file until SaveTovrPar is called at the
// end of storeSettings.
void Put(int n, const QString& value) {
    suite().tovrPar[std::size_t(n)].value = value;
}

// Writes the form that the constructor reads back with TextIsYes.
QString YesNo(const QCheckBox* b) {
    return b->isChecked() ? QStringLiteral("JA") : QStringLiteral("NEJ");
}

// Starts from the edit's own palette, so the other colours are kept and only the text colour
// changes.
void MarkNumber(QLineEdit* e, bool ok) {
    QPalette p = e->palette();
    p.setColor(QPalette::Text, ok ? QColor(Qt::black) : QColor(Qt::red));
    e->setPalette(p);
}

} // namespace

TKVP11Form::TKVP11Form(QWidget* owner) : TModuleForm(QStringLiteral("Netudjævning"), owner) {
    const SuiteTables& s = suite();
    FixListBox = addFileList(QStringLiteral("Fikspunktskataloger"), kindFixCatalogue,
                             QStringLiteral("Åbn Fikspunktkatalog(er)"));
    FixFilter = addPointFilter(QStringLiteral("Filter for fikspunkter"));
    ForListBox = addFileList(QStringLiteral("Foreløbige Koordinater"), kindCatalogue,
                             QStringLiteral("Åbn punktkatalog(er)"));
    ForFilter = addPointFilter(QStringLiteral("Filter for fikspunkter"));
    ObsListBox = addFileList(QStringLiteral("Observationskataloger"), kindObservation,
                             QStringLiteral("Åbn Observationskatalog(er)"));
    ObsFilter = addPointFilter(QStringLiteral("Filter for fikspunkter"));
    for (TFileListField* l : {FixListBox, ForListBox, ObsListBox})
        l->editTakesSoleEntry = l->removeTakesSoleEntry = true;
    pktFil = addFileField(QStringLiteral("Nyt Punktkatalog"), FieldRole::Output, kindCatalogue,
                          QStringLiteral("Åbn Nyt punktkatalog"), true);
    resFil = addFileField(QStringLiteral("Resultatfil"), FieldRole::Output, kindResult,
                          QStringLiteral("Åbn Resultat-fil"), true);
    auto* typeBox = new QGroupBox(QStringLiteral("Type"), FilesPage);
    auto* typeRow = new QHBoxLayout(typeBox);
    RadioGroup2 = new QButtonGroup(typeBox);
    for (const char* t : {"Plan", "Højde"}) {
        auto* b = new QRadioButton(QString::fromUtf8(t), typeBox);
        typeRow->addWidget(b);
        // The group's size before the add serves as the id, so "Plan" gets 0 and "Højde" gets 1.
        // run relies on these numbers.
        RadioGroup2->addButton(b, RadioGroup2->buttons().size());
    }
    // The type is not stored in the settings, so each new window starts with "Plan".
    RadioGroup2->button(0)->setChecked(true);
    if (auto* form = qobject_cast<QFormLayout*>(FilesPage->layout())) form->addRow(typeBox);

    // The fixed catalogues of the last start come back from the slots that storeSettings fills.
    // Unused slots are blank and are skipped, so they do not become empty rows in the list.
    QStringList kept;
    for (const QString& name : s.keptTexts)
        if (!name.trimmed().isEmpty()) kept << name;
    FixListBox->addNames(kept);

    auto* errors = new QWidget(Pages);
    Pages->addTab(errors, QStringLiteral("Apr. Middelfejl"));
    auto* errorsGrid = new QGridLayout(errors);
    QWidget* params = parametersPage();
    auto* paramsLayout = new QVBoxLayout(params);
    auto* paramsGrid = new QGridLayout;
    // The first eight fields go to the mean error page in rows 0 to 7, the last three to the
    // parameter page from row 0 again: field 9 lands in row 9 - 8 = 1.
    for (int i = 0; i < 11; ++i) {
        const NumberField& f = numberFields[i];
        const QString stored = Entry(f.entry).trimmed();
        QString start = QString::fromLatin1(f.fallback);
        // Each field accepts a stored value by the same test that checks applies later. A stored
        // "10.5" for the iterations is not an integer, so the field starts with "10". The minimum
        // distance is reformatted instead of shown as stored.
        if (i == iterationsField) {
            if (IsInteger(stored)) start = stored;
        } else if (i == minimumDistanceField) {
            if (IsNumber(stored)) start = FormatReal9(stored.toDouble()).trimmed();
        } else if (IsNumber(stored)) {
            start = stored;
        }
        QWidget* parent = i < 8 ? errors : params;
        QGridLayout* grid = i < 8 ? errorsGrid : paramsGrid;
        const int row = i < 8 ? i : i - 8;
        Edits[std::size_t(i)] = new QLineEdit(start, parent);
        grid->addWidget(new QLabel(QString::fromUtf8(f.label), parent), row, 0);
        grid->addWidget(Edits[std::size_t(i)], row, 1);
        grid->addWidget(new QLabel(QString::fromLatin1(f.unit), parent), row, 2);
        QLineEdit* e = Edits[std::size_t(i)];
        // Sends the edit's key presses through eventFilter, which handles Enter and the decimal
        // comma.
        e->installEventFilter(this);
        // Marked while typing; the start refuses a field that is not a number.
        connect(e, &QLineEdit::textChanged, this, [e, i](const QString& text) {
            MarkNumber(e, i == iterationsField ? IsInteger(text) : IsNumber(text));
        });
    }
    errorsGrid->setRowStretch(8, 1);

    auto* corrections = new QGroupBox(QStringLiteral("Korrektioner"), params);
    auto* correctionsLayout = new QVBoxLayout(corrections);
    // Entry 0 means that the box has no stored setting: it starts unchecked, and storeSettings
    // leaves it alone. "Beregn polære pkt." is such a box and reaches netud as an argument.
    auto box = [&](const char* text, int entry, QWidget* parent, QVBoxLayout* into) {
        auto* b = new QCheckBox(QString::fromUtf8(text), parent);
        if (entry > 0) b->setChecked(TextIsYes(Entry(entry)));
        into->addWidget(b);
        return b;
    };
    CheckBox1 = box("Højde over geoide", 72, corrections, correctionsLayout);
    CheckBox2 = box("Afstande for system", 73, corrections, correctionsLayout);
    CheckBox3 = box("Retninger for system", 74, corrections, correctionsLayout);
    paramsLayout->addWidget(corrections);
    CheckBox4 = box("Planlægningsnet", 23, params, paramsLayout);
    CheckBox5 = box("Beregn polære pkt.", 0, params, paramsLayout);
    auto* print = new QGroupBox(QStringLiteral("Udskriv til katalog"), params);
    auto* printLayout = new QVBoxLayout(print);
    RadioGroup1 = new QButtonGroup(print);
    RadioGroup1->setExclusive(true);
    for (const char* t : {"Middelfejl", "Fejlellipser"}) {
        auto* b = new QRadioButton(QString::fromLatin1(t), print);
        printLayout->addWidget(b);
        RadioGroup1->addButton(b, RadioGroup1->buttons().size());
    }
    // Entry 168 wins if both are yes. If neither is, no button is checked, checkedId is -1, and
    // storeSettings writes "NEJ" to both unless the user picks one.
    if (TextIsYes(Entry(168)))
        RadioGroup1->button(0)->setChecked(true);
    else if (TextIsYes(Entry(167)))
        RadioGroup1->button(1)->setChecked(true);
    paramsLayout->addWidget(print);
    paramsLayout->addLayout(paramsGrid);
    paramsLayout->addStretch();

    pktFil->setText(DefaultFileName(kindCatalogue, s));
    resFil->setText(DefaultFileName(kindResult, s));
    connect(CloseButton, &QPushButton::clicked, this, [this] {
        for (TPointFilter* f : {FixFilter, ForFilter, ObsFilter})
            f->lists = {};
    });
    Change();
}

void TKVP11Form::Change() {
    // The base version is not called here. The button stays on even with a blank output name,
    // which checks refuses with a message.
    StartButton->setEnabled(true);
    struct Output {
        TFileField* field;
        const char* there;
        const char* missing;
    };
    for (const Output& o : {Output{resFil, "Resultatfil findes!", "Resultatfil skal angives!"},
                            Output{pktFil, "Punktkatalog findes!", "Punktkatalog skal angives!"}}) {
        TFileField* f = o.field;
        // A blank name is never looked up on disk. This leaves three states: blank, named but
        // absent, and named and present.
        const bool named = !f->text().trimmed().isEmpty();
        const bool there = named && f->exists();
        f->Append->setEnabled(there);
        f->EditButton->setEnabled(there);
        QPalette p = f->Edit->palette();
        // Black means a new file will be made. Red covers both a blank name and an existing file,
        // and the marker's hint tells the two apart.
        p.setColor(QPalette::Text, named && !there ? QColor(Qt::black) : QColor(Qt::red));
        f->Edit->setPalette(p);
        // For a new file the marker is hidden, so the "missing" text that the next line then sets
        // is not seen.
        f->Marker->setVisible(!named || there);
        f->Marker->setToolTip(QString::fromUtf8(there ? o.there : o.missing));
        f->Edit->setToolTip(ExpandSuiteFileName(f->text(), f->kind()));
    }
}

bool TKVP11Form::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter moves to the next field and is swallowed here; passed on, it could press the
        // dialog's default button.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
        // Typing "0,5" gives "0.5", which IsNumber accepts. insert replaces a selection just as
        // normal typing would. Pasted text does not come this way and is left to the number test.
        if (key->text() == QStringLiteral(",")) {
            edit->insert(QStringLiteral("."));
            return true;
        }
    }
    return TModuleForm::eventFilter(watched, event);
}

// Stops at the first failure, output names before numbers, so the user sees one message at a time.
bool TKVP11Form::checks() {
    if (resFil->text().trimmed().isEmpty()) {
        ShowError(QStringLiteral("Der SKAL angives navn på resultatfil"));
        return false;
    }
    if (pktFil->text().trimmed().isEmpty()) {
        ShowError(QStringLiteral("Der SKAL angives navn på Nyt punktkatalog"));
        return false;
    }
    // A mean error or parameter that is not a number would reach tovr.par and the adjustment.
    for (int i = 0; i < 11; ++i) {
        QLineEdit* e = Edits[std::size_t(i)];
        const bool ok = i == iterationsField ? IsInteger(e->text()) : IsNumber(e->text());
        if (ok) continue;
        // The page is brought forward before the focus is set, because a field on a hidden page
        // cannot take it. The constructor made each field a child of its page, which is why the
        // parent can be used here.
        Pages->setCurrentWidget(e->parentWidget());
        e->setFocus();
        ShowError(QStringLiteral("Indtast gyldigt tal"));
        return false;
    }
    return true;
}

void TKVP11Form::storeSettings() {
    SuiteTables& s = suite();
    Put(72, YesNo(CheckBox1));
    Put(73, YesNo(CheckBox2));
    Put(74, YesNo(CheckBox3));
    Put(23, YesNo(CheckBox4));
    // The two entries are written as a pair from one group, so at most one of them is "JA".
    Put(168, RadioGroup1->checkedId() == 0 ? QStringLiteral("JA") : QStringLiteral("NEJ"));
    Put(167, RadioGroup1->checkedId() == 1 ? QStringLiteral("JA") : QStringLiteral("NEJ"));
    // Covers the eight mean errors and the refraction coefficient, stored as typed. The last two
    // fields follow separately.
    for (int i = 0; i < 9; ++i)
        Put(numberFields[i].entry, Edits[std::size_t(i)]->text());
    // Passing through an integer normalises the text: " 010 " is stored as "10". checks has
    // already refused anything that does not parse.
    Put(166, QString::number(Edits[iterationsField]->text().trimmed().toInt()));
    Put(180, Edits[minimumDistanceField]->text());
    const QStringList fix = FixListBox->names();
    // value returns an empty string past the end of the list, so old names are cleared: with three
    // catalogues, slots 3 to 9 become empty. Names after the tenth are not kept for next time,
    // though run still passes them on.
    for (int k = 0; k < 10; ++k)
        s.keptTexts[std::size_t(k)] = fix.value(k);
    SaveTovrPar(s);
}

void TKVP11Form::run() {
    // The mean errors and most parameters are not arguments of netud, so they must be saved before
    // the call.
    storeSettings();
    const SuiteTables& s = suite();
    const QStringList fix = FixListBox->names(), provisional = ForListBox->names(), obs = ObsListBox->names();
    // Every exit after this point goes through cleanUp. QFile::remove just returns false for a
    // file that is not there, so it can run when only some of them have been written.
    const auto cleanUp = [&s] {
        QFile::remove(FileListPath(s));
        for (int n = 1; n <= 3; ++n)
            QFile::remove(PointFilterPath(n, s));
    };
    // One list holds all three groups, and only the counts below mark where each begins: with 2, 3
    // and 4 names, the fixed ones are rows 1 to 2, the provisional 3 to 5 and the observations 6
    // to 9. List and counts must keep the same order.
    if (!WriteFileList(fix + provisional + obs, s)) return cleanUp();
    const std::optional<QString> fixFilter = FixFilter->moduleArgument(1), forFilter = ForFilter->moduleArgument(2),
                                 obsFilter = ObsFilter->moduleArgument(3);
    // A filter without a value ends the run before netud is called. The numbers 1 to 3 given to
    // moduleArgument match the files that cleanUp removes.
    if (!fixFilter || !forFilter || !obsFilter) return cleanUp();
    const int32_t type = RadioGroup2->checkedId() == 1 ? 1 : 0;
    const int32_t fixCount = int32_t(fix.size()), forCount = int32_t(provisional.size()),
                  obsCount = int32_t(obs.size());
    const int32_t pktAppend = AppendModeOf(pktFil->appendChecked(), -1);
    const int32_t resAppend = AppendModeOf(resFil->appendChecked(), -1);
    const int32_t polar = CheckBox5->isChecked() ? 1 : 0;
    const ModuleText folder(s.settingsFolder), files(FileListPath(s)), res(resFil->text()), pkt(pktFil->text()),
        f1(*fixFilter), f2(*forFilter), f3(*obsFilter);
    // Numbers go by pointer, then the texts, then their lengths in the order of the texts. The
    // ModuleText objects above are named so that their buffers last through the call.
    netud(&type, &fixCount, &forCount, &obsCount, &pktAppend, &resAppend, &polar, folder.data(), files.data(),
          res.data(), pkt.data(), f1.data(), f2.data(), f3.data(), folder.length(), files.length(), res.length(),
          pkt.length(), f1.length(), f2.length(), f3.length());
    // Only after netud has returned, since it is given the path of the list file and the filter
    // arguments.
    cleanUp();
}

void RegisterNetworkAdjustmentForm() {
    RegisterShellForm(QStringLiteral("TKVP11Form"), [](QWidget* owner, const FormPreset&) {
        TKVP11Form form(owner);
        form.exec();
    });
}

} // namespace kvp::shell
