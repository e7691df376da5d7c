/*
 * Converts two XML survey formats into record lines while the input is scanned, without building a
 * document tree. runScan feeds each XML event to a converter, which gathers values in its members
 * from start tags and text and writes most records at end tags. The members keep their values from
 * one element to the next, so the order of elements in the input decides what a record holds. The
 * Read functions add the files around this: they check the input, choose the output name and run
 * the conversion through ReplaceOutputFile.
 */
#include "shell/formats/landxmlreader.h"

#include "common/data/cataloguelines.h"
#include "common/data/filekinds.h"
#include "common/data/linefields.h"
#include "common/data/undef.h"
#include "shell/formats/xmlscanner.h"

#include <QFile>
#include <QFileInfo>

#include <charconv>
#include <deque>
#include <cmath>
#include <fstream>
#include <istream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kvp::formats {

namespace {

// An attribute that must be a number and is not.
struct AttributeError {
    // Holds the line and the attribute; runScan puts the file name in front.
    QString what;
};

std::string_view trimmed(std::string_view s) {
    // The cast matters where char is signed: bytes of UTF-8 letters would be negative there and
    // count as blanks.
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ')
        s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ')
        s.remove_suffix(1);
    return s;
}

double attributeNumber(const XmlEvent& e, const XmlAttribute& a) {
    std::string_view t = trimmed(a.value);
    // from_chars does not take a leading plus sign, so "+12.5" is read as "12.5".
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    double v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole text must be used up, so "12.5m" is refused. The finite test is needed because
    // from_chars accepts "inf" and "nan".
    if (t.empty() || ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v))
        throw AttributeError{QStringLiteral("linie %1: %2=\"%3\" er ikke et tal")
                                 .arg(e.line)
                                 .arg(QString::fromUtf8(a.name.data(), qsizetype(a.name.size())),
                                      QString::fromUtf8(a.value.data(), qsizetype(a.value.size())))};
    return v;
}

// A description as a code: trimmed, with blanks, commas and semicolons turned into "_".
std::string descriptionCode(std::string_view desc) {
    std::string code(trimmed(desc));
    // Each character is replaced by itself: " Skel, nord" becomes "Skel__nord", with one "_" for
    // the comma and one for the blank.
    for (char& c : code)
        if (c == ' ' || c == ',' || c == ';') c = '_';
    return code;
}

