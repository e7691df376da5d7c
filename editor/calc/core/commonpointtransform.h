#pragma once
// The common-point transformation behind the window "Transformation": a table of pairs of a
// local point (where something lies in the drawing now) and a system point (where it
// belongs), the fit of a shift, a 2D similarity, a 2D affine or a 3D similarity transformation
// to the pairs with its listing and residuals, and the application of the fit to the
// selection (point mode) or to the active background picture (picture mode). Pairs are saved
// to and loaded from point catalogues ("tr.pkt").
//
// The table shows coordinates in the user's axis order: columns 2 and 3 (6 and 7) hold the
// user's first and second coordinate of the local (system) point, 4 (8) its height.
#include "common/geometry/transformation_fits.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace kvp {

struct DrawingState;
struct punkttype;

inline constexpr int transformTableRows = 999; // pairs in rows 1..999; row 0 the headings
inline constexpr int transformTableColumns = 14;

enum TransformColumn {
    colRow = 0,
    colLocalNumber = 1, // 2, 3, 4: local coordinates and height
    colSystemNumber = 5, // 6, 7, 8: system coordinates and height
    colResidual = 9,     // 9, 10, 11
    colImgX = 12,
    colImgY = 13,
};

enum class TransformFitKind { None, Shift, Helmert, Affine, Helmert3D };

struct TransformOptions {
    bool fixedScale = false; // "Skalering=1.0"
    bool space = false;      // "3D"
    bool affine = false;     // "Affin"
};

// What "&Beregn" shows in the window's three fields (empty when not computed).
struct TransformFields {
    QString meanError, scale, count;
};

class CommonPointTransform {
  public:
    CommonPointTransform();

    // --- The table -------------------------------------------------------------------------
    QString cell(int column, int row) const { return m_cells[std::size_t(row)][std::size_t(column)]; }
    void setCell(int column, int row, const QString& text);
    bool excluded(int row) const;
    // Whether the number of that side (column 1 or 5) was taken from a point of the drawing.
    bool picked(int column, int row) const;
    void setPicked(int column, int row, bool picked);
    bool stale() const { return m_stale; }
    void setStale() { m_stale = true; }
    bool anyData() const; // any text in columns 1..13 of rows 1..999

    // Writes a stored position into the coordinate columns after column 1 or 5 (user's axis
    // order, FormatCoord and FormatReal12, trimmed).
    void updateXYZ(int column, int row, double xp, double yp, double zp);
    // A pick on the map for column 1 or 5 of row: the point's number when it hit one, else
    // "<row>S" / "<row>T" with the picked flag cleared; the position goes in either way.
    void pointPicked(int column, int row, const punkttype* point, double xp, double yp, double zp);
    // A number typed into column 1 or 5: the first undeleted point with exactly that number
    // gives its coordinates (picked flag set); none clears the flag. True when found.
    bool numberTyped(DrawingState& d, int column, int row);
    // "&Hent": pairs of a visible selected point and a visible unselected point with the same
    // number, from row 1 on (the table's rows are the limit). Gives the pairs filled.
    int fetchPairsByNumber(const DrawingState& d);
    void toggleExcluded(int row);  // "Benyt &ikke"
    void clearRow(int row);        // "&Slet": columns 1..13
    void clearAll();               // "&Slet alle": every cell of rows 1..999

    // --- Computing and applying --------------------------------------------------------------
    // "&Beregn": fits the pairs (rows without "*" whose four plane cells read), lists the
    // computation in the result log, writes the residuals into the table and clears the stale
    // flag. False after a refusal, which has been shown (ShowError); the stale flag stays.
    bool compute(const TransformOptions& options, TransformFields& fields);
    TransformFitKind fitKind() const { return m_kind; }
    const HelmertParams& helmert() const { return m_helmert; }
    const Helmert3DParams& space() const { return m_space; }
    // The transformation of the last computation on one stored position (height too for a
    // 3D fit or a shift).
    void apply(double& xp, double& yp, double& zp) const;
    // "&OK" in point mode: moves the selected points (not orthogonal ones) and, in 2D, the
    // selected texts. False after a refusal, which has been shown.
    bool applyToSelection(DrawingState& d) const;
    // "&OK" in picture mode: moves, scales and turns the active picture by the 2D similarity
    // (a shift for one pair). Refuses an affine or 3D fit. False after a refusal.
    bool applyToPicture(DrawingState& d) const;

    // --- Files --------------------------------------------------------------------------------
    // The catalogue lines of the pairs: " 8 Antal=<n>", then per complete row a local line
    // (code "SRS") and, when the system side is complete, a system line (code "TGT"). In
    // picture mode ImgX and ImgY go into the first two extra integers.
    QStringList savedLines(bool pictureMode) const;
    bool save(const QString& path, bool pictureMode) const;
    // Appends the pairs of point lines (type 6) of each file from the first empty row on; an
    // unpaired last point of a file is dropped. Gives the pairs read.
    int load(const QStringList& paths);

    // The table headings from the project's column headings.
    static QString heading(int column);

  private:
    std::array<std::array<QString, transformTableColumns>, transformTableRows + 1> m_cells;
    std::array<bool, transformTableRows + 1> m_localPicked{}, m_systemPicked{};
    bool m_stale = true;
    TransformFitKind m_kind = TransformFitKind::None;
    double m_shiftX = 0, m_shiftY = 0, m_shiftZ = 0;
    HelmertParams m_helmert;
    AffineParams m_affine;
    Helmert3DParams m_space;
    bool m_fixedScale = false;

    void fillPair(int row, const QString& localNumber, double lx, double ly, double lz, const QString& systemNumber,
                  double sx, double sy, double sz);
};

} // namespace kvp
