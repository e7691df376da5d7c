// The object tree, code and target windows on a main window: the menu opens them; the tree
// deletes and restores objects of the scene and follows a pick; the code grid's sort and apply
// keep every object on its code's row; "<&->" hides the scene; the target window moves the
// target to the corners gdalinfo reports of a non-square GeoTIFF in an NE project. Under a real
// X server each window shows its caption and texts.
#include "viewer3d/app/mainwindow.h"
#include "viewer3d/app/tests/viewertestenv.h"

#include "common/data/suitestate.h"
#include "common/dialogs/records/code3deditor.h"
#include "platform/messages.h"
#include "platform/testmain/appenvironment.h"
#include "platform/tests/xwindowcheck.h"
#include "viewer3d/core/codegrid.h"
#include "viewer3d/core/sceneaxes.h"
#include "viewer3d/scene/sceneview.h"
#include "viewer3d/windows/codegridwindow.h"
#include "viewer3d/windows/codeoverviewwindow.h"
#include "viewer3d/windows/objecteditwindow.h"
#include "viewer3d/windows/objecttreewindow.h"
#include "viewer3d/windows/targetwindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

const char* childVariable = "KVP_XVFB_TREEWINDOWS";

// A fresh demo project (axis order NE) in a temporary folder.
struct Project {
    QTemporaryDir tmp;
    platform::ScriptedPresenter messages;
    platform::ScopedPresenter scope{messages};
    StartValues start;
    Project() {
        resetSuite();
        CopyDemoParameters(tmp.path());
        start.projectFolder = tmp.path();
        start.gridFile = QStringLiteral("-");
    }
};

QAction* entry(TfrmMain& w, const QString& text) {
    for (QAction* a : w.mainMenu()->actions())
        if (a->text() == text) return a;
    return nullptr;
}

QByteArray run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(30000);
    return p.readAllStandardOutput();
}

bool haveGdal() {
    return !QStandardPaths::findExecutable(QStringLiteral("gdal_create")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("gdalinfo")).isEmpty();
}

} // namespace

