/*
 * Lets the user enter three formulas and the ranges of their variables, then places the resulting
 * object in the drawing at a clicked position. The controls are the only store of the input:
 * settings() reads them for saving and calculating, and setSettings() writes a loaded file back
 * into them. Placing takes two steps. CalcBtnClick arms the click and closes the dialog, and
 * CalculateExp reads the controls only when the position is known, so the form object must outlive
 * its closing.
 */
#include "editor/calc/parametricform.h"

#include "common/data/suitestate.h"
#include "editor/calc/core/constructionhost.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/drawingservices.h"
#include "platform/textfile.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kvp {

namespace {

QPlainTextEdit* memo(QWidget* parent, const QStringList& lines) {
    auto* m = new QPlainTextEdit(lines.join(QLatin1Char('\n')), parent);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    m->setFixedHeight(60);
    return m;
}

// Trailing blank lines are dropped, so a newline left at the end of a memo does not count as one
// more entry. Blank lines further up stay, because line i of the four memos belongs together: "u",
// "", "v", "" gives "u", "", "v". An empty memo gives an empty list.
QStringList linesOf(const QPlainTextEdit* m) {
    QStringList lines = m->toPlainText().split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

// Memo line i replaced (the memo grows to hold it).
void setLine(QPlainTextEdit* m, int i, const QString& text) {
    QStringList lines = m->toPlainText().split(QLatin1Char('\n'));
    while (lines.size() <= i)
        lines << QString();
    lines[i] = text;
    m->setPlainText(lines.join(QLatin1Char('\n')));
}

platform::FileRequest frmRequest(platform::FileRequest::Mode mode) {
    platform::FileRequest r;
    r.mode = mode;
    r.caption = QStringLiteral("Parametrisk objekt");
    r.folder = suite().settingsFolder; // the project folder

    r.filter = QStringLiteral("Parameterfiler|*.frm|Alle filer|*.*");
    r.defaultSuffix = QStringLiteral("frm");
    r.mustExist = true;
    r.confirmOverwrite = true;
    return r;
}

} // namespace

TCalcExp::TCalcExp(ConstructionHost& host, QWidget* parent) : QDialog(parent), m_host(host) {
    setWindowTitle(QStringLiteral("Parametrisk objekt"));
    // A default-constructed settings object supplies the starting formulas and ranges, so these
    // defaults live in ParametricSettings and not here.
    const ParametricSettings s;
    XEdit = new QLineEdit(s.xExpr, this);
    YEdit = new QLineEdit(s.yExpr, this);
    ZEdit = new QLineEdit(s.zExpr, this);
    Vars = memo(this, s.vars);
    ValuesMin = memo(this, s.mins);
    ValuesMax = memo(this, s.maxs);
    ValuesDelta = memo(this, s.deltas);
    Edit1 = new QLineEdit(this);
    Memo1 = memo(this, {});
    Memo1->hide();
    auto* type = new QGroupBox(QStringLiteral("Type"), this);
    auto* typeRow = new QHBoxLayout(type);
    RadioGroup1 = new QButtonGroup(this);
    // The position in this array becomes the button id, which settings() casts straight to
    // ParametricType; reordering the captions would change the type that is stored and calculated.
    const char* items[] = {"Flade", "Linie", "Punkt"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QRadioButton(QString::fromUtf8(items[i]), type);
        RadioGroup1->addButton(b, i);
        typeRow->addWidget(b);
    }
    RadioGroup1->button(0)->setChecked(true);
    CalcBtn = new QPushButton(QStringLiteral("&Placér"), this);
    Button1 = new QPushButton(QStringLiteral("Hent"), this);
    Button2 = new QPushButton(QStringLiteral("Gem"), this);
    Button3 = new QPushButton(QStringLiteral("&Luk"), this);
    // Enter in one of the single-line fields therefore starts the placing.
    CalcBtn->setDefault(true);

    auto* grid = new QGridLayout;
    int row = 0;
    // The label reads row before the field's call increments it, so both land on the same row. The
    // fields span columns 1 to 4 and so cover the width of the four memos below.
    for (auto [label, edit] : {std::pair{"X udtryk", XEdit}, {"Y udtryk", YEdit}, {"Z udtryk", ZEdit}}) {
        grid->addWidget(new QLabel(QString::fromUtf8(label), this), row, 0);
        grid->addWidget(edit, row++, 1, 1, 4);
    }
    const std::pair<const char*, QPlainTextEdit*> memos[] = {{"Variable:", Vars},
                                                             {"Variable min:", ValuesMin},
                                                             {"Variable max:", ValuesMax},
                                                             {"Variable delta:", ValuesDelta}};
    for (int c = 0; c < 4; ++c) {
        grid->addWidget(new QLabel(QString::fromUtf8(memos[c].first), this), row, c + 1);
        grid->addWidget(memos[c].second, row + 1, c + 1);
    }
    // The memo block took two rows, headings on 3 and memos on 4, so the type box goes on row 5
    // and the description on row 6.
    row += 2;
    grid->addWidget(type, row++, 1, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Beskrivelse"), this), row, 0);
    grid->addWidget(Edit1, row++, 1, 1, 4);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CalcBtn);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addStretch();
    buttons->addWidget(Button3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(Memo1);
    layout->addLayout(buttons);

    connect(CalcBtn, &QPushButton::clicked, this, [this] { CalcBtnClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, &QDialog::reject);
}

ParametricSettings TCalcExp::settings() const {
    ParametricSettings s;
    s.description = Edit1->text();
    s.xExpr = XEdit->text();
    s.yExpr = YEdit->text();
    s.zExpr = ZEdit->text();
    s.vars = linesOf(Vars);
    s.mins = linesOf(ValuesMin);
    s.maxs = linesOf(ValuesMax);
    s.deltas = linesOf(ValuesDelta);
    // checkedId() is -1 when no button is checked; the maximum turns that into 0, "Flade", instead
    // of casting an invalid value.
    s.type = ParametricType(std::max(RadioGroup1->checkedId(), 0));
    return s;
}

void TCalcExp::setSettings(const ParametricSettings& s) {
    Edit1->setText(s.description);
    XEdit->setText(s.xExpr);
    YEdit->setText(s.yExpr);
    ZEdit->setText(s.zExpr);
    // Only the first two lines of each memo are written, one per variable. value(i) gives an empty
    // string past the end of a list, so a shorter list blanks the line instead of failing.
    for (int i = 0; i < 2; ++i) {
        setLine(Vars, i, s.vars.value(i));
        setLine(ValuesMin, i, s.mins.value(i));
        setLine(ValuesMax, i, s.maxs.value(i));
        setLine(ValuesDelta, i, s.deltas.value(i));
    }
    RadioGroup1->button(int(s.type))->setChecked(true);
}

void TCalcExp::CalcBtnClick() {
    m_host.setState(603, 1);
    m_host.setClickStep(1);
    m_host.wr_prompt(QStringLiteral("Udpeg placering"));
    // Closing comes last, when the state, click step and prompt are already set for the click on
    // the map.
    accept();
}

bool TCalcExp::saveTo(const QString& fileName) {
    if (platform::writeTextFile(fileName, parametricFileLines(settings())) != platform::FileError::None) {
        dialogServices().ShowError(QStringLiteral("Kan ikke skrive fil: ") + fileName);
        return false;
    }
    return true;
}

bool TCalcExp::loadFrom(const QString& fileName) {
    const platform::ReadLinesResult r = platform::readTextFile(fileName);
    // This text is shown when the file cannot be read. parametricFromLines gets the same string,
    // so it can put its own message there when the content is rejected.
    QString error = QStringLiteral("Kan ikke læse fil: ") + fileName;
    const std::optional<ParametricSettings> s = r.ok() ? parametricFromLines(r.lines, &error) : std::nullopt;
    if (!s) {
        dialogServices().ShowError(error);
        return false;
    }
    // Reached only after the whole file was read and accepted, so a failed load leaves the
    // controls as they were.
    setSettings(*s);
    return true;
}

void TCalcExp::Button2Click() {
    const std::optional<platform::FileChoice> c =
        platform::chooseFile(frmRequest(platform::FileRequest::Mode::Save));
    // A cancelled dialog gives no choice or no files, and then nothing is written.
    if (c && !c->files.isEmpty()) saveTo(c->files.first());
}

void TCalcExp::Button1Click() {
    const std::optional<platform::FileChoice> c =
        platform::chooseFile(frmRequest(platform::FileRequest::Mode::Open));
    if (c && !c->files.isEmpty()) loadFrom(c->files.first());
}

// Uses the controls as they stand at the time of the call, not a copy taken when the placing was
// armed.
int TCalcExp::CalculateExp(double x0, double y0, double z0) {
    Memo1->clear();
    const ParametricOutcome r = addParametricObject(drawing(), settings(), x0, y0, z0);
    if (!r.error.isEmpty()) {
        // The text decides which service shows the message, so this literal must match the error
        // of addParametricObject character for character; another wording would go to ShowError.
        if (r.error == QLatin1String("Fejl."))
            commandServices().showMessage(r.error);
        else
            dialogServices().ShowError(r.error);
    }
    return r.added;
}

} // namespace kvp
