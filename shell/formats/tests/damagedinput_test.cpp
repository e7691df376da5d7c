// Every reader's file layer on empty, binary and truncated input: it either writes whole
// record lines or says why and leaves the old output as it was, with no temporary file left.
#include "shell/formats/landxmlreader.h"
#include "shell/formats/textimport.h"
#include "shell/formats/trimbledc.h"
#include "shell/formats/trimbledini.h"
#include "shell/formats/trimbletext.h"

#include "shell/formats/tests/formatstest.h"

#include <QDir>
#include <QTemporaryDir>

#include <functional>

using namespace kvp;
using namespace kvp::formats;
using namespace kvp::formats::test;

namespace {

using Reader = std::function<ConversionResult(const QString& raw, const QString& output)>;

// Runs each reader through its file call on four damaged versions of input and accepts either
// outcome, success or failure, as long as the output file fits it. An entry of this type pairs a
// sample file with a call that has the reader's mode already bound, so one loop can serve all
// formats. Each combination gets its own directory holding a raw file and an old output, and the
// checks compare what is left there afterwards.
struct Format {
    const char* name;
    const char* sample; // a whole file of the format, cut in half for the truncated case
    Reader read;
};

// A file that cannot be opened gives an empty array, which the test must reject before it cuts the
// sample.
QByteArray Sample(const char* name) {
    return ReadBytes(QStringLiteral(KVP_SOURCE_DIR "/shell/formats/fuzz/corpus/") + QString::fromLatin1(name));
}

TEST(DamagedInput, EveryReaderWritesWholeLinesOrLeavesTheOutput) {
    // The lambdas fix the extra arguments, so readers with different parameters fit one signature.
    // The LandXML sample is listed twice because observations and geometry coding are separate
    // modes.
    const Format formats[] = {
        {"Trimble DC", "kvpshellformats_fuzz_trimbledc/obs_pair.dc",
         [](const QString& raw, const QString& out) { return ReadTrimbleDc(raw, out, TrimbleDcData::Observations, true); }},
        {"Trimble DC coordinates", "kvpshellformats_fuzz_trimbledc/coords.dc",
         [](const QString& raw, const QString& out) { return ReadTrimbleDc(raw, out, TrimbleDcData::Coordinates, false); }},
        {"DINI", "kvpshellformats_fuzz_trimbledini/level.dat",
         [](const QString& raw, const QString& out) { return ReadTrimbleDini(raw, out); }},
        {"Trimble text", "kvpshellformats_fuzz_trimbletext/tab_pipe.txt",
         [](const QString& raw, const QString& out) { return ReadTrimbleText(raw, out, {}); }},
        {"LandXML observations", "kvpshellformats_fuzz_landxml/full.xml",
         [](const QString& raw, const QString& out) { return ReadLandXml(raw, out, true, false); }},
        {"LandXML geometry", "kvpshellformats_fuzz_landxml/full.xml",
         [](const QString& raw, const QString& out) { return ReadLandXml(raw, out, false, true); }},
        {"HeXML", "kvpshellformats_fuzz_hexml/points.xml",
         [](const QString& raw, const QString& out) { return ReadHeXml(raw, out, false); }},
        {"text import", "kvpshellformats_fuzz_textimport/gdal_csv.txt",
         [](const QString& raw, const QString& out) { return ImportTextFiles({raw}, out, false, {}); }},
    };
    for (const Format& f : formats) {
        const QByteArray sample = Sample(f.sample);
        // Without this stop a missing sample would turn both cut cases into further empty files,
        // and they would prove nothing.
        ASSERT_FALSE(sample.isEmpty()) << f.sample;
        // The binary case gives its length, since the text holds zero bytes: 11 written bytes and
        // the closing zero make 12, repeated to 600. The last case looks for a line feed from one
        // third on and keeps five bytes after it: a line feed at index 100 gives left(106), which
        // ends at index 105.
        const struct {
            const char* kind;
            QByteArray bytes;
        } inputs[] = {
            {"empty", QByteArray()},
            {"binary", QByteArray("\x00\x01\xff\xfe\x1a<\x00\r\n\x80\x81", 12).repeated(50)},
            {"truncated", sample.left(sample.size() / 2)},
            {"cut mid-line, no line feed", sample.left(sample.indexOf('\n', sample.size() / 3) + 6)},
        };
        for (const auto& in : inputs) {
            SCOPED_TRACE(std::string(f.name) + ", " + in.kind);
            // A new directory for each case keeps the file count below independent of earlier
            // cases.
            QTemporaryDir dir;
            const QString raw = dir.filePath(QStringLiteral("raw.dat"));
            const QString out = dir.filePath(QStringLiteral("out.pkt"));
            WriteBytes(raw, in.bytes);
            // Known old content makes it visible whether the reader replaced the file or left it.
            WriteBytes(out, "gammel\r\n");
            const ConversionResult r = f.read(raw, out);
            const QByteArray written = ReadBytes(out);
            if (r.ok) {
                EXPECT_TRUE(written.isEmpty() || written.endsWith("\r\n")) << written.toStdString();
                EXPECT_FALSE(written.contains('\0'));
                // Equal counts mean that no line feed stands without its carriage return.
                EXPECT_EQ(written.count('\n'), written.count("\r\n"));
                EXPECT_NE(written, QByteArray("gammel\r\n")) << "a conversion that succeeds replaces the output";
            } else {
                EXPECT_FALSE(r.message.isEmpty());
                EXPECT_EQ(written, QByteArray("gammel\r\n"));
            }
            // The two files are raw.dat and out.pkt. Hidden files are counted too, so a temporary
            // file with a leading dot would be noticed.
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "a temporary file is left";
        }
    }
}

} // namespace
