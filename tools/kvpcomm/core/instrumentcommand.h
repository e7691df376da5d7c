#pragma once
// A command typed for the instrument ("OM=JOB1"), sent before a transfer or by itself.
#include "tools/kvpcomm/core/commport.h"

#include <QString>

namespace kvp::comm {

struct CommandRequest {
    QString command;
    bool waitForReady = false;
    QString readyText = QStringLiteral("*");
    bool lineByLine = false; // "GSI protokol": the transfer that follows runs line by line
};

struct CommandOutcome {
    bool sent = false;
    bool ready = false;      // the ready text came (or was not waited for)
    bool lineByLine = false; // the request asked for it and the command was sent
};

// Sends command + CR LF when the output buffer has room for it (an empty command sends
// nothing); then, when asked, waits up to readyTicks for the ready text, ignoring case and
// blocking, and shows "Udstyr er ikke klar" when it does not come.
CommandOutcome SendInstrumentCommand(CommPort& port, const CommandRequest& request, int readyTicks = 100);

} // namespace kvp::comm
