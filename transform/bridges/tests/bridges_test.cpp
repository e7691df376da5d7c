// The bridge libraries as an outside caller sees them: loaded with dlopen, their exports
// found by name, results compared with PROJ's cs2cs.
#include "common/geometry/tests/tool_runner.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QString>

#include <dlfcn.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <optional>

namespace {

using kvp::testing_tools::RunTool;

// Owns one dlopen handle for the length of a test. Function pointers taken from it are valid only
// while the object lives, since the destructor may unload the code they point to.
class Library {
  public:
    // RTLD_NOW resolves the library's undefined functions at once, so a missing dependency shows
    // up as loaded() being false and not in the middle of a test. RTLD_LOCAL keeps its exports out
    // of the lookup for libraries loaded later.
    explicit Library(const char* path) : h_(dlopen(path, RTLD_NOW | RTLD_LOCAL)) {}
    ~Library() {
        if (h_) dlclose(h_);
    }
    // A copy would close the same handle a second time.
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    bool loaded() const { return h_ != nullptr; }
    // F is a function type, not a pointer type. The result is null when the name is not exported,
    // so the tests check each pointer before calling it. Check loaded() first: glibc takes a null
    // handle as RTLD_DEFAULT and would search the whole program.
    template <typename F>
    F* get(const char* name) const {
        return reinterpret_cast<F*>(dlsym(h_, name));
    }

  private:
    void* h_;
};

using ProjTransformFn = int(const char*, const char*, double, double, double, double*, double*, double*);
using ProjVersionFn = void(char*);
using ProjPathFn = void(const char*);
using GdalTransFn = int32_t(double, double, double, int32_t, int32_t, double*, double*, double*);
using ProjNumbersFn = int32_t(int32_t*, int32_t*, int32_t*);
using VoidInitFn = int32_t();
using FolderFn = int32_t(const char*);
using VersionFn = int32_t(char*, int32_t);
using KmsTransformFn = int32_t(const char*, const char*, double, double, double, double*, double*, double*);
using GeometryFn = int32_t(const char*, double, double, double*, double*);
using TerminateFn = void();

// cs2cs's two first numbers for one input line.
std::optional<std::pair<double, double>> Cs2cs(const QStringList& args, const QByteArray& line) {
    QStringList a = args;
    a << QStringLiteral("-f") << QStringLiteral("%.10f");
    const auto out = RunTool(QStringLiteral("cs2cs"), a, line + '\n');
    if (!out || out->exitCode != 0) return std::nullopt;
    // cs2cs separates its numbers with tabs and blanks; simplified() makes each run of them one
    // blank, so the split gives no empty fields.
    const QStringList f = QString::fromUtf8(out->out).simplified().split(u' ');
    if (f.size() < 2) return std::nullopt;
    return std::make_pair(f[0].toDouble(), f[1].toDouble());
}

QString Cs2csRelease() {
    // Called without arguments, cs2cs prints its release line ahead of the usage text. The error
    // stream is put first, so its first line is the one taken when it holds any text.
    const auto out = RunTool(QStringLiteral("cs2cs"), {});
    if (!out) return {};
    return QString::fromUtf8(out->err + out->out).split(u'\n').value(0).trimmed();
}

constexpr double radPerDeg = std::numbers::pi / 180;

} // namespace

