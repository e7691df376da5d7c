/*
 * Runs a coordinate transformation between point catalogues and fixed-point catalogues. Opening
 * the compute page reads both sets of files, finds their common points and lists them in a table,
 * where a double click switches a point on or off. The transformation member holds the points, the
 * common list and the result; the table is just a view of that list, row for row. Choosing another
 * model searches for common points again. The run itself needs enough active common points, writes
 * the new catalogue and shows mean error, scale and rotation as far as the model has them.
 */
#include "shell/forms/trans2form.h"

#include "common/data/filekinds.h"
#include "common/data/numformat.h"
#include "common/data/projectfolder.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/smalldialogs.h"
#include "common/geometry/angle_units.h"
#include "shell/formregistry.h"
#include "shell/geodesy/resultlisting.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kvp::shell {

using geodesy::FixedPointMode;
using geodesy::TransModel;

namespace {

// offColour marks rows whose point is switched off, both when FillGrid() draws the table and when
// ToggleRow() changes one row.
const QColor headerColour(166, 202, 240), offColour(255, 182, 193);

// Builds a default output name from the current job and the first extension of the kind. If that
// extension is "*.pkt" and the job is "demo", the loop strips "*" and then ".", and the name
// becomes "demo_tr.pkt" before it is expanded.
QString DefaultName(int kind) {
    QString ext = FirstField(suite().kindExt[std::size_t(kind)]);
    while (ext.startsWith(u'*') || ext.startsWith(u'.'))
        ext.remove(0, 1);
    return ExpandSuiteFileName(suite().currentJob + QStringLiteral("_tr.") + ext, kind);
}

QString Coord(double v) {
    return FormatCoord(v).trimmed();
}

} // namespace

