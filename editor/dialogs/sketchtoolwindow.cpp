/*
 * Edits a pen that the owner keeps, through a size field and a colour square. Size changes go
 * straight into the pen, while a click on the square runs a command that connectCommands has
 * looked up by name. showPen carries the pen's values back to the controls after construction, on
 * each show and after the colour command. The pen is held by reference and must outlive the
 * window.
 */
#include "editor/dialogs/sketchtoolwindow.h"

#include <QEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QSpinBox>
#include <QToolButton>

namespace kvp {

TskiterparTFrm::TskiterparTFrm(SketchPen& pen, bool largeScreen, QWidget* owner) : ToolWindow(10, owner), m_pen(pen) {
    tegnButton = addButton(QStringLiteral("Tegn i billede"), QStringLiteral("SkitserClick"), QStringLiteral("Tegn"));
    sizeEdit = new QSpinBox(ToolBar1);
    sizeEdit->setRange(10, 100);
    sizeEdit->setSingleStep(5);
    // This value is set before valueChanged is connected, so it does not reach the pen; showPen
    // loads the real size below.
    sizeEdit->setValue(100);
    sizeEdit->setToolTip(QStringLiteral("Størrelse"));
    addToToolBar(sizeEdit);
    colourSquare = new QFrame(ToolBar1);
    colourSquare->setToolTip(QStringLiteral("Farve"));
    colourSquare->setFrameShape(QFrame::Box);
    colourSquare->setAutoFillBackground(true);
    colourSquare->installEventFilter(this);
    addToToolBar(colourSquare);
    gemButton = addButton(QStringLiteral("Gem som billede"), QStringLiteral("GemSkitsesomBillede"), QStringLiteral("Gem"));
    const int side = largeScreen ? 50 : 24;
    colourSquare->setFixedSize(side, side);
    if (largeScreen) {
        for (QToolButton* b : {tegnButton, gemButton}) {
            b->setFixedSize(70, 50);
            QFont f = b->font();
            f.setPointSize(9);
            b->setFont(f);
        }
        sizeEdit->setFixedSize(95, 50);
        QFont f = sizeEdit->font();
        f.setPointSize(9);
        sizeEdit->setFont(f);
    } else {
        // The field takes its height from the button, which must therefore exist already.
        sizeEdit->setFixedSize(60, tegnButton->height());
    }
    connect(sizeEdit, &QSpinBox::valueChanged, this, [this](int v) { m_pen.size = v; });
    showPen();
    int controls = 0;
    // The fixed sizes must be set before the widths are added up. On a large screen the sum is 70
    // + 95 + 50 + 70 = 285.
    for (QWidget* w : {static_cast<QWidget*>(tegnButton), static_cast<QWidget*>(sizeEdit),
                       static_cast<QWidget*>(colourSquare), static_cast<QWidget*>(gemButton)})
        controls += w->width();
    sizeToButtons(controls);
}

void TskiterparTFrm::connectCommands(const ToolCommandLookup& lookup) {
    ToolWindow::connectCommands(lookup);
    // An empty lookup clears the command; a click on the square then just repaints it.
    m_chooseColour = lookup ? lookup(QStringLiteral("Farve1Click")) : std::function<void()>();
}

void TskiterparTFrm::showPen() {
    QPalette p = colourSquare->palette();
    p.setColor(QPalette::Window, m_pen.colour);
    colourSquare->setPalette(p);
    // Without the blocker setValue would write the field's clamped value into the pen. A pen size
    // of 5 shows as 10 but remains 5 in the pen.
    const QSignalBlocker block(sizeEdit);
    sizeEdit->setValue(m_pen.size);
}

void TskiterparTFrm::showEvent(QShowEvent* event) {
    ToolWindow::showEvent(event);
    showPen();
}

bool TskiterparTFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == colourSquare && event->type() == QEvent::MouseButtonRelease) {
        if (m_chooseColour) m_chooseColour();
        // The square is repainted from whatever colour the command has left in the pen by the time
        // it returns.
        showPen();
        return true;
    }
    return ToolWindow::eventFilter(watched, event);
}

} // namespace kvp
