/*
 * Turns one line of text into one call on the driver and its outcome into one line of JSON. The
 * first word picks an entry from one of two tables: questions return a report, deeds return
 * nothing and are answered with a bare "ok". The entry's limit is checked as the remaining words
 * are read, and its function then takes them in order. Whatever throws on the way, from a bad word
 * to an error in the game, becomes an answer with "ok" false.
 */
#include "drive/Commands.h"

#include <cmath>
#include <deque>
#include <iterator>
#include <map>
#include <sstream>

#include "drive/Reports.h"
#include "engine/core/JsonText.h"

namespace zest {
namespace {

/// The words after a command, taken one by one.
class Arguments {
public:
    /// Throws if there are more than `most`, before the command has done anything.
    Arguments(std::istream& line, std::size_t most)
        : _words(std::istream_iterator<std::string>{line}, std::istream_iterator<std::string>{}) {
        // Only a surplus is found here. A missing word is found by word(), and the functions in
        // the tables take their words before they act on the driver.
        if (_words.size() > most) throw std::runtime_error("there are too many arguments");
    }

    bool more() const { return !_words.empty(); }

    std::string word() {
        if (!more()) throw std::runtime_error("an argument is missing");
        std::string first = std::move(_words.front());
        _words.pop_front();
        return first;
    }

    // The words were split at white space, so a run of spaces comes back as a single one.
    std::string rest() {
        std::string words = word();
        while (more()) words += " " + word();
        return words;
    }

    double number() {
        constexpr double kLargest = 1e9;
        const std::string text = word();
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        // The whole word must be a number: for "12ms" the end stands at the "m", and it is
        // refused. The comparison is negated so that NaN, which compares false with everything, is
        // refused along with infinity.
        if (*end != '\0' || !(std::abs(value) <= kLargest)) {
            throw std::runtime_error(text + " is not a usable number");
        }
        return value;
    }

    // Braces fix the order of evaluation from left to right, so x takes the first word and y the
    // second.
    Point point() { return {number(), number()}; }

    Duration milliseconds() {
        const double count = number();
        if (count < 0) throw std::runtime_error("time cannot run backwards");
        return 1ms * count;
    }

private:
    std::deque<std::string> _words;
};

AdvertMode advertMode(const std::string& word) {
    static const std::map<std::string, AdvertMode> kModes{{"none", AdvertMode::None},
                                                          {"watch", AdvertMode::Watch},
                                                          {"skip", AdvertMode::Skip},
                                                          {"show", AdvertMode::Show}};
    const auto mode = kModes.find(word);
    if (mode == kModes.end()) throw std::runtime_error("there is no advert mode " + word);
    return mode->second;
}

// One entry of a table. The functions are lambdas without captures, so plain pointers hold them
// and all they work on comes in as arguments.
template <class Result>
struct Command {
    std::size_t mostArguments;
    Result (*function)(Driver&, Arguments&);

    Result run(Driver& driver, std::istream& words) const {
        Arguments arguments{words, mostArguments};
        return function(driver, arguments);
    }
};

// No list of words can be longer, so the check in Arguments never fails and a file name may
// contain spaces.
constexpr std::size_t kAny = SIZE_MAX;

// clang-format off
const std::map<std::string, Command<void>> kDeeds{
    {"wait",       {1, [](Driver& d, Arguments& a) { d.wait(a.milliseconds()); }}},
    {"until",      {2, [](Driver& d, Arguments& a) { const auto path = a.word();
                                                     // The path is taken in a statement of its own, since
                                                     // the arguments of a call may be evaluated in any
                                                     // order and the time could otherwise take the first
                                                     // word.
                                                     d.until(path, a.more() ? a.milliseconds() : 10s); }}},
    {"tap",        {1, [](Driver& d, Arguments& a) { d.tap(a.word()); }}},
    {"drag",       {2, [](Driver& d, Arguments& a) { const auto from = a.word(); d.drag(from, a.word()); }}},
    {"down",       {2, [](Driver& d, Arguments& a) { d.down(a.point()); }}},
    {"move",       {2, [](Driver& d, Arguments& a) { d.move(a.point()); }}},
    {"up",         {0, [](Driver& d, Arguments&)   { d.up(); }}},
    {"back",       {0, [](Driver& d, Arguments&)   { d.back(); }}},
    {"background", {0, [](Driver& d, Arguments&)   { d.setInFront(false); }}},
    {"foreground", {0, [](Driver& d, Arguments&)   { d.setInFront(true); }}},
    {"tilt",       {1, [](Driver& d, Arguments& a) { d.tilt(a.number()); }}},
    {"skip",       {1, [](Driver& d, Arguments& a) { d.skip(1h * a.number()); }}},
    {"adverts",    {1, [](Driver& d, Arguments& a) { d.setAdverts(advertMode(a.word())); }}},
    {"shot",    {kAny, [](Driver& d, Arguments& a) { d.shot(a.rest()); }}},
    {"quit",       {0, [](Driver& d, Arguments&)   { d.quit(); }}},
};

// The exchange in "log" empties the journal, so each such answer covers only what came after the
// last one.
const std::map<std::string, Command<Json>> kQuestions{
    {"clip",  {1, [](Driver& d, Arguments& a) { return clipReport(d, d.clip(a.word())); }}},
    {"tree",  {1, [](Driver& d, Arguments& a) { return treeReport(a.more() ? d.clip(a.word())
                                                                           : d.runtime().stage()); }}},
    {"state", {0, [](Driver& d, Arguments&)   { return stateReport(d.vars()); }}},
    {"saved", {0, [](Driver& d, Arguments&)   { return savedReport(d.vars()); }}},
    {"log",   {0, [](Driver& d, Arguments&)   { return logReport(std::exchange(d.journal, {})); }}},
};
// clang-format on

Json answer(Driver& driver, const std::string& line) {
    // An empty line leaves the command empty, which is in neither table and so ends as an unknown
    // command.
    std::istringstream words{line};
    std::string command;
    words >> command;
    if (kQuestions.contains(command)) return kQuestions.at(command).run(driver, words);
    if (!kDeeds.contains(command)) throw std::runtime_error("there is no command \"" + command + "\"");
    kDeeds.at(command).run(driver, words);
    return Json::object();
}

}  // namespace

std::string runCommand(Driver& driver, const std::string& line) {
    // Written by hand so that "ok" comes first.
    try {
        const Json fields = answer(driver, line);
        // The report's own opening brace is cut off and replaced: {"tree":[]} becomes
        // {"ok":true,"tree":[]}. A report without fields has nothing to follow the comma, hence
        // the separate case.
        return fields.empty() ? R"({"ok":true})" : R"({"ok":true,)" + jsonText(fields).substr(1);
    } catch (const std::exception& error) {
        return R"({"ok":false,"error":)" + jsonText(error.what()) + "}";
    }
}

}  // namespace zest
