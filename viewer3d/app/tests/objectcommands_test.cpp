// The commands on the picked object and the 3D symbols in the main window: a deleted box stays
// out of the saved catalogue, copy, lift and restore set the change flag, a box moved 2 m east
// converts to a drawing 2 m further east, the move's undo, refused values, symbols placed from
// model files into the save and the code table, a 3D text edited and undone, and the three
// windows as the X server shows them.
#include "viewer3d/app/objectcommands.h"
#include "viewer3d/app/tests/viewertestenv.h"

#include "common/data/suitestate.h"
#include "platform/messages.h"
#include "platform/testmain/appenvironment.h"
#include "platform/tests/xwindowcheck.h"
#include "platform/textfile.h"
#include "viewer3d/scene/sceneview.h"
#include "viewer3d/windows/movewindow.h"
#include "viewer3d/windows/stepedit.h"
#include "viewer3d/windows/symbolwindow.h"
#include "viewer3d/windows/textwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

// The variable does two jobs: the child test skips while it is empty, and otherwise takes its
// value as the folder for its pictures. The parent test at the end hands over the same name, so
// both must use this one constant.
const char* childVariable = "KVP_XVFB_OBJECT_WINDOWS";

// ASSERT_TRUE needs a void function and leaves only this helper, so a failed open marks the test
// as failed but does not stop the caller's next line. The file is closed as f goes out of scope,
// so the bytes are on disk when the helper returns.
void writeBytes(const QString& name, const QByteArray& bytes) {
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Wraps a single path as the answer a file dialog would give, ready for answerFiles.
platform::FileChoice file(const QString& name) {
    platform::FileChoice c;
    c.files = {name};
    return c;
}

// Picks the error texts out of everything the presenter has shown, oldest first. Nothing is
// cleared in between, so errors add up over a test; later checks therefore use mid(1) or back() to
// look past the earlier ones.
QStringList errors(const platform::ScriptedPresenter& p) {
    QStringList out;
    for (const auto& s : p.shown())
        if (s.kind == platform::ScriptedPresenter::Kind::Error) out << s.text;
    return out;
}

// A 3DS file of one triangle: the chunks main, version, editor, object, mesh, vertices, faces.
QByteArray triangle3ds() {
    // A chunk is a 16-bit id, a 32-bit length and the body, low byte first. The length counts its
    // own 6 header bytes: the version body of 4 bytes gives 10, and the vertex body of 2 + 36
    // bytes gives 44. Inner chunks are finished before the outer one measures them, so the nested
    // lengths add up.
    auto chunk = [](quint16 id, const QByteArray& body) {
        QByteArray c;
        auto put16 = [&c](quint16 v) { c.append(char(v & 0xff)).append(char(v >> 8)); };
        put16(id);
        const quint32 n = quint32(body.size() + 6);
        for (int i = 0; i < 4; ++i) c.append(char((n >> (8 * i)) & 0xff));
        return c + body;
    };
    // Copies the memory of a std::array as it stands. sizeof on the reference gives the size of
    // the whole array, so nine floats become 36 bytes and five 16-bit values become 10.
    auto bytes = [](const auto& values) {
        return QByteArray(reinterpret_cast<const char*>(values.data()), qsizetype(sizeof(values)));
    };
    const std::array<quint16, 1> three{3};
    const std::array<float, 9> corners{0, 0, 0, 1, 0, 0, 0, 1, 0};
    // One face: the count 1, the corner indexes 0, 1 and 2 into the vertices above, and a flag
    // word of 0.
    const std::array<quint16, 5> face{1, 0, 1, 2, 0};
    const std::array<quint32, 1> version{3};
    const QByteArray mesh = chunk(0x4100, chunk(0x4110, bytes(three) + bytes(corners)) + chunk(0x4120, bytes(face)));
    // The length 4 takes the terminating zero along with the three letters. An object's name in a
    // 3DS file ends at that zero; without it a reader would run on into the mesh chunk.
    const QByteArray object = chunk(0x4000, QByteArray("tri", 4) + mesh);
    return chunk(0x4D4D, chunk(0x0002, bytes(version)) + chunk(0x3D3D, chunk(0x3D3E, bytes(version)) + object));
}

// A project with a catalogue of two boxes and a face around (512100, 6123100).
class ObjectCommandsTest : public ::testing::Test {
protected:
    // A fatal failure in here, also one inside writeBytes, makes GoogleTest skip the test body, so
    // no window is opened on a half-made project. The suite is reset before the demo parameters
    // are copied and before a window reads them.
    void SetUp() override {
        resetSuite();
        ASSERT_TRUE(CopyDemoParameters(tmp.path()));
        catalogue = tmp.filePath(QStringLiteral("pkt.kpt"));
        QByteArray bytes = " 8 Punktkatalog\r\n 6 5 K 512120.0 6123120.0 11.0\r\n 6 6 K 512130.0 6123110.0 12.0\r\n";
        // The comparisons count as 0 or 1 and walk round a 10 m square: (512100, 6123100),
        // (512110, 6123100), (512110, 6123110), (512100, 6123110). The first three corners carry
        // 140.1 and the last one 140.8. All four lie at height 10, which sets them apart from the
        // boxes at 11 and 12.
        for (int i = 0; i < 4; ++i)
            bytes += QStringLiteral(" 6 %1 140.%2 %3 %4 10.0\r\n")
                         .arg(i + 1)
                         .arg(i == 3 ? 8 : 1)
                         .arg(512100.0 + (i == 1 || i == 2) * 10, 0, 'f', 1)
                         .arg(6123100.0 + (i >= 2) * 10, 0, 'f', 1)
                         .toLatin1();
        writeBytes(catalogue, bytes);
        values.projectFolder = tmp.path();
        values.gridFile = QStringLiteral("-");
        values.pointFile = catalogue;
        values.startX = 512105;
        values.startY = 6123105;
        values.argumentCount = 7;
    }
    // Works on a copy of the start values, so a test can open its first catalogue and then a saved
    // one without changing the fixture. The caller owns the window. A failed create() is recorded,
    // but the window is still returned, as a function with a result cannot use ASSERT.
    std::unique_ptr<TfrmMain> open(const QString& points) {
        StartValues v = values;
        v.pointFile = points;
        auto w = std::make_unique<TfrmMain>(v);
        EXPECT_TRUE(w->create());
        return w;
    }

    QTemporaryDir tmp;
    QString catalogue;
    StartValues values;
    platform::ScriptedPresenter messages;
    // Must stay below messages: members are built in the order of their declaration and destroyed
    // in reverse, so the presenter is there before the scope takes it and is still there when the
    // scope ends. The windows are locals of the tests and go before both.
    platform::ScopedPresenter scope{messages};
};

// The points of a catalogue as a drawing converted from it and read by GDAL.
QStringList drawnPoints(const QString& catalogue, const QString& project) {
    const QString dxf = catalogue + QStringLiteral(".dxf");
    // An older drawing of the same name goes first. If the conversion failed, ogrinfo would
    // otherwise read the old file and its points would pass for the new result.
    QFile::remove(dxf);
    QProcess run;
    run.start(QStringLiteral(KVPRUN_PATH), {"kvpdxf", "kvp2dxf", "1", "0", "0", "0", catalogue, dxf, "-", project,
                                            "-", "-", "-"});
    EXPECT_TRUE(run.waitForFinished(60000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    QProcess info;
    info.start(QStringLiteral("ogrinfo"), {"-al", "-q", dxf});
    EXPECT_TRUE(info.waitForFinished(60000));
    QStringList points;
    // Captures what stands between the brackets, so a point with height comes out as three numbers
    // parted by spaces, easting first. Static, so the pattern is compiled once for all calls.
    static const QRegularExpression point(QStringLiteral("POINT Z \\(([^)]*)\\)"));
    for (auto it = point.globalMatch(QString::fromUtf8(info.readAllStandardOutput())); it.hasNext();)
        points << it.next().captured(1);
    return points;
}

} // namespace

TEST_F(ObjectCommandsTest, DeletedBoxStaysOutOfTheSavedCatalogue) {
    auto w = open(catalogue);
    ObjectCommands* ops = w->objectCommands();
    ASSERT_NE(ops, nullptr);
    ASSERT_EQ(w->sceneModel().count(SceneKind::Cube), 2);
    EXPECT_EQ(w->objectContextMenu(), nullptr) << "nothing picked";
    w->setPickedObject({SceneKind::Cube, 0});
    QMenu* menu = w->objectContextMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), u"PopupMenu1");
    QStringList entries;
    for (QAction* a : menu->actions()) entries << a->text();
    EXPECT_EQ(entries, (QStringList{"&Redigér", "S&let", "&Flyt", "", "Sigte&Punkt (T)", "Øjep&unkt (V)", "",
                                    "Afbryd Tegn", "Afbryd"}));
    ASSERT_NE(w->nodeOf({SceneKind::Cube, 0}), nullptr);

    // Index 1 is "S&let" in the list compared above; separators count as entries with an empty
    // text. The full comparison of the entries therefore also guards this index against a changed
    // menu order.
    menu->actions()[1]->trigger();
    EXPECT_TRUE(w->dataChanged);
    EXPECT_FALSE(w->pickedObject().valid());
    EXPECT_EQ(w->objectContextMenu(), nullptr) << "lost until the next pick";
    EXPECT_EQ(w->nodeOf({SceneKind::Cube, 0}), nullptr);
    // The deletion has dropped the pick, so a second one finds nothing to work on and answers with
    // an error instead of deleting the next box.
    ops->deletePicked();
    EXPECT_EQ(errors(messages), QStringList{"Udpeg objekt først ..."});

    // Reading the saved file in a second window proves that the box is missing from the file and
    // not just hidden in the first window. Box 5 stood first and was deleted, so the one left must
    // be number 6.
    const QString saved = tmp.filePath(QStringLiteral("gemt.kpt"));
    ASSERT_TRUE(w->savePntData(saved, true));
    auto again = open(saved);
    ASSERT_EQ(again->sceneModel().count(SceneKind::Cube), 1);
    EXPECT_EQ(again->sceneModel().list(SceneKind::Cube)[0].nodes[0].record.number.trimmed(), u"6");
}

