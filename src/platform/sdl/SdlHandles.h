#pragma once

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/core/Owned.h"

namespace zest {

using SurfaceHandle = Owned<SDL_Surface, SDL_FreeSurface>;
using TextureHandle = Owned<SDL_Texture, SDL_DestroyTexture>;
using RendererHandle = Owned<SDL_Renderer, SDL_DestroyRenderer>;

/// Passes on what an SDL call made, or throws SDL's reason why it did not.
template <class T>
T* made(T* object, const char* what) {
    if (!object) throw std::runtime_error(std::string("cannot ") + what + ": " + SDL_GetError());
    return object;
}

}  // namespace zest
