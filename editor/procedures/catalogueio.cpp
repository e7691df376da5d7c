#include "editor/procedures/catalogueio.h"

#include "common/data/cataloguelines.h"
#include "common/data/codes.h"
#include "common/data/codetable.h"
#include "common/data/filekinds.h"
#include "common/data/listfiles.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "editor/procedures/codeattributes.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/picturelist.h"
#include "editor/procedures/selection.h"
#include "editor/procedures/viewtransform.h"
#include "platform/cp1252.h"
#include "platform/debuglog.h"
#include "platform/textfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cstring>
#include <thread>
#include <fcntl.h>
#include <string_view>

namespace kvp {

namespace {

void log(const QString& text) {
    platform::logWrite(text);
}

bool isUnnamed(const QString& fileName) {
    return QFileInfo(fileName).fileName().compare(unnamedDrawingName(), Qt::CaseInsensitive) == 0;
}

// --- Reading ------------------------------------------------------------------------------------

constexpr qint64 readBlock = 1 << 20;

struct FileRead {
    bool opened = false;
    int64_t rejected = 0; // point and text lines that were rejected
};

// Reads a catalogue file line by line into lists until stop() holds before a line (the check of
// a file before it is loaded): Windows-1252 lines, or UTF-8 / UTF-16 after a byte-order mark;
// LF, CR LF or CR.
template <typename Stop>
FileRead readCatalogueFile(CatalogueLists& lists, const QString& path, bool select, CatalogueParseState& state,
                           Stop&& stop) {
    FileRead result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return result;
    result.opened = true;
    const QByteArray start = file.peek(3);
    if (start.startsWith("\xFF\xFE") || start.startsWith("\xFE\xFF")) {
        // UTF-16 (files of other programs, small): the shared reader decodes it whole.
        const QByteArray all = file.readAll();
        const CatalogueReadResult r =
            ParseCatalogueText(std::string_view(all.constData(), std::size_t(all.size())), select, lists, state);
        result.rejected = r.rejected;
        return result;
    }
    const bool utf8 = start.startsWith("\xEF\xBB\xBF");
    if (utf8) file.skip(3);
    // One line; false when reading stops.
    const auto line = [&](std::string_view bytes) {
        if (stop()) return false;
        bool accepted = true;
        if (utf8) {
            const QString text = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
            accepted = ParseCatalogueLine(QStringView(text), select, lists, state);
        } else {
            accepted = ParseCatalogueLine(bytes, select, lists, state);
        }
        if (!accepted) ++result.rejected;
        return true;
    };
    QByteArray buffer;
    std::size_t carried = 0; // leading bytes of buffer known to hold no line end
    for (;;) {
        const QByteArray block = file.read(readBlock);
        const bool atEnd = block.isEmpty();
        buffer.append(block);
        platform::LineSplitter lines(std::string_view(buffer.constData(), std::size_t(buffer.size())), atEnd,
                                     carried);
        for (std::string_view l; lines.next(l);)
            if (!line(l)) return result;
        if (atEnd) break;
        const std::string_view rest = lines.rest();
        carried = rest.size() - (!rest.empty() && rest.back() == '\r' ? 1 : 0);
        buffer.remove(0, buffer.size() - qsizetype(rest.size()));
    }
    return result;
}

constexpr qint64 loadBlock = qint64(64) << 20;

// The length of the whole lines at the start of buffer[0, size): up to the last line end, but
// never between the CR and the LF of a CR LF (a CR at the very end waits for the next block).
// from: the bytes before it hold no line end. 0 when there is no whole line yet.
qsizetype wholeLines(const QByteArray& buffer, qsizetype from) {
    for (qsizetype i = buffer.size() - 1; i >= from; --i) {
        const char c = buffer[i];
        if (c == '\n') return i + 1;
        if (c == '\r' && i + 1 < buffer.size()) return i + 1;
    }
    return 0;
}

// The load of a catalogue file into lists: blocks of whole lines read by ParseCatalogueLines,
// in parts on the machine's cores; the status bar shows the lines read after each block.
FileRead loadCatalogueFile(CatalogueLists& lists, const QString& path, bool select, CatalogueParseState& state,
                           int64_t maxPoints, bool& limitReached) {
    FileRead result;
    limitReached = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return result;
    result.opened = true;
    const QByteArray start = file.peek(3);
    if (start.startsWith("\xFF\xFE") || start.startsWith("\xFE\xFF")) {
        const QByteArray all = file.readAll(); // UTF-16: files of other programs, small
        const CatalogueReadResult r = ParseCatalogueText(std::string_view(all.constData(), std::size_t(all.size())),
                                                         select, lists, state, maxPoints);
        result.rejected = r.rejected;
        limitReached = r.pointLimitReached;
        return result;
    }
    const bool utf8 = start.startsWith("\xEF\xBB\xBF");
    if (utf8) file.skip(3);
    const int threads = std::clamp(int(std::thread::hardware_concurrency()), 1, 8);
    ShellServices& shell = shellServices();
    QByteArray buffer;
    qsizetype searched = 0; // bytes of buffer known to hold no whole line end
    for (;;) {
        const qsizetype held = buffer.size();
        buffer.resize(held + loadBlock);
        const qint64 got = file.read(buffer.data() + held, loadBlock);
        buffer.resize(held + std::max<qint64>(got, 0));
        const bool atEnd = got <= 0;
        const qsizetype whole = atEnd ? buffer.size() : wholeLines(buffer, searched);
        if (whole > 0) {
            const CatalogueReadResult r =
                ParseCatalogueLines(std::string_view(buffer.constData(), std::size_t(whole)), utf8, select, lists,
                                    state, maxPoints, threads);
            result.rejected += r.rejected;
            shell.wr_status(QString::number(state.linesRead) + QStringLiteral(" læst ..."));
            if (r.pointLimitReached) {
                limitReached = true;
                break;
            }
            buffer.remove(0, whole);
        }
        searched = std::max<qsizetype>(buffer.size() - 1, 0);
        if (atEnd) break;
    }
    return result;
}

// Empties every list of the drawing (deleted records and orthogonal relations too), the
// imported 3D data, the undo slots and the extents.
void emptyDrawing(DrawingState& d) {
    showAll(d, true);
    d.textsShown = true;
    d.textCursor = nullptr;
    d.pointCursor = nullptr;
    d.clearTexts();
    d.clearPoints();
    d.clearOrtos();
    d.selCount = 0;
    d.importVertices.clear();
    d.importColours.clear();
    d.importFaces.clear();
    clearInfoLines(d);
    freeUndoSlots(d);
    d.deleteGeneration = 0;
}

// --- Writing ------------------------------------------------------------------------------------

// The writer's options of a save method: the full drawing for methods 0, 1 and 3, the
// selection for 2, the selection's points in the comma form without header, view and info
// lines for the viewer (4), the selection without those lines and without orthogonal points
// for the clipboard (5).
CatalogueWriteOptions optionsFor(const DrawingState& d, int32_t method) {
    CatalogueWriteOptions o;
    o.threads = std::clamp(int(std::thread::hardware_concurrency()), 1, 8);
    o.viewLines = d.saveViewLines;
    for (int i = 1; i <= 4; ++i)
        o.views[std::size_t(i)] = d.viewTable[std::size_t(i)];
    switch (method) {
    case saveSelection:
        o.selectedOnly = true;
        break;
    case saveForViewer:
        o.header = o.viewLines = o.infoLines = false;
        o.selectedOnly = o.fullCommaForm = true;
        break;
    case copySelectionToClipboard:
        o.header = o.viewLines = o.infoLines = o.orthoPoints = false;
        o.selectedOnly = true;
        break;
    default:
        break;
    }
    return o;
}

bool writeCatalogueFile(const DrawingState& d, const QString& path, const CatalogueWriteOptions& options) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    log(QStringLiteral("Tekster"));
    log(QStringLiteral("Punkter"));
    // Each block is handed to the disk at once, so that the disk writes while the next blocks
    // are formatted and the final flush of a large catalogue has little left to wait for.
    off_t handed = 0;
    const bool written = WriteCatalogue(d, options, [&file, &handed](const QByteArray& bytes) {
        if (file.write(bytes) != bytes.size() || !file.flush()) return false;
        const off_t end = off_t(file.pos());
        if (file.handle() >= 0) ::sync_file_range(file.handle(), handed, end - handed, SYNC_FILE_RANGE_WRITE);
        handed = end;
        return true;
    });
    if (!written) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString besideCatalogue(const QString& target, const QString& ext, bool& exists) {
    return ExpandWithExt(target, ext, exists);
}

void writeFilesBeside(DrawingState& d, const QString& target) {
    log(QStringLiteral("Pictures"));
    bool exists = false;
    const QString lis = besideCatalogue(target, QStringLiteral(".lis"), exists);
    if (usedPictureCount(d) == 0) {
        if (exists) QFile::remove(lis);
    } else {
        writePictureList(d, lis);
    }
    const QString fli = besideCatalogue(target, QStringLiteral(".fli"), exists);
    if (d.photoListLoaded) {
        if (!d.photoList.isEmpty()) {
            const platform::FileError e = platform::writeTextFile(fli, d.photoList);
            if (e != platform::FileError::None)
                dialogServices().ShowError(platform::fileErrorMessage(e, fli));
        }
    } else if (exists) {
        QFile::remove(fli);
    }
}

} // namespace

QString unnamedDrawingName() {
    return QStringLiteral("uden_navn.pkt");
}

CatalogueCheck checkCatalogueFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return CatalogueCheck::NotFound;
    if (!info.isFile()) return CatalogueCheck::CannotOpen;
    // Read into a scratch list until the first line that reads: at once for a catalogue, the
    // whole file only for one that holds none.
    CatalogueLists scratch;
    CatalogueParseState state;
    const FileRead r = readCatalogueFile(scratch, path, false, state, [&state] { return state.linesTaken > 0; });
    if (!r.opened) return CatalogueCheck::CannotOpen;
    if (state.linesTaken == 0 && (state.linesIgnored > 0 || r.rejected > 0)) return CatalogueCheck::Unreadable;
    return CatalogueCheck::Readable;
}

