#include "transform/core/cataloguetransform.h"

#include "common/data/cataloguelines.h"
#include "common/data/numformat.h"
#include "common/data/textutil.h"
#include "common/data/undef.h"
#include "transform/core/resultlines.h"

#include <vector>

namespace kvp::trans {

namespace {

// One record of a block waiting for its transformation.
struct Pending {
    qsizetype outIndex = 0; // its line in the output
    bool text = false;
    PointFields point;
    TextFields label;
    double h = undefReal; // the input height of a point
};

// The pair of a parsed record in line order: the record parsers exchange the two under
// "NE", and the writers exchange them again.
void LineOrder(bool ne, double y, double x, double& c1, double& c2) {
    c1 = ne ? x : y;
    c2 = ne ? y : x;
}

void SetLineOrder(bool ne, double c1, double c2, double& y, double& x) {
    y = ne ? c2 : c1;
    x = ne ? c1 : c2;
}

const StepOptions pointOptions{true, true, true};
// A text's position gets no height rules (it has no height); the angle format of "GEO" is
// applied to it as to a point, so that a text stays beside its points.
const StepOptions textOptions{true, true, false};

class BlockRunner {
  public:
    BlockRunner(const TransformRequest& r, const SuiteTables& s, CatalogueResult& result)
        : r_(r), ne_(s.axisOrder == QLatin1String("NE")), result_(result) {}

    void add(Pending&& p, const StepsIn& in) {
        pending_.push_back(std::move(p));
        a_.push_back(in.first);
        b_.push_back(in.second);
        h_.push_back(in.height);
        if (pending_.size() >= catalogueBlockSize) flush();
    }

    void flush() {
        const std::size_t n = pending_.size();
        if (n == 0) return;
        ok_.assign(n, 0);
        const TransformStatus s = TransformPointsBetweenSystems(r_.from, r_.to, n, a_.data(), b_.data(),
                                                                h_.data(), ok_.data());
        for (std::size_t i = 0; i < n; ++i) {
            Pending& p = pending_[i];
            if (!ok_[i]) {
                // The line is already in the output as it was read.
                ++result_.copied;
                if (result_.failure == TransformStatus::Ok)
                    result_.failure = s != TransformStatus::Ok ? s : TransformStatus::PointFailed;
                continue;
            }
            const StepsOut out =
                PointStepsOut(r_, a_[i], b_[i], h_[i], p.text ? 0.0 : p.h, p.text ? textOptions : pointOptions);
            QString& line = result_.lines[p.outIndex];
            if (p.text) {
                SetLineOrder(ne_, out.first, out.second, p.label.y, p.label.x);
                p.label.z = undefReal;
                line = FormatTextRecord(p.label);
            } else if (IsGeoSystem(r_.to.name)) {
                line = GeoPointLine(p.point.number, p.point.code, out.first, out.second, out.height);
            } else {
                SetLineOrder(ne_, out.first, out.second, p.point.y, p.point.x);
                p.point.z = out.height;
                line = FormatPointRecordFixed(p.point);
            }
            ++result_.transformed;
        }
        pending_.clear();
        a_.clear();
        b_.clear();
        h_.clear();
    }

    bool ne() const { return ne_; }

  private:
    const TransformRequest& r_;
    const bool ne_;
    CatalogueResult& result_;
    std::vector<Pending> pending_;
    std::vector<double> a_, b_, h_;
    std::vector<std::uint8_t> ok_;
};

} // namespace

CatalogueHeader HeaderOf(const TransformRequest& r, const SuiteTables& s) {
    CatalogueHeader h;
    h.job = s.admLines[6];
    h.journal = s.admLines[7];
    h.initials = s.admLines[8];
    h.fromCode = EpsgCodeOfSystem(r.from);
    h.toCode = EpsgCodeOfSystem(r.to);
    h.projDataFolder = r.projDataFolder;
    return h;
}

QStringList CatalogueHeaderLines(const CatalogueHeader& h) {
    const QDate date = h.date.isNull() ? QDate::currentDate() : h.date;
    const QTime time = h.time.isNull() ? QTime::currentTime() : h.time;
    return {QStringLiteral(" 8 1==> Kvp Trans 2026                , Katalog oprettet: ") + TodayStr(date) +
                QLatin1Char(',') + NowTimeStr(time),
            QStringLiteral(" 8 2==> Opgave: ") + TrimBlanks(h.job) + QStringLiteral(", Jnr.: ") +
                TrimBlanks(h.journal) + QStringLiteral(", Init.: ") + TrimBlanks(h.initials),
            QStringLiteral(" 8 3==> Fra koordinatsystem: EPSG:") + QString::number(h.fromCode),
            QStringLiteral(" 8 3==> Til koordinatsystem: EPSG:") + QString::number(h.toCode),
            QStringLiteral(" 8 4==> Geoide: ") + h.projDataFolder};
}

CatalogueResult TransformCatalogueLines(const QStringList& input, const TransformRequest& r,
                                        const QStringList& header, const SuiteTables& s) {
    CatalogueResult result;
    result.lines.reserve(header.size() + input.size());
    result.lines << header;
    BlockRunner runner(r, s, result);
    const bool ne = runner.ne();
    for (const QString& line : input) {
        const qsizetype outIndex = result.lines.size();
        // Every line goes out as read until its transformation replaces it.
        result.lines << line;
        const int32_t type = FieldToInt(line);
        if (type == 6) {
            Pending p;
            p.outIndex = outIndex;
            if (!ParsePointRecord(line, p.point)) {
                ++result.copied;
                continue;
            }
            double c1 = 0, c2 = 0;
            LineOrder(ne, p.point.y, p.point.x, c1, c2);
            p.h = p.point.z;
            const StepsIn in = PointStepsIn(r, c1, c2, p.h, pointOptions);
            runner.add(std::move(p), in);
        } else if (type == 10) {
            Pending p;
            p.outIndex = outIndex;
            p.text = true;
            if (!ParseTextRecord(line, p.label)) {
                ++result.copied;
                continue;
            }
            double c1 = 0, c2 = 0;
            LineOrder(ne, p.label.y, p.label.x, c1, c2);
            const StepsIn in = PointStepsIn(r, c1, c2, 0.0, textOptions);
            runner.add(std::move(p), in);
        }
    }
    runner.flush();
    return result;
}

QString CatalogueEndMessage(const CatalogueResult& result, const TransformRequest& r) {
    QString text = QStringLiteral("Slut...");
    if (result.copied == 0) return text;
    text += QStringLiteral("#") + QString::number(result.copied) +
            (result.copied == 1 ? QStringLiteral(" punkt er ikke transformeret og er kopieret uændret")
                                : QStringLiteral(" punkter er ikke transformeret og er kopieret uændret"));
    if (result.failure != TransformStatus::Ok)
        text += QStringLiteral("#") + TransformStatusMessage(result.failure, r.from.name, r.to.name);
    else
        text += QStringLiteral("#Koordinaterne kan ikke læses");
    return text;
}

} // namespace kvp::trans
