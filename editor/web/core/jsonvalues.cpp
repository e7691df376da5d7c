/*
 * Reads a JSON text with nlohmann's SAX parser and turns it into a flat list of its scalar values.
 * The parser calls the handler token by token; a stack of open levels gives each value its path,
 * and each scalar goes into the caller's result at once, with no document tree in between. Because
 * of that, the values found before a syntax error stay in the result.
 */
#include "editor/web/core/jsonvalues.h"

#include <nlohmann/json.hpp>

#include <string>

namespace kvp::web {

namespace {

// One open object or array: its path, and for an array the next position.
struct Level {
    QString path;
    bool array = false;
    long long next = 0;
};

class PathSax : public nlohmann::json_sax<nlohmann::json> {
  public:
    explicit PathSax(JsonValues& out) : out_(out) {}

    bool null() override { return add(QStringLiteral("null"), JsonValue::Kind::Null); }
    bool boolean(bool v) override { return add(v ? QStringLiteral("true") : QStringLiteral("false"), JsonValue::Kind::Bool); }
    bool number_integer(number_integer_t v) override { return add(QString::number(v), JsonValue::Kind::Integer); }
    bool number_unsigned(number_unsigned_t v) override { return add(QString::number(v), JsonValue::Kind::Integer); }
    // The number's own characters are taken, not the parsed double, so 1.10 stays 1.10 and no
    // digits are lost.
    bool number_float(number_float_t, const string_t& s) override {
        return add(QString::fromStdString(s), JsonValue::Kind::Float);
    }
    bool string(string_t& v) override { return add(QString::fromStdString(v), JsonValue::Kind::String); }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override {
        open(false);
        return true;
    }
    bool key(string_t& k) override {
        key_ = QString::fromStdString(k);
        name_ = key_;
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override {
        open(true);
        return true;
    }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        out_.error = QString::fromStdString(e.what());
        return false;
    }

  private:
    // The path of the value that comes now.
    QString here() {
        // A scalar that is the whole document gets an empty path.
        if (levels_.empty()) return {};
        Level& l = levels_.back();
        // Taking an array position also uses it up, so this must run once for each element,
        // whether scalar, object or array: [5,{"a":1}] gives [0] and then [1].a.
        if (l.array) return l.path + QLatin1Char('[') + QString::number(l.next++) + QLatin1Char(']');
        return l.path.isEmpty() ? key_ : l.path + QLatin1Char('.') + key_;
    }
    void open(bool array) {
        // The path is taken before the push, while the parent is still the top level.
        const QString path = here();
        levels_.push_back({path, array, 0});
    }
    bool close() {
        if (!levels_.empty()) levels_.pop_back();
        return true;
    }
    bool add(const QString& text, JsonValue::Kind kind) {
        JsonValue v;
        v.path = here();
        v.name = name_;
        v.text = text;
        v.kind = kind;
        out_.values.push_back(std::move(v));
        return true;
    }

    JsonValues& out_;
    std::vector<Level> levels_;
    QString key_, name_;
};

} // namespace

JsonValues ReadJsonValues(const QByteArray& document) {
    JsonValues out;
    PathSax sax(out);
    const std::string text = document.toStdString();
    // The last argument is strict mode: text after the document's end is an error too.
    out.ok = nlohmann::json::sax_parse(text, &sax, nlohmann::json::input_format_t::json, true) && out.error.isEmpty();
    return out;
}

} // namespace kvp::web