QString utf8(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The short point record of a point read from either format.
QString shortPointRecord(const std::string& name, const std::string& code, double n, double e, double z,
                         const RecordDecimals& decimals) {
    PointOrXyzFields f;
    f.number = utf8(name);
    f.code = utf8(code);
    f.first = n;
    f.second = e;
    f.third = z;
    // Neither format's converter supplies these two integers.
    f.i1 = undefInt;
    f.i2 = undefInt;
    return FormatPointRecordShort(f, decimals);
}

// Three reals from a text, each undefined when it cannot be read.
void readTriple(std::string_view text, int& pos, double& a, double& b, double& c, bool& thirdRead) {
    // Each scan sets status anew and moves pos on, so a failed field does not stop the next one
    // from being tried. The caller starts pos at 1 and learns only whether the third value was
    // read.
    int status = 0;
    linefields::ScanRealField(text, a, pos, status);
    if (status != fieldOk) a = undefReal;
    linefields::ScanRealField(text, b, pos, status);
    if (status != fieldOk) b = undefReal;
    linefields::ScanRealField(text, c, pos, status);
    thirdRead = status == fieldOk;
    if (!thirdRead) c = undefReal;
}

// What a CgPoint leaves behind for later elements that refer to it by name.
struct StoredPoint {
    std::string code;
    double n = undefReal, e = undefReal, z = undefReal;
};

// Code and instrument height of a set-up, kept under its station name until a TargetPoint names
// it.
struct StoredSetup {
    std::string code;
    double height = undefReal;
};

// The values index the m_open flags, so Count must stay last to give the size of that array.
enum class Element {
    Other,
    CgPoint,
    InstrumentSetup,
    ObservationGroup,
    RawObservation,
    TargetPoint,
    PlanFeature,
    Parcel,
    Line,
    IrregularLine,
    Start,
    End,
    PntList3D,
    Curve,
    Center,
    Count
};

// The comparison is exact and the table is in upper case, so names must arrive in upper case.
// Anything not listed gives Other and is passed over.
Element elementOf(const std::string& name) {
    struct Entry {
        std::string_view name;
        Element element;
    };
    static constexpr Entry names[] = {
        {"CGPOINT", Element::CgPoint},         {"INSTRUMENTSETUP", Element::InstrumentSetup},
        {"OBSERVATIONGROUP", Element::ObservationGroup}, {"RAWOBSERVATION", Element::RawObservation},
        {"TARGETPOINT", Element::TargetPoint}, {"PLANFEATURE", Element::PlanFeature},
        {"PARCEL", Element::Parcel},           {"LINE", Element::Line},
        {"IRREGULARLINE", Element::IrregularLine}, {"START", Element::Start},
        {"END", Element::End},                 {"PNTLIST3D", Element::PntList3D},
        {"CURVE", Element::Curve},             {"CENTER", Element::Center}};
    for (const Entry& n : names)
        if (n.name == name) return n.element;
    return Element::Other;
}

// Builds LandXML records from a set of open-element flags and the values last read. An attribute
// missing from an element generally leaves the member as an earlier element set it; only the
// feature code and the names of Start and End get a default first.
class LandXmlConverter {
  public:
    LandXmlConverter(RecordLineWriter& out, const LandXmlOptions& options)
        : m_out(out), m_options(options), m_decimals(ProjectRecordDecimals()) {}

    // Returns true throughout; a conversion is stopped from here only by the AttributeError that
    // attributeNumber throws.
    bool handle(const XmlEvent& e) {
        switch (e.part) {
        case XmlPart::StartTag:
        case XmlPart::EmptyTag: {
            const Element el = elementOf(e.name);
            if (el == Element::Other) return true;
            start(el, e);
            // An empty tag has no end part: its start actions ran, its end actions do not,
            // and the element is no longer open.
            if (e.part == XmlPart::EmptyTag) open(el) = false;
            return true;
        }
        case XmlPart::EndTag:
            end(elementOf(e.name));
            return true;
        case XmlPart::Text:
        case XmlPart::CData:
            content(e.text);
            return true;
        }
        return true;
    }

  private:
    bool& open(Element el) { return m_open[int(el)]; }
    bool isOpen(Element el) const { return m_open[int(el)]; }

    // Stores values and set-ups but writes no record. Attribute names are matched by a part of the
    // name, and when several match the same member, the last one in the tag wins.
    void start(Element el, const XmlEvent& e) {
        open(el) = true;
        switch (el) {
        case Element::CgPoint:
            for (const XmlAttribute& a : e) {
                if (a.name.find("NAME") != std::string::npos) m_name = a.value;
                if (a.name.find("CODE") != std::string::npos) m_code = a.value;
                // An empty description leaves the code as it was (a writer that puts the
                // origin into desc writes desc="" for points without one).
                if (a.name.find("DESC") != std::string::npos && !trimmed(a.value).empty())
                    m_code = descriptionCode(a.value);
            }
            break;
        case Element::InstrumentSetup:
            for (const XmlAttribute& a : e) {
                if (a.name.find("ID") != std::string::npos) m_code = a.value; // INSTRUMENTDETAILSID too
                if (a.name.find("STATIONNAME") != std::string::npos) m_name = a.value;
                if (a.name.find("INSTRUMENTHEIGHT") != std::string::npos) m_instrumentHeight = attributeNumber(e, a);
                // The azimuth is not kept, but a value that is not a number still ends the
                // conversion.
                if (a.name.find("ORIENTATIONAZIMUTH") != std::string::npos) attributeNumber(e, a);
            }
            // Done after the loop, when name, code and height have all been read. The first set-up
            // of a station name is kept, and later ones with that name change nothing here.
            m_setups.try_emplace(m_name, StoredSetup{m_code, m_instrumentHeight});
            break;
        case Element::RawObservation:
            for (const XmlAttribute& a : e) {
                if (a.name.find("TARGETHEIGHT") != std::string::npos) m_targetHeight = attributeNumber(e, a);
                if (a.name.find("HORIZANGLE") != std::string::npos) m_h = attributeNumber(e, a);
                if (a.name.find("ZENITHANGLE") != std::string::npos) m_v = attributeNumber(e, a);
                if (a.name.find("SLOPEDISTANCE") != std::string::npos) m_sd = attributeNumber(e, a);
            }
            break;
        case Element::TargetPoint:
            for (const XmlAttribute& a : e) {
                // The point may be given by name or by reference; either becomes the key for the
                // lookups at the end tag.
                if (a.name.find("NAME") != std::string::npos || a.name.find("PNTREF") != std::string::npos)
                    m_name = a.value;
                if (a.name.find("DESC") != std::string::npos) m_code = descriptionCode(a.value);
            }
            break;
        case Element::PlanFeature:
        case Element::Parcel:
            // The code used when the feature has no name attribute.
            m_featureCode = "100";
            // The code is the part of the name before the first "_": "210_12" gives "210". Without
            // "_" the whole name is taken.
            for (const XmlAttribute& a : e)
                if (a.name.find("NAME") != std::string::npos) m_featureCode = a.value.substr(0, a.value.find('_'));
            break;
        case Element::Start:
        case Element::End:
            // The name used when the tag has no point reference.
            m_name = "1";
            for (const XmlAttribute& a : e)
                if (a.name.find("PNTREF") != std::string::npos) m_name = a.value;
            break;
        default:
            break;
        }
    }

    void content(std::string_view text) {
        // The text of these elements is a coordinate triple. It is stored before the end tag
        // comes, which is where it is used.
        if (isOpen(Element::CgPoint) || isOpen(Element::TargetPoint) || isOpen(Element::Center) ||
            isOpen(Element::Start) || isOpen(Element::End)) {
            int pos = 1;
            bool third = false;
            readTriple(text, pos, m_n, m_e, m_z, third);
        }
        // The list is read only for geometry coding. The triples go into local variables first, so
        // an incomplete one at the end does not disturb the last whole point.
        if (m_options.geometryCoding && isOpen(Element::IrregularLine) && isOpen(Element::PntList3D)) {
            int pos = 1;
            int64_t last = 0;
            for (;;) {
                double n, e, z;
                bool third = false;
                readTriple(text, pos, n, e, z, third);
                // The list ends at the first triple without a third value; one or two numbers left
                // over give no point.
                if (!third) break;
                m_n = n;
                m_e = e;
                m_z = z;
                m_code = m_featureCode + ".2";
                last = addPoint();
            }
            // Only a line of this list takes the end code.
            m_code = m_featureCode + ".9";
            // Works because the last line is still held by the writer. With feature code 100,
            // three triples give 100.2, 100.2 and 100.9, and a single triple gives just 100.9.
            if (last > 0) m_out.replaceLast(last, pointLine());
        }
    }

    void end(Element el) {
        switch (el) {
        case Element::CgPoint:
            open(el) = false;
            // Points are written only when neither observations nor geometry coding is asked for,
            // but they are stored in every mode for later lookups.
            if (!m_options.geometryCoding && !m_options.observations) addPoint();
            m_points.push_back({m_name, StoredPoint{m_code, m_n, m_e, m_z}});
            break;
        case Element::RawObservation: {
            // m_name was set by the TargetPoint inside this observation. If that point is known,
            // its code takes the place of the one from the description.
            if (const StoredPoint* p = findPoint(m_name)) m_code = p->code;
            if (m_options.observations) {
                ObservationFields f;
                f.number = utf8(m_name);
                f.code = utf8(m_code);
                f.horizontalAngle = m_h;
                f.zenithAngle = m_v;
                f.targetHeight = m_targetHeight;
                f.slopeDistance = m_sd;
                f.eccentricityAlong = 0;
                f.eccentricityAcross = 0;
                m_out.add(FormatObservationRecord(f, m_decimals));
            }
            open(el) = false;
            break;
        }
        case Element::TargetPoint: {
            open(el) = false;
            // Inside a RawObservation the TargetPoint is the point aimed at, and its name is left
            // for that element's end. Outside one it stands for the set-up, and a set-up record is
            // made from it.
            if (isOpen(Element::RawObservation)) break;
            const auto it = m_setups.find(m_name);
            // For an unknown station the height and code stay as last read.
            if (it != m_setups.end()) {
                m_instrumentHeight = it->second.height;
                m_code = it->second.code;
            }
            if (m_options.observations) {
                SetupFields f;
                f.number = utf8(m_name);
                f.code = utf8(m_code);
                f.instrumentHeight = m_instrumentHeight;
                f.repetitions = {1, 1, 1, 1};
                m_out.add(FormatSetupRecord(f, m_decimals));
            }
            break;
        }
        case Element::Start:
            open(el) = false;
            // The lookup must come before the code is put together, as it can replace the feature
            // code. If the point referred to has code 210, the start of a Line becomes 210.1 and
            // that of a Curve 210.3.
            lookUpFeaturePoint();
            m_code = m_featureCode + (isOpen(Element::Curve) ? ".3" : ".1");
            if ((isOpen(Element::Line) || isOpen(Element::Curve)) && m_options.geometryCoding) addPoint();
            break;
        case Element::End:
            open(el) = false;
            lookUpFeaturePoint();
            m_code = m_featureCode + ".9";
            // The coordinates and codes have been updated even when no line is written, and later
            // elements go on from them.
            if ((isOpen(Element::Line) || isOpen(Element::Curve)) && m_options.geometryCoding) addPoint();
            break;
        case Element::Center:
            open(el) = false;
            // The coordinates come from the element's own text, without a lookup. Start, Center
            // and End of a curve, in that order and all with feature code 210, give 210.3, 210.3
            // and 210.9.
            m_code = m_featureCode + ".3";
            if (isOpen(Element::Curve) && m_options.geometryCoding) addPoint();
            break;
        case Element::Other:
        case Element::Count:
            break;
        default:
            open(el) = false;
            break;
        }
    }

    void lookUpFeaturePoint() {
        const StoredPoint* p = findPoint(m_name);
        // For an unknown name the coordinates from the element's own text and the current feature
        // code remain in use.
        if (!p) return;
        m_n = p->n;
        m_e = p->e;
        m_z = p->z;
        // This code stays in force until another point is found or a new PlanFeature or Parcel
        // begins.
        m_featureCode = p->code;
    }

    // The first CgPoint of that name read so far. The index is brought up to date only when
    // a lookup needs it, so a file of CgPoints alone builds none.
    const StoredPoint* findPoint(const std::string& name) {
        // Goes on where the last lookup stopped: with points 0 to 2 indexed and five read, only 3
        // and 4 are added. try_emplace keeps the earlier position when a name comes again.
        for (; m_pointsIndexed < m_points.size(); ++m_pointsIndexed)
            m_pointIndex.try_emplace(m_points[m_pointsIndexed].first, m_pointsIndexed);
        const auto it = m_pointIndex.find(name);
        return it == m_pointIndex.end() ? nullptr : &m_points[it->second].second;
    }

    QString pointLine() const { return shortPointRecord(m_name, m_code, m_n, m_e, m_z, m_decimals); }

    int64_t addPoint() { return m_out.add(pointLine()); }

    RecordLineWriter& m_out;
    const LandXmlOptions m_options;
    const RecordDecimals m_decimals;
    // One flag for each kind of element, not a depth: the end of an inner element closes an outer
    // one of the same kind.
    bool m_open[int(Element::Count)] = {};
    std::string m_name, m_code, m_featureCode;
    double m_n = undefReal, m_e = undefReal, m_z = undefReal;
    double m_instrumentHeight = undefReal, m_targetHeight = undefReal;
    double m_h = undefReal, m_v = undefReal, m_sd = undefReal;
    // The CgPoints in file order; the first entry of a name wins, as a lookup in file order
    // would find it.
    // (A deque: its elements never move, so the index can refer to their names.)
    std::deque<std::pair<std::string, StoredPoint>> m_points;
    // The keys are views of the names stored in m_points, so those entries must not be removed or
    // renamed while the index is in use.
    std::unordered_map<std::string_view, std::size_t> m_pointIndex;
    std::size_t m_pointsIndexed = 0;
    std::unordered_map<std::string, StoredSetup> m_setups;
};

// Builds HeXML records. A point is written at its end tag with the name, code and coordinates
// gathered so far, while an attribute line goes out at once and therefore comes before the record
// of the point around it.
class HeXmlConverter {
  public:
    HeXmlConverter(RecordLineWriter& out) : m_out(out), m_decimals(ProjectRecordDecimals()) {}

    bool handle(const XmlEvent& e) {
        if (e.part == XmlPart::EndTag) {
            if (e.name == "POINT") addPoint();
            return true;
        }
        // An empty tag has no end tag, so a POINT given that way sets the name but writes no
        // point.
        if (e.part != XmlPart::StartTag && e.part != XmlPart::EmptyTag) return true;
        if (e.name == "POINT") {
            if (const XmlAttribute* a = FindAttribute(e, "UNIQUEID")) {
                m_name = a->value;
                // A blank in the number becomes "_": "A 12" is written as "A_12".
                for (char& c : m_name)
                    if (c == ' ') c = '_';
            }
        } else if (e.name == "POINTCODE") {
            for (const XmlAttribute& a : e)
                if (a.name == "CODE") m_code = a.value;
        } else if (e.name == "ATTRIBUTE") {
            // A missing NAME or VALUE gives an empty text, not an error. "Dybde" with "1.2"
            // becomes "80 Dybde: 1.2".
            const XmlAttribute* name = FindAttribute(e, "NAME");
            const XmlAttribute* value = FindAttribute(e, "VALUE");
            m_out.add(QStringLiteral("80 ") + (name ? utf8(name->value) : QString()) + QStringLiteral(": ") +
                      (value ? utf8(value->value) : QString()));
        } else if (e.name == "GRID") {
            // These names are compared whole, and a coordinate that is missing keeps its earlier
            // value.
            for (const XmlAttribute& a : e) {
                if (a.name == "N") m_n = attributeNumber(e, a);
                else if (a.name == "E") m_e = attributeNumber(e, a);
                else if (a.name == "HGHTE") m_z = attributeNumber(e, a);
            }
        }
        return true;
    }

  private:
    void addPoint() { m_out.add(shortPointRecord(m_name, m_code, m_n, m_e, m_z, m_decimals)); }

    RecordLineWriter& m_out;
    const RecordDecimals m_decimals;
    std::string m_name, m_code;
    double m_n = undefReal, m_e = undefReal, m_z = undefReal;
};

// Runs a converter over the input and turns the outcome into a result. The converter must write to
// the same lines object, since this function finishes it and takes the record count from it.
template <typename Converter>
ConversionResult runScan(std::istream& in, RecordLineWriter& lines, Converter& converter, const QString& name) {
    ConversionResult result;
    QString attributeError;
    const XmlScanResult scan = ScanXml(in, [&](const XmlEvent& e) {
        // The exception is caught inside the callback, so it does not have to pass through the
        // scanner.
        try {
            return converter.handle(e);
        } catch (const AttributeError& error) {
            attributeError = error.what;
            return false;
        }
    });
    // Called after a failed scan too, so that the count matches the lines handed to the stream.
    const bool written = lines.finish();
    result.records = lines.count();
    if (!attributeError.isEmpty()) {
        // Both texts go in with one call, so a percent sign in the file name is not taken for a
        // place marker.
        result.message = QStringLiteral("Datafilen: %1, %2").arg(name, attributeError);
    } else if (!scan.ok) {
        result.message = scan.line > 0 ? QStringLiteral("Datafilen: %1 kan ikke læses, linie %2: %3")
                                             .arg(name)
                                             .arg(scan.line)
                                             .arg(scan.error)
                                       : QStringLiteral("Datafilen: %1 kan ikke læses: %2").arg(name, scan.error);
    } else {
        result.ok = written;
    }
    return result;
}

ConversionResult readXmlFile(const QString& xmlFile, const QString& outputName, bool observations,
                             const std::function<ConversionResult(std::istream&, std::ostream&)>& convert) {
    std::ifstream in(QFile::encodeName(xmlFile).toStdString(), std::ios::binary);
    // A folder can be opened as a stream on Linux, so the test for a regular file is needed as
    // well.
    if (!in || !QFileInfo(xmlFile).isFile()) return {false, 0, MissingRawFileMessage(xmlFile)};
    // The kind decides how the typed name is completed, so observations and raw data can get
    // different file names.
    const QString output = ExpandSuiteFileName(outputName, observations ? kindObservation : kindRawData);
    return ReplaceOutputFile(output, [&](std::ostream& out) { return convert(in, out); });
}

} // namespace

