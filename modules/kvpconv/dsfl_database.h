// The DSFL reader's link to an attribute database: the control table kvpctrl.dbf names, for
// each DSFL file, a per-file table and up to three key fields filled from %D texts; each text
// of the last key's %D name gets a record with a new MSLINK and a link point in the catalogue.
#pragma once

#include <cstdint>
#include <string>

#include "modules/lib/modlib.h"

namespace kvp::conv::dsfl {

class DatabaseLink {
  public:
    explicit DatabaseLink(int32_t catalogue_unit) : catalogue_unit_(catalogue_unit) {}

    // Opens the control table in the database folder (the folder of `database_name` when it
    // names one, else the project folder), finds or adds the file's control record and opens
    // the per-file table. Reports and leaves the link unused when either is missing.
    void prepare(modlib::CText database_name, modlib::CText project_folder);
    void capture(const std::string& d_name, const std::string& text);
    // A text at (first, second) has been read; makes the link when its %D name is the last key's.
    void link(const std::string& d_name, double first, double second, double height);
    void close();
    int32_t links() const { return counter_; }

  private:
    int32_t catalogue_unit_;
    bool in_use_ = false;
    std::string entity_;
    int32_t keys_ = 0;
    std::string key_name_[3], dsfl_name_[3], key_value_[3];
    int32_t counter_ = 0;
};

} // namespace kvp::conv::dsfl
