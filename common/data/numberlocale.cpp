#include "common/data/numberlocale.h"

#include <QLocale>

namespace kvp {

void UseDotDecimalNumbers() {
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(c);
}

} // namespace kvp
