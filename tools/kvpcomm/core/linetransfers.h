#pragma once
// The line-by-line handshake with an instrument: each line is answered before the next one
// comes. Both transfers block the caller; window events are served only in the short waits
// for a blank.
//
//   send:    per file line: line + " " + CR LF, then "w" CR LF; the instrument answers "?".
//   receive: per line the instrument ends with CR (LF ignored): the line is written to the
//            file and "?" CR LF goes back. Ten seconds without a finished line end it.
//
// Lines are kept whole (a line of any length reaches the other side as it is), a line that
// does not fit the output buffer waits for room, and a last line that the instrument never
// ended is written at the time-out rather than lost.
#include "tools/kvpcomm/core/commport.h"
#include "tools/kvpcomm/core/ticks.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace kvp::comm {

// Text for the terminal window.
using TerminalSink = std::function<void(const QByteArray&)>;

// Received bytes into lines: CR ends a line, LF is dropped, every other byte belongs to the
// line. A line that grows past maxLineLength is handed on in pieces of that length, so that
// noise without a CR cannot take unbounded memory.
class LineReceiver {
  public:
    static constexpr qsizetype maxLineLength = 1 << 20;
    // True when b completed a line; takeLine() then gives it.
    bool feed(char b);
    QByteArray takeLine();
    // The bytes of the line not yet ended.
    const QByteArray& pending() const { return m_line; }
    // Gives the unfinished line and empties the buffer.
    QByteArray takePending();

  private:
    QByteArray m_line;
    QByteArray m_done;
};

enum class LineTransferResult { Done, CannotOpen, WriteFailed, Stalled };

struct LineTransferTimes {
    int blankTicks = 10;                      // the wait for a blank
    int answerTicks = 100;                    // the wait for "?" after a sent line
    int idleTicks = TicksFromSeconds(10);     // a receive ends this long after its last line
    int stallTicks = TicksFromSeconds(10);    // a send gives up when its output moves no further
};

// Sends the lines of path; shows " Data overført !" at the end, "Fil kan ikke åbnes !" when
// the file cannot be read, and "Udstyr er ikke klar" when the instrument takes no more bytes
// (the send stops there).
LineTransferResult LineByLineSend(CommPort& port, const QString& path, const TerminalSink& terminal,
                                  const LineTransferTimes& times = {});
// Receives lines into path (created, an existing file replaced); messages as LineByLineSend,
// and the file's write error in place of " Data overført !" when lines could not be written.
LineTransferResult LineByLineReceive(CommPort& port, const QString& path, const TerminalSink& terminal,
                                     const LineTransferTimes& times = {});

} // namespace kvp::comm
