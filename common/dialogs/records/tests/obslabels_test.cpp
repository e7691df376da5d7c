// The observation dialogs name each field with the same word: the format dialog's check
// boxes and the polar observation editor's labels.
#include "common/dialogs/records/obseditors.h"

#include "common/data/suitestate.h"
#include "common/dialogs/tests/dialogtest.h"

#include <QCheckBox>

using namespace kvp;

TEST(ObservationDialogs, NameTheAnglesAlike) {
    resetSuite();
    TindObsFormat format;
    TredigerPoObs editor;
    QStringList formatTexts, editorTexts;
    for (const QCheckBox* c : format.findChildren<QCheckBox*>())
        formatTexts << c->text();
    for (const QLabel* l : editor.findChildren<QLabel*>())
        editorTexts << l->text();
    for (const char* word : {"Horisontal vinkel", "Zenith vinkel", "Skrå afstand"}) {
        EXPECT_TRUE(formatTexts.contains(QString::fromUtf8(word))) << word << " in " << formatTexts.join(u'|').toStdString();
        EXPECT_TRUE(editorTexts.contains(QString::fromUtf8(word))) << word << " in " << editorTexts.join(u'|').toStdString();
    }
}
