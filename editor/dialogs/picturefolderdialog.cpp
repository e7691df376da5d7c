/*
 * Edits the picture list of one folder, kept in its pict.par file, and opens pictures from it.
 * setFolder comes first, since m_folder is the base for reading, searching, saving and opening.
 * The lines live in the list widget, and changed tells whether they differ from what was last read
 * or saved; nothing reaches the disk before GemClick. Footprints and picture opening are done by
 * callbacks from outside.
 */
#include "editor/dialogs/picturefolderdialog.h"

#include "common/data/projectfolder.h"
#include "common/dialogs/smalldialogs.h"
#include "editor/shell/picturecommands.h"
#include "editor/shell/pictureopen.h"
#include "platform/filelookup.h"
#include "platform/messages.h"
#include "platform/textfile.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvp {

TpictFilesF::TpictFilesF(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Billede-liste (PICT.PAR)"));
    Edit1 = new QLineEdit(QStringLiteral("c:\\"), this);
    Edit1->setReadOnly(true);
    ComboBox1 = new QComboBox(this);
    ComboBox1->addItems({QStringLiteral("*.tif"), QStringLiteral("*.png"), QStringLiteral("*.bmp"), QStringLiteral("*.gif")});
    ComboBox1->setCurrentIndex(0);
    ListBox1 = new QListWidget(this);
    ComboBox3 = new QComboBox(this);
    ComboBox3->setToolTip(QStringLiteral("Kode for footprint"));
    saveButton = new QPushButton(QStringLiteral("&Gem"), this);
    loadButton = new QPushButton(QStringLiteral("&Indlæs"), this);
    showAllButton = new QPushButton(QStringLiteral("&Vis alle"), this);
    showAllButton->setToolTip(QStringLiteral("Vis placering af billede-filer"));
    closeButton = new QPushButton(QStringLiteral("&Luk"), this);
    lblNumberFound = new QLabel(QStringLiteral("Filer fundet..."), this);
    popup = new QMenu(this);
    // The footprints are the main window's: enabled once it gives them (setFootprints).
    showPlacementAction = popup->addAction(QStringLiteral("&Vis placering"), this, [this] {
        const QListWidgetItem* item = ListBox1->currentItem();
        // A list can have a current item that is not selected, so both are tested. The whole line
        // is passed on, not just its file name.
        if (m_showOne && item && item->isSelected()) m_showOne(item->text(), ComboBox3->currentText().trimmed());
    });
    showPlacementAction->setEnabled(false);
    showAllButton->setEnabled(false);
    connect(showAllButton, &QPushButton::clicked, this, [this] {
        // Passes the path of the list file and not the lines in the window, so changes not yet
        // saved are not part of what is handed over.
        if (m_showAll) m_showAll(pictParFile(), ComboBox3->currentText().trimmed());
    });
    popup->addAction(QStringLiteral("&Indlæs billede"), this, &TpictFilesF::IndlaesBilledeClick);
    popup->addAction(QStringLiteral("&Fjern fra liste"), this, &TpictFilesF::FjernClick);
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListBox1, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { popup->popup(ListBox1->viewport()->mapToGlobal(at)); });

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Mappe"), this), 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Fil-type"), this), 1, 0);
    grid->addWidget(ComboBox1, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ComboBox3);
    buttons->addWidget(lblNumberFound);
    buttons->addStretch();
    for (QPushButton* b : {saveButton, loadButton, showAllButton, closeButton})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(ListBox1);
    layout->addLayout(buttons);
    resize(640, 420);

    connect(loadButton, &QPushButton::clicked, this, &TpictFilesF::IndlaesClick);
    connect(saveButton, &QPushButton::clicked, this, &TpictFilesF::GemClick);
    connect(closeButton, &QPushButton::clicked, this, &TpictFilesF::LukClick);
}

void TpictFilesF::setFootprints(std::function<void(const QString& line, const QString& code)> one,
                                std::function<void(const QString& listFile, const QString& code)> all) {
    m_showOne = std::move(one);
    m_showAll = std::move(all);
    // An empty function converts to false, so passing one switches its command off again.
    showPlacementAction->setEnabled(bool(m_showOne));
    showAllButton->setEnabled(bool(m_showAll));
}

