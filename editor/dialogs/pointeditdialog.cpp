#include "common/dialogs/records/fieldkeys.h"
#include "editor/dialogs/pointeditdialog.h"

#include "common/data/cataloguelines.h"
#include "common/data/codes.h"
#include "common/data/codetable.h"
#include "common/data/fieldreaders.h"
#include "common/data/projectfolder.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/smalldialogs.h"
#include "editor/dialogs/infolinesdialog.h"
#include "editor/dialogs/recorddialogcommon.h"
#include "editor/procedures/codeattributes.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/viewtransform.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace kvp {

namespace {

const QString captionBase = QStringLiteral("Punkt info");
const QString editLabel = QStringLiteral("Redigér punkt");
const QString saveQuestion = QStringLiteral(" Gem ændringer J/N ?");

QString intText(int32_t v) {
    return IsUndefInt(v) ? QStringLiteral("-") : QString::number(v);
}
QString realText(double v) {
    return IsUndef(v) ? QStringLiteral("-") : QString::number(v, 'f', 3);
}
// The field readers' value, or the undefined marker for "-" and bad text.
int32_t intOfField(const QString& text) {
    int32_t v = undefInt;
    int pos = 1, status = 0;
    ReadIntField(text, v, pos, status);
    return status == fieldOk ? v : undefInt;
}
double realOfField(const QString& text) {
    double v = undefReal;
    int pos = 1, status = 0;
    ReadRealField(text, v, pos, status);
    return status == fieldOk ? v : undefReal;
}

QLineEdit* readOnlyField(QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setReadOnly(true);
    return e;
}

QToolButton* toolButton(QWidget* parent, const QString& text, const QString& hint) {
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setToolTip(hint);
    return b;
}

} // namespace

QString pointDialogCaption(const punkttype& p, const QString& current) {
    if (p.slettet > 0) return captionBase + QStringLiteral(" - SLETTET");
    bool found = false;
    const int row = FindCode(PktnrBase(TrimBlanks(p.pkode)), found);
    if (found)
        return captionBase + QStringLiteral(" - ") + TrimBlanks(suite().codeTable[std::size_t(row)].beskriv);
    return current;
}