TEST_F(ObjectCommandsTest, CopyLiftAndRestoreAreChangesToSave) {
    auto w = open(catalogue);
    ObjectCommands* ops = w->objectCommands();
    w->setPickedObject({SceneKind::Cube, 0});
    // Taken by value as the state before: a reference into the list would follow the later
    // changes, and could be left dangling when the copy is added.
    const SceneNode b = w->sceneModel().list(SceneKind::Cube)[0].nodes[0];
    ops->copyPicked();
    EXPECT_TRUE(w->dataChanged);
    ASSERT_EQ(w->sceneModel().count(SceneKind::Cube), 3);
    const SceneNode c = w->sceneModel().list(SceneKind::Cube)[2].nodes[0];
    EXPECT_FLOAT_EQ(c.x, b.x + 1);
    EXPECT_FLOAT_EQ(c.y, b.y + 1);
    EXPECT_FLOAT_EQ(c.z, b.z + 1);
    EXPECT_NE(w->nodeOf({SceneKind::Cube, 2}), nullptr);

    // The flag is cleared before each command so that the check after it speaks for that command
    // alone. The copy is object 2, but the lift lands on object 0: copying leaves the pick on the
    // original. Height is the scene's y, so -2.5 lowers the box.
    w->dataChanged = false;
    w->findChild<QDoubleSpinBox*>(QStringLiteral("raiseValue"))->setValue(-2.5);
    w->findChild<QPushButton*>(QStringLiteral("raiseApply"))->click();
    EXPECT_TRUE(w->dataChanged);
    EXPECT_FLOAT_EQ(w->sceneModel().list(SceneKind::Cube)[0].nodes[0].y, b.y - 2.5f);

    ops->deletePicked();
    w->dataChanged = false;
    // Restoring names its object, since deleting has lost the pick.
    ops->restore({SceneKind::Cube, 0});
    EXPECT_TRUE(w->dataChanged);
    EXPECT_NE(w->nodeOf({SceneKind::Cube, 0}), nullptr);
    EXPECT_TRUE(errors(messages).isEmpty());

    // Closing asks before the changes are lost.
    messages.answer(platform::Button::No);
    EXPECT_FALSE(w->close());
    ASSERT_FALSE(messages.shown().isEmpty());
    EXPECT_EQ(messages.shown().back().text, u"Afslut Mav 3D?");
}

