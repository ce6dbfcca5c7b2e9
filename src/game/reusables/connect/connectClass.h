#pragma once

#include <memory>
#include <string>

#include "engine/core/Emitter.h"
#include "engine/core/Form.h"
#include "engine/platform/Stores.h"

namespace zest {

/// The server mirror: a store that holds one player's record on the save server. It starts to load the record
/// as soon as it is made, and answers with `LOADED` or `ERROR`. A flush sends the whole record back.
///
/// Only one save is under way at a time, and the newest record follows it, so the server cannot be left with
/// an older one by requests that overtake each other.
class connectClass final : public Emitter, public Store {
public:
    static constexpr std::string_view LOADED = "connectloaded";
    static constexpr std::string_view SAVED = "connectsaved";
    static constexpr std::string_view ERROR = "connecterror";

    connectClass(Owner* parent, std::string server, std::string game, std::string user);
    ~connectClass() override;

    Json& data() override { return *_record; }
    void flush() override { save(); }

    void save();

private:
    void get();
    void finishSaving();
    HttpRequest post(const std::string& path, Form fields = {}) const;

    std::string instanceServer;
    std::string instanceGame;
    std::string instanceUser;
    std::unique_ptr<Json> _record;
    Job _saving;
    bool _saveAgain = false;
};

}  // namespace zest
