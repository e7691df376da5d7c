/*
 * Builds the full-table message and finds a map service's pictures in the drawing by taking each
 * file name apart: prefix, optional layer part, tile number.
 */
#include "editor/web/core/servicetable.h"

#include "editor/procedures/drawingstate.h"
#include "editor/web/core/webrequests.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace kvp::web {

QString ServiceTableFullText(int size) {
    return QStringLiteral("Listen er fuld (%1 tjenester).").arg(size);
}

std::vector<int> PictureSlotsOfService(const DrawingState& d, const QString& folder, const WMS_Type& svc) {
    const QString prefix = QStringLiteral("wms_") + SafeFileNamePart(svc.Navn) + QStringLiteral("_");
    QStringList middles{QString()};
    if (svc.sepLayers) {
        middles.clear();
        for (const QString& layer : svc.Layers.split(QLatin1Char(',')))
            middles << SafeFileNamePart(layer) + QStringLiteral("_");
    }
    // At least two digits and then at most an extension. This keeps service "Kort" from claiming
    // "wms_Kort_A_01.png", where "A_01.png" is left after the prefix.
    static const QRegularExpression tile(QStringLiteral("^[0-9]{2,}(\\.[A-Za-z]+)?$"));
    const QString dir = QDir::cleanPath(folder);
    std::vector<int> out;
    // Slot 0 is not searched.
    for (size_t i = 1; i < d.pictures.size(); ++i) {
        const QString& file = d.pictures[i].FileName;
        if (file.isEmpty()) continue;
        const QFileInfo info(file);
        if (QDir::cleanPath(info.path()) != dir) continue;
        const QString base = info.fileName();
        if (!base.startsWith(prefix)) continue;
        const QString rest = base.mid(prefix.size());
        for (const QString& m : middles)
            if (rest.startsWith(m) && tile.match(rest.mid(m.size())).hasMatch()) {
                out.push_back(int(i));
                // One match is enough; going on could list the slot twice when two layers share a
                // file-safe name.
                break;
            }
    }
    return out;
}

} // namespace kvp::web
