#pragma once
// The paged result listing of the shell's computations: a page header with the job's
// administration, then text lines, coordinate lines and observation lines in fixed columns.
// Lines are collected in memory and written to the file when the listing is saved.
//
// Settings (tovr.par), taken when a listing starts: 9 line width ("72" indents every line by
// 7 blanks), 42 right-aligned numbers and codes, 10 page length, 35 page headers ("JA" every
// page, "S1" the first only, "NEJ" none), 8 observation listing type 1..7, 220 a form feed
// before each header; 7, 123, 5, 4 and 6 the decimals of coordinates, heights, angles, prism
// heights and distances; 37..41 the column labels; the axis order.
#include <QString>
#include <QStringList>

namespace kvp::geodesy {

// The two header lines of a catalogue a computation writes: its title with the date and time,
// then the job and the project's journal number and initials.
QStringList CatalogueHeadLines(const QString& title);

inline constexpr const char* listingVersionDate = "2026.06.01";

class ResultListing {
  public:
    QString title; // the computation's title, e.g. "Plan transformation"

    void Start(bool continued);
    bool started() const { return started_; }
    // The listing is written elsewhere (appended to a file): it is no longer started.
    void Stop() { started_ = false; }
    // Starts a new page first when headers are on and newPage is set or the page is full.
    void Line(const QString& text, bool newPage, int pageLength);
    void Line(const QString& text) { Line(text, false, pageLength_); }
    void Raw(const QString& text);
    void DashLine();
    // Writes the lines (Windows-1252, CR LF) over the file; false when it cannot be written.
    bool Save(const QString& fileName);
    const QStringList& lines() const { return lines_; }
    int pageLength() const { return pageLength_; }
    int width() const { return width_; }
    QString pageHeaders() const { return headers_; }
    int page() const { return page_; }
    int listType() const { return listType_; }
    // The count of lines on the current page, which decides the next automatic page break.
    void SetLineCounter(int n) { lineCounter_ = n; }

    QString FormatCoord12(double v) const;
    QString FormatHeight12(double v) const;
    QString FormatAngle8(double v) const;
    QString FormatPrismHeight6(double v) const;
    QString FormatDistance9(double v) const;

    QString CoordHeaderLine() const;
    QString CoordLine(const QString& number, const QString& code, double first, double second,
                      double height) const;
    QString ObsHeaderLine() const;
    QString ObsLine(const QString& number, const QString& code, double direction, double zenith,
                    double distance, double prismHeight, double fl, double ft, double first, double second,
                    double height) const;

    // A line of blanks of the line width with each text at its 1-based column, left to right.
    QString Columns(const QList<std::pair<int, QString>>& fields) const;
    static QString Label(int entry); // tovr.par entries 37..41, with their defaults

  private:
    void PageHeader();
    QString NumberField(const QString& t, int width) const;

    QStringList lines_;
    int lineCounter_ = 1, page_ = 1;
    bool started_ = false;
    int width_ = 80, pageLength_ = 63, listType_ = 4;
    bool rightAlign_ = false, formFeed_ = true;
    QString headers_ = QStringLiteral("JA");
    int coordDec_ = 3, heightDec_ = 3, angleDec_ = 4, prismDec_ = 3, distDec_ = 3;
};

} // namespace kvp::geodesy