QString catalogueCheckMessage(CatalogueCheck check, const QString& path) {
    switch (check) {
    case CatalogueCheck::CannotOpen:
        return platform::fileErrorMessage(platform::FileError::CannotOpen, path);
    case CatalogueCheck::Unreadable:
        return QStringLiteral("Der er fejl i punktfil");
    case CatalogueCheck::Readable:
    case CatalogueCheck::NotFound:
        break;
    }
    return {};
}

QByteArray drawingCatalogueBytes(const DrawingState& d, int32_t method) {
    return FormatCatalogue(d, optionsFor(d, method));
}

bool get_data(DrawingState& d, bool add, int listKind, bool fit, int64_t maxPoints) {
    log(QStringLiteral("get_data"));
    if (!QFileInfo::exists(d.loadFileName)) return false;
    ShellServices& shell = shellServices();
    DialogServices& dialogs = dialogServices();
    // A file that cannot be read leaves the drawing as it was: emptied, it would take the
    // file's name and the next save would write an empty catalogue over the user's file.
    platform::ReadLinesResult listFile;
    if (listKind == catalogueList) {
        const CatalogueCheck check = checkCatalogueFile(d.loadFileName);
        if (check != CatalogueCheck::Readable) {
            dialogs.ShowError(catalogueCheckMessage(check, d.loadFileName));
            return false;
        }
    } else if (listKind >= 1 && listKind <= 5) {
        listFile = platform::readTextFile(d.loadFileName);
        if (!listFile.ok()) {
            dialogs.ShowError(platform::fileErrorMessage(listFile.error, d.loadFileName));
            return false;
        }
    }
    d.loadingNow = true;
    d.loadErrors = false;
    if (!add) {
        emptyDrawing(d);
        d.resetExtents();
    }
    if (d.pointCount == 0 && d.textCount == 0) d.resetExtents();
    d.textsShown = true;
    selectAll(d, false);
    shell.wr_status(QStringLiteral("Vent..."));
    d.viewLinesRead = false;

    bool limitReached = false;
    CatalogueParseState state;
    if (listKind == catalogueList) {
        const FileRead r = loadCatalogueFile(d, d.loadFileName, add, state, maxPoints, limitReached);
        if (!r.opened)
            dialogs.ShowError(platform::fileErrorMessage(platform::FileError::CannotOpen, d.loadFileName));
        if (r.rejected > 0) d.loadErrors = true;
        limitReached = limitReached || d.pointCount >= maxPoints;
        d.linesRead = state.linesRead;
        d.viewLinesRead = state.viewLinesRead;
        if (!add)
            for (int i = 1; i <= 4; ++i)
                if (state.viewRead[std::size_t(i)]) d.viewTable[std::size_t(i)] = state.views[std::size_t(i)];
    } else if (listKind >= 1 && listKind <= 5) {
        log(QStringLiteral("get_data - get_file"));
        log(d.loadFileName);
        if ((listKind == coordinateList || listKind == geographicList) && !listFile.lines.isEmpty()) {
            log(QStringLiteral("get_data - Hent"));
            qsizetype handled = 0;
            for (const QString& line : listFile.lines) {
                if (d.pointCount >= maxPoints) {
                    limitReached = true;
                    break;
                }
                addPointFromLine(d, line, add, listKind == geographicList);
                ++handled;
            }
            log(QStringLiteral("get_data - Hent slut"));
            commandServices().wr_status2(QString::number(handled) + QStringLiteral(" læst ..."));
        }
    }
    if (limitReached)
        dialogs.ShowError(QStringLiteral("Der er indlæst max. antal punkter (") + QString::number(maxPoints) +
                          QLatin1Char(')'));

    d.drawingChanged = true;
    if (d.pointCount == 0 && d.textCount == 0) clearExtents(d);
    if (fit && !d.viewLinesRead)
        for (int i = 1; i <= viewCount; ++i) {
            view_type& v = d.viewTable[std::size_t(i)];
            v.xmin = d.extXmin;
            v.ymin = d.extYmin;
            v.xmax = d.extXmax;
            v.ymax = d.extYmax;
        }
    computeCellBox(d);
    // Views read from the file are kept as they were written: squaring the current one here
    // (twice, with its margins) made it grow with every load and save.
    const bool keepViews = d.viewLinesRead && !add;
    if (fit && !keepViews) computeViewScale(d);
    if (!add) {
        if (!d.viewLinesRead) storeCurrentView(d);
        if (keepViews)
            setupViewTransform(d);
        else
            computeViewScale(d);
        d.drawingFileName = d.loadFileName;
        d.drawingChanged = false;
        d.blockNumbering = false;
        if (d.pointHead) {
            int& type = suite().codeSystemType;
            const bool dotted = d.pointHead->pkode.contains(QLatin1Char('.'));
            if (type == 1 && dotted)
                type = 3;
            else if (type == 3 && !dotted)
                type = 1;
        }
    }
    markBlocksOutdated(d);
    refreshCodeAttributes(d);
    if (d.loadErrors) dialogs.ShowError(QStringLiteral("Der er fejl i data ..."));
    if (d.pointHead && suite().axisOrder != QLatin1String("NE") && d.pointHead->yp > 6000000)
        dialogs.ShowError(
            QStringLiteral("Koordinatsystem er måske forkert - Ret evt. til UTM i Indstillinger"));
    d.loadingNow = false;
    return true;
}

