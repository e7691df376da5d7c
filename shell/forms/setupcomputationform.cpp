/*
 * Leads the user through a polar survey run one setup at a time: look at the sightings, compute
 * the station, compute the detail points, go on. The run object holds all data and results; the
 * view redraws its grids from it and writes back only the active marks and the scale choice, apart
 * from asking it to compute. VisOpstilling starts a setup, and which buttons are enabled then
 * keeps the steps in order, with NulstilClick as the way back to the start. The view can sit
 * inside another window or in the dialog at the end, and it reports through the closed signal that
 * the user is done.
 */
#include "shell/forms/setupcomputationform.h"

#include "common/data/numformat.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "common/data/tovrfiles.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/smalldialogs.h"
#include "common/geometry/angle_units.h"
#include "shell/geodesy/resultlisting.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace kvp::shell {

using geodesy::Observation;
using geodesy::ResultListing;

namespace {

// Columns 0 to 5 hold the point, the active mark and the measured values, and 6 to 9 change
// meaning with the view. Coordinates are in 10 to 12, fit residuals from 13 to 15, the observation
// index in 16, and 17 is a narrow blank. The heading list in the constructor must come to the same
// count, because it is indexed up to this number.
constexpr int sightColumns = 18;

bool Defined(double v) {
    return !IsUndef(v);
}
// An undefined value becomes a row of dashes. The format must take exactly one double.
QString Num(const char* format, double v) {
    return Defined(v) ? QString::asprintf(format, v) : QStringLiteral("---------");
}
bool NorthFirst() {
    return suite().axisOrder == QLatin1String("NE");
}
// Creates the item on first use and reuses it afterwards; the grid owns it. Because items are
// reused, old text stays until it is overwritten.
void SetCell(QTableWidget* grid, int row, int column, const QString& text) {
    auto* item = grid->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        grid->setItem(row, column, item);
    }
    item->setText(text);
}
QString Cell(const QTableWidget* grid, int row, int column) {
    const auto* item = grid->item(row, column);
    return item ? item->text() : QString();
}
int Round(double v) {
    return int(std::nearbyint(v)); // halves to even
}
// An empty entry falls back on the table's default, so callers can convert the result without
// testing for blank first.
QString Setting(int entry) {
    const QString v = suite().tovrPar[std::size_t(entry)].value.trimmed();
    return v.isEmpty() ? TovrParDefault(entry).trimmed() : v;
}

} // namespace

