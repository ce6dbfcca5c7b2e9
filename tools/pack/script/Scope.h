#pragma once

#include <map>
#include <string>
#include <string_view>

namespace zest::pack {

/// The names that `{...}` can read at one place: its own, then those of the scope around it.
class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : _outer(outer) {}

    void set(const std::string& name, std::string value) { _values[name] = std::move(value); }
    /// Throws a `Mistake` if the name is unknown.
    const std::string& valueOf(std::string_view name) const;
    /// The text with each `{...}` replaced by its value, the innermost first.
    std::string filled(std::string_view text) const;

private:
    const Scope* _outer;
    std::map<std::string, std::string, std::less<>> _values;
};

}  // namespace zest::pack