Ttrans2F::Ttrans2F(QWidget* owner) : TModuleForm(QStringLiteral("2D transformation"), owner) {
    PointLists = addFileList(QStringLiteral("Punktkataloger"), 8, QStringLiteral("Åbn Punktkatalog(er)"));
    FixLists =
        addFileList(QStringLiteral("Fikspunktkataloger"), 9, QStringLiteral("Åbn Fikspunktkatalog(er)"));
    kvpfil = addFileField(QStringLiteral("Nyt katalog"), FieldRole::Output, 8,
                          QStringLiteral("Åbn Nyt punktkatalog"));
    resfil =
        addFileField(QStringLiteral("Resultatfil"), FieldRole::Output, 4, QStringLiteral("Åbn Resultat-fil"));
    kvpfil->setText(DefaultName(8));
    resfil->setText(DefaultName(4));
    CheckDuplicates = new QCheckBox(QStringLiteral("Tjek for dobbelt punktnr."), FilesPage);
    CheckDuplicates->setChecked(true);
    BeregnButton = new QPushButton(QStringLiteral("Beregn"), FilesPage);
    if (auto* form = qobject_cast<QFormLayout*>(FilesPage->layout())) {
        form->addRow(CheckDuplicates);
        form->addRow(BeregnButton);
    }

    ComputePage = new QWidget;
    auto* page = new QVBoxLayout(ComputePage);
    auto* gridBox = new QGroupBox(QStringLiteral("Transformationspunkter "), ComputePage);
    auto* gridLayout = new QVBoxLayout(gridBox);
    Grid = new QTableWidget(0, 13, gridBox);
    Grid->verticalHeader()->hide();
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridLayout->addWidget(Grid);
    page->addWidget(gridBox, 1);
    auto* counts = new QHBoxLayout;
    PointCountLabel = new QLabel(QStringLiteral("Antal pkt"), ComputePage);
    FixCountLabel = new QLabel(QStringLiteral("Antal fikspkt"), ComputePage);
    CommonCountLabel = new QLabel(QStringLiteral("Antal fællespkt"), ComputePage);
    for (QLabel* l : {PointCountLabel, FixCountLabel, CommonCountLabel})
        counts->addWidget(l);
    page->addLayout(counts);

    auto* options = new QHBoxLayout;
    auto* modelBox = new QGroupBox(QStringLiteral("Transformation"), ComputePage);
    auto* modelLayout = new QVBoxLayout(modelBox);
    Model = new QButtonGroup(this);
    const char* models[] = {"2D", "2D Affin", "3D"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QRadioButton(QString::fromLatin1(models[i]), modelBox);
        // The id is the model number used everywhere else: it indexes the captions in
        // ChooseModel() and the models array in run(), and decides the minimum in checks(). A new
        // model has to be added in all of these in the same order.
        Model->addButton(b, i);
        modelLayout->addWidget(b);
    }
    Model->button(0)->setChecked(true);
    options->addWidget(modelBox);
    auto* fixedBox = new QVBoxLayout;
    TransferFixed = new QCheckBox(QStringLiteral("Overfør fikspkt til nyt katalog"), ComputePage);
    TransferFixed->setChecked(true);
    FixedGroup = new QGroupBox(QStringLiteral("Fikspunkter"), ComputePage);
    auto* fixedLayout = new QVBoxLayout(FixedGroup);
    FixedCoordinates = new QButtonGroup(this);
    const char* fixedItems[] = {"Oprindelige koord.", "Transformerede koord."};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(QString::fromUtf8(fixedItems[i]), FixedGroup);
        // run() tests for id 1 to choose transformed coordinates, so the order of these two texts
        // carries meaning.
        FixedCoordinates->addButton(b, i);
        fixedLayout->addWidget(b);
    }
    FixedCoordinates->button(0)->setChecked(true);
    ScaleOne = new QCheckBox(QStringLiteral("Målestok = 1.00"), ComputePage);
    fixedBox->addWidget(TransferFixed);
    fixedBox->addWidget(FixedGroup);
    fixedBox->addWidget(ScaleOne);
    options->addLayout(fixedBox);
    auto* results = new QGridLayout;
    MeanError = new QLineEdit(ComputePage);
    ScaleFactor = new QLineEdit(ComputePage);
    Rotation = new QLineEdit(ComputePage);
    RotationLabel = new QLabel(QStringLiteral("Rotation"), ComputePage);
    results->addWidget(new QLabel(QStringLiteral("Middelfejl"), ComputePage), 0, 0);
    results->addWidget(MeanError, 0, 1);
    results->addWidget(new QLabel(QStringLiteral("Målestoksfaktor"), ComputePage), 1, 0);
    results->addWidget(ScaleFactor, 1, 1);
    results->addWidget(RotationLabel, 2, 0);
    results->addWidget(Rotation, 2, 1);
    for (QLineEdit* e : {MeanError, ScaleFactor, Rotation})
        e->setReadOnly(true);
    options->addLayout(results);
    page->addLayout(options);
    Pages->addTab(ComputePage, QStringLiteral("Beregn"));

    StartButton->setText(QStringLiteral("&Beregn transformation"));
    CloseButton->setText(QStringLiteral("&Luk"));

    // The grid's header: labels 37 to 41 of the settings, trimmed.
    const QString l37 = geodesy::ResultListing::Label(37).trimmed(),
                  l39 = geodesy::ResultListing::Label(39).trimmed(),
                  l40 = geodesy::ResultListing::Label(40).trimmed(),
                  l41 = geodesy::ResultListing::Label(41).trimmed();
    // These 13 labels must keep the order of the cells array in FillGrid(). The "Aktiv" column has
    // to stay at index 1, which the double-click handler and ToggleRow() use.
    Grid->setHorizontalHeaderLabels({QStringLiteral("Punkt"), QStringLiteral("Aktiv"), "P-" + l37,
                                     l39 + "-lok", l40 + "-lok", l41 + "-lok", "F-" + l37, l39 + "-sys",
                                     l40 + "-sys", l41 + "-sys", "dif-" + l39, "dif-" + l40, "dif-" + l41});
    Grid->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: %1; font-weight: bold; }")
            .arg(headerColour.name()));

    // The button just turns the page. The reading is done by the page-change handler below, so a
    // click here and a click on the tab take the same path.
    connect(BeregnButton, &QPushButton::clicked, this, [this] { Pages->setCurrentWidget(ComputePage); });
    connect(Pages, &QTabWidget::currentChanged, this, [this](int index) {
        if (Pages->widget(index) == ComputePage) BeregnEnter();
    });
    // idClicked comes from user clicks and not from setChecked(), so a model selected in code
    // needs its own call to ChooseModel().
    connect(Model, &QButtonGroup::idClicked, this, &Ttrans2F::ChooseModel);
    // Greys out the coordinate choice when fixed points are not transferred; run() ignores the
    // choice in that case too.
    connect(TransferFixed, &QCheckBox::toggled, FixedGroup, &QWidget::setEnabled);
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        if (column == 1) ToggleRow(row);
    });
    LogWrite(QStringLiteral("FormCreate"));
    Change();
}

