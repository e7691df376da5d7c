#include "shell/forms/polardetailform.h"

#include "common/data/filekinds.h"
#include "common/data/textutil.h"
#include "common/data/tovrfiles.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/smalldialogs.h"
#include "modules/kvpprog/exports.h"
#include "shell/formregistry.h"
#include "shell/forms/setupcomputationform.h"
#include "shell/geodesy/observationfile.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QTableWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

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
    connect(BeregnButton, &QPushButton::clicked, this, [this] { Pages->setCurrentWidget(CalcPage); });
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
    BuildCalcPage();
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

bool Tkvp6Frm1::ResultMayBeReplaced() {
    const SuiteTables& s = suite();
    // The result file alone is asked about: the new catalogue is the computation's to manage.
    return resEdit->appendChecked() || !AskBeforeOverwriting(s) || !resEdit->exists(s) ||
           accept_win(QStringLiteral("Overskriv ") + resEdit->text());
}

void Tkvp6Frm1::AutoBeregnClassic() {
    const SuiteTables& s = suite();
    if (!ResultMayBeReplaced()) return;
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

// The "Beregn" page: the set-ups of the loaded observation file and the ways into the set-up
// view.
void Tkvp6Frm1::BuildCalcPage() {
    CalcPage = new QWidget(Pages);
    Pages->addTab(CalcPage, QStringLiteral("Beregn"));
    auto* layout = new QVBoxLayout(CalcPage);
    StringGrid1 = new QTableWidget(1, 8, CalcPage);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setMouseTracking(true);
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    StringGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
    const QStringList headers = {QStringLiteral("Opstilling"), QStringLiteral("Beregn"), geodesy::ResultListing::Label(37),
                                 geodesy::ResultListing::Label(38), QStringLiteral("Instr.hd."),
                                 QStringLiteral("Antal obs."), QStringLiteral("Fikspkt."),
                                 QStringLiteral("Obs. til Fikspkt.")};
    for (int c = 0; c < 8; ++c) {
        auto* item = new QTableWidgetItem(headers[c]);
        item->setFlags(Qt::ItemIsEnabled);
        StringGrid1->setItem(0, c, item);
    }
    layout->addWidget(StringGrid1, 1);
    HintLine = new QLabel(CalcPage);
    layout->addWidget(HintLine);
    auto* row = new QHBoxLayout;
    auto* labels = new QVBoxLayout;
    SetupCountLabel = new QLabel(QStringLiteral("Antal opstillinger: "), CalcPage);
    FixCountLabel = new QLabel(QStringLiteral("Antal fikspunkter: "), CalcPage);
    ComputedLabel = new QLabel(QStringLiteral("Antal punkter beregnet:"), CalcPage);
    labels->addWidget(SetupCountLabel);
    labels->addWidget(FixCountLabel);
    labels->addWidget(ComputedLabel);
    row->addLayout(labels, 1);
    AllButton = new QPushButton(QStringLiteral("Beregn alle"), CalcPage);
    AllButton->setToolTip(QStringLiteral("Beregn alle opstillinger i rækkefølge"));
    ChosenButton = new QPushButton(QStringLiteral("Beregn valgt"), CalcPage);
    ChosenButton->setToolTip(QStringLiteral("Beregn udpeget opstilling"));
    ChosenButton->setEnabled(false);
    ResetButton = new QPushButton(QStringLiteral("Reset"), CalcPage);
    ResetButton->setToolTip(QStringLiteral("Genindlæs data"));
    row->addWidget(AllButton);
    row->addWidget(ChosenButton);
    row->addWidget(ResetButton);
    layout->addLayout(row);

    Panel3 = new TSetupView(survey, true, this);
    Panel3->hide();
    if (auto* main = qobject_cast<QVBoxLayout*>(this->layout())) main->insertWidget(1, Panel3, 1);
    connect(Panel3, &TSetupView::closed, this, [this] {
        ShowEmbeddedView(false);
        AfterRun();
        Pages->setCurrentWidget(CalcPage);
        BeregningEnter();
    });

    connect(Pages, &QTabWidget::currentChanged, this, [this](int index) {
        if (Pages->widget(index) == CalcPage) BeregningEnter();
    });
    connect(ResetButton, &QPushButton::clicked, this, &Tkvp6Frm1::BeregningEnter);
    connect(AllButton, &QPushButton::clicked, this, &Tkvp6Frm1::BeregnAlleClick);
    connect(ChosenButton, &QPushButton::clicked, this, &Tkvp6Frm1::BeregnValgtClick);
    connect(StringGrid1, &QTableWidget::cellClicked, this, [this](int r, int) {
        PaintGrid();
        const auto* mark = StringGrid1->item(r, 1);
        ChosenButton->setEnabled(r >= 1 && mark && mark->text() == QLatin1String("*"));
    });
    connect(StringGrid1, &QTableWidget::cellDoubleClicked, this, [this](int r, int c) {
        if (c != 1 || r < 1) return;
        ToggleMark(r);
        ChosenButton->setEnabled(StringGrid1->item(r, 1)->text() == QLatin1String("*"));
    });
    connect(StringGrid1, &QTableWidget::cellEntered, this, &Tkvp6Frm1::GridHint);
    connect(StringGrid1, &QTableWidget::cellChanged, this, &Tkvp6Frm1::GridEdited);
    connect(StringGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        QAction* one = menu.addAction(QStringLiteral("Beregn opstilling"));
        QAction* all = menu.addAction(QStringLiteral("Beregn alle"));
        menu.addSeparator();
        QAction* mark = menu.addAction(QStringLiteral("Beregn/udelad"));
        QAction* chosen = menu.exec(StringGrid1->viewport()->mapToGlobal(at));
        if (chosen == one) BeregnOpstillingClick(StringGrid1->currentRow());
        if (chosen == all) BeregnAlleClick();
        if (chosen == mark) ToggleMark(StringGrid1->currentRow());
    });
}

