#pragma once
// The load of a polar detail survey: the fixed points of the catalogues and the observation
// file, grouped into set-ups by their station records (type 2), with the info lines, the
// double-prism sections and the values that info lines carry for the observations after them.
//
// Observation file records: 2 station (number, code, instrument height, four repetition
// counts); 3 and 4 polar observation (number, code, direction, zenith angle, signal height,
// slope distance, offsets along and across, then optional three reals and two integers);
// info lines 1, 8, 20, 21, 22 (starts a double-prism section, value: the distance addition),
// 23 (ends it, the same value), 25 (a depth), 26 (an origin number). An info line whose text
// holds "STARTDP" or "SLUTDP" starts or ends a section as well.
#include "shell/geodesy/setupcomputations.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace kvp::geodesy {

// What the set-up grid shows of one set-up.
struct SetupRow {
    QString index, mark, number, code, instrumentHeight;
    QString observationCount; // "Antal obs."
    QString fixKind;          // "XYZ", "XY", "Z", "-" or empty
    QString sightingKinds;    // sightings to plane-and-height, plane-only, height-only points
};

// The checks before a load: "Der skal angives navn på resultatfil" for an empty result file
// name, "Observationskatalog findes ikke" when the observation file does not exist; empty
// when the load may go on.
QString CheckSurveyInput(const QString& resultFile, const QString& observationFile);

// Replaces the fixed points by the readable points of the existing catalogues (at most 4,999).
void ReadFixPointCatalogues(SetupState& s, const QStringList& files);

// Replaces the observations, set-ups and info lines by those of the file (nothing when it
// does not exist) and gives the grid rows of the set-ups.
std::vector<SetupRow> ReadObservationFile(SetupState& s, const QString& file);

// The same from the file's lines (Windows-1252 decoded).
std::vector<SetupRow> ReadObservationLines(SetupState& s, const QStringList& lines);

} // namespace kvp::geodesy