TEST(TreeCommands, TreeDeletesRestoresAndFollowsThePick) {
    Project p;
    TfrmMain w(p.start);
    ASSERT_TRUE(w.create());
    QAction* show = entry(w, QStringLiteral("&Vis alle objekter"));
    ASSERT_NE(show, nullptr);
    ASSERT_TRUE(show->isEnabled());
    show->trigger();
    TVisAlleObjF* tree = w.objectTreeWindow();
    ASSERT_TRUE(tree->isVisible());
    EXPECT_EQ(tree->windowTitle(), u"Alle objekter");
    // The sample scene: faces, the ridge line and the points, in the tree's order.
    QStringList roots;
    for (int i = 0; i < tree->tree()->topLevelItemCount(); ++i) roots << tree->tree()->topLevelItem(i)->text(0);
    ASSERT_EQ(roots.size(), 3) << roots.join(u';').toStdString();
    EXPECT_TRUE(roots[0].startsWith(QStringLiteral("Flade(TGLPolygon) (")));
    EXPECT_EQ(roots[1], u"Linje(TGLLines) (1)");
    EXPECT_TRUE(roots[2].startsWith(QStringLiteral("Punkt(TGLCube) (")));
    const ObjectRef line{SceneKind::Line, 0};
    EXPECT_EQ(tree->tree()->topLevelItem(1)->child(0)->text(0), QStringLiteral("1: ") + w.sceneModel().object(line)->hint);

    // A pick in the view opens the kind and chooses the entry.
    const ObjectRef box{SceneKind::Cube, 2};
    w.setPickedObject(box);
    ASSERT_NE(tree->tree()->currentItem(), nullptr);
    EXPECT_EQ(tree->tree()->currentItem(), tree->tree()->topLevelItem(2)->child(2));
    EXPECT_TRUE(tree->tree()->topLevelItem(2)->isExpanded());
    EXPECT_FALSE(tree->tree()->topLevelItem(0)->isExpanded());
    // An object added after the tree was filled is found once picked.
    SceneObject* added = w.sceneModel().append(SceneKind::Cube);
    added->code = QStringLiteral("102");
    added->hint = QStringLiteral("102|99|0|1|TGLCube|7");
    added->nodes.resize(1);
    w.setPickedObject({SceneKind::Cube, 6});
    ASSERT_NE(tree->tree()->currentItem(), nullptr);
    EXPECT_EQ(tree->tree()->currentItem()->text(0), u"7: 102|99|0|1|TGLCube|7");

    ASSERT_TRUE(tree->chooseEntry(line));
    EXPECT_TRUE(tree->menuAction(QStringLiteral("Slet"))->isVisible());
    EXPECT_FALSE(tree->menuAction(QStringLiteral("Gendan"))->isVisible());
    ASSERT_NE(w.nodeOf(line), nullptr);
    w.dataChanged = false;
    tree->menuAction(QStringLiteral("Slet"))->trigger();
    EXPECT_TRUE(w.sceneModel().object(line)->deleted());
    EXPECT_EQ(w.nodeOf(line), nullptr);
    EXPECT_TRUE(w.dataChanged);
    ASSERT_TRUE(tree->chooseEntry(line));
    EXPECT_TRUE(tree->menuAction(QStringLiteral("Gendan"))->isVisible());
    w.dataChanged = false;
    tree->menuAction(QStringLiteral("Gendan"))->trigger();
    EXPECT_FALSE(w.sceneModel().object(line)->deleted());
    ASSERT_NE(w.nodeOf(line), nullptr);
    EXPECT_TRUE(Scene::isVisible(w.nodeOf(line)));
    EXPECT_TRUE(w.dataChanged) << "a restore is a change to save";

    // With "&Zoom til" a chosen entry brings the target to the object's first node.
    tree->zoomBox()->setChecked(true);
    ASSERT_TRUE(tree->chooseEntry(box));
    const SceneNode& at = w.sceneModel().object(box)->nodes.front();
    EXPECT_EQ(w.targetPosition(), osg::Vec3(at.x, at.y, at.z));
    tree->zoomBox()->setChecked(false);
    ASSERT_TRUE(tree->chooseEntry(line));

    // "Gem" asks whether hidden objects go too and writes the chosen catalogue.
    const QString saved = p.tmp.filePath(QStringLiteral("Kvp3d.pkt"));
    p.messages.answer(platform::Button::Yes).answerFiles(platform::FileChoice{{saved}, 1});
    for (QPushButton* b : tree->findChildren<QPushButton*>())
        if (b->text() == u"Gem") b->click();
    EXPECT_EQ(p.messages.pending(), 0);
    EXPECT_TRUE(QFileInfo(saved).size() > 0);
    EXPECT_FALSE(w.dataChanged);
    // "&Vælg" makes the chosen entry the picked object; "Redigér" shows its values.
    tree->menuAction(QStringLiteral("&Vælg"))->trigger();
    EXPECT_EQ(w.pickedObject(), line);
    EXPECT_EQ(w.statusPanel(4), QStringLiteral("Kode: ") + w.sceneModel().object(line)->code);
    tree->menuAction(QStringLiteral("Redigér"))->trigger();
    ASSERT_TRUE(w.objectEditWindow()->isVisible());
    EXPECT_EQ(w.objectEditWindow()->leaves().size(), 3 * int(w.sceneModel().object(line)->nodes.size()));
    // A bad value is reported and the line stays where it is.
    const float before = w.sceneModel().object(line)->nodes[0].x;
    w.objectEditWindow()->leaves()[0]->setText(0, QStringLiteral("abc"));
    EXPECT_FALSE(w.objectEditWindow()->apply());
    EXPECT_EQ(w.sceneModel().object(line)->nodes[0].x, before);
    bool told = false;
    for (const auto& m : p.messages.shown()) told |= m.text.contains(QStringLiteral("Fejl i numrisk værdi: |abc|"));
    EXPECT_TRUE(told);
}

