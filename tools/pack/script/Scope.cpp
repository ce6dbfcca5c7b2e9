/*
 * Replaces the braces in a text by what they evaluate to, looking names up from the inner scope
 * outwards, so that a near name hides a farther one of the same spelling.
 */
#include "pack/script/Scope.h"

#include <vector>

#include "pack/Problems.h"
#include "pack/script/Expression.h"
#include "pack/script/Text.h"

namespace zest::pack {

const std::string& Scope::valueOf(std::string_view name) const {
    if (const auto found = _values.find(name); found != _values.end()) return found->second;
    if (!_outer) throw Mistake("unknown name " + cited(name));
    return _outer->valueOf(name);
}

std::string Scope::filled(std::string_view text) const {
    std::string result;
    // Where in `result` the text of each open brace begins. If `b` gives 1, `{a{b}}` becomes `a1`,
    // which is evaluated last. A value that was put in is not searched for braces again.
    std::vector<std::size_t> opened;
    for (const char c : text) {
        if (c == '{') {
            opened.push_back(result.size());
        } else if (c != '}') {
            result += c;
        } else if (opened.empty()) {
            throw Mistake("a } has no {");
        } else {
            const std::string expression = result.substr(opened.back());
            result.replace(opened.back(), expression.size(), evaluate(expression, *this));
            opened.pop_back();
        }
    }
    if (!opened.empty()) throw Mistake("a { is not closed");
    return result;
}

}  // namespace zest::pack
