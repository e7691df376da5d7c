#include "editor/procedures/catalogueexports.h"

#include "common/data/codes.h"
#include "common/data/codetable.h"
#include "common/data/filekinds.h"
#include "common/data/numformat.h"
#include "common/data/suitestate.h"
#include "editor/procedures/drawingservices.h"
#include "platform/textfile.h"

#include <QFileInfo>

#include <vector>

namespace kvp {

namespace {

// Right-aligned fixed notation; the undefined real is written as the number it is.
QString fixed(double x, int width, int decimals) {
    return QString::number(x, 'f', decimals).rightJustified(width);
}

// The two coordinates in the catalogue's line order.
void lineOrder(double xp, double yp, double& first, double& second) {
    const QString& order = suite().axisOrder;
    if (order == QLatin1String("EN")) {
        first = -xp;
        second = yp;
    } else if (order == QLatin1String("NE")) {
        first = yp;
        second = -xp;
    } else {
        first = yp;
        second = xp;
    }
}

QString coordPair(double xp, double yp) {
    double first = 0, second = 0;
    lineOrder(xp, yp, first, second);
    const int dec = suite().coordDecimals;
    return fixed(first, 12, dec) + fixed(second, 12, dec);
}

// The code of an SK line: the fifth character dropped, trimmed.
QString skCode(const QString& code) {
    QString c = code;
    if (c.size() >= 5) c.remove(4, 1);
    return c.trimmed().rightJustified(5);
}

QString cutTrailing(const QString& text) {
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == QLatin1Char(' '))
        --n;
    return text.left(n);
}

bool isEndDigit(int32_t gkod) {
    return gkod == 8 || gkod == 9;
}

bool askTarget(QString& target, const QString& offered, const QString& title, int filterIndex, int kind) {
    SuiteFileDialog dialog;
    dialog.offered = offered;
    dialog.title = title;
    dialog.kind = kind;
    dialog.options = 0;
    dialog.save = true;
    dialog.filterIndex = filterIndex;
    return SelectSuiteFile(target, dialog);
}

} // namespace

QStringList skExportLines(const DrawingState& d) {
    const SuiteTables& s = suite();
    QStringList lines;
    lines << QStringLiteral("SK-fil: ") + s.currentJob + QStringLiteral(", Jnr.: ") + QString(7, QLatin1Char(' ')) +
                 QStringLiteral(", Init.: ") + QString(6, QLatin1Char(' '));
    for (const txt_type* t = d.textHead; t; t = t->next) {
        if (t->slettet != 0) continue;
        lines << skCode(t->pkode) + coordPair(t->xp, t->yp) + fixed(t->zp, 9, s.heightDecimals) + cutTrailing(t->txt);
    }
    for (const punkttype* p = d.pointHead; p; p = p->next) {
        if (p->slettet != 0) continue;
        lines << skCode(p->pkode) + coordPair(p->xp, p->yp) + fixed(p->zp, 9, s.heightDecimals);
    }
    lines << QStringLiteral("99999");
    return lines;
}

QStringList gpfExportLines(const DrawingState& d) {
    struct Object {
        int count = 0;
        int kind = 0;
    };
    std::vector<Object> objects;
    int running = 0;
    for (const punkttype* p = d.pointHead; p; p = p->next) {
        if (!p->selected || p->slettet != 0) continue;
        ++running;
        if (isEndDigit(p->gkod)) {
            const bool kind = !d.polyGroup2Code.isEmpty() && PktnrBase(p->pkode) == d.polyGroup2Code;
            objects.push_back({running, kind ? 1 : 0});
            running = 0;
        }
    }
    QStringList lines;
    lines << QString::number(objects.size());
    if (!objects.empty()) lines << QString::number(objects[0].count) << QString::number(objects[0].kind);
    std::size_t current = 0;
    for (const punkttype* p = d.pointHead; p; p = p->next) {
        if (!p->selected || p->slettet != 0) continue;
        lines << coordPair(p->xp, p->yp);
        if (isEndDigit(p->gkod)) {
            ++current;
            if (current < objects.size())
                lines << QString::number(objects[current].count) << QString::number(objects[current].kind);
        }
    }
    return lines;
}