TredPunkt::TredPunkt(QWidget* owner, DrawingState& drawingState) : QDialog(owner), d(drawingState) {
    setWindowTitle(captionBase);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setMinimumSize(330, 180);
    m_keys = new FieldKeys(this);
    m_keys->onEdit = [this] { markChanged(); };
    const SuiteTables& s = suite();

    PageControl1 = new QTabWidget(this);

    // --- Punkt ---
    auto* punkt = new QWidget(PageControl1);
    Label1 = new QLabel(s.colPktnr, punkt);
    Label2 = new QLabel(s.colKode, punkt);
    Label3 = new QLabel(s.colFirst, punkt);
    Label4 = new QLabel(s.colSecond, punkt);
    Label5 = new QLabel(s.colThird, punkt);
    Label6 = new QLabel(QStringLiteral("Oprindelse"), punkt);
    Edit1 = new QLineEdit(punkt);
    RzButtonEdit1 = new QLineEdit(punkt);
    CodeButton = toolButton(punkt, QStringLiteral("..."), setActiveCodeHint);
    Edit3 = new QLineEdit(punkt);
    Edit4 = new QLineEdit(punkt);
    Edit5 = new QLineEdit(punkt);
    Edit6 = new QLineEdit(punkt);
    ValgtCheckBox = new QCheckBox(QStringLiteral("Valgt"), punkt);
    ValgtCheckBox->setToolTip(QStringLiteral("Udvælg/Fravælg"));
    PhotoButton = toolButton(punkt, QStringLiteral("Foto"), QStringLiteral("Vis foto"));
    delPhotoRel = toolButton(punkt, QStringLiteral("X"), QStringLiteral("Fjern foto"));
    PngSpeedButton1 = toolButton(punkt, QStringLiteral("Kopiér"), QStringLiteral("Kopiér til udklipsholder"));
    auto* codeRow = new QHBoxLayout;
    codeRow->setContentsMargins(0, 0, 0, 0);
    codeRow->addWidget(RzButtonEdit1);
    codeRow->addWidget(CodeButton);
    auto* pg = new QGridLayout(punkt);
    pg->addWidget(Label1, 0, 0);
    pg->addWidget(Edit1, 0, 1);
    pg->addWidget(Label2, 1, 0);
    pg->addLayout(codeRow, 1, 1);
    pg->addWidget(Label3, 2, 0);
    pg->addWidget(Edit3, 2, 1);
    pg->addWidget(Label4, 3, 0);
    pg->addWidget(Edit4, 3, 1);
    pg->addWidget(Label5, 4, 0);
    pg->addWidget(Edit5, 4, 1);
    pg->addWidget(Label6, 5, 0);
    pg->addWidget(Edit6, 5, 1);
    auto* buttonsRow = new QHBoxLayout;
    buttonsRow->addWidget(ValgtCheckBox);
    buttonsRow->addStretch();
    buttonsRow->addWidget(PhotoButton);
    buttonsRow->addWidget(delPhotoRel);
    buttonsRow->addWidget(PngSpeedButton1);
    pg->addLayout(buttonsRow, 6, 0, 1, 2);
    pg->setRowStretch(7, 1);
    PageControl1->addTab(punkt, QStringLiteral("Punkt"));

    // --- Info ---
    StringGrid1 = new QTableWidget(0, 2, PageControl1);
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral("Felt"), QStringLiteral("Værdi")});
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
    StringGrid1->setEditTriggers(QAbstractItemView::AllEditTriggers);
    PageControl1->addTab(StringGrid1, QStringLiteral("Info"));

    // --- Ekstra ---
    auto* ekstra = new QWidget(PageControl1);
    Edit9 = new QLineEdit(ekstra);
    Edit10 = new QLineEdit(ekstra);
    Edit7 = readOnlyField(ekstra);
    Edit8 = readOnlyField(ekstra);
    Label11 = new QLabel(ekstra);
    Edit11 = new QLineEdit(ekstra);
    Edit12 = new QLineEdit(ekstra);
    Edit13 = new QLineEdit(ekstra);
    Edit14 = new QLineEdit(ekstra);
    auto* eg = new QGridLayout(ekstra);
    const QList<QPair<QString, QWidget*>> ekstraRows = {
        {QStringLiteral("Rotation"), Edit9},   {QStringLiteral("Gruppe"), Edit10},
        {QStringLiteral("Løbenr."), Edit7},    {QStringLiteral("Objektnr."), Edit8},
        {QStringLiteral("Blok"), Label11},     {QStringLiteral("Ekstra 1"), Edit11},
        {QStringLiteral("Ekstra 2"), Edit12},  {QStringLiteral("Ekstra 3"), Edit13},
        {QStringLiteral("Skalering"), Edit14},
    };
    for (int i = 0; i < ekstraRows.size(); ++i) {
        eg->addWidget(new QLabel(ekstraRows[i].first, ekstra), i, 0);
        eg->addWidget(ekstraRows[i].second, i, 1);
    }
    eg->setRowStretch(int(ekstraRows.size()), 1);
    PageControl1->addTab(ekstra, QStringLiteral("Ekstra"));

    // --- Bottom panel ---
    Label9 = new QLabel(QStringLiteral("Rammepunkt"), this);
    Label9->setStyleSheet(QStringLiteral("color: red"));
    Button1 = new QPushButton(QStringLiteral("&DB"), this);
    Button1->setToolTip(QStringLiteral("Vis DB-INFO"));
    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    OKButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("&Afbryd"), this);
    Button6 = new QPushButton(QStringLiteral("&<"), this);
    Button6->setToolTip(QStringLiteral("Forrige"));
    Button7 = new QPushButton(QStringLiteral("&>"), this);
    Button7->setToolTip(QStringLiteral("Næste"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Label9);
    bottom->addWidget(Button1);
    bottom->addStretch();
    bottom->addWidget(Button6);
    bottom->addWidget(Button7);
    bottom->addWidget(OKButton);
    bottom->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(bottom);

    for (QLineEdit* e : {Edit1, RzButtonEdit1, Edit6, Edit9, Edit10, Edit11, Edit12, Edit13, Edit14})
        m_keys->add(e);
    for (QLineEdit* e : {Edit3, Edit4, Edit5})
        m_keys->addNumeric(e);
    m_keys->setCancelButton(CancelButton);

    connect(RzButtonEdit1, &QLineEdit::textChanged, this, [this] {
        if (m_filling) return;
        markChanged();
        updateCaption();
    });
    connect(ValgtCheckBox, &QCheckBox::toggled, this, [this] {
        if (!m_filling) markChanged();
    });
    connect(StringGrid1, &QTableWidget::itemChanged, this, [this] {
        if (!m_filling) markChanged();
    });
    connect(CodeButton, &QToolButton::clicked, this, &TredPunkt::CodeButtonClick);
    connect(PhotoButton, &QToolButton::clicked, this, &TredPunkt::PhotoButtonClick);
    connect(delPhotoRel, &QToolButton::clicked, this, &TredPunkt::delPhotoRelClick);
    connect(PngSpeedButton1, &QToolButton::clicked, this, [this] { copyToClipboard(); });
    connect(Button1, &QPushButton::clicked, this, &TredPunkt::Button1Click);
    connect(OKButton, &QPushButton::clicked, this, &TredPunkt::OKButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button6, &QPushButton::clicked, this, [this] { stepTo(false); });
    connect(Button7, &QPushButton::clicked, this, [this] { stepTo(true); });

    workPoint.zp = undefReal;
    UpdateDialog();
}

