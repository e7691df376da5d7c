// Fuzz target of the web-service lists: the bytes become a map, a feature and a coverage
// service list that are read whole, and each line is read as one entry of every kind. An entry
// that reads is written and read again, and must write the same line once more (quoted texts
// included). Its password is left empty for this: a sealed one differs with every writing.
#include "common/data/servicelists.h"
#include "common/data/suitestate.h"
#include "platform/fuzz/qt_fuzz_support.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>

using namespace kvp;

namespace {

// The line with its control characters as \xNN, for the report.
QByteArray shown(const QString& line) {
    QByteArray out;
    for (const QChar c : line)
        out += c.unicode() < 32 ? QByteArray("\\x") + QByteArray::number(c.unicode(), 16) : QString(c).toUtf8();
    return out;
}

template <typename Entry>
void expectRoundTrip(const QString& line, int (*parse)(const QString&, Entry&),
                     std::optional<QString> (*format)(const Entry&)) {
    Entry read;
    if (parse(line, read) != 0) return;
    read.passwordString.clear();
    const std::optional<QString> written = format(read);
    fuzz::expect(written.has_value(), "an entry without a password cannot be written");
    Entry again;
    fuzz::expect(parse(*written, again) == 0, "a line written does not read");
    const std::optional<QString> rewritten = format(again);
    if (rewritten == written) return;
    std::fprintf(stderr, "read:    %s\nwritten: %s\nagain:   %s\n", shown(line).constData(), shown(*written).constData(),
                 shown(rewritten.value_or(QStringLiteral("<none>"))).constData());
    fuzz::expect(false, "an entry written and read again writes otherwise");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::quiet_and_isolated();
    const QString file = fuzz::input_file("mavwms.par", data, size);
    auto s = std::make_unique<SuiteTables>();
    bool ok = false;
    ReadWmsList(file, ok, *s);
    ReadWfsList(file, ok, *s);
    ReadWcsList(file, ok, *s);

    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        expectRoundTrip<WMS_Type>(line, ParseWmsLine, FormatWmsLine);
        expectRoundTrip<WFS_Type>(line, ParseWfsLine, FormatWfsLine);
        expectRoundTrip<WCS_Type>(line, ParseWcsLine, FormatWcsLine);
    }
    return 0;
}
