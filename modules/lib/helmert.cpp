/*
 * Fits a plane similarity transformation between two sets of coordinates held in the shared point
 * list and lets the user change the set of points at the console. Each round of planh_ averages
 * the complete points, solves for a and b about those means, derives shifts and residuals, lists
 * them and then reads a command. A command either ends the call or starts a new round from the
 * changed list. The entries in use stand first, in slots 1 to n, with removed ones parked directly
 * behind them, and both commands that change the list rely on this order.
 */
#include "modules/lib/helmert.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "modules/lib/format.h"
#include "modules/lib/geometry.h"
#include "modules/lib/layouts.h"
#include "modules/lib/messages.h"
#include "modules/lib/readers.h"
#include "modules/lib/state.h"
#include "modules/lib/text.h"

namespace kvp::modlib {

namespace {

// Point numbers in this code count from 1 and the arrays from 0. Passing 0 would wrap to a huge
// index.
std::size_t at(int32_t i) {
    return static_cast<std::size_t>(i - 1);
}

// A point takes part only when all four plane coordinates are present. Every loop over the points
// applies this same test, so that sums, residuals and count agree.
bool complete(const LibState& s, int32_t i) {
    return !miss_real_(s.ph2.local_x[at(i)]) && !miss_real_(s.ph2.local_y[at(i)]) &&
           !miss_real_(s.ph1.point_x[at(i)]) && !miss_real_(s.ph1.point_y[at(i)]);
}

bool fixed_scale(const LibState& s) {
    return same_text(s.res5.fixed_unit_scale.view(), s.kvc6.yes_text.view());
}

// Moves point-list entry `from` to slot `to` with everything it holds, the entries between
// closing up.
void move_point(int32_t from, int32_t to) {
    LibState& s = lib();
    // The parallel arrays must all be rotated alike, or the fields of different points would mix;
    // a new per-point array has to be added below. Moving 2 to 4 turns A B C D into A C D B. The
    // residuals are left out because each round computes them afresh.
    auto move = [&](auto& v) {
        if (from < to) std::rotate(v.begin() + at(from), v.begin() + at(from) + 1, v.begin() + at(to) + 1);
        else if (to < from) std::rotate(v.begin() + at(to), v.begin() + at(from), v.begin() + at(from) + 1);
    };
    move(s.ph3.point_number);
    move(s.ph3.point_code);
    move(s.ph1.point_x);
    move(s.ph1.point_y);
    move(s.ph1.point_h);
    move(s.ph1.obs_direction);
    move(s.ph1.obs_distance);
    move(s.ph1.obs_zenith);
    move(s.ph2.obs_target_height);
    move(s.ph2.local_x);
    move(s.ph2.local_y);
    move(s.ph2.obs_height);
}

std::string point_line(const LibState& s, int32_t i) {
    const char digit = s.res3.listing_decimals[kCoordinateDecimals].c[0];
    // Anything but a digit in the setting falls back to three decimals.
    const int d = digit >= '0' && digit <= '9' ? digit - '0' : 3;
    const bool swap = s.kvc10.swap_axes == 1;
    // Coordinates are stored by axis, and only the printed order changes with swap_axes. The
    // residuals below follow the same order.
    auto pair = [&](double y, double x) {
        return swap ? format_real(x, 12, d) + format_real(y, 12, d) : format_real(y, 12, d) + format_real(x, 12, d);
    };
    std::string line = " " + std::string(s.ph3.point_number[at(i)].view()) +
                       pair(s.ph2.local_y[at(i)], s.ph2.local_x[at(i)]) +
                       pair(s.ph1.point_y[at(i)], s.ph1.point_x[at(i)]) + " ";
    const std::string ry = format_real(s.ph2.residual_y[at(i)], 7, 4), rx = format_real(s.ph2.residual_x[at(i)], 7, 4);
    line += swap ? rx + " " + ry : ry + " " + rx;
    return padded(line, 80);
}

// Asks with `prompt` until the answer holds `count` numbers; false when the question is left.
bool ask_numbers(CText question, int32_t prompt, int32_t count, double* values, char (&answer)[80]) {
    for (;;) {
        wrques_(question, 1);
        int32_t typed = 0, key = 4;
        rdchar_(answer, typed, prompt, key);
        if (key != 0) return false;
        int32_t position = 1, status = 0, read = 0;
        // The position moves on through the answer from one number to the next. If any of them
        // fails, the whole question is put again, and numbers already read are overwritten by the
        // next answer.
        for (; read < count; ++read) {
            rdrtas_(answer, values[read], position, status);
            if (status != 0) break;
        }
        if (read == count) return true;
    }
}

bool ask_text(CText question, int32_t prompt, Text field, char (&answer)[80]) {
    for (;;) {
        wrques_(question, 1);
        int32_t typed = 0, key = 4;
        rdchar_(answer, typed, prompt, key);
        if (key != 0) return false;
        int32_t position = 1, status = 0;
        rdatas_(answer, field, position, status);
        if (status == 0) return true;
    }
}

} // namespace

void planh_(int32_t& n, double& a, double& b, double& shift_x, double& shift_y, double& third_shift,
            double& rotation, double& mean_error, double& scale, int32_t& mode) {
    LibState& s = lib();
    const double missing = s.siv1.missing_value;
    const bool listing = mode != 5;
    int32_t parked = 0; // entries moved behind those in use by the remove command
    // Clears the results and sets mode 1, so that a caller cannot pick up values from an earlier
    // round.
    auto too_few = [&] {
        a = b = shift_x = shift_y = third_shift = rotation = scale = missing;
        mean_error = missing;
        mode = 1;
    };

    for (;;) {
        if (n < 2) {
            wrerr_("Der er < 2 punkter til tranformations beregning", 1);
            return too_few();
        }
        if (n > kResidualListSize) {
            wrerr_("For mange punkter til transformation (max.: 500)", 1);
            return too_few();
        }

        auto& m = s.ph1.helmert_means;
        m = {0, 0, 0, 0};
        int32_t c = 0;
        for (int32_t i = 1; i <= n; ++i) {
            // Residuals are zeroed before the test, so a skipped point shows 0 and not the result
            // of an earlier round.
            s.ph2.residual_x[at(i)] = s.ph2.residual_y[at(i)] = 0.0;
            if (!complete(s, i)) continue;
            m[0] += s.ph1.point_x[at(i)];
            m[1] += s.ph1.point_y[at(i)];
            m[2] += s.ph2.local_x[at(i)];
            m[3] += s.ph2.local_y[at(i)];
            ++c;
        }
        if (c > 0)
            for (double& v : m)
                v *= 1.0 / c;
        double sum_s = 0, p = 0, q = 0;
        for (int32_t i = 1; i <= n; ++i) {
            if (!complete(s, i)) continue;
            // Working about the means takes the shifts out of the equations, leaving only a and b
            // to solve for, and keeps the products small when the coordinates are large.
            const double xs = s.ph1.point_x[at(i)] - m[0], ys = s.ph1.point_y[at(i)] - m[1];
            const double xl = s.ph2.local_x[at(i)] - m[2], yl = s.ph2.local_y[at(i)] - m[3];
            sum_s += xl * xl + yl * yl;
            p += xl * xs + yl * ys;
            q += xl * ys - yl * xs;
        }
        // Fewer than two complete points, or all of them at one local position, determine
        // no transformation.
        if (c < 2 || !(sum_s > 0.0)) {
            if (listing) wrchar_(" Der er for f\xe5 punkter til beregning !", 22);
            return too_few();
        }
        // For local (0, 0), (1, 0) and system (0, 0), (0, 2) in x, y order, sum_s = 0.5, p = 0 and
        // q = 1. That gives a = 0, b = 2, scale 2 and a rotation of a quarter turn.
        const double big_a = p / sum_s, big_b = q / sum_s;
        scale = std::sqrt(big_a * big_a + big_b * big_b);
        a = big_a;
        b = big_b;
        // Dividing by the scale makes a and b a pure rotation with the same angle. The scale
        // returned and listed is still the one found by the fit.
        if (fixed_scale(s)) {
            a = big_a / scale;
            b = big_b / scale;
        }
        // The shifts are chosen so that the mean of the local points lands exactly on the mean of
        // the system points. They must use the final a and b, after any division by the scale.
        shift_x = m[0] - a * m[2] + b * m[3];
        shift_y = m[1] - b * m[2] - a * m[3];
        int32_t status = 0;
        rotation = alfa_(0.0, 0.0, a, b, status);
        mean_error = 0;

        if (listing) {
            clr_res_();
            clr_inp_();
            wrchar_(" ", 24);
            wtrhea_();
        }
        for (int32_t i = 1; i <= n; ++i) {
            if (!complete(s, i)) continue;
            const double xl = s.ph2.local_x[at(i)], yl = s.ph2.local_y[at(i)];
            const double rx = s.ph1.point_x[at(i)] - (shift_x + a * xl - b * yl);
            const double ry = s.ph1.point_y[at(i)] - (shift_y + b * xl + a * yl);
            s.ph2.residual_x[at(i)] = rx;
            s.ph2.residual_y[at(i)] = ry;
            mean_error += rx * rx + ry * ry;
            if (!listing) continue;
            // Pauses before entries 7, 14 and so on, then clears and repeats the heading. The
            // count follows the entry number, not the rows printed.
            if (i % 7 == 0) {
                wait_(s.siv1.pause_flag);
                clr_res_();
                wtrhea_();
            }
            wrchar_(point_line(s, i), 0);
        }
        // Until here mean_error holds the sum of squares. Each point gives two equations and the
        // fit has four unknowns, so five points divide by 6; two points would divide by 0 and are
        // left out.
        if (c >= 3) mean_error = std::sqrt(mean_error / (2.0 * c - 4.0));
        if (listing) {
            if (c >= 3)
                wrchar_(padded(" Indpasningsmiddelfejl = " + format_real(mean_error, 8, 4) + "  M", 80), 0);
            if (c >= 3 || n == 2) wrchar_(padded(" M\xe5lestoksfaktor = " + format_real(scale, 10, 6), 80), 0);
            if (fixed_scale(s)) wrchar_(" Beregning er foretaget med M\xe5lestok=1.00", 0);
            wrchar_(padded(" Drejningsvinkel : " + format_real(frrad_(rotation), 10, 4), 80), 0);
        }
        if (!listing) {
            mode = 0;
            return;
        }

        // The dialogue: ENTER (or any key but a typed answer) ends it.
        bool again = false;
        while (!again) {
            gotoxy_(23, 1);
            wrchar_(" <FO>-Forfra, <N>-Nyt punkt, <FP>-Fjern punkt, <M>-M\xe5lestok=1.00 fra/til", 23);
            wrques_(" Indtast valg (<RETURN>/<ENTER> for at forts\xe6tte)", 1);
            char answer[80];
            int32_t typed = 0, key = 4;
            rdchar_(answer, typed, 71, key);
            if (key == 1) continue;
            char command[12];
            int32_t position = 1, field_status = 0;
            if (key == 0) rdatas_(answer, command, position, field_status);
            // The order of the tests matters: command is filled only when a word was read, so it
            // may be looked at only after key and field_status.
            if (key != 0 || field_status != 0 || same_text(std::string_view(command, 12), "S")) {
                mode = 0;
                return;
            }
            const std::string_view cmd = trim_right(std::string_view(command, 12));
            if (cmd == "FO") {
                // Leaves the menu loop and starts a new round with the points now in use. Parked
                // entries are not brought back.
                again = true;
            } else if (cmd == "M") {
                // The switch lives in the shared state, so it stays as set after the call returns.
                s.res5.fixed_unit_scale = fixed_scale(s) ? s.kvc6.no_text : s.kvc6.yes_text;
                again = true;
            } else if (cmd == "FP") {
                again = true;
                // Fewer than two points cannot be fitted. As again is already true, the continue
                // here leaves the menu loop, and the same points are computed and listed anew.
                if (c == 2) {
                    wrerr_("Der kan ikke fjernes flere punkter !", 1);
                    continue;
                }
                char number[12];
                int32_t st = 0;
                // Reads on after the command word, so the number may follow on the same line; it
                // is asked for only when it is absent.
                rdatas_(answer, number, position, st);
                if (st != 0 && !ask_text(" Indtast punktnummer", 824, number, answer)) {
                    again = false; // back to the menu
                    continue;
                }
                int32_t found = 0;
                for (int32_t i = 1; i <= n && !found; ++i)
                    if (complete(s, i) && same_text(s.ph3.point_number[at(i)].view(), std::string_view(number, 12)))
                        found = i;
                if (!found) {
                    wrerr_("Punkt ikke fundet !", 1);
                    continue;
                }
                // The removed entry goes to the last slot in use, which then drops out of the
                // range. With n = 5, removing entry 2 gives the order 1 3 4 5 2 and n = 4.
                move_point(found, n);
                --n;
                ++parked;
            } else if (cmd == "N") {
                again = true;
                Fixed<12> number;
                double local[2] = {missing, missing}, system[2] = {missing, missing};
                // Parked entries still occupy slots, so they count towards the limit. The
                // questions are put one after another, and leaving any of them returns to the menu
                // before the list has been touched.
                if (n + parked >= kResidualListSize || !ask_text(" Punktnummer", 825, number, answer) ||
                    !ask_numbers(" Lokale koord. (fx. YL,XL)", 826, 2, local, answer) ||
                    !ask_numbers(" System koord. (fx. YS,XS)", 827, 2, system, answer)) {
                    again = false;
                    continue;
                }
                // The parked entries move up one place; the new one is the last in use.
                move_point(n + parked + 1, n + 1);
                // With n = 4 and one parked entry, free slot 6 has moved to 5 and the parked entry
                // to 6. Slot 5 is now in use, and its old contents are overwritten below.
                ++n;
                const std::size_t k = at(n);
                s.ph3.point_number[k] = number;
                s.ph3.point_code[k] = Fixed<10>(s.adm3.missing_text.view());
                s.ph1.point_h[k] = s.ph1.obs_direction[k] = s.ph1.obs_distance[k] = s.ph1.obs_zenith[k] = missing;
                s.ph2.obs_target_height[k] = s.ph2.obs_height[k] = missing;
                // The user types the pair in the order in which it is displayed, and it is stored
                // by axis here.
                const bool swap = s.kvc10.swap_axes == 1;
                s.ph2.local_y[k] = swap ? local[1] : local[0];
                s.ph2.local_x[k] = swap ? local[0] : local[1];
                s.ph1.point_y[k] = swap ? system[1] : system[0];
                s.ph1.point_x[k] = swap ? system[0] : system[1];
            } else {
                return; // n and mode as they stand
            }
        }
    }
}

} // namespace kvp::modlib
