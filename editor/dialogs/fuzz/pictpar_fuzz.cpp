// Fuzz target of the picture-folder list: the bytes are the folder's pict.par, which the
// folder window reads and "&Indlæs" updates (its bare names measured by their georeference).
// The folder holds "a.png" with a world file and "b.png" without one.
#include "editor/dialogs/picturefolderdialog.h"
#include "platform/fuzz/qt_fuzz_support.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QListWidget>

#include <cstdint>

using namespace kvp;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const QString folder = [] {
        fuzz::quiet_and_isolated();
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "pictpar_fuzz";
        static char* argv[] = {name, nullptr};
        static QApplication app(argc, argv);
        const QString f = fuzz::scratch_folder() + QStringLiteral("/pictures");
        QDir().mkpath(f);
        QImage img(4, 3, QImage::Format_RGB32);
        img.fill(Qt::red);
        img.save(f + QStringLiteral("/a.png"));
        img.save(f + QStringLiteral("/b.png"));
        (void)fuzz::Scratch::file("pictures/a.pgw", "1\n0\n0\n-1\n600000.5\n6200000.5\n");
        return f;
    }();
    (void)fuzz::Scratch::file("pictures/pict.par", data, size);
    TpictFilesF window;
    window.setFolder(folder);
    window.ComboBox1->setCurrentText(QStringLiteral("*.png"));
    window.IndlaesClick();
    for (int i = 0; i < window.ListBox1->count(); ++i)
        (void)window.ListBox1->item(i)->text();
    return 0;
}
