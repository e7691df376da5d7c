// Settings loading: the first call of every module entry.
//
// `getpar_` puts every settings block to its default, forms the names of the project files in
// the parameter folder, stamps the run's date and time, reads the job administration
// (TOVR.ADM) and the numbered settings (TOVR.PAR), derives the axis switch and prepares the
// listing header. A missing file is reported and created; a refused value is reported and
// the field keeps its default. The loading never ends the run.
#pragma once

#include <cstdint>

#include "modules/lib/text.h"

namespace kvp::modlib {

// Loads the settings of the project whose parameter folder is `folder` (without a closing
// separator; its trailing blanks are not part of it). An empty folder, or one too long for
// the file names, is refused: reported, nothing read or made, every setting at its default
// and `settings_failed` 1. Answers 0.
int32_t getpar_(CText folder);

// Reads `settings_file_name` on `parameter_unit` into the settings blocks; `settings_failed`
// tells whether every line was read and accepted. Answers 0.
int32_t rpar_();

} // namespace kvp::modlib
