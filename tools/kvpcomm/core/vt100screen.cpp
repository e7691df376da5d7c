/*
 * Turns a stream of terminal bytes into a fixed grid of characters. feed() runs each byte through
 * a small state machine: text goes to put(), controls act at once, and the bytes of an escape
 * sequence are gathered in m_params until the final byte calls csi(). The state lives in the
 * object, so a sequence may be split between calls. All writing and erasing starts from m_row and
 * m_col; m_row stays inside the grid, while m_col may stand one past the last cell until the next
 * character wraps.
 */
#include "tools/kvpcomm/core/vt100screen.h"

#include "platform/cp1252.h"

#include <algorithm>

namespace kvp::comm {

// At least one row and one column are kept, because the code relies on m_rows - 1 and m_columns -
// 1 being valid positions.
Vt100Screen::Vt100Screen(int columns, int rows) : m_columns(std::max(1, columns)), m_rows(std::max(1, rows)) {
    m_cells.assign(static_cast<size_t>(m_rows), QString(m_columns, u' '));
}

void Vt100Screen::clear() {
    m_cells.assign(static_cast<size_t>(m_rows), QString(m_columns, u' '));
    m_history.clear();
    m_row = m_col = 0;
    m_state = State::Text;
}

QString Vt100Screen::line(int r) const {
    if (r < 0 || r >= m_rows) return {};
    QString l = m_cells[static_cast<size_t>(r)];
    while (l.endsWith(u' '))
        l.chop(1);
    return l;
}

QStringList Vt100Screen::lines() const {
    QStringList out;
    for (int r = 0; r < m_rows; ++r)
        out << line(r);
    while (!out.isEmpty() && out.back().isEmpty())
        out.removeLast();
    return out;
}

void Vt100Screen::lineFeed() {
    // The column is left alone, so a bare LF moves straight down. Only on the bottom row does the
    // grid scroll, and the oldest history line goes once the limit is passed.
    if (m_row + 1 < m_rows) {
        ++m_row;
        return;
    }
    QString top = m_cells.front();
    while (top.endsWith(u' '))
        top.chop(1);
    m_history << top;
    if (m_history.size() > historyLimit) m_history.removeFirst();
    m_cells.erase(m_cells.begin());
    m_cells.push_back(QString(m_columns, u' '));
}

void Vt100Screen::put(QChar c) {
    // Wrapping waits for the next character, so a line that exactly fills the row and is followed
    // by CR LF does not leave an empty row behind.
    if (m_col >= m_columns) { // wrap at the right margin
        m_col = 0;
        lineFeed();
    }
    m_cells[static_cast<size_t>(m_row)][m_col] = c;
    ++m_col;
}

int Vt100Screen::param(int i, int fallback) const {
    const QList<QByteArray> parts = m_params.split(';');
    if (i >= parts.size()) return fallback;
    bool ok = false;
    const int v = parts[i].toInt(&ok);
    // A missing, empty, zero or unreadable parameter gives the fallback. The cap keeps the sums of
    // position and distance in csi() far from overflow.
    return ok && v > 0 ? std::min(v, 9999) : fallback;
}

void Vt100Screen::eraseInLine(int mode) {
    QString& row = m_cells[static_cast<size_t>(m_row)];
    // With a wrap pending m_col equals m_columns, so it is drawn back to the last cell. Each
    // branch keeps the row at its full width, which put() needs for its index.
    const int col = std::min(m_col, m_columns - 1);
    if (mode == 0) row.replace(col, m_columns - col, QString(m_columns - col, u' '));
    else if (mode == 1) row.replace(0, col + 1, QString(col + 1, u' '));
    else row = QString(m_columns, u' ');
}

void Vt100Screen::eraseInDisplay(int mode) {
    if (mode == 2) {
        for (QString& row : m_cells)
            row = QString(m_columns, u' ');
        return;
    }
    // The cursor's row is erased in part with the same mode; then the rows below it (0) or above
    // it (1) are blanked whole. The cursor does not move.
    eraseInLine(mode);
    if (mode == 0)
        for (int r = m_row + 1; r < m_rows; ++r)
            m_cells[static_cast<size_t>(r)] = QString(m_columns, u' ');
    else
        for (int r = 0; r < m_row; ++r)
            m_cells[static_cast<size_t>(r)] = QString(m_columns, u' ');
}

void Vt100Screen::csi(char final) {
    const int n = param(0, 1);
    switch (final) {
    case 'A': m_row = std::max(0, m_row - n); break;
    case 'B': m_row = std::min(m_rows - 1, m_row + n); break;
    case 'C': m_col = std::min(m_columns - 1, m_col + n); break;
    // A pending wrap counts as the last column: with 80 columns and m_col at 80, one step left
    // gives 78.
    case 'D': m_col = std::max(0, std::min(m_col, m_columns - 1) - n); break;
    case 'H':
    case 'f':
        m_row = std::clamp(param(0, 1), 1, m_rows) - 1;
        m_col = std::clamp(param(1, 1), 1, m_columns) - 1;
        break;
    case 'J': eraseInDisplay(m_params.isEmpty() ? 0 : std::clamp(m_params.toInt(), 0, 2)); break;
    case 'K': eraseInLine(m_params.isEmpty() ? 0 : std::clamp(m_params.toInt(), 0, 2)); break;
    case 'n':
        if (m_params == "6" && m_answer)
            m_answer(QStringLiteral("\x1b[%1;%2R").arg(m_row + 1).arg(std::min(m_col, m_columns - 1) + 1).toLatin1());
        break;
    default: break; // attributes and the rest: not shown
    }
}

void Vt100Screen::feed(QByteArrayView bytes) {
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        switch (m_state) {
        case State::Escape:
            if (b == '[') {
                m_state = State::Csi;
                m_params.clear();
            } else {
                // Any byte other than [ ends the sequence here. The reset blanks the grid and
                // homes the cursor but keeps the history, unlike clear().
                if (b == 'c') {
                    for (QString& row : m_cells)
                        row = QString(m_columns, u' ');
                    m_row = m_col = 0;
                }
                m_state = State::Text;
            }
            continue;
        case State::Csi:
            if ((b >= '0' && b <= '9') || b == ';' || b == '?') {
                // Bounds the memory noise can use; further parameter bytes are dropped while the
                // sequence still runs to its final byte.
                if (m_params.size() < 64) m_params.append(ch);
            } else if (b >= 0x40 && b <= 0x7e) {
                csi(ch);
                m_state = State::Text;
            } else if (b == 0x1b) {
                m_state = State::Escape;
            } else if (b < 0x20) {
                m_state = State::Text; // a control byte ends a broken sequence
            }
            continue;
        case State::Text: break;
        }
        switch (b) {
        case 0x1b: m_state = State::Escape; break;
        case '\r': m_col = 0; break;
        case '\n':
        case 0x0b:
        case 0x0c: lineFeed(); break;
        case 0x08: m_col = std::max(0, std::min(m_col, m_columns - 1) - 1); break;
        // Goes to the next multiple of 8, from 4 to 8 or from 8 to 16, but stops at the last
        // column and never wraps.
        case '\t': m_col = std::min(m_columns - 1, (m_col / 8 + 1) * 8); break;
        case 0x05:
            if (m_answer) m_answer(m_answerBack);
            break;
        default:
            // Windows-1252 uses one byte per character, so each byte can be decoded by itself.
            // Other control bytes and DEL are dropped.
            if (b >= 0x20 && b != 0x7f) put(platform::decodeCp1252(QByteArrayView(&ch, 1)).front());
            break;
        }
    }
}

} // namespace kvp::comm
