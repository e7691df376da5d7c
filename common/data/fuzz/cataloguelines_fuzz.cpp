// Fuzz target of the catalogue and observation record lines: the bytes are read as a whole
// catalogue (selected and not), each line goes through every single-record parser and the
// records read are formatted again, and the lists read are written back as a catalogue that
// is read once more.
#include "common/data/cataloguelines.h"
#include "platform/fuzz/qt_fuzz_support.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <cstdint>
#include <string_view>

using namespace kvp;

namespace {

void parse_single_records(QStringView line) {
    (void)FieldToInt(line);
    PointFields point;
    if (ParsePointRecord(line, point)) {
        (void)FormatPointRecordFixed(point);
        for (const char* form : {"2D", "3D", "OPR", "RVAL", "FULDT"})
            (void)FormatPointRecord(point, QString::fromLatin1(form));
        QByteArray out;
        AppendPointRecordFixed(out, point);
        AppendPointRecordFull(out, point);
    }
    TextFields text;
    if (ParseTextRecord(line, text)) (void)FormatTextRecord(text);
    SetupFields setup;
    if (ParseSetupRecord(line, setup)) (void)FormatSetupRecord(setup);
    ObservationFields observation;
    if (ParseObservationRecord(line, observation)) (void)FormatObservationRecord(observation);
    QString comment;
    if (ParseCommentRecord(line, comment)) (void)FormatCommentRecord(comment);
    PointOrXyzFields xyz;
    (void)ReadPointOrXYZLine(line, xyz);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::quiet_and_isolated();
    const std::string_view bytes = fuzz::bytes_of(data, size);

    CatalogueWriteOptions options;
    options.date = QDate(2024, 1, 2);
    options.time = QTime(3, 4, 5);
    for (const bool select : {false, true}) {
        CatalogueLists lists;
        CatalogueParseState state;
        (void)ParseCatalogueText(bytes, select, lists, state, 5000);
        options.views = state.views;
        options.selectedOnly = select;
        const QByteArray written = FormatCatalogue(lists, options);
        CatalogueLists again;
        CatalogueParseState againState;
        (void)ParseCatalogueText(std::string_view(written.constData(), std::size_t(written.size())), select,
                                 again, againState, 5000);
    }

    const QString text = QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    for (const QStringView line : QStringView(text).split(QLatin1Char('\n')))
        parse_single_records(line);
    return 0;
}
