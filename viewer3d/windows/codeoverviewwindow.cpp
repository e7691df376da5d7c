/*
 * Shows the codes in use as ticked lines and lets the user decide which are visible. A tick goes
 * straight into the vis flag of the model's usedCodes, but the objects follow only when apply runs
 * ShowHideByCode and hands the changed ones to the host. List row and usedCodes index are the same
 * number, so fillList has to run again when the codes change. m_filling keeps ticks set by the
 * code from being taken for the user's.
 */
#include "viewer3d/windows/codeoverviewwindow.h"

#include "viewer3d/core/codegrid.h"

#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>

namespace kvp::viewer3d {

TshUCodeFrm::TshUCodeFrm(CodeOverviewHost host, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_host(std::move(host)) {
    setObjectName(QStringLiteral("shUCodeFrm"));
    setWindowTitle(QStringLiteral("Koder"));
    auto* layout = new QGridLayout(this);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("CheckListBox1"));
    QFont font(QStringLiteral("Segoe UI"));
    font.setBold(true);
    m_list->setFont(font);
    layout->addWidget(m_list, 0, 0, 1, 5);
    auto* on = new QPushButton(QStringLiteral("<&+>"), this);
    on->setToolTip(QStringLiteral("Tænd alle"));
    auto* off = new QPushButton(QStringLiteral("<&->"), this);
    off->setToolTip(QStringLiteral("Sluk alle"));
    auto* refresh = new QPushButton(QStringLiteral("Opdatér"), this);
    refresh->setObjectName(QStringLiteral("refresh"));
    auto* apply = new QPushButton(QStringLiteral("&Anvend"), this);
    auto* close = new QPushButton(QStringLiteral("&Luk"), this);
    int column = 0;
    for (QPushButton* b : {on, off, refresh, apply, close}) layout->addWidget(b, 1, column++);
    connect(on, &QPushButton::clicked, this, [this] { setAll(true); });
    connect(off, &QPushButton::clicked, this, [this] { setAll(false); });
    connect(refresh, &QPushButton::clicked, this, &TshUCodeFrm::fillList);
    connect(apply, &QPushButton::clicked, this, &TshUCodeFrm::apply);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_list, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (m_filling) return;
        auto& codes = m_host.model().usedCodes;
        const int row = m_list->row(item);
        // The range test covers a usedCodes that has become shorter since the list was filled.
        if (row >= 0 && row < int(codes.size())) codes[std::size_t(row)].vis = item->checkState() == Qt::Checked;
    });
    resize(460, 420);
    fillList();
}

QPushButton* TshUCodeFrm::button(const QString& text) const {
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b->text() == text) return b;
    return nullptr;
}

void TshUCodeFrm::fillList() {
    // Setting a check state emits itemChanged, and the handler would write into usedCodes while
    // this loop walks it.
    m_filling = true;
    m_list->clear();
    for (const UsedCode& u : m_host.model().usedCodes) {
        auto* item = new QListWidgetItem(CodeOverviewLine(u, m_host.table()), m_list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(u.vis ? Qt::Checked : Qt::Unchecked);
    }
    m_filling = false;
}

void TshUCodeFrm::setAll(bool on) {
    // The model gets its flags directly; the ticks are then set with the handler muted. Nothing in
    // the scene changes before apply.
    for (UsedCode& u : m_host.model().usedCodes) u.vis = on;
    m_filling = true;
    for (int i = 0; i < m_list->count(); ++i) m_list->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    m_filling = false;
}

void TshUCodeFrm::apply() {
    // Without an edgesShown function the edges count as not shown. shown is called before applied,
    // even when no object changed.
    const std::vector<ObjectRef> changed =
        ShowHideByCode(m_host.model(), m_host.edgesShown ? m_host.edgesShown() : false);
    if (m_host.shown) m_host.shown(changed);
    if (m_host.applied) m_host.applied();
}

} // namespace kvp::viewer3d