// Keeps a reference to the run, which must therefore outlive the view. The grids hold headings
// only until VisOpstilling is called, and both compute buttons start disabled.
TSetupView::TSetupView(geodesy::PolarSurveyRun& run, bool embedded, QWidget* parent)
    : QWidget(parent), m_run(run), m_embedded(embedded) {
    auto* layout = new QVBoxLayout(this);
    auto* title = new QHBoxLayout;
    Panel1 = new QLabel(QStringLiteral("Opstilling"), this);
    Panel1->setStyleSheet(QStringLiteral("font-weight: bold"));
    Button1 = new QPushButton(QStringLiteral("Nulstil"), this);
    title->addWidget(Panel1, 1);
    title->addWidget(Button1);
    layout->addLayout(title);

    // Qt's own headers are hidden and row 0 serves as the heading row, so data starts at row 1 in
    // both grids.
    OpstStringGrid = new QTableWidget(2, 6, this);
    OpstStringGrid->horizontalHeader()->hide();
    OpstStringGrid->verticalHeader()->hide();
    OpstStringGrid->setFixedHeight(2 * OpstStringGrid->verticalHeader()->defaultSectionSize() + 4);
    const QStringList stationHeaders = {ResultListing::Label(37), QStringLiteral("Instr.hd."),
                                        ResultListing::Label(39), ResultListing::Label(40),
                                        ResultListing::Label(41), QString()};
    for (int c = 0; c < 6; ++c)
        SetCell(OpstStringGrid, 0, c, stationHeaders[c]);
    layout->addWidget(OpstStringGrid);

    auto* sightTitle = new QHBoxLayout;
    Panel2 = new QLabel(QStringLiteral("Faste punkter"), this);
    Panel2->setStyleSheet(QStringLiteral("font-weight: bold"));
    ObsView = new QRadioButton(QStringLiteral("Observationer"), this);
    CalcView = new QRadioButton(QStringLiteral("Beregning"), this);
    DetailView = new QRadioButton(QStringLiteral("Detailpunkter"), this);
    sightTitle->addWidget(Panel2, 1);
    sightTitle->addWidget(ObsView);
    sightTitle->addWidget(CalcView);
    sightTitle->addWidget(DetailView);
    layout->addLayout(sightTitle);

    SigteStringGrid = new QTableWidget(1, sightColumns, this);
    SigteStringGrid->horizontalHeader()->hide();
    SigteStringGrid->verticalHeader()->hide();
    // Cells are not typed into; the active mark changes only through AktivClick, which keeps the
    // grid and the run in step.
    SigteStringGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SigteStringGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    QStringList sightHeaders = {
        ResultListing::Label(37),    QStringLiteral("Beregn"), QStringLiteral("Hor."),
        QStringLiteral("Zen."),      QStringLiteral("Afst."),  QStringLiteral("Sig.hd."),
        QStringLiteral("FL"),        QStringLiteral("FT"),     QStringLiteral("Afst.afv."),
        QStringLiteral("Kote.afv."), ResultListing::Label(39), ResultListing::Label(40),
        ResultListing::Label(41)};
    // The residual columns reuse the three coordinate labels with a "d" in front.
    for (int e = 39; e <= 41; ++e)
        sightHeaders << u'd' + ResultListing::Label(e).trimmed();
    sightHeaders << QString() << QString();
    for (int c = 0; c < sightColumns; ++c)
        SetCell(SigteStringGrid, 0, c, sightHeaders[c]);
    layout->addWidget(SigteStringGrid, 1);

    Panel4 = new QWidget(this);
    auto* results = new QHBoxLayout(Panel4);
    auto* values = new QGridLayout;
    Edit1 = new QLineEdit(Panel4);
    Edit2 = new QLineEdit(Panel4);
    Edit3 = new QLineEdit(Panel4);
    for (QLineEdit* e : {Edit1, Edit2, Edit3})
        e->setReadOnly(true);
    values->addWidget(new QLabel(QStringLiteral("Middelretning"), Panel4), 0, 0);
    values->addWidget(Edit1, 0, 1);
    values->addWidget(new QLabel(QStringLiteral("Målestok, beregnet"), Panel4), 1, 0);
    values->addWidget(Edit2, 1, 1);
    values->addWidget(new QLabel(QStringLiteral("Målestok, benyttet"), Panel4), 2, 0);
    values->addWidget(Edit3, 2, 1);
    CheckBox1 = new QCheckBox(QStringLiteral("Målestok=1.00"), Panel4);
    CheckBox2 = new QCheckBox(QStringLiteral("Justér instrumenthøjde"), Panel4);
    values->addWidget(CheckBox1, 0, 2);
    values->addWidget(CheckBox2, 1, 2);
    results->addLayout(values);
    Panel3 = new QGroupBox(Panel4);
    auto* free = new QGridLayout(Panel3);
    Label7 = new QLabel(QStringLiteral("Opstilling er beregnet ved plan transformation"), Panel3);
    Label7->setStyleSheet(QStringLiteral("font-weight: bold"));
    Label5 = new QLabel(QStringLiteral("Middelfejl"), Panel3);
    Label6 = new QLabel(QStringLiteral("Målestoksfaktor"), Panel3);
    Edit4 = new QLineEdit(Panel3);
    Edit5 = new QLineEdit(Panel3);
    Edit4->setReadOnly(true);
    Edit5->setReadOnly(true);
    free->addWidget(Label7, 0, 0, 1, 2);
    free->addWidget(Label5, 1, 0);
    free->addWidget(Edit4, 1, 1);
    free->addWidget(Label6, 2, 0);
    free->addWidget(Edit5, 2, 1);
    results->addWidget(Panel3, 1);
    layout->addWidget(Panel4);

    auto* buttons = new QHBoxLayout;
    OpstillingButton = new QPushButton(QStringLiteral("Beregn opstilling"), this);
    DetailButton = new QPushButton(QStringLiteral("Beregn detailpunkter"), this);
    NextButton = new QPushButton(QStringLiteral("Næste opstilling"), this);
    NextButton->setToolTip(QStringLiteral("Gem data og beregn næste opstilling."));
    Button3 = new QPushButton(QStringLiteral("Luk"), this);
    OpstillingButton->setEnabled(false);
    DetailButton->setEnabled(false);
    for (QPushButton* b : {OpstillingButton, DetailButton, NextButton, Button3})
        buttons->addWidget(b);
    buttons->addStretch();
    layout->addLayout(buttons);
    StatusBar = new QStatusBar(this);
    StatusBar->setSizeGripEnabled(false);
    StatusPanel0 = new QLabel(StatusBar);
    StatusPanel0->setMinimumWidth(400);
    StatusPanel1 = new QLabel(StatusBar);
    StatusPanel1->setMinimumWidth(50);
    StatusBar->addWidget(StatusPanel0);
    StatusBar->addWidget(StatusPanel1, 1);
    layout->addWidget(StatusBar);

    Panel3->hide();
    Panel4->hide();
    // Sets m_mode before the first show or resize event, since SetWidths applies that mode again
    // each time.
    SetCols(1);

    connect(OpstillingButton, &QPushButton::clicked, this, &TSetupView::CalcOpstillingClick);
    connect(DetailButton, &QPushButton::clicked, this, &TSetupView::CalcDetailPointsClick);
    connect(NextButton, &QPushButton::clicked, this, &TSetupView::Next1Click);
    connect(Button1, &QPushButton::clicked, this, &TSetupView::NulstilClick);
    connect(Button3, &QPushButton::clicked, this, &TSetupView::LukClick);
    // The boxes and radio buttons are connected to clicked, which setChecked does not emit. The
    // code can therefore set them to match the run without starting these handlers.
    connect(CheckBox1, &QCheckBox::clicked, this, &TSetupView::ScaleOneClick);
    connect(CheckBox2, &QCheckBox::clicked, this, &TSetupView::AdjustHeightClick);
    connect(ObsView, &QRadioButton::clicked, this, [this] { ChooseView(SightView::Observations); });
    connect(CalcView, &QRadioButton::clicked, this, [this] { ChooseView(SightView::Computation); });
    connect(DetailView, &QRadioButton::clicked, this, [this] { ChooseView(SightView::Details); });
    connect(SigteStringGrid, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        if (column == 1) AktivClick(row);
    });
    connect(SigteStringGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        QAction* aktiv = menu.addAction(QStringLiteral("Aktiv"));
        // The position comes in viewport coordinates, so it is mapped from the viewport. The
        // choice applies to the current row; with no current row that is -1, which AktivClick
        // turns away.
        if (menu.exec(SigteStringGrid->viewport()->mapToGlobal(at)) == aktiv)
            AktivClick(SigteStringGrid->currentRow());
    });
}

