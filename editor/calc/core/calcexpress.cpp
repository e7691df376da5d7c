/*
 * Evaluates a formula with muParser and keeps the prepared parser between calls. The setters only
 * store their input and mark it dirty; calculate then rebuilds the parser once, and later calls
 * just copy new values into the vector it reads.
 */
#include "editor/calc/core/calcexpress.h"

#include <muParser.h>

#include <vector>

namespace kvp {

struct CalcExpress::Impl {
    mu::Parser parser;
    QString formula;
    QStringList names;
    std::vector<double> values; // the parser reads the variables from here
    bool dirty = true;
};

CalcExpress::CalcExpress() : m(std::make_unique<Impl>()) {}
CalcExpress::~CalcExpress() = default;

void CalcExpress::setFormula(const QString& formula) {
    m->formula = formula;
    m->dirty = true;
}

void CalcExpress::setVariables(const QStringList& names) {
    m->names = names;
    m->dirty = true;
}

std::optional<double> CalcExpress::calculate(std::span<const double> values, QString* error) {
    if (error) error->clear();
    if (values.size() < std::size_t(m->names.size())) {
        if (error) *error = QStringLiteral("Mangler værdi for variabel");
        return std::nullopt;
    }
    try {
        if (m->dirty) {
            m->parser.ClearVar();
            // The parser keeps the address of each element, so the vector gets its full size
            // before the first name is defined and is not resized until the next rebuild.
            m->values.assign(std::size_t(m->names.size()), 0.0);
            for (qsizetype i = 0; i < m->names.size(); ++i)
                m->parser.DefineVar(m->names[i].trimmed().toStdString(), &m->values[std::size_t(i)]);
            m->parser.SetExpr(m->formula.toStdString());
            m->dirty = false;
        }
        for (std::size_t i = 0; i < m->values.size(); ++i)
            m->values[i] = values[i];
        return m->parser.Eval();
    } catch (const mu::Parser::exception_type& e) {
        // Eval parses the formula, so a syntax error can arrive after dirty was cleared; setting
        // it again makes the next call rebuild.
        m->dirty = true;
        if (error) *error = QString::fromStdString(e.GetMsg());
        return std::nullopt;
    }
}

} // namespace kvp
