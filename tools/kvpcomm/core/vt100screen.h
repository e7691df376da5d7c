#pragma once
// The character screen of the terminal window: what the instrument sends is laid out on a
// grid of cells with a VT100's cursor and erase sequences; lines that scroll off the top are
// kept for the scroll-back view. Answers the terminal owes the other side (the answer-back
// text on ENQ, the cursor report) go to the answer function.
//
// Understood: printable bytes (Windows-1252), CR, LF, VT, FF, BS, TAB, ENQ; ESC [ n A/B/C/D
// (cursor moves), ESC [ r;c H and f (position), ESC [ n J and K (erase screen and line, n 0,
// 1 or 2), ESC [ 6 n (cursor report), ESC [ ... m (attributes, accepted and not shown),
// ESC c (reset). Any other sequence is read to its end and ignored.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace kvp::comm {

class Vt100Screen {
  public:
    static constexpr int historyLimit = 1000;
    explicit Vt100Screen(int columns = 80, int rows = 25);

    void setAnswerBack(const QByteArray& text) { m_answerBack = text; }
    QByteArray answerBack() const { return m_answerBack; }
    void setAnswer(std::function<void(const QByteArray&)> answer) { m_answer = std::move(answer); }

    void feed(QByteArrayView bytes);
    void clear(); // empty screen and history, cursor home

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    int cursorRow() const { return m_row; }
    int cursorColumn() const { return m_col; }
    // Row r of the screen, trailing blanks removed.
    QString line(int r) const;
    // The screen's rows (trailing blanks removed, trailing empty rows dropped).
    QStringList lines() const;
    const QStringList& history() const { return m_history; }

  private:
    void put(QChar c);
    void lineFeed();
    void csi(char final);
    void eraseInLine(int mode);
    void eraseInDisplay(int mode);
    int param(int i, int fallback) const;

    int m_columns, m_rows;
    std::vector<QString> m_cells; // one row each, exactly m_columns characters
    QStringList m_history;
    int m_row = 0, m_col = 0;
    enum class State { Text, Escape, Csi } m_state = State::Text;
    QByteArray m_params;
    QByteArray m_answerBack = "APROterm";
    std::function<void(const QByteArray&)> m_answer;
};

} // namespace kvp::comm