void TSetupView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    SetWidths();
}

void TSetupView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    SetWidths();
}

void TSetupView::SetWidths() {
    // Column widths are laid out for a grid 810 pixels wide and scaled from there: at 1215 pixels
    // the factor is 1.5, so 72 becomes 108 and 90 becomes 135.
    const double w = OpstStringGrid->width() / 810.0;
    for (int c = 0; c < 6; ++c)
        OpstStringGrid->setColumnWidth(c, Round((c == 0 || c == 1 || c == 5 ? 72 : 90) * w));
    SetCols(m_mode);
}

// Mode 1 shows measured values and coordinates, mode 2 the deviations from the station
// computation. The mode is remembered so that a resize keeps the same columns.
void TSetupView::SetCols(int mode) {
    m_mode = mode;
    const double w = SigteStringGrid->width() / 810.0;
    // A negative width hides the column; any other value shows it again, so switching modes needs
    // no separate step to bring columns back.
    auto width = [&](int c, int px) {
        SigteStringGrid->setColumnHidden(c, px < 0);
        if (px >= 0) SigteStringGrid->setColumnWidth(c, Round(px * w));
    };
    width(0, 72);
    width(1, 30);
    for (int c = 2; c < 16; ++c) {
        int px = -1;
        // Shows 2 to 7 and 10 to 12. The deviations in 8 and 9 belong to the computation only.
        if (mode == 1) px = c <= 7 ? 72 : c >= 10 && c <= 12 ? 90 : -1;
        // The fit's residuals (13 to 15) only for a free station.
        if (mode == 2) px = c >= 6 && c <= 9 ? 64 : c >= 13 && m_run.result.freeStation ? 64 : -1;
        width(c, px);
    }
    width(16, 30);
    width(17, 10);
}

