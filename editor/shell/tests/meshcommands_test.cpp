// Special > Import's PLY and OBJ entries and the conversion to points and faces in the main
// window: the chosen file's mesh is stored and fitted into the view, a refused file leaves
// the store as it was, and faces naming a missing vertex are counted for the user.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/mavtestapp.h"

#include "editor/procedures/drawingstate.h"
#include "editor/render/renderer.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// Triggers the main window's import and conversion entries on small mesh files written to a
// temporary directory. A scripted presenter answers the file dialogs and records the messages, and
// the results are read from the shared drawing() state: first the stored mesh, then the number of
// points made from it. The environment is registered during static initialisation, ahead of the
// test run, and gtest takes ownership of it.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

class MeshCommands : public ::testing::Test {
  protected:
    void SetUp() override {
        form = std::make_unique<TMavMainForm>();
        form->resize(800, 600);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        // The window is new for each test but drawing() is shared, so a mesh left by an earlier
        // test has to be removed.
        drawing().importVertices.clear();
        drawing().importColours.clear();
        drawing().importFaces.clear();
    }
    void TearDown() override {
        // The conversions add points; dropping the flag first means the window does not close with
        // unsaved changes.
        drawing().drawingChanged = false;
        form->close();
        form.reset();
    }
    // The entry under Special > sub > text, enabled.
    QAction* entry(const QString& sub, const QString& text) const {
        // Texts must match exactly, "&" marks included. The result is null when nothing matches,
        // and whether the entry is enabled is left to the caller.
        for (QAction* m : form->menuBar()->actions())
            if (m->text() == QStringLiteral("&Special") && m->menu())
                for (QAction* s : m->menu()->actions())
                    if (s->menu() && s->text() == sub)
                        for (QAction* a : s->menu()->actions())
                            if (a->text() == text) return a;
        return nullptr;
    }
    QString file(const char* name, const QByteArray& bytes) const {
        const QString path = dir.filePath(QString::fromLatin1(name));
        // The file is closed when f goes out of scope, so its bytes are written out before the
        // import opens the returned path.
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    bool errorShown(const QString& text) const {
        for (const auto& s : presenter.shown())
            if (s.kind == platform::ScriptedPresenter::Kind::Error && s.text == text) return true;
        return false;
    }

    QTemporaryDir dir;
    platform::ScriptedPresenter presenter;
    // Has to follow presenter, which it refers to: members are destroyed in reverse order, so it
    // goes first.
    platform::ScopedPresenter scoped{presenter};
    std::unique_ptr<TMavMainForm> form;
};

TEST_F(MeshCommands, PlyImportCountsSkippedFacesAndFacesBecomeObjects) {
    QAction* ply = entry(QStringLiteral("&Import"), QStringLiteral("&Ply 3D - Beta"));
    ASSERT_TRUE(ply && ply->isEnabled());
    // The answer is queued before the trigger because the import asks for the file while it runs.
    presenter.answerFiles(platform::FileChoice{
        {file("grid.ply", "ply\nformat ascii 1.0\nelement vertex 4\nelement face 3\nend_header\n"
                          "5000 6000 1\n5010 6000 2\n5010 6010 3\n5000 6010 4\n"
                          "3 0 1 2\n3 0 2 3\n3 0 2 4\n")},
        1});
    ply->trigger();
    // A reference, not a copy, so the point count read through it later includes the converted
    // faces.
    const DrawingState& d = drawing();
    EXPECT_EQ(d.importVertices.size(), 4U);
    // The vertices are numbered 0 to 3, so the third face, which names 4, is the one skipped.
    EXPECT_EQ(d.importFaces.size(), 2U);
    EXPECT_TRUE(errorShown(QStringLiteral("1 flader med ukendte punkter er sprunget over.")));
    EXPECT_EQ(form->renderer.settings.meshCode, d.curPkode);
    // The view holds the mesh.
    EXPECT_LE(d.extXmin, 5000);
    EXPECT_GE(d.extXmax, 5010);

    QAction* faces = entry(QStringLiteral("Konvertér til Punkter/flader"), QStringLiteral("Flader"));
    ASSERT_TRUE(faces && faces->isEnabled());
    const int before = d.pointCount;
    faces->trigger();
    EXPECT_EQ(d.pointCount, before + 2 * 4); // two closed triangles of four points each
}

TEST_F(MeshCommands, RefusedFilesLeaveTheStoredMesh) {
    presenter.answerFiles(platform::FileChoice{{file("quad.obj", "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nf 1 2 3 4\n")}, 1});
    entry(QStringLiteral("&Import"), QStringLiteral("&Obj 3D - Beta"))->trigger();
    ASSERT_EQ(drawing().importFaces.size(), 1U);
    EXPECT_EQ(drawing().importFaces[0].n, 3);
    presenter.answerFiles(
        platform::FileChoice{{file("bin.ply", "ply\nformat binary_little_endian 1.0\nend_header\n\x01\x02")}, 1});
    entry(QStringLiteral("&Import"), QStringLiteral("&Ply 3D - Beta"))->trigger();
    EXPECT_TRUE(errorShown(QStringLiteral("Binært PLY-format er ikke understøttet.")));
    // These are still the four vertices and one face of the OBJ file imported just before.
    EXPECT_EQ(drawing().importVertices.size(), 4U);
    EXPECT_EQ(drawing().importFaces.size(), 1U);

    QAction* points = entry(QStringLiteral("Konvertér til Punkter/flader"), QStringLiteral("Punkter"));
    const int before = drawing().pointCount;
    points->trigger();
    // One point for each stored vertex, which also shows that the mesh can still be converted
    // after the refusal.
    EXPECT_EQ(drawing().pointCount, before + 4);
}

} // namespace
} // namespace kvp
