#pragma once
// Waiting for a text from the instrument (a blank, "?", the ready text).
#include "tools/kvpcomm/core/commport.h"

#include <QByteArray>

namespace kvp::comm {

// Takes received bytes until they end with text, letters compared without regard to case,
// or until ticks have passed. The bytes taken meanwhile are used up (the text with them).
// processMessages: the application's events are served while waiting (the window stays
// alive); otherwise the wait blocks. True when the text came.
bool WaitForString(CommPort& port, const QByteArray& text, int ticks, bool processMessages);

} // namespace kvp::comm
