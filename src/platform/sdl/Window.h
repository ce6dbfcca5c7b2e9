#pragma once

#include <optional>

#include "engine/core/Owned.h"
#include "platform/sdl/Canvas.h"
#include "platform/sdl/Tilt.h"

namespace zest {

/// The game's window with the stage stretched over it, and the real device behind it. It notes when the
/// display goes, rather than let that end the process.
class Window final : public Device {
public:
    enum class Mode { FullScreen, Windowed };

    explicit Window(Mode mode);

    Date date() const override;
    bool hasAccelerometer() const override { return _tilt.hasAccelerometer(); }
    void setKeepAwake(bool awake) override;
    void setQuality(Quality quality) override;
    void setPointerShown(bool shown) override;
    /// Opens web addresses only, since links can come from a server.
    void openLink(const std::string& url) override;
    /// Once the next frame is shown, drops the textures that it does not need, and gives the heap's free
    /// pages back.
    void releaseMemory() override { _releaseMemory = true; }

    /// Draws nothing while the window is minimised, or if it shows the stage as it is already.
    void show(const Clip& stage);
    /// What the window showed is lost, and must be drawn again.
    void invalidate() { _canvas->invalidate(); }
    /// So are all textures.
    void resetCanvas() { _canvas.emplace(_renderer.get()); }

    void setIcon(Bitmap icon);
    void setHandCursor(bool hand);
    Point toStage(int x, int y) const;
    double tilt(const Pointer& pointer) const { return _tilt.read(pointer, _window.get()); }

private:
    Owned<SDL_Window, SDL_DestroyWindow> _window;
    RendererHandle _renderer;
    std::optional<Canvas> _canvas;
    Owned<SDL_Cursor, SDL_FreeCursor> _hand{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)};
    Tilt _tilt;
    Quality _quality = Quality::High;
    bool _releaseMemory = false;
};

}  // namespace zest