// Checks the union of the three libraries' exports: a name too many or too few fails, but not
// which library a name came from.
TEST(Bridges, ExportExactlyTheirNames) {
    if (QStandardPaths::findExecutable(QStringLiteral("nm")).isEmpty()) GTEST_SKIP() << "nm is not installed";
    QSet<QString> names;
    for (const char* lib : {KVP_GEOPROJ_LIB, KVP_CRSBRIDGE_LIB, KVP_TRBRIDGE_LIB}) {
        QProcess nm;
        // -D reads the dynamic symbol table, which is what dlsym searches; --defined-only drops
        // the functions the library merely imports.
        nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), QString::fromUtf8(lib)});
        ASSERT_TRUE(nm.waitForFinished());
        for (const QString& line : QString::fromUtf8(nm.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList f = line.simplified().split(u' ');
            // A line reads "address type name", so the name is the last field.
            names.insert(f.last());
        }
    }
    const QSet<QString> expected = {
        QStringLiteral("Proj_Transform"),       QStringLiteral("Proj_GetVersionID"),
        QStringLiteral("Proj_SetProjPath"),     QStringLiteral("GDALCoordTrans"),
        QStringLiteral("GetPROJVersion"),       QStringLiteral("KMSTR_InitLibrary"),
        QStringLiteral("KMSTR_InitLibrary2"),   QStringLiteral("KMSTR_InitialiseGeoidLibrary"),
        QStringLiteral("KMSTR_GetVersionID"),   QStringLiteral("KMSTR_Transform"),
        QStringLiteral("KMSTR_GetLocalGeometry"), QStringLiteral("KMSTR_TerminateLibrary")};
    // QSet has no fixed order. Sorting both lists makes the joined texts comparable, and a failure
    // prints them in full.
    QStringList found = names.values(), wanted = expected.values();
    found.sort();
    wanted.sort();
    EXPECT_EQ(found.join(u' ').toStdString(), wanted.join(u' ').toStdString());
}

TEST(Bridges, GeoprojTransformsClassicDefinitions) {
    Library lib(KVP_GEOPROJ_LIB);
    ASSERT_TRUE(lib.loaded()) << dlerror();
    auto* transform = lib.get<ProjTransformFn>("Proj_Transform");
    auto* version = lib.get<ProjVersionFn>("Proj_GetVersionID");
    auto* setPath = lib.get<ProjPathFn>("Proj_SetProjPath");
    ASSERT_TRUE(transform && version && setPath);
    const char* utm = "+proj=utm +zone=32 +ellps=GRS80";
    const char* geo = "+proj=longlat +ellps=GRS80";
    // cs2cs reads easting before northing, while Proj_Transform below takes the same point with
    // the northing first.
    const auto expected = Cs2cs({QStringLiteral("+proj=utm"), QStringLiteral("+zone=32"), QStringLiteral("+ellps=GRS80"),
                                 QStringLiteral("+to"), QStringLiteral("+proj=longlat"), QStringLiteral("+ellps=GRS80")},
                                "595254.044 6232728.280");
    if (!expected) GTEST_SKIP() << "cs2cs is not installed";
    // (y, x, z) in and out; radians for the geographic side.
    double y = 0, x = 0, z = 0;
    ASSERT_EQ(transform(utm, geo, 6232728.280, 595254.044, 10.0, &y, &x, &z), 0);
    // For "+proj=longlat" cs2cs prints the longitude first, so its first number belongs to x. A
    // tolerance of 1e-9 degrees is about 0.1 mm on the ground.
    EXPECT_NEAR(x / radPerDeg, expected->first, 1e-9);
    EXPECT_NEAR(y / radPerDeg, expected->second, 1e-9);
    EXPECT_NEAR(z, 10.0, 1e-9);
    // And back.
    double n = 0, e = 0, h = 0;
    // y and x are still the radians of the first call, so this also shows that output can be fed
    // back without conversion.
    ASSERT_EQ(transform(geo, utm, y, x, z, &n, &e, &h), 0);
    EXPECT_NEAR(n, 6232728.280, 1e-6);
    EXPECT_NEAR(e, 595254.044, 1e-6);

    // Identical definitions give the point back in its places.
    ASSERT_EQ(transform(utm, utm, 6232728.280, 595254.044, 1.5, &n, &e, &h), 0);
    // EXPECT_DOUBLE_EQ allows only four units in the last place, far tighter than the round trip
    // above.
    EXPECT_DOUBLE_EQ(n, 6232728.280);
    EXPECT_DOUBLE_EQ(e, 595254.044);
    EXPECT_DOUBLE_EQ(h, 1.5);

    // An invalid definition gives 1 and leaves the results as they were.
    double a = 7, b = 8, c = 9;
    // 7, 8 and 9 differ from each other, so a write to any one result, or a swap, would show.
    EXPECT_EQ(transform(utm, "+proj=doesnotexist +ellps=GRS80", 6232728.280, 595254.044, 0, &a, &b, &c), 1);
    EXPECT_EQ(transform("", utm, 6232728.280, 595254.044, 0, &a, &b, &c), 1);
    EXPECT_EQ(transform(nullptr, utm, 6232728.280, 595254.044, 0, &a, &b, &c), 1);
    EXPECT_EQ(a, 7);
    EXPECT_EQ(b, 8);
    EXPECT_EQ(c, 9);

    // A search folder without PROJ's database makes EPSG-based definitions fail, not crash; the
    // default comes back with an empty folder.
    setPath("/nonexistent-folder");
    EXPECT_EQ(transform("+init=epsg:25832", geo, 6232728.280, 595254.044, 0, &a, &b, &c), 1);
    setPath("");
    // This call succeeds and overwrites a, b and c, so it has to come after the checks that they
    // are unchanged.
    EXPECT_EQ(transform(utm, geo, 6232728.280, 595254.044, 0, &a, &b, &c), 0);

    // The release line that cs2cs prints, within the documented 80 bytes.
    char buffer[128];
    // The filling makes a write past the allowed length visible.
    std::memset(buffer, 'x', sizeof buffer);
    version(buffer);
    EXPECT_EQ(QString::fromLatin1(buffer), Cs2csRelease());
    EXPECT_LT(std::strlen(buffer), 80u);
    // The 80 bytes are buffer[0] to buffer[79], so this is the first one that must stay untouched.
    EXPECT_EQ(buffer[80], 'x');
}

