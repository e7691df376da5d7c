#pragma once
// The QScintilla lexer that colours each line of the text editor window as a whole, by the
// colour the window computes for it.
#include "common/dialogs/texteditor/core/linecolours.h"

#include <Qsci/qscilexercustom.h>

#include <functional>

namespace kvp {

class TLineColourLexer : public QsciLexerCustom {
    Q_OBJECT
  public:
    using ColourOfLine = std::function<LineColour(int line)>;
    TLineColourLexer(ColourOfLine colourOf, QObject* parent);

    const char* language() const override { return "Kvp"; }
    QString description(int style) const override;
    void styleText(int start, int end) override;

    // The style number a colour is drawn with.
    static int styleOf(LineColour colour) { return static_cast<int>(colour); }

  private:
    ColourOfLine m_colourOf;
};

} // namespace kvp
