#include "viewer3d/windows/setupwindow.h"

#include "common/data/startupparameters.h"
#include "common/data/suitestate.h"
#include "common/data/tovrfiles.h"
#include "common/dialogs/errorwindow.h"
#include "platform/debuglog.h"
#include "platform/messages.h"
#include "platform/textfile.h"
#include "viewer3d/core/setupfile.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace kvp::viewer3d {

Tmav3dF::Tmav3dF(StartValues& v, QWidget* parent) : QDialog(parent), m_values(v) {
    setWindowTitle(QStringLiteral("Mav 3D"));
    auto* grid = new QGridLayout(this);
    auto field = [&](int row, const char* label) {
        auto* combo = new QComboBox(this);
        combo->setEditable(true);
        combo->setMinimumWidth(360);
        if (row > 0) combo->setToolTip(QStringLiteral("Afslut indtastning med <ENTER>"));
        grid->addWidget(new QLabel(QString::fromUtf8(label), this), row, 0);
        grid->addWidget(combo, row, 1);
        return combo;
    };
    m_project = field(0, "Projekt Mappe");
    m_grid = field(1, "DHM fil");
    m_picture = field(2, "Billede");
    m_points = field(3, "Punktkatalog");
    m_code = field(4, "3D Kodetabel");
    for (QComboBox* f : {m_grid, m_picture, m_points, m_code}) f->setEditText(QStringLiteral("-"));

    m_load = new QPushButton(QStringLiteral("Hent ..."), this);
    m_load->setToolTip(QStringLiteral("Hent opsætning"));
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("&Afbryd"), QDialogButtonBox::RejectRole);
    buttons->addButton(m_load, QDialogButtonBox::ActionRole);
    grid->addWidget(buttons, 5, 0, 1, 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_project->lineEdit(), &QLineEdit::editingFinished, this, &Tmav3dF::projectChanged);
    connect(m_load, &QPushButton::clicked, this, [this] {
        platform::FileRequest request;
        request.caption = QStringLiteral("Åbn 3D opsætnings-fil");
        request.folder = suite().settingsFolder;
        const auto choice = platform::chooseFile(request);
        if (choice && !choice->files.isEmpty()) loadSetup(choice->files.front());
    });
}

void Tmav3dF::projectChanged() {
    SuiteTables& s = suite();
    const QString folder = m_project->currentText();
    s.settingsFolder = folder;
    if (TovrFilesExist(s)) {
        m_values.projectFolder = folder;
    } else {
        ShowError(QStringLiteral("Fejl ved Projekt mappe: ") + folder, false);
        s.settingsFolder = QCoreApplication::applicationDirPath();
        m_values.projectFolder = s.settingsFolder;
    }
    InitParamFolder(s);
}

bool Tmav3dF::loadSetup(const QString& file) {
    if (!QFileInfo(file).isFile()) return false;
    const SetupFields f = ReadSetupLines(platform::readTextFile(file).lines, m_values);
    if (f.projectFolder) m_project->setEditText(*f.projectFolder);
    else if (f.folderMissing) ShowError(MissingSetupFolderMessage(f.missingFolder, file), false);
    if (f.gridFile) m_grid->setEditText(*f.gridFile);
    if (f.drapeFile) m_picture->setEditText(*f.drapeFile);
    if (f.pointFile) m_points->setEditText(*f.pointFile);
    if (f.boxHeightRead) platform::logWrite(QStringLiteral("boxHeight %1").arg(double(m_values.boxHeight), 0, 'f', 3));
    if (f.codeFile3D) m_code->setEditText(*f.codeFile3D);
    return true;
}

void Tmav3dF::takeFields() {
    auto file = [](const QComboBox* f) {
        const QString t = f->currentText().trimmed();
        return t.isEmpty() ? QStringLiteral("-") : f->currentText();
    };
    m_values.projectFolder = m_project->currentText();
    m_values.gridFile = file(m_grid);
    m_values.drapeFile = file(m_picture);
    m_values.pointFile = file(m_points);
    m_values.codeFile3D = m_code->currentText();
}

} // namespace kvp::viewer3d
