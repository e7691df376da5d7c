#include "tools/kvpcomm/core/waitforstring.h"

#include "tools/kvpcomm/core/ticks.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>

namespace kvp::comm {

namespace {

char Folded(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool WaitForString(CommPort& port, const QByteArray& text, int ticks, bool processMessages) {
    if (text.isEmpty()) return true;
    QByteArray want;
    for (char c : text)
        want.append(Folded(c));
    QByteArray tail; // the last bytes taken, as many as the text has
    const int limit = TicksToMs(ticks);
    QElapsedTimer t;
    t.start();
    for (;;) {
        if (processMessages && QCoreApplication::instance()) QCoreApplication::processEvents();
        const qint64 left = limit - t.elapsed();
        if (port.waitForInput(processMessages ? static_cast<int>(std::clamp<qint64>(left, 0, 10))
                                              : static_cast<int>(std::max<qint64>(left, 0)))) {
            // One byte at a time, so that what follows the text stays for the next reader.
            do {
                const QByteArray got = port.take(1);
                if (got.isEmpty()) break;
                tail.append(Folded(got[0]));
                if (tail.size() > want.size()) tail.remove(0, 1);
                if (tail == want) return true;
            } while (t.elapsed() < limit && port.waitForInput(0));
        }
        if (t.elapsed() >= limit) return false;
    }
}

} // namespace kvp::comm
