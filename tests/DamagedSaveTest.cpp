#include "engine/core/JsonText.h"
#include "monkey/Monkey.h"
#include "monkey/Starts.h"
#include "support/Cook.h"
#include "support/GameTest.h"

namespace zest {
namespace {

const std::string kFile = std::string(Guest::kName) + ".json";

/// Values of the wrong type or out of range, for a whole key or for each cell of a list.
const Json kNonsense = Json::parse(R"([
    null, true, "text", "video", "owned", -5, 0, 0.5, 3, 1e300, 18446744073709551615, [], {"a": 1},
    [-1, [1e99, "x"], null], "0000-01-01T00:00:00Z", "9999-12-31T23:59:59.999Z"])");

Json withEveryCell(Json list, const Json& value) {
    if (!list.is_array()) return value;
    for (Json& entry : list) entry = withEveryCell(entry, value);
    return list;
}

class DamagedSave : public GameTest, public testing::WithParamInterface<int> {
protected:
    /// Writes a save in the middle of a career, with each key as `damage` leaves it.
    void writeDamaged(const std::function<Json(const Json& sound)>& damage) {
        prepare(*this, Start::MidGame);
        Json record = Json::parse(folder.read(kFile));
        record.update({{"timeSpin", "2026-03-10T08:00:00Z"}, {"timeCrates", "2026-03-10T08:00:00Z"}});
        for (Json& value : record) value = damage(value);
        folder.write(kFile, jsonText(record));
    }

    /// Through the shop, the daily prizes and a customer, and then at random.
    void playThrough() {
        Monkey monkey{player, static_cast<std::uint64_t>(GetParam())};
        monkey.play(0);  // through the tutorial, if the damage has brought it back
        browseShop();
        for (const char* button : {"btSpin", "btCrate", "btGames"}) {
            press(button);
            press("btX");
        }
        start();
        enter(Station::Food);
        if (player.shown("mcSageata")) Cook{player}.followArrow();
        press("popEndDay.bt_exit", 200s);
        monkey.play(60);
    }

    void browseShop() {
        press("btShop");
        for (const char* step :
             {"cat_dec.bt_0", "bt_back", "cat_dec.bt_1", "bt_back", "cat_dec.bt_2", "bt_st",
              "cat_statii.bt_0", "bt_el", "cat_elem.bt_0", "bt_bank", "bt_close"}) {
            press(step);
        }
    }
};

TEST_P(DamagedSave, StillPlays) {
    // Each key moves on through the table from its own place, so over all the runs it gets every value.
    writeDamaged([turn = GetParam()](const Json& sound) mutable {
        const Json& value = kNonsense[++turn % kNonsense.size()];
        return turn / kNonsense.size() % 2 == 0 ? value : withEveryCell(sound, value);
    });
    SCOPED_TRACE(folder.read(kFile));
    playThrough();
}

INSTANTIATE_TEST_SUITE_P(EveryKey, DamagedSave, testing::Range(0, 2 * static_cast<int>(kNonsense.size())));

}  // namespace
}  // namespace zest
