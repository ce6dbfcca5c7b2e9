/*
 * Moves the map by the player's pointer or by a tween. downLobby records when and where a press
 * began, isTap compares the release with that record, and upLobby forgets it when a release
 * reaches the stage.
 */
#include "game/specialized/lobby/map/MapDrag.h"

#include "game/rules/MapGesture.h"
#include "game/specialized/lobby/RestaurantGame.h"

namespace zest {
namespace {

// Half is 625: with the origin at x 625 the map's left edge lies at 0, the furthest right it may
// go.
constexpr double kMapSize = 1250;  // on the stage, about the map's origin
/// Within these the map always covers the whole stage.
constexpr Rect kDragLimits =
    Rect::between({kStage.width - kMapSize / 2, kStage.height - kMapSize / 2}, {kMapSize / 2, kMapSize / 2});

}  // namespace

MapDrag::MapDrag(RestaurantGame& lobby) : LobbyPart(lobby), _holder(lobby["mcL"]) {
    _holder.setSlides(true);
    on(runtime().stage(), kRelease, [this] { upLobby(); });
}

void MapDrag::downLobby(const Event& press) {
    _glide.cancel();
    _press = Press{press.time, _holder.position()};
    runtime().pointer().drag(_holder, kDragLimits);
}

bool MapDrag::isTap(const Event& release) const {
    return _press && isStationTap(release.time - _press->time, _holder.position() - _press->mapPosition);
}

void MapDrag::scrollTo(Point position) {
    upLobby();
    _glide.cancel();
    _holder.setPosition(position);
}

void MapDrag::glideTo(Point position) {
    _glide = tween(_holder, {.x = position.x, .y = position.y}, 0.5s);
}

void MapDrag::glide(const Clip& onMap, Point to) {
    // An item at (700, 500) meant for (512, 200) shifts the map by (-188, -300); clamping may stop
    // it short near the map's edge.
    glideTo(kDragLimits.clamp(_holder.position() + to - onMap.stageTransform().position));
}

void MapDrag::upLobby() {
    _press.reset();
    runtime().pointer().drop(_holder);
}

}  // namespace zest
