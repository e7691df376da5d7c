#pragma once
// Pieces the WMS, WFS and WCS list windows build alike: their tool buttons and the refusal
// of a full service table.
#include "common/data/suitestate.h"
#include "common/dialogs/errorwindow.h"
#include "editor/web/core/servicetable.h"

#include <QString>
#include <QToolButton>

namespace kvp::web {

inline QToolButton* ServiceListButton(QWidget* parent, const QString& text, const QString& hint) {
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setToolTip(hint);
    return b;
}

inline void RefuseFullServiceTable() { ShowError(ServiceTableFullText(int(serviceListSize)), false); }

} // namespace kvp::web