TEST_F(ObjectCommandsTest, BoxMovedTwoMetresEastIsDrawnThere) {
    if (QStandardPaths::findExecutable(QStringLiteral("ogrinfo")).isEmpty()) GTEST_SKIP() << "no ogrinfo";
    // Drawn from the untouched catalogue, so the later comparison measures the move itself and
    // does not depend on how the converter writes its numbers.
    const QStringList before = drawnPoints(catalogue, tmp.path());
    auto w = open(catalogue);
    ObjectCommands* ops = w->objectCommands();
    w->setPickedObject({SceneKind::Cube, 0});
    ops->movePicked();
    TmoveObjectF* mw = ops->moveWindow();
    ASSERT_TRUE(mw->isVisible());
    EXPECT_FALSE(w->pickingEnabled);
    EXPECT_TRUE(ops->moveFlagBox()->isChecked());
    // The project's order "NE": northing, then easting.
    ASSERT_EQ(suite().axisOrder, u"NE");
    // Asserted because the next line takes the value out of the optional. With "NE" field 0 holds
    // the northing 512120 and field 1 the easting 6123120, so a move to the east has to go into
    // field 1.
    ASSERT_TRUE(mw->field(0)->number());
    EXPECT_NEAR(*mw->field(0)->number(), 512120, 1e-3);
    EXPECT_NEAR(*mw->field(1)->number(), 6123120, 1e-3);

    // Refused values change nothing.
    mw->field(0)->setText(QStringLiteral("abc"));
    mw->okButton()->click();
    EXPECT_EQ(errors(messages), QStringList{"Fejl i numrisk værdi: |abc|"});
    EXPECT_TRUE(mw->isVisible());
    EXPECT_FALSE(w->dataChanged);
    // One step below the allowed range and one that is no number. Both fall back to 1.0 in the
    // list and in step(), each with its own message; mid(1) below leaves out the error that "abc"
    // has already given.
    for (const char* step : {"0.0001", "x"}) {
        mw->stepList()->setCurrentText(QLatin1String(step));
        mw->applyStep();
        EXPECT_EQ(mw->stepList()->currentText(), u"1.0");
        EXPECT_DOUBLE_EQ(mw->step(), 1);
    }
    EXPECT_EQ(errors(messages).mid(1), (QStringList{"Indtast tal mellem 0.001 og 100", "Indtast gyldigt tal"}));
    mw->stepList()->setCurrentText(QStringLiteral("0.5"));
    mw->applyStep();
    EXPECT_DOUBLE_EQ(mw->field(2)->step(), 0.5);

    mw->field(0)->setText(QStringLiteral("512120"));
    // The comma is read as a decimal sign, so this is 6123122, 2 m more than before. Field 0 gets
    // its old value back, which also replaces the refused "abc".
    mw->field(1)->setText(QStringLiteral("6123122,0"));
    mw->okButton()->click();
    EXPECT_FALSE(mw->isVisible());
    EXPECT_TRUE(w->dataChanged);
    EXPECT_TRUE(w->pickingEnabled);
    EXPECT_FALSE(ops->moveFlagBox()->isChecked());
    const QString saved = tmp.filePath(QStringLiteral("flyttet.kpt"));
    ASSERT_TRUE(w->savePntData(saved, true));

    const QStringList after = drawnPoints(saved, tmp.path());
    // The drawing has each point as a point and as its symbol's insertion.
    const QStringList box = before.filter(QStringLiteral(" 11"));
    // The height picks out the box: " 11" with its leading space fits box 5, while the face lies
    // at 10 and the other box at 12. Two hits are needed here because the expected list below is
    // the moved point twice.
    ASSERT_EQ(box.size(), 2) << before.join(u';').toStdString();
    QStringList fields = box.front().split(u' ');
    // Twelve digits keep 6123122 written in full. The default of six would give 6.12312e+06 and
    // never match the text from ogrinfo.
    fields[0] = QString::number(fields[0].toDouble() + 2, 'g', 12); // 2 m east
    EXPECT_EQ(after.filter(QStringLiteral(" 11")).join(u';'), QStringList(2, fields.join(u' ')).join(u';'))
        << before.join(u';').toStdString() << " / " << after.join(u';').toStdString();
    // The other box stays where it was.
    EXPECT_EQ(after.filter(QStringLiteral(" 12")).join(u';'), before.filter(QStringLiteral(" 12")).join(u';'));
}