void Tkvp6Frm1::Change() {
    TModuleForm::Change();
    if (BeregnButton) BeregnButton->setEnabled(StartButton->isEnabled());
}

bool Tkvp6Frm1::BeregningEnter() {
    const QString problem =
        geodesy::CheckSurveyInput(resEdit->text(), ExpandSuiteFileName(RegComboBox1->text(), kindObservation));
    StringGrid1->setRowCount(1);
    if (!problem.isEmpty()) {
        ShowError(problem, false);
        Pages->setCurrentWidget(FilesPage);
        return false;
    }
    SaveSettings();
    geodesy::SurveyInput in;
    in.catalogueNames = ListBox1->names();
    for (const QString& name : in.catalogueNames)
        in.cataloguePaths << ExpandSuiteFileName(name, kindFixCatalogue);
    in.observationName = RegComboBox1->text();
    in.observationPath = ExpandSuiteFileName(RegComboBox1->text(), kindObservation);
    in.newCatalogueName = pktEdit->text();
    in.resultName = resEdit->text().trimmed();
    in.resultPath = ExpandSuiteFileName(in.resultName, kindResult);
    in.appendCatalogue = pktEdit->appendChecked();
    in.appendResult = resEdit->appendChecked();
    in.freeStationMethod = FreeStation->checkedId() + 1;
    const std::vector<geodesy::SetupRow> rows = survey.Load(in);
    m_loading = true;
    StringGrid1->setRowCount(int(rows.size()) + 1);
    for (int r = 0; r < int(rows.size()); ++r) {
        const geodesy::SetupRow& row = rows[std::size_t(r)];
        const QStringList cells = {row.index,           row.mark,            row.number,  row.code,
                                   row.instrumentHeight, row.observationCount, row.fixKind, row.sightingKinds};
        for (int c = 0; c < 8; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c != 2 && c != 4) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            StringGrid1->setItem(r + 1, c, item);
        }
    }
    m_loading = false;
    for (int c = 0; c < 8; ++c)
        StringGrid1->setColumnWidth(c, int(std::nearbyint(StringGrid1->width() / 550.0 * 66)));
    SetupCountLabel->setText(QStringLiteral("Antal opstillinger: ") + QString::number(rows.size()));
    FixCountLabel->setText(QStringLiteral("Antal fikspunkter: ") + QString::number(survey.state.fixCountRead));
    ComputedLabel->setText(QStringLiteral("Antal punkter beregnet: 0"));
    ChosenButton->setEnabled(false);
    PaintGrid();
    return true;
}

void Tkvp6Frm1::PaintGrid() {
    const int current = StringGrid1->currentRow();
    for (int r = 0; r < StringGrid1->rowCount(); ++r) {
        QColor colour = r == 0 ? QColor(135, 206, 235) : QColor(Qt::white);
        bool bold = r == 0;
        if (r >= 1) {
            if (r == current) {
                colour = QColor(173, 216, 230);
                bold = true;
            }
            const auto* mark = StringGrid1->item(r, 1);
            if (!mark || mark->text() != QLatin1String("*")) colour = QColor(255, 182, 193);
            if (r - 1 < survey.setupCount() && survey.state.setups[std::size_t(r - 1)].beregnet)
                colour = QColor(144, 238, 144);
        }
        for (int c = 0; c < StringGrid1->columnCount(); ++c) {
            QTableWidgetItem* item = StringGrid1->item(r, c);
            if (!item) continue;
            item->setBackground(colour);
            QFont f = item->font();
            f.setFamily(r == 0 ? QStringLiteral("Segoe UI") : QStringLiteral("Courier new"));
            f.setBold(bold);
            item->setFont(f);
        }
    }
}