// checkedId() is -1 when no button is checked, which would be a bad array index, so that case
// counts as model 0.
int Ttrans2F::model() const {
    return std::max(0, Model->checkedId());
}

// Empties the table before the input tests, so no rows from an earlier visit stay on show when one
// of them stops the reading. Each visit to the page reads the files anew, which picks up changes
// to the file lists.
void Ttrans2F::BeregnEnter() {
    Grid->setRowCount(0);
    LogWrite(QStringLiteral("BeregnEnter"));
    if (PointLists->names().isEmpty()) {
        ShowError(QStringLiteral("Der skal angives punktkatalog(er)"));
        return;
    }
    if (FixLists->names().isEmpty()) {
        ShowError(QStringLiteral("Der skal angives Fikspunktkatalog(er)"));
        return;
    }
    if (kvpfil->text().trimmed().isEmpty()) {
        ShowError(QStringLiteral("Der skal angives navn på nyt punktkatalog"));
        return;
    }
    for (QLineEdit* e : {MeanError, ScaleFactor, Rotation})
        e->clear();
    transformation.ReadPointFiles(PointLists->names());
    transformation.ReadFixFiles(FixLists->names());
    // A run after a refused read has no common points to work on.
    transformation.commonList.clear();
    // This test can be switched off by the user, whereas the one for the fixed points below runs
    // regardless of the check box.
    if (CheckDuplicates->isChecked() && transformation.HasDuplicateNumbers(transformation.pointList)) {
        ShowError(QStringLiteral("Punkt(er) optræder flere gange i punktkatalog(er)"));
        return;
    }
    if (transformation.HasDuplicateNumbers(transformation.fixList)) {
        ShowError(QStringLiteral("Punkt(er) optræder flere gange i fikspunktkatalog(er)"));
        return;
    }
    // Finishes the visit with the model already selected: it finds the common points, updates the
    // counts and fills the table.
    ChooseModel(model());
    LogWrite(QStringLiteral("BeregnEnter slut"));
}

void Ttrans2F::ChooseModel(int m) {
    const char* captions[] = {"2D transformation", "2D Affin transformation", "3D transformation"};
    // The clamp keeps the index within the three captions. The title is also used by checks() for
    // its message box, so a warning names the chosen model.
    setWindowTitle(QString::fromLatin1(captions[std::clamp(m, 0, 2)]));
    // Searched again on every model change, because the argument differs for 3D. The counts and
    // the table must follow this call, as both read the list it produces.
    transformation.FindCommonPoints(m == 2);
    LogWrite(QStringLiteral("FindFaellesPkt"));
    PointCountLabel->setText(QStringLiteral("Antal punkter: %1").arg(transformation.pointList.size()));
    FixCountLabel->setText(QStringLiteral("Antal fikspunkter: %1").arg(transformation.fixList.size()));
    UpdateCommonCount();
    FillGrid();
}

void Ttrans2F::UpdateCommonCount() {
    // Shows the active points, not the length of the list, so it must be refreshed whenever a
    // point is switched.
    CommonCountLabel->setText(
        QStringLiteral("Antal fællespunkter: %1").arg(transformation.ActiveCommonCount()));
}

void Ttrans2F::FillGrid() {
    // With axis order "NE" the second coordinate is shown first. For k1 = 500 and k2 = 6200 the
    // two columns read 6200 and 500; with another order they read 500 and 6200. The stored points
    // are not changed, just their display.
    const bool ne = suite().axisOrder == QLatin1String("NE");
    const auto& list = transformation.commonList;
    Grid->setRowCount(int(list.size()));
    for (int r = 0; r < int(list.size()); ++r) {
        const geodesy::TransPoint& c = list[std::size_t(r)];
        const double a1 = ne ? c.k2 : c.k1, a2 = ne ? c.k1 : c.k2, b1 = ne ? c.nk2 : c.nk1,
                     b2 = ne ? c.nk1 : c.nk2;
        // The differences are swapped in the same way, so they stay in step with the coordinate
        // columns.
        const double d1 = ne ? c.d2 : c.d1, d2 = ne ? c.d1 : c.d2;
        const QString cells[13] = {QString::number(r + 1),
                                   c.active ? QStringLiteral("*") : QStringLiteral(" "),
                                   c.id,
                                   Coord(a1),
                                   Coord(a2),
                                   Coord(c.k3),
                                   c.id,
                                   Coord(b1),
                                   Coord(b2),
                                   Coord(c.nk3),
                                   IsUndef(c.d1) ? QString() : Coord(d1),
                                   IsUndef(c.d2) ? QString() : Coord(d2),
                                   IsUndef(c.d3) ? QString() : Coord(c.d3)};
        for (int col = 0; col < 13; ++col) {
            auto* item = new QTableWidgetItem(cells[col]);
            item->setFont(QFont(QStringLiteral("Courier New")));
            if (!c.active) item->setBackground(offColour);
            // setItem() deletes the item that stood in the cell, so refilling neither leaks nor
            // keeps an old background.
            Grid->setItem(r, col, item);
        }
    }
}

