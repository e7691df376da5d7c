/*
 * Holds the fixed list of time zones shown to the user and finds the entry that fits a given zone
 * at a given moment. An entry's offset is not stored separately but read from its text by
 * TimeZoneOffset, so the GMT part of each text is data as well as display. The standard offset
 * picks the entry, and daylight saving is reported beside it.
 */
#include "viewer3d/core/timezones.h"

#include "viewer3d/core/sunutil.h"

#include <cmath>

namespace kvp::viewer3d {

// The list is built on the first call and then shared. Positions matter: ChooseTimeZone returns an
// index, and defaultTimeZoneItem expects København at 15, so an entry added before it moves both.
const QStringList& TimeZoneItems() {
    static const QStringList items{
        QStringLiteral("GMT-12:00 Datolinjen, vest"),
        QStringLiteral("GMT-11:00 Samoa"),
        QStringLiteral("GMT-10:00 Hawaii"),
        QStringLiteral("GMT-09:30 Marquesasøerne"),
        QStringLiteral("GMT-09:00 Alaska"),
        QStringLiteral("GMT-08:00 Stillehavet (USA og Canada)"),
        QStringLiteral("GMT-07:00 Rocky Mountains (USA og Canada)"),
        QStringLiteral("GMT-06:00 Central (USA og Canada), Mexico City"),
        QStringLiteral("GMT-05:00 Østkysten (USA og Canada), Bogotá"),
        QStringLiteral("GMT-04:00 Atlanterhavet (Canada), Caracas"),
        QStringLiteral("GMT-03:30 Newfoundland"),
        QStringLiteral("GMT-03:00 Brasília, Buenos Aires, Grønland"),
        QStringLiteral("GMT-02:00 Midt-Atlanten"),
        QStringLiteral("GMT-01:00 Azorerne, Kap Verde"),
        QStringLiteral("GMT-00:00 London, Dublin, Lissabon, Reykjavik, Tórshavn"),
        QStringLiteral("GMT+01:00 København, Oslo, Stockholm, Berlin, Paris"),
        QStringLiteral("GMT+02:00 Helsinki, Athen, Kairo"),
        QStringLiteral("GMT+03:00 Moskva, Istanbul, Nairobi"),
        QStringLiteral("GMT+03:30 Teheran"),
        QStringLiteral("GMT+04:00 Dubai, Baku"),
        QStringLiteral("GMT+04:30 Kabul"),
        QStringLiteral("GMT+05:00 Tasjkent, Karachi"),
        QStringLiteral("GMT+05:30 New Delhi, Mumbai"),
        QStringLiteral("GMT+06:00 Dhaka, Almaty"),
        QStringLiteral("GMT+06:30 Yangon"),
        QStringLiteral("GMT+07:00 Bangkok, Jakarta"),
        QStringLiteral("GMT+08:00 Beijing, Singapore, Perth"),
        QStringLiteral("GMT+09:00 Tokyo, Seoul"),
        QStringLiteral("GMT+09:30 Adelaide, Darwin"),
        QStringLiteral("GMT+10:00 Sydney, Melbourne, Guam"),
        QStringLiteral("GMT+11:00 Salomonøerne, Ny Kaledonien"),
        QStringLiteral("GMT+12:00 Auckland, Fiji"),
        QStringLiteral("GMT+13:00 Tonga"),
    };
    return items;
}

TimeZoneChoice ChooseTimeZone(const QTimeZone& zone, const QDateTime& at) {
    TimeZoneChoice c;
    // An unknown zone leaves item at -1 and daylight at "0".
    if (!zone.isValid()) {
        c.message = QStringLiteral("Time zone information not available in this system");
        return c;
    }
    c.available = true;
    // Daylight saving is left out here. Copenhagen in July gives 3600, not 7200, and so still
    // finds GMT+01:00.
    const int standard = zone.standardTimeOffset(at); // seconds east of UTC
    if (zone.isDaylightTime(at)) {
        // As a bias: minutes to add to local time for UTC, so one hour ahead is -60.
        const int bias = -(zone.offsetFromUtc(at) - standard) / 60;
        // Copenhagen in July: -(7200 - 3600) / 60 = -60, hence "+1". For another shift daylight
        // stays "0", and the list is still searched.
        if (bias == -60)
            c.daylight = QStringLiteral("+1");
        else if (bias == -120)
            c.daylight = QStringLiteral("+2");
        else
            c.message = QStringLiteral("Unexpected Daylight Savings Time bias = %1 minutes.").arg(bias);
    }
    const QStringList& items = TimeZoneItems();
    // Offsets are compared in hours, 19800 / 3600 = 5.5 for New Delhi. A zone at +05:45 matches no
    // entry and leaves -1.
    for (int i = 0; i < items.size(); ++i)
        if (std::fabs(TimeZoneOffset(items[i]) - standard / 3600.0) < 1e-9) {
            c.item = i;
            break;
        }
    return c;
}

} // namespace kvp::viewer3d
