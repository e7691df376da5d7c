/*
 * Shows text menus for the settings, reads an item number and a new value, and writes accepted
 * values straight into the shared library state. `param_` is the top menu and calls one function
 * per choice. Most of these build a list of `Item` for `run_submenu`, which draws it, asks, and
 * either passes the answer to the item's `accept` or runs its `dialogue`. Key code 0 brings an
 * answer, 4 leaves a question with the setting unchanged, and 1 to 3 mostly ask again. `param7_`
 * has its own loop and also reads and rewrites a parameter file.
 */
#include "modules/lib/menus.h"

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "modules/lib/coordsys.h"
#include "modules/lib/files.h"
#include "modules/lib/format.h"
#include "modules/lib/listing.h"
#include "modules/lib/messages.h"
#include "modules/lib/readers.h"
#include "modules/lib/state.h"
#include "modules/lib/text.h"
#include "modules/lib/textutil.h"

namespace kvp::modlib {

namespace {

// The text starts as 80 blanks, so tests on its first character also work on an empty answer, and
// `key` starts as 4, the code that leaves a question.
struct Answer {
    char text[80];
    int32_t typed = 0;
    int32_t key = 4;
    Answer() { std::fill(std::begin(text), std::end(text), ' '); }
    std::string_view view() const { return {text, 80}; }
};

// Asks the question and reads an answer of `width` characters (the rest stays blank).
// `preset` is the key code handed in, which a few questions set to 99.
Answer read_answer(std::string_view question, int32_t prompt, int32_t width = 80, int32_t preset = 4) {
    wrques_(question, 0);
    Answer a;
    a.key = preset;
    rdchar_(Text(a.text, width), a.typed, prompt, a.key);
    return a;
}

// What an item does with an accepted answer; false refuses it (the question repeats).
using Accept = std::function<bool(const Answer&)>;

// An item is answered through either `accept` or `dialogue`. When `dialogue` is set, `run_submenu`
// ignores `question`, `prompt` and `accept`, so these may be empty. Without a dialogue `accept`
// has to be set, since calling an empty `std::function` throws. `value` is a function so that each
// redraw shows the setting as it is then.
struct Item {
    Item(std::string l, std::function<std::string()> v, std::string q, int32_t p, Accept a,
         std::function<bool()> d = {})
        : label(std::move(l)), value(std::move(v)), question(std::move(q)), prompt(p), accept(std::move(a)),
          dialogue(std::move(d)) {}
    std::string label;
    std::function<std::string()> value;
    std::string question;
    int32_t prompt = 0;
    Accept accept;
    // An item with a dialogue of its own; answers false to leave the whole menu.
    std::function<bool()> dialogue;
};

template <int N> std::string shown(const Fixed<N>& f, std::size_t n = N) {
    return std::string(f.view().substr(0, std::min<std::size_t>(n, N)));
}

// The returned function keeps a reference to the field, so the field must outlive it, as the
// settings in the library state do. The whole answer has to equal one of the texts; what is stored
// is the answer as typed, cut to the field's width.
template <int N> Accept exact_into(Fixed<N>& field, std::vector<std::string> texts) {
    return [&field, texts](const Answer& a) {
        for (const std::string& t : texts)
            if (same_text(a.view(), t)) {
                field.set(a.view().substr(0, std::min<std::size_t>(N, 80)));
                return true;
            }
        return false;
    };
}

// The first letter alone decides, by the yes and no letters of the settings. What is stored is the
// full yes or no text, which is what tests such as `is_yes` in the listing compare with.
Accept yes_no(Fixed<3>& field) {
    return [&field](const Answer& a) {
        const LibState& s = lib();
        if (a.text[0] == s.kvc5.yes_letter.c[0]) field = s.kvc6.yes_text;
        else if (a.text[0] == s.kvc5.no_letter.c[0]) field = s.kvc6.no_text;
        else return false;
        return true;
    };
}

// Both bounds are compared as text with the whole answer, but only its first character is stored.
Accept text_range(Fixed<1>& field, const char* low, const char* high) {
    return [&field, low, high](const Answer& a) {
        if (compare_text(a.view(), low) < 0 || compare_text(a.view(), high) > 0) return false;
        field.c[0] = a.text[0];
        return true;
    };
}

// The first character must lie from `low` to `high` and the rest must be blank: with '0' and '3',
// "2" is stored, while "4" and "12" are refused.
Accept digit_exact(Fixed<1>& field, char low, char high) {
    return [&field, low, high](const Answer& a) {
        if (a.text[0] < low || a.text[0] > high || !same_text(a.view(), std::string_view(a.text, 1))) return false;
        field.c[0] = a.text[0];
        return true;
    };
}

// Never refuses an answer. With `dash_empties` one that starts with '-' clears the field, which a
// bare ENTER cannot do, because its key code 4 leaves the item before this function is called.
template <int N> Accept as_typed(Fixed<N>& field, bool dash_empties) {
    return [&field, dash_empties](const Answer& a) {
        field.set(dash_empties && a.text[0] == '-' ? std::string_view() : a.view());
        return true;
    };
}

// The submenu cycle: draw, ask for an item number, run the item, draw again; ENTER or the
// keys 2 and 3 at the menu question leave it.
void run_submenu(const char* title, int32_t prompt, int32_t first_row, const std::vector<Item>& items) {
    LibState& s = lib();
    s.res1.program_title.set(title);
    dattid_();
    for (;;) {
        velkom_(0);
        for (std::size_t i = 0; i < items.size(); ++i)
            wrchar_(padded(" " + items[i].label + items[i].value(), 80), first_row + static_cast<int32_t>(i));
        const Item* chosen = nullptr;
        while (!chosen) {
            const Answer a = read_answer(" Tast nummer for at rette ", prompt, 20);
            if (a.key >= 2 && a.key <= 4) return (void)clrsp_();
            if (a.key == 1) continue;
            // A text comparison: "3" chooses `items[2]`. A number outside the list chooses
            // nothing, and the question is put again.
            for (std::size_t i = 0; i < items.size(); ++i)
                if (same_text(std::string_view(a.text, 20), std::to_string(i + 1))) chosen = &items[i];
        }
        if (chosen->dialogue) {
            if (!chosen->dialogue()) return (void)clrsp_();
            continue;
        }
        for (;;) {
            const Answer a = read_answer(chosen->question, chosen->prompt);
            if (a.key >= 1 && a.key <= 3) {
                // The inert console gives ENTER only; a scripted one may run out of keys 1 to 3.
                if (s.console.answers.empty()) break;
                continue;
            }
            // Key code 4 is tested first, so `accept` is not called and the setting stays. A
            // refused answer repeats the question.
            if (a.key == 4 || chosen->accept(a)) break;
        }
    }
}

// An item question asked until it is answered: the answer given with key code 0 (or any
// code but 1 to 4), none when the user leaves the item with key code 4. Key codes 1 to 3 ask
// again; a scripted console that has run out of answers leaves as the inert one does.
std::optional<Answer> ask_item(const std::string& question, int32_t prompt, int32_t preset = 4,
                               const std::function<void()>& before_read = {}) {
    for (;;) {
        if (before_read) before_read();
        // With `preset` 99 a key code that the reader leaves as it was counts as an answer; with 4
        // it leaves the item.
        const Answer a = read_answer(question, prompt, 80, preset);
        if (a.key == 4) return std::nullopt;
        if (a.key >= 1 && a.key <= 3) {
            if (lib().console.answers.empty()) return std::nullopt;
            continue;
        }
        return a;
    }
}

// One-digit numbers get an extra blank so that their last digits line up with those of 10 and up.
// The text is cut or padded to `colon_at` characters: with 41 the colon is the 42nd character and
// the value follows the 43rd.
std::string menu_label(int n, const std::string& words, std::size_t colon_at) {
    std::string l = (n < 10 ? " <" : "<") + std::to_string(n) + "> " + words;
    return padded(l, colon_at) + ": ";
}

// Returns true on each way out, so the menu goes on whether or not the factor changed. An
// unreadable number puts the question again, and the old factor stays until a number has been
// read.
bool ask_scale_factor() {
    LibState& s = lib();
    for (;;) {
        const std::string value(trim_right(format_real(s.kvc1.local_scale_factor, 12, 10)));
        const Answer a = read_answer("Evt. m\xe5lestoksfaktor for lokalt system <" + value + ">", 990);
        if (a.key >= 1 && a.key <= 3 && !s.console.answers.empty()) continue;
        if (a.key != 0) return true;
        double v = 0;
        int32_t position = 1, status = 0;
        rdrtas_(CText(a.text, 80), v, position, status);
        if (status == 0) {
            s.kvc1.local_scale_factor = v;
            return true;
        }
    }
}

// Needs a dialogue of its own because the system LOK leads to a second question, the scale factor.
// Leaving with key code 4 skips that question too.
bool coordinate_system_dialogue() {
    LibState& s = lib();
    for (;;) {
        const Answer a = read_answer(" Koordinatsystem (f.eks.: S34J)", 65);
        if (a.key >= 1 && a.key <= 3 && !s.console.answers.empty()) continue;
        if (a.key == 4 || (a.key >= 1 && a.key <= 3)) return true;
        if (a.key == 0) {
            if (cksys_(CText(a.text, 80)) == 1) {
                // The message shows just the characters typed; a count below 1 gives none, and one
                // above 80 is held to the size of the buffer.
                const std::size_t n = a.typed > 0 ? std::min<std::size_t>(static_cast<std::size_t>(a.typed), 80) : 0;
                wrerr_("Ulovligt svar: " + std::string(a.text, n) + " !", 1);
                continue;
            }
            wrchar_("Koordinatsystem : " + std::string(a.text, 6), 23);
            s.res1.coordinate_system.set(std::string_view(a.text, 20));
        }
        if (same_text(s.res1.coordinate_system.view(), "LOK")) return ask_scale_factor();
        return true;
    }
}

// The first five entries of `d` stand in the order of the listing's decimal kinds: setup, angle,
// distance, coordinate, height. The items keep references into `d`, so it must outlive the
// returned list. `catalogue` changes only the prompt numbers.
std::vector<Item> decimal_items(std::array<Fixed<1>, 6>& d, bool catalogue) {
    // `f` is itself a reference, so the inner function refers to the array's entry and stays
    // usable after this call has ended.
    auto digit = [](const Fixed<1>& f) { return [&f] { return shown(f); }; };
    std::vector<Item> items = {
        {menu_label(1, "Antal decimaler (Stativ-/prismehd.) ", 41), digit(d[0]),
         " Antal decimaler (stativ/prisme h\xf8jde)", catalogue ? 521 : 25, digit_exact(d[0], '0', '3'), {}},
        {menu_label(2, "Antal decimaler (Vinkler)", 41), digit(d[1]), " Antal decimaler (vinkler)", catalogue ? 522 : 26,
         text_range(d[1], "0", "5"), {}},
        {menu_label(3, "Antal decimaler (Afstande)", 41), digit(d[2]), " Antal decimaler (afstande)",
         catalogue ? 523 : 27, digit_exact(d[2], '0', '4'), {}},
        {menu_label(4, "Antal decimaler (Koordinater)", 41), digit(d[3]), " Antal decimaler (koordinater)",
         catalogue ? 524 : 28, digit_exact(d[3], '0', '9'), {}},
        {menu_label(5, "Antal decimaler (Koter)", 41), digit(d[4]), " Antal decimaler (koter)", catalogue ? 524 : 28,
         digit_exact(d[4], '0', '5'), {}},
    };
    return items;
}

} // namespace

void param1_() {
    LibState& s = lib();
    const std::vector<Item> items = {
        {menu_label(1, "Gradsystem", 41), [&] { return shown(s.siv2.angle_unit); },
         " Gradsystem (400 GON, 360 GRAD, 360 GMS, RAD)", 22,
         exact_into(s.siv2.angle_unit, {"400 GON", "360 GRAD", "RAD", "360 GMS"}), {}},
        {menu_label(2, "Koordinatsystem", 41),
         [&] {
             // For LOK three characters of the system are enough, and the scale factor follows on
             // the same line.
             if (same_text(s.res1.coordinate_system.view(), "LOK"))
                 return shown(s.res1.coordinate_system, 3) + "  (M\xe5lestok: " +
                        format_real(s.kvc1.local_scale_factor, 12, 10) + ")";
             return shown(s.res1.coordinate_system);
         },
         "", 65, {}, coordinate_system_dialogue},
        {menu_label(3, "H\xf8jdesystem", 41), [&] { return shown(s.res1.height_system); },
         " H\xf8jdesystem (f.eks.: DNN)", 991,
         [&](const Answer& a) {
             // `run_submenu` has already handled key codes 1 to 4, so only other codes than 0 end
             // here, and they store nothing.
             if (a.key != 0) return true;
             wrchar_("H\xf8jdesystem : " + std::string(a.text, 6), 23);
             s.res1.height_system.set(std::string_view(a.text, 10));
             return true;
         },
         {}},
        {menu_label(4, "Jordradius", 41),
         [&] { return format_int(static_cast<int64_t>(std::trunc(s.kvc1.earth_radius)), 7) + " m"; },
         " Middel jordradius (m)", 308,
         [&](const Answer& a) {
             // The radius is stored with its decimals, while the menu line shows whole metres:
             // 6371000.7 appears as 6371000 m.
             double v = 0;
             int32_t position = 1, status = 0;
             rdrtas_(CText(a.text, 80), v, position, status);
             if (status != 0) return false;
             s.kvc1.earth_radius = v;
             return true;
         },
         {}},
        {menu_label(5, "Editor (PC)", 41), [&] { return shown(s.adm4.editor_program, 30); }, " Editor (PC)", 833,
         as_typed(s.adm4.editor_program, true), {}},
        {menu_label(6, "Advarsel ved overskrivning af filer", 41), [&] { return shown(s.res6.overwrite_warning); },
         " Advarsel ved overskrivning af filer (J/N)", 992, yes_no(s.res6.overwrite_warning), {}},
        {menu_label(7, "Filter ved indl\xe6sning", 41), [&] { return shown(s.res7.filter_on_read); },
         " Filter ved indl\xe6sning af pkt/obs (J/N)", 993, yes_no(s.res7.filter_on_read), {}},
        {menu_label(8, "Filter type (OG/ELLER)", 41), [&] { return shown(s.filt.filter_combination); },
         " Filter type (OG/ELLER)", 995,
         [&](const Answer& a) {
             // Both words come from the settings, so the answers accepted here change with them.
             if (!same_text(a.view(), s.kvc6.and_word.trimmed()) && !same_text(a.view(), s.kvc6.or_word.trimmed()))
                 return false;
             s.filt.filter_combination.set(a.view().substr(0, 6));
             return true;
         },
         {}},
        {menu_label(9, "Sk\xe6rmfarver (PC)", 41), [&] { return std::to_string(s.siv3.screen_colours); },
         " Sk\xe6rmfarver (0=Bl\xe5, 1=Sort/Hvid, 2=Bl\xe5/Hvid)", 0,
         [&](const Answer& a) {
             if (a.text[0] < '0' || a.text[0] > '2') return false;
             s.siv3.screen_colours = a.text[0] - '0';
             return true;
         },
         {}},
        {menu_label(10, "Sk\xe6rmtype (grafik)", 41), [&] { return shown(s.plt8.screen_type); },
         " Sk\xe6rmtype, grafik (0=AUTO, 1=VGA, 2=SVGA, 3=SVGAH)", 994,
         [&](const Answer& a) {
             static const char* kTypes[] = {"AUTO", "VGA", "SVGA", "SVGAH", "SVGAVH"};
             // The upper bound is the last index of `kTypes`; a type added to the table needs the
             // bound raised as well.
             if (a.text[0] < '0' || a.text[0] > '4') return false;
             s.plt8.screen_type.set(kTypes[a.text[0] - '0']);
             return true;
         },
         {}},
        {menu_label(11, "Drev udeladt fra filliste-funktion", 41), [&] { return shown(s.sdp1.excluded_drive, 30); },
         " Drev udeladt fra filliste-funktion ", 996, as_typed(s.sdp1.excluded_drive, false), {}},
    };
    run_submenu("Parameter opstilling", 501, 7, items);
}

void param2_() {
    LibState& s = lib();
    const std::vector<Item> items = {
        {menu_label(1, "Papirbredde i udskrifter", 41), [&] { return shown(s.res1.paper_width); },
         " Papirbredde i udskrifter (72/80/132)", 33, exact_into(s.res1.paper_width, {"72", "80", "132"}), {}},
        {menu_label(2, "Papirl\xe6ngde i udskrifter", 41), [&] { return format_int(s.res2.page_length, 4); },
         " Papirl\xe6ngde i udskrifter (20-->9999)", 511,
         [&](const Answer& a) {
             int32_t v = 0, position = 1, status = 0;
             rditas_(CText(a.text, 80), v, position, status);
             // At the lower limit of 20 lines a full header of 11 still leaves nine lines for
             // text. A refused value keeps the old length and repeats the question.
             if (status != 0 || v < 20 || v > 9999) return false;
             s.res2.page_length = v;
             return true;
         },
         {}},
        {menu_label(3, "H\xf8jrejusteret punktnr. og kode", 41), [&] { return shown(s.res1.right_aligned_ids); },
         " H\xf8jrejusteret punktnr. og kode (J/N)", 512, yes_no(s.res1.right_aligned_ids), {}},
        {menu_label(4, "Sideskift tegn", 41), [&] { return "  " + shown(s.kvc3.page_break_kind); },
         " Sideskift tegn (1=FF, 2=ASA-tegn)", 513, exact_into(s.kvc3.page_break_kind, {"1", "2"}), {}},
        {menu_label(5, "Hoved og sideskift", 41), [&] { return shown(s.kvc2.header_and_page_break); },
         " Hoved og sideskift  (J/N/S1)", 514,
         [&](const Answer& a) {
             // Stores fixed texts rather than the answer, since `paging` in the listing compares
             // the whole setting: an answer "Jxx" becomes "JA ". S1 needs both of its characters.
             if (a.text[0] == 'J') s.kvc2.header_and_page_break.set("JA ");
             else if (a.text[0] == 'N') s.kvc2.header_and_page_break.set("NEJ");
             else if (a.text[0] == 'S' && a.text[1] == '1') s.kvc2.header_and_page_break.set("S1 ");
             else return false;
             return true;
         },
         {}},
        {menu_label(6, "Navn p\xe5 printer port (PC)", 41), [&] { return shown(s.adm3.printer_port, 20); },
         " Navn p\xe5 printer port (fx. LPT1, COM1 m.fl.)", 751, as_typed(s.adm3.printer_port, false), {}},
        {menu_label(7, "Start med sideskift", 41), [&] { return shown(s.kvc2.start_with_page_break); },
         " Start med sideskift  (J/N)", 0, yes_no(s.kvc2.start_with_page_break), {}},
        {menu_label(8, "Afslut med sideskift", 41), [&] { return shown(s.kvc2.end_with_page_break); },
         " Afslut med sideskift  (J/N)", 0, yes_no(s.kvc2.end_with_page_break), {}},
    };
    run_submenu("Parameter opstilling", 510, 7, items);
    // The header lines hold rules and columns laid out for the paper width, so they are built
    // again after the menu may have changed it.
    filhead_();
    clrsp_();
}

void param3_() {
    LibState& s = lib();
    // The shared items take numbers 1 to 5. The ones added below must follow in the order of their
    // labels, because `run_submenu` goes by position.
    std::vector<Item> items = decimal_items(s.res4.catalogue_decimals, true);
    auto& d = s.res4.catalogue_decimals;
    items.push_back({menu_label(6, "Antal decimaler (Geografiske koor.)", 41), [&] { return shown(d[5]); },
                     " Antal decimaler (Geografiske koordinater)", 632, digit_exact(d[5], '0', '9'), {}});
    // The answer must equal one of the texts in full; RVAL is accepted too, though the question
    // does not list it.
    items.push_back({menu_label(7, "Pktkat format (2D,3D,OPR,FULDT)", 41),
                     [&] { return shown(s.poi1.point_catalogue_format); }, " Punktkatalog format (2D,3D,OPR,FULDT)",
                     630, exact_into(s.poi1.point_catalogue_format, {"2D", "3D", "OPR", "RVAL", "FULDT"}), {}});
    items.push_back({menu_label(8, "Obskat format (AFS,FT,FULDT)", 41),
                     [&] { return shown(s.poi1.observation_catalogue_format); }, " Obs katalog format (AFS,FT,FULDT)",
                     631, exact_into(s.poi1.observation_catalogue_format, {"AFS", "RVAL", "FT", "FULDT"}), {}});
    run_submenu("Antal decimaler (kataloger)", 520, 8, items);
}

// `decimals_of` reads these digits each time a number is formatted, so a change holds from the
// next listing line on. The sixth entry of the array is not offered here.
void param4_() {
    run_submenu("Antal decimaler (udskrifter)", 530, 8, decimal_items(lib().res3.listing_decimals, false));
}

void param5_() {
    LibState& s = lib();
    // The answer is typed at row 21, column 57, over a ruler as wide as the label.
    auto label_item = [](int n, const char* words, const char* question, int32_t prompt, Text field) {
        // `accept` stays empty because the dialogue set below replaces it. `field` is a view held
        // by copy: assigning through it changes the label itself, not a copy of the text.
        Item item{menu_label(n, words, 41), [field] { return "<" + std::string(field.view()) + ">"; }, question,
                  prompt, {}, {}};
        item.dialogue = [field, question, prompt] {
            const auto ruler = [field] {
                // A label of 12 characters gets dashes in columns 57 to 68. Padding the line to 80
                // also blanks what a longer ruler left in the row.
                wrchar_(padded(std::string(56, ' ') + std::string(static_cast<std::size_t>(field.width()), '-'), 80), 22);
                gotoxy_(21, 57);
            };
            if (const auto a = ask_item(question, prompt, 99, ruler)) field.assign(a->view());
            return true;
        };
        return item;
    };
    PointColumnLabels& p = s.kvc3.point_column_labels;
    auto& o = s.kvc13.observation_column_labels;
    // The point labels are numbered from 1 and the observation labels indexed from 0, so items 1
    // to 5 use `p(1)` to `p(5)` and items 6 to 10 use `o[0]` to `o[4]`.
    const std::vector<Item> items = {
        label_item(1, "Tekst for punktnummer", " Tekst for punktnummer", 541, p(1)),
        label_item(2, "Tekst for punktkode", " Tekst for punktkode", 542, p(2)),
        label_item(3, "Tekst for 1. koordinat", " Tekst for 1. koordinat", 543, p(3)),
        label_item(4, "Tekst for 2. koordinat", " Tekst for 2. koordinat", 544, p(4)),
        label_item(5, "Tekst for 3. koordinat", " Tekst for 3. koordinat", 999, p(5)),
        label_item(6, "Tekst for Hz. vinkler", " Tekst for Hz. vinkel", 0, o[0]),
        label_item(7, "Tekst for Zen. vinkler", " Tekst for Zen. vinkel", 0, o[1]),
        label_item(8, "Tekst for Instr.hd.", " Tekst for Instr.hd.", 0, o[2]),
        label_item(9, "Tekst for Prismehd.", " Tekst for Prismehd.", 0, o[3]),
        label_item(10, "Tekst for Afstand", " Tekst for Afstand", 0, o[4]),
    };
    run_submenu("Tekster (udskrifter)", 540, 10, items);
}

void param6_() {
    LibState& s = lib();
    // A folder the check refuses (it says so) leaves the setting as it was, without asking
    // again. The folder is kept whole: the check may add its closing separator to a full answer.
    auto folder_item = [&s](int n, const char* words, const char* question) {
        // The menu number also selects the folder, as number less 1, so reordering the items below
        // would make them edit other folders.
        Fixed<255>& field = s.adm4.folders[static_cast<std::size_t>(n - 1)];
        // The line fits its 80 columns: one leading blank, 30 for the label, two for the colon and
        // its blank, and 45 for the folder make 78.
        Item item{menu_label(n, words, 30), [&field] { return shown(field, 45); }, question, 701, {}, {}};
        item.dialogue = [&field, question] {
            if (const auto a = ask_item(question, 701)) {
                // The check works on a copy, so a refused folder does not reach the setting.
                Fixed<255> checked(a->view());
                int32_t status = 0;
                chksti_(checked, status);
                if (status == 0) field = checked;
            }
            return true;
        };
        return item;
    };
    const std::vector<Item> items = {
        folder_item(1, "Standard omr\xe5" "de", " Standard omr\xe5" "de"),
        folder_item(2, "Tabeller, parametre m.v.", " Tabeller, parmetre m.v."),
        folder_item(3, "Arbejdsfiler (Tempor\xe6re)", " Arbejdskataloger (tempor\xe6re)"),
        folder_item(4, "Resultat filer", " Resultat filer"),
        folder_item(5, "Plot filer", " Plot filer"),
        folder_item(6, "R\xe5" "data filer", " R\xe5" "data filer"),
        folder_item(7, "Observationskataloger", " Observationskataloger"),
        folder_item(8, "Punktkataloger", " Punktkataloger"),
        folder_item(9, "Fikspunktskataloger", " Fikspunktkataloger"),
        folder_item(10, "IGS filer", " IGS filer"),
        folder_item(11, "Makro filer", " Makro filer"),
        folder_item(12, "Log filer", " Log filer"),
        folder_item(13, "DSFL filer", " DSFL filer"),
    };
    run_submenu("Katalog omr\xe5" "der", 700, 7, items);
}

void param6a_() {
    LibState& s = lib();
    auto extension_item = [&s](int n, const char* words, const char* question) {
        Fixed<3>& field = s.adm5.extensions[static_cast<std::size_t>(n - 1)];
        Item item{menu_label(n, words, 30), [&field] { return shown(field); }, question, 0, {}, {}};
        item.dialogue = [&field, question] {
            if (const auto a = ask_item(question, 0, 99)) {
                Fixed<80> typed(a->view());
                // Here the dash must be the whole answer, unlike in `as_typed`, where a leading
                // one is enough. It is emptied before the text is stored, so the extension becomes
                // blank.
                if (same_text(typed.view(), "-")) typed.set("");
                low2up_(typed);
                field.set(typed.view());
            }
            return true;
        };
        return item;
    };
    const std::vector<Item> items = {
        extension_item(1, "Standard", " Standard"),
        extension_item(2, "Tabeller", " Tabeller"),
        extension_item(3, "Arbejdsfiler (Tempor\xe6re)", " Arbejdskataloger (tempor\xe6re)"),
        extension_item(4, "Resultat filer", " Resultat filer"),
        extension_item(5, "Plot filer", " Plot filer"),
        extension_item(6, "R\xe5" "data filer", " R\xe5" "data filer"),
        extension_item(7, "Observationskataloger", " Observationskataloger"),
        extension_item(8, "Punktkataloger", " Punktkataloger"),
        extension_item(9, "Fikspunktskataloger", " Fikspunktkataloger"),
        extension_item(10, "IGS filer", " IGS filer"),
    };
    run_submenu("Standard extensions", 0, 7, items);
}

void param8_() {
    LibState& s = lib();
    // `auto&` lets one helper serve fields of different widths. The references held by the items
    // stay good because the fields lie in the library state, not in this function.
    auto typed_item = [&](int n, const char* words, const char* question, int32_t prompt, auto& field,
                          std::size_t shown_chars) {
        Item item{menu_label(n, words, 31), [&field, shown_chars] { return shown(field, shown_chars); }, question,
                  prompt, {}, {}};
        // Key 2 here leaves the whole menu unchanged.
        item.dialogue = [&field, question, prompt] {
            for (;;) {
                const Answer a = read_answer(question, prompt);
                // False makes `run_submenu` leave the menu; true, as below, only ends the item.
                if (a.key == 2) return false;
                if ((a.key == 1 || a.key == 3) && !lib().console.answers.empty()) continue;
                // Key code 4 keeps the setting, as do 1 and 3 once no scripted answers are left.
                if (a.key != 0) return true;
                field.set(a.view());
                return true;
            }
        };
        return item;
    };
    const std::vector<Item> items = {
        {menu_label(1, "Kodesystem type (1-4)", 31), [&] { return shown(s.res6.code_system_type); },
         " Kodesystem type (1-4)", 832, text_range(s.res6.code_system_type, "1", "4"), {}},
        {menu_label(2, "L\xe6ngde af koder (1-6)", 31), [&] { return shown(s.siv2.code_length); },
         " L\xe6ngde af koder (1-6)", 34, digit_exact(s.siv2.code_length, '1', '6'), {}},
        typed_item(3, "Intergraph kodetabel (std.)", " Intergraph kodetabel (standard)", 0, s.igr4.code_table_files[0], 40),
        typed_item(4, "DSFL kodetabel", " DSFL kodetabel", 0, s.igr4.code_table_files[1], 40),
        typed_item(5, "MAV kodetabel", " MAV kodetabel", 0, s.igr4.code_table_files[2], 40),
        typed_item(6, "Max. specialkode i konvert.", " Max. specialkode i konvertering (datastak)", 998,
                   s.kvp3cm.max_special_code, 10),
        typed_item(7, "Leica/Wild INFOkode-system", " Leica/Wild INFOkode-system", 0, s.kvp3cm.info_code_system, 10),
    };
    run_submenu("Kode system", 501, 7, items);
}

void param_() {
    // The number at the start of each line is also what the answer is compared with, so
    // renumbering a line renumbers its choice.
    static const struct {
        const char* line;
        int32_t row;
        void (*run)();
    } kChoices[] = {
        {"1 - Generelle parametre", 8, param1_},
        {"2 - Udskrifts parametre", 9, param2_},
        {"3 - Antal decimaler (kataloger)", 10, param3_},
        {"4 - Antal decimaler (udskrifter)", 11, param4_},
        {"5 - Tekster (udskrifter)", 12, param5_},
        {"6 - Standard katalog omr\xe5" "der", 13, param6_},
        {"7 - Standard fil-extensions", 14, param6a_},
        {"8 - Eksterne programmer", 15, param7_},
        {"9 - Kode system", 16, param8_},
    };
    LibState& s = lib();
    for (;;) {
        // Set again on each round because the submenus put their own titles here.
        s.res1.program_title.set("Parameter opstilling");
        dattid_();
        velkom_(0);
        for (const auto& c : kChoices)
            wrchar_(std::string(27, ' ') + c.line, c.row);
        // One blank less than on the lines above puts the 0 of 10 under their digits.
        wrchar_(std::string(26, ' ') + "10 - Plot parametre", 17);
        Answer a;
        for (;;) {
            gotoxy_(21, 1);
            a = read_answer("                      V\xe6lg program", 500, 20);
            if (a.key >= 2 && a.key <= 4) return (void)clrsp_();
            if (a.key == 0) break;
            // Key code 1 asks again as long as scripted answers remain; without them the menu
            // ends.
            if (s.console.answers.empty()) return (void)clrsp_();
        }
        clrsp_();
        const std::string_view choice(a.text, 20);
        // A blank as second character means a one-digit number: "1 - Generelle parametre" is
        // chosen by "1". An answer that fits no line runs nothing, and the menu is drawn again.
        for (const auto& c : kChoices)
            if (same_text(choice, std::string_view(c.line, c.line[1] == ' ' ? 1 : 2))) c.run();
        if (same_text(choice, "10")) plmen2_();
    }
}

} // namespace kvp::modlib

