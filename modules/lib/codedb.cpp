#include "modules/lib/codedb.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "modules/lib/files.h"
#include "modules/lib/state.h"
#include "modules/lib/textutil.h"

namespace kvp::modlib {

namespace {

constexpr int32_t kDbUnit = 12;

uint32_t le32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
uint16_t le16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

// The blocks as they are before a table is read.
void clear_fields(LibState& s) {
    s.db3.db_open = 0;
    s.db1.db_unit = kDbUnit;
    s.db2.db_eof_mark.set("\x1a");
    s.db2.db_record_flag.set(" ");
    for (int32_t k = 0; k < kDbMaxFields; ++k) {
        const auto i = static_cast<std::size_t>(k);
        s.db2.db_field_name[i].set("");
        s.db2.db_field_type[i].set("");
        s.db2.db_field_value[i].set("");
        s.db1.db_field_length[i] = 0;
        s.db1.db_field_offset[i] = 0;
        s.db1.db_field_decimals[i] = 0;
    }
}

// A table that could not be read or that the blocks cannot hold: nothing of it is kept.
void refuse(LibState& s, int32_t& status) {
    s.units.close(kDbUnit);
    clear_fields(s);
    s.db1.db_record_count = 0;
    s.db1.db_header_length = 0;
    s.db1.db_record_length = 0;
    s.db1.db_field_count = 0;
    status = 3;
}

// The field of that name, compared exactly with the stored name without its padding.
int32_t find_field(CText name) {
    const LibState& s = lib();
    const std::string_view wanted = trim_right(name.view());
    if (wanted.empty()) return -1;
    for (int32_t k = 0; k < s.db1.db_field_count; ++k) {
        std::string_view stored = s.db2.db_field_name[static_cast<std::size_t>(k)].view();
        while (!stored.empty() && (stored.back() == '\0' || stored.back() == ' '))
            stored.remove_suffix(1);
        if (stored == wanted) return k;
    }
    return -1;
}

bool record_exists(int32_t record) {
    return record >= 1 && record <= lib().db1.db_record_count;
}

// Byte position (from 1) of field k of a record.
int64_t field_position(int32_t k, int32_t record) {
    const Db1& d = lib().db1;
    return int64_t{d.db_header_length} + 2 + int64_t{record - 1} * d.db_record_length +
           d.db_field_offset[static_cast<std::size_t>(k)];
}

// Reads field k of a record into its kept value (blank after the field's length).
bool read_field(int32_t k, int32_t record) {
    LibState& s = lib();
    if (!record_exists(record)) return false;
    const int32_t length = s.db1.db_field_length[static_cast<std::size_t>(k)];
    std::vector<char> buffer(static_cast<std::size_t>(length));
    if (s.units.read_bytes(kDbUnit, field_position(k, record), buffer.data(), length) != length) return false;
    s.db2.db_field_value[static_cast<std::size_t>(k)].set(std::string_view(buffer.data(), buffer.size()));
    return true;
}

bool write_bytes(int64_t position, std::string_view bytes) {
    return lib().units.write_bytes(kDbUnit, position, bytes);
}

} // namespace

int32_t open_db_(CText name, int32_t& status) {
    LibState& s = lib();
    const std::string table_name(trim_right(name.view())); // the whole name: a cut one is another file
    clear_fields(s);
    status = 0;
    int32_t open_status = 10;
    opfile_(kDbUnit, table_name, kOpenOld, open_status);
    if (open_status == kAlreadyOpen) status = 1;
    if (open_status == kNoSuchFile) status = 2;
    if (open_status == kExistsNeedsConsent || open_status == kBadName) status = 3;
    if (status != 0) return 0;

    // Reopened for byte access on the file that was found (and recorded once).
    const std::string path = s.units.path(kDbUnit);
    s.units.close(kDbUnit);
    if (path.empty() || s.units.open(kDbUnit, path, UnitMode::Bytes) != OpenResult::Opened) {
        refuse(s, status);
        return 0;
    }
    s.db3.db_open = 1;

    unsigned char header[32];
    if (s.units.read_bytes(kDbUnit, 1, reinterpret_cast<char*>(header), 32) != 32) {
        refuse(s, status);
        return 0;
    }
    const uint32_t records = le32(header + 4);
    const int32_t header_length = le16(header + 8);
    const int32_t record_length = le16(header + 10);
    const int32_t fields = std::max(0, header_length / 32 - 1);
    if (records > static_cast<uint32_t>(std::numeric_limits<int32_t>::max()) || fields > kDbMaxFields) {
        refuse(s, status);
        return 0;
    }
    std::vector<unsigned char> descriptors(static_cast<std::size_t>(32 * fields));
    if (fields > 0 && s.units.read_bytes(kDbUnit, 33, reinterpret_cast<char*>(descriptors.data()),
                                         static_cast<int64_t>(descriptors.size())) !=
                          static_cast<int64_t>(descriptors.size())) {
        refuse(s, status);
        return 0;
    }
    s.db1.db_record_count = static_cast<int32_t>(records);
    s.db1.db_header_length = header_length;
    s.db1.db_record_length = record_length;
    s.db1.db_field_count = fields;
    int32_t offset = 0;
    for (int32_t k = 0; k < fields; ++k) {
        const unsigned char* p = descriptors.data() + 32 * k;
        const auto i = static_cast<std::size_t>(k);
        // Length and decimal count are unsigned bytes (text fields up to 254 characters).
        const int32_t length = p[16];
        if (length > kDbMaxFieldLength) {
            refuse(s, status);
            return 0;
        }
        s.db2.db_field_name[i].set(std::string_view(reinterpret_cast<const char*>(p), 10));
        s.db2.db_field_type[i].set(std::string_view(reinterpret_cast<const char*>(p + 11), 1));
        s.db1.db_field_length[i] = length;
        s.db1.db_field_decimals[i] = p[17];
        s.db1.db_field_offset[i] = offset;
        offset += length;
    }
    // Fields that do not fit their records would spill into the next record when written, and
    // records the file does not hold would be appended far beyond its end.
    char last = 0;
    const int64_t end = int64_t{header_length} + int64_t{s.db1.db_record_count} * record_length;
    if (1 + offset > record_length ||
        (s.db1.db_record_count > 0 && s.units.read_bytes(kDbUnit, end, &last, 1) != 1))
        refuse(s, status);
    return 0;
}

int32_t close_db_() {
    if (lib().db3.db_open == 1) lib().units.close(kDbUnit);
    return 0;
}

int32_t seek_db_(CText field_name, CText value, int32_t start, int32_t& found) {
    found = 0;
    const int32_t k = find_field(field_name);
    if (k < 0) return 0;
    const LibState& s = lib();
    for (int32_t r = std::max(start, 1); r <= s.db1.db_record_count; ++r) {
        if (!read_field(k, r)) return 0;
        if (same_text(value.view(), s.db2.db_field_value[static_cast<std::size_t>(k)].view())) {
            found = r;
            return 0;
        }
    }
    return 0;
}

int32_t seek2_db_(CText field_name1, CText value1, CText field_name2, CText value2, int32_t start,
                  int32_t& found) {
    found = 0;
    const int32_t k1 = find_field(field_name1);
    const int32_t k2 = find_field(field_name2);
    if (k1 < 0 || k2 < 0) return 0;
    const LibState& s = lib();
    for (int32_t r = std::max(start, 1); r <= s.db1.db_record_count; ++r) {
        if (!read_field(k1, r) || !read_field(k2, r)) return 0;
        if (same_text(value1.view(), s.db2.db_field_value[static_cast<std::size_t>(k1)].view()) &&
            same_text(value2.view(), s.db2.db_field_value[static_cast<std::size_t>(k2)].view())) {
            found = r;
            return 0;
        }
    }
    return 0;
}

int32_t read_db_(CText field_name, int32_t record, Text value) {
    const int32_t k = find_field(field_name);
    if (k < 0 || !read_field(k, record)) return 0;
    value.assign(lib().db2.db_field_value[static_cast<std::size_t>(k)].view());
    return 0;
}

int32_t write_db_(CText field_name, int32_t record, CText value) {
    LibState& s = lib();
    const int32_t k = find_field(field_name);
    if (k < 0 || !record_exists(record)) return 0;
    const auto i = static_cast<std::size_t>(k);
    const int32_t length = s.db1.db_field_length[i];
    Fixed<kDbMaxFieldLength>& kept = s.db2.db_field_value[i];
    kept.set(value.view());
    const char type = s.db2.db_field_type[i].c[0];
    if (type == 'N' || type == 'F') hjuster_(Text(kept).sub(1, length));
    kept.set(kept.view().substr(0, static_cast<std::size_t>(length))); // what the table holds
    write_bytes(field_position(k, record), kept.view().substr(0, static_cast<std::size_t>(length)));
    return 0;
}

int32_t append_db_() {
    LibState& s = lib();
    Db1& d = s.db1;
    if (d.db_record_count == std::numeric_limits<int32_t>::max()) return 0;
    const int32_t n = ++d.db_record_count;
    const auto u = static_cast<uint32_t>(n);
    const char count[4] = {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF),
                           static_cast<char>((u >> 16) & 0xFF), static_cast<char>((u >> 24) & 0xFF)};
    if (!write_bytes(5, std::string_view(count, 4))) return 0;
    const int64_t record_start = int64_t{d.db_header_length} + 1 + int64_t{n - 1} * d.db_record_length;
    if (!write_bytes(record_start, s.db2.db_record_flag.view())) return 0;
    for (int32_t k = 0; k < d.db_field_count; ++k) {
        const auto i = static_cast<std::size_t>(k);
        s.db2.db_field_value[i].set("");
        if (!write_bytes(field_position(k, n),
                         std::string(static_cast<std::size_t>(d.db_field_length[i]), ' ')))
            return 0;
    }
    write_bytes(record_start + d.db_record_length, s.db2.db_eof_mark.view());
    return 0;
}

} // namespace kvp::modlib
