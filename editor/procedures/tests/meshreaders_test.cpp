// The PLY and OBJ readers against files written by meshio and by assimp, read back by meshio
// (indices) or compared corner by corner with the mesh they were made from.
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/meshimport.h"
#include "editor/procedures/objreader.h"
#include "editor/procedures/plyreader.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <memory>
#include <vector>

namespace kvp {
namespace {

// meshio is a Debian package; the system interpreter is the one that has it.
const QString python = QStringLiteral("/usr/bin/python3");

// Four faces (three triangles and a quadrangle) over five points in map coordinates.
const char* writeMeshio = R"(
import meshio, numpy, sys
pts = numpy.array([[600000.125, 6100000.5, 10.25], [600001.125, 6100000.5, 11.0],
                   [600001.125, 6100001.5, 12.0], [600000.125, 6100001.5, 13.0],
                   [600000.625, 6100001.0, 20.5]])
cells = [("triangle", numpy.array([[0, 1, 4], [1, 2, 4], [2, 3, 4]])),
         ("quad", numpy.array([[0, 1, 2, 3]]))]
for f in sys.argv[1:]:
    meshio.write(f, meshio.Mesh(pts, cells), **({"binary": False} if f.endswith(".ply") else {}))
)";

// The points and then the faces (n = -1 for triangles) as meshio reads the file.
const char* readMeshio = R"(
import meshio, sys
m = meshio.read(sys.argv[1])
print(len(m.points))
for p in m.points: print("%.4f %.4f %.4f" % tuple(p))
for c in m.cells:
    for f in c.data: print(" ".join(str(i) for i in (list(f) + [-1])[:4]))
)";

// Runs a program to its end and gives its standard output. The arguments go as a list without a
// shell, so the scripts and paths need no quoting. A non-zero exit code or more than 60 seconds is
// recorded as a failure with the program's error output, but the calling test continues with
// whatever was printed.
QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        ADD_FAILURE() << program.toStdString() << ": " << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Writes a mesh in exactly the layout that the readMeshio script prints, so the two can be
// compared as strings: the vertex count, one line of four-decimal coordinates for each vertex,
// then four indices for each face. The layouts must be changed together.
QString dump(const MeshImport& m) {
    QString out = QString::number(m.vertices.size()) + QLatin1Char('\n');
    for (const XYZType& v : m.vertices)
        out += QString::asprintf("%.4f %.4f %.4f\n", v.x, v.y, v.z);
    for (const TriangleType& f : m.faces)
        out += QStringLiteral("%1 %2 %3 %4\n").arg(f.i).arg(f.j).arg(f.k).arg(f.n);
    return out;
}

// Each face as its corners' coordinates, sorted, so that two files with their vertices
// numbered differently compare equal.
using Corners = std::vector<std::array<double, 3>>;
// The sorting also drops the order of the corners within a face, so a comparison of two results
// does not see which way round a face runs.
std::vector<Corners> faceCorners(const MeshImport& m) {
    std::vector<Corners> faces;
    for (const TriangleType& f : m.faces) {
        Corners c;
        // A triangle has a negative n and gives three corners, a quadrangle gives four.
        for (const int32_t i : {f.i, f.j, f.k, f.n})
            if (i >= 0) c.push_back({m.vertices[std::size_t(i)].x, m.vertices[std::size_t(i)].y,
                                     m.vertices[std::size_t(i)].z});
        std::sort(c.begin(), c.end());
        faces.push_back(c);
    }
    std::sort(faces.begin(), faces.end());
    return faces;
}

// Gives each test its own temporary directory with the same mesh written by meshio as a.ply and
// a.obj. The directory and its files go when the fixture is destroyed.
class MeshReaders : public ::testing::Test {
  protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so no test meets a missing tool
        // halfway.
        if (!QFile::exists(python) || QStandardPaths::findExecutable(QStringLiteral("assimp")).isEmpty())
            GTEST_SKIP() << "python3-meshio and assimp-utils are needed";
        ASSERT_TRUE(dir.isValid());
        // With -c, Python puts "-c" itself in sys.argv[0], which is why the script takes its file
        // names from sys.argv[1:].
        run(python, {QStringLiteral("-c"), QString::fromUtf8(writeMeshio), path("a.ply"), path("a.obj")});
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // Converts one file in the temporary directory to another; format is the complete option, such
    // as -fply for text or -fplyb for binary.
    void assimpExport(const char* from, const char* to, const char* format) {
        run(QStringLiteral("assimp"), {QStringLiteral("export"), path(from), path(to), QString::fromLatin1(format)});
    }
    QTemporaryDir dir;
};

