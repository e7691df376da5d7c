#pragma once
// Presentation details that the platform's message requests do not carry (which of the
// suite's own forms shows a question, the texts of its buttons, the source of an error
// report, the items of a code list). A caller puts them in place for one presenter call;
// the widget presenter takes them at the start of its next call, so a window opened while
// that call runs never sees them. Presenters that show no windows (the scripted presenter
// of the tests, standard error) ignore them.
#include <QString>
#include <QStringList>

#include <optional>

namespace kvp {

enum class PresentForm {
    Standard,   // a message box / the input dialog
    Accept,     // TacceptForm: three lines, "&Ja" / "&Nej" (or own texts)
    Confirm,    // TmavConfF: "&Ja", "&Nej", "&Afbryd"
    Info,       // TinfoFrm: a read-only memo
    Error,      // TerrFrm: the error window
    CodePicker, // TgetCodeF: an editable list of codes
    NewFolder,  // TnewDirForm: one name
    Extension,  // TParExtension: one extension of a file kind
};

struct PresentHints {
    PresentForm form = PresentForm::Standard;
    QStringList lines;          // Accept: info 1, info 2, message
    QString yesText, noText;    // Accept: button texts (empty: "&Ja", "&Nej")
    bool showCopyHint = false;  // Info: show "Markér tekst og kopiér vha. højreklik menu."
    bool allowSilencing = true; // Error: show the check box
    QString errorSource;        // Error: what the check box silences
    QStringList items;          // CodePicker: the list
    int maxLength = 0;          // Extension: longest text (0: no limit)
};

// Puts hints in place for the next presenter call made while the scope lives.
class ScopedPresentHints {
  public:
    explicit ScopedPresentHints(PresentHints hints);
    ~ScopedPresentHints();
    ScopedPresentHints(const ScopedPresentHints&) = delete;
    ScopedPresentHints& operator=(const ScopedPresentHints&) = delete;

  private:
    std::optional<PresentHints> m_previous;
};

// The hints in place, removed so that no later call sees them (nullopt: none).
std::optional<PresentHints> takePresentHints();

} // namespace kvp
