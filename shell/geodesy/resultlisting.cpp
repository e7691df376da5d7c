/*
 * Builds a paged text listing in memory and writes it to disk in one go. Start copies the layout
 * settings from the shared suite state and puts out the first page header. Text then goes through
 * Line, which may break the page before handing on to Raw, where lines are appended and counted.
 * The coordinate and observation functions return laid-out strings and leave it to the caller to
 * add them. After Save or Stop, Line drops its text until the next Start.
 */
#include "shell/geodesy/resultlisting.h"

#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "common/data/tovrfiles.h"
#include "common/data/undef.h"
#include "platform/cp1252.h"

#include <QFile>

namespace kvp::geodesy {

namespace {

// A blank entry gives the default. Other text comes back untrimmed, so SettingInt and the header
// setting trim it before use.
QString Setting(int entry) {
    const QString v = suite().tovrPar[std::size_t(entry)].value;
    return v.trimmed().isEmpty() ? TovrParDefault(entry) : v;
}
int SettingInt(int entry, int fallback) {
    bool ok = false;
    const int v = Setting(entry).trimmed().toInt(&ok);
    return ok ? v : fallback;
}
QString Fixed(double v, int width, int decimals) {
    if (IsUndef(v)) return QString(width, u' ');
    // The width is a minimum: 1234567890.123 has 14 characters and stays whole in a 12-wide field,
    // which Columns then makes room for.
    return QString::number(v, 'f', std::clamp(decimals, 0, 18)).rightJustified(width);
}
QString TrimRight(QString t) {
    while (t.endsWith(u' '))
        t.chop(1);
    return t;
}

} // namespace

QStringList CatalogueHeadLines(const QString& title) {
    const SuiteTables& s = suite();
    return {QStringLiteral(" 8 1==> ") + PadRight(title, 30) + QStringLiteral(" , Katalog oprettet: ") +
                TodayStr() + u',' + NowTimeStr(),
            QStringLiteral(" 8 2==> Opgave: ") + PadRight(s.currentJob, 23) + QStringLiteral(", Jnr.: ") +
                PadRight(s.admLines[7], 8) + QStringLiteral(", Init.: ") + TrimBlanks(s.admLines[8])};
}

// Takes its defaults from its own table, not through Setting: entry 37 gives the first and 41 the
// last. A set label keeps its leading blanks, which therefore shift the text within its column.
QString ResultListing::Label(int entry) {
    static const char* defaults[] = {"   Pktnr", "   Kode", "   Y", "   X", "   Z"};
    const QString v = suite().tovrPar[std::size_t(entry)].value;
    if (!v.trimmed().isEmpty()) return v;
    return entry >= 37 && entry <= 41 ? QString::fromLatin1(defaults[entry - 37]) : QString();
}

// The settings copied here hold until the next Start. A continued listing keeps its lines, line
// counter and page number, and the header is tried again with that page number.
void ResultListing::Start(bool continued) {
    width_ = SettingInt(9, 80);
    rightAlign_ = TextIsYes(Setting(42));
    pageLength_ = SettingInt(10, 63);
    headers_ = Setting(35).trimmed().toUpper();
    listType_ = SettingInt(8, 4);
    formFeed_ = TextIsYes(Setting(220));
    coordDec_ = SettingInt(7, 3);
    heightDec_ = SettingInt(123, 3);
    angleDec_ = SettingInt(5, 4);
    prismDec_ = SettingInt(4, 3);
    distDec_ = SettingInt(6, 3);
    if (!continued) {
        lines_.clear();
        lineCounter_ = 1;
        page_ = 1;
    }
    started_ = true;
    PageHeader();
}

// The page break is decided before the text is added, so text that no longer fits becomes the
// first line after the new header.
void ResultListing::Line(const QString& text, bool newPage, int pageLength) {
    if (!started_) return;
    // With "S1" a break still raises the page number and restarts the counter, but PageHeader then
    // prints nothing. With other header settings than these two, newPage has no effect.
    if ((headers_ == QLatin1String("JA") || headers_ == QLatin1String("S1")) &&
        (newPage || lineCounter_ > pageLength)) {
        ++page_;
        lineCounter_ = 0;
        PageHeader();
    }
    Raw(text);
}

// Adds without asking whether the page is full. PageHeader depends on this, as a header sent
// through Line could start a page of its own. Header lines are counted too and use up page length.
void ResultListing::Raw(const QString& text) {
    lines_ << (width_ == 72 ? QStringLiteral("       ") : QString()) + TrimRight(text);
    ++lineCounter_;
}

void ResultListing::DashLine() {
    Raw(u' ' + QString(width_ == 132 ? 131 : 79, u'-'));
}

bool ResultListing::Save(const QString& fileName) {
    // A listing that was not started, or that Stop ended because its lines went elsewhere, leaves
    // the file untouched and reports success.
    if (!started_) return true;
    started_ = false;
    QFile f(fileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QString text;
    for (const QString& l : lines_)
        text += l + QStringLiteral("\r\n");
    return f.write(platform::encodeCp1252(text)) >= 0;
}

void ResultListing::PageHeader() {
    const bool on = headers_ == QLatin1String("JA") || (headers_ == QLatin1String("S1") && page_ == 1);
    if (!on) return;
    if (headers_ == QLatin1String("JA") && formFeed_) Raw(QStringLiteral("\f"));
    DashLine();
    const SuiteTables& s = suite();
    // At width 80 the title line comes out even: 1 blank, 70 for the title, 6 for "Side: " and 3
    // for the page number.
    const int titleWidth = width_ == 132 ? 120 : 70, admWidth = width_ == 132 ? 100 : 50;
    if (width_ == 72 || width_ == 80 || width_ == 132) {
        Raw(u' ' +
            PadRight(title + QStringLiteral(" (") + QString::fromLatin1(listingVersionDate) + u')',
                     titleWidth) +
            QStringLiteral("Side: ") + QString::number(page_).rightJustified(3));
        DashLine();
        const QString fields[5] = {
            QStringLiteral(" Opgave  : ") + s.admLines[6], QStringLiteral(" Journal : ") + s.admLines[7],
            QStringLiteral(" Dato    : ") + TodayStr(), QStringLiteral(" Tid     : ") + NowTimeStr(),
            QStringLiteral(" Init.   : ") + s.admLines[8]};
        for (int k = 1; k <= 5; ++k)
            Raw(u' ' + PadRight(s.admLines[std::size_t(k)], admWidth) + fields[k - 1]);
    }
    DashLine();
    if (page_ == 1) {
        Raw(QStringLiteral(" "));
        Raw(QStringLiteral(" Koordinatsystem : ") + PadRight(s.coordSystem, 10) +
            QStringLiteral("Højdesystem: ") + Setting(114).trimmed());
        Raw(QStringLiteral(" Gradsystem      : ") + s.angleUnit);
        Raw(QStringLiteral(" Mål og koordinater i meter"));
        Raw(QStringLiteral(" ---------------------------------------------------"));
    }
}

QString ResultListing::FormatCoord12(double v) const {
    return Fixed(v, 12, coordDec_);
}
QString ResultListing::FormatHeight12(double v) const {
    return Fixed(v, 12, heightDec_);
}
QString ResultListing::FormatAngle8(double v) const {
    return Fixed(v, 8, angleDec_);
}
QString ResultListing::FormatPrismHeight6(double v) const {
    return Fixed(v, 6, prismDec_);
}
QString ResultListing::FormatDistance9(double v) const {
    return Fixed(v, 9, distDec_);
}

QString ResultListing::Columns(const QList<std::pair<int, QString>>& fields) const {
    // Each field at its column; a field that runs into the next column (a long number kept
    // whole) moves the following fields right by what it overran, one blank between.
    QString line(width_, u' ');
    int end = 0;
    for (const auto& [column, text] : fields) {
        // Columns count from 1, string positions from 0. A 16-character text at column 28 ends
        // before position 43, so the field meant for column 42 (position 41) starts at 44. Fields
        // must come in rising column order, since one further left is pushed behind the last.
        int start = column - 1;
        if (start < end) start = end + 1;
        // The line grows when a field passes the line width, so nothing is cut off; the wider
        // listing types exceed 80 characters this way.
        if (line.size() < start + text.size()) line.resize(start + text.size(), u' ');
        line.replace(start, text.size(), text);
        end = start + int(text.size());
    }
    return TrimRight(line);
}

QString ResultListing::NumberField(const QString& t, int width) const {
    // Right alignment keeps a longer text whole, while left alignment cuts it: a 14-character
    // number in a 12-wide field comes out with 14 or 12 characters.
    return rightAlign_ ? t.rightJustified(width) : t.leftJustified(width, u' ', true);
}

QString ResultListing::CoordHeaderLine() const {
    QList<std::pair<int, QString>> f = {{4, Label(37)}, {17, Label(38)}, {28, Label(39)}, {42, Label(40)}};
    // Type 5 has no height column. CoordLine makes the same choice, and its column numbers must
    // match these.
    if (listType_ != 5) f.append({56, Label(41)});
    return Columns(f);
}

QString ResultListing::CoordLine(const QString& number, const QString& code, double first, double second,
                                 double height) const {
    // The swap works on this call's copies and leaves the caller's values alone. The header labels
    // are not swapped and stand as they are set.
    if (suite().axisOrder == QLatin1String("NE")) std::swap(first, second);
    QList<std::pair<int, QString>> f = {{4, NumberField(number, 12)},
                                        {17, NumberField(code, 10)},
                                        {28, FormatCoord12(first)},
                                        {42, FormatCoord12(second)}};
    if (listType_ != 5) f.append({56, FormatHeight12(height)});
    return Columns(f);
}

QString ResultListing::ObsHeaderLine() const {
    QList<std::pair<int, QString>> f = {{4, Label(37)},
                                        {17, Label(38)},
                                        {28, QStringLiteral("   Hor. ")},
                                        {38, QStringLiteral("   Zen. ")},
                                        {48, QStringLiteral("    Afst.")}};
    const QString fl = QStringLiteral("    Fl. "), ft = QStringLiteral("    Ft. "),
                  pr = QStringLiteral(" Prhd.");
    // Each case must place the same columns as its twin in ObsLine. Type 1 and unknown types keep
    // the five basic columns.
    switch (listType_) {
    case 2:
        f << std::pair{65, fl} << std::pair{74, ft};
        break;
    case 3:
        f << std::pair{58, pr};
        break;
    case 4:
        f << std::pair{58, pr} << std::pair{65, fl} << std::pair{74, ft};
        break;
    case 5:
        f << std::pair{58, pr} << std::pair{65, Label(39)} << std::pair{79, Label(40)};
        break;
    case 6:
        f << std::pair{58, pr} << std::pair{65, Label(39)} << std::pair{79, Label(40)}
          << std::pair{93, Label(41)};
        break;
    case 7:
        f << std::pair{58, pr} << std::pair{65, fl} << std::pair{74, ft} << std::pair{84, Label(39)}
          << std::pair{98, Label(40)} << std::pair{112, Label(41)};
        break;
    default:
        break;
    }
    return Columns(f);
}

QString ResultListing::ObsLine(const QString& number, const QString& code, double direction, double zenith,
                               double distance, double prismHeight, double fl, double ft, double first,
                               double second, double height) const {
    if (suite().axisOrder == QLatin1String("NE")) std::swap(first, second);
    QList<std::pair<int, QString>> f = {{4, NumberField(number, 12)},
                                        {17, NumberField(code, 10)},
                                        {28, FormatAngle8(direction)},
                                        {38, FormatAngle8(zenith)},
                                        {48, FormatDistance9(distance)}};
    switch (listType_) {
    case 2:
        // Field fl takes columns 65 to 73, so ft at 74 follows with no gap; the blanks between
        // them come from right-justifying the numbers.
        f << std::pair{65, FormatDistance9(fl)} << std::pair{74, FormatDistance9(ft)};
        break;
    case 3:
        f << std::pair{58, FormatPrismHeight6(prismHeight)};
        break;
    case 4:
        f << std::pair{58, FormatPrismHeight6(prismHeight)} << std::pair{65, FormatDistance9(fl)}
          << std::pair{74, FormatDistance9(ft)};
        break;
    case 5:
        f << std::pair{58, FormatPrismHeight6(prismHeight)} << std::pair{65, FormatCoord12(first)}
          << std::pair{79, FormatCoord12(second)};
        break;
    case 6:
        f << std::pair{58, FormatPrismHeight6(prismHeight)} << std::pair{65, FormatCoord12(first)}
          << std::pair{79, FormatCoord12(second)} << std::pair{93, FormatHeight12(height)};
        break;
    case 7:
        f << std::pair{58, FormatPrismHeight6(prismHeight)} << std::pair{65, FormatDistance9(fl)}
          << std::pair{74, FormatDistance9(ft)} << std::pair{84, FormatCoord12(first)}
          << std::pair{98, FormatCoord12(second)} << std::pair{112, FormatHeight12(height)};
        break;
    default:
        break;
    }
    return Columns(f);
}

} // namespace kvp::geodesy