TEST(Bridges, CrsbridgeTransformsBetweenEpsgCodes) {
    Library lib(KVP_CRSBRIDGE_LIB);
    ASSERT_TRUE(lib.loaded()) << dlerror();
    auto* transform = lib.get<GdalTransFn>("GDALCoordTrans");
    auto* numbers = lib.get<ProjNumbersFn>("GetPROJVersion");
    ASSERT_TRUE(transform && numbers);
    // With EPSG codes cs2cs follows the authority's axis order, as GDAL does by default, so the
    // numbers compare place by place: latitude first for EPSG:4326.
    const auto expected = Cs2cs({QStringLiteral("EPSG:25832"), QStringLiteral("EPSG:4326")}, "595254.044 6232728.280");
    if (!expected) GTEST_SKIP() << "cs2cs is not installed";
    double a = 0, b = 0, c = 0;
    // GDAL's default axis order: easting, northing in; latitude, longitude out.
    ASSERT_EQ(transform(595254.044, 6232728.280, 0, 25832, 4326, &a, &b, &c), 0);
    EXPECT_NEAR(a, expected->first, 1e-9);
    EXPECT_NEAR(b, expected->second, 1e-9);
    ASSERT_EQ(transform(595254.044, 6232728.280, 3, 25832, 25832, &a, &b, &c), 0);
    EXPECT_DOUBLE_EQ(a, 595254.044);
    EXPECT_DOUBLE_EQ(b, 6232728.280);
    EXPECT_DOUBLE_EQ(c, 3);

    // A known value in all three results shows whether one of the failing calls below writes to
    // them.
    a = b = c = 5;
    EXPECT_EQ(transform(595254.044, 6232728.280, 0, 25832, 999999, &a, &b, &c), 1);
    EXPECT_EQ(transform(595254.044, 6232728.280, 0, -1, 4326, &a, &b, &c), 1);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 5);
    EXPECT_EQ(c, 5);

    int32_t major = -1, minor = -1, patch = -1;
    EXPECT_EQ(numbers(&major, &minor, &patch), 0);
    // The comma after the patch number matters: without it patch 1 would also match a release
    // whose patch number is 10.
    EXPECT_TRUE(Cs2csRelease().startsWith(QStringLiteral("Rel. %1.%2.%3,").arg(major).arg(minor).arg(patch)))
        << Cs2csRelease().toStdString();
}

