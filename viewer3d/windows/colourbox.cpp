/*
 * Keeps a colour and its painted button in step; a click asks the shared chooser, starting from
 * the current colour.
 */
#include "viewer3d/windows/colourbox.h"

#include <QColorDialog>

namespace kvp::viewer3d {

std::function<QColor(const QColor&, QWidget*)> TColourBox::chooser =
    [](const QColor& start, QWidget* parent) { return QColorDialog::getColor(start, parent); };

TColourBox::TColourBox(const QColor& colour, QWidget* parent) : QPushButton(parent) {
    setFixedSize(40, 20);
    setColour(colour);
    connect(this, &QPushButton::clicked, this, [this] {
        const QColor c = chooser(m_colour, this);
        if (!c.isValid()) return;
        // Stored and painted before the signal goes out, so a slot that asks colour() already gets
        // the new one.
        setColour(c);
        emit colourChosen(c);
    });
}

void TColourBox::setColour(const QColor& colour) {
    m_colour = colour;
    setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;").arg(colour.name()));
}

} // namespace kvp::viewer3d
