/*
 * Turns command-line words into options, opens the LAS inputs and streams their points or headers
 * as text to one output. RunLasTool parses first and then hands over to Convert or Info, which
 * share OpenInputs and OutputFile. Inputs are opened before the output, so a refused input creates
 * no output file. Text passes through an Output buffer into the FILE that OutputFile holds. That
 * buffer must be empty before commit() closes the file, so the writing functions keep it as a
 * local that flushes when they return.
 */
#include "tools/cloudconv/lasconverter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

namespace kvp::las {

namespace {

// The whole text must be used up, so "12abc", an empty string and a leading blank or plus sign
// fail. from_chars takes only a decimal point, whatever the locale; it also reads "inf" and "nan",
// which isfinite turns away.
bool ReadDouble(const std::string& text, double& v) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    return ec == std::errc() && p == end && std::isfinite(v);
}

bool ReadInteger(const std::string& text, long long& v) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    return ec == std::errc() && p == end;
}

// A negative number is a value, not an option: "-2" does not end a list of files, "-keep_z" does.
bool IsOption(const std::string& a) {
    double ignored = 0;
    return a.size() > 1 && a[0] == '-' && !ReadDouble(a, ignored);
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Judges by the extension alone; compressed points under another name are caught later by the
// format byte in ParseLasHeader.
bool HasLazName(const std::string& file) {
    const std::string ext = Lower(std::filesystem::path(file).extension().string());
    return ext == ".laz";
}

// Decimals that show every step of the scale (0.01 -> 2).
int DecimalsOf(double scale) {
    if (!(scale > 0) || !std::isfinite(scale)) return 3;
    // Taking off 1e-9 keeps a logarithm that lands a hair above a whole number from adding a
    // decimal: 0.001 gives 3, not 4. The upper bound of 10 is the last index of the tables in
    // number().
    const double d = std::ceil(-std::log10(scale) - 1e-9);
    return static_cast<int>(std::clamp(d, 0.0, 10.0));
}

// Gathers text in memory and passes it on in large chunks. It borrows the FILE and never closes
// it. Two of these holding text for one FILE at the same time would write it out of order.
class Output {
public:
    explicit Output(std::FILE* f) : m_file(f) { m_buffer.reserve(capacity + 256); }
    ~Output() { flush(); }
    void add(const char* p, std::size_t n) { m_buffer.append(p, n); }
    void add(char c) { m_buffer.push_back(c); }
    void add(const std::string& s) { m_buffer.append(s); }
    // Fixed-point text through integers: the coordinates are whole steps of the scale, and
    // this is several times faster than formatting the doubles.
    void number(double v, int decimals) {
        static constexpr double powers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
        static constexpr unsigned long long units[] = {1ULL,         10ULL,         100ULL,         1000ULL,
                                                       10000ULL,     100000ULL,     1000000ULL,     10000000ULL,
                                                       100000000ULL, 1000000000ULL, 10000000000ULL};
        const double scaled = v * powers[decimals];
        // Below 9e15 a double still holds every whole number exactly (the limit is 2^53), so
        // llround loses nothing. The negated test also sends NaN to slowNumber().
        if (!(std::fabs(scaled) < 9e15)) return slowNumber(v, decimals);
        long long n = std::llround(scaled);
        if (n < 0) {
            add('-');
            n = -n;
        }
        const unsigned long long u = static_cast<unsigned long long>(n);
        char buf[32];
        auto [p, ec] = std::to_chars(buf, buf + sizeof buf, u / units[decimals]);
        (void)ec;
        add(buf, static_cast<std::size_t>(p - buf));
        if (decimals == 0) return;
        unsigned long long frac = u % units[decimals];
        char digits[16];
        // Filled from the right so that leading zeros stay: 12.05 with two decimals gives u =
        // 1205, a whole part of 12 and frac = 5, written as 05.
        for (int i = decimals - 1; i >= 0; --i) {
            digits[i] = static_cast<char>('0' + frac % 10);
            frac /= 10;
        }
        add('.');
        add(digits, static_cast<std::size_t>(decimals));
    }
    void slowNumber(double v, int decimals) {
        char buf[400];
        // The largest double has 309 digits before the point, so it fits with its sign and ten
        // decimals. The clamp turns a negative error result into no text.
        const int n = std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
        add(buf, static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(sizeof buf) - 1)));
    }
    void integer(long long v) {
        char buf[24];
        auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
        (void)ec;
        add(buf, static_cast<std::size_t>(p - buf));
    }
    void endLine() {
        m_buffer.append("\r\n", 2);
        if (m_buffer.size() >= capacity) flush();
    }
    void flush() {
        if (!m_buffer.empty()) std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_file);
        m_buffer.clear();
    }

