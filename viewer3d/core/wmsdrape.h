#pragma once
// The map picture draped over the terrain: its ground pixel size and file name for the scene's
// box, and the GetMap request for one service entry of the service list. The download itself
// and the loading of the picture are the viewer's; this is what they are given.
#include "common/data/servicerecords.h"

#include <QString>

namespace kvp::viewer3d {

// The ground size of a pixel: the box's longer side over 4000, but at least half a cell.
double WmsPixelSize(double e1, double n1, double e2, double n2, double cellSize);
// The picture's file name in the folder: the service's name, with ".png" for a PNG type, ".jpg"
// for a JPEG type.
QString WmsDrapeFileName(const WMS_Type& service, const QString& folder);

struct WmsDrapeRequest {
    bool refused = false; // larger than the service allows: nothing to ask for
    int width = 0, height = 0;
    QString url;       // the request as sent
    QString loggedUrl; // the request with login and password values blanked out
    bool basicAuth = false; // the login goes in the request's header, not its address
    QString contentType;
};

// The GetMap request for the box (c1x, c1y lower, c2x, c2y upper, first and second world
// coordinate) at the pixel size. epsg is the project's reference system as "EPSG:<code>", "-"
// when it has none (the service's own RefSys is used then).
WmsDrapeRequest BuildWmsDrapeRequest(const WMS_Type& service, double c1x, double c1y, double c2x, double c2y,
                                     double pixelSize, const QString& epsg);

// The text shown when a service refuses the picture's size.
QString WmsTooLargeText(const WmsDrapeRequest& request);

// url with the values of the login and password parameters (as the service list writes them,
// "name=value") and any user information before the host blanked out.
QString RedactCredentials(const QString& url, const QString& login, const QString& password);

} // namespace kvp::viewer3d
