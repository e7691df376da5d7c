/*
 * Colours whole lines of the editor: a callback gives the colour of a line, and the colour's
 * number serves as the Scintilla style. The constructor ties each style to its text colour on
 * white paper, so styleText only has to hand out style numbers when the editor asks for a range.
 */
#include "common/dialogs/texteditor/linecolourlexer.h"

#include <Qsci/qsciscintilla.h>

namespace kvp {

namespace {
constexpr LineColour allColours[] = {LineColour::Normal, LineColour::Green,  LineColour::Red,
                                     LineColour::Blue,   LineColour::Purple, LineColour::Orange};
}

TLineColourLexer::TLineColourLexer(ColourOfLine colourOf, QObject* parent)
    : QsciLexerCustom(parent), m_colourOf(std::move(colourOf)) {
    setDefaultPaper(Qt::white);
    setPaper(Qt::white, -1);
    for (LineColour c : allColours) {
        const uint32_t rgb = LineColourRgb(c);
        // The colour is packed as 0xRRGGBB: 0xFF8000 splits into 255, 128 and 0.
        setColor(QColor(int(rgb >> 16), int((rgb >> 8) & 0xFF), int(rgb & 0xFF)), styleOf(c));
    }
}

// QScintilla takes an empty description to mean that the style does not exist, so a setting made
// for all styles reaches just these six.
QString TLineColourLexer::description(int style) const {
    static const char* names[] = {"Normal", "Grøn", "Rød", "Blå", "Lilla", "Orange"};
    return style >= 0 && style < 6 ? QString::fromUtf8(names[style]) : QString();
}

void TLineColourLexer::styleText(int start, int end) {
    QsciScintilla* ed = editor();
    if (!ed) return;
    int firstLine = 0, lastLine = 0, index = 0;
    ed->lineIndexFromPosition(start, &firstLine, &index);
    ed->lineIndexFromPosition(end, &lastLine, &index);
    // The range may begin in the middle of a line. Styling starts at the line's first position
    // because setStyling advances from there by whole line lengths, line ends included.
    const long from = ed->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, firstLine);
    startStyling(int(from));
    for (int line = firstLine; line <= lastLine && line < ed->lines(); ++line) {
        const long length = ed->SendScintilla(QsciScintillaBase::SCI_LINELENGTH, line);
        setStyling(int(length), styleOf(m_colourOf(line)));
    }
}

} // namespace kvp
