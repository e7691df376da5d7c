/*
 * Supplies the shared building blocks of the calculation windows: reading and showing positions in
 * edit fields, list lines in fixed columns, and ready-made groups of fields and buttons. Positions
 * pass through toUserAxes on the way to the screen and fromUserAxes on the way back, so callers
 * work in the program's own axes throughout. The widgets are created with the caller's parent,
 * while the button rows are returned as loose layouts that the caller must insert.
 */
#include "editor/calc/calcfields.h"

#include "common/data/numformat.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "common/data/undef.h"
#include "common/dialogs/records/fieldkeys.h"
#include "common/dialogs/records/recordfields.h"
#include "editor/procedures/viewtransform.h"

#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace kvp {

// The axis conversion works in place, so it is done on copies. The height has no part in it and is
// formatted by its own routine.
void showPosition(QLineEdit* x, QLineEdit* y, QLineEdit* z, double xp, double yp, double zp) {
    double a = xp, b = yp;
    toUserAxes(a, b);
    x->setText(FormatCoord(a).trimmed());
    y->setText(FormatCoord(b).trimmed());
    z->setText(FormatReal12(zp).trimmed());
}

// Returns false when either plane coordinate is undefined, and then sets both to undefReal so that
// no half-read position is used. zp is assigned before that test, so it holds the field's value,
// possibly undefined, even when the result is false.
bool readPosition(const QLineEdit* x, const QLineEdit* y, const QLineEdit* z, double& xp, double& yp,
                  double& zp) {
    double a = realOf(x->text()), b = realOf(y->text());
    zp = realOf(z->text());
    if (IsUndef(a) || IsUndef(b)) {
        xp = yp = undefReal;
        return false;
    }
    // Both coordinates must be known here, because the conversion takes them as a pair.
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

// keys may be null here; the field is then made without being registered for key handling.
QLineEdit* numberField(QWidget* parent, FieldKeys* keys, const QString& name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    if (keys) keys->addNumeric(e);
    return e;
}

// Changes only the text colour in a copy of the field's palette, so its other colours stay as they
// are.
void markFound(QLineEdit* field, bool found) {
    QPalette p = field->palette();
    p.setColor(QPalette::Text, found ? Qt::black : Qt::red);
    field->setPalette(p);
}

// entry indexes tovrPar directly without a range test, so the caller must pass an existing entry.
// A text of blanks only counts as empty and gives the fallback.
QString columnLabel(int entry, const QString& fallback) {
    const QString t = suite().tovrPar[std::size_t(entry)].value.trimmed();
    return t.isEmpty() ? fallback : t;
}

// Two blanks, the number padded to 12 and one blank put y at column 16: "101" is followed by 9
// padding blanks and the separator.
QString listedPointLine(const QString& number, const QString& y, const QString& x, const QString& z) {
    return QStringLiteral("  ") + PadRight(number, 12) + QLatin1Char(' ') + y + QLatin1Char(' ') + x +
           QLatin1Char(' ') + z;
}

// No separator stands between code and y; the padding of the code to 10 makes the gap. With a
// number and code that fit, the code starts at column 15 and y at column 25.
QString listedNewPointLine(const QString& number, const QString& code, const QString& y, const QString& x,
                           const QString& z) {
    return QStringLiteral("  ") + PadRight(number, 12) + PadRight(code, 10) + y + QLatin1Char(' ') + x +
           QLatin1Char(' ') + z;
}

QString calcPlacement(const QString& window) {
    return QStringLiteral("mav\\") + window;
}
// Unlike numberField, this needs a keys object, as the number and code fields are registered
// without a test. Labels come from entries 37 to 41; the x field stands under entry 39, whose
// fallback is "Y", and the y field under entry 40 with "X".
NewPointFields newPointGroup(QWidget* parent, FieldKeys* keys) {
    NewPointFields f;
    f.box = new QGroupBox(QStringLiteral("Nyt punkt"), parent);
    auto* grid = new QGridLayout(f.box);
    f.nr = new QLineEdit(f.box);
    f.nr->setObjectName(QStringLiteral("PnPnrEdit"));
    f.code = new QLineEdit(f.box);
    f.code->setObjectName(QStringLiteral("PnKodEdit"));
    keys->add(f.nr);
    keys->add(f.code);
    f.x = numberField(f.box, keys, QStringLiteral("PnXEdit"));
    f.y = numberField(f.box, keys, QStringLiteral("PnYEdit"));
    f.z = numberField(f.box, keys, QStringLiteral("PnZEdit"));
    grid->addWidget(new QLabel(columnLabel(37, QStringLiteral("Pktnr")), f.box), 0, 0);
    grid->addWidget(new QLabel(columnLabel(38, QStringLiteral("Kode")), f.box), 0, 1);
    grid->addWidget(new QLabel(columnLabel(39, QStringLiteral("Y")), f.box), 0, 2);
    grid->addWidget(new QLabel(columnLabel(40, QStringLiteral("X")), f.box), 0, 3);
    grid->addWidget(new QLabel(columnLabel(41, QStringLiteral("Z")), f.box), 0, 4);
    grid->addWidget(f.nr, 1, 0);
    grid->addWidget(f.code, 1, 1);
    grid->addWidget(f.x, 1, 2);
    grid->addWidget(f.y, 1, 3);
    grid->addWidget(f.z, 1, 4);
    return f;
}

// ok and cancel are set for the caller, already connected to accept and reject. OK is the default
// button, so Enter accepts the dialog.
QHBoxLayout* okCancelRow(QDialog* dialog, QPushButton*& ok, QPushButton*& cancel) {
    ok = new QPushButton(QStringLiteral("&OK"), dialog);
    ok->setDefault(true);
    cancel = new QPushButton(QStringLiteral("&Afbryd"), dialog);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

NewPointButtons newPointButtons(QWidget* parent, FieldKeys* keys) {
    NewPointButtons b;
    b.pick = new QPushButton(QStringLiteral("&Udpeg"), parent);
    b.compute = new QPushButton(QStringLiteral("&Beregn"), parent);
    b.save = new QPushButton(QStringLiteral("&Gem"), parent);
    b.close = new QPushButton(QStringLiteral("&Luk"), parent);
    // Keeps Enter in a field from pressing one of these buttons when they stand in a dialog.
    for (QPushButton* p : {b.pick, b.compute, b.save, b.close})
        p->setAutoDefault(false);
    keys->setCancelButton(b.close);
    b.row = new QHBoxLayout;
    for (QPushButton* p : {b.pick, b.compute, b.save})
        b.row->addWidget(p);
    // The stretch comes between the two groups, so pick, compute and save stay to the left and
    // close goes to the far right.
    b.row->addStretch();
    b.row->addWidget(b.close);
    return b;
}

} // namespace kvp
