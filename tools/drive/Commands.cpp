#include "drive/Commands.h"

#include <cmath>
#include <map>
#include <sstream>

#include "drive/Reports.h"
#include "engine/core/JsonText.h"

namespace zest {
namespace {

/// The words after a command, taken one by one.
class Arguments {
public:
    explicit Arguments(std::istream& line) : _line(line) {}

    bool more() { return !(_line >> std::ws).eof(); }

    std::string word() {
        std::string word;
        if (!(_line >> word)) throw std::runtime_error("an argument is missing");
        return word;
    }

    std::string rest() {
        std::string first = word();
        std::string others;
        std::getline(_line, others);
        return first + others;
    }

    double number() {
        constexpr double kLargest = 1e9;
        const std::string text = word();
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        if (*end != '\0' || !(std::abs(value) <= kLargest))
            throw std::runtime_error(text + " is not a usable number");
        return value;
    }

    Point point() { return {number(), number()}; }

    Duration milliseconds() {
        const double count = number();
        if (count < 0) throw std::runtime_error("time cannot run backwards");
        return 1ms * count;
    }

private:
    std::istream& _line;
};

AdvertMode advertMode(const std::string& word) {
    static const std::map<std::string, AdvertMode> kModes{
        {"none", AdvertMode::None}, {"watch", AdvertMode::Watch}, {"skip", AdvertMode::Skip}, {"show", AdvertMode::Show}};
    const auto mode = kModes.find(word);
    if (mode == kModes.end()) throw std::runtime_error("there is no advert mode " + word);
    return mode->second;
}

using Deed = void (*)(Driver&, Arguments&);
using Question = Json (*)(Driver&, Arguments&);

// clang-format off
const std::map<std::string, Deed> kDeeds{
    {"wait",       [](Driver& d, Arguments& a) { d.wait(a.milliseconds()); }},
    {"until",      [](Driver& d, Arguments& a) { const auto path = a.word();
                                                 d.until(path, a.more() ? a.milliseconds() : 10s); }},
    {"tap",        [](Driver& d, Arguments& a) { d.tap(a.word()); }},
    {"drag",       [](Driver& d, Arguments& a) { const auto from = a.word(); d.drag(from, a.word()); }},
    {"down",       [](Driver& d, Arguments& a) { d.down(a.point()); }},
    {"move",       [](Driver& d, Arguments& a) { d.move(a.point()); }},
    {"up",         [](Driver& d, Arguments&)   { d.up(); }},
    {"back",       [](Driver& d, Arguments&)   { d.back(); }},
    {"background", [](Driver& d, Arguments&)   { d.setInFront(false); }},
    {"foreground", [](Driver& d, Arguments&)   { d.setInFront(true); }},
    {"tilt",       [](Driver& d, Arguments& a) { d.tilt(a.number()); }},
    {"skip",       [](Driver& d, Arguments& a) { d.skip(1h * a.number()); }},
    {"adverts",    [](Driver& d, Arguments& a) { d.setAdverts(advertMode(a.word())); }},
    {"shot",       [](Driver& d, Arguments& a) { d.shot(a.rest()); }},
    {"quit",       [](Driver& d, Arguments&)   { d.quit(); }},
};

const std::map<std::string, Question> kQuestions{
    {"clip",  [](Driver& d, Arguments& a) { return clipReport(d, d.clip(a.word())); }},
    {"tree",  [](Driver& d, Arguments& a) { return treeReport(a.more() ? d.clip(a.word()) : d.runtime().stage()); }},
    {"state", [](Driver& d, Arguments&)   { return stateReport(d.vars()); }},
    {"saved", [](Driver& d, Arguments&)   { return savedReport(d.vars()); }},
    {"log",   [](Driver& d, Arguments&)   { return logReport(std::exchange(d.journal, {})); }},
};
// clang-format on

Json answer(Driver& driver, const std::string& line) {
    std::istringstream words{line};
    std::string command;
    words >> command;
    Arguments arguments{words};
    if (kQuestions.contains(command)) return kQuestions.at(command)(driver, arguments);
    if (!kDeeds.contains(command)) throw std::runtime_error("there is no command \"" + command + "\"");
    kDeeds.at(command)(driver, arguments);
    return Json::object();
}

}  // namespace

std::string runCommand(Driver& driver, const std::string& line) {
    // Written by hand so that "ok" comes first.
    try {
        const Json fields = answer(driver, line);
        return fields.empty() ? R"({"ok":true})" : R"({"ok":true,)" + jsonText(fields).substr(1);
    } catch (const std::exception& error) {
        return R"({"ok":false,"error":)" + jsonText(error.what()) + "}";
    }
}

}  // namespace zest
