#pragma once

#include <memory>
#include <optional>

namespace zest {

/// The things in the lobby that answer the player.
enum class Control {
    MapDrag,
    Station,
    Decoration,
    TaskStrip,
    ShopButton,
    CoinCounter,
    MapSwitch,
    BonusButton
};

/// Keeps the lobby deaf until it is released, replaced or destroyed. `InputGate::hold` gives them out.
class InputHold {
public:
    InputHold() = default;
    InputHold(InputHold&&) = default;
    InputHold& operator=(InputHold&&) = default;

    void release() { _terms.reset(); }
    explicit operator bool() const { return _terms != nullptr; }

private:
    friend class InputGate;

    struct Terms {
        std::optional<Control> spared;
    };

    std::shared_ptr<const Terms> _terms;
};

}  // namespace zest