TEST(TreeCommands, GridSortAndApplyKeepObjectsOnTheirCodesAndAllOffHidesTheScene) {
    Project p;
    TfrmMain w(p.start);
    ASSERT_TRUE(w.create());
    QAction* grid = entry(w, QStringLiteral("3D &Kodetabel"));
    ASSERT_TRUE(grid && grid->isEnabled());
    grid->trigger();
    TshMCodeFrm* g = w.codeGridWindow();
    ASSERT_TRUE(g->isVisible());
    ASSERT_EQ(g->grid()->rowCount(), w.codeTable().count());
    ASSERT_GE(g->grid()->rowCount(), 3);
    // Codes in reverse order, then a row in front: the rows all move.
    for (int r = 0; r < g->grid()->rowCount(); ++r) g->setCell(r, 1, QString::number(100 - r));
    g->sortBy(1);
    g->grid()->setCurrentCell(-1, 0);
    g->insertRow();
    ASSERT_TRUE(g->apply());
    EXPECT_TRUE(w.codeTable().changed);
    EXPECT_EQ(w.codeTable().entry(1).mat_code, u"999");
    const SceneModel& m = w.sceneModel();
    for (int k = 0; k < sceneKindCount; ++k)
        for (const SceneObject& o : m.list(SceneKind(k))) {
            ASSERT_GT(o.tag, 0);
            EXPECT_EQ(w.codeTable().entry(o.tag).mat_code, o.code) << o.hint.toStdString();
        }
    for (const UsedCode& u : m.usedCodes) EXPECT_EQ(w.codeTable().entry(u.codeIdx).mat_code, u.code);
    // A bad number is reported and leaves the table; "&Gem" writes what the table reader reads back.
    const int count = w.codeTable().count();
    g->setCell(1, 6, QStringLiteral("0,5"));
    EXPECT_FALSE(g->apply());
    EXPECT_EQ(w.codeTable().count(), count);
    bool told = false;
    for (const auto& shown : p.messages.shown()) told |= shown.text.contains(QStringLiteral("Fejl i numrisk værdi: |0,5|"));
    EXPECT_TRUE(told);
    g->setCell(1, 6, QStringLiteral("0.5"));
    w.codeTable().codeFile = p.tmp.filePath(QStringLiteral("kode3d.kod"));
    ASSERT_TRUE(g->save());
    EXPECT_FALSE(w.codeTable().changed);
    Code3DTable back;
    back.codeFile = w.codeTable().codeFile;
    back.read();
    ASSERT_EQ(back.count(), count);
    for (int r = 1; r <= count; ++r) EXPECT_EQ(CodeGridRow(back.entry(r)), CodeGridRow(w.codeTable().entry(r)));
    EXPECT_FLOAT_EQ(back.entry(2).mat_direction[0], 0.5f);

    // "S&ymbologi" edits the current row in the symbology dialog; OK writes it back marked changed.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<Tred3DKodfrm*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->ComboBox5->isEnabled());
        dialog->EditColour->setText(QStringLiteral("$00123456"));
        dialog->accept();
    });
    g->grid()->setCurrentCell(2, 0);
    for (QAction* a : g->rowMenu()->actions())
        if (a->text() == u"S&ymbologi") a->trigger();
    EXPECT_EQ(g->rows()[2][3], u"$00123456");
    EXPECT_EQ(g->rows()[2][codeGridChangedColumn], u"1");

    QAction* overview = entry(w, QStringLiteral("&Sluk/Tænd"));
    ASSERT_TRUE(overview && overview->isEnabled());
    overview->trigger();
    TshUCodeFrm* o = w.codeOverviewWindow();
    ASSERT_EQ(o->list()->count(), int(m.usedCodes.size()));
    o->button(QStringLiteral("<&->"))->click();
    o->button(QStringLiteral("&Anvend"))->click();
    auto shownNodes = [&] {
        int n = 0;
        for (int k = 0; k < sceneKindCount; ++k)
            for (int i = 0; i < m.count(SceneKind(k)); ++i)
                if (osg::Node* node = w.nodeOf({SceneKind(k), i})) n += Scene::isVisible(node) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(shownNodes(), 0);
    o->button(QStringLiteral("<&+>"))->click();
    o->button(QStringLiteral("&Anvend"))->click();
    EXPECT_EQ(shownNodes(), m.liveObjects());
}

TEST(TreeCommands, AnotherCodeTableRebuildsTheSceneInItsLook) {
    Project p;
    TfrmMain w(p.start);
    ASSERT_TRUE(w.create());
    // The sample scene's codes in another table: 201 a pipe now, 140 and 102 as before but blue.
    const QString file = p.tmp.filePath(QStringLiteral("andre.kod"));
    Code3DTable other;
    other.codeFile = file;
    for (const char* code : {"102", "140", "201"}) {
        table_data_3d e = Code3DTable::defaultEntry(0);
        e.mat_code = QString::fromLatin1(code);
        e.mat_type = QString::fromLatin1(code == std::string("201") ? "PIPE" : code == std::string("140") ? "POLYGON" : "CUBE");
        e.mat_color = 0xFF0000;
        other.append(e);
    }
    ASSERT_TRUE(other.write());
    const unsigned children = w.scene().root()->getNumChildren();
    p.messages.clear();
    p.messages.answerFiles(platform::FileChoice{{file}, 1});
    w.codeGridWindow()->button(QStringLiteral("Åbn"))->click();
    EXPECT_EQ(w.codeTable().codeFile, file);
    EXPECT_EQ(w.codeTable().count(), 3);
    EXPECT_FALSE(w.codeTable().changed);
    EXPECT_EQ(w.codeGridWindow()->grid()->rowCount(), 3);
    const SceneModel& m = w.sceneModel();
    EXPECT_EQ(m.count(SceneKind::Line), 0);
    ASSERT_EQ(m.count(SceneKind::Pipe), 1);
    for (int k = 0; k < sceneKindCount; ++k)
        for (int i = 0; i < m.count(SceneKind(k)); ++i) {
            const SceneObject& o = m.list(SceneKind(k))[std::size_t(i)];
            EXPECT_EQ(w.codeTable().entry(o.tag).mat_code, o.code);
            EXPECT_NE(w.nodeOf({SceneKind(k), i}), nullptr);
        }
    // The old scene's nodes are gone: as many objects as before, each shown once.
    EXPECT_EQ(w.scene().root()->getNumChildren(), children);
}