// The two plane coordinates of a row, exchanged for the axis order "NE".
QString TSetupView::AxisSwapped(double first, double second, bool secondColumn) const {
    const bool swap = NorthFirst();
    // The two flags cancel each other: with "NE" the first column takes the second value and the
    // second column the first. For E 500 and N 200 that shows 200, then 500; with any other axis
    // order it shows 500, then 200.
    return FormatCoord((secondColumn != swap) ? second : first);
}

void TSetupView::ShowStationRow() {
    const double e = m_run.state.stationE, n = m_run.state.stationN;
    if (!m_run.hasSetup()) return;
    const geodesy::Setup& st = m_run.setup();
    SetCell(OpstStringGrid, 1, 0, st.pktnr);
    SetCell(OpstStringGrid, 1, 1, FormatReal6(m_run.state.instrumentHeight));
    SetCell(OpstStringGrid, 1, 2, AxisSwapped(e, n, false));
    SetCell(OpstStringGrid, 1, 3, AxisSwapped(e, n, true));
    SetCell(OpstStringGrid, 1, 4, FormatReal12(m_run.state.stationZ));
    // Both ends of the index range count, so observations 4 to 9 make 6.
    SetCell(OpstStringGrid, 1, 5, QString::number(st.obsIdx2 - st.obsIdx1 + 1));
}

// Loads the setup with this zero-based index into the run and puts the view back to its first
// step; the title shows the index plus one. ShowSetup must come before the rest, because
// everything below reads the state it prepares.
void TSetupView::VisOpstilling(int index) {
    Panel3->hide();
    Panel4->hide();
    m_run.ShowSetup(index);
    SetCols(1);
    // Drops the rows of the previous setup, so none remain if there turns out to be no setup to
    // show.
    SigteStringGrid->setRowCount(1);
    if (!m_run.hasSetup()) return;
    StatusPanel0->setText(m_run.stationFound ? QStringLiteral("Opstillingspunkt fundet")
                                             : QStringLiteral("Opstillingspunkt ikke fundet"));
    ShowStationRow();
    FillSightGrid(SightView::Observations);
    const int count = int(m_run.state.sightings.size());
    StatusPanel1->setText(QStringLiteral("Antal detailpunkter: ") + QString::number(m_run.state.detailCount));
    const QString number = QString::number(index + 1);
    Panel1->setText(m_run.isFreeStationSetup() ? QStringLiteral(" Fri Opstilling: ") + number
                                               : QStringLiteral(" Opstilling: ") + number);
    Panel2->setText(QStringLiteral(" Antal fastholdte punkter: ") + QString::number(count));
    // Exactly one compute button is enabled. With fixed points the station has to be computed
    // first; without them that step is skipped and the detail points are computed in local
    // coordinates.
    OpstillingButton->setEnabled(count > 0);
    DetailButton->setEnabled(count == 0);
    if (count == 0) Panel2->setText(Panel2->text() + QStringLiteral(" (Der beregnes lokal koordinater)"));
    CheckBox2->setChecked(false);
    CheckBox2->setVisible(!m_embedded);
    Button1->setEnabled(!m_embedded);
    Button1->setVisible(!m_embedded);
    ObsView->setChecked(true);
    ObsView->setEnabled(false);
    CalcView->setEnabled(false);
    DetailView->setEnabled(false);
    // The computation view gives these two columns other headings, so they are restored for the
    // new setup.
    SetCell(SigteStringGrid, 0, 6, QStringLiteral("FL"));
    SetCell(SigteStringGrid, 0, 7, QStringLiteral("FT"));
    NextButton->setText(m_run.allSetupsMode && !m_run.isLastSetup() ? QStringLiteral("Næste opstilling")
                                                                    : QStringLiteral("Afslut"));
    if (OpstillingButton->isEnabled()) OpstillingButton->setFocus();
}

