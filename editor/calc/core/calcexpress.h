#pragma once
// The evaluator of the parametric objects' formulas: a formula over variables named by the
// caller ("u", "v", ...), the usual functions (sin, cos, sqrt, exp, ln, ...), π as _pi.
// Errors (syntax, an unknown name) are reported in the evaluator's words, never thrown.
// Number fields that take a typed sum use EvalExpression (common/geometry/expression.h).
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <span>

namespace kvp {

class CalcExpress {
  public:
    CalcExpress();
    ~CalcExpress();
    CalcExpress(const CalcExpress&) = delete;
    CalcExpress& operator=(const CalcExpress&) = delete;

    void setFormula(const QString& formula);
    // The names in the order calculate takes their values.
    void setVariables(const QStringList& names);
    // The formula's value for the values (one per name); nullopt with the error's text in
    // error when the formula or a name is rejected, or a value is missing.
    std::optional<double> calculate(std::span<const double> values, QString* error = nullptr);

  private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

} // namespace kvp
