#pragma once
// What the choice of a system does to one side of the transformation window: which set of
// coordinate fields shows, whether the datum and height lists can be used, the labels of the
// plain pair and the sample point of the input side. No widgets: the window applies it.
#include <QString>
#include <QStringList>

namespace kvp::trans {

// The lists of the window.
QStringList SystemNames();      // "GEO", "UTM32N", ... "WEB-3857" (15)
QStringList DatumNames();       // "ETRS89", "ED50", ""
QStringList HeightSystemNames(); // "DVR90", "ELLIPSOIDE", ""
QStringList AngleFormatNames(); // "GMS", "GM", "G"

enum class FieldSet { PlainPair, DegMinSec, DegMin };

struct SideLayout {
    FieldSet fields = FieldSet::PlainPair;
    bool clipboardButton = true; // the paste or copy button shows with the plain pair
    bool datumEnabled = true;    // else disabled and emptied
    QString datum;               // the datum text when enabled ("ETRS89")
    bool heightEnabled = true;   // else disabled and emptied
    bool showZ = false;          // "CRT": the side's "Z" shows whatever the mode
    bool relabel = false;        // the plain pair gets the labels below; else keeps its own
    QString firstLabel, secondLabel;
    bool hasSample = false;      // input side: the plain pair gets the sample point
    QString sampleFirst, sampleSecond;
};

// The layout of a side for the system text (as shown, upper case) and angle format.
SideLayout LayoutOf(const QString& system, const QString& angleFormat);

// "Proj version:  " and the release of the PROJ library in use ("9.1.1").
QString ProjVersionLabel();
// The release numbers of the PROJ library in use.
QString ProjRelease();

} // namespace kvp::trans