namespace kvp::modlib {

namespace {

// TOVR3.PAR beside the project's TOVR.PAR: the folder given to the settings loading and a
// separator, whatever its length.
std::string programs_file() {
    std::string settings(lib().adm3.settings_file_name.trimmed());
    const std::size_t slash = settings.find_last_of("/\\");
    // The name up to and including its last separator is kept: `P/TOVR.PAR` gives `P/TOVR3.PAR`.
    // Without a separator the file name stands alone, relative to the current folder.
    return (slash == std::string::npos ? std::string() : settings.substr(0, slash + 1)) + "TOVR3.PAR";
}

} // namespace

// Entry 1 is choice 16, kept in `adm4` and not written to this file. Entries 2 to 10 are choices
// 17 to 25: entry 4 is choice 19, uses index 2 of the programs and of the texts, and stands in the
// file under numbers 3 and 12.
void param7_() {
    LibState& s = lib();
    MenuChoices& m = s.menu_choices;
    const int32_t unit = s.adm1.parameter_unit;
    s.res1.program_title.set("Eksterne programmer");
    // Emptied first, so that a number missing from the file gives a blank entry and nothing
    // remains from an earlier visit.
    for (auto& p : m.menu_choice_programs)
        p.set("");
    for (auto& t : m.menu_choice_texts)
        t.set("");
    const std::string file = programs_file();
    std::vector<std::string> kept; // lines numbered 19 and up, as they stand

    int32_t status = 1;
    opfile_(unit, CText(file), 1, status);
    // Status 3 is the missing file. It is opened again with 0 in place of 1 and closed at once,
    // and the entries stay empty.
    if (status == 3) {
        wrerr_("Parameter fil (TOVR3.PAR) findes ikke", 1);
        status = 1;
        opfile_(unit, CText(file), 0, status);
        s.units.close(unit);
    } else if (status == 0) {
        for (;;) {
            std::string raw;
            const ReadStatus rs = s.units.read_line(unit, raw);
            if (rs == ReadStatus::Error) {
                wrerr_(padded(" Der er fejl i parameterfil format: TOVR3.PAR", 80), 1);
                break;
            }
            if (rs != ReadStatus::Ok) break;
            int32_t number = 0, position = 1, field_status = 0;
            // Only the number is taken here. The line ` 3 ED A.TXT` gives 3, and its value `ED
            // A.TXT` starts in column 4.
            rditas_(CText(padded(raw, 80)), number, position, field_status);
            // The value is the line's raw columns from 4 on: a program's path may hold blanks.
            const std::string value = raw.size() > 3 ? raw.substr(3) : std::string();
            // Lines without a readable number are skipped and not kept, so a rewrite leaves them
            // out.
            if (field_status != 0) continue;
            if (number >= 1 && number <= 9) m.menu_choice_programs[static_cast<std::size_t>(number - 1)].set(value);
            else if (number >= 10 && number <= 18) m.menu_choice_texts[static_cast<std::size_t>(number - 10)].set(value);
            else if (number >= 19) kept.push_back(raw);
        }
        s.units.close(unit);
    }
    dattid_();
    // Taken after the file is loaded, so the comparison at the end sees only what was changed in
    // the menu.
    const MenuChoices before = m;

    for (;;) {
        velkom_(0);
        for (int k = 1; k <= 10; ++k) {
            const std::string program = k == 1 ? shown(s.adm4.choice16_program, 25)
                                               : shown(m.menu_choice_programs[static_cast<std::size_t>(k - 2)], 25);
            const std::string text = k == 1 ? shown(s.adm4.choice16_text, 20)
                                            : shown(m.menu_choice_texts[static_cast<std::size_t>(k - 2)], 20);
            const std::string label = (k < 10 ? " <" : "<") + std::to_string(k) + "> Valg " + std::to_string(k + 15) + " (Prog): ";
            wrchar_(padded(label + program + " (tekst): " + text, 80), 7 + k);
        }
        // 0 stands for no entry: if it is still 0 after the loop, the user left the menu or the
        // scripted answers ran out.
        int32_t entry = 0;
        while (!entry) {
            const Answer a = read_answer(" Tast nummer for at rette ", 501, 20);
            if (a.key >= 2 && a.key <= 4) break;
            if (a.key == 1) continue;
            int32_t v = 0, position = 1, st = 0;
            rditas_(CText(a.text, 20), v, position, st);
            if (st == 0 && v >= 1 && v <= 10) entry = v;
            else if (s.console.answers.empty()) break;
        }
        if (!entry) break;
        const std::string choice = format_int(entry + 15, 2);
        // A `break` ends just the innermost loop, so this flag carries the end of the text
        // question out to the menu.
        bool to_menu = false;
        while (!to_menu) {
            const Answer p = read_answer(padded(" Menu valg " + choice + " (program)", 80), 0);
            if (p.key >= 1 && p.key <= 3) {
                if (s.console.answers.empty()) break;
                continue;
            }
            // Key code 4 keeps the program and goes on to the text question; a leading '-' clears
            // the program.
            if (p.key != 4) {
                const std::string_view v = p.text[0] == '-' ? std::string_view() : p.view();
                if (entry == 1) s.adm4.choice16_program.set(v);
                else m.menu_choice_programs[static_cast<std::size_t>(entry - 2)].set(v);
            }
            for (;;) {
                const Answer t = read_answer(padded(" Menu valg " + choice + " (tekst)", 80), 0);
                if (t.key == 1 || t.key == 2) {
                    if (s.console.answers.empty()) {
                        to_menu = true;
                        break;
                    }
                    continue;
                }
                // `to_menu` is still false, so the program question comes again; a program already
                // stored above stays stored.
                if (t.key == 3) break; // back to the program question
                if (t.key != 4) {
                    const std::string_view v = t.text[0] == '-' ? std::string_view() : t.view().substr(0, 25);
                    if (entry == 1) s.adm4.choice16_text.set(v);
                    else m.menu_choice_texts[static_cast<std::size_t>(entry - 2)].set(v);
                }
                to_menu = true;
                break;
            }
        }
    }

    // The file is rewritten only when an entry changed, so a visit that changes nothing
    // leaves it as it was, byte for byte.
    bool changed = false;
    // Covers the nine programs and nine texts that belong to the file; a change to choice 16 alone
    // does not rewrite it.
    for (std::size_t k = 0; k < 9; ++k)
        changed = changed || m.menu_choice_programs[k].view() != before.menu_choice_programs[k].view() ||
                  m.menu_choice_texts[k].view() != before.menu_choice_texts[k].view();
    if (changed) {
        status = 1;
        opfile_(unit, CText(file), 1, status);
        // If the file cannot be opened, the changes stay in the library state only. Otherwise the
        // programs are written under 1 to 9, the texts under 10 to 18, and then the kept lines in
        // their old order. Each program and text starts in column 4, where the reading above
        // expects it.
        if (status == 0 && s.units.is_open(unit)) {
            for (int k = 1; k <= 9; ++k)
                s.units.write_line(unit, format_int(k, 2) + " " + std::string(m.menu_choice_programs[static_cast<std::size_t>(k - 1)].view()));
            for (int k = 1; k <= 9; ++k)
                s.units.write_line(unit, format_int(k + 9, 2) + " " + std::string(m.menu_choice_texts[static_cast<std::size_t>(k - 1)].view()));
            for (const std::string& line : kept)
                s.units.write_line(unit, line);
            s.units.close(unit);
        }
    }
    clrsp_();
}

} // namespace kvp::modlib
