// Text utilities on fixed-width, blank-padded Windows-1252 texts. Columns count from 1 and
// only the space character is a blank (a tab or a NUL byte is not).
#pragma once

#include <cstdint>

#include "modules/lib/text.h"

namespace kvp::modlib {

// Columns of the first and last non-blank character; both 1 for an all-blank or empty text.
void chrnbl_(CText text, int32_t& first, int32_t& last);
// Left-justifies the text within its width.
void stgbln_(Text text);
// Right-justifies the text within its width; only its first 80 columns are looked at.
void hjuster_(Text text);
// Sets every column to the first character of `fill` (nothing when either is empty).
void fill_(Text text, CText fill);
// Upper case of a to z and å, æ, ø; lower case the other way. Nothing else changes.
void low2up_(Text text);
void up2low_(Text text);
// Keeps the first word (at most 80 characters); `kept` is the word's length, at least 1.
void clean_(Text text, int32_t& kept);
// Centres the text on console row 1: no effect with the inert console.
void centex_(CText text);
// Exchanges two texts through `work` (each copy cut or blank-padded to its target).
void ombytc_(Text first, Text second, Text work);
void ombyti_(int32_t& first, int32_t& second);
void ombytr_(double& first, double& second);
// The Danish letters of the DOS code pages become those of Windows-1252, in place.
void dkdoswin_(Text text);

// Column of the last non-blank character, 1 for an all-blank text (the `last` of chrnbl_).
int32_t last_nonblank(CText text);

} // namespace kvp::modlib