QStringList kmsListLines(const DrawingState& d, const QString& requisitioner, const QString& journal) {
    const SuiteTables& s = suite();
    QStringList lines;
    lines << requisitioner << journal << s.coordSystem;
    for (const punkttype* p = d.pointHead; p; p = p->next) {
        if (!p->selected || p->slettet != 0) continue;
        double first = 0, second = 0;
        lineOrder(p->xp, p->yp, first, second);
        bool found = false;
        const int row = FindCode(PktnrBase(p->pkode), found);
        QString description;
        if (found) description = s.codeTable[std::size_t(row)].beskriv;
        description.replace(QLatin1Char('_'), QLatin1Char('\t'));
        lines << p->pktnr.trimmed() + QLatin1Char('\t') + FormatCoord(first).trimmed() + QLatin1Char('\t') +
                     FormatCoord(second).trimmed() + QLatin1Char('\t') + description;
    }
    return lines;
}

QStringList textListLines(const DrawingState& d, const QString& prefix, const QString& postfix, bool selectedOnly) {
    QStringList lines;
    for (const txt_type* t = d.textHead; t; t = t->next)
        if (t->slettet == 0 && (t->selected || !selectedOnly)) lines << prefix + cutTrailing(t->txt) + postfix;
    return lines;
}

bool writeExportFile(const QString& target, const QStringList& lines) {
    platform::WriteOptions options;
    options.backup = QFileInfo(target).isFile();
    const platform::FileError error = platform::writeTextFile(target, lines, options);
    if (error == platform::FileError::None) return true;
    dialogServices().ShowError(platform::fileErrorMessage(platform::FileError::CannotWrite, target));
    return false;
}

void exportSK(DrawingState& d, bool& saved) {
    saved = false;
    QString target;
    if (!askTarget(target, d.drawingFileName, QStringLiteral("Gem data"), 1, kindCatalogue)) return;
    d.saveTarget = target;
    shellServices().wr_status(QStringLiteral("Vent... Gemmer data..."));
    saved = writeExportFile(target, skExportLines(d));
    shellServices().wr_status(QStringLiteral(" "));
}

bool exportGPF(DrawingState& d, const QString& target) {
    shellServices().wr_status(QStringLiteral("Vent... Gemmer data..."));
    const bool written = writeExportFile(target, gpfExportLines(d));
    shellServices().wr_status(QStringLiteral(" "));
    return written;
}

void exportKMSList(DrawingState& d, bool& saved) {
    saved = false;
    DialogServices& dialogs = dialogServices();
    const SuiteTables& s = suite();
    const std::optional<QString> requisitioner =
        dialogs.InputText(s.admLines[5].trimmed(), QStringLiteral("Indtast RekvirentId"));
    if (!requisitioner) return;
    const std::optional<QString> journal = dialogs.InputText(s.admLines[7].trimmed(), QStringLiteral("Indtast Journalnr."));
    if (!journal) return;
    const QFileInfo drawingFile(d.drawingFileName);
    const QString offered = drawingFile.path() + QLatin1Char('/') + drawingFile.completeBaseName() + QStringLiteral(".kms");
    QString target;
    if (!askTarget(target, offered, QStringLiteral("Gem valgte i KMS Digital koordinatliste"), 2, kindCatalogue)) return;
    shellServices().wr_status(QStringLiteral("Vent... Gemmer data..."));
    saved = writeExportFile(target, kmsListLines(d, *requisitioner, *journal));
    shellServices().wr_status(QStringLiteral(" "));
}

namespace {
void writeTextList(DrawingState& d, bool& saved, bool selectedOnly) {
    saved = false;
    QString target;
    if (!askTarget(target, d.drawingFileName, QStringLiteral("Gem data i liste"), 1, kindCsv)) return;
    d.saveTarget = target;
    DialogServices& dialogs = dialogServices();
    const std::optional<QString> prefix = dialogs.InputText(QStringLiteral(" "), QStringLiteral("Prefix-tekst: "));
    if (!prefix) return;
    const std::optional<QString> postfix = dialogs.InputText(QStringLiteral(" "), QStringLiteral("Postfix-tekst: "));
    if (!postfix) return;
    saved = writeExportFile(target, textListLines(d, *prefix, *postfix, selectedOnly));
}
} // namespace

void exportTextList(DrawingState& d, bool& saved) {
    writeTextList(d, saved, false);
}

void saveTextList(DrawingState& d, bool& saved) {
    writeTextList(d, saved, true);
}

} // namespace kvp
