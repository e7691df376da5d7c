/*
 * Converts a DC file into catalogue lines, one record at a time. ConvertTrimbleDc decodes each
 * line and gives it to a single DcConverter, whose convert chooses a handler from the first two
 * characters. Handlers leave units, instrument constants, target height and a face-one reading
 * behind for later records, so the result depends on the records coming in file order. A
 * RecordError thrown by a handler stops the run and becomes a message with the line number.
 * ReadTrimbleDc adds the opening of the raw file and the replacement of the output file.
 */
#include "shell/formats/trimbledc.h"

#include "common/data/cataloguelines.h"
#include "common/data/undef.h"
#include "platform/cp1252.h"

#include <QFile>
#include <QFileInfo>

#include <fstream>
#include <istream>
#include <stdexcept>

namespace kvp::formats {

namespace {

// A record that cannot be converted: the text says what was wrong.
struct RecordError {
    QString what;
};

// The decimals of the reader's output: angles 4, the rest 3; coordinates of 66 records 7.
RecordDecimals dcDecimals(int coordDecimals = 3) {
    RecordDecimals d;
    d.coord = coordDecimals;
    d.height = 3;
    d.angle = 4;
    d.distance = 3;
    d.instrHeight = 3;
    return d;
}

// Holds the running state of one input file. Nothing resets that state, so each conversion needs a
// new instance, and the writer passed in must outlive it because only a reference is kept.
class DcConverter {
  public:
    DcConverter(RecordLineWriter& out, const TrimbleDcOptions& options) : m_out(out), m_options(options) {}

    void convert(const QString& line) {
        m_line = line;
        const QString type = line.left(2);
        const bool obs = m_options.data == TrimbleDcData::Observations;
        // Unit and job records are handled in both modes, since point lines need the coordinate
        // order from the 00 record. A type that matches no branch is skipped without an error.
        if (type == u"00") readUnits();
        else if (type == u"10") m_out.add(QStringLiteral(" 1 ") + field(5));
        else if (!obs) {
            if (type == u"69") pointLine(3);
            else if (type == u"66") pointLine(7);
        } else if (type == u"75") instrumentOld();
        else if (type == u"E4") instrumentNew();
        else if (type == u"D2") atmosphere();
        else if (type == u"02") station02();
        else if (type == u"E0") stationE0();
        else if (type == u"77") target();
        else if (type == u"79") observation(false);
        else if (type == u"D9") observation(true);
    }

  private:
    // The 16 characters from position p (1-based), as far as the line has them.
    QString field(int p, int length = 16) const { return m_line.mid(p - 1, length); }
    QString trimmedField(int p, int length = 16) const { return field(p, length).trimmed(); }

    // A field that must hold a number.
    double number(int p) const {
        double v = 0;
        if (!ParseDecimal(field(p), v))
            throw RecordError{QStringLiteral("feltet ved position %1 (\"%2\") er ikke et tal").arg(p).arg(field(p).trimmed())};
        return v;
    }
    // A field that may be empty (then def).
    double numberOr(int p, double def) const { return field(p).trimmed().isEmpty() ? def : number(p); }

    int unitCode(int position) const {
        if (position > m_line.size()) return 0; // a short 00 record leaves the rest as it was
        const QChar c = m_line.at(position - 1);
        if (c.unicode() < '0' || c.unicode() > '9')
            throw RecordError{QStringLiteral("enhedskoden ved position %1 er ikke et ciffer").arg(position)};
        return c.unicode() - '0';
    }

    void readUnits() {
        const int angle = unitCode(41);
        // The codes at 42 and 46 are not kept; the calls only make a character that is not a digit
        // stop the conversion.
        unitCode(42);
        m_pressureCode = unitCode(43);
        m_temperatureCode = unitCode(44);
        m_coordinateOrder = unitCode(45);
        // An angle code other than 1 or 2 leaves m_circle as it was.
        unitCode(46);
        if (angle == 1) m_circle = 360;
        else if (angle == 2) m_circle = 400;
    }

    // The constants j and n are taken from every such record, but the info line is written once
    // per file. The flag is shared with instrumentNew, so a file with both record types reports
    // only the first one.
    void instrumentOld() {
        m_j = number(44);
        m_n = number(60);
        if (m_instrumentReported) return;
        m_instrumentReported = true;
        m_out.add(QStringLiteral(" 8 Instrumenttype..: ") + field(5) + QStringLiteral(" Serienr...: ") + field(21, 6) +
                  QStringLiteral(" j:") + field(44) + QStringLiteral(" n:") + field(60));
    }

