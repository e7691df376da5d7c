#pragma once
// Arithmetic expressions typed in number fields ("1000/2", "sqrt(2)*50"): + − * / ^ with
// parentheses, the functions sin cos tan arctan log ln exp sqrt (radians), and the variables
// x, y, z, all 1. Numbers use "." as decimal mark whatever the locale.
#include <stdexcept>
#include <string>
#include <string_view>

namespace kvp {

// Raised inside the evaluator; EvalExpression turns it into the undefined real.
class EparserError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The value of the expression, or the undefined real −999.999 on any error (syntax, unknown
// function, division by zero, logarithm or power of a non-positive number, overflow, an input
// too long or nested too deeply). When message is given it receives the error text, or is
// emptied on success. Never throws.
double EvalExpression(std::string_view text, std::string* message = nullptr);

// Lower-cases the text (ASCII) and removes every blank " ".
void StripExpression(std::string& text);

// Evaluates a stripped expression; throws EparserError on any error.
double EvalTerm(std::string_view text);

} // namespace kvp
