#include "shell/forms/polardetailform.h"

#include "common/data/filekinds.h"
#include "common/data/textutil.h"
#include "common/data/tovrfiles.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/smalldialogs.h"
#include "modules/kvpprog/exports.h"
#include "shell/formregistry.h"
#include "shell/geodesy/observationfile.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kvp::shell {

namespace {

QString Setting(int entry) {
    const QString v = suite().tovrPar[std::size_t(entry)].value;
    return v.trimmed().isEmpty() ? TovrParDefault(entry) : v.trimmed();
}

// A group of radio buttons whose ids are the indexes of the texts.
QButtonGroup* Choice(const QString& title, const QStringList& texts, QWidget* parent, QVBoxLayout* into,
                     bool shown = true) {
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < texts.size(); ++i) {
        auto* b = new QRadioButton(texts[i], box);
        layout->addWidget(b);
        group->addButton(b, i);
    }
    group->button(0)->setChecked(true);
    into->addWidget(box);
    box->setVisible(shown);
    return group;
}

void Check(QButtonGroup* g, int id) {
    if (QAbstractButton* b = g->button(id)) b->setChecked(true);
}

// The stored values of a choice, by button id.
struct StoredChoice {
    int entry;
    QStringList values;
};
const StoredChoice scaleValues{43, {QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("4")}};
const StoredChoice setupValues{45, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}};

} // namespace

Tkvp6Frm1::Tkvp6Frm1(QWidget* owner) : TModuleForm(QStringLiteral("Polær detailmåling"), owner) {
    setSizeGripEnabled(true);
    setMinimumSize(750, 424);
    ListBox1 = addFileList(QStringLiteral("Fikspunktskataloger"), kindFixCatalogue, QStringLiteral("Vælg fil"));
    FixFilter = addPointFilter(QStringLiteral("Filter for fikspunkter"));
    RegComboBox1 = addFileField(QStringLiteral("Observationskatalog"), FieldRole::Input, kindObservation,
                                QStringLiteral("Vælg fil"));
    ObsFilter = addPointFilter(QStringLiteral("Filter for observationer"));
    pktEdit = addFileField(QStringLiteral("Punktkatalog"), FieldRole::Output, kindCatalogue,
                           QStringLiteral("Vælg fil"), true);
    resEdit = addFileField(QStringLiteral("Resultatfil"), FieldRole::Output, kindResult,
                           QStringLiteral("Vælg fil"), true);
    setMainInput(RegComboBox1);
    RegComboBox1->setText(DefaultInputName(kindObservation, suite()));
    pktEdit->setText(DefaultFileName(kindCatalogue, suite()));
    resEdit->setText(DefaultFileName(kindResult, suite()));
    // "&Luk" keeps the options; closing the window otherwise does not.
    connect(CloseButton, &QPushButton::clicked, this, &Tkvp6Frm1::SaveSettings);
    QStringList kept;
    for (int e = 249; e <= 258; ++e)
        if (!Setting(e).isEmpty()) kept << Setting(e);
    ListBox1->addNames(kept);

    BeregnButton = new QPushButton(QStringLiteral("&Beregn"), FilesPage);
    BeregnButton->setToolTip(QStringLiteral("Beregner opstillinger (med dialog)"));
    BeregnButton->setEnabled(false); // the set-up dialogue is not part of this version
    StartButton->setText(QStringLiteral("&AutoBeregn"));
    StartButton->setToolTip(QStringLiteral("Beregner alle opstillinger samlet (uden dialog)"));
    if (auto* form = qobject_cast<QFormLayout*>(FilesPage->layout())) form->addRow(BeregnButton);

    QWidget* page = parametersPage();
    auto* columns = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    ScaleChoice = Choice(QStringLiteral("Målestoksfaktor"),
                         {QStringLiteral("Beregn udfra observationer"), QStringLiteral("Målestoksfaktor = 1.00"),
                          QStringLiteral("Beregn udfra system-projektion")},
                         page, left);
    SetupChoice = Choice(QStringLiteral("Opstillinger"),
                         {QStringLiteral("Beregn opstillinger uafhængigt"),
                          QStringLiteral("Gem beregn. pkt. mhp. beregn. af opst."),
                          QStringLiteral("Gem beregn. pkt. mhp. midling")},
                         page, left);
    FreeStation = Choice(QStringLiteral("Fri opstilling"),
                         {QStringLiteral("Transformation"), QStringLiteral("Udjævning")}, page, left);
    DoublePoints = Choice(QStringLiteral("Dobbelt-punkter"),
                          {QStringLiteral("Skift punktnr"), QStringLiteral("Fjern første"),
                           QStringLiteral("Fjern sidste"), QStringLiteral("Midling")},
                          page, left, false);
    Check(ScaleChoice, int(scaleValues.values.indexOf(Setting(43))));
    Check(SetupChoice, int(setupValues.values.indexOf(Setting(45))));

    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(new QLabel(QStringLiteral("Udskriftstype"), page));
    ListingType = new QComboBox(page);
    for (int t = 1; t <= 7; ++t)
        ListingType->addItem(QString::number(t));
    ListingType->setCurrentText(Setting(8));
    typeRow->addWidget(ListingType);
    ListingTypeLabel = new QLabel(page);
    typeRow->addWidget(ListingTypeLabel, 1);
    right->addLayout(typeRow);
    connect(ListingType, &QComboBox::currentIndexChanged, this, &Tkvp6Frm1::ShowListingType);
    ShowListingType();

    auto box = [&](const char* text, int entry) {
        auto* b = new QCheckBox(QString::fromUtf8(text), page);
        if (entry > 0) b->setChecked(TextIsYes(Setting(entry)));
        right->addWidget(b);
        return b;
    };
    ViaTransformation = box("Fri opstilling: Beregn koordinater gennem transformation", 144);
    WeightSightings = box("Vægtning af udgangs-sigter", 164);
    WeightScale = box("Vægtning af udgangs-sigter (målestok)", 181);
    EarthCurvature = box("Korrektion for jordkrumning", 170);
    HeightsOnlyMeasured = box("Beregn kun koter hvis instr.hd./sig.hd. er registreret", 215);
    SortByCode = box("Sortér detailpunkter efter kodesystem", 165);
    AdjustHeights = box("Justér instr.hd. ud fra observationer", 0);
    auto* apriori = new QGroupBox(QStringLiteral("Apriori middelfejl"), page);
    auto* aprioriForm = new QFormLayout(apriori);
    const char* aprioriLabels[] = {"Retning", "Cen. retning", "Afstand", "Cen. afstand"};
    for (int k = 0; k < 4; ++k) {
        Apriori[k] = new QLineEdit(Setting(12 + k), apriori);
        aprioriForm->addRow(QString::fromUtf8(aprioriLabels[k]), Apriori[k]);
    }
    apriori->hide();
    right->addWidget(apriori);
    right->addStretch();
    Change();
}