    void instrumentNew() {
        m_j = number(64);
        m_n = number(80);
        if (m_instrumentReported) return;
        m_instrumentReported = true;
        m_out.add(QStringLiteral(" 8 Instr Type..: ") + trimmedField(5) + QStringLiteral(" Serienr...: ") +
                  trimmedField(21, 6) + QStringLiteral(" Firmware: ") + trimmedField(31) + QStringLiteral(" j:") +
                  field(64) + QStringLiteral(" n:") + field(80));
    }

    // Sets the current ppm, either straight from the field at 53, which writes no line, or
    // computed from pressure and temperature. The value is reported and compared with the previous
    // one; observation does not apply it to the distances.
    void atmosphere() {
        const double previous = m_ppm;
        if (!trimmedField(53).isEmpty()) {
            m_ppm = number(53);
            return;
        }
        double p = number(5);
        double t = number(21);
        // Both conversions must come before the formula, which expects degrees Celsius and a
        // pressure that it scales by 0.75 itself: with code 2 a temperature of 68 becomes 20, and
        // with code 1 a pressure of 750 becomes 1000.
        if (m_temperatureCode == 2) t = (t - 32) / 1.8;
        if (m_pressureCode == 1) p = p * 1000 / 750;
        // At exactly -273 the divisor is zero; throwing here gives a message with the line number
        // instead of an infinite ppm.
        if (t + 273 == 0) throw RecordError{QStringLiteral("temperaturen giver division med nul")};
        // With the starting constants, p = 1013 and t = 20 give 273.878 - 759.75 * 105.861 / 293,
        // about -0.62.
        m_ppm = m_j - (p * 750 / 1000 * m_n) / (t + 273);
        if (m_ppm != previous)
            m_out.add(QStringLiteral(" 8 Tryk: ") + QString::asprintf("%5.0f", p) + QStringLiteral(" Temp: ") +
                      QString::asprintf("%3.0f", t) + QStringLiteral(" beregnet ppm:") +
                      QString::asprintf("%3.0f", m_ppm));
    }

    static QString orDashes(const QString& t) { return t.isEmpty() ? QStringLiteral("-----") : t; }

    void station(const QString& number, const QString& code, double height) {
        SetupFields f;
        f.number = number;
        f.code = code;
        f.instrumentHeight = height;
        f.repetitions = {0, 0, 0, 0};
        m_out.add(FormatSetupRecord(f, dcDecimals()));
    }

    // An 02 record may lack number, code and height: the texts become dashes and the height
    // undefined. An E0 record has no code field here, and its height must be a number.
    void station02() { station(orDashes(trimmedField(5)), orDashes(trimmedField(85)), numberOr(69, undefReal)); }
    void stationE0() { station(trimmedField(5), QStringLiteral("-----"), number(21)); }

    // The target height stays in force for the observations that follow, until the next 77 record.
    // The field at 37 is only checked to be a number.
    void target() {
        m_targetHeight = number(5);
        const double constant = number(21);
        number(37);
        // Only a change of the constant is reported. Since the comparison starts from 0, a first
        // constant of 0 writes nothing.
        if (constant != m_prismConstant)
            m_out.add(QStringLiteral(" 8 Prismekonstant: ") + QString::asprintf("%5.0f", constant));
        m_prismConstant = constant;
    }

    // Builds one observation line from a 79 or D9 record. Blank angles and distances become
    // undefined rather than zero, and the target height comes from the last 77 record.
    void observation(bool d9) {
        ObservationFields f;
        f.number = trimmedField(21);
        f.code = orDashes(trimmedField(85));
        double h = numberOr(69, undefReal);
        double v = numberOr(53, undefReal);
        double sd = numberOr(37, undefReal);
        // A negative direction is brought into the circle: -10 becomes 390 when the circle is 400.
        // The undefined value is tested first so that it is never shifted.
        if (!IsUndef(h) && h < 0) h += m_circle;
        if (d9) {
            const QString face = m_line.mid(2, 2);
            if (m_options.averageFaces) {
                // A face-one record is only stored here, and a second one replaces it. It reaches
                // the output through the next F2 record, whose point number and code are used; the
                // two numbers are not compared.
                if (face == u"F1") {
                    m_h1 = h;
                    m_v1 = v;
                    m_sd1 = sd;
                    m_haveFaceOne = true;
                    return;
                }
                if (face != u"F2") return;
                averageWithFaceOne(h, v, sd);
            }
            // The mean of two directions near zero can lie just above the full circle, because
            // averageWithFaceOne lifts one of them by a whole turn.
            if (!IsUndef(h) && h > m_circle) h -= m_circle;
            if (!IsUndef(v) && v > m_circle) v -= m_circle;
        }
        f.horizontalAngle = h;
        f.zenithAngle = v;
        f.slopeDistance = sd;
        f.targetHeight = m_targetHeight;
        m_out.add(FormatObservationRecord(f, dcDecimals()));
    }