private:
    static constexpr std::size_t capacity = 1 << 20;
    std::FILE* m_file;
    std::string m_buffer;
};

void WriteHeaderLines(const LasHeader& header, const std::string& prefix, std::FILE* out) {
    Output o(out);
    for (const std::string& line : HeaderReport(header)) {
        o.add(prefix);
        o.add(line);
        o.endLine();
    }
}

} // namespace

// Walks the words once, each option moving i past the values it takes. After a failure the options
// may be partly filled and must not be used.
bool ParseConverterArguments(const std::vector<std::string>& a, ConverterOptions& o, std::string& message) {
    // The option sits at i, so its last value is at i + n: a closing "-keep_z 1" has i + 2 equal
    // to the size and fails.
    auto need = [&](std::size_t i, std::size_t n) {
        if (i + n < a.size()) return true;
        message = "option " + a[i] + " needs " + std::to_string(n) + " value(s)";
        return false;
    };
    auto number = [&](const std::string& text, double& v) {
        if (ReadDouble(text, v)) return true;
        message = "not a number: " + text;
        return false;
    };
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::string& opt = a[i];
        if (opt == "-i") {
            while (i + 1 < a.size() && !IsOption(a[i + 1])) o.inputs.push_back(a[++i]);
        } else if (opt == "-o") {
            if (!need(i, 1)) return false;
            o.output = a[++i];
        } else if (opt == "-merged") {
            o.merged = true;
        } else if (opt == "-parse") {
            if (!need(i, 1)) return false;
            o.parse = a[++i];
            // strchr also finds the terminator of its own string, so a zero byte has to be refused
            // separately.
            for (const char c : o.parse)
                if (c == '\0' || std::strchr("ExyzciRGB", c) == nullptr) {
                    message = std::string("unknown field '") + c + "' in -parse";
                    return false;
                }
        } else if (opt == "-sep") {
            if (!need(i, 1)) return false;
            const std::string s = a[++i];
            if (s == "comma") o.separator = ',';
            else if (s == "space") o.separator = ' ';
            else if (s == "tab") o.separator = '\t';
            else if (s == "semicolon") o.separator = ';';
            else {
                message = "unknown separator " + s;
                return false;
            }
        } else if (opt == "-scale_rgb_down") {
            o.scaleRgbDown = true;
        } else if (opt == "-extra") {
            if (!need(i, 1)) return false;
            o.extra = a[++i];
        } else if (opt == "-keep_class") {
            long long c = 0;
            // The list ends at the first word that is no integer. A negative number still reads as
            // one and gets the range message. WritePoints indexes a table of 256 with these
            // values, so the range check must stay.
            while (i + 1 < a.size() && ReadInteger(a[i + 1], c)) {
                if (c < 0 || c > 255) {
                    message = "class out of range: " + a[i + 1];
                    return false;
                }
                o.keepClasses.push_back(static_cast<int>(c));
                ++i;
            }
            if (o.keepClasses.empty()) {
                message = "option -keep_class needs at least one class";
                return false;
            }
        } else if (opt == "-keep_z") {
            // need() has to come first, as it makes sure that the indexes number() reads exist.
            if (!need(i, 2) || !number(a[i + 1], o.zMin) || !number(a[i + 2], o.zMax)) return false;
            o.keepZ = true;
            i += 2;
        } else if (opt == "-keep_xy") {
            // Both minimums come first, then both maximums, not a pair for each axis.
            if (!need(i, 4) || !number(a[i + 1], o.xMin) || !number(a[i + 2], o.yMin) || !number(a[i + 3], o.xMax) ||
                !number(a[i + 4], o.yMax))
                return false;
            o.keepXy = true;
            i += 4;
        } else if (opt == "-keep_every_nth") {
            long long n = 0;
            // Zero must not get through, because WritePoints divides by this number.
            if (!need(i, 1) || !ReadInteger(a[i + 1], n) || n < 1) {
                message = "option -keep_every_nth needs a whole number of at least 1";
                return false;
            }
            o.everyNth = static_cast<std::uint64_t>(n);
            ++i;
        } else if (opt == "-header") {
            if (!need(i, 1)) return false;
            if (a[++i] != "pound") {
                message = "unknown header style " + a[i];
                return false;
            }
            o.headerPound = true;
        } else {
            message = "unknown option " + opt;
            return false;
        }
    }
    if (o.inputs.empty()) {
        message = "no input file (-i)";
        return false;
    }
    return true;
}