// Rebuilds all rows from the run. The row pointers refer into the run's own vectors and are used
// only within this call, so nothing in here may add or remove observations.
void TSetupView::FillSightGrid(SightView view) {
    m_view = view;
    const auto& s = m_run.state;
    std::vector<const Observation*> rows;
    std::vector<int> indexes;
    // Detail points are the setup's observations without a fixed point, recognised by a negative
    // fiksIdx. The range is also held to the size of the vector.
    if (view == SightView::Details) {
        if (m_run.hasSetup())
            for (int i = m_run.setup().obsIdx1; i <= m_run.setup().obsIdx2 && i < int(s.observations.size());
                 ++i)
                if (s.observations[std::size_t(i)].fiksIdx < 0) {
                    rows.push_back(&s.observations[std::size_t(i)]);
                    indexes.push_back(i);
                }
    } else {
        for (const Observation& o : s.sightings)
            rows.push_back(&o);
    }
    SigteStringGrid->setRowCount(int(rows.size()) + 1);
    const int heightDecimals = Setting(123).toInt();
    for (int r = 0; r < int(rows.size()); ++r) {
        const Observation& o = *rows[std::size_t(r)];
        const int row = r + 1;
        // Cells are reused between views, so they are emptied first; otherwise deviations or
        // indexes from the last view would show through where this one writes nothing.
        for (int c = 0; c < sightColumns; ++c)
            SetCell(SigteStringGrid, row, c, QString());
        SetCell(SigteStringGrid, row, 0, o.pktnr);
        SetCell(SigteStringGrid, row, 1, o.aktiv ? QStringLiteral("*") : QStringLiteral(" "));
        SetCell(SigteStringGrid, row, 2, FormatReal8(o.rph));
        SetCell(SigteStringGrid, row, 3, FormatReal8(o.vph));
        SetCell(SigteStringGrid, row, 4, FormatReal9(o.aph));
        SetCell(SigteStringGrid, row, 5, FormatReal6(o.shph));
        if (view == SightView::Computation) {
            // Inactive sightings leave the deviation columns blank. The fit residuals below are
            // outside this test, so inactive points can show those too.
            if (o.aktiv) {
                SetCell(SigteStringGrid, row, 6,
                        FormatReal8(Defined(o.rafv1) ? RadToAngle(o.rafv1) : undefReal));
                SetCell(SigteStringGrid, row, 7, FormatReal9(o.rafv2));
                SetCell(SigteStringGrid, row, 8, FormatReal9(o.aafv));
                SetCell(SigteStringGrid, row, 9, FormatRealWD(7, heightDecimals, o.kafv));
            }
            if (m_run.result.freeStation && s.freeStationMethod == 1) {
                // Both start as undefined, so a residual that FitResiduals does not set leaves the
                // cells blank.
                double first = undefReal, second = undefReal;
                m_run.FitResiduals(o, first, second);
                // One decimal more than the setting: with 3 in the entry, 0.0123 is shown with
                // four decimals, padded to nine characters.
                const int decimals = Setting(49).toInt() + 1;
                const bool swap = NorthFirst();
                if (Defined(first)) {
                    SetCell(SigteStringGrid, row, 13,
                            QString::asprintf("%9.*f", decimals, swap ? second : first));
                    SetCell(SigteStringGrid, row, 14,
                            QString::asprintf("%9.*f", decimals, swap ? first : second));
                }
            }
        } else {
            SetCell(SigteStringGrid, row, 6, FormatReal6(o.fl));
            SetCell(SigteStringGrid, row, 7, FormatReal6(o.ft));
        }
        SetCell(SigteStringGrid, row, 10, AxisSwapped(o.xp, o.yp, false));
        SetCell(SigteStringGrid, row, 11, AxisSwapped(o.xp, o.yp, true));
        SetCell(SigteStringGrid, row, 12, FormatReal12(o.zp));
        if (view == SightView::Details)
            SetCell(SigteStringGrid, row, 16, QString::number(indexes[std::size_t(r)]));
    }
}

