#pragma once
// The codes the grid lines may take: every 3D code-table entry of type "LINE", sorted.
#include "viewer3d/core/codetable3d.h"

#include <QStringList>

namespace kvp::viewer3d {

QStringList GridLineCodes(const Code3DTable& table);
// wanted when it is listed, else the first code listed; wanted again when none is.
QString ChooseGridLineCode(const QStringList& codes, const QString& wanted);

} // namespace kvp::viewer3d
