/*
 * Expands the control lines of a block into plain lines. Each block, nested ones included, gets
 * its own Unroller, whose scope lies inside the one it was given, so a `let` holds until its block
 * ends and leaves outer names alone. take() sends a line to its handler, and the handlers come
 * back through append() and unrolled() for the lines beneath. A mistake is added to the problems
 * under its line, and the next line is tried.
 */
#include "pack/script/Unroll.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "pack/script/Text.h"
#include "pack/script/Words.h"

namespace zest::pack {
namespace {

/// The head of a `for` line.
struct Loop {
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> rounds;  // a value for each name
    std::string counter;

    // `for a, b in x,1 y,2 count i` gives the names a and b, two rounds, and i as the counter.
    explicit Loop(Words words) : names(split(words.word("a name"), ',')) {
        if (!words.take("in")) throw Mistake("expected 'in'");
        while (!words.done() && !words.take("count")) add(words.word("a value"));
        if (!words.done()) counter = words.word("a name");
        words.finish();
    }

    void add(const std::string& entry) {
        const std::size_t dots = entry.find("..");
        if (names.size() > 1) {
            rounds.push_back(split(entry, ','));
            if (rounds.back().size() == names.size()) return;
            throw Mistake(cited(entry) + " is not " + std::to_string(names.size()) + " values");
        }
        // A range needs a number before the dots, so `a..b` is a plain value.
        if (dots == std::string::npos || !asNumber(entry.substr(0, dots))) return rounds.push_back({entry});

        const int first = toWhole(entry.substr(0, dots));
        const int last = toWhole(entry.substr(dots + 2));
        // `1..0` is allowed and gives no rounds, so that a computed count of zero works; `3..1` is
        // refused.
        if (last < first - 1) throw Mistake("the range " + entry + " runs backwards");
        for (int number = first; number <= last; ++number) rounds.push_back({std::to_string(number)});
    }
};

/// Writes out one block.
class Unroller {
public:
    Unroller(const Scope& outer, Problems& problems) : _scope(&outer), _problems(problems) {}

    std::vector<Line> run(const std::vector<Line>& block) {
        for (const Line& line : block) {
            try {
                take(line);
            } catch (const Mistake& mistake) {
                _problems.add(line.where, mistake.what());
            }
        }
        // This empties the member, so an Unroller serves for one block.
        return std::move(_written);
    }

private:
    void take(const Line& line) {
        const std::string_view keyword = line.keyword();
        if (keyword == "if") return branch(line.rest(), line.body);
        if (keyword == "else") return otherwise(line);
        // A line other than `if` and `else` ends the chain, so that a later `else` has nothing to
        // follow.
        _branchTaken.reset();
        if (keyword == "let") return define(line, _scope);
        if (keyword == "for") return repeat(line);
        _written.push_back({line.where, _scope.filled(line.text), unrolled(line.body, _scope, _problems)});
    }

    void branch(std::string_view condition, const std::vector<Line>& body) {
        _branchTaken = true;  // so that a mistake in the condition silences the `else` too
        const std::string value = _scope.filled(condition);
        if (!condition.starts_with('{') || !condition.ends_with('}')) {
            throw Mistake("expected if {condition}");
        }
        // Empty text and zero are false. Text that is no number compares unequal to 0.0 and so is
        // true.
        _branchTaken = !value.empty() && asNumber(value) != 0.0;
        if (*_branchTaken) append(body, _scope);
    }

    void otherwise(const Line& line) {
        if (!_branchTaken) throw Mistake("'else' follows no 'if'");
        // The flag stays set, so the remaining `else` lines of the chain are passed over too.
        if (*_branchTaken) return;
        if (line.rest().starts_with("if ")) return branch(trimmed(line.rest().substr(2)), line.body);
        Words(line.rest()).finish();
        _branchTaken.reset();
        append(line.body, _scope);
    }

    void repeat(const Line& line) {
        // Filled before it is cut into words, so that one name can supply several values.
        const Loop loop(Words(_scope.filled(line.rest())));
        Scope inner(&_scope);
        for (int count = 0; const auto& values : loop.rounds) {
            for (std::size_t i = 0; i < values.size(); ++i) inner.set(loop.names[i], unquoted(values[i]));
            inner.set(loop.counter, std::to_string(count++));
            append(line.body, inner);
        }
    }

    void append(const std::vector<Line>& block, const Scope& scope) {
        std::ranges::move(unrolled(block, scope, _problems), std::back_inserter(_written));
    }

    Scope _scope;
    Problems& _problems;
    std::vector<Line> _written;
    std::optional<bool> _branchTaken;  // of the `if` just above
};

}  // namespace

std::vector<Line> unrolled(const std::vector<Line>& block, const Scope& scope, Problems& problems) {
    return Unroller(scope, problems).run(block);
}

void define(const Line& let, Scope& scope) {
    const auto [name, value] = toAssignment(scope.filled(let.rest()));
    if (name.empty() || !let.body.empty()) throw Mistake("expected let NAME = VALUE, with nothing under it");
    // `"a b"` is one word and loses its quotes. `"a" "b"` is two and keeps them, as removing the
    // outer pair would leave `a" "b`.
    const bool oneWord = split(value, ' ').size() == 1;
    scope.set(name, oneWord ? unquoted(value) : value);
}

}  // namespace zest::pack
