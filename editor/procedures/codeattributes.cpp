/*
 * Carries the settings of the shared code table over to the drawing's points and texts, and
 * answers questions about codes from that table. A record's code is reduced to its base, the base
 * finds a row, and the row's values are copied into the record, so a change to the table reaches
 * existing records when they are refreshed. Visibility is therefore held twice, in the row and in
 * the record, and the switching functions write both. The used-code list in the drawing state is a
 * scratch result, rebuilt on demand and also used when a filter file is applied.
 */
#include "editor/procedures/codeattributes.h"

#include "common/data/codes.h"
#include "common/data/codetable.h"
#include "common/data/fieldreaders.h"
#include "common/data/filekinds.h"
#include "common/data/listfiles.h"
#include "common/data/settingtypes.h"
#include "common/data/suitestate.h"
#include "editor/procedures/drawingservices.h"
#include "platform/filelookup.h"
#include "platform/textfile.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <array>

namespace kvp {

namespace {

// Gives a pointer into the shared table itself, not a copy. On failure index is 0, the template
// row's number, so a codeTableIdx of 0 means that the code has no row.
const table_type* rowOf(const QString& code, int& index) {
    const SuiteTables& s = suite();
    index = 0;
    if (s.codeCount <= 0) return nullptr;
    bool found = false;
    const int i = FindCode(PktnrBase(code), found, s);
    if (!found || i < 0 || i >= codeTableRows) return nullptr;
    index = i;
    return &s.codeTable[std::size_t(i)];
}

int32_t geometryDigitValue(const QString& code) {
    const QChar g = SplitPktnrSuffix(code).geometry;
    // A blank or other non-digit in the geometry place counts as 0, the same as a single point.
    return g.isDigit() ? g.digitValue() : 0;
}

// Takes the record's own flag by reference, so that flag and selCount change together; a record
// that is not selected leaves the count alone, which makes repeated calls harmless.
void deselect(DrawingState& d, bool& selected) {
    if (!selected) return;
    selected = false;
    d.selCount = std::max(0, d.selCount - 1);
}

} // namespace

PointCodeAttributes getPointCodeAttributes(const QString& code) {
    PointCodeAttributes a;
    // Comes from the code's own suffix rather than the table, so it is set even when the code has
    // no row.
    a.gkod = geometryDigitValue(code);
    int i = 0;
    if (const table_type* row = rowOf(code, i)) {
        a.vis = row->vis;
        a.pcolor = row->color;
        a.pStyle = row->lineStyle;
        a.pwidth = row->lineWidth == 0 ? 1 : row->lineWidth;
        a.codeTableIdx = i;
    }
    return a;
}

TextCodeAttributes getTextCodeAttributes(const QString& code) {
    TextCodeAttributes a;
    // Set before the lookup so that a code without a row still gets a font name.
    a.font = defaultFontName();
    int i = 0;
    if (const table_type* row = rowOf(code, i)) {
        a.vis = row->vis;
        a.pcolor = row->color;
        a.textboks = row->textboks;
        a.font = fontNameOf(row->textFontNr);
        a.codeTableIdx = i;
    }
    return a;
}

namespace {

void assignPointAttributes(punkttype& p, const PointCodeAttributes& a) {
    p.pcolor = a.pcolor;
    p.pStyle = a.pStyle;
    p.pwidth = a.pwidth;
    // Overwrites the record's own visibility with the row's, so a point switched individually, as
    // loadFilter does by point number, loses that setting at the next refresh.
    p.vis = a.vis;
    p.gkod = a.gkod;
    p.codeTableIdx = a.codeTableIdx;
}

void assignTextAttributes(txt_type& t, const TextCodeAttributes& a) {
    t.pcolor = a.pcolor;
    t.vis = a.vis;
    t.codeTableIdx = a.codeTableIdx;
    t.textboks = a.textboks;
    t.font = a.font;
}

} // namespace

void applyPointCodeAttributes(punkttype& p) {
    assignPointAttributes(p, getPointCodeAttributes(p.pkode));
}

void applyTextCodeAttributes(txt_type& t) {
    assignTextAttributes(t, getTextCodeAttributes(t.pkode));
}

QString defaultFontName() {
    const QString& f = suite().mav.text[mavTextFont1];
    // The blank test trims, but the name is given as stored.
    return f.trimmed().isEmpty() ? QStringLiteral("ARIAL") : f;
}

QString fontNameOf(int32_t n) {
    const SuiteLists& lists = suiteLists();
    const QString wanted = QString::number(n);
    // Entries are numbered from 1 and the stored count is kept within the array. The comparison is
    // between texts: " 3 " matches font 3, "03" does not, and the first match wins.
    const int count = std::clamp(lists.numberedTextCount, 0, numberedTextMax);
    for (int i = 1; i <= count; ++i)
        if (lists.numberedTextNos[std::size_t(i)].trimmed() == wanted)
            return lists.numberedTexts[std::size_t(i)];
    return defaultFontName();
}

bool codeVisible(const QString& code) {
    int i = 0;
    const table_type* row = rowOf(code, i);
    return row ? row->vis : true;
}

bool codeShownAtScale(const DrawingState& d, const QString& code) {
    if (!d.scaleCheck) return true;
    int i = 0;
    const table_type* row = rowOf(code, i);
    if (!row) return true;
    // Both limits are inclusive: with minScale 500 and maxScale 2000 a code shows at 500 and at
    // 2000, but not at 2001.
    return !(row->minScale > d.curScale || d.curScale > row->maxScale);
}

void warnCurrentCode(const DrawingState& d, const QString& code) {
    DialogServices& dialogs = dialogServices();
    // The three tests are independent, so one call can show up to three messages; none of them
    // stops the caller.
    if (d.commandRunning)
        dialogs.ShowError(QStringLiteral("Advarsel: Afbryd først [") + d.commandName.trimmed() +
                          QStringLiteral("] funktion"));
    if (!codeVisible(code))
        dialogs.ShowError(QStringLiteral("Advarsel: Aktuel kode(") + code.trimmed() +
                          QStringLiteral(") er slukket !"));
    if (!codeShownAtScale(d, code))
        dialogs.ShowError(QStringLiteral("Advarsel: Aktuel kode(") + code.trimmed() +
                          QStringLiteral(") vises ikke i denne skala !"));
}

namespace {

// The attributes of each code met, looked up once per load rather than per record. Bounded, so
// that a drawing of all different codes does not hold a second copy of them.
template <typename Attributes> class AttributeCache {
  public:
    // Tries the eight recent texts by address, then the hash, then the lookup. The reference
    // points into a recent slot that a later miss can overwrite, so it should be used before the
    // next call. The cache does not notice table changes, which is why refreshCodeAttributes makes
    // new ones on each run.
    template <typename Lookup> const Attributes& of(const QString& code, Lookup&& lookup) {
        // The catalogue reader gives equal codes one shared text: a text met lately is found
        // by its address, without hashing.
        for (const Recent& r : m_recent)
            if (r.text && r.text == code.constData() && r.size == code.size()) return r.attributes;
        const auto it = m_known.constFind(code);
        // The slots are reused in turn, so the oldest entry gives way whether or not it was hit
        // lately.
        Recent& r = m_recent[m_next++ % m_recent.size()];
        r.attributes = it != m_known.cend() ? *it : lookup(code);
        // Once maxCodes different codes are held, further ones are still answered, but looked up
        // again whenever they have left the recent slots.
        if (it == m_known.cend() && m_known.size() < maxCodes) m_known.insert(code, r.attributes);
        r.code = code; // keeps the text alive while its address is compared
        r.text = code.constData();
        r.size = code.size();
        return r.attributes;
    }

  private:
    struct Recent {
        QString code;
        const QChar* text = nullptr;
        qsizetype size = 0;
        Attributes attributes;
    };
    static constexpr qsizetype maxCodes = 4096;
    QHash<QString, Attributes> m_known;
    std::array<Recent, 8> m_recent;
    std::size_t m_next = 0;
};

} // namespace

void refreshCodeAttributes(DrawingState& d) {
    AttributeCache<TextCodeAttributes> texts;
    for (txt_type* t = d.textHead; t; t = t->next)
        if (t->slettet == 0) assignTextAttributes(*t, texts.of(t->pkode, getTextCodeAttributes));
    AttributeCache<PointCodeAttributes> points;
    for (punkttype* p = d.pointHead; p; p = p->next)
        if (p->slettet == 0) assignPointAttributes(*p, points.of(p->pkode, getPointCodeAttributes));
}

void showCode(DrawingState& d, const QString& baseCode, bool on) {
    SuiteTables& s = suite();
    // The row is switched as well as the records, since a refresh copies the row's vis back. For a
    // code without a row only the records change, and the next refresh shows them again.
    if (s.codeCount > 0) {
        bool found = false;
        const int i = FindCode(baseCode, found, s);
        if (found && i >= 0 && i < codeTableRows) s.codeTable[std::size_t(i)].vis = on;
    }
    for (txt_type* t = d.textHead; t; t = t->next) {
        // Compared with the bare base, so baseCode must be passed without a suffix or no record
        // matches.
        if (t->slettet != 0 || PktnrBase(t->pkode) != baseCode) continue;
        t->vis = on;
        deselect(d, t->selected);
    }
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (p->slettet != 0 || PktnrBase(p->pkode) != baseCode) continue;
        p->vis = on;
        deselect(d, p->selected);
    }
}

