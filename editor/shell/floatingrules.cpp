/*
 * Computes positions, sizes, button tables and field values for the small floating windows, from
 * arguments alone. The placement functions take the desktop's measures as plain numbers, so they
 * ask nothing of the screen themselves. For tool windows one number selects both the button table
 * (toolWindowButtons) and the width rule (toolWidthRule), which toolWindowClientSize then applies.
 * The text readers give nullopt for input they reject, which keeps a rejected text apart from a
 * real zero or an undefined height.
 */
#include "editor/shell/floatingrules.h"

#include "common/data/fieldreaders.h"
#include "common/data/numformat.h"
#include "common/data/undef.h"

#include <QRegularExpression>

namespace kvp {

// Only y is shifted by imageTop. With found (100, 50), imageTop 30 and the default marker the
// corner is (94, 74).
QPoint acceptMarkerTopLeft(QPoint found, int imageTop, QSize marker) {
    return {found.x() - marker.width() / 2, imageTop + found.y() - marker.height() / 2};
}

QPoint acceptDialogPosition(QPoint mainTopLeft, QPoint found, QSize dialog, const AcceptDesktop& desktop) {
    const int top = std::max(0, mainTopLeft.y() + found.y() - dialog.height() + 30);
    int left = mainTopLeft.x() + found.x() + 20;
    // An edge of -1 means no limit, for monitors after the second. On monitor 0 with a primary
    // width of 1920, a dialog 300 wide at left 1820 would end at 2120, so it moves to 1620.
    const int edge = desktop.monitor == 0 ? desktop.primaryWidth : desktop.monitor == 1 ? desktop.totalWidth : -1;
    if (edge >= 0 && left + dialog.width() > edge) left = edge - dialog.width();
    return {left, top};
}

bool snapLineAngleCase(int state, int subState, int newType) {
    return (state == 102 && (subState == 4 || subState == 5)) || (state == 2 && subState == 0 && newType == 1);
}

double rotatedSnapAngle(double degrees) {
    double a = degrees + 90;
    // 45 becomes 135, and 270 becomes 0 rather than 360.
    if (a > 359) a -= 360;
    return a;
}

std::optional<int32_t> wholeNumberOf(const QString& text) {
    // Nine digits at most keep the value within 32 bits, so the toInt below cannot overflow.
    static const QRegularExpression whole(QStringLiteral("^\\s*[+-]?\\d{1,9}\\s*$"));
    if (!whole.match(text).hasMatch()) return std::nullopt;
    return text.trimmed().toInt();
}

QPoint keepToolWindowOnScreen(QPoint position, QSize size, const ToolDesktop& desktop) {
    QPoint p = position;
    // This shift comes first, so the desktop test below sees the moved edge. With a primary width
    // of 1920 and the main window's monitor starting at 1920, x = 100 becomes 2020 and stays there
    // on a desktop 3840 wide.
    if (p.x() < desktop.primary.width()) p.rx() += desktop.mainMonitorLeft;
    // For a window 200 wide and a primary width of 1920 the new left edge is 1718. A window moved
    // here lands on the primary screen, whichever monitor holds the main window.
    if (p.x() > desktop.desktopWidth) p.rx() = desktop.primary.width() - size.width() - 2;
    if (p.y() > desktop.primary.height()) p.ry() = desktop.primary.height() - size.height() - 2;
    return p;
}

namespace {

// In this and the following tables the row order is the button order, and the second text must
// match the name of the main window's command.
constexpr ToolButtonInfo tegn[] = {
    {"Punkt", "Punkt1Click"},   {"Linie", "Linie1Click"},   {"Liniefølge", "TegnButtonClick"},
    {"Spline", "Spline1Click"}, {"Flade", "Flade1Click"},   {"Cirkel", "Cirkel1Click"},
    {"Bue", "Bue1Click"},       {"Boks", "Boks1Click"},     {"Tekst", "Nytekst1Click"},
};
constexpr ToolButtonInfo maal[] = {
    {"Afstand", "Afstand1Click"},
    {"Areal, Punkter", "Arealpunkter1Click"},
    {"Areal, Flade", "Arealflade1Click"},
    {"Vinkel", "Vinkel2linier1Click"},
};
// "Vælg punkt" and "Fravælg punkt" enter the point (de)selection states 778 and 779.
constexpr ToolButtonInfo udv[] = {
    {"Vis", "Vis2Click"},
    {"Vælg punkt", "VlgPunktClick"},
    {"Fravælg punkt", "FravlgPunktClick"},
    {"Vælg Alle", "Vlgalle1Click"},
    {"Fravælg Alle", "Fravlgalle1Click"},
    {"Vælg i vindue", "Vlgivindue1Click"},
    {"Vælg Objekt", "Vlgobjekt1Click"},
    {"Vælg kode", "Punktkode1Click"},
    {"Vælg gruppe", "Gruppe1Click"},
    {"Kopiér", "Kopir1Click"},
    {"Flyt", "Flyt2Click"},
    {"Slet", "Slet4Click"},
};
constexpr ToolButtonInfo red[] = {
    {"Nyt Punkt", "Nytpunkt1Click"},     {"Flyt Punkt", "FlytPunkt1Click"},
    {"Slet Punkt", "SletPunkt1Click"},   {"Find Punkt", "Findpunkt1Click"},
    {"Find næste Punkt", "Findnste1Click"},
};
constexpr ToolButtonInfo redObj[] = {
    {"Kopiér objekt", "KopierPunktTekst1Click"}, {"Flyt objekt", "FlytObjekt1Click"},
    {"Rotér objekt", "Rotrobjekt1Click"},        {"Slet objekt", "Sletobjekt1Click"},
    {"Skift objektkode", "Nyobjektkode1Click"},
};
constexpr ToolButtonInfo zoomVa[] = {
    {"Første valgte", "N1valgte1Click"},
    {"Forrige", "Sidste1Click"},
    {"Næste", "Nste1Click"},
};
constexpr ToolButtonInfo d3[] = {
    {"Vis valgte data i 3D", "Vis3D1Click"},
    {"Vis 3D DHM", "Vis3Dmodel1Click"},
};
constexpr ToolButtonInfo konstru[] = {
    {"Ortogonal", "Ortogonal2Click"},
    {"Polær", "Polr1Click"},
    {"Skæring: Cirk./Cirk. 1", "CirkCirk11Click"},
    {"Skæring: Cirk./Cirk. 2", "CirkCirk21Click"},
    {"Skæring: linie/linie", "LinieLinie1Click"},
    {"Skæring: linie/cirkel", "CirkelLinie1Click"},
    {"Forlæng til skæring 1", "Linieforlng11Click"},
    {"Forlæng til skæring 2", "Linieforlng21Click"},
    {"Hjørne Afskæring: Cirkelbue", "Cirkelbue2Click"},
    {"Hjørne Afskæring: Linie", "Linie2Click"},
    {"Cirkel centrum", "Centrum1Click"},
    {"Cirkel center/radius", "Radius1Click"},
};
constexpr ToolButtonInfo web[] = {
    {"WMS administration", "WEBMapServer1Click"},
    {"WFS administration", "WFSadmin1Click"},
    {"WCS Administration", "WCSadmin1Click"},
};
constexpr ToolButtonInfo nav[] = {
    {"Zoom ind", "VindueButtonClick"},      {"Zoom ud", "ZoomUdButtonClick"},
    {"Panorér", "PanButtonClick"},          {"Tilpas", "BitBtn1Click"},
    {"Opdatér", "OpdaterButtonClick"},      {"Forrige vindue", "ToolButton20Click"},
    {"Næste vindue", "ToolButton21Click"},
};

} // namespace

// The spans point into the constant tables above, so they stay valid for the whole run and the
// caller frees nothing. A new table needs its case here and, unless the default width suits it,
// one in toolWidthRule.
std::span<const ToolButtonInfo> toolWindowButtons(int number) {
    switch (number) {
    case 1: return maal;
    case 3: return tegn;
    case 4: return red;
    case 5: return redObj;
    case 6: return udv;
    case 7: return zoomVa;
    case 8: return d3;
    case 11: return konstru;
    case 12: return web;
    case 13: return nav;
    default: return {};
    }
}

// Numbers without a case, such as 1, 4, 5 and 13, take the default rule.
ToolWidthRule toolWidthRule(int number) {
    switch (number) {
    case 3:
    case 8: return ToolWidthRule::ClientButtonsPlus2;
    case 6:
    case 11: return ToolWidthRule::WindowButtonsSpaced;
    case 7: return ToolWidthRule::WindowButtonsPlus5;
    case 10:
    case 12: return ToolWidthRule::ClientControlsPlus15;
    default: return ToolWidthRule::WindowButtonsPlus10;
    }
}

// The Window rules describe the outer width, so the frame is subtracted to get the client width;
// the Client rules use theirs directly. Five buttons 24 wide in a frame of 8 give 5 x 24 + 10 - 8
// = 122 under WindowButtonsPlus10, and 5 x 25 - 8 = 117 under WindowButtonsSpaced.
QSize toolWindowClientSize(int number, int buttons, QSize button, int controlsWidth, QSize frame) {
    int client = 0;
    switch (toolWidthRule(number)) {
    case ToolWidthRule::WindowButtonsPlus10: client = buttons * button.width() + 10 - frame.width(); break;
    case ToolWidthRule::ClientButtonsPlus2: client = buttons * button.width() + 2; break;
    case ToolWidthRule::WindowButtonsSpaced: client = buttons * (button.width() + 1) - frame.width(); break;
    case ToolWidthRule::WindowButtonsPlus5: client = buttons * button.width() + 5 - frame.width(); break;
    case ToolWidthRule::ClientControlsPlus15: client = controlsWidth + 15; break;
    }
    // Without buttons the frame can exceed the sum (10 - 16 = -6), so the width is held at 1 or
    // more.
    return {std::max(1, client), button.height() + 2};
}

std::optional<double> activeHeightOfText(const QString& text) {
    const QString t = text.trimmed();
    if (t == QLatin1String("-")) return undefReal;
    static const QRegularExpression real(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!real.match(t).hasMatch()) return std::nullopt;
    return t.toDouble();
}

// Writes the same "-" that activeHeightOfText reads as undefined, so an undefined height survives
// the round trip through the field.
QString activeHeightText(double height) {
    if (IsUndef(height)) return QStringLiteral("-");
    return FormatReal12(height).trimmed();
}

std::optional<int32_t> symbolRotationOfText(const QString& text) {
    int32_t value = 0;
    int pos = 1, status = 0;
    ReadIntField(text, value, pos, status);
    // The status decides, not the value, because 0 is also a valid rotation.
    if (status != fieldOk) return std::nullopt;
    return value;
}

} // namespace kvp
