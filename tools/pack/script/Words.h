#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace zest::pack {

/// Reads a line word by word. Quotes, brackets and a comma each hold a word together across spaces.
/// A word that is missing or of the wrong form throws a `Mistake`.
class Words {
public:
    explicit Words(std::string_view line);

    bool done() const { return _next == _words.size(); }
    /// Takes the next word only if it is this one.
    bool take(std::string_view word);
    /// The next word as it is written. `what` names it in the message if there is none.
    std::string word(std::string_view what);
    double number();
    Point point();
    /// `S` or `SX,SY`.
    Point scale();
    Rect rect();
    Colour colour();
    /// Throws if any word is left.
    void finish() const;

private:
    std::vector<double> numbers(std::string_view form, std::size_t fewest, std::size_t most);

    std::vector<std::string> _words;
    std::size_t _next = 0;
};

}  // namespace zest::pack
