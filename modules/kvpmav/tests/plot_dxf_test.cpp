// Both plots converted by the DXF export and read by GDAL's DXF reader: the ellipse and the
// arrow vertices at the coordinates computed here.
#include <cmath>
#include <cstdio>

#include "modules/kvpdxf/tests/dxf_test_support.h"
#include "modules/kvpmav/tests/plot_test_support.h"

namespace kvp::mav {
namespace {

using namespace testing;
using dxf::testing::Feature;
using dxf::testing::kOgrinfo;
using dxf::testing::ogr_features;

class PlotDxfTest : public PlotTest {
  protected:
    // The plot through the DXF export with a code table of the plot's codes (level 1).
    std::vector<Feature> through_dxf() {
        std::string table;
        for (const char* code : {"FIX", "NYT", "ELL", "DIF", "RET", "REX", "AFS", "AFX", "VEC"}) {
            char row[90];
            std::snprintf(row, sizeof row, "%-3s %-10s%5d %2d %3d %1d %2d %3d %-6s %7s %7s %s\r\n", code, "-", 0, 1, 1,
                          0, 1, 0, "-", "1.00", "1.00", "Plot");
            table += row;
        }
        const std::string dxf = path("plot.dxf"), codes = path("plot.kod");
        write_file(codes, table);
        const auto r = run_captured(KVPRUN_PATH, {"kvpdxf", "kvp2dxf", "1", "0", "0", "0", plot, dxf + "/OW", codes,
                                                  project, "-", "-", "-"});
        EXPECT_EQ(r.status, 0);
        return ogr_features(dxf);
    }
    // Within the three decimals of the catalogue's coordinates.
    static bool has_vertex(const Feature& f, double x, double y) {
        for (const auto& c : f.coordinates)
            if (std::fabs(c[0] - x) < 5e-4 && std::fabs(c[1] - y) < 5e-4) return true;
        return false;
    }
};

TEST_F(PlotDxfTest, EllipseAndArrowVertices) {
    if (!modlib::testing::have_program(kOgrinfo)) GTEST_SKIP() << "ogrinfo is not installed";
    write_file(path("fix.pkt"), point_line("A", "K", "1000.0 2000.0 10.0") + point_line("B", "K", "1100.0 2000.0 11.0"));
    write_file(path("new.pkt"), point_line("N", "K", "1050.0 2100.0 12.0 ORIG 0.02 0.01 50"));
    write_file(path("obs.obs"), " 2 A K\r\n 3 B K 100.0\r\n 3 N K 50.0\r\n");
    write_file(list, path("fix.pkt") + "\r\n" + path("new.pkt") + "\r\n" + path("obs.obs") + "\r\n");
    const int32_t one = 1;
    const std::string s = "100", l = "1";
    kvpnetplot(&one, &one, &one, s.data(), l.data(), project.data(), list.data(), plot.data(), 3, 1, len(project),
               len(list), len(plot));
    const auto net = through_dxf();
    const Feature* ellipse = nullptr;
    for (const Feature& f : net)
        if (f.kind == "LINESTRING" && f.coordinates.size() == 37) ellipse = &f;
    ASSERT_NE(ellipse, nullptr);
    // θ = 50 gon = 45°; at t = 0 the ellipse lies S·e1 along its rotated first axis, at t = 90° S·e2 across it.
    const double c = std::cos(M_PI / 4), sn = std::sin(M_PI / 4);
    EXPECT_TRUE(has_vertex(*ellipse, 1050.0 + 2.0 * c, 2100.0 + 2.0 * sn));
    EXPECT_TRUE(has_vertex(*ellipse, 1050.0 - 1.0 * sn, 2100.0 + 1.0 * c));

    write_file(path("fix.pkt"), point_line("P1", "K", "100.0 200.0 10.0"));
    write_file(path("cat.pkt"), point_line("P1", "K", "100.01 199.98 10.0"));
    write_file(list, path("fix.pkt") + "\r\n");
    const std::string j = "J", n = "N", fxy = "100", cat = path("cat.pkt");
    kvpdifplot(&one, j.data(), n.data(), n.data(), n.data(), fxy.data(), fxy.data(), project.data(), cat.data(),
               list.data(), plot.data(), 1, 1, 1, 1, 3, 3, len(project), len(cat), len(list), len(plot));
    const auto dif = through_dxf();
    const double tx = 100.01 + 100 * (100.0 - 100.01), ty = 199.98 + 100 * (200.0 - 199.98);
    int with_tip = 0;
    for (const Feature& f : dif)
        with_tip += f.kind == "LINESTRING" && has_vertex(f, tx, ty);
    EXPECT_EQ(with_tip, 2); // the shaft and the head
}

} // namespace
} // namespace kvp::mav
