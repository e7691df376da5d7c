#include "editor/calc/calcfields.h"

#include "common/data/numformat.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "common/data/undef.h"
#include "common/dialogs/records/fieldkeys.h"
#include "common/dialogs/records/recordfields.h"
#include "editor/procedures/viewtransform.h"

#include <QLineEdit>
#include <QPalette>

namespace kvp {

void showPosition(QLineEdit* x, QLineEdit* y, QLineEdit* z, double xp, double yp, double zp) {
    double a = xp, b = yp;
    toUserAxes(a, b);
    x->setText(FormatCoord(a).trimmed());
    y->setText(FormatCoord(b).trimmed());
    z->setText(FormatReal12(zp).trimmed());
}

bool readPosition(const QLineEdit* x, const QLineEdit* y, const QLineEdit* z, double& xp, double& yp,
                  double& zp) {
    double a = realOf(x->text()), b = realOf(y->text());
    zp = realOf(z->text());
    if (IsUndef(a) || IsUndef(b)) {
        xp = yp = undefReal;
        return false;
    }
    fromUserAxes(a, b);
    xp = a;
    yp = b;
    return true;
}

double numberOf(const QLineEdit* field) {
    return realOf(field->text());
}

QString trimmedNumber(int width, int decimals, double value) {
    return FormatRealWD(width, decimals, value).trimmed();
}

QLineEdit* numberField(QWidget* parent, FieldKeys* keys, const QString& name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    if (keys) keys->addNumeric(e);
    return e;
}

void markFound(QLineEdit* field, bool found) {
    QPalette p = field->palette();
    p.setColor(QPalette::Text, found ? Qt::black : Qt::red);
    field->setPalette(p);
}

QString columnLabel(int entry, const QString& fallback) {
    const QString t = suite().tovrPar[std::size_t(entry)].value.trimmed();
    return t.isEmpty() ? fallback : t;
}

QString listedPointLine(const QString& number, const QString& y, const QString& x, const QString& z) {
    return QStringLiteral("  ") + PadRight(number, 12) + QLatin1Char(' ') + y + QLatin1Char(' ') + x +
           QLatin1Char(' ') + z;
}

QString listedNewPointLine(const QString& number, const QString& code, const QString& y, const QString& x,
                           const QString& z) {
    return QStringLiteral("  ") + PadRight(number, 12) + PadRight(code, 10) + y + QLatin1Char(' ') + x +
           QLatin1Char(' ') + z;
}

QString calcPlacement(const QString& window) {
    return QStringLiteral("mav\\") + window;
}
} // namespace kvp