void showAll(DrawingState& d, bool on) {
    SuiteTables& s = suite();
    // Rows count from 1, so the last usable index is codeTableRows - 1; template row 0 keeps its
    // own vis.
    const int rows = std::clamp(s.codeCount, 0, codeTableRows - 1);
    for (int i = 1; i <= rows; ++i)
        s.codeTable[std::size_t(i)].vis = on;
    for (txt_type* t = d.textHead; t; t = t->next) {
        if (t->slettet != 0) continue;
        t->vis = on;
        // Hidden records must not stay selected, while switching on leaves the selection as it is.
        if (!on) deselect(d, t->selected);
    }
    for (punkttype* p = d.pointHead; p; p = p->next) {
        if (p->slettet != 0) continue;
        p->vis = on;
        if (!on) deselect(d, p->selected);
    }
}

void buildUsedCodeList(DrawingState& d, bool selectedOnly) {
    clearUsedCodeList(d);
    // Maps a base code to its position in usedCodes; positions stay valid when the vector grows,
    // where pointers would not. The final sort makes them stale, but the map ends with this call.
    QHash<QString, std::size_t> index;
    const SuiteTables& s = suite();
    const auto count = [&](const QString& code, int32_t geomTypeIfUnknown) {
        const QString b = PktnrBase(code);
        if (auto it = index.constFind(b); it != index.constEnd()) {
            ++d.usedCodes[*it].antal;
            return;
        }
        int i = 0;
        table_type entry;
        if (const table_type* row = rowOf(b, i)) {
            entry = *row;
        } else {
            entry = s.codeTable[0];
            entry.kode = b;
            entry.vis = true;
            entry.beskriv = QStringLiteral("Ikke i kodetabel !");
            entry.geomType = geomTypeIfUnknown;
        }
        // Replaces whatever count was copied from the table row. An unknown code on two points and
        // one text ends with antal 3 and geomType 0, because the points are counted first and make
        // the entry.
        entry.antal = 1;
        index.insert(b, d.usedCodes.size());
        d.usedCodes.push_back(std::move(entry));
    };
    for (const punkttype* p = d.pointHead; p; p = p->next)
        if (p->slettet == 0 && (!selectedOnly || p->selected)) count(p->pkode, 0);
    for (const txt_type* t = d.textHead; t; t = t->next)
        if (t->slettet == 0 && (!selectedOnly || t->selected)) count(t->pkode, 4);
    d.usedCodeCount = int32_t(d.usedCodes.size());
    if (d.usedCodeCount > 0) sortUsedCodes(d, 1, d.usedCodeCount);
}

