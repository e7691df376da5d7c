/*
 * Runs the console questions by which a construction gets its numbers, points, lines and circles
 * and stores its result. Questions go through `ask`; the answer is then parsed with the field
 * readers and asked for again until it is usable or a key leaves the question. Lines and circles
 * are built from the point and number questions and act on their key, where -1, nothing left on
 * the line, is the usual outcome of a typed answer. `putpkt_` changes the point list in the shared
 * state and keeps the last number and code there for the next proposal.
 */
#include "modules/lib/pointdialogs.h"

#include <string>

#include "modules/lib/format.h"
#include "modules/lib/geometry.h"
#include "modules/lib/messages.h"
#include "modules/lib/nextpnr.h"
#include "modules/lib/readers.h"
#include "modules/lib/record_listing.h"
#include "modules/lib/reference.h"
#include "modules/lib/state.h"
#include "modules/lib/textutil.h"

namespace kvp::modlib {

namespace {

std::size_t at(int32_t i) {
    return static_cast<std::size_t>(i - 1);
}

// The answer is blanked first, so no text of an earlier round can remain when a question is
// repeated.
int32_t ask(CText question, Text answer, int32_t prompt) {
    wrques_(question, 1);
    int32_t typed = 0, key = 4;
    answer.blank();
    rdchar_(answer, typed, prompt, key);
    return key;
}

std::string missing(std::size_t width) {
    return std::string(lib().adm3.missing_text.view().substr(0, width));
}

void not_understood(CText answer) {
    wrerr_(" Svar ikke forst\xe5" "et: " + std::string(answer.view()), 1);
}

// The first point-list entry with this number, 0 when none.
int32_t find_point(std::string_view number) {
    const LibState& s = lib();
    for (int32_t i = 1; i <= s.geo3.point_count; ++i)
        if (same_text(s.ph3.point_number[at(i)].view(), number)) return i;
    return 0;
}

// Closes the gap by moving the later entries down one slot, so their indexes change and an index
// found earlier must be looked up again. The old last slot keeps its contents and is excluded by
// the count alone. Each array that describes a listed point has to be shifted here.
void remove_point(int32_t i) {
    LibState& s = lib();
    const int32_t n = s.geo3.point_count;
    for (int32_t k = i; k < n; ++k) {
        s.ph3.point_number[at(k)] = s.ph3.point_number[at(k + 1)];
        s.ph3.point_code[at(k)] = s.ph3.point_code[at(k + 1)];
        s.ph1.point_y[at(k)] = s.ph1.point_y[at(k + 1)];
        s.ph1.point_x[at(k)] = s.ph1.point_x[at(k + 1)];
        s.ph1.point_h[at(k)] = s.ph1.point_h[at(k + 1)];
        s.ref2.ref_origin[at(k)] = s.ref2.ref_origin[at(k + 1)];
    }
    s.geo3.point_count = n - 1;
}

// `rwpkt_` starts the number in column 4, so a lead of up to three characters does not cover it.
std::string point_text(std::string_view lead, CText number, CText code, double y, double x, double h) {
    std::string line(80, ' ');
    rwpkt_(Text(line), number, code, y, x, h);
    line.replace(0, lead.size(), lead);
    return line;
}

} // namespace

void askreal_(CText prompt, double& value, int32_t& key) {
    value = 0;
    for (;;) {
        char answer[80];
        key = ask(prompt, answer, 405);
        if (key == 1) continue;
        if (key >= 2 && key <= 4) return;
        int32_t position = 1, status = 0;
        rdrtas_(answer, value, position, status);
        // The key takes the status of the first read, and a second read looks for more on the
        // line. "12.5" finds nothing more and returns key -1; "12 13" finds a second number and is
        // asked again.
        key = status;
        double scratch = 0;
        if (status != 1) rdrtas_(answer, scratch, position, status);
        if (key == 1 || status == 0) {
            not_understood(answer);
            value = 0;
            continue;
        }
        key = status;
        return;
    }
}

void askpkt_(Text point_number, double& y, double& x, CText prompt, int32_t& key) {
    const LibState& s = lib();
    for (;;) {
        char answer[40];
        key = ask(prompt, answer, 404);
        // Every special key leaves the question (ENTER too: this console may have no other).
        if (key >= 1 && key <= 4) return;
        // A lone minus is an answer of its own; "-5" has no blank in the second column and goes on
        // as a number.
        if (answer[0] == '-' && answer[1] == ' ') {
            key = 5;
            return;
        }
        double first = 0, second = 0;
        int32_t position = 1, status = 0, first_status = 0;
        rdrtas_(answer, first, position, first_status);
        rdrtas_(answer, second, position, status);
        // "100 200" means y = 100 and x = 200, or with swapped axes y = 200 and x = 100.
        if (s.kvc10.swap_axes == 1) std::swap(first, second);
        std::string number;
        // Two readable numbers are a coordinate pair. "100" alone fails the second read and is
        // looked up as a point number, so purely numeric point numbers work too.
        if (first_status == 0 && status == 0) {
            y = first;
            x = second;
            number = missing(12);
        } else {
            if (s.geo4.catalogue_open == 0 && s.geo4.point_files_open == 0 && answer[0] != '#') {
                wrerr_(" Der er ingen punktfiler, indtast koord. !", 1);
                continue;
            }
            const std::string_view typed(answer, 12);
            int32_t found_status = 0;
            // The point list comes before the reference files. `found_status` stays 0 on a hit
            // here, and `fpunkt_` is asked when the list has no such number.
            if (const int32_t i = find_point(typed)) {
                y = s.ph1.point_y[at(i)];
                x = s.ph1.point_x[at(i)];
            } else {
                double h = 0;
                fpunkt_(CText(answer, 12), s.geo3.ref_point_count, "INGEN", y, x, h, found_status);
            }
            if (found_status != 0) {
                wrerr_(" Kan ikke finde pkt.: " + std::string(typed), 1);
                continue;
            }
            number.assign(typed);
            // A point number is one field: reading goes on after it.
            position = 1;
            Fixed<40> field;
            int32_t field_status = 0;
            rdatas_(answer, field, position, field_status);
        }
        // Another number after the pair or the point number makes the answer ambiguous, so "1 2 3"
        // is refused. Otherwise this read's status becomes the key.
        double scratch = 0;
        rdrtas_(answer, scratch, position, status);
        if (status == 0) {
            not_understood(answer);
            continue;
        }
        point_number.assign(number);
        key = status;
        return;
    }
}

void asklin_(Text number_1, Text number_2, double& y1, double& x1, double& y2, double& x2, CText name,
             int32_t& key) {
    clr_err_();
    const std::string n(name.view());
    for (;;) {
        askpkt_(number_1, y1, x1, padded(" Indtast pkt. 1 p\xe5 " + n, 80), key);
        if (key == 1) continue;
        if (key == 2 || key == 3 || key == 4) return;
        for (;;) {
            askpkt_(number_2, y2, x2, padded(" Indtast pkt. 2 p\xe5 " + n, 80), key);
            if (key == 1) continue;
            if (key == 2 || key == 4 || key == 5) return;
            // Key 3 steps back to the first point, while the other leaving keys end the whole
            // dialogue.
            if (key == 3) break;
            // The limit is 0.001 in single precision, slightly above 0.001, so a distance of
            // exactly 0.001 also counts as coincident. Only the second point is asked again.
            if (afstan_(y1, x1, y2, x2) < 0.0010000000474974513) {
                wrerr_(" Punkterne er sammenfaldende !", 1);
                continue;
            }
            return;
        }
    }
}

void askcir_(Text centre_number, double& y, double& x, double& radius, CText name, int32_t& key) {
    const std::string n(name.view());
    for (;;) {
        askpkt_(centre_number, y, x, padded(" Indtast centrum for " + n, 80), key);
        if (key == 1) continue;
        if (key == 2 || key == 3 || key == 4) return;
        for (;;) {
            askreal_(padded(" Indtast radius for " + n, 80), radius, key);
            // `askreal_` repeats its question itself on special key 1, so a 1 here is the status
            // of unreadable text after the number, as in "12 abc".
            if (key == 1) continue;
            break;
        }
        // Key 3 at the radius goes back to the centre.
        if (key == 3) continue;
        return;
    }
}

void putpkt_(Text point_number, Text point_code, double& y, double& x, double& h, int32_t& key) {
    LibState& s = lib();
    // The caller gets the key of the number question; the keys of the later questions stay local.
    key = 0;
    Fixed<10> code = s.geo2.last_point_code;
    // Starts as the missing text, so a point that is not stored comes back without a code and
    // leaves no code to propose next time.
    Fixed<10> code_answer(missing(10));
    Fixed<12> proposed;
    nextpnr_(s.geo2.last_point_number, proposed);
    if (s.geo4.catalogue_open == 0) {
        proposed.set(missing(12));
        code.set(missing(10));
    }
    clr_err_();
    const char missing_mark = s.adm3.missing_text.c[0];
    Fixed<12> answer;
    bool store = true;
    for (;;) {
        key = ask("Indtast punkt nr.   <" + std::string(proposed.view()) + "> ", answer, 406);
        if (key == 1) continue;
        if (key == 2) {
            answer.set(missing(12));
            store = false;
            break;
        }
        // ENTER accepts the proposed number, but without an open catalogue there is no real
        // proposal and the dialogue ends with nothing stored.
        if (key == 4) {
            if (s.geo4.catalogue_open == 0) {
                store = false;
                break;
            }
            answer = proposed;
        }
        // Typing the missing mark, or leaving with key 3, also gives up the store.
        if (answer.c[0] == missing_mark || (key != 0 && key != 4)) {
            store = false;
            break;
        }
        // Numbers beginning with # are accepted even without a catalogue.
        if (answer.c[0] != '#' && s.geo4.catalogue_open == 0) {
            wrerr_(" Der er intet punktkatalog !", 1);
            continue;
        }
        break;
    }

    if (store && find_point(answer.view())) {
        s.hlp2.screen_captured = 1;
        wrchar_(padded("Punkt " + std::string(answer.view()) + " findes i katalog", 35), 1);
        auto& labels = s.kvc3.point_column_labels;
        wrchar_(point_text("Nr ", labels.e1, labels.e2, 0, 0, 0), 2);
        int32_t count = 0;
        // Numbers may occur more than once in the list, so all entries with this one are shown.
        // `count` is also the number of old points in the averaging below.
        for (int32_t i = 1; i <= s.geo3.point_count; ++i)
            if (same_text(s.ph3.point_number[at(i)].view(), answer.view())) {
                ++count;
                wrchar_(point_text(format_int(count, 2), s.ph3.point_number[at(i)], s.ph3.point_code[at(i)],
                                   s.ph1.point_y[at(i)], s.ph1.point_x[at(i)], s.ph1.point_h[at(i)]),
                        2 + count);
            }
        wrchar_(point_text(" N ", answer, code, y, x, h), 3 + count);
        for (;;) {
            gotoxy_(23, 1);
            wrchar_("<1>-Nyt punktnr., <2>-Fjern gl. punkt, <3>-Fjern nyt punkt, <4>-Midling", 23);
            char choice_line[80];
            const int32_t k = ask(" Indtast valg <RETURN=tilf\xf8j punkt>", choice_line, 799);
            // Keys 1 to 3 repeat the choice. ENTER, or a text other than 1 to 4, adds the new
            // point beside the old ones.
            if (k >= 1 && k <= 3) continue;
            if (k == 4) break;
            char choice[12];
            int32_t position = 1, status = 0;
            rdatas_(choice_line, choice, position, status);
            const std::string_view c = trim_right(std::string_view(choice, 12));
            if (c == "1") {
                bool left = false;
                for (;;) {
                    char fresh[80];
                    if (ask(" Indtast nyt punktnummer", fresh, 800) != 0) {
                        left = true; // leaves the dialogue as the number question's key 2 does
                        break;
                    }
                    Fixed<12> number;
                    position = 1;
                    rdatas_(fresh, number, position, status);
                    // The new number must be free as well, otherwise the same conflict would
                    // return.
                    if (find_point(number.view())) {
                        wrerr_(" Punkt " + std::string(number.view()) + " findes ogs\xe5 i katalog", 1);
                        continue;
                    }
                    answer = number;
                    break;
                }
                if (left) {
                    answer.set(missing(12));
                    store = false;
                }
            } else if (c == "2") {
                // The search restarts after each removal because the entries have shifted.
                while (const int32_t i = find_point(answer.view()))
                    remove_point(i);
            } else if (c == "3") {
                store = false;
            } else if (c == "4") {
                // The new point is averaged with all old ones of its number, which are removed so
                // that one entry remains. Old y values 10 and 13 with a new 16 give 39 / 3 = 13.
                // The sums are formed in the caller's variables, so the caller gets the averaged
                // position and height back.
                while (const int32_t i = find_point(answer.view())) {
                    y += s.ph1.point_y[at(i)];
                    x += s.ph1.point_x[at(i)];
                    h += s.ph1.point_h[at(i)];
                    remove_point(i);
                }
                y /= count + 1;
                x /= count + 1;
                h /= count + 1;
            }
            break;
        }
        s.hlp2.screen_captured = 0;
    }

    if (store) {
        // Checked after the duplicate dialogue, since removing old points there may have made
        // room.
        if (s.geo3.point_count >= kPointListSize) {
            wrerr_(" Der er ikke plads til flere punkter !", 1);
        } else {
            const int32_t i = ++s.geo3.point_count;
            s.ph3.point_number[at(i)] = answer;
            // The proposed code is stored at once and stands if the code question is answered with
            // the missing text.
            s.ph3.point_code[at(i)] = code;
            s.ph1.point_y[at(i)] = y;
            s.ph1.point_x[at(i)] = x;
            // The constructed point keeps its height (the averaged one after averaging).
            s.ph1.point_h[at(i)] = h;
            s.ref2.ref_origin[at(i)].set(s.adm3.job_name.view().substr(0, 12));
            for (;;) {
                const int32_t k = ask("Indtast punkt kode   <" + std::string(code.view()) + "> ", code_answer, 407);
                if (k >= 1 && k <= 3) continue;
                if (!same_text(code_answer.view(), s.adm3.missing_text.view())) {
                    // ENTER leaves the answer blank, so the proposal is copied into it; the copy
                    // is also what is remembered and returned below.
                    if (k == 4) code_answer = code;
                    if (k == 0 || k == 4) s.ph3.point_code[at(i)] = code_answer;
                }
                break;
            }
        }
    }

    // A missing number is not remembered, so the next proposal still follows the last real one.
    if (answer.c[0] != missing_mark) s.geo2.last_point_number = answer;
    s.geo2.last_point_code = code_answer;
    if (answer.c[0] != '#' && s.geo4.catalogue_open == 0) {
        point_number.assign(missing(12));
        point_code.assign(missing(10));
    } else {
        point_number.assign(answer.view());
        point_code.assign(code_answer.view());
    }
}

} // namespace kvp::modlib
