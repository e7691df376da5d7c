/*
 * Puts a window on top of a table of common points, each row pairing a local point with a system
 * point. Typing, picking in the drawing or loading a file fills the table, a computation turns the
 * pairs into a transformation, and OK applies it to the selection or to a picture. The chosen row
 * and side are kept in the window apart from the grid's own current cell, and they decide where a
 * picked point goes. Changes made straight in the table object need a refresh before the grid
 * shows them. Drawing, marking and picking go through optional callbacks of the host.
 */
#include "editor/calc/transformform.h"

#include "common/data/filekinds.h"
#include "common/data/fieldreaders.h"
#include "common/data/undef.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace kvp {

// The table's view of the pairs: rows 1..999 of the transformation, the headings above.
class TransformTableModel : public QAbstractTableModel {
  public:
    // Holds references, not copies, so each call reads the window's table as it is at that moment.
    TransformTableModel(CommonPointTransform& t, DrawingState& d, QObject* parent)
        : QAbstractTableModel(parent), m_t(t), m_d(d) {}
    int rowCount(const QModelIndex& = {}) const override { return transformTableRows; }
    int columnCount(const QModelIndex& = {}) const override { return transformTableColumns; }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (o == Qt::Horizontal && role == Qt::DisplayRole) return CommonPointTransform::heading(section);
        return {};
    }
    QVariant data(const QModelIndex& i, int role) const override {
        // Grid rows count from 0 and table rows from 1, so grid row 0 is table row 1. The column
        // numbers are the same on both sides.
        const int row = i.row() + 1, column = i.column();
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole: return m_t.cell(column, row);
        case Qt::ForegroundRole:
            // A point number shows red as long as it is filled in but does not count as picked.
            if ((column == colLocalNumber || column == colSystemNumber) && !m_t.cell(column, row).isEmpty() &&
                !m_t.picked(column, row))
                return QColor(Qt::red);
            return {};
        case Qt::BackgroundRole:
            // An excluded row is marked by the background of its row number alone, and its other
            // cells keep their look.
            if (column == colRow && m_t.excluded(row)) return QColor(Qt::red);
            return {};
        default: return {};
        }
    }
    Qt::ItemFlags flags(const QModelIndex& i) const override {
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        // The row number is kept by the code, so its column cannot be edited.
        if (i.column() > colRow) f |= Qt::ItemIsEditable;
        return f;
    }
    // Takes a typed cell into the table. The value is stored before numberTyped is called for its
    // cell, and the old computation is marked stale since its pairs have changed.
    bool setData(const QModelIndex& i, const QVariant& value, int role) override {
        if (role != Qt::EditRole) return false;
        const int row = i.row() + 1, column = i.column();
        m_t.setCell(column, row, value.toString());
        // A row gets its number with the first value typed into it.
        if (m_t.cell(colRow, row).isEmpty()) m_t.setCell(colRow, row, QString::number(row));
        if (column == colLocalNumber || column == colSystemNumber) m_t.numberTyped(m_d, column, row);
        m_t.setStale();
        // The whole row is reported, because one typed value can also change the row number and
        // the colours of other cells.
        emit dataChanged(index(i.row(), 0), index(i.row(), transformTableColumns - 1));
        return true;
    }
    // Announces a full reset, which also makes the view drop its selection and current cell.
    // Callers that need a current cell must set it again afterwards.
    void refresh() {
        beginResetModel();
        endResetModel();
    }

  private:
    CommonPointTransform& m_t;
    DrawingState& m_d;
};

namespace {

// A null hint leaves the button without a tooltip.
QPushButton* button(QWidget* parent, const char* caption, const char* hint) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    if (hint) b->setToolTip(QString::fromUtf8(hint));
    b->setAutoDefault(false);
    return b;
}

} // namespace

