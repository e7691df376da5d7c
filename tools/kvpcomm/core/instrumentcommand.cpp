/*
 * Encodes a typed command for the port, sends it and, on request, holds the caller until the
 * instrument's ready text has come or the ticks run out.
 */
#include "tools/kvpcomm/core/instrumentcommand.h"

#include "platform/cp1252.h"
#include "platform/messages.h"
#include "tools/kvpcomm/core/waitforstring.h"

namespace kvp::comm {

CommandOutcome SendInstrumentCommand(CommPort& port, const CommandRequest& request, int readyTicks) {
    CommandOutcome out;
    if (request.command.isEmpty()) return out;
    const QByteArray text = platform::encodeCp1252(request.command) + "\r\n";
    // Nothing goes out in part: the outcome keeps its defaults, all false.
    if (port.outputFree() < text.size()) return out;
    port.send(text);
    out.sent = true;
    out.ready = true;
    if (request.waitForReady) {
        out.ready = WaitForString(port, platform::encodeCp1252(request.readyText), readyTicks, false);
        if (!out.ready) platform::showMessage(QStringLiteral("Udstyr er ikke klar"));
    }
    out.lineByLine = request.lineByLine;
    return out;
}

} // namespace kvp::comm
