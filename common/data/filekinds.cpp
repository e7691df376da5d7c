/*
 * Places the suite's files by kind: it completes bare names with a folder, and builds the filters,
 * start folder and default extension of the file dialogs. A name's extension picks a kind, the
 * kind picks a folder from SuiteTables, and an existing file found there without regard to case is
 * preferred to a newly spelled name. SelectSuiteFile joins the filter, folder and extension
 * helpers into one dialog request and passes the choice back. The settings tables are only read
 * here, and the kind number is the index into both the folder and the extension settings.
 */
#include "common/data/filekinds.h"

#include "common/data/fieldreaders.h"
#include "common/data/textutil.h"
#include "platform/filelookup.h"
#include "platform/messages.h"

#include <QDir>
#include <QFileInfo>

#include <array>

namespace kvp {

namespace {

// Both slash forms count whatever the platform, since names may arrive in either. A drive colon is
// not a separator.
bool isSeparator(QChar c) {
    return c == u'/' || c == u'\\';
}

// Index of the first character of the file-name part (after the last separator).
qsizetype nameStart(const QString& path) {
    for (qsizetype i = path.size(); i > 0; --i)
        if (isSeparator(path.at(i - 1))) return i;
    return 0;
}

// The extension of the file-name part with its point (".pkt"), or empty.
QString extensionOf(const QString& path) {
    // Comparing the dot with the name start keeps a dot in a folder from counting: "a.b/c" has no
    // extension. A path without any dot gives -1, which fails the same test.
    const qsizetype start = nameStart(path);
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot >= start ? path.mid(dot) : QString();
}

QString fileNamePart(const QString& path) {
    return path.mid(nameStart(path));
}

QString folderPart(const QString& path) {
    return path.left(nameStart(path));
}

QString slashes(QString t) {
    t.replace(u'\\', u'/');
    return t;
}

// Kind 0 is refused. The size of kindFolder also guards the index into kindExt, so the two must
// stay equally long.
bool validKind(int kind, const SuiteTables& s) {
    return kind > 0 && kind < int(s.kindFolder.size());
}

// The existing file behind path, found whatever its case, or empty.
QString existingNoCase(const QString& path) {
    if (path.isEmpty()) return {};
    const QString resolved = platform::resolvePathNoCase(path);
    // The resolved path is tested again because resolving does not prove that the file is there. A
    // folder passes this test as well as a file.
    return QFileInfo::exists(resolved) ? resolved : QString();
}

// The up to ten extension fields of a kind's kindExt, upper-cased.
QStringList extensionFields(int kind, const SuiteTables& s) {
    QStringList fields;
    if (!validKind(kind, s)) return fields;
    const QString& list = s.kindExt[kind];
    // pos carries over from call to call, so each pass reads the next field. The first failed
    // read, normally the end of the text, stops the loop.
    int pos = 1;
    for (int i = 0; i < 10; ++i) {
        QString word;
        int status = 0; // upper-case a..z
        ReadTextField(list, word, pos, status);
        if (status != fieldOk) break;
        fields << word;
    }
    return fields;
}

// Folder rows of ExpandSuiteFileName: fixed extensions of each kind; the kind's own setting
// extension is added for kinds 2 to 10. Tested in this order, the last match decides.
struct ExtensionRow {
    int kind;
    // Places a row does not fill are null, and kindOfExtension skips them. A row for kind 10 fills
    // all nine, so a tenth extension needs a larger array.
    std::array<const char16_t*, 9> exts;
};
constexpr ExtensionRow extensionRows[] = {
    {2, {u".LAB", u".KOD", u".TAB", u".SVA", u".SYM"}},
    {3, {u".TMP", u".BAK"}},
    {4, {u".RES"}},
    {5, {u".PLT"}},
    {6, {u".GEO", u".GE3", u".GL1", u".SDR", u".DAT"}},
    {7, {u".OBS"}},
    {8, {u".PKT", u".FOR"}},
    {9, {u".FIX", u".FAS"}},
    {10, {u".DGN", u".CEL", u".SHP", u".TAB", u".GML", u".JSON", u".DXF", u".GPX", u".CSV"}},
    {11, {u".MAK"}},
    {13, {u".DSF"}},
    {14, {u".BMP", u".GIF", u".JPG", u".PNG", u".SVG"}},
    {18, {u".OBJ", u".3DS", u".STL"}},
};

// The kind whose folder an upper-cased extension belongs to, or 0.
int kindOfExtension(const QString& ext, const SuiteTables& s) {
    // The search does not stop at a match, which makes the row order significant: ".TAB" matches
    // kind 2 first and then kind 10, so the result is 10. An empty extension matches nothing and
    // gives 0.
    int kind = 0;
    for (const ExtensionRow& row : extensionRows) {
        bool match = false;
        for (const char16_t* e : row.exts)
            match = match || (e && ext == QStringView(e));
        if (row.kind >= 2 && row.kind <= 10) {
            // An empty setting gives no extension (a lone "." would match names ending in ".").
            const QString own = TextToUpper(FirstField(s.kindExt[row.kind]));
            match = match || (!own.isEmpty() && ext == u'.' + own);
        }
        if (match) kind = row.kind;
    }
    return kind;
}

QString allFiles() {
    return QStringLiteral("Alle filer (*.*)|*.*");
}

// Caption of the kinds whose filter is "<caption><patterns>)|<patterns>|Alle filer".
const char16_t* listCaption(int kind) {
    // A null result sends SuiteFileFilter on to its own switch, so a kind given a caption here
    // never reaches a case there.
    switch (kind) {
    case 4:
        return u"Resultatfiler (";
    case 5:
        return u"Plotfiler (";
    case 6:
        return u"Rådatafiler (";
    case 7:
        return u"Observationsfiler (";
    case 8:
        return u"Punktkataloger (";
    case 9:
        return u"Fikspunkt kataloger (";
    case 13:
        return u"DSFL filer (";
    case 16:
        return u"Punktkataloger (";
    default:
        return nullptr;
    }
}

} // namespace

// Entry 261 chooses the spelling of the file part, and the folder part is never changed.
// "Data/minFIL.pkt" becomes "Data/MINFIL.PKT" in mode 0 or when the entry is empty,
// "Data/minfil.pkt" in mode 1 and "Data/Minfil.pkt" in mode 2. Any other mode returns the name as
// it is.
QString CaseMapFileName(const QString& name, const SuiteTables& s) {
    QString mode = TrimControls(s.tovrPar[261].value);
    if (mode.isEmpty()) mode = QStringLiteral("0");
    const qsizetype start = nameStart(name);
    const QString folder = name.left(start);
    const QString file = name.mid(start);
    if (mode == u"0") return folder + TextToUpper(file);
    if (mode == u"1") return folder + TextToLower(file);
    if (mode == u"2") {
        QString lower = TextToLower(file);
        if (!lower.isEmpty()) lower[0] = UpCaseChar(lower.at(0));
        return folder + lower;
    }
    return name;
}

QString ExpandSuiteFileName(const QString& name, int kind, const SuiteTables& s) {
    const QString trimmed = TrimControls(name);
    const QString ext = TextToUpper(extensionOf(trimmed));
    // Names that already carry a place, names of at most four characters and the four listed
    // extensions get no suite folder. They are looked up as they stand, relative to the current
    // folder unless absolute.
    const bool keptRelative = trimmed.size() <= 4 || trimmed.contains(u'\\') || trimmed.contains(u'/') ||
                              trimmed.contains(u':') || ext == u".ADM" || ext == u".PAR" || ext == u".PRJ" ||
                              ext == u".HLP";
    if (keptRelative) {
        const QString existing = existingNoCase(trimmed);
        return existing.isEmpty() ? slashes(trimmed) : existing;
    }

    // The extension outranks the caller's kind: a ".OBS" name asked for as kind 8 still goes to
    // the folder of kind 7. An empty folder setting falls back to the caller's kind, then to
    // kindDefault.
    const int extKind = kindOfExtension(ext, s);
    QString folder = extKind > 0 ? TrimControls(s.kindFolder[extKind]) : QString();
    if (folder.isEmpty() && validKind(kind, s)) folder = TrimControls(s.kindFolder[kind]);
    if (folder.isEmpty()) folder = TrimControls(s.kindFolder[kindDefault]);
    folder = slashes(folder);

    // Folder and name are joined without adding a separator, so a folder setting must end with
    // one. The lookup precedes the case mapping, so an existing file keeps its own spelling and
    // only a new name is respelled.
    const QString existing = existingNoCase(folder + trimmed);
    if (!existing.isEmpty()) return existing;
    const QString created = TrimControls(folder + CaseMapFileName(trimmed, s));
    // The folders in front are looked up too; the new name keeps the spelling just made.
    return folder.isEmpty() ? created : platform::resolvePathNoCase(created);
}

// Raw mode keeps the letter case, so callers that compare must change case themselves. Text with
// nothing but separators gives an empty string.
QString FirstField(const QString& text) {
    QString word;
    int pos = 1;
    int status = fieldRawMode;
    ReadTextField(text, word, pos, status);
    return status == fieldOk ? word : QString();
}

// Swaps the extension and makes the path absolute from the current folder; the suite's kind
// folders play no part. "data/a.pkt" with "obs" or ".obs" ends in "data/a.obs", and an empty ext
// leaves the name without one. exists is set on every call.
QString ExpandWithExt(const QString& name, const QString& ext, bool& exists) {
    QString path = slashes(name);
    const QString oldExt = extensionOf(path);
    path.chop(oldExt.size());
    if (!ext.isEmpty()) path += ext.startsWith(u'.') ? ext : u'.' + ext;
    path = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    const QString existing = existingNoCase(path);
    exists = !existing.isEmpty();
    return exists ? existing : path;
}

// A setting of "PKT FOR" gives "*.PKT;*.FOR". An invalid kind or an empty setting gives an empty
// string, which SuiteFileFilter tests for in its default case.
QString SuiteFilePatterns(int kind, const SuiteTables& s) {
    QStringList patterns;
    for (const QString& f : extensionFields(kind, s))
        patterns << QStringLiteral("*.") + f;
    return patterns.join(u';');
}

QString SuiteFileFilter(int kind, const SuiteTables& s) {
    // A filter is a chain of caption and pattern pairs, all parted by "|". The dialog's filter
    // index counts the pairs from 1.
    const QString p = SuiteFilePatterns(kind, s);
    if (const char16_t* caption = listCaption(kind))
        return QString::fromUtf16(caption) + p + QStringLiteral(")|") + p + u'|' + allFiles();
    switch (kind) {
    case 2:
        // The setting is inserted whole after "*.", so here it acts as one extension, not as a
        // list.
        return QStringLiteral("Kodetabeller (*.kod)|*.kod|Parameterfiler|*.") + s.kindExt[2] +
               QStringLiteral(";*.par;*.tab;*.sva;*.lab|") + allFiles();
    case 10:
        return QStringLiteral("GIS/CAD filer|*.shp;*.gpkg;*.tab;*.gml;*.json;*.dxf;*.dgn;*.gpx;*.csv|"
                              "Arcview Shape (*.shp)|*.shp|GeoPackage (*.gpkg)|*.gpkg|MapInfo (*.tab)|*.tab|"
                              "GML (*.gml)|*.gml|GeoJson (*.json)|*.json|DXF (*.dxf)|*.dxf|DGN (*.dgn)|*.dgn|"
                              "GPX (*.gpx)|*.gpx|CSV (*.csv)|*.csv|") +
               allFiles();
    case 14:
        // The single formats from bmp to tif stand at positions 2 to 7, the same as for kind 17.
        // The byFilter table in SelectSuiteFile relies on such positions, so reordering the pairs
        // means changing that table too.
        return QStringLiteral("Alle billeder|*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.tif;*.svg|Bitmap (*.bmp)|*.bmp|"
                              "Gif (*.gif)|*.gif|Jpeg (*.jpg)|*.jpg|Jpeg (*.jpeg)|*.jpeg|Png (*.png)|*.png|"
                              "Tif (*.tif)|*.tif|Svg (*.svg)|*.svg|") +
               allFiles();
    case 15:
        return QStringLiteral("dBase filer (*.dbf)|*.dbf");
    case 17:
        return QStringLiteral("Alle billeder|*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.tif|Bitmap (*.bmp)|*.bmp|"
                              "Gif (*.gif)|*.gif|Jpeg (*.jpg)|*.jpg|Jpeg (*.jpeg)|*.jpeg|Png (*.png)|*.png|"
                              "Tif (*.tif)|*.tif|") +
               allFiles();
    case 18:
        return QStringLiteral("3D-symbol filer|*.obj;*.3ds;*.stl;*.ply;|") + allFiles();
    case 19:
        return QStringLiteral("GeoTiff filer (*.tif)|*.tif|ArcGrid filer (*.asc)|*.asc|") + allFiles();
    case 20:
        return QStringLiteral("Csv (*.csv)|*.csv|Txt (*.txt)|*.txt|Xyz (*.xyz)|*.xyz|") + allFiles();
    case 21:
        return QStringLiteral("Las (*.las)|*.las|Laz (*.laz)|*.laz|") + allFiles();
    default:
        if (p.isEmpty()) return allFiles();
        return QStringLiteral("Kvp kataloger (") + p + QStringLiteral(")|") + p + u'|' + allFiles();
    }
}

// Kinds listed here give no suffix, so a name typed without an extension can come back that way.
// For a saved picture, SelectSuiteFile then adds the extension of the chosen filter.
QString SuiteFileDefaultExt(int kind, const SuiteTables& s) {
    if (kind == kindCodeTable || kind == kindPicture || kind == kindPhoto || !validKind(kind, s)) return {};
    return FirstField(s.kindExt[kind]);
}

QString SuiteFileStartFolder(int kind, const SuiteTables& s) {
    QString folder = validKind(kind, s) ? TrimControls(s.kindFolder[kind]) : QString();
    if (folder.isEmpty()) folder = TrimControls(s.kindFolder[kindDefault]);
    return slashes(folder);
}

// Fills a dialog request from d, shows it and copies the result out. On cancel it returns false
// with name and selectedFiles unchanged.
bool SelectSuiteFile(QString& name, const SuiteFileDialog& d, QStringList* selectedFiles,
                     const SuiteTables& s) {
    using platform::FileRequest;
    FileRequest request;
    request.mode = d.save      ? FileRequest::Mode::Save
                   : d.several ? FileRequest::Mode::OpenMany
                               : FileRequest::Mode::Open;
    request.caption = d.title;
    const QString offered = slashes(d.offered);
    request.fileName = fileNamePart(offered);
    const QString startFolder = SuiteFileStartFolder(d.kind, s);
    // A filter index of -1 on saving is a marker, not a position: the filter is then built from
    // the offered name's extension. "a.png" gives "Billede (*.png)|*.png" and the suffix "png".
    const bool pictureFilter = d.save && d.filterIndex == -1;
    if (d.save) {
        // The offered folder counts only when saving. When opening, the dialog starts in the
        // kind's folder and just the file part of the offered name is kept.
        const QString offeredFolder = folderPart(offered);
        request.folder = offeredFolder.isEmpty() ? startFolder : offeredFolder;
    } else {
        request.folder = startFolder;
    }
    if (pictureFilter) {
        const QString ext = extensionOf(offered);
        request.filter = QStringLiteral("Billede (*") + ext + QStringLiteral(")|*") + ext;
        request.filterIndex = 1;
        request.defaultSuffix = ext.mid(1);
    } else {
        request.filter = SuiteFileFilter(d.kind, s);
        request.filterIndex = d.filterIndex;
        request.defaultSuffix = SuiteFileDefaultExt(d.kind, s);
    }
    request.mustExist = d.options == 2;
    request.confirmOverwrite = d.options == 2;

    const std::optional<platform::FileChoice> choice = platform::chooseFile(request);
    if (!choice || choice->files.isEmpty()) return false;
    QString chosen = choice->files.first();
    if (d.save) {
        // The marker case is left out because its request already carried a default suffix.
        if (extensionOf(chosen).isEmpty() && d.kind == kindPicture && !pictureFilter) {
            // A picture name without extension takes the one of the chosen filter.
            static constexpr const char16_t* byFilter[] = {nullptr,  u".bmp", u".bmp", u".gif", u".jpg",
                                                           u".jpeg", u".png", u".tif", u".bmp"};
            const int f = choice->filterIndex;
            // The index comes from the dialog, so it is bounded before the table is read. Index 3
            // gives ".gif"; an index outside 1 to 8 leaves the name without an extension.
            if (f >= 1 && f <= 8) chosen += QString::fromUtf16(byFilter[f]);
        }
    } else if (d.several && selectedFiles) {
        *selectedFiles = choice->files;
    }
    name = chosen;
    return true;
}

} // namespace kvp
