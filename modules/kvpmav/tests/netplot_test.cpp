// The network plot: the error ellipse, the lines by the kind of their observations, the
// distance mark, vectors, and the refusals that leave no plot.
#include <cmath>

#include "modules/kvpmav/tests/plot_test_support.h"

namespace kvp::mav {
namespace {

using namespace testing;
using Strings = std::vector<std::string>;

class NetplotTest : public PlotTest {
  protected:
    // The list file names the catalogues in one sequence; the three counts alone tell where one
    // group ends and the next begins.
    void netplot(const Strings& fixed, const Strings& fresh, const Strings& observations, const std::string& scale = "100",
                 const std::string& mark = "1") {
        std::string names;
        for (const Strings* group : {&fixed, &fresh, &observations})
            for (const std::string& n : *group)
                names += n + "\r\n";
        write_file(list, names);
        const int32_t nf = static_cast<int32_t>(fixed.size()), nn = static_cast<int32_t>(fresh.size()),
                      no = static_cast<int32_t>(observations.size());
        kvpnetplot(&nf, &nn, &no, scale.data(), mark.data(), project.data(), list.data(), plot.data(), len(scale),
                   len(mark), len(project), len(list), len(plot));
    }
    void network(const std::string& observations) {
        // A and B lie 100 apart on the first axis and N between them, 100 to the side, so the
        // expected positions can be read off. N also has the ellipse axes 0.01 and 0.005 and the
        // angle 0.
        write_file(path("fix.pkt"), point_line("A", "K", "1000.0 2000.0 10.0") + point_line("B", "K", "1100.0 2000.0 11.0"));
        write_file(path("new.pkt"), point_line("N", "K", "1050.0 2100.0 12.0 ORIG 0.01 0.005 0"));
        write_file(path("obs.obs"), observations);
        netplot({path("fix.pkt")}, {path("new.pkt")}, {path("obs.obs")});
    }
    // The orthogonal records as "code position offset", in order.
    Strings orthogonal() {
        Strings out;
        for (const Record& r : plot_records()) {
            if (r.type != 5) continue;
            char name[12], code[10];
            double d1 = 0, d2 = 0, d3 = 0;
            int32_t position = 1;
            modlib::rort_(modlib::CText(r.line), position, name, code, d1, d2, d3);
            // The code is a field of ten characters, not a C string, so it is taken by its length
            // and then trimmed.
            out.push_back(std::string(modlib::trim_right(std::string_view(code, 10))) + " " +
                          std::to_string(static_cast<int>(d1)) + " " + std::to_string(static_cast<int>(std::lround(d2))));
        }
        return out;
    }
};

TEST_F(NetplotTest, EllipseOfANewPoint) {
    network(" 2 A K 1.5\r\n 3 B K 100.0 100.0 1.5\r\n 2 B K 1.5\r\n 3 A K 300.0 100.0 1.5\r\n 3 N K 50.0 100.0 1.5\r\n");
    std::vector<PointRecord> ellipse;
    // Ellipse points have - as their number, which keeps A, B and N out.
    for (const PointRecord& p : plot_points())
        if (p.number == "-") ellipse.push_back(p);
    // Steps of 10° give 36 points, and the first is repeated to close the curve; index 9 is
    // therefore 90°.
    ASSERT_EQ(ellipse.size(), 37u);
    EXPECT_NEAR(ellipse.front().first, ellipse.back().first, 1e-9);
    EXPECT_NEAR(ellipse.front().second, ellipse.back().second, 1e-9);
    // Scale 100 makes the half axes 1 and 0.5: the curve passes 1051, 2100 at index 0 and 1050,
    // 2100.5 at index 9.
    EXPECT_NEAR(ellipse[0].first, 1050.0 + 100 * 0.01, 1e-6); // S·e1 along the first axis at t = 0
    EXPECT_NEAR(ellipse[0].second, 2100.0, 1e-6);
    EXPECT_NEAR(ellipse[9].first, 1050.0, 1e-6); // S·e2 across it at t = 90°
    EXPECT_NEAR(ellipse[9].second, 2100.0 + 100 * 0.005, 1e-6);
    EXPECT_EQ(ellipse[0].code, "ELL1");
    EXPECT_EQ(ellipse[36].code, "ELL9");
}

TEST_F(NetplotTest, LinesByTheirObservations) {
    // RET draws a pair with directions only, AFS one with a distance as well. Where a direction
    // exists one way only, the line is split at its middle and the second part gets REX or AFX.
    // Positions are the first coordinates with the sign turned: A -1000, the middle -1050, B
    // -1100. The distance mark crosses the middle from -5 to 5. In the last case the distance
    // 0.000001 gives neither AFS nor a mark.
    struct Case {
        const char* name;
        std::string observations;
        Strings orthogonal;
    } cases[] = {
        {"directions both ways", " 2 A K\r\n 3 B K 100.0\r\n 2 B K\r\n 3 A K 300.0\r\n", {"RET1 -1000 0", "RET9 -1100 0"}},
        {"with a distance",
         " 2 A K\r\n 3 B K 100.0 100.0 1.5 100.0\r\n 2 B K\r\n 3 A K 300.0\r\n",
         {"AFS1 -1000 0", "AFS9 -1100 0", "AFS1 -1050 -5", "AFS9 -1050 5"}},
        {"a distance only, then a direction",
         " 2 A K\r\n 3 B K ---------- 100.0 1.5 100.0\r\n 3 B K 100.0\r\n",
         {"AFS1 -1000 0", "AFS9 -1050 0", "AFX1 -1050 0", "AFX9 -1100 0", "AFS1 -1050 -5", "AFS9 -1050 5"}},
        {"a direction from the far end only", " 2 B K\r\n 3 A K 100.0\r\n 2 A K\r\n 3 B K ---------- 100.0 1.5 0.000001\r\n",
         {"RET1 -1000 0", "RET9 -1050 0", "REX1 -1050 0", "REX9 -1100 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        network(c.observations);
        EXPECT_EQ(orthogonal(), c.orthogonal);
        int base_lines = 0;
        // Observations both ways, or several in one direction, must still share one base line,
        // record type 51.
        for (const Record& r : plot_records())
            base_lines += r.type == 51;
        EXPECT_EQ(base_lines, 1);
    }
}

TEST_F(NetplotTest, RefusalsLeaveNoPlot) {
    const std::string none = path("none.tmp"), s = "100";
    const int32_t one = 1;
    kvpnetplot(&one, &one, &one, s.data(), s.data(), project.data(), none.data(), plot.data(), len(s), len(s),
               len(project), len(none), len(plot));
    EXPECT_EQ(trimmed(log.errors), (Strings{"TMP fil kan ikke findes !"}));
    EXPECT_FALSE(std::filesystem::exists(plot));

    log.errors.clear();
    // A fixed catalogue that cannot be read gives two messages, one for the file and one for the
    // stage, and the plot file must not have been created by then.
    netplot({path("missing.pkt")}, {}, {});
    EXPECT_EQ(trimmed(log.errors),
              (Strings{"Fejl i format af fil !", "Fejl ved indl\xe6sning af fastholdte punkter !"}));
    EXPECT_FALSE(std::filesystem::exists(plot));

    // A vector-only network is drawn: the points, then the vectors.
    write_file(path("fix.pkt"), point_line("A", "K", "1 2") + point_line("B", "K", "3 4"));
    // There is no station record (type 2) here, only a vector, so an empty station table must not
    // refuse the run.
    write_file(path("obs.obs"), "60 A B 1 2 3 0 0 0\r\n");
    netplot({path("fix.pkt")}, {}, {path("obs.obs")});
    Strings codes;
    for (const PointRecord& p : plot_points())
        codes.push_back(p.number + " " + p.code);
    EXPECT_EQ(codes, (Strings{"A FIX0", "B FIX0", "A VEC1", "B VEC9"}));
}

TEST_F(NetplotTest, TheStationTableHolds4999) {
    std::string fixed, observations;
    // S0 to S4999 make 5000 stations with no targets, so their number alone must cause the
    // refusal.
    for (int i = 0; i < 5000; ++i)
        observations += " 2 S" + std::to_string(i) + " K\r\n";
    write_file(path("fix.pkt"), point_line("A", "K", "1 2"));
    write_file(path("obs.obs"), observations);
    netplot({path("fix.pkt")}, {}, {path("obs.obs")});
    EXPECT_EQ(trimmed(log.errors), (Strings{"Der er for mange opstillinger, > 5000",
                                            "Fejl ved indl\xe6sning af observationer !"}));
    EXPECT_FALSE(std::filesystem::exists(plot));
}

} // namespace
} // namespace kvp::mav