// The table row is used directly as the index in the common list. That holds because FillGrid()
// writes the rows in list order and the table isn't sorted; turning sorting on would switch the
// wrong point.
void Ttrans2F::ToggleRow(int row) {
    if (row < 0 || row >= int(transformation.commonList.size())) return;
    geodesy::TransPoint& c = transformation.commonList[std::size_t(row)];
    // Changes the point in the list itself, which is what the count and the run work from; the
    // cells are then recoloured to match. An empty brush gives a cell its default background back.
    c.active = !c.active;
    for (int col = 0; col < 13; ++col)
        if (QTableWidgetItem* item = Grid->item(row, col))
            item->setBackground(c.active ? QBrush() : QBrush(offColour));
    Grid->item(row, 1)->setText(c.active ? QStringLiteral("*") : QStringLiteral(" "));
    UpdateCommonCount();
}

bool Ttrans2F::checks() {
    // A common point gives two equations in the plane. The 2D model's shift, rotation and scale
    // are four unknowns, so two points are enough, while an affine model has six and needs three;
    // 3D also asks for three. Points switched off don't count, so an affine run with 3 common
    // points and one of them off is refused.
    const int needed = model() == 0 ? 2 : 3;
    if (transformation.ActiveCommonCount() < needed) {
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("FEJL!!! Der er ikke nok fællespunkter (min. %1)").arg(needed));
        return false;
    }
    return true;
}

void Ttrans2F::run() {
    // Leaving fixed points out takes precedence over the coordinate choice, which matters just
    // when they are transferred.
    const FixedPointMode mode = !TransferFixed->isChecked()          ? FixedPointMode::Omit
                                : FixedCoordinates->checkedId() == 1 ? FixedPointMode::Transformed
                                                                     : FixedPointMode::FixedCoordinates;
    const TransModel models[] = {TransModel::Plane, TransModel::Affine, TransModel::Spatial};
    const TransModel m = models[model()];
    // Hidden before the run and shown again for the plane model alone, so a rotation from an
    // earlier plane run doesn't remain visible beside the results of another model.
    RotationLabel->hide();
    Rotation->hide();
    // An empty result file name is passed on as an empty string instead of being expanded, since
    // expanding it could turn it into a path.
    const bool ok = transformation.Run(
        m, mode, ScaleOne->isChecked(), ExpandSuiteFileName(kvpfil->text(), 8),
        resfil->text().trimmed().isEmpty() ? QString() : ExpandSuiteFileName(resfil->text(), 4),
        PointLists->names(), FixLists->names());
    if (!ok) ShowError(transformation.error);
    const auto& r = transformation.result;
    // An affine transformation has no single scale factor, so the field isn't written for it. The
    // width in the format pads short numbers, hence the trimming: 0.9999876 is formatted as "
    // 0.999988" and shown as "0.999988".
    if (m != TransModel::Affine) ScaleFactor->setText(QString::asprintf("%9.6f", r.scale).trimmed());
    if (m == TransModel::Plane) {
        RotationLabel->show();
        Rotation->show();
        // The stored rotation is in radians; RadToAngle() converts it before it is shown with four
        // decimals.
        Rotation->setText(QString::asprintf("%10.4f", RadToAngle(r.rotation)).trimmed());
    }
    MeanError->setText(QString::asprintf("%9.4f", r.meanError).trimmed());
    // Draws the table again from the common list as it stands after the run.
    FillGrid();
    if (ok) info_win(QStringLiteral("Transformation udført, tjek resultat-fil..."), false);
}

void RegisterTransformationForm() {
    // The form is created on the stack for each opening and exec() blocks until it closes, so
    // points and results last no longer than the window.
    RegisterShellForm(QStringLiteral("Ttrans2F"), [](QWidget* owner, const FormPreset&) {
        Ttrans2F form(owner);
        form.exec();
    });
}

} // namespace kvp::shell