TEST_F(ObjectCommandsTest, CancelledMovePutsTheBoxBackAndChangesNothing) {
    auto w = open(catalogue);
    ObjectCommands* ops = w->objectCommands();
    const SceneNode b = w->sceneModel().list(SceneKind::Cube)[1].nodes[0];
    w->setPickedObject({SceneKind::Cube, 1});
    ops->movePicked();
    // Typing alone moves the box in the model, before OK is pressed. That is why cancelling has to
    // put the old position back, and why the change flag must still be unset afterwards.
    ops->moveWindow()->field(1)->setText(QStringLiteral("6123150"));
    EXPECT_NE(w->sceneModel().list(SceneKind::Cube)[1].nodes[0].z, b.z) << "follows the field";
    ops->moveWindow()->cancelButton()->click();
    EXPECT_FLOAT_EQ(w->sceneModel().list(SceneKind::Cube)[1].nodes[0].z, b.z);
    EXPECT_FALSE(w->dataChanged);
    EXPECT_TRUE(w->pickingEnabled);

    // A drag while the window is open takes the box along the ground.
    w->setPickedObject({SceneKind::Cube, 1});
    ops->movePicked();
    TfrmMain::SceneClick drag;
    drag.point = {b.x + 3, b.y + 40, b.z};
    // The click lies 3 east of nothing in height terms: its y is 40 above the box, yet only x and
    // z may be taken over. The x of +3 shows up in field 0 as 512130 + 3 = 512133.
    drag.drag = true;
    EXPECT_TRUE(w->offerSceneClick(drag));
    EXPECT_FLOAT_EQ(w->sceneModel().list(SceneKind::Cube)[1].nodes[0].x, b.x + 3);
    EXPECT_FLOAT_EQ(w->sceneModel().list(SceneKind::Cube)[1].nodes[0].y, b.y);
    EXPECT_NEAR(*ops->moveWindow()->field(0)->number(), 512133, 1e-3);
    ops->moveWindow()->cancelButton()->click();
    EXPECT_FALSE(w->offerSceneClick(drag)) << "no move, no drag taken";
}

