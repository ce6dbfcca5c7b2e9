#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace zest {

using Json = nlohmann::json;

/// One JSON object that outlives the run. It is read and changed in memory; what it holds is outside input.
class Store {
public:
    virtual ~Store() = default;

    virtual Json& data() = 0;
    /// Writes the object if it has changed. Never throws: a failure is logged, and the next flush tries
    /// again.
    virtual void flush() = 0;
};

class Stores {
public:
    virtual ~Stores() = default;

    /// The same name gives the same store, which lasts as long as this object. Any text is a safe name.
    virtual Store& open(const std::string& name) = 0;
    virtual void flushAll() = 0;
};

}  // namespace zest
