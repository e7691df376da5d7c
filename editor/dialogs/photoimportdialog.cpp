/*
 * Collects photo files in a list, previews the clicked one with its EXIF data, and reads the whole
 * list into the drawing as points. The list widget is the only store of the file names: opening
 * and loading fill it, and files() reads it back for saving and importing. Preview and viewer each
 * read the photo and its EXIF data from disk again when asked. The marker is set through optional
 * callbacks while previewing and removed when the dialog ends.
 */
#include "editor/dialogs/photoimportdialog.h"

#include "common/data/filekinds.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/smalldialogs.h"
#include "editor/dialogs/photoviewwindow.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/photoimport.h"
#include "editor/render/imageutils.h"
#include "platform/messages.h"

#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

#include <numbers>

namespace kvp {

namespace {

const QString listFilter = QStringLiteral("Foto lister (*.fli)|*.fli|Alle filer|*.*");

// Gives nothing when the choice is cancelled or returns no file. mustExist is off for opening too,
// so the name may be of a file that does not exist, and the caller has to check the result of
// reading it.
std::optional<QString> chooseListFile(bool save) {
    platform::FileRequest r;
    r.mode = save ? platform::FileRequest::Mode::Save : platform::FileRequest::Mode::Open;
    r.filter = listFilter;
    r.defaultSuffix = QStringLiteral("fli");
    r.mustExist = false;
    const std::optional<platform::FileChoice> c = platform::chooseFile(r);
    if (!c || c->files.isEmpty()) return std::nullopt;
    return c->files.first();
}

} // namespace

// The viewer is only referred to, not owned: it must outlive this dialog or be null.
TFotoImportF::TFotoImportF(TImage32ViewF* viewer, QWidget* parent) : QDialog(parent), m_viewer(viewer) {
    setWindowTitle(QStringLiteral("Foto Import"));
    auto* grid = new QGridLayout(this);
    OpenButton = new QToolButton(this);
    OpenButton->setText(QStringLiteral("Åbn billeder"));
    OpenButton->setToolTip(QStringLiteral("Åbn billeder"));
    grid->addWidget(OpenButton, 0, 0, Qt::AlignLeft);
    ListBox1 = new QListWidget(this);
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    grid->addWidget(ListBox1, 1, 0, 2, 1);
    Image1 = new QLabel(this);
    Image1->setFixedSize(240, 180);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setFrameShape(QFrame::Box);
    Image1->setToolTip(QStringLiteral("Dobbelt-klik for større billede"));
    // QLabel has no double-click signal, so the dialog watches the label's events in eventFilter.
    Image1->installEventFilter(this);
    grid->addWidget(Image1, 1, 1);
    ListBox2 = new QListWidget(this);
    ListBox2->setFixedWidth(240);
    grid->addWidget(ListBox2, 2, 1);

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Kode"), this));
    Edit1 = new QLineEdit(QStringLiteral("PIC"), this);
    Edit1->setToolTip(QStringLiteral("Kode for indlæste punkter"));
    Edit1->setMaximumWidth(80);
    row->addWidget(Edit1);
    IndlsButton = new QPushButton(QStringLiteral("&Indlæs"), this);
    IndlsButton->setToolTip(QStringLiteral("Indlæs billede-punkter"));
    HentButton = new QPushButton(QStringLiteral("&Hent"), this);
    HentButton->setToolTip(QStringLiteral("Hent liste med billede-filer"));
    GemButton = new QPushButton(QStringLiteral("&Gem"), this);
    GemButton->setToolTip(QStringLiteral("Gem liste med billede-filer"));
    LukButton = new QPushButton(QStringLiteral("&Luk"), this);
    for (QPushButton* b : {IndlsButton, HentButton, GemButton, LukButton}) {
        // Push buttons in a QDialog are auto-default, so Enter in the code field would otherwise
        // press one of them.
        b->setAutoDefault(false);
        row->addWidget(b);
    }
    grid->addLayout(row, 3, 0, 1, 2);
    resize(620, 440);

    connect(OpenButton, &QToolButton::clicked, this, &TFotoImportF::openPhotos);
    connect(HentButton, &QPushButton::clicked, this, &TFotoImportF::loadList);
    connect(GemButton, &QPushButton::clicked, this, &TFotoImportF::saveList);
    connect(IndlsButton, &QPushButton::clicked, this, &TFotoImportF::importListed);
    connect(LukButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { showSelected(); });
    connect(ListBox1, &QListWidget::customContextMenuRequested, this, [this](QPoint at) {
        QMenu menu(this);
        // Deleting a QListWidgetItem also takes it out of its list. With no current item the
        // pointer is null and delete does nothing.
        menu.addAction(QStringLiteral("&Fjern"), this, [this] { delete ListBox1->currentItem(); });
        menu.addAction(QStringLiteral("Fjern &alle"), ListBox1, &QListWidget::clear);
        menu.exec(ListBox1->viewport()->mapToGlobal(at));
    });
}

QStringList TFotoImportF::files() const {
    QStringList out;
    for (int i = 0; i < ListBox1->count(); ++i) out << ListBox1->item(i)->text();
    return out;
}

void TFotoImportF::openPhotos() {
    SuiteFileDialog dialog;
    dialog.title = QStringLiteral("Åbn Foto(s)");
    dialog.kind = kindPhoto;
    dialog.several = true;
    QString name;
    QStringList chosen;
    if (!SelectSuiteFile(name, dialog, &chosen)) return;
    // When the list of several names comes back empty, the single name is used instead. The files
    // are appended without a check for duplicates, so a photo chosen twice is listed twice.
    if (chosen.isEmpty()) chosen << name;
    ListBox1->addItems(chosen);
}

void TFotoImportF::loadList() {
    const std::optional<QString> file = chooseListFile(false);
    if (!file) return;
    QStringList lines;
    // The old list is cleared only after the new one has been read, so a cancelled choice or a
    // failed reading leaves it as it was.
    if (!readPhotoListFile(*file, lines)) return;
    ListBox1->clear();
    ListBox1->addItems(lines);
}

void TFotoImportF::saveList() {
    const std::optional<QString> file = chooseListFile(true);
    if (!file) return;
    if (!writePhotoListFile(*file, files())) ShowError(QStringLiteral("Filen kan ikke skrives: ") + *file);
}

// Works on the current item and does nothing without one. A file that no longer exists is reported
// before anything is cleared, so the earlier preview and metadata stay.
void TFotoImportF::showSelected() {
    QListWidgetItem* item = ListBox1->currentItem();
    if (!item) return;
    const QString file = item->text();
    if (!QFileInfo::exists(file)) {
        ShowError(QStringLiteral("Filen findes ikke"));
        return;
    }
    // The image is null when the file cannot be decoded; the metadata is still listed then, and
    // the preview is emptied further down.
    QImage image(file);
    ListBox2->clear();
    const ExifPosition exif = getExifGPSPosition(file);
    if (exif.empty) {
        ListBox2->addItem(QStringLiteral("Ingen Exif metadata"));
    } else {
        ListBox2->addItem(exif.dateTime);
        if (exif.hasPosition) {
            ListBox2->addItem(QString::number(exif.x, 'f', 3));
            ListBox2->addItem(QString::number(exif.y, 'f', 3));
            ListBox2->addItem(QString::number(exif.height, 'f', 2));
            // The list shows the EXIF values themselves, while the marker needs the position
            // converted by photoMapPosition.
            const QPointF at = photoMapPosition(exif);
            if (showMarker) showMarker(at.x(), at.y(), QFileInfo(file).fileName());
        }
        ListBox2->addItem(exif.orientation);
        // Only this orientation text turns the picture; with any other value it is shown as stored
        // in the file.
        if (exif.orientation == QStringLiteral("Rotate 90")) image = rotatePicture(image, -std::numbers::pi / 2); // a quarter turn clockwise
    }
    preview = image;
    // preview keeps the full size and only the pixmap is reduced. Within 240 by 180, a photo of
    // 4000 by 3000 fills the label, and one turned to 3000 by 4000 becomes 135 by 180.
    Image1->setPixmap(image.isNull() ? QPixmap()
                                     : QPixmap::fromImage(image.scaled(Image1->size(), Qt::KeepAspectRatio,
                                                                       Qt::SmoothTransformation)));
}

// Leaves silently when there is no selection, no viewer or no file. The viewer gets the file name
// and not the preview, and is brought up only if it could read the photo, so a failure does not
// open it.
void TFotoImportF::showInViewer() {
    QListWidgetItem* item = ListBox1->currentItem();
    if (!item || !m_viewer || !QFileInfo::exists(item->text())) return;
    const ExifPosition exif = getExifGPSPosition(item->text());
    if (m_viewer->showPhoto(item->text(), exif.orientation == QStringLiteral("Rotate 90"))) m_viewer->show();
}

void TFotoImportF::importListed() {
    // Takes every listed file, not just the selected one, and gives them all the same code,
    // stripped of surrounding blanks.
    importPhotos(drawing(), files(), Edit1->text().trimmed());
    info_win(QStringLiteral("Indlæsning afsluttet..."), false);
}

bool TFotoImportF::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image1 && event->type() == QEvent::MouseButtonDblClick) {
        showInViewer();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// accept, reject and closing a visible dialog all end up in done, so the marker is removed
// whichever way the user leaves.
void TFotoImportF::done(int result) {
    if (hideMarker) hideMarker();
    QDialog::done(result);
}

} // namespace kvp
