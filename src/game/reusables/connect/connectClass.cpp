/*
 * Keeps one player's record in memory and exchanges it whole with the server in form posts. The
 * constructor asks for the record, and `save` sends it. A save asked for while another is under
 * way is only noted, and starts once that one is answered. After the exit, `finishSaving` drives
 * the pending work itself.
 */
#include "game/reusables/connect/connectClass.h"

#include <thread>

#include "engine/Runtime.h"
#include "engine/core/JsonText.h"

namespace zest {
namespace {

constexpr Duration kTimeLimit = 5s;
constexpr Duration kGraceAtExit = 1500ms;

bool isAcknowledgement(const std::optional<std::string>& reply) {
    // Parsing does not throw here: text that is not JSON gives a discarded value, which is not
    // equal to 1.
    return reply && Json::parse(*reply, nullptr, false) == 1;
}

}  // namespace

connectClass::connectClass(Owner* parent, std::string server, std::string game, std::string user)
    : Emitter(parent),
      instanceServer(std::move(server)),
      instanceGame(std::move(game)),
      instanceUser(std::move(user)),
      _record(std::make_unique<Json>(Json::object())) {
    on(runtime().stage(), kAfterExit, [this] { finishSaving(); });
    get();
}

connectClass::~connectClass() = default;

void connectClass::get() {
    request(post("/get.php"), [this](const std::optional<std::string>& reply) {
        std::optional<Json> record = reply ? parseJsonObject(*reply) : std::nullopt;
        // A failed load leaves the record as it was. Moving into the same object keeps references
        // from `data()` valid.
        if (record) *_record = std::move(*record);
        dispatch(record ? LOADED : ERROR);
    });
}

void connectClass::save() {
    _saveAgain = _saving.active();
    // Several calls during one save lead to a single further save, which takes the record as it is
    // then.
    if (_saveAgain) return;

    const std::string record = jsonText(*_record);
    _saving = request(post("/save.php", {{"data", record}}), [this](const std::optional<std::string>& reply) {
        // Done whatever the reply was, so a failed save does not drop the newer record.
        if (_saveAgain) save();
        dispatch(isAcknowledgement(reply) ? SAVED : ERROR);
    });
}

void connectClass::finishSaving() {
    // The game clock has stopped for good, so the saves are driven from here.
    for (Duration waited{}; waited < kGraceAtExit; waited += kStep) {
        _saving.advance();
        // A follow-up save makes `_saving` active again, so the loop waits for it too, within the
        // same 1.5 s.
        if (!_saving.active()) return;
        std::this_thread::sleep_for(kStep);
    }
}

HttpRequest connectClass::post(const std::string& path, Form fields) const {
    fields.insert({{"instanceGame", instanceGame}, {"instanceUser", instanceUser}});
    return {.url = instanceServer + path,
            .body = encodeForm(fields),
            .contentType = kFormType,
            .timeLimit = kTimeLimit};
}

}  // namespace zest
