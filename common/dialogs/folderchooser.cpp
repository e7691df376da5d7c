/*
 * Offers two ways to pick a folder: SelectFolder asks the platform layer, while TSelectDir is a
 * dialog of a drive combo, a folder list and a button for new folders. In the dialog the list
 * holds the current folder. Choosing a drive, double-clicking a row and making a folder all go
 * through TFolderList::setFolder, which refuses what is not a directory, rebuilds the rows and
 * signals a real change. TSelectDir::setFolder also moves the combo to the matching drive.
 */
#include "common/dialogs/folderchooser.h"

#include "common/dialogs/presenterhints.h"
#include "platform/messages.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyle>
#include <QVBoxLayout>

namespace kvp {

QString CreateSubfolder(const QString& parent, const QString& name) {
    if (name.trimmed().isEmpty()) return QString();
    QDir dir(parent);
    // Resolves name against parent as mkdir does below, so "/home/a" and "b" give "/home/a/b". An
    // empty result stands for a blank name, a path that already exists or a failed creation.
    const QString path = QDir::cleanPath(dir.absoluteFilePath(name));
    if (QFileInfo::exists(path) || !dir.mkdir(name)) return QString();
    return path;
}

QStringList DriveRoots() {
    static const QStringList pseudo = {
        "proc",     "sysfs",      "devtmpfs",  "devpts",      "tmpfs",    "cgroup", "cgroup2", "overlay",
        "squashfs", "securityfs", "debugfs",   "tracefs",     "mqueue",   "pstore", "bpf",     "autofs",
        "fusectl",  "configfs",   "hugetlbfs", "binfmt_misc", "efivarfs", "nsfs",   "ramfs",   "rpc_pipefs"};
    // The home folder goes in first and so heads the combo; the contains test below keeps it
    // single when it is also a mount point.
    QStringList roots{QDir::homePath()};
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        if (!v.isValid() || !v.isReady()) continue;
        const QString type = QString::fromLatin1(v.fileSystemType());
        const QString root = v.rootPath();
        // The root is exempt from the type test because it can itself be an overlay or squashfs,
        // as in containers and live systems.
        if (root != QStringLiteral("/") && pseudo.contains(type)) continue;
        if (root.startsWith(QStringLiteral("/proc")) || root.startsWith(QStringLiteral("/sys")) ||
            root.startsWith(QStringLiteral("/dev")) || root.startsWith(QStringLiteral("/run")) ||
            root.startsWith(QStringLiteral("/snap")))
            continue;
        if (!roots.contains(root)) roots << root;
    }
    // With "/" present, every absolute folder lies under at least one root, so DriveOfFolder finds
    // a match for it.
    if (!roots.contains(QStringLiteral("/"))) roots << QStringLiteral("/");
    return roots;
}

// Picks the longest root that holds the folder: with "/", "/home" and "/home/a", the folder
// "/home/a/b" gives "/home/a". The slash added before comparing keeps "/home/ab" from matching
// "/home/a", so that one gives "/home". The root "/" already ends in a slash; a second one would
// match nothing.
QString DriveOfFolder(const QStringList& roots, const QString& folder) {
    const QString f = QDir::cleanPath(folder);
    QString best;
    for (const QString& r : roots) {
        const QString root = QDir::cleanPath(r);
        const bool holds =
            f == root || f.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
        if (holds && root.size() > best.size()) best = root;
    }
    return best;
}

TDriveCombo::TDriveCombo(QWidget* parent) : QComboBox(parent) {
    for (const QString& root : DriveRoots())
        addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), root, root);
    // activated fires on the user's choice and not on setCurrentIndex, so showDriveOf can move the
    // combo without sending the folder list to the drive's root.
    connect(this, &QComboBox::activated, this, [this](int i) { emit driveChosen(itemData(i).toString()); });
}

void TDriveCombo::showDriveOf(const QString& folder) {
    QStringList roots;
    for (int i = 0; i < count(); ++i)
        roots << itemData(i).toString();
    const int i = findData(DriveOfFolder(roots, folder));
    if (i >= 0) setCurrentIndex(i);
}

TFolderList::TFolderList(QWidget* parent) : QListWidget(parent) {
    setToolTip(QStringLiteral("Vælg med dobbelt-klik"));
    // The path is taken out as a string of its own first, because setFolder rebuilds the list and
    // deletes the clicked item.
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { setFolder(item->data(Qt::UserRole).toString()); });
}

