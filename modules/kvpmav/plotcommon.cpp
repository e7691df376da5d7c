/*
 * Turns base texts and geometry digits into codes and writes point records to the plot unit, with
 * the small readers and the closing that both plots need. Records, list lines and the
 * write-failure mark go through the shared state behind lib(), not through arguments. The plot and
 * list units must therefore be open before points are written or names read.
 */
#include "modules/kvpmav/plotcommon.h"

#include "modules/kvpconv/libcalls.h"

namespace kvp::mav {

using namespace kvp::modlib;

Fixed<10> base_text(Base b) {
    return lib().kvc7.kind_words[static_cast<std::size_t>(b)];
}

Fixed<10> code_of(std::string_view base, int32_t digit) {
    Fixed<10> code, b(base);
    code.set(base);
    conv::form_code(code, b, digit);
    return code;
}

Fixed<10> code_of(Base base, int32_t digit) {
    return code_of(base_text(base).view(), digit);
}

void plot_point(std::string_view number, const Fixed<10>& code, double first, double second, double height,
                const Fixed<12>& origin, const std::array<double, 3>* further) {
    LibState& s = lib();
    const double missing = s.siv1.missing_value;
    // wpkt_ takes only the common values as arguments; the further ones go through shared state
    // and are set on every call, or one point's values could carry over to the next.
    s.poi2.point_reals = further ? *further : std::array<double, 3>{missing, missing, missing};
    s.poi2.point_ints = {s.siv3.missing_integer, s.siv3.missing_integer};
    Fixed<12> n(number);
    Fixed<10> c = code;
    wpkt_(kPlotUnit, n, c, first, second, height, origin);
}

bool filter_set_up() {
    for (;;) {
        int32_t answer = 0;
        setfil_(answer);
        if (answer == 2) return false;
        // Answers 1 and 3 show the set-up again; 0, the value set before the call, counts as go
        // on.
        if (answer != 1 && answer != 3) return true;
    }
}

bool next_name(std::string& name) {
    if (lib().units.read_line(kListUnit, name) != ReadStatus::Ok) return false;
    name = std::string(trim_right(name));
    return true;
}

double number_in(const std::string& text, double fallback) {
    double v = 0;
    int32_t position = 1, status = 0;
    rdrtas_(CText(text), v, position, status);
    return miss_real_(v) ? fallback : v;
}

void close_plot_units() {
    // The plot ends at its last record, also when none was written after an error.
    if (lib().units.is_open(kPlotUnit)) lib().units.end_here(kPlotUnit);
    for (int32_t unit : {kListUnit, kCatalogueUnit, kPlotUnit})
        lib().units.close(unit);
    // The plots end without a message of their own; a plot not saved whole is said.
    if (lib().run.write_failed) wrmsg_("Plotfilen er ikke gemt - NB: skrivefejl, ikke alle er gemt!");
}

} // namespace kvp::mav