void Save_win(DrawingState& d, bool& saved, bool backup) {
    log(QStringLiteral("Save_win"));
    log(QStringLiteral("Save_method ") + QString::number(d.saveMethod));
    saved = false;
    int32_t method = d.saveMethod;
    if (!d.drawingChanged && method == saveBeforeReplace) return;
    ShellServices& shell = shellServices();
    DialogServices& dialogs = dialogServices();

    QString offered = d.drawingFileName;
    if ((method == saveToDrawingFile || method == saveAs) && isUnnamed(offered)) {
        method = saveAs;
        offered.clear();
    }
    QString target;
    switch (method) {
    case saveToDrawingFile:
        target = d.drawingFileName;
        break;
    case saveBeforeReplace:
    case saveSelection:
    case saveAs: {
        SuiteFileDialog dialog;
        dialog.offered = offered;
        dialog.title = QStringLiteral("Gem data");
        dialog.kind = kindCatalogue;
        dialog.options = method == saveBeforeReplace ? 0 : 2;
        dialog.save = true;
        dialog.filterIndex = 1;
        if (!SelectSuiteFile(target, dialog)) {
            if (offered.isEmpty()) d.drawingFileName = unnamedDrawingName();
            return;
        }
        break;
    }
    case saveForViewer:
        target = d.fixedFullTarget;
        break;
    case copySelectionToClipboard:
        break;
    default:
        return;
    }

    shell.wr_status(QStringLiteral("Vent... Gemmer data..."));
    const CatalogueWriteOptions options = optionsFor(d, method);
    if (method == copySelectionToClipboard) {
        QByteArray bytes = drawingCatalogueBytes(d, method);
        if (bytes.endsWith("\r\n")) bytes.chop(2);
        commandServices().setClipboardText(platform::decodeCp1252(bytes));
    } else {
        d.saveTarget = target;
        log(QStringLiteral("Save_win: backup_file"));
        if (backup && QFileInfo(target).isFile()) {
            if (platform::backupFile(target) != platform::FileError::None) {
                const QString bak = platform::backupPathFor(target);
                dialogs.ShowError(platform::fileErrorMessage(platform::FileError::CannotWrite, bak));
                shell.wr_status(QStringLiteral(" "));
                return;
            }
        }
        if (!writeCatalogueFile(d, target, options)) {
            if (backup) platform::detachBackup(target);
            dialogs.ShowError(platform::fileErrorMessage(platform::FileError::CannotWrite, target));
            shell.wr_status(QStringLiteral(" "));
            return;
        }
    }
    if (method == saveToDrawingFile || method == saveBeforeReplace) d.drawingChanged = false;
    if (method == saveAs) {
        d.drawingFileName = target;
        d.drawingChanged = false;
    }
    saved = true;
    if (method != copySelectionToClipboard) {
        writeFilesBeside(d, target);
        if (method == saveToDrawingFile || method == saveAs)
            d.fileTimeStamp = QFileInfo(target).lastModified();
    }
    shell.wr_status(QStringLiteral(" "));
}

