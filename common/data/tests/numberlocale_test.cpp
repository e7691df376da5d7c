// Numbers in fields keep "." as decimal mark and no group separators under a desktop locale
// that writes "1.234,5".
#include "common/data/numberlocale.h"

#include <gtest/gtest.h>

#include <QLocale>

TEST(NumberLocale, DotDecimalMarkWhateverTheDesktopLocale) {
    QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark));
    ASSERT_EQ(QLocale().toString(1234.5, 'f', 1), QStringLiteral("1.234,5"));
    kvp::UseDotDecimalNumbers();
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 1), QStringLiteral("1234.5"));
    EXPECT_EQ(QLocale().toString(1234567), QStringLiteral("1234567"));
    bool ok = false;
    EXPECT_DOUBLE_EQ(QLocale().toDouble(QStringLiteral("1234.5"), &ok), 1234.5);
    EXPECT_TRUE(ok);
}