void clearUsedCodeList(DrawingState& d) {
    d.usedCodes.clear();
    d.usedCodeCount = 0;
}

void sortUsedCodes(DrawingState& d, int first, int last) {
    const int n = int(d.usedCodes.size());
    first = std::max(first, 1);
    last = std::min(last, n);
    if (first >= last) return;
    // Turns the 1-based inclusive range into iterators: first 2 and last 4 sort the elements at 1,
    // 2 and 3. Entries with equal trimmed codes may end up in any order.
    std::sort(d.usedCodes.begin() + (first - 1), d.usedCodes.begin() + last,
              [](const table_type& a, const table_type& b) { return a.kode.trimmed() < b.kode.trimmed(); });
}

QStringList usedCodeLines(DrawingState& d, bool selectedOnly, bool withTypes) {
    static const QStringList typeWords{QStringLiteral("Ingen"), QStringLiteral("Punkt"),
                                       QStringLiteral("Linje"), QStringLiteral("Flade"),
                                       QStringLiteral("Tekst")};
    // The list stays filled in d after the lines are made; clearUsedCodeList empties it.
    buildUsedCodeList(d, selectedOnly);
    QStringList lines;
    const QString sep = QStringLiteral(" | ");
    for (const table_type& e : d.usedCodes) {
        if (!withTypes) {
            lines << e.kode;
            continue;
        }
        const QString type =
            e.geomType >= 0 && e.geomType < typeWords.size() ? typeWords[e.geomType] : typeWords[0];
        lines << e.kode + sep + e.beskriv + sep + e.feature + sep + type;
    }
    return lines;
}

