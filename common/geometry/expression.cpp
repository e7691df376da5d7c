#include "common/geometry/expression.h"

#include "common/data/undef.h"

#include <charconv>
#include <cmath>

namespace kvp {

namespace {

// Inputs beyond these bounds are refused rather than evaluated: the splitting evaluator scans
// the text once per level, so length and depth bound both its time and its stack.
constexpr std::size_t maxLength = 4096;
constexpr int maxDepth = 1000;

bool IsOperatorChar(char c) {
    return c == '+' || c == '-' || c == '*' || c == '/' || c == '^';
}

// A "+" or "-" is a sign, not a binary operator, at the start and after another operator.
bool IsBinaryAt(std::string_view s, std::size_t i) {
    const char c = s[i];
    if (c == '+' || c == '-') return i > 0 && !IsOperatorChar(s[i - 1]);
    return c == '*' || c == '/' || c == '^';
}

// Position of the operator at which the text splits, outside all parentheses: the rightmost
// binary + or −, else the rightmost * or /, else the leftmost ^; npos when there is none.
std::size_t FindOperator(std::string_view s) {
    std::size_t addSub = std::string_view::npos, mulDiv = std::string_view::npos,
                power = std::string_view::npos;
    int depth = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            --depth;
        } else if (depth == 0 && IsBinaryAt(s, i)) {
            if (c == '+' || c == '-')
                addSub = i;
            else if (c == '*' || c == '/')
                mulDiv = i;
            else if (power == std::string_view::npos)
                power = i;
        }
    }
    if (addSub != std::string_view::npos) return addSub;
    if (mulDiv != std::string_view::npos) return mulDiv;
    return power;
}

// From the opening parenthesis at p to its matching closing one.
std::size_t SkipToClosingParen(std::size_t p, std::string_view s) {
    int depth = 0;
    for (std::size_t i = p; i < s.size(); ++i) {
        if (s[i] == '(')
            ++depth;
        else if (s[i] == ')' && --depth == 0)
            return i;
    }
    throw EparserError("missing ')'");
}

double Checked(double v) {
    if (!std::isfinite(v)) throw EparserError("invalid floating point operation");
    return v;
}

double Logarithm(double a) {
    if (!(a > 0)) throw EparserError("invalid floating point operation");
    return std::log(a);
}

double EvalOperator(char op, double a, double b) {
    switch (op) {
    case '+':
        return Checked(a + b);
    case '-':
        return Checked(a - b);
    case '*':
        return Checked(a * b);
    case '/':
        if (b == 0) throw EparserError("division by zero");
        return Checked(a / b);
    default:
        return Checked(std::exp(b * Logarithm(a))); // '^': the base must be positive
    }
}

double EvalFunction(std::string_view name, std::string_view call, double a) {
    if (name == "sin") return Checked(std::sin(a));
    if (name == "cos") return Checked(std::cos(a));
    if (name == "tan") return Checked(std::sin(a) / std::cos(a));
    if (name == "arctan") return Checked(std::atan(a));
    if (name == "log") return Checked(Logarithm(a) / std::log(10.0));
    if (name == "ln") return Checked(Logarithm(a));
    if (name == "exp") return Checked(std::exp(a));
    if (name == "sqrt") {
        if (a < 0) throw EparserError("invalid floating point operation");
        return Checked(std::sqrt(a));
    }
    throw EparserError("unknown function " + std::string(call));
}

// A number with "." as decimal mark: [+|-] digits [. digits] [e|E [+|-] digits], at least one
// mantissa digit. A signed exponent never arrives here whole: the evaluator has already split
// "1e-5" at its sign.
double ReadNumber(std::string_view s) {
    std::size_t i = 0;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    const std::string_view body = s.substr(i);
    std::size_t j = 0, digits = 0;
    while (j < body.size() && body[j] >= '0' && body[j] <= '9')
        ++j, ++digits;
    if (j < body.size() && body[j] == '.') {
        ++j;
        while (j < body.size() && body[j] >= '0' && body[j] <= '9')
            ++j, ++digits;
    }
    if (digits == 0) throw EparserError("'" + std::string(s) + "' is not a valid floating point value");
    if (j < body.size() && (body[j] == 'e' || body[j] == 'E')) {
        std::size_t k = j + 1;
        if (k < body.size() && (body[k] == '+' || body[k] == '-')) ++k;
        const std::size_t start = k;
        while (k < body.size() && body[k] >= '0' && body[k] <= '9')
            ++k;
        if (k == start) throw EparserError("'" + std::string(s) + "' is not a valid floating point value");
        j = k;
    }
    if (j != body.size()) throw EparserError("'" + std::string(s) + "' is not a valid floating point value");
    double v = 0;
    const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), v);
    if (ec != std::errc() || end != body.data() + body.size() || !std::isfinite(v))
        throw EparserError("'" + std::string(s) + "' is not a valid floating point value");
    return neg ? -v : v;
}

double EvalOperand(std::string_view s) {
    if (s.empty()) throw EparserError("syntax error");
    if (s == "x" || s == "y" || s == "z") return 1.0;
    return ReadNumber(s);
}

double Eval(std::string_view s, int depth) {
    if (depth > maxDepth) throw EparserError("expression too deeply nested");
    const std::size_t op = FindOperator(s);
    if (op != std::string_view::npos) {
        const double a = Eval(s.substr(0, op), depth + 1);
        const double b = Eval(s.substr(op + 1), depth + 1);
        return EvalOperator(s[op], a, b);
    }
    const std::size_t p = s.find('(');
    if (p == std::string_view::npos) return EvalOperand(s);
    const std::size_t q = SkipToClosingParen(p, s);
    if (q + 1 != s.size()) throw EparserError("invalid operation " + std::string(s));
    const double inner = Eval(s.substr(p + 1, q - p - 1), depth + 1);
    if (p == 0) return inner;
    return EvalFunction(s.substr(0, p), s, inner);
}

} // namespace

void StripExpression(std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == ' ') continue;
        out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    text = std::move(out);
}

double EvalTerm(std::string_view text) {
    if (text.size() > maxLength) throw EparserError("expression too long");
    return Eval(text, 0);
}

double EvalExpression(std::string_view text, std::string* message) {
    try {
        std::string s(text);
        StripExpression(s);
        const double v = EvalTerm(s);
        if (message) message->clear();
        return v;
    } catch (const std::exception& e) {
        if (message) *message = e.what();
    }
    return undefReal;
}

} // namespace kvp
