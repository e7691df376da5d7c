#pragma once
// The time-zone list of the sun panel and the "Nu" choice from the computer's time zone.
#include <QDateTime>
#include <QStringList>
#include <QTimeZone>

namespace kvp::viewer3d {

// The display items, "GMT-12:00 ..." to "GMT+13:00 ..."; item 15 is "GMT+01:00 ...", the
// panel's start. Each item's offset is TimeZoneOffset of its text.
const QStringList& TimeZoneItems();
inline constexpr int defaultTimeZoneItem = 15;

// What "Nu" takes from a time zone at a moment: the list item of its standard offset (-1 when
// no item has it), the daylight-saving item "0", "+1" or "+2", and a message when the zone is
// unknown or its daylight shift is neither one nor two hours.
struct TimeZoneChoice {
    int item = -1;
    QString daylight = QStringLiteral("0");
    QString message;
    bool available = false;
};
TimeZoneChoice ChooseTimeZone(const QTimeZone& zone, const QDateTime& at);

} // namespace kvp::viewer3d