bool askSaveChanges(DrawingState& d) {
    DialogServices& dialogs = dialogServices();
    SuiteTables& s = suite();
    if (s.codeTableChanged) {
        if (dialogs.accept_win(QStringLiteral("Kodetabel ændret - Skal den gemmes"))) {
            QString name = ExpandSuiteFileName(s.editorCodeTable, kindCodeTable);
            SuiteFileDialog dialog;
            dialog.offered = name;
            dialog.title = QStringLiteral("Kodetabel");
            dialog.kind = kindCodeTable;
            dialog.options = 2;
            dialog.save = true;
            dialog.filterIndex = 1;
            // The flag stays set unless the table was written (WriteCodeTableFile clears it).
            if (SelectSuiteFile(name, dialog)) WriteCodeTableFile(name, true);
        } else {
            s.codeTableChanged = false;
        }
    }
    if (!d.drawingChanged) return true;
    const QString question = isUnnamed(d.drawingFileName)
                                 ? QStringLiteral("Gem ændringer?")
                                 : QStringLiteral("Gem %1?").arg(QFileInfo(d.drawingFileName).fileName());
    switch (commandServices().confirm_win(question)) {
    case confirmYes: {
        bool saved = false;
        Save_win(d, saved, true);
        return saved; // a cancelled dialog or a failed write keeps the drawing
    }
    case confirmNo:
        return true;
    default:
        return false;
    }
}

