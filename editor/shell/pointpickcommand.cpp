/*
 * Answers what to prompt for, and how many picks to take, from one table, and builds boxes,
 * pyramids and random points from three picks. Each builder holds a NewGroup for as long as it
 * adds figures, so the creation calls run with the new group in d.curGrp, and it returns that
 * group's number.
 */
#include "editor/shell/pointpickcommand.h"

#include "editor/render/groups.h"

#include <algorithm>
#include <random>

namespace kvp {

namespace {

// The prompts fill the array from the front and nullptr marks the unused places. pointPickSteps
// counts the filled ones, so a new row must not leave a gap.
struct PromptRow {
    int subState;
    std::array<const char*, 4> prompts;
};

// rowOf searches by sub-state, so the order of the rows is free, but a sub-state listed twice
// would only ever give its first row. The texts are read as UTF-8.
constexpr PromptRow promptRows[] = {
    {2, {"Udpeg 1. punkt", "Udpeg 2. punkt", nullptr, nullptr}},
    {3, {"Udpeg placering", nullptr, nullptr, nullptr}},
    {5, {"Udpeg 1. punkt på linie", "Udpeg 2. punkt på linie", nullptr, nullptr}},
    {9, {"Udpeg 1. punkt på linie", "Udpeg 2. punkt", nullptr, nullptr}},
    {13, {"Udpeg 1. punkt på linie", "Udpeg 2. punkt", nullptr, nullptr}},
    {6, {"Udpeg punkt", nullptr, nullptr, nullptr}},
    {23, {"Udpeg placering", nullptr, nullptr, nullptr}},
    {4, {"Udpeg 1. punkt på cirkel", "Udpeg 2. punkt på cirkel", "Udpeg 3. punkt på cirkel", nullptr}},
    {8, {"Udpeg center", "Udpeg punkt på cirkel", nullptr, nullptr}},
    {10, {"Udpeg 1. punkt på cirkel", "Udpeg 2. punkt på cirkel", nullptr, nullptr}},
    {18, {"Udpeg 1. punkt på linie", "Udpeg 2. punkt på linie", "Udpeg punkt på cirkel", nullptr}},
    {22, {"Udpeg 1. punkt", "Udpeg 2. punkt", nullptr, nullptr}},
    {26, {"Udpeg 1 punkt på base", "Udpeg 2. punkt på base", "Udpeg punkt (højde)", nullptr}},
    {27, {"Udpeg 1. punkt på base", "Udpeg 2. punkt på base", "Udpeg punkt (højde)", nullptr}},
    {28, {"Udpeg 1. punkt på kugle", "Udpeg 2. punkt på kugle", "Udpeg 3. punkt på kugle", "Udpeg 4. punkt på kugle"}},
    {29, {"Udpeg 1 punkt på base", "Udpeg 2. punkt på base", "Udpeg punkt (højde)", nullptr}},
};

const PromptRow* rowOf(int subState) {
    for (const PromptRow& r : promptRows)
        if (r.subState == subState) return &r;
    return nullptr;
}

// A new group for the figure, kept as the active group while it is added.
class NewGroup {
  public:
    // The number is one above the highest in the drawing, 8 when that is 7, and is fixed before
    // anything is added.
    explicit NewGroup(DrawingState& d) : m_d(d), group(getMaxGroup(d) + 1) { d.curGrp = group; }
    // Sets the active group to 0 rather than back to its earlier value. It runs after the
    // builder's return value has been copied.
    ~NewGroup() { m_d.curGrp = 0; }
    NewGroup(const NewGroup&) = delete;
    NewGroup& operator=(const NewGroup&) = delete;

  private:
    DrawingState& m_d;

