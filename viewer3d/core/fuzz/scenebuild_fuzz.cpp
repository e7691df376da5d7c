// Fuzz target of scene building: the bytes are catalogue lines, built into the scene model
// under each axis order by a small 3D code table of every kind of figure, line and point; the
// lists never pass their capacities, and the saved catalogue builds again.
#include "common/data/suitestate.h"
#include "platform/fuzz/qt_fuzz_support.h"
#include "platform/textfile.h"
#include "viewer3d/core/scenebuilder.h"
#include "viewer3d/core/scenesave.h"

#include <QByteArrayView>

#include <cstdint>
#include <memory>

using namespace kvp;
using namespace kvp::viewer3d;

namespace {

// Starts from the defaults made for the next slot, so a field not set here keeps the value the
// table itself would give. Slots count from 1: an empty table has its first entry built for slot
// 1.
void addEntry(Code3DTable& table, const char* type, const char* code) {
    table_data_3d e = Code3DTable::defaultEntry(table.count() + 1);
    e.mat_type = QString::fromLatin1(type);
    e.mat_code = QString::fromLatin1(code);
    e.mat_filename = QStringLiteral("-");
    e.mat_scale = 1;
    table.append(e);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::quiet_and_isolated();
    const QStringList lines = platform::splitTextLines(QByteArrayView(data, qsizetype(size)));
    // Each order gets a table, model and frame of its own, so the entries and lists of one order
    // do not count toward the capacities checked for the next. The order stands both in the shared
    // suite() state and in the settings, and the two are kept equal.
    for (const char* order : {"NE", "EN", "NW"}) {
        suite().axisOrder = QString::fromLatin1(order);
        auto table = std::make_unique<Code3DTable>();
        // Pairs of type and code. No code occurs twice, so no two types compete for the same one.
        const char* kinds[][2] = {{"POINT", "300"}, {"MESH", "310"},  {"MESHGRP", "320"}, {"ARROW", "330"},
                                  {"PIPE", "340"},  {"SLINE", "350"}, {"FIRE", "360"},    {"SPHERE", "370"},
                                  {"3DTEXT", "380"}, {"HUDTEXT", "390"}, {"SPRITE", "400"}, {"SHPLANE", "410"}};
        for (const auto& k : kinds) addEntry(*table, k[0], k[1]);
        SceneBuildSettings settings;
        settings.axisOrder = suite().axisOrder;
        settings.loadEdges = settings.showObjectCodes = true;
        SceneModel model;
        SceneFrame frame = EmptyFrame(0, 0);
        const SceneBuildResult r = SceneBuilder(model, *table, frame, settings).build(lines);
        fuzz::expect(r.numDataRecords <= lines.size(), "records counted once");
        for (int k = 0; k < sceneKindCount; ++k)
            fuzz::expect(model.count(SceneKind(k)) <= KindCapacity(SceneKind(k)), "lists within capacity");
        fuzz::expect(table->count() <= Code3DTable::maxEntries, "code table within its slots");
        fuzz::expect(int(model.usedCodes.size()) <= SceneModel::usedCodeCapacity, "used codes within capacity");

        SceneSaveOptions options;
        options.axisOrder = settings.axisOrder;
        const QStringList saved = SceneCatalogueLines(model, *table, frame, lines, options);
        SceneModel again;
        SceneFrame frame2 = EmptyFrame(0, 0);
        // The table is the one the first build used, with anything that build left in it; the
        // model and the frame are new, so the counts checked below come from the saved lines
        // alone.
        SceneBuilder(again, *table, frame2, settings).build(saved);
        for (int k = 0; k < sceneKindCount; ++k)
            fuzz::expect(again.count(SceneKind(k)) <= KindCapacity(SceneKind(k)), "lists within capacity again");
    }
    return 0;
}