void Tkvp6Frm1::ShowListingType() {
    static const char* names[] = {"Kun basis data",
                                  "Basis data + fl/ft",
                                  "Basis data + sigtehd.",
                                  "Basis data + fl/ft + sigtehd.",
                                  "Basis data + sigtehd. + x + y (sidebreddde 132)",
                                  "Basis data + sigtehd. + x + y + z (sidebreddde 132)",
                                  "Basis data + fl/ft + sigtehd. + x+ y+ z (sidebreddde 132)"};
    const int i = ListingType->currentIndex();
    ListingTypeLabel->setText(i >= 0 && i < 7 ? QString::fromUtf8(names[i]) : QString());
}

void Tkvp6Frm1::SaveSettings() {
    SuiteTables& s = suite();
    auto put = [&](int entry, const QString& value) { s.tovrPar[std::size_t(entry)].value = value; };
    auto yes = [](const QCheckBox* b) { return b->isChecked() ? QStringLiteral("JA") : QStringLiteral("NEJ"); };
    put(43, scaleValues.values.value(ScaleChoice->checkedId(), QStringLiteral("1")));
    put(45, setupValues.values.value(SetupChoice->checkedId(), QStringLiteral("1")));
    put(8, ListingType->currentText());
    put(144, yes(ViaTransformation));
    put(164, yes(WeightSightings));
    put(181, yes(WeightScale));
    put(170, yes(EarthCurvature));
    put(215, yes(HeightsOnlyMeasured));
    put(165, yes(SortByCode));
    for (int k = 0; k < 4; ++k)
        put(12 + k, Apriori[k]->text().trimmed());
    const QStringList names = ListBox1->names();
    for (int k = 0; k < 10; ++k)
        s.keptTexts[std::size_t(k)] = names.value(k);
    SaveTovrPar(s);
}

void Tkvp6Frm1::AutoBeregnClassic() {
    const SuiteTables& s = suite();
    // The result file alone is asked about: the new catalogue is the computation's to manage.
    if (!resEdit->appendChecked() && AskBeforeOverwriting(s) && resEdit->exists(s) &&
        !accept_win(QStringLiteral("Overskriv ") + resEdit->text()))
        return;
    const QString problem = geodesy::CheckSurveyInput(
        resEdit->text(), ExpandSuiteFileName(RegComboBox1->text(), kindObservation));
    if (!problem.isEmpty()) {
        ShowError(problem);
        return;
    }
    SaveSettings();
    const QStringList catalogues = ListBox1->names();
    if (!WriteFileList(catalogues, s)) return;
    auto filter = [](TPointFilter* f, int n) -> QString {
        if (!f->FilterBox->isChecked()) return QStringLiteral("-");
        return f->moduleArgument(n).value_or(PointFilterPath(n, suite()));
    };
    const QString fixFilter = filter(FixFilter, 1), obsFilter = filter(ObsFilter, 3);

    const int32_t fixCount = int32_t(catalogues.size());
    const int32_t catalogueAppend = pktEdit->appendChecked() ? appendModeAppend : -1;
    const int32_t resultAppend = resEdit->appendChecked() ? appendModeAppend : -1;
    const int32_t adjust = AdjustHeights->isChecked() ? 1 : 0;
    const int32_t doublePoints = DoublePoints->checkedId() + 1;
    const int32_t freeStation = FreeStation->checkedId() + 1;
    const ModuleText folder(s.settingsFolder), files(FileListPath(s)), result(resEdit->text()),
        catalogue(pktEdit->text()), observations(RegComboBox1->text()), fix(fixFilter), obs(obsFilter),
        setups(QStringLiteral(" ")), localStart(QStringLiteral(" "));
    POLDET(&fixCount, &catalogueAppend, &resultAppend, &adjust, &doublePoints, &freeStation, folder.data(),
           files.data(), result.data(), catalogue.data(), observations.data(), fix.data(), obs.data(),
           setups.data(), localStart.data(), folder.length(), files.length(), result.length(),
           catalogue.length(), observations.length(), fix.length(), obs.length(), setups.length(),
           localStart.length());
}

void RegisterPolarDetailForm() {
    RegisterShellForm(QStringLiteral("Tkvp6Frm1"), [](QWidget* owner, const FormPreset&) {
        Tkvp6Frm1 form(owner);
        form.exec();
    });
}

} // namespace kvp::shell
