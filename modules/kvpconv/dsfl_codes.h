// The DSFL reader's code translation: %K/%U pairs and %D names become catalogue codes through
// the DSFL code table, which is loaded, or created and grown while reading; objects whose
// codes the table lacks are switched off and their codes listed once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "modules/kvpconv/dsfl_format.h"

namespace kvp::conv::dsfl {

class CodeTranslation {
  public:
    // `unit`: the code table, open; `creating`: the table is new and rows are added.
    CodeTranslation(int32_t unit, bool creating);

    // Loads the table or writes the new table's head. False on a read error of the table.
    bool start();
    // The skip gate: whether a word of this letter is handled now.
    bool handled(char letter);
    // Called before each handled word (a %B refers only to a row the word just before added).
    void before_word(char letter);

    void on_k(const std::string& word);
    void on_u(const std::string& word);
    void on_d(const std::string& name);
    void on_b(const std::string& text);

    // The missing-code report at the end of a run (error and listing lines).
    void report();

    const std::string& base_code() const { return base_code_; }
    const std::string& text_code() const { return text_code_; }
    int32_t text_height() const { return text_height_; }
    bool has_text_height() const { return text_height_set_; }
    void set_level(int32_t level) { level_ = level; }

  private:
    int add_row(const std::string& key, const std::string& extra, bool d_row);
    void write_row(const Row& row);
    void list_missing(const std::string& entry);
    void form_text_code(const Row& row);

    int32_t unit_;
    bool creating_;
    std::vector<Row> rows_;
    std::string current_k_, base_code_, text_code_;
    int32_t text_height_ = 0;
    bool text_height_set_ = false;
    int32_t level_ = 0, last_object_level_ = 0;
    int last_added_ = -1;
    bool skip_after_k_ = false, skip_after_u_ = false, missing_ = false, full_reported_ = false;
    std::vector<std::string> missing_list_;
};

} // namespace kvp::conv::dsfl