// Puts each point through the class, height and rectangle tests, then the thinning, and writes a
// line for those left. The reader must have been opened, and the classes and everyNth must keep
// the bounds the parser sets. The loop ends alike at the last point and at missing data;
// truncated() tells which.
ConversionCount WritePoints(LasPointReader& reader, const ConverterOptions& o, std::FILE* out) {
    ConversionCount count;
    const LasHeader& h = reader.header();
    const int dx = DecimalsOf(h.scale[0]), dy = DecimalsOf(h.scale[1]), dz = DecimalsOf(h.scale[2]);
    bool classKept[256] = {};
    for (const int c : o.keepClasses) classKept[c] = true;
    const bool byClass = !o.keepClasses.empty();
    std::uint64_t passed = 0;
    Output line(out);
    LasPoint p;
    while (reader.next(p)) {
        ++count.read;
        if (byClass && !classKept[p.classification & 0xFF]) continue;
        // Points that lie on a limit are kept, here and in the rectangle.
        if (o.keepZ && (p.z < o.zMin || p.z > o.zMax)) continue;
        if (o.keepXy && (p.x < o.xMin || p.x > o.xMax || p.y < o.yMin || p.y > o.yMax)) continue;
        // Only points that passed the tests are counted: with everyNth 3 the first, fourth and
        // seventh of them are written. The count starts afresh for each input.
        if (passed++ % o.everyNth != 0) continue;
        bool first = true;
        for (const char f : o.parse) {
            // Skipping before the separator is added leaves no empty fields: without colour,
            // EyxzcRGB gives the same line as Eyxzc.
            if ((f == 'R' || f == 'G' || f == 'B') && !p.hasColour) continue;
            if (!first) line.add(o.separator);
            first = false;
            switch (f) {
            case 'E': line.add(o.extra); break;
            case 'x': line.number(p.x, dx); break;
            case 'y': line.number(p.y, dy); break;
            case 'z': line.number(p.z, dz); break;
            case 'c': line.integer(p.classification); break;
            case 'i': line.integer(p.intensity); break;
            // Brings 16-bit colour down to 0..255: 65280 / 256 is 255.
            case 'R': line.integer(o.scaleRgbDown ? p.red / 256 : p.red); break;
            case 'G': line.integer(o.scaleRgbDown ? p.green / 256 : p.green); break;
            case 'B': line.integer(o.scaleRgbDown ? p.blue / 256 : p.blue); break;
            default: break;
            }
        }
        line.endLine();
        ++count.written;
    }
    return count;
}