// Builds the controls and connects them. Any callback in the host may be empty, as each one is
// tested before it is called, so the window can also compute and apply without a host.
TtransFrm::TtransFrm(DrawingState& d, TransformWindowHost host, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_d(d), m_host(std::move(host)) {
    setWindowTitle(QStringLiteral("Transformation"));
    GroupBox1 = new QGroupBox(QStringLiteral("Transformationspunkt - Peg i tabel og tryk : Udpeg"), this);
    GroupBox1->setToolTip(QStringLiteral("Højreklik for menu - Udpeg med dobbelt-klik"));
    StringGrid1 = new QTableView(GroupBox1);
    m_model = new TransformTableModel(m_table, m_d, this);
    StringGrid1->setModel(m_model);
    StringGrid1->verticalHeader()->hide();
    // With this policy the grid emits the signal that opens PopupMenu1 further down, instead of
    // handling the right click itself.
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // Double click is left out on purpose from the edit triggers, because it starts a pick in the
    // drawing.
    StringGrid1->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                                 QAbstractItemView::SelectedClicked);
    auto* gl = new QVBoxLayout(GroupBox1);
    gl->addWidget(StringGrid1);

    Label1 = new QLabel(QStringLiteral("Middelfejl"), this);
    Label2 = new QLabel(QStringLiteral("Skalering"), this);
    Label3 = new QLabel(QStringLiteral("Antal"), this);
    Edit1 = new QLineEdit(this);
    Edit2 = new QLineEdit(this);
    Edit3 = new QLineEdit(this);
    for (QLineEdit* e : {Edit1, Edit2, Edit3}) e->setReadOnly(true);
    MfakCheckBox = new QCheckBox(QStringLiteral("Skalering=1.0"), this);
    D3CheckBox = new QCheckBox(QStringLiteral("3D"), this);
    D3CheckBox->setToolTip(QStringLiteral("Beregn 3D-transformation"));
    AffinCheckBox = new QCheckBox(QStringLiteral("Affin"), this);
    AffinCheckBox->setToolTip(QStringLiteral("Beregn 3D-transformation"));
    // 3D and affine exclude each other. Switching 3D off enables the affine box again but does not
    // bring back an earlier tick.
    connect(D3CheckBox, &QCheckBox::toggled, this, [this](bool on) {
        if (on) AffinCheckBox->setChecked(false);
        AffinCheckBox->setEnabled(!on);
    });

    Button3 = button(this, "&Beregn", "Beregn transformation udfra udpegede punkter");
    Button5 = button(this, "&Slet alle", nullptr);
    Hentbtn = button(this, "&Hent", "Hent punkter ud fra samme punktnummer");
    Button4 = button(this, "Benyt &ikke", "Slå punkt fra/til i beregning");
    Button6 = button(this, "&Udpeg", "Peg først ovenfor i kolonne for lokal eller system-punkt");
    Button7 = button(this, "&Vis", "Vis placering af punkter");
    Button1 = button(this, "&OK", "Transformér ");
    Button2 = button(this, "&Luk", "Luk ");
    PngSpeedButton1 = new QToolButton(this);
    PngSpeedButton1->setText(QStringLiteral("Hent"));
    PngSpeedButton1->setToolTip(QStringLiteral("Hent transformation fra punktfil"));
    PngSpeedButton2 = new QToolButton(this);
    PngSpeedButton2->setText(QStringLiteral("Gem"));
    PngSpeedButton2->setToolTip(QStringLiteral("Gem transformation i punktfil"));
    connect(Button3, &QPushButton::clicked, this, &TtransFrm::Button3Click);
    connect(Button5, &QPushButton::clicked, this, &TtransFrm::Button5Click);
    connect(Hentbtn, &QPushButton::clicked, this, &TtransFrm::HentbtnClick);
    connect(Button4, &QPushButton::clicked, this, &TtransFrm::Button4Click);
    connect(Button6, &QPushButton::clicked, this, &TtransFrm::P3UdpegClick);
    connect(Button7, &QPushButton::clicked, this, &TtransFrm::Vis1Click);
    connect(Button1, &QPushButton::clicked, this, &TtransFrm::Button1Click);
    // The marker is taken away before the window closes. The menu's close entry clicks this button
    // and so takes the same path.
    connect(Button2, &QPushButton::clicked, this, [this] {
        if (m_host.hideMarker) m_host.hideMarker();
        close();
    });
    connect(PngSpeedButton1, &QToolButton::clicked, this, &TtransFrm::PngSpeedButton1Click);
    connect(PngSpeedButton2, &QToolButton::clicked, this, &TtransFrm::PngSpeedButton2Click);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->addAction(QStringLiteral("&Udpeg"), this, &TtransFrm::P3UdpegClick);
    PopupMenu1->addAction(QStringLiteral("Panorér til"), this, &TtransFrm::Panorrtil1Click);
    PopupMenu1->addAction(QStringLiteral("&Vis alle"), this, &TtransFrm::Vis1Click);
    PopupMenu1->addAction(QStringLiteral("&Slet"), this, &TtransFrm::Slet1Click);
    PopupMenu1->addAction(QStringLiteral("&Benyt ikke"), this, &TtransFrm::Button4Click);
    PopupMenu1->addAction(QStringLiteral("&Luk"), Button2, &QPushButton::click);
    connect(StringGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(StringGrid1->viewport()->mapToGlobal(at)); });
    // Only clicks come through here. A cell reached with the arrow keys is picked up in
    // P3UdpegClick instead.
    connect(StringGrid1, &QTableView::clicked, this,
            [this](const QModelIndex& i) { setCurrent(i.row() + 1, i.column()); });
    connect(StringGrid1, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        setCurrent(i.row() + 1, i.column());
        P3UdpegClick();
    });

    auto* fields = new QGridLayout;
    fields->addWidget(Label1, 0, 0);
    fields->addWidget(Edit1, 0, 1);
    fields->addWidget(Label2, 0, 2);
    fields->addWidget(Edit2, 0, 3);
    fields->addWidget(Label3, 0, 4);
    fields->addWidget(Edit3, 0, 5);
    fields->addWidget(MfakCheckBox, 1, 0, 1, 2);
    fields->addWidget(D3CheckBox, 1, 2);
    fields->addWidget(AffinCheckBox, 1, 3);
    fields->addWidget(PngSpeedButton1, 1, 4);
    fields->addWidget(PngSpeedButton2, 1, 5);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Button3, Button5, Hentbtn, Button4, Button6, Button7}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1, 1);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    resize(900, 420);
    // Gives 900 / 9 - 3 = 97 pixels for each column, so the lower limit of 40 has no effect at
    // this width.
    const int w = std::max(40, 900 / 9 - 3);
    for (int c = 0; c < transformTableColumns; ++c) StringGrid1->setColumnWidth(c, w);
}

