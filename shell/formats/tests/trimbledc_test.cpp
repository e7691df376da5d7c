// The Trimble DC reader: the record table, the face averaging, its own decimals, and an error
// that names its line and leaves the output file alone.
#include "shell/formats/trimbledc.h"

#include "shell/formats/tests/formatstest.h"

#include "common/data/suitestate.h"

#include <QDir>
#include <QTemporaryDir>

using namespace kvp;
using namespace kvp::formats;
using namespace kvp::formats::test;

namespace {

// Joins the records into one text, each ended by CR LF, so that a record's place in the list is
// its line number in the file.
std::string Dc(std::initializer_list<std::string> records) {
    std::string s;
    for (const std::string& r : records)
        s += r + "\r\n";
    return s;
}

// Runs the stream layer with no file involved. The lines are replaced on each call, also when the
// conversion fails, so a test can reuse one list.
ConversionResult Convert(const std::string& dc, TrimbleDcData data, bool average, QStringList& lines) {
    std::istringstream in(dc);
    std::ostringstream out;
    const ConversionResult r = ConvertTrimbleDc(in, out, {data, average}, QStringLiteral("job.dc"));
    lines = Lines(out.str());
    return r;
}

// 400-gon circle, pressure in mmHg, no exchange of coordinates.
const std::string units400 = Columns("00", {{5, "JOB"}, {41, "211111"}});
// Field 5 is the station's number, 69 the instrument height and 85 the code.
const std::string station = Columns("02", {{5, "100"}, {69, "1.620"}, {85, "ST"}});
// Field 21 is the target's number, 37 the distance, 53 the zenith angle, 69 the direction and 85
// the code.
const std::string faceOne = Columns("D9F1", {{21, "201"}, {37, "123.456"}, {53, "99.1234"}, {69, "10.5000"}, {85, "SKEL"}});
// The same target seen in the other face: the direction is about 200 gon further on, and the two
// zenith angles add up to about 400.
const std::string faceTwo = Columns("D9F2", {{21, "201"}, {37, "123.458"}, {53, "300.8770"}, {69, "210.5004"}, {85, "SKEL"}});
const std::string plain79 = Columns("79", {{21, "202"}, {37, "50.000"}, {53, "100.0000"}, {69, "-5.0000"}});

TEST(TrimbleDc, ObservationRecordsGiveStationAndObservationLines) {
    QStringList lines;
    const ConversionResult r =
        Convert(Dc({units400, Columns("10", {{5, "Opgave 17"}}), station, plain79}), TrimbleDcData::Observations, false, lines);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    // Four records give three lines, because the 00 record only sets the units. The records
    // counted below are the lines written.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral(" 1 Opgave 17"));
    EXPECT_EQ(lines[1], QStringLiteral(" 2 100          ST          1.620 0 0 0 0"));
    // A negative direction gets the full circle added; no target record yet: height 0.
    EXPECT_EQ(lines[2], QStringLiteral(" 4 202          -----      395.0000  100.0000  0.000    50.000 ------ ------"));
    EXPECT_EQ(r.records, 3);
}

TEST(TrimbleDc, FacePairsAreAveragedIntoOneLineOrWrittenBoth) {
    QStringList lines;
    ASSERT_TRUE(Convert(Dc({units400, station, faceOne, faceTwo}), TrimbleDcData::Observations, true, lines).ok);
    ASSERT_EQ(lines.size(), 2);
    // Face two reduced (210.5004 - 200, 400 - 300.877) and averaged with face one.
    EXPECT_EQ(Words(lines[1]), QStringList({"4", "201", "SKEL", "10.5002", "99.1232", "0.000", "123.457", "------",
                                           "------"}));

    // Without averaging both faces come out as measured; the second is not reduced to the first.
    ASSERT_TRUE(Convert(Dc({units400, station, faceOne, faceTwo}), TrimbleDcData::Observations, false, lines).ok);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(Words(lines[1]).mid(3, 2), QStringList({"10.5000", "99.1234"}));
    EXPECT_EQ(Words(lines[2]).mid(3, 2), QStringList({"210.5004", "300.8770"}));

    // Face-one records alone write nothing with averaging on.
    ASSERT_TRUE(Convert(Dc({units400, faceOne, faceOne}), TrimbleDcData::Observations, true, lines).ok);
    EXPECT_TRUE(lines.isEmpty());
}

TEST(TrimbleDc, AveragingAcrossZeroAndAFaceTwoWithoutFaceOne) {
    QStringList lines;
    // Face two reduces to 0.0040. A plain mean with 399.9980 would be 200.0010, the opposite
    // direction, so the smaller value has to be raised by a full circle before the mean is taken.
    const std::string f1 = Columns("D9F1", {{21, "7"}, {37, "10"}, {53, "100"}, {69, "399.9980"}});
    const std::string f2 = Columns("D9F2", {{21, "7"}, {37, "10"}, {53, "300"}, {69, "200.0040"}});
    ASSERT_TRUE(Convert(Dc({units400, f1, f2}), TrimbleDcData::Observations, true, lines).ok);
    ASSERT_EQ(lines.size(), 1);
    // 399.998 and 0.004 average to 400.001, which is brought back into the circle.
    EXPECT_EQ(Words(lines[0])[3], QStringLiteral("0.0010"));

    // A face-two record with no face one before it is written as its reduction to face one,
    // not averaged with values of no record.
    ASSERT_TRUE(Convert(Dc({units400, faceTwo}), TrimbleDcData::Observations, true, lines).ok);
    ASSERT_EQ(lines.size(), 1);
    // 210.5004 - 200 = 10.5004 and 400 - 300.8770 = 99.1230. An average with zeros would have
    // given half of the zenith angle.
    EXPECT_EQ(Words(lines[0]).mid(3, 2), QStringList({"10.5004", "99.1230"}));
}

TEST(TrimbleDc, InstrumentAtmosphereAndPrismInfoLines) {
    QStringList lines;
    const std::string instrument =
        Columns("E4", {{5, "S6"}, {21, "123456"}, {31, "R10"}, {64, "273.878"}, {80, "105.861"}});
    const std::string prism = Columns("77", {{5, "1.500"}, {21, "-30"}, {37, "0"}});
    const std::string metric = Columns("00", {{41, "200000"}}); // pressure in mbar
    const std::string air = Columns("D2", {{5, "1013"}, {21, "20"}});
    const std::string ppm = Columns("D2", {{53, "5"}});
    // Instrument, air and prism records are each given twice in a row, and the repeat adds no
    // line. The D2 record that holds just a ppm value adds none either.
    ASSERT_TRUE(Convert(Dc({metric, instrument, instrument, air, air, ppm, prism, prism, plain79}),
                        TrimbleDcData::Observations, false, lines)
                    .ok);
    // One line each for the instrument, the air and the prism, and the observation itself.
    ASSERT_EQ(lines.size(), 4);
    // The constants' fields untrimmed, the others trimmed.
    EXPECT_EQ(lines[0], QStringLiteral(" 8 Instr Type..: S6 Serienr...: 123456 Firmware: R10 j:273.878          n:105.861"));
    // 273.878 - 1013 * 0.75 * 105.861 / 293 = -0.62; the second D2 gives the same ppm.
    EXPECT_EQ(lines[1], QStringLiteral(" 8 Tryk:  1013 Temp:  20 beregnet ppm: -1"));
    EXPECT_EQ(lines[2], QStringLiteral(" 8 Prismekonstant:   -30"));
    EXPECT_EQ(Words(lines[3])[5], QStringLiteral("1.500")); // the target height of the 77 record
}

TEST(TrimbleDc, CoordinateRecordsWithExchangeAndSevenDecimals) {
    QStringList lines;
    // Differs from the 400-gon units record in the fifth digit, 2 in place of 1, which turns the
    // exchange of coordinates on.
    const std::string exchange = Columns("00", {{41, "211121"}});
    const std::string p69 = Columns("69", {{5, "1001"}, {21, "1000.000"}, {37, "2000.000"}, {53, "12.5"}, {69, "K1"}});
    const std::string p66 = Columns("66", {{5, "1002"}, {21, "1.1234567"}, {37, "2.7654321"}});
    // The same 69 record stands before and after the 00 record, so one run shows both orders: the
    // exchange applies from its record onwards. The station record writes nothing when coordinates
    // are asked for.
    ASSERT_TRUE(Convert(Dc({p69, exchange, p69, p66, station}), TrimbleDcData::Coordinates, false, lines).ok);
    ASSERT_EQ(lines.size(), 3);
    // First coordinate b (field 37), second a (field 21); exchanged under coordinate order 2.
    EXPECT_EQ(lines[0], QStringLiteral(" 6 1001         K1             2000.000      1000.000        12.500 ---------- ---- ----------"));
    EXPECT_EQ(Words(lines[1]).mid(3, 2), QStringList({"1000.000", "2000.000"}));
    // Given with seven decimals, the coordinates keep all seven, where the 69 record has three.
    // The empty height becomes 0.000 and the empty code dashes.
    EXPECT_EQ(Words(lines[2]), QStringList({"6", "1002", "-----", "1.1234567", "2.7654321", "0.000", "----------",
                                           "----", "----------"}));
}

TEST(TrimbleDc, DecimalsAreTheReadersOwnAndTheProjectKeepsItsSettings) {
    SuiteTables& s = suite();
    // Every project setting is put at one decimal, both in the plain members and in the table
    // entries, so that a reader using them would write 395.0 and not 395.0000.
    s.angleDecimals = 1;
    s.distanceDecimals = 1;
    s.instrHeightDecimals = 1;
    s.coordDecimals = 1;
    s.heightDecimals = 1;
    for (int entry : {46, 47, 48, 49, 124})
        s.tovrPar[entry].value = QStringLiteral("1");
    QStringList lines;
    ASSERT_TRUE(Convert(Dc({units400, station, plain79}), TrimbleDcData::Observations, false, lines).ok);
    EXPECT_EQ(Words(lines[1]).mid(3, 4), QStringList({"395.0000", "100.0000", "0.000", "50.000"}));
    // The project must look the same after the run: these checks would catch decimals that the
    // reader set for itself and left behind.
    EXPECT_EQ(s.angleDecimals, 1);
    EXPECT_EQ(s.distanceDecimals, 1);
    EXPECT_EQ(s.coordDecimals, 1);
    for (int entry : {46, 47, 48, 49, 124})
        EXPECT_EQ(s.tovrPar[entry].value, QStringLiteral("1")) << entry;
    // This is a plain TEST without a fixture, so the shared settings are put back here for the
    // tests that follow.
    resetSuite();
}

TEST(TrimbleDc, ABadNumberStopsWithItsLineAndLeavesTheOutputFile) {
    QTemporaryDir dir;
    const QString raw = dir.filePath(QStringLiteral("job.dc"));
    const QString obs = dir.filePath(QStringLiteral("job.obs"));
    // The third record has a height that is no number, which is the line the message must name.
    WriteBytes(raw, QByteArray::fromStdString(
                        Dc({units400, station, Columns("77", {{5, "1.5x"}, {21, "0"}, {37, "0"}}), plain79})));
    // An older result in the output's place, which a failed run must keep byte for byte.
    WriteBytes(obs, "old catalogue\r\n");
    const ConversionResult r = ReadTrimbleDc(raw, obs, TrimbleDcData::Observations, false);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.contains(QStringLiteral("linie 3"))) << r.message.toStdString();
    EXPECT_TRUE(r.message.contains(raw));
    EXPECT_EQ(ReadBytes(obs), QByteArray("old catalogue\r\n"));
    // The input and the old output are the two files expected.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "no temporary file is left behind";

    // Empty fields of station and observation records take their defaults.
    WriteBytes(raw, QByteArray::fromStdString(Dc({units400, "02", "79"})));
    const ConversionResult good = ReadTrimbleDc(raw, obs, TrimbleDcData::Observations, false);
    ASSERT_TRUE(good.ok) << good.message.toStdString();
    EXPECT_EQ(good.records, 2);
    // An empty number and code become dashes, and so does an empty instrument height. The old
    // content is gone, since this run succeeded.
    EXPECT_TRUE(ReadBytes(obs).startsWith(" 2 -----        -----      ------ 0 0 0 0\r\n"));

    const ConversionResult missing =
        ReadTrimbleDc(dir.filePath(QStringLiteral("none.dc")), obs, TrimbleDcData::Observations, false);
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.message, QStringLiteral("Datafilen: %1 findes ikke ....").arg(dir.filePath(QStringLiteral("none.dc"))));
}

} // namespace
