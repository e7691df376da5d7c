// "S&ymbologi": the picked object's 3D code-table entry edited in the symbology dialog, then
// every object of that entry shown again in its new look.
#include "viewer3d/app/mainwindow.h"

#include "common/dialogs/errorwindow.h"
#include "common/dialogs/records/code3deditor.h"
#include "common/dialogs/records/core/recordstate.h"
#include "platform/debuglog.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>

namespace kvp::viewer3d {

void TfrmMain::createSymbologyCommand() {
    for (QAction* a : m_menu->actions())
        if (a->text() == u"S&ymbologi") {
            a->setEnabled(true);
            connect(a, &QAction::triggered, this, &TfrmMain::symbologyOfPicked);
        }
}

bool TfrmMain::symbologyOfPicked() {
    const ObjectRef ref = pickedObject();
    const SceneObject* o = m_sceneModel.object(ref);
    if (o && ref.kind == SceneKind::Proxy) {
        ShowError(QStringLiteral("Benyt redigér symbol funktion ..."), false);
        return false;
    }
    if (!o || o->deleted()) {
        ShowError(QStringLiteral("Udpeg objekt først ..."), false);
        return false;
    }
    int e = o->tag;
    if (e < 1 || e > m_codeTable.count()) {
        // A code without an entry gets one of its own, so that the new look can be found by it.
        table_data_3d entry = Code3DTable::defaultEntry(m_codeTable.count() + 1);
        entry.mat_code = o->code;
        e = m_codeTable.append(entry);
        if (e < 1) return false;
    }
    platform::logWrite(QStringLiteral("PickType: ") + KindClassName(ref.kind));
    platform::logWrite(QStringLiteral("Mattype: %1 %2").arg(e).arg(m_codeTable.entry(e).mat_type));
    CodeRowEdit& edit = codeRowEdit();
    edit.row3D = m_codeTable.entry(e);
    edit.row3D.mat_code = o->code;
    edit.accepted3D = false;
    Tred3DKodfrm dialog(this);
    dialog.ComboBox5->setEnabled(false);
    dialog.exec();
    if (!edit.accepted3D) return false;
    table_data_3d& t = m_codeTable.entry(e);
    const table_data_3d& r = edit.row3D;
    t.mat_theme = r.mat_theme;
    t.mat_color = r.mat_color;
    t.mat_filename = r.mat_filename;
    t.mat_scale = r.mat_scale;
    t.mat_direction[0] = r.mat_direction[0];
    t.mat_direction[2] = r.mat_direction[2];
    t.mat_pickable = r.mat_pickable;
    t.mat_lib_used = -1; // the texture material is made again
    m_codeTable.changed = true;
    // Every object of the code in the picked object's kind takes the entry's new look.
    const QString code = o->code;
    const SceneKind kind = ref.kind;
    const auto& list = m_sceneModel.list(kind);
    for (std::size_t i = 0; i < list.size(); ++i) {
        SceneObject& other = m_sceneModel.list(kind)[i];
        if (other.deleted() || other.code != code) continue;
        other.tag = e;
        other.pickable = t.mat_pickable;
        reshowObject({kind, int(i)});
    }
    return true;
}

} // namespace kvp::viewer3d