TtransFrm::~TtransFrm() = default;

// Chooses between points and picture, which decides what OK transforms and whether a pick also
// fills the image columns. Picture mode clears the 3D box before disabling it, and the box stays
// unticked when point mode returns.
void TtransFrm::showMode(bool pictureMode) {
    m_pictureMode = pictureMode;
    setWindowTitle(pictureMode ? QStringLiteral("Billede transformation") : QStringLiteral("Punkt transformation"));
    if (pictureMode) D3CheckBox->setChecked(false);
    D3CheckBox->setEnabled(!pictureMode);
    show();
    raise();
}

// Keeps the row within 1 to transformTableRows. Columns up to 4, the row number included, mean the
// local side, and columns from 5 on the system side.
void TtransFrm::setCurrent(int row, int column) {
    m_row = std::clamp(row, 1, transformTableRows);
    m_side = column > 4 ? colSystemNumber : colLocalNumber;
}

void TtransFrm::refreshTable() { m_model->refresh(); }

// Receives the point picked after P3UdpegClick and stores it at the current row and side. These
// are read now, so a click on another cell during the pick moves the target.
void TtransFrm::pointPicked(const punkttype* point, double xp, double yp, double zp) {
    m_table.pointPicked(m_side, m_row, point, xp, yp, zp);
    if (m_pictureMode && m_side == colLocalNumber) {
        const int slot = m_d.activePict;
        // Picture slots count from 1, and a slot without a bitmap has no pixel size to work with.
        if (slot >= 1 && slot <= m_d.pictureCount && m_d.pictures[std::size_t(slot)].Bitmap) {
            const Picture_type& p = m_d.pictures[std::size_t(slot)];
            const view_type& r = p.Rect;
            const double w = p.Bitmap->width(), h = p.Bitmap->height();
            // A rectangle without width or height would give a division by zero below, so the
            // image cells are then left as they are.
            if (r.xmax != r.xmin && r.ymax != r.ymin) {
                // Pixels are counted from the xmax edge: with a width of 1000, a rectangle from 0
                // to 200 and xp = 50 the cell gets 1000 * 150 / 200 = 750. The next line does the
                // same with height and ymax.
                m_table.setCell(colImgX, m_row, QString::number(std::lround(w * (r.xmax - xp) / (r.xmax - r.xmin))));
                m_table.setCell(colImgY, m_row, QString::number(std::lround(h * (r.ymax - yp) / (r.ymax - r.ymin))));
            }
        }
    }
    refreshTable();
    Vis1Click();
}

// Computes from the pairs and shows the result. The fields get whatever texts compute has left in
// f, also when it fails, but the points are marked only after success.
void TtransFrm::Button3Click() {
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    TransformOptions o;
    o.fixedScale = MfakCheckBox->isChecked();
    // A box counts only when it is both ticked and enabled, so a greyed choice never reaches the
    // computation.
    o.space = D3CheckBox->isChecked() && D3CheckBox->isEnabled();
    o.affine = AffinCheckBox->isChecked() && AffinCheckBox->isEnabled();
    TransformFields f;
    const bool ok = m_table.compute(o, f);
    Edit1->setText(f.meanError);
    Edit2->setText(f.scale);
    Edit3->setText(f.count.trimmed());
    refreshTable();
    if (ok) Vis1Click();
}

// When nothing could be applied the command goes on, so the user can correct the pairs and try
// again.
void TtransFrm::Button1Click() {
    const bool done = m_pictureMode ? m_table.applyToPicture(m_d) : m_table.applyToSelection(m_d);
    if (!done) return;
    if (m_host.endCommand) m_host.endCommand();
}

