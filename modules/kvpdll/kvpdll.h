/* The outside message library of the computation modules.
 *
 * A module hands each message and error to WR_MSG or WR_ERROR as 80 character codes, one
 * 32-bit element per character, each the character's Windows-1252 code 0 to 255. The host
 * program (the computation shell, the command-line runner) registers the handler that shows
 * the text and gives the answer. An answer of 1 from WR_MSG asks the module to stop its call;
 * an answer of 1 from WR_ERROR asks that no further error of the call be reported; any other
 * answer lets the module go on.
 *
 * Without a registered handler the text goes to standard error (as UTF-8, trailing blanks
 * removed) and the answer is the next scripted answer or 0. Scripted answers come from the
 * environment, as comma-separated integers used one per call in order:
 *   KVPDLL_MSG_ANSWERS  answers of WR_MSG
 *   KVPDLL_ERR_ANSWERS  answers of WR_ERROR
 *   KVPDLL_ANSWERS      answers of both, in call order, where the one above is not set
 * When a list runs out the answer is 0.
 */
#ifndef KVP_MODULES_KVPDLL_H
#define KVP_MODULES_KVPDLL_H

#include <stdint.h>

#define KVPDLL_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

enum { KVPDLL_TEXT_LENGTH = 80, KVPDLL_MESSAGE = 0, KVPDLL_ERROR = 1 };

/* A host's handler: `codes` holds KVPDLL_TEXT_LENGTH codes; the result is the answer. It must
 * not throw. */
typedef int32_t (*kvpdll_handler)(const int32_t* codes, void* context);

KVPDLL_API int32_t WR_MSG(const int32_t* codes);
KVPDLL_API int32_t WR_ERROR(const int32_t* codes);

/* Registers the host's handlers (a null handler restores the default of that kind). */
KVPDLL_API void kvpdll_set_handlers(kvpdll_handler message, kvpdll_handler error, void* context);

/* The next scripted answer for KVPDLL_MESSAGE or KVPDLL_ERROR, 0 when none is left. */
KVPDLL_API int32_t kvpdll_scripted_answer(int32_t kind);

/* Reads the scripted answers from the environment again (they are read at first use). */
KVPDLL_API void kvpdll_reset_script(void);

/* The 80 codes as UTF-8 without trailing blanks, NUL-terminated in `out` (at most `size`
 * bytes with the NUL; 241 bytes always suffice); answers the length written. A code outside
 * 0..255 becomes "?". */
KVPDLL_API int32_t kvpdll_to_utf8(const int32_t* codes, char* out, int32_t size);

#ifdef __cplusplus
}
#endif

#endif