QStringList codeTableLines() {
    const SuiteTables& s = suite();
    QStringList lines;
    const int rows = std::clamp(s.codeCount, 0, codeTableRows - 1);
    for (int i = 1; i <= rows; ++i)
        lines << s.codeTable[std::size_t(i)].kode + QStringLiteral(" | ") +
                     s.codeTable[std::size_t(i)].beskriv;
    return lines;
}

void loadFilter(DrawingState& d, int kind, bool on) {
    const SuiteTables& s = suite();
    QString name;
    if (kind == 1 || kind == 2) {
        QString folder = s.kindFolder[kindCatalogue].trimmed();
        if (folder.isEmpty()) folder = s.kindFolder[kindDefault].trimmed();
        // Nothing is put between folder and file name, so the folder setting has to end with its
        // separator.
        name = folder + (kind == 1 ? QStringLiteral("MAV1.FLT") : QStringLiteral("MAV2.FLT"));
    } else if (kind == 0) {
        SuiteFileDialog dialog;
        dialog.title = QStringLiteral("Indlæs filter");
        dialog.kind = kindCatalogue;
        // A cancelled dialog, like an unknown kind, leaves the name empty and ends in the error
        // message below.
        if (!SelectSuiteFile(name, dialog)) name.clear();
    }
    const QString path = name.isEmpty() ? QString() : platform::resolvePathNoCase(name);
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        dialogServices().ShowError(QStringLiteral("Fejl ved filter-fil :") + name);
        return;
    }

    // Done after the file has been found, so a failed load keeps the intervals of the previous
    // filter.
    ClearPktnrIntervals();
    const platform::ReadLinesResult file = platform::readTextFile(path);
    for (const QString& line : file.lines) {
        if (line.trimmed().isEmpty()) continue;
        int32_t lineKind = 0;
        int pos = 1, status = 0;
        ReadIntField(line, lineKind, pos, status);
        if (status != fieldOk) break; // a line that is not "<kind> <text>" ends the file
        // pos counts from 1, hence the - 1 for mid. Intervals read before a bad line stay in
        // force.
        AddPktnrInterval(lineKind, line.mid(pos - 1).trimmed());
    }

    if (s.codeIntervals.count > 0) {
        buildUsedCodeList(d, false);
        const std::vector<table_type> used = d.usedCodes;
        // A result of 0 counts as a match. showCode switches the row too and deselects the
        // records, whichever way they are switched.
        for (const table_type& e : used)
            if (InPktnrIntervals(QString(), e.kode, false) == 0) showCode(d, e.kode, on);
        clearUsedCodeList(d);
    }
    // This pass sets just the points' own flag and leaves the code rows as they are, so it holds
    // until the next refresh.
    if (s.pktnrIntervals.count > 0) {
        for (punkttype* p = d.pointHead; p; p = p->next)
            if (InPktnrIntervals(p->pktnr, QString(), true) == 0) p->vis = on;
    }
}

int32_t codeListIndex(const DrawingState& d, const QString& code) {
    if (!d.codeListOn) return 0;
    const QString b = PktnrBase(code);
    const int n = std::clamp(d.codeListCount, 0, codeListCapacity);
    // Gives the first match. List entries are compared with the bare base, so one stored with a
    // suffix is not found.
    for (int i = 1; i <= n; ++i)
        if (d.codeList[std::size_t(i)] == b) return i;
    return 0;
}

} // namespace kvp