TEST(TreeCommands, TargetWindowMovesToTheGeoTiffCornersGdalinfoGives) {
    if (!haveGdal()) GTEST_SKIP() << "gdal tools missing";
    Project p;
    const QString tif = p.tmp.filePath(QStringLiteral("wide.tif"));
    // 7 columns by 4 rows of 10 m.
    run(QStringLiteral("gdal_create"), {"-of", "GTiff", "-outsize", "7", "4", "-bands", "1", "-ot", "Float32", "-burn",
                                        "12", "-a_srs", "EPSG:25832", "-a_ullr", "600000", "6200040", "600070",
                                        "6200000", tif});
    const QJsonObject corners =
        QJsonDocument::fromJson(run(QStringLiteral("gdalinfo"), {"-json", tif})).object()["cornerCoordinates"].toObject();
    ASSERT_FALSE(corners.isEmpty());
    p.start.gridFile = tif;
    TfrmMain w(p.start);
    ASSERT_TRUE(w.create());
    ASSERT_TRUE(w.terrainLoaded());
    ASSERT_EQ(suite().axisOrder, u"NE");
    auto* open = w.findChild<QPushButton*>(QStringLiteral("Button24"));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->text(), u"Sigtepunkt koordinater");
    open->click();
    TgetCoordF* t = w.targetWindow();
    ASSERT_TRUE(t->isVisible());
    EXPECT_EQ(t->windowTitle(), u"Sigtepunkt");

    // Right after opening, zero offsets leave the target where it is.
    const osg::Vec3 start = w.targetPosition();
    t->moveButton()->click();
    EXPECT_NEAR((w.targetPosition() - start).length(), 0, 1e-3);
    // Offset 1 of 10 m moves 10 / cell along scene x; the first field shows 10 more.
    const double first = t->field(0)->text().toDouble();
    t->offset(0)->setValue(10);
    t->moveButton()->click();
    EXPECT_NEAR(w.targetPosition().x() - start.x(), 10 / w.frame().m3_cellsize, 1e-3);
    EXPECT_NEAR(t->field(0)->text().toDouble(), first + 10, 1e-3);
    t->clearButton()->click();
    EXPECT_EQ(t->offset(0)->value(), 0);

    // Each corner typed (northing first under NE) puts the target on it; together they span the
    // grid's 4 rows along x and 7 columns along z.
    float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
    for (const char* name : {"upperLeft", "lowerLeft", "lowerRight", "upperRight"}) {
        SCOPED_TRACE(name);
        const QJsonArray c = corners[QLatin1String(name)].toArray();
        t->field(0)->setText(QString::number(c[1].toDouble(), 'f', 3));
        t->field(1)->setText(QString::number(c[0].toDouble(), 'f', 3));
        t->field(2)->setText(QStringLiteral("12"));
        t->moveButton()->click();
        const osg::Vec3 target = w.targetPosition();
        WorldPosition back;
        ASSERT_TRUE(ScreenToWorld(w.frame(), QStringLiteral("NE"), target.x(), target.z(), target.y(), back));
        EXPECT_NEAR(back.first, c[1].toDouble(), 1e-2);
        EXPECT_NEAR(back.second, c[0].toDouble(), 1e-2);
        EXPECT_NEAR(back.height, 12, 1e-3);
        EXPECT_NEAR(t->field(1)->text().toDouble(), c[0].toDouble(), 1e-2);
        minX = std::min(minX, target.x()), maxX = std::max(maxX, target.x());
        minZ = std::min(minZ, target.z()), maxZ = std::max(maxZ, target.z());
    }
    EXPECT_NEAR(maxX - minX, 4, 1e-3);
    EXPECT_NEAR(maxZ - minZ, 7, 1e-3);
    EXPECT_NEAR(minX, w.frame().minx, 0.5 + 1e-3);
    EXPECT_NEAR(maxZ, w.frame().maxz, 0.5 + 1e-3);

    // A comma typed is a point.
    t->field(2)->clear();
    QTest::keyClicks(t->field(2), QStringLiteral("12,5"));
    EXPECT_EQ(t->field(2)->text(), u"12.5");
    // Letters in a field: the move is refused and the target stays.
    const osg::Vec3 before = w.targetPosition();
    p.messages.clear();
    t->field(1)->setText(QStringLiteral("abc"));
    t->moveButton()->click();
    EXPECT_EQ(w.targetPosition(), before);
    ASSERT_FALSE(p.messages.shown().isEmpty());
    EXPECT_EQ(p.messages.shown().back().text, u"Indtast gyldigt tal");
    // While shown it follows the camera.
    w.setTargetPosition(start);
    WorldPosition atStart;
    ASSERT_TRUE(ScreenToWorld(w.frame(), QStringLiteral("NE"), start.x(), start.z(), start.y(), atStart));
    EXPECT_NEAR(t->field(0)->text().toDouble(), atStart.first, 1e-2);
}

