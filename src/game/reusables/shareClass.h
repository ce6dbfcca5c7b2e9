#pragma once

#include <optional>
#include <string>

#include "game/reusables/ui/Buttons.h"
#include "game/reusables/ui/Component.h"

namespace zest {

/// A postcard of the dish just served and its customer, which the player may post for a few coins, once.
/// After a customer who left unserved there is only a message.
class shareClass final : public Component {
public:
    static constexpr std::string_view kClosePopShare = "closePopShare";

    shareClass(VarClass& vars, Station station, int customer, bool timedOut = false);

private:
    void armButtons();
    void share();
    void showOffline();
    void upload();
    void openDialog(const std::string& pictureAddress);
    void reward();

    Clip& _popup;
    Buttons _buttons{this, kPress, Buttons::WhenOff::Dimmed};
    Owner _dialog{this};
    const Station _station;
    std::optional<std::string> _uploadedTo;
    bool _shared = false;
};

}  // namespace zest