TEST_F(MeshReaders, MeshioFilesImportWithTheirCountsAndIndices) {
    for (const char* name : {"a.ply", "a.obj"}) {
        SCOPED_TRACE(name);
        const MeshImport m = QString::fromLatin1(name).endsWith(QLatin1String(".ply")) ? readPlyMesh(path(name))
                                                                                       : readObjMesh(path(name));
        ASSERT_TRUE(m.error.isEmpty()) << m.error.toStdString();
        EXPECT_EQ(m.skippedFaces, 0);
        EXPECT_TRUE(m.colours.empty());
        ASSERT_EQ(m.faces.size(), 4U);
        // The script writes the quadrangle as its last block of cells, so it is the last face of
        // the file.
        EXPECT_EQ(m.faces.back().n, 3); // the quadrangle keeps its fourth corner
        // Equal strings mean the same vertices in the same order and the same zero-based indices
        // in each face, with -1 as the fourth index of a triangle.
        EXPECT_EQ(dump(m), run(python, {QStringLiteral("-c"), QString::fromUtf8(readMeshio), path(name)}));
    }
}

TEST_F(MeshReaders, AssimpFilesImportWithTheirCountsAndCorners) {
    assimpExport("a.obj", "b.ply", "-fply");
    assimpExport("a.obj", "c.obj", "-fobj");
    // The OBJ file from meshio serves as the reference here;
    // MeshioFilesImportWithTheirCountsAndIndices compares the reading of that file with meshio's
    // own.
    const std::vector<Corners> source = faceCorners(readObjMesh(path("a.obj")));
    const MeshImport ply = readPlyMesh(path("b.ply"));
    ASSERT_TRUE(ply.error.isEmpty()) << ply.error.toStdString();
    // The counts the exporter wrote in the header (it gives every face its own corners).
    QFile header(path("b.ply"));
    ASSERT_TRUE(header.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(header.readAll());
    // The line break after the number makes the match exact: a count of 1 would otherwise also be
    // found in "element vertex 15".
    EXPECT_TRUE(text.contains(QStringLiteral("element vertex %1\n").arg(ply.vertices.size())));
    EXPECT_TRUE(text.contains(QStringLiteral("element face %1\n").arg(ply.faces.size())));
    const MeshImport obj = readObjMesh(path("c.obj"));
    ASSERT_TRUE(obj.error.isEmpty()) << obj.error.toStdString();
    EXPECT_EQ(obj.vertices.size(), 5U); // vn lines are not vertices
    // assimp writes floats: compare at that precision.
    const auto rounded = [](std::vector<Corners> faces) {
        // The faces come in by value, so source itself stays unrounded. Both sides pass through
        // float and are rounded to quarters: 600000.125 becomes 2400000.5 / 4, rounded to 2400001
        // / 4 = 600000.25, on either side.
        for (Corners& c : faces)
            for (auto& p : c)
                for (double& x : p)
                    x = std::round(float(x) * 4) / 4;
        return faces;
    };
    EXPECT_EQ(rounded(faceCorners(ply)), rounded(source));
    EXPECT_EQ(rounded(faceCorners(obj)), rounded(source));
}

// A refusal gives an error text and an empty mesh, so no half-read data can reach the drawing.
TEST_F(MeshReaders, BinaryPlyIsRefused) {
    assimpExport("a.obj", "d.ply", "-fplyb");
    const MeshImport m = readPlyMesh(path("d.ply"));
    EXPECT_EQ(m.error, QStringLiteral("Binært PLY-format er ikke understøttet."));
    EXPECT_TRUE(m.vertices.empty());
    EXPECT_TRUE(m.faces.empty());
}

// One text for the PLY reader and what must come out of it. An empty error means that the reading
// succeeds, even if faces were skipped or rows are lacking.
struct PlyCase {
    bool body; // the text follows a header of three vertices and two faces
    const char* text;
    const char* error;
    std::size_t vertices, colours, faces;
    int skipped;
};

TEST(PlyText, HeaderColoursAndFaults) {
    // The header declares only x although the rows hold three coordinates; the cases expect such
    // rows to be read all the same.
    const char* head3 = "ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nelement face 2\nend_header\n";
    // The first word must be ply as a whole: "plyx" is refused, while "  ply " with blanks and a
    // carriage return gets through and fails only on its format line. A bad number empties the
    // result, whereas a file that ends early keeps the vertices read so far.
    const PlyCase cases[] = {
        {false, "plyx\n", "Filen er ikke i PLY-format.", 0, 0, 0, 0},
        {false, "", "Filen er ikke i PLY-format.", 0, 0, 0, 0},
        {false, "  ply \r\nformat binary_big_endian 1.0\r\nend_header\r\n", "Binært PLY-format er ikke understøttet.", 0, 0,
         0, 0},
        // A face naming vertex 7 of three is skipped and counted.
        {true, "0 0 0\n1 0 0\n1 1 0\n3 0 1 2\n3 0 1 7\n", "", 3, 0, 1, 1},
        {true, "0 0 0\n1 x 0\n1 1 0\n3 0 1 2\n", "'x' er ikke en gyldig talværdi", 0, 0, 0, 0},
        // Scientific notation and comma separators read as numbers.
        {true, "1e3,0,0\n1 0 -2.5E-1\n1 1 0\n3 2 1 0\n", "", 3, 0, 1, 0},
        // A header promising more than the file holds gives what is there.
        {true, "0 0 0\n1 0 0\n", "", 2, 0, 0, 0},
    };
    for (const PlyCase& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        const MeshImport m = readPlyMeshText(c.body ? QString::fromLatin1(head3) + text : text);
        EXPECT_EQ(m.error, QString::fromUtf8(c.error));
        EXPECT_EQ(m.vertices.size(), c.vertices);
        EXPECT_EQ(m.colours.size(), c.colours);
        EXPECT_EQ(m.faces.size(), c.faces);
        EXPECT_EQ(m.skippedFaces, c.skipped);
    }
    // The header names red and green but not blue, and still the third colour value of a row is
    // expected as blue: 64 for the last vertex.
    const MeshImport coloured = readPlyMeshText(QStringLiteral(
        "ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty uchar red\nproperty uchar green\n"
        "element face 1\nend_header\n0 0 0 255 0 0\n1 0 0 0 128 0\n1 1 0 0 0 64\n3 0 1 2\n"));
    ASSERT_EQ(coloured.colours.size(), 3U);
    EXPECT_EQ(coloured.colours[1].g, 128);
    EXPECT_EQ(coloured.colours[2].b, 64);
    ASSERT_EQ(coloured.faces.size(), 1U);
    EXPECT_EQ(coloured.faces[0].k, 2);
    EXPECT_EQ(coloured.faces[0].n, -1);
}

TEST(ObjText, ReferencesQuadsAndMissingVertices) {
    // Only the number before the first slash matters: the first face refers to texture and normal
    // entries 2 to 4, of which the text has none, and is kept. Keywords may be upper or lower
    // case. Of the five faces, "1 2 9" is skipped because there are only four vertices.
    const MeshImport m = readObjMeshBytes(QByteArrayLiteral(
        "v 0 0 0\nvt 0 0\nvn 0 0 1\nV 1 0 0\nv 1 1 0\nv 0 1 0\n"
        "f 1/1/1 2/2/2 3/3/3 4/4/4\nf 1//1 2//1 3//1\nF 1/1 3/1 4/1\nf 1 2 9\nf 1 2 3 4 1\n"));
    ASSERT_TRUE(m.error.isEmpty()) << m.error.toStdString();
    EXPECT_EQ(m.vertices.size(), 4U);
    EXPECT_EQ(m.skippedFaces, 1);
    ASSERT_EQ(m.faces.size(), 4U);
    const auto same = [](const TriangleType& f, std::array<int32_t, 4> e) {
        return f.i == e[0] && f.j == e[1] && f.k == e[2] && f.n == e[3];
    };
    // References in the file count from 1 and the stored indices from 0, so "1 2 3 4" becomes 0,
    // 1, 2, 3.
    EXPECT_TRUE(same(m.faces[0], {0, 1, 2, 3}));
    EXPECT_TRUE(same(m.faces[1], {0, 1, 2, -1}));
    EXPECT_TRUE(same(m.faces[2], {0, 2, 3, -1}));
    EXPECT_TRUE(same(m.faces[3], {0, 1, 2, 3})); // a fifth corner is left out
}

// The second mesh has no colours, so those of the first must go as well; otherwise three old
// colours would stand beside four new vertices.
TEST(MeshStore, ASecondImportReplacesTheFirst) {
    auto d = std::make_unique<DrawingState>();
    // This header has no format line and names only green, yet it is expected to give one colour
    // for each of the three vertices.
    storeImportedMesh(*d, readPlyMeshText(QStringLiteral("ply\nelement vertex 3\nproperty uchar green\n"
                                                         "element face 1\nend_header\n0 0 0 1 2 3\n1 0 0 1 2 3\n"
                                                         "1 1 0 1 2 3\n3 0 1 2\n")));
    EXPECT_EQ(d->importColours.size(), 3U);
    storeImportedMesh(*d, readObjMeshBytes(QByteArrayLiteral("v 5 5 5\nv 6 5 5\nv 6 6 5\nv 5 6 5\nf 1 2 3 4\n")));
    EXPECT_EQ(d->importVertices.size(), 4U);
    EXPECT_TRUE(d->importColours.empty());
    ASSERT_EQ(d->importFaces.size(), 1U);
    EXPECT_EQ(d->importFaces[0].n, 3);
}

} // namespace
} // namespace kvp
