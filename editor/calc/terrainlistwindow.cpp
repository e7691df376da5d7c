/*
 * Keeps the list file dtm.par for one folder of terrain files. listFiles fills the list with the
 * folder's files of the chosen type and compares their number with the file on disk. createList
 * sends the shown lines through measureTerrainList, shows the result and writes it. The list
 * widget is the only store between these steps, so what the user removes from it is missing from
 * the next file written.
 */
#include "editor/calc/terrainlistwindow.h"

#include "common/data/suitestate.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/terrainlist.h"
#include "platform/textfile.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvp {

TdtmFiles::TdtmFiles(const QString& folder, QWidget* parent) : QDialog(parent), m_folder(folder) {
    setWindowTitle(QStringLiteral("Opret DHM-liste (DTM.PAR)"));
    fileType = new QComboBox;
    fileType->addItems({QStringLiteral("*.asc"), QStringLiteral("*.tif")});
    fileType->setToolTip(QStringLiteral("Vælg fil-type af DTM-filer"));
    fileList = new QListWidget;
    fileList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    fileList->setMinimumSize(360, 200);
    countLabel = new QLabel(QStringLiteral("Ingen filer."));
    codeBox = new QComboBox;
    codeBox->setToolTip(QStringLiteral("Kode for DTM footprints"));
    for (const table_type& row : suite().codeTable)
        if (!row.kode.trimmed().isEmpty()) codeBox->addItem(row.kode.trimmed());
    // The box is not editable, so this selects the active code only if it is among the items;
    // otherwise the selection stays as it was.
    codeBox->setCurrentText(drawing().activeCode);
    createButton = new QPushButton(QStringLiteral("&Opret"));
    createButton->setToolTip(QStringLiteral("Opret liste med DTM-filer i mappe (DTM.PAR)"));
    removeButton = new QPushButton(QStringLiteral("&Fjern fra liste"));
    showButton = new QPushButton(QStringLiteral("&Vis"));
    showButton->setToolTip(QStringLiteral("Vis placering af DTM-filer i mappe."));
    showButton->setEnabled(false); // until the main window gives the footprints
    closeButton = new QPushButton(QStringLiteral("&Luk"));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QDir::toNativeSeparators(m_folder)));
    top->addStretch();
    top->addWidget(fileType);
    auto* side = new QVBoxLayout;
    for (QPushButton* b : {createButton, removeButton, showButton}) side->addWidget(b);
    side->addWidget(codeBox);
    side->addStretch();
    side->addWidget(closeButton);
    auto* middle = new QHBoxLayout;
    middle->addWidget(fileList);
    middle->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle);
    layout->addWidget(countLabel);

    // Connected after the items were added, because adding the first item already changes the
    // index. The first listing is thus made once, by the call at the end.
    connect(fileType, &QComboBox::currentIndexChanged, this, [this] { listFiles(); });
    connect(createButton, &QPushButton::clicked, this, [this] { createList(); });
    connect(removeButton, &QPushButton::clicked, this, [this] {
        // Deleting an item also takes it out of the widget, and selectedItems returns a list of
        // its own, so the loop is not disturbed. The files in the folder are not touched.
        qDeleteAll(fileList->selectedItems());
        countLabel->setText(QStringLiteral("%1 filer.").arg(fileList->count()));
    });
    connect(showButton, &QPushButton::clicked, this, [this] {
        if (m_showFootprints) m_showFootprints(listFile(), codeBox->currentText().trimmed());
    });
    connect(closeButton, &QPushButton::clicked, this, [this] {
        // The window stays open when the list could not be written, so the lines are not lost.
        if (createList()) accept();
    });
    listFiles();
}

void TdtmFiles::setShowFootprints(std::function<void(const QString& listFile, const QString& code)> show) {
    m_showFootprints = std::move(show);
    // An empty function disables the button again.
    showButton->setEnabled(bool(m_showFootprints));
}

QString TdtmFiles::listFile() const { return QDir(m_folder).filePath(QStringLiteral("dtm.par")); }

QStringList TdtmFiles::lines() const {
    QStringList l;
    for (int i = 0; i < fileList->count(); ++i) l << fileList->item(i)->text();
    return l;
}

void TdtmFiles::listFiles() {
    fileList->clear();
    countLabel->setText(QStringLiteral("Ingen filer."));
    const QStringList files = terrainFilesInFolder(m_folder, fileType->currentText());
    fileList->addItems(files);
    countLabel->setText(QStringLiteral("%1 filer.").arg(files.size()));
    if (QFileInfo::exists(listFile())) {
        const platform::ReadLinesResult list = platform::readTextFile(listFile());
        // Only the numbers of lines and files are compared, not the names. With 12 lines and 13
        // files the user is asked to update.
        if (list.lines.size() != files.size())
            dialogServices().ShowError(QStringLiteral("DTM parameter-fil bør opdateres."));
        createButton->setText(QStringLiteral("Opdatér"));
    } else {
        dialogServices().ShowError(QStringLiteral("Tryk Opret for danne DTM parameter-fil."));
        createButton->setText(QStringLiteral("Opret"));
    }
}

bool TdtmFiles::createList() {
    bool ok = true;
    // The lines are read before the list is cleared. On a second run they are the measured lines
    // of the first, so measureTerrainList is also given its own output.
    const QStringList measured = measureTerrainList(m_folder, lines(), ok);
    fileList->clear();
    fileList->addItems(measured);
    // An error in a grid header is reported but does not stop the saving; only a failed write
    // makes the result false.
    if (!ok) dialogServices().ShowError(QStringLiteral("Fejl i hovedet af en ASCII grid-fil."));
    if (platform::writeTextFile(listFile(), measured) != platform::FileError::None) {
        dialogServices().ShowError(QStringLiteral("Filen ") + listFile() + QStringLiteral(" kan ikke gemmes !"));
        return false;
    }
    return true;
}

} // namespace kvp
