/*
 * Cuts a line into words once, in the constructor, then hands them out from left to right through
 * `_next`. The typed readers each take one word and check its form. A caller ends with finish(),
 * which refuses whatever has not been read.
 */
#include "pack/script/Words.h"

#include "pack/Problems.h"
#include "pack/script/Text.h"

namespace zest::pack {

Words::Words(std::string_view line) {
    for (std::string& piece : split(line, ' ')) {
        if (piece.empty()) continue;
        // `1, 2` arrives as `1,` and `2` and is joined to `1,2`. A space before the comma still
        // parts the words.
        if (!_words.empty() && _words.back().ends_with(',')) {
            _words.back() += piece;
        } else {
            _words.push_back(std::move(piece));
        }
    }
}

bool Words::take(std::string_view word) {
    if (done() || _words[_next] != word) return false;
    ++_next;
    return true;
}

std::string Words::word(std::string_view what) {
    if (done()) throw Mistake("expected " + std::string(what) + " at the end of the line");
    return _words[_next++];
}

double Words::number() {
    return toNumber(word("a number"));
}

Point Words::point() {
    const auto values = numbers("X,Y", 2, 2);
    return {values[0], values[1]};
}

Point Words::scale() {
    const auto values = numbers("S or SX,SY", 1, 2);
    // With a single S, front() and back() are the same value.
    return {values.front(), values.back()};
}

Rect Words::rect() {
    const auto values = numbers("X,Y,W,H", 4, 4);
    return {values[0], values[1], values[2], values[3]};
}

Colour Words::colour() {
    const std::string text = unquoted(word("a colour"));
    const bool brief = text.size() == 4;
    if (!text.starts_with('#') || (!brief && text.size() != 7) ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        throw Mistake(cited(text) + " is not #rgb or #rrggbb");
    }
    std::string digits;
    // The short form doubles each digit: #f80 becomes ff8800.
    for (const char digit : text.substr(1)) digits.append(brief ? 2 : 1, digit);
    // The digits were checked above, so stoul() finds nothing here that it cannot read.
    return Colour::hex(static_cast<std::uint32_t>(std::stoul(digits, nullptr, 16)));
}

void Words::finish() const {
    if (!done()) throw Mistake("unknown word " + cited(_words[_next]));
}

std::vector<double> Words::numbers(std::string_view form, std::size_t fewest, std::size_t most) {
    const std::string text = word(form);
    std::vector<double> values;
    // An empty piece, as in `1,`, fails here as no number, before the count is looked at.
    for (const std::string& piece : split(text, ',')) values.push_back(toNumber(piece));
    if (values.size() < fewest || values.size() > most) {
        throw Mistake(cited(text) + " is not " + std::string(form));
    }
    return values;
}

}  // namespace zest::pack