QString TpictFilesF::pictParFile() const {
    return QDir(m_folder).filePath(QStringLiteral("pict.par"));
}

// Replaces the list without asking: unsaved lines of the previous folder are dropped, since the
// question about saving is put only in LukClick.
void TpictFilesF::setFolder(const QString& folder) {
    m_folder = folder;
    Edit1->setText(folder);
    ListBox1->clear();
    const QString existing = platform::findFileNoCase(folder, QStringLiteral("pict.par"));
    // Without a list file the window simply starts empty.
    if (!existing.isEmpty()) {
        LogWrite(QStringLiteral("TpictFilesF.FormShow"));
        LogWrite(existing);
        const platform::ReadLinesResult file = platform::readTextFile(existing);
        // Blank lines are left out here and are therefore also gone from the file after the next
        // save.
        for (const QString& line : file.lines)
            if (!line.trimmed().isEmpty()) ListBox1->addItem(line);
    }
    changed = false;
}

void TpictFilesF::setCodes(const QStringList& codes, const QString& active) {
    ComboBox3->clear();
    ComboBox3->addItems(codes);
    // Must follow addItems: in a combo box that is not editable, setCurrentText only selects an
    // existing entry. If active is not among the codes, the first one stays selected.
    ComboBox3->setCurrentText(active);
}

QStringList TpictFilesF::lines() const {
    QStringList out;
    for (int i = 0; i < ListBox1->count(); ++i)
        out << ListBox1->item(i)->text();
    return out;
}

// Merges the pictures of the chosen type found in the folder into the list. The count shown is
// that of the files found, not of the lines afterwards.
void TpictFilesF::IndlaesClick() {
    const QStringList found = pictureFilesInFolder(m_folder, ComboBox1->currentText());
    lblNumberFound->setText(QString::number(found.size()) + QStringLiteral(" filer fundet."));
    // The present lines must be read before the list is cleared, as they are kept nowhere else.
    const QStringList updated = updatePictParLines(lines(), found, m_folder);
    ListBox1->clear();
    ListBox1->addItems(updated);
    // Set even if the merge gave the same lines, so closing will ask about saving.
    changed = true;
}

void TpictFilesF::IndlaesBilledeClick() {
    QListWidgetItem* item = ListBox1->currentItem();
    if (!item || !openPicture) return;
    // The file name is the part before the first comma: "a.tif,10,20" gives "a.tif", and a line
    // without a comma is taken whole. It is resolved against the folder, while an absolute path
    // stays as it is.
    const QString file = QDir(m_folder).filePath(item->text().section(u',', 0, 0).trimmed());
    if (!QFileInfo::exists(file)) return;
    const int error = openPicture(file);
    const QString message = pictureErrorText(error, file);
    // An empty text means there is nothing to report. Every other result is shown to the user, but
    // only a missing or unreadable picture is also logged.
    if (!message.isEmpty()) {
        if (error == pictureMissing || error == pictureUnreadable) LogWrite(message);
        platform::showError(QStringLiteral("Kvp Fejl !"), message);
    }
    // Called after a failed opening too, not only after a successful one.
    if (listChanged) listChanged();
}

void TpictFilesF::FjernClick() {
    const int row = ListBox1->currentRow();
    if (row < 0) return;
    // takeItem hands the item over to the caller, so it must be deleted here.
    delete ListBox1->takeItem(row);
    changed = true;
}

// On failure changed stays set, so the list still counts as unsaved.
bool TpictFilesF::GemClick() {
    if (platform::writeTextFile(pictParFile(), lines()) != platform::FileError::None) {
        platform::showError(QStringLiteral("Kvp Fejl !"), QStringLiteral("Fejl ved skrivning"));
        return false;
    }
    changed = false;
    return true;
}

void TpictFilesF::LukClick() {
    // The question is put only when something has changed. A refusal leaves both the lines and
    // changed as they are, so closing again later asks again unless setFolder has run in between.
    if (changed && accept_win(QStringLiteral("Skal liste (pict.par) gemmes"))) GemClick();
    close();
}

} // namespace kvp
