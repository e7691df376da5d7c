#pragma once
// A polar detail survey computed set-up by set-up: the load of catalogues and observation
// file, the showing of a set-up, its station (known, free by plane fit or adjustment, or
// resected from two or three points), its detail points, and the walk to the next set-up
// that ends by writing the new catalogue and the result file. The windows show what this
// holds and ask the user's confirmations; every value they show comes from here.
#include "shell/geodesy/observationfile.h"
#include "shell/geodesy/resultlisting.h"
#include "shell/geodesy/setupcomputations.h"
#include "shell/geodesy/setupresult.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace kvp::geodesy {

// What a load takes from the window: names as typed (for the listing) and as found.
struct SurveyInput {
    QStringList catalogueNames, cataloguePaths;
    QString observationName, observationPath;
    QString newCatalogueName, resultName;
    QString resultPath;
    bool appendCatalogue = false, appendResult = false;
    int freeStationMethod = 1; // 1 transformation, 2 adjustment
};

// How the station of the shown set-up was had.
enum class StationOutcome {
    Known,
    Transformation,
    Adjustment,
    TwoDirectionsOneDistance,
    ThreeDirections,
    NotFound
};

class PolarSurveyRun {
  public:
    // The lists of the survey and the shown set-up's results.
    SetupState state;
    SetupResult result;
    ResultListing listing;
    QStringList newCatalogueLines;
    int newCatalogueLinesWritten = 0; // by the runs of this load
    int newFixPointsListed = 0;       // new fixed points in those lines (SaveMode 2, 3)

    // Taken by the load.
    QString resultPath;
    bool appendCatalogue = false, appendResult = false;
    int scaleMode = 1; // tovr.par 43
    bool viaTransformation = true;

    // The run.
    bool allSetupsMode = false;
    bool setupComputed = false, detailComputed = false, runFinished = false;
    StationOutcome outcome = StationOutcome::NotFound;
    bool stationFound = false; // the shown set-up's station is a fixed point
    double heightCheckDiff = undefReal;
    int pointsComputed = 0;

    // Replaces the lists by those of the files and starts the listing and the new catalogue's
    // lines; gives the set-up grid's rows.
    std::vector<SetupRow> Load(const SurveyInput& in);

    int setupCount() const { return int(state.setups.size()); }
    bool hasSetup() const { return state.currentSetup >= 0 && state.currentSetup < setupCount(); }
    Setup& setup() { return state.setups[std::size_t(state.currentSetup)]; }
    const Setup& setup() const { return state.setups[std::size_t(state.currentSetup)]; }
    bool isLastSetup() const { return state.currentSetup >= setupCount() - 1; }

    // Shows set-up index (0-based): its sightings (the observations of fixed points, now
    // including points earlier set-ups added), its station when it is a fixed point.
    void ShowSetup(int index);
    // A free station: not a fixed point, and two or more sightings with direction and distance.
    bool isFreeStationSetup() const;

    // "Beregn opstilling": the station, orientation, scales and the station height. scaleOne:
    // "Målestok=1.00", or scale 1 chosen for the project (tovr.par 43 "1"): the fit keeps
    // scale 1 and distances are not scaled. false when the station
    // is neither known nor computable.
    bool ComputeStation(bool scaleOne);
    // Without fixed directions only local coordinates are computed.
    bool localOnly() const { return state.numRet == 0; }
    // "Beregn detailpunkter": the station joins the fixed points when new; the detail points.
    void ComputeDetailPoints(const QString& job);
    // "Nulstil": the station becomes unknown.
    void ResetStation();
    // "Justér instrumenthøjde": the instrument height by the mean height difference of the
    // sightings, or back; false (nothing changed) without instrument height or station height.
    bool AdjustInstrumentHeight(bool on);

    // "Næste opstilling": the shown set-up's output is collected; in a run over all set-ups
    // before the last its result text goes into the listing and the next marked set-up is
    // shown (true). Otherwise the run ends (false): FinishRun is then to be called.
    bool Next();
    // The end of a run: new fixed points, the new catalogue and the result file. false when a
    // file cannot be read or written.
    bool FinishRun(const QString& newCataloguePath, bool sortByCode);

    // Texts of the window, by the state.
    QString stationStatusText() const;
    QString freeStationTitle() const; // Label7's line
    // The residuals of a sighting of a free station by plane fit (first, second); undefined
    // for an inactive or incomplete sighting.
    void FitResiduals(const Observation& o, double& first, double& second) const;

  private:
    bool ResectStation();
};

} // namespace kvp::geodesy
