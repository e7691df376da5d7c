/*
 * Cuts each line of a DINI file at fixed columns and writes info or levelling lines.
 * ConvertTrimbleDini keeps eight values in one array and clears it before a non-blank line unless
 * the previous one was held; that is how a foresight reaches the line after it. ReadTrimbleDini
 * opens the raw file and runs the conversion inside ReplaceOutputFile.
 */
#include "shell/formats/trimbledini.h"

#include "common/data/cataloguelines.h"
#include "common/data/fieldreaders.h"
#include "common/data/undef.h"
#include "platform/cp1252.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <fstream>
#include <istream>

namespace kvp::formats {

namespace {

// Indexes into the array of eight values. FormatLevellingRecord receives the array as it is, so
// the order here is part of the output format.
enum Value { Rb, Rf, Rz, HD, Z, dz, Sh, Db };

// The real of columns from..from+17 (1-based); undefined when it cannot be read.
double valueAt(const QString& line, int from) {
    // On a line that ends before these columns the text is simply shorter or empty, so a short
    // line needs no length check.
    const QString text = line.mid(from - 1, 18);
    double v = undefReal;
    int pos = 1;
    int status = 0;
    ReadRealField(text, v, pos, status);
    return status == fieldOk ? v : undefReal;
}

} // namespace

ConversionResult ConvertTrimbleDini(std::istream& in, std::ostream& out) {
    RecordLineWriter lines(out);
    const RecordDecimals decimals = ProjectRecordDecimals();
    std::array<double, 8> v{};
    v.fill(undefReal);
    bool heldBefore = false;
    std::string bytes;
    while (ReadByteLine(in, bytes)) {
        const QString line = platform::decodeCp1252(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
        // A blank line is passed over before heldBefore is touched, so it does not separate a held
        // foresight from its partner.
        if (line.trimmed().isEmpty()) continue;
        // A held value lasts for one further non-blank line, whatever its kind.
        if (!heldBefore) v.fill(undefReal);
        bool held = false;
        const QString kind = line.mid(17, 3);
        if (kind == u"TO ") {
            lines.add(QStringLiteral(" 8 ") + line.mid(21, 27));
        } else if (kind == u"KD1" || kind == u"KD2") {
            QString number;
            int pos = 1;
            int status = 0;
            ReadTextField(line.mid(21, 27), number, pos, status);
            if (status != fieldOk) number.clear();
            const QString tag1 = line.mid(49, 2);
            const QString tag2 = line.mid(72, 2);
            const QString tag3 = line.mid(95, 2);
            if (tag1 == u"Rb") v[Rb] = valueAt(line, 53);
            else if (tag1 == u"Rf") {
                v[Rf] = valueAt(line, 53);
                held = true;
            } else if (tag1 == u"Rz") v[Rz] = valueAt(line, 53);
            else if (tag1 == u"Sh") v[Sh] = valueAt(line, 53);
            else if (tag1 == u"Db") v[Db] = valueAt(line, 53);
            // The second and third tags are read on a foresight line as well, so its distance is
            // held along with Rf.
            if (tag2 == u"HD") v[HD] = valueAt(line, 76);
            else if (tag2 == u"dz") v[dz] = valueAt(line, 76);
            if (tag3 == u"Z ") v[Z] = valueAt(line, 99);
            // After a held line with Rf 1.2345, a next line with only a Z value gives one
            // levelling line with both, under the number of the second.
            if (!held) lines.add(FormatLevellingRecord(number, v, decimals));
        }
        heldBefore = held;
    }
    ConversionResult result;
    result.ok = lines.finish();
    result.records = lines.count();
    return result;
}

ConversionResult ReadTrimbleDini(const QString& rawFile, const QString& outputFile) {
    std::ifstream in(QFile::encodeName(rawFile).toStdString(), std::ios::binary);
    if (!in || !QFileInfo(rawFile).isFile()) return {false, 0, MissingRawFileMessage(rawFile)};
    return ReplaceOutputFile(outputFile, [&](std::ostream& out) { return ConvertTrimbleDini(in, out); });
}

} // namespace kvp::formats
