#pragma once

#include "game/specialized/lobby/LobbyPart.h"

namespace zest {

/// Moves the map under the player's finger, and tells a tap on a station from a drag that ends on one.
class MapDrag final : public LobbyPart {
public:
    static constexpr Point kOpeningView{540, 370};

    explicit MapDrag(RestaurantGame& lobby);

    /// Starts a drag.
    void downLobby(const Event& press);
    /// Whether this release ends a press on the map that was meant as a tap.
    bool isTap(const Event& release) const;
    /// Ends any drag and puts the map's origin at a point of the stage.
    void scrollTo(Point position);
    /// Slides the map's origin to a point of the stage.
    void glideTo(Point position);
    /// Slides the map until something on it is as near a point of the stage as it can get.
    void glide(const Clip& onMap, Point to);

private:
    struct Press {
        Duration time;
        Point mapPosition;
    };

    void upLobby();

    Clip& _holder;
    std::optional<Press> _press;
    Job _glide;
};

}  // namespace zest
