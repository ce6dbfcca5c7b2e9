/*
 * Turns the source of a clip file into a tree of lines by their indents. joinedLines() first makes
 * a flat list with comments, blank lines and continuations resolved. block() then nests it by
 * recursion, its calls sharing one `next` index so that each line is taken once. A wrong indent
 * goes to `problems` and reading carries on.
 */
#include "pack/script/Lines.h"

#include <algorithm>

#include "pack/script/Text.h"

namespace zest::pack {
namespace {

struct IndentedLine {
    // Counted in characters, so a tab weighs as much as a single space.
    std::size_t indent = 0;
    Line line;
};

// Outside quotes, a # starts a comment only before a blank or at the end, so `#fff` stays and `#
// note` goes.
std::string_view withoutComment(std::string_view text) {
    bool inQuotes = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            inQuotes = !inQuotes;
        } else if (text[i] == '#' && !inQuotes && trimmed(text.substr(i + 1, 1)).empty()) {
            return text.substr(0, i);
        }
    }
    return text;
}

std::vector<IndentedLine> joinedLines(std::string_view source, const std::string& file) {
    std::vector<IndentedLine> lines;
    bool goesOn = false;
    for (int number = 1; !source.empty(); ++number) {
        const std::string_view raw = source.substr(0, source.find('\n'));
        source.remove_prefix(std::min(raw.size() + 1, source.size()));
        if (!goesOn) lines.push_back({raw.find_first_not_of(" \t"), {{file, number}}});

        std::string& text = lines.back().line.text;
        // The comment is cut from the joined text, since a quote opened on an earlier line may
        // still hold a #.
        text = std::string(trimmed(withoutComment(text + std::string(trimmed(raw)))));
        goesOn = text.ends_with('\\');
        // The added space parts the joined words, and keeps the entry from being empty and dropped
        // while more is to come.
        if (goesOn) text = std::string(trimmed(text.substr(0, text.size() - 1))) + ' ';
        if (text.empty()) lines.pop_back();
    }
    return lines;
}

/// Takes the lines from `next` on that are indented by at least `least`.
std::vector<Line> block(std::vector<IndentedLine>& lines, std::size_t& next, std::size_t least,
                        Problems& problems) {
    std::vector<Line> taken;
    const std::size_t first = next;
    while (next < lines.size() && lines[next].indent >= least) {
        auto& [indent, line] = lines[next++];
        // With indents 0, 4, 2, the last line is still under the first but differs from the
        // second, so it is reported and kept all the same.
        if (indent != lines[first].indent) problems.add(line.where, "the indent matches no line above");
        line.body = block(lines, next, indent + 1, problems);
        taken.push_back(std::move(line));
    }
    return taken;
}

}  // namespace

std::string_view Line::keyword() const {
    return std::string_view(text).substr(0, text.find(' '));
}

std::string_view Line::rest() const {
    return trimmed(std::string_view(text).substr(keyword().size()));
}

std::vector<Line> readLines(std::string_view source, const std::string& file, Problems& problems) {
    std::vector<IndentedLine> lines = joinedLines(source, file);
    std::size_t next = 0;
    return block(lines, next, 0, problems);
}

}  // namespace zest::pack