void TredPunkt::loadPoint(const punkttype* p) {
    if (!p) return;
    workPoint = *p;
    UpdateDialog();
    editChanged = false;
}

punkttype* TredPunkt::node() const {
    return workPoint.prev ? workPoint.prev->next : d.pointHead;
}

void TredPunkt::setRunningNumber(int number) {
    Edit7->setText(QString::number(number));
}

void TredPunkt::setFramePointShown(bool on) {
    Label9->setVisible(on && m_steppingAllowed);
}

void TredPunkt::setDbShown(bool on) {
    Button1->setVisible(on);
}

void TredPunkt::setSteppingAllowed(bool on) {
    m_steppingAllowed = on;
    if (!on) Label9->hide();
    Button6->setEnabled(on && workPoint.prev);
    Button7->setEnabled(on && workPoint.next);
}

void TredPunkt::UpdateDialog() {
    LogWrite(QStringLiteral("UpdateDialog start"));
    m_filling = true;
    const punkttype& p = workPoint;
    Edit1->setText(TrimBlanks(p.pktnr));
    RzButtonEdit1->setText(TrimBlanks(p.pkode));
    showPositionFields(Edit3, Edit4, Edit5, p.xp, p.yp, p.zp);
    Edit6->setText(TrimBlanks(p.oprind));
    ValgtCheckBox->setChecked(p.selected);
    updatePhotoButtons();
    // The grid is filled with the point, not when its tab is shown: so OK keeps the info
    // lines of a point whose tab was never opened, and edits survive a change of tab.
    fillInfoGrid(StringGrid1, p.info);
    Edit9->setText(intText(p.iRot));
    Edit10->setText(intText(p.grp));
    Edit8->setText(QString::number(p.objekt));
    Label11->setText(QString::number(p.bloknr));
    Edit11->setText(realText(p.rval1));
    Edit12->setText(realText(p.rval2));
    Edit13->setText(realText(p.rval3));
    Edit14->setText(realText(p.rval4));
    setWindowTitle(pointDialogCaption(p, windowTitle()));
    Button7->setEnabled(m_steppingAllowed && p.next);
    Button6->setEnabled(m_steppingAllowed && p.prev);
    m_filling = false;
    LogWrite(QStringLiteral("UpdateDialog end"));
}

void TredPunkt::updateCaption() {
    punkttype shown;
    shown.pkode = RzButtonEdit1->text();
    shown.slettet = workPoint.slettet;
    setWindowTitle(pointDialogCaption(shown, windowTitle()));
}

void TredPunkt::updatePhotoButtons() {
    const bool on = !d.photoList.isEmpty() && workPoint.photoIdx > 0;
    PhotoButton->setVisible(on);
    delPhotoRel->setVisible(on);
}