// Serves both the radio buttons and the code that switches views. It sets the button itself for
// the second case, then the columns, the headings and the rows.
void TSetupView::ChooseView(SightView view) {
    (view == SightView::Details       ? DetailView
     : view == SightView::Computation ? CalcView
                                      : ObsView)
        ->setChecked(true);
    // Details and observations share the same columns; only the source of the rows differs.
    SetCols(view == SightView::Computation ? 2 : 1);
    const bool computation = view == SightView::Computation;
    SetCell(SigteStringGrid, 0, 6, computation ? QStringLiteral("Rtn.afv.") : QStringLiteral("FL"));
    SetCell(SigteStringGrid, 0, 7, computation ? QStringLiteral("g/m") : QStringLiteral("FT"));
    FillSightGrid(view);
    Panel2->setText(view == SightView::Details
                        ? QStringLiteral(" Antal detailpunkter: ") + QString::number(m_run.state.detailCount)
                        : QStringLiteral(" Antal fastholdte punkter: ") +
                              QString::number(m_run.state.sightings.size()));
}

// Computes the station and shows as much as the outcome allows. Three ways lead out: failure
// returns to the observations, a setup with local coordinates only goes straight on to detail
// points, and a full solution shows orientation, scale and deviations.
void TSetupView::CalcOpstillingClick() {
    if (!m_run.hasSetup()) return;
    Panel3->hide();
    Panel4->show();
    Button1->setEnabled(true);
    SetCols(2);
    // The run's result, state and outcome are filled in here, so everything shown below must be
    // read after this call. The tick for scale 1 is not cleared between setups and so applies to
    // the next one as well.
    const bool ok = m_run.ComputeStation(CheckBox1->isChecked());
    const auto& r = m_run.result;
    const auto& s = m_run.state;
    // True when the station position came out of the sightings and was not given beforehand. The
    // embedded view offers the reset button only in that case.
    const bool computed = r.freeStation ||
                          m_run.outcome == geodesy::StationOutcome::TwoDirectionsOneDistance ||
                          m_run.outcome == geodesy::StationOutcome::ThreeDirections;
    if (m_embedded) {
        Button1->setVisible(true);
        Button1->setEnabled(computed);
    }
    if (r.freeStation) {
        Panel3->show();
        Label7->setText(m_run.freeStationTitle());
        // Method 2 reports an error for each axis and the unit weight error. It has no scale to
        // show, so the last field is cleared; the other branch shows the mean error and scale of
        // the plane transformation.
        if (s.freeStationMethod == 2) {
            Label5->setText(QStringLiteral(" Middelfejl Y = ") + Num("%9.6f", r.meanErrorE));
            Label6->setText(QStringLiteral(" Middelfejl X = ") + Num("%9.6f", r.meanErrorN));
            Edit4->setText(Num("%9.6f", r.unitWeightError));
            Edit5->clear();
        } else {
            Label5->setText(QStringLiteral(" Middelfejl = ") + Num("%9.4f", r.helmertMeanError));
            Label6->setText(QStringLiteral(" Målestok = ") + Num("%9.6f", r.helmertScale));
            Edit4->setText(Num("%9.4f", r.helmertMeanError));
            Edit5->setText(Num("%9.6f", r.helmertScale));
        }
    }
    ShowStationRow();
    StatusPanel0->setText(m_run.stationStatusText());
    // The button for the station computation stays enabled, so the user can change the active
    // marks and try again, while detail points stay blocked.
    if (!ok) {
        if (m_run.allSetupsMode) NextButton->setFocus();
        DetailButton->setEnabled(false);
        ObsView->setEnabled(true);
        ChooseView(SightView::Observations);
        Panel4->hide();
        return;
    }
    const QString details = QStringLiteral("Antal detailpunkter: ") + QString::number(s.detailCount);
    StatusPanel1->setText(details);
    // Local coordinates do not use the values below, so this returns before orientation and scale
    // are filled in.
    if (m_run.localOnly()) {
        StatusPanel1->setText(details + QStringLiteral("(Der beregnes lokale koordinater)"));
        DetailButton->setEnabled(true);
        return;
    }
    Edit1->setText(Num("%10.4f", RadToAngle(r.orientation)));
    Edit2->setText(Num("%9.6f", r.computedScale));
    Edit3->setText(Num("%9.6f", r.usedScale));
    // In this mode the scale is fixed at 1, and both the field and the box are made to say so even
    // if the user did not tick it.
    if (m_run.scaleMode == 1) {
        Edit3->setText(QString::asprintf("%9.6f", 1.0));
        CheckBox1->setChecked(true);
    }
    // Embedded, the height can be adjusted only at a known station with a station height; in the
    // dialog the box is always offered here.
    CheckBox2->setVisible(!m_embedded ||
                          (m_run.outcome == geodesy::StationOutcome::Known && Defined(m_run.setup().stahd)));
    // Rewrites the height that ShowStationRow put in this cell, now in the coordinate format.
    SetCell(OpstStringGrid, 1, 4, FormatCoord(s.stationZ));
    DetailButton->setEnabled(true);
    ObsView->setEnabled(true);
    CalcView->setEnabled(true);
    ChooseView(SightView::Computation);
    DetailButton->setFocus();
}