TEST_F(ObjectCommandsTest, SymbolsFromModelFilesGoIntoTheSaveAndTheCodeTable) {
    auto w = open(catalogue);
    ObjectCommands* ops = w->objectCommands();
    const QString obj = tmp.filePath(QStringLiteral("hus.obj")), ply = tmp.filePath(QStringLiteral("hus.ply")),
                  stl = tmp.filePath(QStringLiteral("hus.stl")), tds = tmp.filePath(QStringLiteral("hus.3ds"));
    writeBytes(tds, triangle3ds());
    writeBytes(obj, "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
    writeBytes(ply, "ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty float y\nproperty float z\n"
                    "element face 1\nproperty list uchar int vertex_indices\nend_header\n0 0 0\n1 0 0\n0 1 0\n3 0 1 2\n");
    writeBytes(stl, "solid t\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\nendloop\n"
                    "endfacet\nendsolid t\n");

    // No file of this name is ever written, yet the message is about the type: the ending is
    // refused before the file itself matters.
    EXPECT_FALSE(ops->placeSymbolFile(tmp.filePath(QStringLiteral("hus.dwg"))));
    EXPECT_EQ(errors(messages), QStringList{"Ukendt 3D filtype. Benyt (.3DS,.OBJ,.STL,.GLB,.PLY)"});
    EXPECT_FALSE(ops->symbolWindow()->isVisible());

    // The OBJ file is left out because it goes through the button further down. Each window is
    // cancelled, so after the loop the model must hold no symbol and the change flag must be
    // unset.
    for (const QString& model : {ply, stl, tds}) {
        ASSERT_TRUE(ops->placeSymbolFile(model)) << model.toStdString();
        ops->symbolWindow()->cancelButton()->click();
    }
    // A model the loader cannot read opens no window.
    const QString bad = tmp.filePath(QStringLiteral("bad.3ds"));
    writeBytes(bad, "no model at all");
    EXPECT_FALSE(ops->placeSymbolFile(bad));
    EXPECT_EQ(errors(messages).back(), QStringLiteral("Fejl i fil: ") + bad);
    EXPECT_FALSE(ops->symbolWindow()->isVisible());
    EXPECT_EQ(w->sceneModel().count(SceneKind::FreeForm), 0);
    EXPECT_FALSE(w->dataChanged);

    // Rows are counted from 1, so the row added by the coming placement is entry(rows + 1). The
    // number is taken before the placement for that reason.
    const int rows = w->codeTable().count();
    // The answer has to be waiting before the click, because the click asks for the file at once
    // and carries on with the reply.
    messages.answerFiles(file(obj));
    ops->placeButton()->click();
    EXPECT_EQ(messages.lastFileRequest()->caption, u"Åbn 3D symbolfil");
    TplaceringF* sw = ops->symbolWindow();
    ASSERT_TRUE(sw->isVisible());
    EXPECT_EQ(sw->windowTitle(), u"Placér 3D-symbol");
    EXPECT_FALSE(ops->placeButton()->isEnabled());
    EXPECT_FALSE(sw->codeField()->isReadOnly());
    // The window proposes a code by itself. It is kept here because the table row, the saved line
    // and the later question about overwriting are all checked against it.
    const QString code = sw->code();
    sw->positionField(0)->setText(QStringLiteral("512140"));
    sw->positionField(1)->setText(QStringLiteral("6123140"));
    sw->scaleField()->setText(QStringLiteral("0.5"));
    sw->okButton()->click();
    EXPECT_TRUE(ops->placeButton()->isEnabled());
    ASSERT_EQ(w->sceneModel().count(SceneKind::FreeForm), 1);
    EXPECT_NE(w->nodeOf({SceneKind::FreeForm, 0}), nullptr);
    EXPECT_TRUE(w->dataChanged);
    EXPECT_TRUE(w->codeTable().changed);
    ASSERT_EQ(w->codeTable().count(), rows + 1);
    EXPECT_EQ(w->codeTable().entry(rows + 1).mat_type, u"3DSP");
    EXPECT_EQ(w->codeTable().entry(rows + 1).mat_code, code);

    const QString saved = tmp.filePath(QStringLiteral("symbol.kpt"));
    ASSERT_TRUE(w->savePntData(saved, true));
    const QStringList lines = platform::readTextFile(saved).lines;
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^ 6 +%1 +%2").arg(sw->number(), code))).size(), 1)
        << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines.filter(QStringLiteral("512140.0")).size(), 1);

    // The same code again asks before its row is overwritten.
    ASSERT_TRUE(ops->placeSymbolFile(obj));
    sw->codeField()->setText(code);
    messages.answer(platform::Button::No);
    sw->okButton()->click();
    // Another message follows the question, so the question is the last but one. Answering No
    // spares the row but does not stop the placement: there are two symbols afterwards and the
    // table has no extra row.
    ASSERT_GE(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[messages.shown().size() - 2].text,
              QStringLiteral("Kode %1 findes i kodetabel - Overskriv kode-linje?").arg(code));
    EXPECT_EQ(w->sceneModel().count(SceneKind::FreeForm), 2);
    EXPECT_EQ(w->codeTable().count(), rows + 1);

    // The placed symbol edited: its code-table row takes the new scale.
    w->setPickedObject({SceneKind::FreeForm, 0});
    ops->editSymbol();
    ASSERT_TRUE(sw->isVisible());
    EXPECT_EQ(sw->windowTitle(), u"Redigér 3D-symbol");
    EXPECT_TRUE(sw->codeField()->isReadOnly());
    EXPECT_EQ(sw->infoLabel()->text(), u"");
    EXPECT_NEAR(*sw->positionField(1)->number(), 6123140, 1e-3);
    EXPECT_FALSE(ops->editSymbolButton()->isEnabled());
    w->codeTable().changed = false;
    sw->scaleField()->setText(QStringLiteral("0.7"));
    sw->okButton()->click();
    EXPECT_TRUE(ops->editSymbolButton()->isEnabled());
    EXPECT_FLOAT_EQ(w->codeTable().entry(rows + 1).mat_scale, 0.7f);
    EXPECT_TRUE(w->codeTable().changed);

    // A placed copy edited and given up: it shows again as it was; the row stays.
    ops->copyPicked();
    // Copying a symbol gives a Proxy object, not a second FreeForm, so it is looked up in a list
    // of its own.
    ASSERT_EQ(w->sceneModel().count(SceneKind::Proxy), 1);
    const SceneNode copyAt = w->sceneModel().list(SceneKind::Proxy)[0].nodes[0];
    w->setPickedObject({SceneKind::Proxy, 0});
    ops->editSymbol();
    EXPECT_EQ(sw->infoLabel()->text(), u"Proxy");
    ASSERT_NE(w->nodeOf({SceneKind::Proxy, 0}), nullptr);
    // The placed node is hidden while its symbol is being edited, and shown again on cancel. The
    // scale 4 typed below must not reach the row, which keeps the 0.7 from the accepted edit.
    EXPECT_FALSE(Scene::isVisible(w->nodeOf({SceneKind::Proxy, 0})));
    sw->positionField(0)->setText(QStringLiteral("512150"));
    sw->scaleField()->setText(QStringLiteral("4"));
    sw->cancelButton()->click();
    ASSERT_NE(w->nodeOf({SceneKind::Proxy, 0}), nullptr);
    EXPECT_TRUE(Scene::isVisible(w->nodeOf({SceneKind::Proxy, 0})));
    EXPECT_FLOAT_EQ(w->sceneModel().list(SceneKind::Proxy)[0].nodes[0].x, copyAt.x);
    EXPECT_FLOAT_EQ(w->codeTable().entry(rows + 1).mat_scale, 0.7f);
}