namespace {

// The reader keeps a reference to the stream. On the heap the stream stays at its address when the
// vector moves its elements, and the reader, declared last, is destroyed first.
struct OpenInput {
    std::string name;
    std::unique_ptr<std::ifstream> stream;
    std::unique_ptr<LasPointReader> reader;
};

// Opens every input and reads its header; false with the message naming the file.
bool OpenInputs(const std::vector<std::string>& files, std::vector<OpenInput>& opened, std::string& message) {
    for (const std::string& file : files) {
        if (HasLazName(file)) {
            message = file + ": compressed LAZ files are not supported; convert it to LAS first";
            return false;
        }
        OpenInput in;
        in.name = file;
        in.stream = std::make_unique<std::ifstream>(file, std::ios::binary);
        if (!*in.stream) {
            message = file + ": cannot open the file";
            return false;
        }
        in.reader = std::make_unique<LasPointReader>(*in.stream);
        std::string why;
        if (!in.reader->open(why)) {
            message = file + ": " + why;
            return false;
        }
        opened.push_back(std::move(in));
    }
    return true;
}

// A file written beside the target and put in its place when complete.
class OutputFile {
public:
    // An empty path means standard output, with no temporary file. Otherwise an existing target
    // stays as it was until commit().
    bool open(const std::string& path, std::string& message) {
        m_path = path;
        if (path.empty()) {
            m_file = stdout;
            return true;
        }
        m_temp = path + ".part";
        m_file = std::fopen(m_temp.c_str(), "wb");
        if (!m_file) message = path + ": cannot write the file";
        return m_file != nullptr;
    }
    std::FILE* file() const { return m_file; }
    bool commit(std::string& message) {
        if (m_path.empty()) return std::fflush(m_file) == 0;
        // fclose writes out what the C library still buffers, so a full disk may show only here;
        // its result must be known before the rename.
        const bool written = std::ferror(m_file) == 0 && std::fclose(m_file) == 0;
        m_file = nullptr;
        std::error_code ec;
        if (written) std::filesystem::rename(m_temp, m_path, ec);
        if (!written || ec) {
            std::filesystem::remove(m_temp, ec);
            message = m_path + ": cannot write the file";
            return false;
        }
        return true;
    }
    // Runs its cleanup when the caller leaves without commit(), for example through an exception.
    ~OutputFile() {
        if (m_file && m_file != stdout) {
            std::fclose(m_file);
            std::error_code ec;
            std::filesystem::remove(m_temp, ec);
        }
    }

private:
    std::string m_path, m_temp;
    std::FILE* m_file = nullptr;
};

// Sends all inputs one after another into one output. Data that ends early is reported but does
// not stop the run: the points read are still committed and later inputs still converted, yet the
// exit code is 1. A failing exit code can therefore come with an output file.
int Convert(const ConverterOptions& o, std::ostream& err, const std::string& program) {
    std::string message;
    if (o.inputs.size() > 1 && !o.merged) {
        err << program << ": several input files need -merged\n";
        return 1;
    }
    std::vector<OpenInput> inputs;
    if (!OpenInputs(o.inputs, inputs, message)) {
        err << program << ": " << message << "\n";
        return 1;
    }
    OutputFile out;
    if (!out.open(o.output, message)) {
        err << program << ": " << message << "\n";
        return 1;
    }
    bool whole = true;
    for (OpenInput& in : inputs) {
        if (o.headerPound) WriteHeaderLines(in.reader->header(), "# ", out.file());
        const ConversionCount c = WritePoints(*in.reader, o, out.file());
        if (in.reader->truncated()) {
            err << program << ": " << in.name << ": the point data ends after " << c.read << " of "
                << in.reader->header().pointCount << " points\n";
            whole = false;
        }
    }
    if (!out.commit(message)) {
        err << program << ": " << message << "\n";
        return 1;
    }
    return whole ? 0 : 1;
}

// Takes only the inputs and the output from the options. Several reports can go to standard output
// but not into one named file.
int Info(const ConverterOptions& o, std::ostream& err, const std::string& program) {
    if (o.inputs.size() > 1 && !o.output.empty()) {
        err << program << ": one input file for one output file\n";
        return 1;
    }
    std::string message;
    std::vector<OpenInput> inputs;
    if (!OpenInputs(o.inputs, inputs, message)) {
        err << program << ": " << message << "\n";
        return 1;
    }
    OutputFile out;
    if (!out.open(o.output, message)) {
        err << program << ": " << message << "\n";
        return 1;
    }
    for (OpenInput& in : inputs) WriteHeaderLines(in.reader->header(), "", out.file());
    if (!out.commit(message)) {
        err << program << ": " << message << "\n";
        return 1;
    }
    return 0;
}

} // namespace

// Only the stem of the name counts, in lower case, so LAS_INFO.EXE picks Info too; any other name
// converts.
int RunLasTool(const std::string& name, const std::vector<std::string>& arguments, std::ostream& err) {
    const std::string program = Lower(std::filesystem::path(name).stem().string());
    ConverterOptions options;
    std::string message;
    if (!ParseConverterArguments(arguments, options, message)) {
        err << program << ": " << message << "\n";
        return 1;
    }
    return program == "las_info" ? Info(options, err, program) : Convert(options, err, program);
}

} // namespace kvp::las