// Computes the detail points and shows them. After this the setup is closed to further changes of
// the station: both compute buttons and the reset are disabled, which leaves going on to the next
// setup or finishing.
void TSetupView::CalcDetailPointsClick() {
    if (!m_run.hasSetup()) return;
    m_run.ComputeDetailPoints(suite().currentJob);
    const auto& s = m_run.state;
    if (m_run.result.freeStation && m_run.viaTransformation && s.freeStationMethod == 1)
        StatusPanel1->setText(QStringLiteral("Antal detailpunkter: ") + QString::number(s.detailCount) +
                              QStringLiteral(" (Beregnet ved transformation)"));
    else
        StatusPanel1->setText(QStringLiteral("Antal detailpunkter beregnet: ") +
                              QString::number(s.detailCount));
    DetailView->setEnabled(true);
    ChooseView(SightView::Details);
    DetailButton->setEnabled(false);
    OpstillingButton->setEnabled(false);
    Button1->setEnabled(false);
    NextButton->setEnabled(true);
    NextButton->setText(m_run.allSetupsMode && !m_run.isLastSetup() ? QStringLiteral("Næste opstilling")
                                                                    : QStringLiteral("Afslut"));
    NextButton->setFocus();
}

void TSetupView::Next1Click() {
    if (!m_run.hasSetup()) return;
    // Detail points computed (local coordinates need no station step) go on without a question.
    if (!m_run.detailComputed) {
        // The question names the earliest step left out: the station if it is not computed,
        // otherwise the detail points. Answering no leaves everything as it was.
        const QString what = m_run.setupComputed ? QStringLiteral("Detailpunkter er IKKE beregnet.")
                                                 : QStringLiteral("Opstilling er IKKE beregnet.");
        if (!accept_2(what, QStringLiteral(" "), QStringLiteral("Fortsæt ?"))) return;
    }
    // Next moves the run forward and returns false when no setup follows; currentSetup is then
    // read as the new index.
    if (m_run.Next()) {
        VisOpstilling(m_run.state.currentSetup);
    } else {
        // The owner must have set newCataloguePath before the last setup is left. A failed save is
        // reported, but the view still signals closed afterwards.
        if (!m_run.FinishRun(newCataloguePath, TextIsYes(Setting(165))))
            ShowError(QStringLiteral("Resultatet kunne ikke gemmes i ") + newCataloguePath +
                      QStringLiteral(" / ") + m_run.resultPath);
        StatusPanel1->clear();
        emit closed();
        return;
    }
    StatusPanel1->clear();
}

