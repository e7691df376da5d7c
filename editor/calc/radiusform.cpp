/*
 * Turns a typed radius into a second construction point and lets the host make the circle from the
 * shared construction state. Host and state are held by reference, so both must outlive the
 * dialog. setLiveRadius() overwrites the same field that Button1Click() reads, so the button takes
 * whichever text was put there last.
 */
#include "editor/calc/radiusform.h"

#include "common/data/undef.h"
#include "common/dialogs/records/fieldkeys.h"
#include "common/dialogs/records/windowplacement.h"
#include "editor/calc/calcfields.h"
#include "editor/calc/core/constructionhost.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kvp {

namespace {
const QString placement = calcPlacement(QStringLiteral("radFrm"));
} // namespace

TradFrm::TradFrm(ConstructionHost& host, QWidget* parent, ConstructionState& state)
    : QDialog(parent), m_host(host), m_state(state) {
    setWindowTitle(QStringLiteral("Radius"));
    keys = new FieldKeys(this);
    Label1 = new QLabel(QStringLiteral("Radius"), this);
    Edit1 = numberField(this, keys, QStringLiteral("Edit1"));
    Button1 = new QPushButton(QStringLiteral("&Gem"), this);
    // Keeps the dialog from clicking the button when Enter is pressed in the field.
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &TradFrm::Button1Click);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Edit1);
    layout->addWidget(Button1);
    RestoreWindowPlacement(this, placement);
}

TradFrm::~TradFrm() {
    SaveWindowPlacement(this, placement);
}

void TradFrm::setLiveRadius(double radius) {
    Edit1->setText(trimmedNumber(12, 3, radius));
}

void TradFrm::Button1Click() {
    // The comparison below is negated so that a NaN is refused together with zero and negative
    // numbers.
    const double r = numberOf(Edit1);
    // Without a radius there is no circle: the undefined value would be taken as −999.999.
    if (IsUndef(r) || !(r >= 0.0001)) {
        dialogServices().ShowError(QStringLiteral("Indtast gyldigt tal"));
        return;
    }
    const ConstructionPoint& centre = m_state.konsPoints[1];
    // Its distance from the centre is exactly the radius: centre (100, 50) and r = 25 give (125,
    // 50) at the centre's height.
    m_state.konsPoints[2] = {centre.x + r, centre.y, centre.z, {}};
    // Must come before the circle is made, so that the copy holds the drawing without it.
    shellServices().copyUndoData(drawing(), m_host.functionName());
    m_host.circleFrom3Points();
    m_host.setState(9999, 0);
    close();
}

} // namespace kvp
