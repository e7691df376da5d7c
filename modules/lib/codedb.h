// The code database: read and write access to one dBASE III table (.dbf) at a time, on unit
// 12, its layout kept in `db1` to `db3`. Fields are addressed by name (compared exactly,
// case-sensitive, without the name's trailing blanks), records by number from 1. Values are
// texts; number fields ("N", "F") are right-aligned in their length.
#pragma once

#include <cstdint>

#include "modules/lib/text.h"

namespace kvp::modlib {

// Opens the table (the whole name). status 0 opened, 1 the file is
// already open, 2 there is no such file, 3 it cannot be opened or read, or it has more
// fields (30) or longer fields (80 characters) than the blocks hold, or its header does not
// hold together.
int32_t open_db_(CText name, int32_t& status);
int32_t close_db_();
// found: the first record from `start` on whose field equals the value (trailing blanks do
// not count, leading blanks and case do), 0 when none does or the field does not exist.
int32_t seek_db_(CText field_name, CText value, int32_t start, int32_t& found);
int32_t seek2_db_(CText field_name1, CText value1, CText field_name2, CText value2, int32_t start,
                  int32_t& found);
// The field's value, cut or blank-padded to the caller's length; left as it was when the
// read fails, the field does not exist or the record is not in the table.
int32_t read_db_(CText field_name, int32_t record, Text value);
// Rewrites the field of a record (1 to the record count) with the value.
int32_t write_db_(CText field_name, int32_t record, CText value);
// Adds an empty record at the end; its number is the new `db_record_count`.
int32_t append_db_();

} // namespace kvp::modlib