void TtransFrm::Button5Click() {
    m_table.clearAll();
    refreshTable();
    // The refresh above has dropped the current cell, so it is set again here. Setting it from
    // code emits no click, which is why setCurrent must follow.
    StringGrid1->setCurrentIndex(m_model->index(0, 1));
    setCurrent(1, 1);
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    if (m_host.hideMarker) m_host.hideMarker();
    if (m_host.redraw) m_host.redraw();
}

void TtransFrm::HentbtnClick() {
    m_table.fetchPairsByNumber(m_d);
    refreshTable();
}

// Works on the remembered row, which survives the refresh, so a second press switches the same row
// back.
void TtransFrm::Button4Click() {
    m_table.toggleExcluded(m_row);
    refreshTable();
}

void TtransFrm::Slet1Click() {
    m_table.clearRow(m_row);
    refreshTable();
}

void TtransFrm::P3UdpegClick() {
    const QModelIndex i = StringGrid1->currentIndex();
    // The grid's own cell wins when there is one, which covers moves by keyboard. After a reset
    // there is none, and the remembered row and side are used.
    if (i.isValid()) setCurrent(i.row() + 1, i.column());
    m_table.setCell(colRow, m_row, QString::number(m_row));
    // A new pick will change the pairs, so the old computation is marked stale before the host
    // takes over.
    m_table.setStale();
    refreshTable();
    if (m_host.startPick) m_host.startPick();
}

// Sends a mark to the host for each usable point, first the whole local side and then the system
// side. A row can thus give two marks, one or none.
void TtransFrm::Vis1Click() {
    if (!m_host.mark) return;
    const auto read = [](const QString& t) {
        double v = undefReal;
        int pos = 1, status = 0;
        ReadRealField(t, v, pos, status);
        // Text that cannot be read as a number becomes undefined, and the point is then skipped
        // instead of being marked at a false place.
        return status == fieldOk ? v : undefReal;
    };
    for (const int side : {colLocalNumber, colSystemNumber}) {
        for (int r = 1; r <= transformTableRows; ++r) {
            if (m_table.excluded(r)) continue;
            const double first = read(m_table.cell(side + 1, r)), second = read(m_table.cell(side + 2, r));
            if (IsUndef(first) || IsUndef(second)) continue;
            // The table holds coordinates in the user's axis order, so the second cell goes in
            // first and fromUserAxes turns the pair into drawing coordinates.
            double a = second, b = first;
            fromUserAxes(a, b);
            m_host.mark(a, b, m_table.cell(side, r), side == colSystemNumber);
        }
    }
}

void TtransFrm::Panorrtil1Click() {
    const QString first = m_table.cell(m_side + 1, m_row), second = m_table.cell(m_side + 2, m_row);
    bool ok1 = false, ok2 = false;
    double a = second.toDouble(&ok2), b = first.toDouble(&ok1);
    // An empty or unreadable cell ends the call here, with the view unmoved and no marks sent.
    if (!ok1 || !ok2) return;
    fromUserAxes(a, b);
    if (m_host.centreOn) m_host.centreOn(a, b);
    Vis1Click();
}

// Loads pairs from one or more files. Existing pairs are never mixed with the new ones: the user
// must agree to lose them, and a no ends the call before any file is asked for.
void TtransFrm::PngSpeedButton1Click() {
    m_d.commandName = QStringLiteral("Indlæs transformations-punkter");
    if (m_table.anyData()) {
        if (!dialogServices().accept_win(QStringLiteral("Fjern eksisterende data?"))) {
            dialogServices().ShowError(QStringLiteral("Funktion afbrydes"));
            return;
        }
        // The table is emptied before the file dialog opens, so it remains empty if that dialog is
        // cancelled.
        Button5Click();
    }
    SuiteFileDialog dialog;
    dialog.title = QStringLiteral("Indlæs transformations-punkter");
    dialog.kind = kindCatalogue;
    dialog.several = true;
    QString name;
    QStringList files;
    if (!SelectSuiteFile(name, dialog, &files)) return;
    // If the dialog gives only the single name and no list, that name becomes the list.
    if (files.isEmpty()) files << name;
    m_table.load(files);
    refreshTable();
    if (m_host.redraw) m_host.redraw();
}

void TtransFrm::PngSpeedButton2Click() {
    SuiteFileDialog dialog;
    dialog.title = QStringLiteral("Gem data");
    dialog.offered = QStringLiteral("tr.pkt");
    dialog.kind = kindCatalogue;
    dialog.save = true;
    QString name;
    // Cancelling ends quietly, while a failed write below is reported with the file name.
    if (!SelectSuiteFile(name, dialog)) return;
    if (!m_table.save(name, m_pictureMode))
        dialogServices().ShowError(QStringLiteral("Filen ") + name + QStringLiteral(" kan ikke gemmes !"));
}

} // namespace kvp