TEST(XvfbTreeWindows, CaptionsAndTextsUnderARealXServer) {
    if (!qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "the child run";
    test::runChildUnderXvfb(childVariable, QStringLiteral("XvfbTreeWindowsChild.*"), 1);
}

TEST(XvfbTreeWindowsChild, EachWindowShowsItsCaptionAndTexts) {
    const QString shots = qEnvironmentVariable(childVariable);
    if (shots.isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    Project p;
    TfrmMain w(p.start);
    ASSERT_TRUE(w.create());
    w.objectTreeWindow()->fillObjectTree();
    const QImage tree = test::expectCaptionAndTexts(w.objectTreeWindow(), QStringLiteral("Alle objekter"),
                                                    QDir(shots).filePath(QStringLiteral("alle_objekter.png")));
    // The kinds' roots are written in the tree.
    QTreeWidget* t = w.objectTreeWindow()->tree();
    const QRect root = t->visualItemRect(t->topLevelItem(0)).translated(t->viewport()->mapTo(w.objectTreeWindow(), QPoint()));
    EXPECT_GT(test::darkPixels(tree, root, 160), 20);
    w.objectTreeWindow()->close();

    w.objectEditWindow()->showObject({SceneKind::Line, 0});
    test::expectCaptionAndTexts(w.objectEditWindow(), QStringLiteral("Redigér objekt"),
                                QDir(shots).filePath(QStringLiteral("rediger_objekt.png")));
    w.objectEditWindow()->close();

    const QImage codes = test::expectCaptionAndTexts(w.codeOverviewWindow(), QStringLiteral("Koder"),
                                                     QDir(shots).filePath(QStringLiteral("koder.png")));
    QListWidget* list = w.codeOverviewWindow()->list();
    ASSERT_GT(list->count(), 0);
    const QRect line = list->visualItemRect(list->item(0)).translated(list->viewport()->mapTo(w.codeOverviewWindow(), QPoint()));
    EXPECT_GT(test::darkPixels(codes, line, 160), 20);
    w.codeOverviewWindow()->close();

    const QImage grid = test::expectCaptionAndTexts(w.codeGridWindow(), QStringLiteral("Koder/Materialer"),
                                                    QDir(shots).filePath(QStringLiteral("koder_materialer.png")));
    // Data cells alternate silver and white from the first row; the code column keeps the grid's own.
    QTableWidget* g = w.codeGridWindow()->grid();
    ASSERT_GE(g->rowCount(), 2);
    auto cellColour = [&](int row, int column) {
        const QRect r = g->visualItemRect(g->item(row, column)).translated(g->viewport()->mapTo(w.codeGridWindow(), QPoint()));
        return QColor(grid.pixel(r.right() - 3, r.top() + 2));
    };
    EXPECT_EQ(cellColour(0, 5), QColor(192, 192, 192));
    EXPECT_EQ(cellColour(1, 5), QColor(Qt::white));
    w.codeGridWindow()->close();

    test::expectCaptionAndTexts(w.targetWindow(), QStringLiteral("Sigtepunkt"),
                                QDir(shots).filePath(QStringLiteral("sigtepunkt.png")));
    EXPECT_FALSE(w.targetWindow()->field(0)->text().isEmpty());
}