void Tkvp6Frm1::ToggleMark(int row) {
    if (row < 1 || row >= StringGrid1->rowCount() || row - 1 >= survey.setupCount()) return;
    QTableWidgetItem* mark = StringGrid1->item(row, 1);
    const bool on = mark->text() != QLatin1String("*");
    mark->setText(on ? QStringLiteral("*") : QStringLiteral(" "));
    survey.state.setups[std::size_t(row - 1)].aktiv = on;
    PaintGrid();
}

void Tkvp6Frm1::GridHint(int row, int column) {
    if (row < 1) return;
    const auto text = [&](int c) {
        const auto* item = StringGrid1->item(row, c);
        return item ? item->text() : QString();
    };
    const QString station = text(2).trimmed();
    if (column == 6) {
        const QString kind = text(6);
        if (kind == QLatin1String("-"))
            HintLine->setText(QStringLiteral("Koordinater for opstillingspunkt ") + station + QStringLiteral(" ikke fundet"));
        else if (kind == QLatin1String("XY") || kind == QLatin1String("XYZ"))
            HintLine->setText(kind + QStringLiteral("-Koordinater for opstillingspunkt ") + station +
                              QStringLiteral(" fundet"));
    } else if (column == 7) {
        const QStringList parts = text(7).split(u'-');
        HintLine->setText(QStringLiteral("Antal fikspunkter med kendt XYZ = %1  XY = %2  Z = %3")
                              .arg(parts.value(0), parts.value(1), parts.value(2)));
    } else if (column == 1) {
        HintLine->setText(text(1) == QLatin1String("*") ? QStringLiteral("Dobbeltklik for at udelade opstilling")
                                                       : QStringLiteral("Dobbeltklik for at medtage opstilling"));
    } else {
        HintLine->setText(QStringLiteral("Klik for at vælge opstilling"));
    }
}

// A typed station number is what the station lookup uses; a typed instrument height what
// the computations use.
void Tkvp6Frm1::GridEdited(int row, int column) {
    if (m_loading || row < 1 || row - 1 >= survey.setupCount()) return;
    geodesy::Setup& st = survey.state.setups[std::size_t(row - 1)];
    const QString text = StringGrid1->item(row, column)->text().trimmed();
    if (column == 2) st.pktnr = text.toUpper();
    if (column == 4) {
        bool ok = false;
        const double v = text.toDouble(&ok);
        st.stahd = ok ? v : undefReal;
    }
}

void Tkvp6Frm1::ShowEmbeddedView(bool shown) {
    Pages->setVisible(!shown);
    StartButton->setVisible(!shown);
    CloseButton->setVisible(!shown);
    Panel3->setVisible(shown);
}

bool Tkvp6Frm1::StartRun(TSetupView* view) {
    if (!ResultMayBeReplaced()) return false;
    view->newCataloguePath = ExpandSuiteFileName(pktEdit->text(), kindCatalogue);
    return true;
}

void Tkvp6Frm1::AfterRun() {
    ComputedLabel->setText(QStringLiteral("Antal punkter beregnet: ") + QString::number(survey.pointsComputed));
    Change();
}

void Tkvp6Frm1::BeregnAlleClick() {
    if (survey.setupCount() == 0) return;
    Tkvp6OpstF window(survey, this);
    if (!StartRun(window.View)) return;
    survey.allSetupsMode = true;
    window.View->VisOpstilling(0);
    window.View->NextButton->setEnabled(true);
    window.exec();
    AfterRun();
    PaintGrid();
}

void Tkvp6Frm1::BeregnOpstillingClick(int row) {
    Tkvp6OpstF window(survey, this);
    if (!StartRun(window.View)) return;
    survey.allSetupsMode = false;
    if (row >= 1 && row - 1 < survey.setupCount()) window.View->VisOpstilling(row - 1);
    window.View->NextButton->setEnabled(false);
    window.exec();
    AfterRun();
    PaintGrid();
}

void Tkvp6Frm1::BeregnValgtClick() {
    const int row = StringGrid1->currentRow();
    if (!StartRun(Panel3)) return;
    ShowEmbeddedView(true);
    survey.allSetupsMode = false;
    if (row >= 1 && row - 1 < survey.setupCount()) {
        Panel3->VisOpstilling(row - 1);
        Panel3->NextButton->setEnabled(true);
    }
}

void RegisterPolarDetailForm() {
    RegisterShellForm(QStringLiteral("Tkvp6Frm1"), [](QWidget* owner, const FormPreset&) {
        Tkvp6Frm1 form(owner);
        form.exec();
    });
}

} // namespace kvp::shell
