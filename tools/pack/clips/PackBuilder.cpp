/*
 * Compiles clips on demand and numbers them and the pictures by their position in two vectors. A
 * call is bound to its parameters, and the resulting values with the name decide whether an
 * existing clip is reused or the body is unrolled and compiled, which may come back here for the
 * clips it uses. Numbers stay valid because the vectors only grow.
 */
#include "pack/clips/PackBuilder.h"

#include <algorithm>
#include <optional>

#include "pack/clips/ClipCompiler.h"
#include "pack/script/Unroll.h"

namespace zest::pack {
namespace {

/// What the call gives for each parameter, by place or as `name=value`.
std::vector<std::optional<std::string>> givenArguments(const Call& call, const Definition& definition) {
    const auto& parameters = definition.parameters;
    if (call.arguments.size() > parameters.size()) {
        throw Mistake("too many arguments for " + std::string(definition.line.rest()));
    }
    std::vector<std::optional<std::string>> given(parameters.size());
    for (std::size_t i = 0; i < call.arguments.size(); ++i) {
        const auto [name, value] = toAssignment(call.arguments[i]);
        const auto named = std::ranges::find(parameters, name, leadingName);
        // With parameters `w=10` and `h`, an empty first argument leaves `w` to its default of 10.
        const bool leftToDefault = value.empty() && !toAssignment(parameters[i]).name.empty();
        if (named != parameters.end()) {
            given[named - parameters.begin()] = unquoted(value);
        } else if (!leftToDefault) {
            given[i] = unquoted(call.arguments[i]);
        }
    }
    return given;
}

/// Sets every parameter in `scope` and returns their values.
std::vector<std::string> bind(const Call& call, const Definition& definition, Scope& scope) {
    std::vector<std::string> values;
    for (const auto& given : givenArguments(call, definition)) {
        const std::string& parameter = definition.parameters[values.size()];
        const Assignment fallback = toAssignment(parameter);
        if (!given && fallback.name.empty()) throw Mistake(cited(call.name) + " needs " + cited(parameter));
        // One value is pushed a round, so `values.size()` above is the parameter's index. Earlier
        // parameters are already in the scope, and a default may read them.
        values.push_back(given ? *given : unquoted(scope.filled(fallback.value)));
        scope.set(std::string(leadingName(parameter)), values.back());
    }
    return values;
}

}  // namespace

int PackBuilder::use(const std::string& call) {
    const Call parsed = toCall(call);
    const Definition& definition = _catalogue.clip(parsed.name);
    Scope scope(&_catalogue.constants());
    std::vector<std::string> identity = pack::bind(parsed, definition, scope);
    // Defaults are filled in by now, so with `w=10` the calls `NAME` and `NAME(10)` share one
    // clip.
    identity.push_back(parsed.name);
    if (const auto known = _instances.find(identity); known != _instances.end()) return known->second;

    // A template may hold itself with other arguments, as a frame within a frame does, but not without end.
    constexpr std::size_t kDeepest = 8;
    if (_compiling.count(parsed.name) == (parsed.arguments.empty() ? 1 : kDeepest)) {
        throw Mistake(cited(parsed.name) + " contains itself");
    }
    const auto entry = _compiling.insert(parsed.name);
    ClipData clip = compileClip(unrolled(definition.line.body, scope, _problems), *this);
    // Erases one entry; erasing by name would also drop the outer compilations of the same
    // template.
    _compiling.erase(entry);

    clip.name = parsed.name;
    return _instances[identity] = add(std::move(clip));
}

int PackBuilder::add(ClipData clip) {
    _clips.push_back(std::move(clip));
    return static_cast<int>(_clips.size()) - 1;
}

int PackBuilder::add(Recipe picture) {
    const auto [entry, isNew] =
        _pictureNumbers.try_emplace(picture.key(), static_cast<int>(_pictures.size()));
    // The number was taken from the size before this push, which is the index the new picture
    // gets. For a known key the recipe is dropped.
    if (isNew) _pictures.push_back(std::move(picture));
    return entry->second;
}

void PackBuilder::exportAs(int clip, const std::string& name) {
    // Other clips may refer to this number, so a different name goes to a copy and the original
    // keeps its own.
    if (_clips[clip].name != name) clip = add(ClipData(_clips[clip]));
    _clips[clip].name = name;
    _clips[clip].exported = true;
}

}  // namespace zest::pack
