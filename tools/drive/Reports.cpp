/*
 * Builds the JSON that answers questions about a running game, by reading clips and variables
 * without changing them. A clip is reported alone or as a tree of named clips, while the state
 * joins the game's variables with tables worked out on the spot. Each report is an object whose
 * fields can be merged into a larger answer.
 */
#include "drive/Reports.h"

#include <nlohmann/json.hpp>

#include "game/rules/Queues.h"
#include "game/rules/VideoPacks.h"

namespace zest {

// It stands outside the unnamed namespace because the JSON library looks it up through the
// namespace of Point, and that lookup does not enter an unnamed one.
static void to_json(Json& json, const Point& point) {
    json = {{"x", point.x}, {"y", point.y}};
}

namespace {

/// Clips without a name are left out, and their children take their place.
void addNamedChildren(const Clip& clip, Json& list) {
    for (const auto& child : clip.children()) {
        // The library name stands in only for a clip that was not placed. A placed clip without a
        // name stays nameless and is passed over.
        const std::string name =
            child->name().empty() && !child->isPlaced() ? std::string(child->libraryName()) : child->name();
        if (name.empty()) {
            // The same list is passed down, so a nameless clip that holds "a" and "b" puts both
            // beside its own siblings.
            addNamedChildren(*child, list);
            continue;
        }
        Json entry{{"name", name}, {"frame", child->frame()}, {"shown", child->shown()}};
        Json children = Json::array();
        addNamedChildren(*child, children);
        if (!children.empty()) entry["children"] = std::move(children);
        list.push_back(std::move(entry));
    }
}

/// By station and level. The present level's price has given way to "owned".
Json stationPrices(const SavedGame& saved) {
    Json prices = Json::array();
    for (const Station station : kStations) {
        Json& row = prices.emplace_back(kStationLevelPrices);
        // Levels count from 1 and the row from 0: at level 2 the second price becomes "owned".
        // Level 0 leaves the row as it is.
        if (const int level = saved.stationLevel(station); level > 0) row[level - 1] = "owned";
    }
    return prices;
}

/// The values that the game keeps in its rules, or works out when it needs them.
Json tablesOf(const VarClass& vars) {
    Json intervals = Json::array();
    // The first entry belongs to level 1, so the index is one less than the level.
    for (int level = 1; level <= kTopStationLevel; ++level) intervals.push_back(arrivalInterval(level));
    // The parentheses matter: they make one empty array for each station, where braces would make
    // a list of the count and an array.
    const Json noPrices(kStationCount, Json::array());
    return {{"_arrTimpAparitieLevel", intervals},
            {"_arrVideoPackNeed", kVideosNeeded},
            {"_arrPretStatii", vars._mcRoot ? stationPrices(*vars.saveDataObject) : noPrices},
            {"_taskAles", 0}};  // the current task is always the first
}

}  // namespace

Json clipReport(const Driver& driver, const Clip& clip) {
    // The bounds are measured on the stage and given as left, top, right and bottom, while "x" and
    // "y" are the clip's own position.
    const Rect bounds = clip.stageBounds();
    const auto* label = std::get_if<Label>(&clip.content());
    return {{"frame", clip.frame()},
            {"shown", clip.shown()},
            {"reachable", driver.pointOn(clip).has_value()},
            {"alpha", clip.alpha()},
            {"x", clip.x()},
            {"y", clip.y()},
            {"text", label ? label->words : ""},
            {"bounds", {bounds.x, bounds.y, bounds.right(), bounds.bottom()}}};
}

Json treeReport(const Clip& root) {
    // Made an array from the outset, so that a root without named clips gives [] and not null.
    Json tree = Json::array();
    addNamedChildren(root, tree);
    return {{"tree", tree}};
}

Json stateReport(const VarClass& vars) {
    Json state = tablesOf(vars);
// The macro uses the name twice, so key and variable cannot drift apart: FIELD(_vol) becomes
// state["_vol"] = vars._vol.
#define FIELD(name) state[#name] = vars.name
    // clang-format off
    FIELD(_appID); FIELD(_idLog); FIELD(_email); FIELD(_loginBol); FIELD(_saveDataBol);
    FIELD(_vol); FIELD(_volE); FIELD(_tipInter); FIELD(_tipInterLoad); FIELD(_videoBol);
    FIELD(_valXP); FIELD(_doubledXP); FIELD(_nrCoins); FIELD(_baniG);
    FIELD(_map); FIELD(_arrNrClientiStatie); FIELD(_arrTimpAparitie); FIELD(_arrOrdineClienti);
    FIELD(_nrCliente); FIELD(_statie); FIELD(_client);
    FIELD(_arrReteta); FIELD(_arrElemPuse); FIELD(_gresit);
    FIELD(_frameCoca); FIELD(_arrValueElem); FIELD(_arrFrameElem); FIELD(_arrPozElem);
    FIELD(_statieBol); FIELD(_shopTaskBol);
    FIELD(_cat); FIELD(_tmpElem); FIELD(_tmpOb); FIELD(_pretOb); FIELD(_tipOb); FIELD(_bolShop); FIELD(_frameAnt);
    FIELD(_statieTaskBol); FIELD(_bolExit); FIELD(_finLevel); FIELD(_modul);
    // clang-format on
#undef FIELD
    return {{"state", state}};
}

Json savedReport(const VarClass& vars) {
    // Without this test the next line would follow a null pointer.
    if (!vars.saveDataObject) throw std::runtime_error("no saved game is open");
    return {{"saved", vars.saveDataObject->store.data()}};
}

Json logReport(const Journal& journal) {
    return {{"views", journal.views}, {"sounds", journal.sounds}, {"requests", journal.requests}};
}

}  // namespace zest