ConversionResult ConvertLandXml(std::istream& in, std::ostream& out, const LandXmlOptions& options,
                                const QString& name) {
    RecordLineWriter lines(out);
    // The converter keeps a reference to lines, which must therefore be created first.
    LandXmlConverter converter(lines, options);
    return runScan(in, lines, converter, name);
}

ConversionResult ConvertHeXml(std::istream& in, std::ostream& out, const QString& name) {
    RecordLineWriter lines(out);
    HeXmlConverter converter(lines);
    return runScan(in, lines, converter, name);
}

ConversionResult ReadLandXml(const QString& xmlFile, const QString& outputName, bool observations,
                             bool geometryCoding) {
    LandXmlOptions options;
    options.observations = observations;
    options.geometryCoding = geometryCoding;
    return readXmlFile(xmlFile, outputName, observations, [&](std::istream& in, std::ostream& out) {
        return ConvertLandXml(in, out, options, xmlFile);
    });
}

ConversionResult ReadHeXml(const QString& xmlFile, const QString& outputName, bool observations) {
    // Here observations affects only the output name; the records are the same either way.
    return readXmlFile(xmlFile, outputName, observations,
                       [&](std::istream& in, std::ostream& out) { return ConvertHeXml(in, out, xmlFile); });
}

} // namespace kvp::formats