  public:
    const int32_t group;
};

} // namespace

QString pointPickPrompt(int subState, int step) {
    const PromptRow* r = rowOf(subState);
    // The range test must come before the index step - 1. Sub-state 2 has two prompts, so its step
    // 3 gives an empty string.
    if (!r || step < 1 || step > 4 || !r->prompts[std::size_t(step - 1)]) return {};
    return QString::fromUtf8(r->prompts[std::size_t(step - 1)]);
}

int pointPickSteps(int subState) {
    const PromptRow* r = rowOf(subState);
    // A sub-state without a row counts as a single pick.
    if (!r) return 1;
    return int(std::count_if(r->prompts.begin(), r->prompts.end(), [](const char* p) { return p != nullptr; }));
}

int32_t addBox(DrawingState& d, const FigurePoint& p1, const FigurePoint& p2, const FigurePoint& p3) {
    const NewGroup g(d);
    const double x1 = p1.x, y1 = p1.y, dx = p2.x - p1.x, dy = p2.y - p1.y;
    const double z0 = IsUndef(p1.z) ? 0.0 : p1.z;
    // Comes out as the height of p3, or 0 when that is undefined; its x and y are not used.
    // Heights 2 and 5 give a box from 2 to 5.
    const double z1 = z0 + ((IsUndef(p3.z) ? 0.0 : p3.z) - z0);
    const auto at = [](double x, double y, double z) { return FigurePoint{x, y, z}; };
    // The bottom lists its corners the opposite way round to the top, so the two faces are turned
    // away from each other.
    addClosedQuadrangle(d, true, {at(x1 + dx, y1, z0), at(x1, y1, z0), at(x1, y1 + dy, z0), at(x1 + dx, y1 + dy, z0)});
    addClosedQuadrangle(d, true, {at(x1, y1, z1), at(x1 + dx, y1, z1), at(x1 + dx, y1 + dy, z1), at(x1, y1 + dy, z1)});
    // The zero heights are placeholders: the side faces below take only x and y from these corners
    // and add z0 and z1 themselves.
    const std::array<FigurePoint, 4> corners{at(x1, y1, 0), at(x1 + dx, y1, 0), at(x1 + dx, y1 + dy, 0),
                                             at(x1, y1 + dy, 0)};
    for (std::size_t i = 0; i < 4; ++i) {
        const FigurePoint& a = corners[i];
        // The modulo joins the last corner to the first, which closes the ring of sides.
        const FigurePoint& b = corners[(i + 1) % 4];
        addClosedQuadrangle(d, true, {at(a.x, a.y, z0), at(b.x, b.y, z0), at(b.x, b.y, z1), at(a.x, a.y, z1)});
    }
    return g.group;
}

int32_t addPyramid(DrawingState& d, const FigurePoint& p1, const FigurePoint& p2, const FigurePoint& p3) {
    const NewGroup g(d);
    const double x1 = p1.x, y1 = p1.y, dx = p2.x - p1.x, dy = p2.y - p1.y;
    const double z0 = IsUndef(p1.z) ? 0.0 : p1.z;
    // Without a height for p3 the apex lies in the plane of the base and the pyramid is flat.
    const double top = IsUndef(p3.z) ? z0 : p3.z;
    const std::array<FigurePoint, 4> base{FigurePoint{x1, y1, z0}, FigurePoint{x1 + dx, y1, z0},
                                          FigurePoint{x1 + dx, y1 + dy, z0}, FigurePoint{x1, y1 + dy, z0}};
    addClosedQuadrangle(d, true, base);
    const FigurePoint apex{x1 + dx / 2, y1 + dy / 2, top};
    for (std::size_t i = 0; i < 4; ++i)
        addClosedTriangle(d, {base[i], base[(i + 1) % 4], apex});
    return g.group;
}

int32_t addRandomPoints(DrawingState& d, const std::array<FigurePoint, 3>& p, int count, uint32_t seed) {
    const NewGroup g(d);
    // Takes a pointer to a member, so one function serves x, y and z. It gives the lowest value
    // and the extent.
    const auto range = [&p](double FigurePoint::*c) {
        double lo = p[0].*c, hi = p[0].*c;
        for (const FigurePoint& q : p) {
            const double v = IsUndef(q.*c) ? 0.0 : q.*c;
            // An undefined value counts as 0, and the undefined start value is replaced in the
            // first round so that it never becomes a limit. Heights of undefined, 4 and 10 give 0
            // and an extent of 10.
            lo = std::min(IsUndef(lo) ? v : lo, v);
            hi = std::max(IsUndef(hi) ? v : hi, v);
        }
        return std::pair{lo, hi - lo};
    };
    const auto [x0, ex] = range(&FigurePoint::x);
    const auto [y0, ey] = range(&FigurePoint::y);
    const auto [z0, ez] = range(&FigurePoint::z);
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // A count of 0 or less adds nothing, yet the new group number is still returned.
    for (int i = 0; i < count; ++i) {
        const double x = x0 + unit(random) * ex, y = y0 + unit(random) * ey, z = z0 + unit(random) * ez;
        addCodedPoint(d, QLatin1Char('0'), QStringLiteral("-"), x, y, z);
    }
    return g.group;
}

} // namespace kvp
