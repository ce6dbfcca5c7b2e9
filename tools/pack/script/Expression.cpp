/*
 * Evaluates one expression to text in a single pass, by a method for each level of precedence that
 * calls the next tighter one: comparison, sum, product, operand. The methods share `_left`, the
 * unread rest, which `advance` shortens and keeps free of leading blanks. Values stay words until
 * an operator asks for a number, so a lone word passes through unchanged. What cannot be read
 * throws a mistake that quotes the whole expression.
 */
#include "pack/script/Expression.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "pack/Problems.h"
#include "pack/script/Text.h"

namespace zest::pack {
namespace {

/// A word, or a number that arithmetic gave and that keeps its precision until it is printed.
class Value {
public:
    // Implicit, so that the parser can return plain numbers, and truth values as 1 or 0. Numeric
    // results pass the check here, including that of `%` by zero, which is not a number.
    Value(double number) : _number(number) {
        if (!std::isfinite(number)) throw Mistake("division by zero");
    }
    Value(std::string word) : _word(std::move(word)) {}

    double number() const { return _number ? *_number : toNumber(_word); }
    std::string text() const { return _number ? printed(*_number) : _word; }
    bool equals(const Value& other) const {
        // If the left side reads as a number, both are compared as numbers, so '1.0' equals 1;
        // against a word that is no number the result is false.
        const auto number = asNumber(text());
        return number ? number == asNumber(other.text()) : text() == other.text();
    }

private:
    std::optional<double> _number;
    std::string _word;
};

double called(std::string_view function, const std::vector<double>& arguments) {
    constexpr double kDegree = std::numbers::pi / 180;
    if (function == "min") return std::ranges::min(arguments);
    if (function == "max") return std::ranges::max(arguments);
    // `min` and `max` take one or more arguments, the others exactly one; a wrong count ends in
    // the message below. Angles are in degrees.
    if (arguments.size() == 1) {
        if (function == "floor") return std::floor(arguments[0]);
        if (function == "abs") return std::abs(arguments[0]);
        if (function == "sqrt") return std::sqrt(arguments[0]);
        if (function == "sin") return std::sin(arguments[0] * kDegree);
        if (function == "cos") return std::cos(arguments[0] * kDegree);
    }
    throw Mistake("no function " + cited(function) + " takes these arguments");
}

/// Recursive descent, from the loosest operators to the tightest.
class Parser {
public:
    Parser(std::string_view text, const Scope& scope) : _whole(text), _left(trimmed(text)), _scope(scope) {}

    std::string whole() {
        const Value value = comparison();
        if (!_left.empty()) unreadable();
        return value.text();
    }

private:
    // Comparisons do not chain: `1 < 2 < 3` stops before the second `<`, and `whole` rejects the
    // rest.
    Value comparison() {
        const Value left = sum();
        if (take("==")) return left.equals(sum());
        if (take("!=")) return !left.equals(sum());
        // The two-character signs are tried before `<` and `>`, which would otherwise match their
        // first half.
        if (take("<=")) return left.number() <= sum().number();
        if (take(">=")) return left.number() >= sum().number();
        if (take("<")) return left.number() < sum().number();
        if (take(">")) return left.number() > sum().number();
        return left;
    }

    Value sum() {
        // Folds from the left, so `10 - 4 - 3` gives 3.
        for (Value left = product();;) {
            if (take("+")) {
                left = left.number() + product().number();
            } else if (take("-"))
                left = left.number() - product().number();
            else
                return left;
        }
    }

    Value product() {
        for (Value left = operand();;) {
            if (take("*")) {
                left = left.number() * operand().number();
            } else if (take("/"))
                left = left.number() / operand().number();
            else if (take("%"))
                left = std::fmod(left.number(), operand().number());
            else
                return left;
        }
    }

    Value operand() {
        // A minus binds tighter than `*` and `%`: `-7 % 3` takes -7 modulo 3, which `fmod` makes
        // -1.
        if (take("-")) return -operand().number();
        if (take("(")) {
            const Value inner = comparison();
            expect(")");
            return inner;
        }
        if (_left.starts_with('\'')) return word();
        // If digits run to the end, `digits` is npos, which `advance` cuts to what is left. An
        // empty rest gives npos too, hence the second test.
        if (const std::size_t digits = _left.find_first_not_of("0123456789."); digits > 0 && !_left.empty()) {
            return toNumber(advance(digits));
        }
        const std::string_view name = advance(leadingName(_left).size());
        if (name.empty()) unreadable();
        return take("(") ? Value(called(name, arguments())) : Value(_scope.valueOf(name));
    }

    Value word() {
        const std::size_t end = _left.find('\'', 1);
        if (end == std::string_view::npos) unreadable();
        // For `'ab'` the closing quote is at 3: four characters are passed, and `substr(1, 2)`
        // drops the quotes.
        return std::string(advance(end + 1).substr(1, end - 1));
    }

    std::vector<double> arguments() {
        std::vector<double> values{comparison().number()};
        while (take(",")) values.push_back(comparison().number());
        expect(")");
        return values;
    }

    std::string_view advance(std::size_t count) {
        const std::string_view passed = _left.substr(0, count);
        _left = trimmed(_left.substr(passed.size()));
        return passed;
    }

    bool take(std::string_view symbol) {
        if (!_left.starts_with(symbol)) return false;
        advance(symbol.size());
        return true;
    }

    void expect(std::string_view symbol) {
        if (!take(symbol)) unreadable();
    }

    [[noreturn]] void unreadable() const { throw Mistake("cannot read {" + std::string(_whole) + "}"); }

    std::string_view _whole;
    std::string_view _left;
    const Scope& _scope;
};

}  // namespace

std::string evaluate(std::string_view expression, const Scope& scope) {
    return Parser(expression, scope).whole();
}

}  // namespace zest::pack
