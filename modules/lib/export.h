// Marks a module library's exported entry: `extern "C"`, default visibility, with the
// entry's given name. Arguments follow the module convention: every scalar by pointer, each
// text as a pointer, and all text lengths as int32_t by value after the other arguments.
// An empty text may arrive as a null pointer with length 0.
#pragma once

#define KVP_MODULE_EXPORT extern "C" __attribute__((visibility("default")))
