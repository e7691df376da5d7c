#include "shell/core/printpoints.h"

#include "common/data/cataloguelines.h"
#include "common/data/codes.h"
#include "common/data/filekinds.h"
#include "common/data/numformat.h"
#include "common/data/textutil.h"
#include "common/data/tovrfiles.h"
#include "platform/messages.h"
#include "platform/textfile.h"

#include <QFileInfo>

namespace kvp::shell {

namespace {

enum Field { Number, Code, First, Second, Height, Origin, CodeText };

int ColumnSetting(const SuiteTables& s, int entry) {
    QString v = s.tovrPar[std::size_t(entry)].value.trimmed();
    if (v.isEmpty()) v = TovrParDefault(entry).trimmed();
    bool ok = false;
    const int n = v.toInt(&ok);
    return ok ? std::clamp(n, 1, printMaxColumn) : 1;
}

// A number in the chosen decimal sign.
QString WithDecimal(QString text, QChar decimal) {
    if (decimal != u'.') text.replace(u'.', decimal);
    return text;
}

QString Labels(const SuiteTables& s, int field) {
    switch (field) {
    case Number: return s.colPktnr;
    case Code: return s.colKode;
    case First: return s.colFirst;
    case Second: return s.colSecond;
    case Height: return s.colThird;
    default: return QString();
    }
}

QString CodeTextOf(const QString& code, const CodeTableRows& codes, int codeCount, const SuiteTables& s) {
    bool found = false;
    const int row = FindCode(codes, codeCount, PktnrBase(code, s.codeSystemType, s.codeLength).trimmed(), found);
    return found ? codes[std::size_t(row)].beskriv.trimmed() : QStringLiteral("-");
}

// A formatted number right-aligned in its column; "*" over the whole column when its digits
// do not fit, dashes of the width when it has no value.
QString NumberInColumn(const QString& formatted, double value, int width, QChar decimal, int& tooWide) {
    if (IsUndef(value)) return QString(width, u'-');
    const QString t = WithDecimal(formatted.trimmed(), decimal);
    if (t.size() > width) {
        ++tooWide;
        return QString(width, u'*');
    }
    return PadLeft(t, width);
}

void Place(QString& line, const PrintColumn& c, const QString& text) {
    const int start = std::clamp(c.start, 1, printMaxColumn) - 1;
    const int width = std::clamp(c.width(), 0, printMaxColumn - start);
    line.replace(start, width, PadRight(text, width));
}

} // namespace

std::array<PrintColumn, printColumnRows> PrintColumnsFromSettings(const SuiteTables& s) {
    std::array<PrintColumn, printColumnRows> columns{};
    for (int i = 0; i < printColumnRows; ++i) {
        columns[std::size_t(i)].start = ColumnSetting(s, 190 + i);
        columns[std::size_t(i)].end = ColumnSetting(s, 198 + i);
    }
    return columns;
}

void StorePrintColumns(const std::array<PrintColumn, printColumnRows>& columns, SuiteTables& s) {
    for (int i = 0; i < printColumnRows; ++i) {
        s.tovrPar[std::size_t(190 + i)].value = QString::number(columns[std::size_t(i)].start);
        s.tovrPar[std::size_t(198 + i)].value = QString::number(columns[std::size_t(i)].end);
    }
}

void KeepStartBeforeEnd(std::array<PrintColumn, printColumnRows>& columns, bool startChanged) {
    for (PrintColumn& c : columns) {
        if (c.start < c.end) continue;
        if (startChanged)
            c.end = c.start + 1;
        else
            c.start = c.end - 1;
        if (c.end > printMaxColumn) {
            c.end = printMaxColumn;
            c.start = printMaxColumn - 1;
        }
        if (c.start < 1) {
            c.start = 1;
            c.end = 2;
        }
    }
}

QString PrintPointsProblem(const PrintPointsOptions& o) {
    if (o.separated && o.separator == QString(o.decimal))
        return QStringLiteral("Skilletegn og deimaltegn kan ikke være ens!");
    return QString();
}

PrintPointsResult PrintPointLines(const QStringList& catalogues, const PrintPointsOptions& o,
                                  const CodeTableRows& codes, int codeCount, const SuiteTables& s) {
    PrintPointsResult out;
    const QString prefix = o.prefix.trimmed();
    const auto join = [&](QString& line, const QString& value) {
        if (!line.isEmpty()) line += o.separator;
        line += value;
    };
    if (o.heading) {
        if (o.separated) {
            QString line = prefix;
            for (int f = 0; f < printFieldCount; ++f) {
                if (!o.separatedFields[std::size_t(f)]) continue;
                join(line, f == Origin     ? QStringLiteral("Opr")
                           : f == CodeText ? QStringLiteral("Tema")
                                           : Labels(s, f).trimmed());
            }
            if (o.extra)
                join(line, QStringList{QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("R3"),
                                       QStringLiteral("I1"), QStringLiteral("I2")}
                               .join(o.separator));
            out.lines << line;
        } else {
            QString line(printLineLength, u' ');
            for (int f = 0; f < printFieldCount; ++f) {
                const PrintColumn& c = o.columns[std::size_t(f)];
                if (!c.on) continue;
                const int w = std::max(0, c.width());
                QString name = f == Origin ? QStringLiteral("Opr") : f == CodeText ? QStringLiteral("tema") : Labels(s, f);
                if (f == First || f == Second || f == Height) name = PadLeft(name, w).left(w);
                Place(line, c, name);
            }
            out.lines << line;
        }
    }

    for (const QString& name : catalogues) {
        const QString path = ExpandSuiteFileName(name, kindCatalogue, s);
        if (!QFileInfo(path).isFile()) continue;
        const platform::ReadLinesResult read = platform::readTextFile(path);
        for (const QString& text : read.lines) {
            if (FieldToInt(text) != 6) continue;
            PointFields p;
            if (!ParsePointRecord(text, p) || IsUndef(p.y) || IsUndef(p.x)) continue;
            ++out.points;
            if (o.separated) {
                QString line = prefix;
                for (int f = 0; f < printFieldCount; ++f) {
                    if (!o.separatedFields[std::size_t(f)]) continue;
                    switch (f) {
                    case Number: join(line, p.number.trimmed()); break;
                    case Code: join(line, p.code.trimmed()); break;
                    case First: join(line, WithDecimal(FormatCoord(p.y).trimmed(), o.decimal)); break;
                    case Second: join(line, WithDecimal(FormatCoord(p.x).trimmed(), o.decimal)); break;
                    case Height: join(line, WithDecimal(FormatCoord(p.z).trimmed(), o.decimal)); break;
                    case Origin: join(line, p.origin.trimmed()); break;
                    default: join(line, CodeTextOf(p.code, codes, codeCount, s)); break;
                    }
                }
                if (o.extra) {
                    QStringList extra;
                    for (double r : {p.r1, p.r2, p.r3})
                        extra << WithDecimal(FormatRealWD(12, 4, r).trimmed(), o.decimal);
                    for (int32_t i : {p.i1, p.i2})
                        extra << FormatInt(i, 10).trimmed();
                    join(line, extra.join(o.separator));
                }
                out.lines << line;
            } else {
                QString line(printLineLength, u' ');
                for (int f = 0; f < printFieldCount; ++f) {
                    const PrintColumn& c = o.columns[std::size_t(f)];
                    if (!c.on) continue;
                    const int w = std::max(0, c.width());
                    switch (f) {
                    case Number: Place(line, c, p.number.trimmed()); break;
                    case Code: Place(line, c, p.code.trimmed()); break;
                    case First: Place(line, c, NumberInColumn(FormatCoord(p.y), p.y, w, o.decimal, out.tooWide)); break;
                    case Second: Place(line, c, NumberInColumn(FormatCoord(p.x), p.x, w, o.decimal, out.tooWide)); break;
                    case Height: Place(line, c, NumberInColumn(FormatReal12(p.z), p.z, w, o.decimal, out.tooWide)); break;
                    case Origin: Place(line, c, p.origin.trimmed()); break;
                    default: Place(line, c, CodeTextOf(p.code, codes, codeCount, s)); break;
                    }
                }
                out.lines << line;
            }
        }
    }
    return out;
}

bool WritePrintPoints(const QString& fileName, bool append, const QStringList& lines, const SuiteTables& s) {
    const QString path = ExpandSuiteFileName(fileName, kindResult, s);
    QStringList all;
    if (append && QFileInfo::exists(path)) {
        const platform::ReadLinesResult present = platform::readTextFile(path);
        if (!present.ok()) {
            platform::showError(QStringLiteral("Kvp Fejl !"), platform::fileErrorMessage(present.error, path));
            return false;
        }
        all = present.lines;
    }
    all += lines;
    const platform::FileError e = platform::writeTextFile(path, all);
    if (e == platform::FileError::None) return true;
    platform::showError(QStringLiteral("Kvp Fejl !"), platform::fileErrorMessage(e, path));
    return false;
}

} // namespace kvp::shell