void TredPunkt::applyEdits() {
    punkttype& p = workPoint;
    const QList<InfoLineEntry> info = infoGridEntries(StringGrid1);
    const bool infoEdited = !entriesAreChain(info, p.info);
    if (infoEdited) editChanged = true;
    if (editChanged) {
        d.commandName = editLabel;
        shellServices().copyUndoData(d, editLabel);
    }
    p.pktnr = TrimBlanks(Edit1->text());
    p.pkode = TrimBlanks(RzButtonEdit1->text());
    readPositionFields(Edit3, Edit4, Edit5, p.xp, p.yp, p.zp);
    p.oprind = TrimBlanks(Edit6->text());
    p.iRot = intOfField(Edit9->text());
    p.grp = intOfField(Edit10->text());
    p.rval1 = realOfField(Edit11->text());
    p.rval2 = realOfField(Edit12->text());
    p.rval3 = realOfField(Edit13->text());
    p.rval4 = realOfField(Edit14->text());
    const bool checked = ValgtCheckBox->isChecked();
    if (checked && !p.selected) ++d.selCount;
    if (!checked && p.selected) d.selCount = std::max(0, d.selCount - 1);
    p.selected = checked;
    infotype* replaced = nullptr;
    if (infoEdited) {
        replaced = p.info;
        p.info = buildInfoChain(d, info);
    }
    d.drawingChanged = true;
    if (!editChanged) return;
    applyPointCodeAttributes(p);
    p.vis = p.vis && p.slettet == 0; // a deleted point stays hidden
    if (punkttype* n = node()) {
        punkttype* const prev = n->prev;
        punkttype* const next = n->next;
        *n = p;
        n->prev = prev;
        n->next = next;
    }
    // The old chain goes unless another record still carries it.
    if (replaced) releaseInfoChain(d, replaced);
}

void TredPunkt::OKButtonClick() {
    applyEdits();
    accept();
}

void TredPunkt::stepTo(bool forward) {
    const punkttype* target = forward ? workPoint.next : workPoint.prev;
    if (!target) return;
    if (editChanged && accept_win(saveQuestion)) {
        applyEdits();
        navSaved = true;
    }
    const int running = intOfField(Edit7->text());
    loadPoint(target);
    if (!IsUndefInt(running)) setRunningNumber(running + (forward ? 1 : -1));

    centreViewOn(d, workPoint.xp, workPoint.yp);
    renderServices().plotpunkter(0);
    if (const auto& hide = recordDialogHooks().hideHoverLabel) hide();
    setupViewTransform(d);
    const QPoint at = worldToScreen(d, workPoint.xp, workPoint.yp);
    shellServices().showKShape(TrimBlanks(workPoint.pktnr), at.x(), at.y());
}

void TredPunkt::CodeButtonClick() {
    setActiveCodeFromField(d, RzButtonEdit1->text());
    updateCaption();
}

void TredPunkt::PhotoButtonClick() {
    const int idx = workPoint.photoIdx;
    if (idx < 1 || idx > d.photoList.size()) return;
    const QString file = TrimBlanks(d.photoList[idx - 1]);
    if (!QFileInfo(file).isFile()) return;
    const QString caption = file + QLatin1Char('(') + QString::number(idx - 1) + QLatin1Char(')');
    QImageReader reader(file);
    const bool quarterTurn = reader.transformation() == QImageIOHandler::TransformationRotate90;
    if (const auto& show = recordDialogHooks().showPhoto) show(file, caption, quarterTurn);
}

void TredPunkt::delPhotoRelClick() {
    workPoint.photoIdx = 0;
    PhotoButton->hide();
    delPhotoRel->hide();
    markChanged();
}

QString TredPunkt::copyToClipboard() {
    applyEdits();
    const punkttype& p = workPoint;
    PointFields f;
    f.number = p.pktnr;
    f.code = p.pkode;
    f.origin = p.oprind;
    // (Y, X) of the record line from the internal axes, as the catalogue writer forms them.
    if (suite().axisOrder == QLatin1String("EN") || suite().axisOrder == QLatin1String("NE")) {
        f.y = IsUndef(p.xp) ? p.xp : -p.xp;
        f.x = p.yp;
    } else {
        f.y = p.yp;
        f.x = p.xp;
    }
    f.z = p.zp;
    f.r1 = p.rval1;
    f.r2 = p.rval2;
    f.r3 = p.rval3;
    f.r4 = p.rval4;
    f.i1 = p.iRot;
    f.i2 = p.grp;
    f.i3 = p.photoIdx;
    const QString line = FormatPointRecordFixed(f);
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(line);
    return line;
}

void TredPunkt::Button1Click() {
    const auto& open = recordDialogHooks().databaseOpen;
    if (!open || !open()) ShowError(QStringLiteral("Database er ikke åben"));
}

int TredPunkt::exec() {
    UpdateDialog();
    editChanged = false;
    return QDialog::exec();
}

void TredPunkt::showEvent(QShowEvent* event) {
    m_savedCursor = d.pointCursor;
    PageControl1->setCurrentIndex(0);
    QDialog::showEvent(event);
}

void TredPunkt::done(int result) {
    // The redraws of stepping may move the caller's current point.
    if (isVisible()) d.pointCursor = m_savedCursor;
    QDialog::done(result);
}

} // namespace kvp
