#pragma once
// The pictures of the shell's tool buttons and start panel, drawn in code.
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace kvp::shell {

// The picture of a tool button by its entry name ("ToolOpen", ...), size by size pixels;
// a plain frame for an unknown name.
QIcon ToolIcon(const QString& name, int size);

// The start panel's picture: a survey network over a map grid, width by height pixels.
QPixmap StartPicture(int width, int height);

} // namespace kvp::shell
