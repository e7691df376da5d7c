#pragma once
// The value tokens of a JSON document in document order, each with its path
// ("HentKoterRespons.data[0].kote": member names joined by ".", array positions as "[i]"),
// its property name (the nearest member name) and its text (numbers as written, "true",
// "false", "null"). Keys keep their order: a reader over a sorted object would lose it.
#include <QByteArray>
#include <QString>

#include <vector>

namespace kvp::web {

struct JsonValue {
    enum class Kind { String, Integer, Float, Bool, Null };
    QString path, name, text;
    Kind kind = Kind::String;
};

struct JsonValues {
    std::vector<JsonValue> values; // read up to the first error
    bool ok = false;               // the whole document is well-formed
    QString error;
};

JsonValues ReadJsonValues(const QByteArray& document);

} // namespace kvp::web