TEST_F(ObjectCommandsTest, TextEditedLiveAndUndone) {
    auto w = open(catalogue);
    ObjectCommands* ops = w->objectCommands();
    table_data_3d row = Code3DTable::defaultEntry(0);
    row.mat_type = QStringLiteral("3DTEXT");
    row.mat_code = QStringLiteral("T1");
    row.mat_scale = 2;
    const int slot = w->codeTable().append(row);
    SceneObject* t = w->sceneModel().append(SceneKind::SpaceText);
    t->code = QStringLiteral("T1");
    // The tag ties the object to its code-table row, which is how an accepted scale finds its way
    // to entry(slot) at the end.
    t->tag = slot;
    t->text = QStringLiteral("Skel");
    t->nodes.resize(1);
    t->nodes[0].x = 1, t->nodes[0].y = 2, t->nodes[0].z = 3;
    const ObjectRef ref{SceneKind::SpaceText, 0};
    // The object was put straight into the model, so the window has to be told to build its node.
    w->reshowObject(ref);

    ops->editSymbol();
    EXPECT_EQ(errors(messages), QStringList{"Udpeg kun symboler/tekster..."});
    w->setPickedObject(ref);
    ops->editSymbol();
    TeditTextF* tw = ops->textWindow();
    ASSERT_TRUE(tw->isVisible());
    EXPECT_EQ(tw->textField()->text(), u"Skel");
    EXPECT_TRUE(tw->codeField()->isReadOnly());
    EXPECT_DOUBLE_EQ(*tw->scaleField()->number(), 2);
    EXPECT_FALSE(ops->editSymbolButton()->isEnabled());
    tw->textField()->setText(QStringLiteral("Skel mod vej"));
    tw->offsetField(0)->setText(QStringLiteral("2"));
    tw->offsetField(1)->setText(QStringLiteral("abc"));
    tw->offsetField(2)->setText(QStringLiteral("-1"));
    // A reference, so it shows each typed value without OK. The offsets add to the start point (1,
    // 2, 3): x becomes 1 + 2 = 3, y stays 2 because "abc" is no number, and z becomes 3 - 1 = 2.
    const SceneObject& live = w->sceneModel().list(SceneKind::SpaceText)[0];
    EXPECT_EQ(live.text, u"Skel mod vej");
    EXPECT_FLOAT_EQ(live.nodes[0].x, 3);
    EXPECT_FLOAT_EQ(live.nodes[0].y, 2) << "a field that is no number leaves its coordinate";
    EXPECT_FLOAT_EQ(live.nodes[0].z, 2);
    // An unreadable step falls back to a default that depends on the field: 5 for field 0, 0.1 for
    // field 2.
    tw->stepField(0)->setText(QStringLiteral("x"));
    tw->applyStep(0);
    EXPECT_EQ(tw->stepField(0)->text(), u"5");
    tw->stepField(2)->setText(QStringLiteral("x"));
    tw->applyStep(2);
    EXPECT_EQ(tw->stepField(2)->text(), u"0.1");

    tw->cancelButton()->click();
    EXPECT_EQ(w->sceneModel().list(SceneKind::SpaceText)[0].text, u"Skel");
    EXPECT_FLOAT_EQ(w->sceneModel().list(SceneKind::SpaceText)[0].nodes[0].x, 1);
    EXPECT_FALSE(w->dataChanged);
    EXPECT_TRUE(ops->editSymbolButton()->isEnabled());

    // No new pick is made: cancelling leaves the text picked, and the same window opens again.
    // Only the scale is changed this time, and it goes into the code-table row.
    ops->editSymbol();
    tw->scaleField()->setText(QStringLiteral("3"));
    tw->okButton()->click();
    EXPECT_TRUE(w->dataChanged);
    EXPECT_TRUE(w->codeTable().changed);
    EXPECT_FLOAT_EQ(w->codeTable().entry(slot).mat_scale, 3);
}