// Walks through the library's states in order: before set-up, set up, terminated, set up again.
// The state is process-wide, so the blocks cannot be reordered.
TEST(Bridges, TrbridgeFollowsItsCallingOrder) {
    Library lib(KVP_TRBRIDGE_LIB);
    ASSERT_TRUE(lib.loaded()) << dlerror();
    auto* init = lib.get<VoidInitFn>("KMSTR_InitLibrary");
    auto* init2 = lib.get<FolderFn>("KMSTR_InitLibrary2");
    auto* geoid = lib.get<FolderFn>("KMSTR_InitialiseGeoidLibrary");
    auto* version = lib.get<VersionFn>("KMSTR_GetVersionID");
    auto* transform = lib.get<KmsTransformFn>("KMSTR_Transform");
    auto* geometry = lib.get<GeometryFn>("KMSTR_GetLocalGeometry");
    auto* terminate = lib.get<TerminateFn>("KMSTR_TerminateLibrary");
    ASSERT_TRUE(init && init2 && geoid && version && transform && geometry && terminate);

    // Before the set-up every call gives an error code and writes nothing.
    double x = 1, y = 2, z = 3;
    char buffer[64] = "unchanged";
    EXPECT_NE(transform("utm32", "dktm2", 595254.044, 6232728.280, 0, &x, &y, &z), 0);
    EXPECT_NE(geometry("utm32", 595254.044, 6232728.280, &x, &y), 0);
    // The size is valid here, so only the missing set-up can make this call fail.
    EXPECT_NE(version(buffer, sizeof buffer), 0);
    EXPECT_NE(geoid("/usr/share/proj"), 0);
    EXPECT_EQ(x, 1);
    EXPECT_STREQ(buffer, "unchanged");

    ASSERT_EQ(init(), 0);
    EXPECT_EQ(geoid("/usr/share/proj"), 0);
    ASSERT_EQ(version(buffer, sizeof buffer), 0);
    EXPECT_GT(std::strlen(buffer), 0u);
    // Four bytes hold three characters and the zero, so a longer version text must come back cut
    // to length 3.
    char tiny[4];
    ASSERT_EQ(version(tiny, sizeof tiny), 0);
    EXPECT_EQ(std::strlen(tiny), 3u);

    // Both systems put easting before northing, so cs2cs's authority order agrees with trlib's (x,
    // y).
    const auto expected = Cs2cs({QStringLiteral("EPSG:25832"), QStringLiteral("EPSG:4094")}, "595254.044 6232728.280");
    if (!expected) GTEST_SKIP() << "cs2cs is not installed";
    ASSERT_EQ(transform("utm32", "dktm2", 595254.044, 6232728.280, 12.0, &x, &y, &z), 0);
    EXPECT_NEAR(x, expected->first, 1e-6);
    EXPECT_NEAR(y, expected->second, 1e-6);
    EXPECT_NEAR(z, 12.0, 1e-9);

    // An unknown label: an error code, the results as they were.
    x = y = z = 4;
    EXPECT_NE(transform("utm32", "nowhere", 595254.044, 6232728.280, 0, &x, &y, &z), 0);
    EXPECT_NE(transform(nullptr, "dktm2", 595254.044, 6232728.280, 0, &x, &y, &z), 0);
    EXPECT_NE(geometry("nowhere", 595254.044, 6232728.280, &x, &y), 0);
    EXPECT_EQ(x, 4);

    // The scale factor of UTM near its central meridian is just under 0.9996 + a little.
    double scale = 0, convergence = 0;
    // 500000 is UTM's false easting, so the point lies on the central meridian, where the scale is
    // 0.9996 and the convergence zero.
    ASSERT_EQ(geometry("utm32", 500000.0, 6200000.0, &scale, &convergence), 0);
    EXPECT_NEAR(scale, 0.9996, 1e-6);
    EXPECT_NEAR(convergence, 0.0, 1e-6);

    terminate();
    EXPECT_NE(transform("utm32", "dktm2", 595254.044, 6232728.280, 0, &x, &y, &z), 0);
    // Set-up has to work again after termination, here through the variant that takes a folder.
    ASSERT_EQ(init2("/usr/share/proj"), 0);
    EXPECT_EQ(transform("utm32", "dktm2", 595254.044, 6232728.280, 0, &x, &y, &z), 0);
    terminate();
}