bool TFolderList::setFolder(const QString& folder) {
    // A relative folder is resolved against the working directory. When the result is not a
    // directory, the old folder and its rows stay.
    const QString path = QDir::cleanPath(QDir(folder).absolutePath());
    if (!QFileInfo(path).isDir()) return false;
    const bool changed = path != m_folder;
    m_folder = path;
    // Runs also when the folder is unchanged, which picks up changes on disk; the signal follows
    // only after the rows are in place.
    refresh();
    if (changed) emit folderChanged(m_folder);
    return true;
}

void TFolderList::refresh() {
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    // The way down: "/", then each folder of the path, indented by its depth.
    QStringList parts = m_folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString path = QStringLiteral("/");
    auto* root = new QListWidgetItem(open, QStringLiteral("/"), this);
    root->setData(Qt::UserRole, path);
    int depth = 1;
    for (const QString& part : parts) {
        path = path.endsWith(QLatin1Char('/')) ? path + part : path + QLatin1Char('/') + part;
        // Two spaces for each level: for "/home/a" the row "home" gets 2, "a" gets 4, and the
        // subfolders listed below it get 6.
        auto* item = new QListWidgetItem(open, QString(depth * 2, QLatin1Char(' ')) + part, this);
        item->setData(Qt::UserRole, path);
        ++depth;
    }
    // The last row so far is the current folder itself, so it must be fetched before the
    // subfolders are appended.
    QListWidgetItem* current = item(count() - 1);
    QDir dir(m_folder);
    const QStringList subfolders =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    for (const QString& sub : subfolders) {
        auto* item = new QListWidgetItem(closed, QString(depth * 2, QLatin1Char(' ')) + sub, this);
        item->setData(Qt::UserRole, dir.absoluteFilePath(sub));
    }
    setCurrentItem(current);
}

TSelectDir::TSelectDir(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Vælg mappe"));
    setModal(true);
    DriveList = new TDriveCombo(this);
    FolderList = new TFolderList(this);
    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    OKButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("&Afbryd"), this);
    NewFolderButton = new QPushButton(QStringLiteral("&Ny mappe"), this);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(NewFolderButton, &QPushButton::clicked, this, &TSelectDir::NewFolderClick);
    connect(DriveList, &TDriveCombo::driveChosen, FolderList, &TFolderList::setFolder);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    buttons->addWidget(NewFolderButton);
    buttons->addStretch();
    auto* lists = new QVBoxLayout;
    lists->addWidget(DriveList);
    lists->addWidget(FolderList, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);
    resize(420, 360);
    setFolder(QDir::homePath());
}

void TSelectDir::setFolder(const QString& folder) {
    // Passes on the list's own folder instead of the argument, since the list has made it absolute
    // and clean, as the prefix comparison needs. A refused folder leaves the combo alone as well.
    if (FolderList->setFolder(folder)) DriveList->showDriveOf(FolderList->folder());
}

void TSelectDir::NewFolderClick() {
    PresentHints hints;
    hints.form = PresentForm::NewFolder;
    // Must be alive when askText runs, so it is made before the call.
    ScopedPresentHints scope(std::move(hints));
    const std::optional<QString> name = platform::askText(QStringLiteral("Kvp"), QStringLiteral("Ny mappe"));
    if (!name) return;
    const QString made = CreateSubfolder(FolderList->folder(), *name);
    // A blank name, an existing folder and a failed creation all come back empty and share this
    // warning.
    if (made.isEmpty()) {
        platform::showWarning(QStringLiteral("Kan ikke oprette mappe"));
        return;
    }
    FolderList->setFolder(made);
}

std::optional<QString> SelectFolder(const QString& caption, const QString& folder) {
    platform::FileRequest request;
    request.mode = platform::FileRequest::Mode::Folder;
    request.caption = caption;
    request.folder = folder.trimmed();
    const std::optional<platform::FileChoice> choice = platform::chooseFile(request);
    // A choice without files counts as no choice, so first() below has an element to return.
    if (!choice || choice->files.isEmpty()) return std::nullopt;
    return choice->files.first();
}

} // namespace kvp
