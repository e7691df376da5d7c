#pragma once
// The tool window "Koder": a check list of the codes in use; "&Anvend" shows or hides every
// object by its code. It works on the scene model through its host.
#include "viewer3d/core/codetable3d.h"
#include "viewer3d/core/scenemodel.h"

#include <QWidget>

#include <functional>
#include <vector>

class QListWidget;
class QPushButton;

namespace kvp::viewer3d {

struct CodeOverviewHost {
    std::function<SceneModel&()> model;
    std::function<const Code3DTable&()> table;
    std::function<bool()> edgesShown;                          // face edges follow their codes then
    std::function<void(const std::vector<ObjectRef>&)> shown;  // objects whose visibility changed
    std::function<void()> applied;                             // snap points and object tree after
};

class TshUCodeFrm : public QWidget {
    Q_OBJECT

public:
    explicit TshUCodeFrm(CodeOverviewHost host, QWidget* parent = nullptr);

    // One line a code in use, ticked when the code is shown.
    void fillList();
    // "<&+>" and "<&->".
    void setAll(bool on);
    // "&Anvend".
    void apply();

    QListWidget* list() const { return m_list; }
    QPushButton* button(const QString& text) const;

private:
    CodeOverviewHost m_host;
    QListWidget* m_list = nullptr;
    bool m_filling = false;
};

} // namespace kvp::viewer3d