bool openCatalogue(DrawingState& d) {
    d.saveMethod = saveToDrawingFile;
    if (!askSaveChanges(d)) return false;
    QString name;
    SuiteFileDialog dialog;
    dialog.title = QStringLiteral("Indlæs");
    dialog.kind = kindCatalogue;
    dialog.options = 2;
    dialog.filterIndex = 1;
    if (!SelectSuiteFile(name, dialog)) return false;
    // An unreadable file is reported and the drawing, its pictures included, stays.
    if (const CatalogueCheck check = checkCatalogueFile(name); check != CatalogueCheck::Readable) {
        dialogServices().ShowError(catalogueCheckMessage(check, name));
        return false;
    }
    d.loadFileName = name;
    freePictures(d, false);
    clearInfoLines(d);
    d.fileTimeStamp = QFileInfo(name).lastModified();
    get_data(d, false, catalogueList, true);
    bool exists = false;
    const QString lis = ExpandWithExt(name, QStringLiteral(".lis"), exists);
    if (exists) getPictlist(d, lis);
    d.photoListLoaded = false;
    const QString fli = ExpandWithExt(name, QStringLiteral(".fli"), exists);
    if (exists) d.photoListLoaded = loadListFile(d, fli);
    return true;
}

bool newDrawing(DrawingState& d) {
    d.saveMethod = saveBeforeReplace;
    if (!askSaveChanges(d)) return false;
    freePictures(d, false);
    emptyDrawing(d);
    // The photo list belonged to the drawing that was closed.
    d.photoList.clear();
    d.photoListLoaded = false;
    clearExtents(d);
    storeCurrentView(d);
    computeViewScale(d);
    d.drawingFileName = unnamedDrawingName();
    d.drawingChanged = false;
    clearUndo(d);
    return true;
}

} // namespace kvp