    // Face two reduced to face one and, when a face-one record came before it, the mean of
    // the two. A value missing in either face stays missing.
    void averageWithFaceOne(double& h, double& v, double& sd) {
        const double c = m_circle;
        // With a circle of 400, a face-two direction of 200.004 reduces to 0.004, and a zenith
        // angle of 300.002 to 99.998.
        if (!IsUndef(h)) {
            h -= c / 2;
            if (h < 0) h += c;
        }
        if (!IsUndef(v)) v = c - v;
        // Without a stored face-one record the reduced face-two values are written alone. Clearing
        // the flag lets each stored reading be used once.
        if (!m_haveFaceOne) return;
        m_haveFaceOne = false;
        double h1 = m_h1;
        if (IsUndef(h) || IsUndef(h1)) h = undefReal;
        else {
            // Directions on either side of zero must be put on the same turn before averaging. For
            // 0.004 and 399.998 the first becomes 400.004 and the mean 400.001, which observation
            // turns into 0.001; a plain mean would give 200.001, the opposite direction.
            if (h < 1 && h1 > c - 1) h += c;
            if (h1 < 1 && h > c - 1) h1 += c;
            h = (h + h1) / 2;
        }
        v = IsUndef(v) || IsUndef(m_v1) ? undefReal : (v + m_v1) / 2;
        sd = IsUndef(sd) || IsUndef(m_sd1) ? undefReal : (sd + m_sd1) / 2;
    }

    // Blank coordinates count as 0 here, not as undefined. Without order code 2 the field at 37
    // goes first and the one at 21 second; with code 2 the swap puts the field at 21 first.
    void pointLine(int coordDecimals) {
        PointOrXyzFields f;
        f.number = orDashes(trimmedField(5));
        f.code = orDashes(trimmedField(69));
        double a = numberOr(21, 0);
        double b = numberOr(37, 0);
        f.third = numberOr(53, 0);
        if (m_coordinateOrder == 2) std::swap(a, b);
        f.first = b;
        f.second = a;
        f.i1 = undefInt;
        f.i2 = undefInt;
        m_out.add(FormatPointRecordShort(f, dcDecimals(coordDecimals)));
    }

    RecordLineWriter& m_out;
    const TrimbleDcOptions m_options;
    QString m_line;
    // Full circle in the angle unit of the file. It is 0 until a 00 record with angle code 1 or 2
    // arrives, and until then the wrapping in observation changes nothing.
    double m_circle = 0;
    int m_pressureCode = 0, m_temperatureCode = 0, m_coordinateOrder = 0;
    double m_j = 273.878, m_n = 105.861;
    double m_ppm = 0;
    double m_targetHeight = 0, m_prismConstant = 0;
    bool m_instrumentReported = false;
    double m_h1 = 0, m_v1 = 0, m_sd1 = 0;
    bool m_haveFaceOne = false;
};

} // namespace

ConversionResult ConvertTrimbleDc(std::istream& in, std::ostream& out, const TrimbleDcOptions& options,
                                  const QString& name) {
    RecordLineWriter lines(out);
    DcConverter converter(lines, options);
    ConversionResult result;
    std::string bytes;
    int64_t lineNumber = 0;
    while (ReadByteLine(in, bytes)) {
        // Counts every line read, including skipped types, so the number in an error message
        // matches the raw file.
        ++lineNumber;
        const QString line = platform::decodeCp1252(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
        try {
            converter.convert(line);
        } catch (const RecordError& e) {
            lines.finish();
            result.records = lines.count();
            result.message = QStringLiteral("Fejl i datafilen %1, linie %2 (post %3): %4")
                                 .arg(name)
                                 .arg(lineNumber)
                                 .arg(line.left(2))
                                 .arg(e.what);
            return result;
        }
    }
    result.ok = lines.finish();
    result.records = lines.count();
    return result;
}

ConversionResult ReadTrimbleDc(const QString& rawFile, const QString& outputFile, TrimbleDcData data,
                               bool averageFaces) {
    std::ifstream in(QFile::encodeName(rawFile).toStdString(), std::ios::binary);
    // The isFile test is needed because opening a directory as a stream can succeed on some
    // platforms.
    if (!in || !QFileInfo(rawFile).isFile()) return {false, 0, MissingRawFileMessage(rawFile)};
    TrimbleDcOptions options;
    options.data = data;
    options.averageFaces = averageFaces;
    return ReplaceOutputFile(outputFile,
                             [&](std::ostream& out) { return ConvertTrimbleDc(in, out, options, rawFile); });
}

} // namespace kvp::formats