// Clears the station in the run first and redraws afterwards, so the grids show the state after
// the reset. The detail step is blocked until the station has been computed again.
void TSetupView::NulstilClick() {
    m_run.ResetStation();
    ShowStationRow();
    ObsView->setEnabled(true);
    CalcView->setEnabled(false);
    DetailView->setEnabled(false);
    ChooseView(SightView::Observations);
    DetailButton->setEnabled(false);
    OpstillingButton->setEnabled(!m_run.state.sightings.empty());
    Panel4->hide();
}

void TSetupView::AktivClick(int row) {
    // Turns away the heading row and the -1 of a missing current row.
    if (row < 1 || row >= SigteStringGrid->rowCount()) return;
    // The mark in the grid decides the new state, which is then stored in the run. Nothing is
    // recomputed here; the deviations shown stay as they are until the next computation.
    const bool on = Cell(SigteStringGrid, row, 1) != QLatin1String("*");
    SetCell(SigteStringGrid, row, 1, on ? QStringLiteral("*") : QStringLiteral(" "));
    auto& s = m_run.state;
    if (m_view == SightView::Details) {
        const int index = Cell(SigteStringGrid, row, 16).toInt();
        if (index >= 0 && index < int(s.observations.size())) s.observations[std::size_t(index)].aktiv = on;
    } else if (row - 1 < int(s.sightings.size())) {
        s.sightings[std::size_t(row - 1)].aktiv = on;
    }
}

// Changes the scale shown and the flag in the run, without computing the station again. Unticking
// brings back the computed scale by copying the field above it.
void TSetupView::ScaleOneClick(bool checked) {
    Edit3->setText(checked ? QString::asprintf("%9.6f", 1.0) : Edit2->text());
    m_run.state.noDistanceScale = checked;
}

void TSetupView::AdjustHeightClick(bool checked) {
    // Without instrument height or station height there is nothing to adjust: the box stays.
    if (!m_run.AdjustInstrumentHeight(checked)) CheckBox2->setChecked(m_run.result.heightAdjusted);
    // Redrawn in either case, since the instrument height is one of the cells in this row.
    ShowStationRow();
}

void TSetupView::LukClick() {
    // A finished run closes without a question. Otherwise the user must confirm, and nothing is
    // saved on this path.
    if (m_run.runFinished || accept_2(QStringLiteral("Beregning er IKKE afsluttet."), QStringLiteral(" "),
                                      QStringLiteral("Afslut ?")))
        emit closed();
}

Tkvp6OpstF::Tkvp6OpstF(geodesy::PolarSurveyRun& run, QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Beregn opstilling"));
    setModal(true);
    setMinimumSize(600, 300);
    resize(810, 560);
    // Not embedded, so the reset button and the height adjustment are available.
    View = new TSetupView(run, false, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(View);
    // The view signals closed for a finished run and for an abandoned one alike, so an accepted
    // dialog does not by itself mean that the run was completed.
    connect(View, &TSetupView::closed, this, &QDialog::accept);
}

} // namespace kvp::shell