TEST_F(ObjectCommandsTest, XvfbObjectWindowsChild) {
    if (qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "runs inside the Xvfb check";
    const QString shots = qEnvironmentVariable(childVariable);
    auto w = open(catalogue);
    ObjectCommands* ops = w->objectCommands();
    w->show();
    const QString obj = tmp.filePath(QStringLiteral("hus.obj"));
    writeBytes(obj, "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
    ASSERT_TRUE(ops->placeSymbolFile(obj));
    test::expectCaptionAndTexts(ops->symbolWindow(), QStringLiteral("Placér 3D-symbol"), shots + "/placering.png");
    ops->symbolWindow()->cancelButton()->click();

    w->setPickedObject({SceneKind::Cube, 0});
    ops->movePicked();
    test::expectCaptionAndTexts(ops->moveWindow(), QStringLiteral("Flyt objekt"), shots + "/flytobjekt.png");
    ops->moveWindow()->cancelButton()->click();

    // The window is filled directly, without a picked text, as only its looks are checked here.
    ops->textWindow()->setValues(QStringLiteral("Skel"), QStringLiteral("T1"), {0, 0, 0}, 1);
    test::expectCaptionAndTexts(ops->textWindow(), QStringLiteral("Redigér Tekst"), shots + "/redigertekst.png");
    ops->textWindow()->hide();
    w->close();
}

// Starts the test above by its full name as a child. The name is plain text, so renaming the
// fixture or the test means changing it here too.
TEST(XvfbObjectWindows, UnderARealXServer) {
    test::runChildUnderXvfb(childVariable, QStringLiteral("ObjectCommandsTest.XvfbObjectWindowsChild"), 1);
}
