#pragma once

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DrawList.h"
#include "engine/library/Bitmap.h"
#include "platform/sdl/SdlHandles.h"

namespace zest {

/// Words as pixels, and where they lie about their field's origin.
struct SetWords {
    Bitmap bitmap;
    Rect rect;
};

/// Sets the words of text fields: wraps them, shrinks them until they fit, and outlines them.
class Typesetter {
public:
    explicit Typesetter(std::shared_ptr<const PackedFile> font);
    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;
    ~Typesetter();

    /// `density` is pixels to one unit of the field.
    SetWords set(const Label& label, double density);

private:
    TTF_Font* face(int size, int outline);
    /// At the measuring size.
    int widthOf(const std::string& line);
    std::vector<std::string> wrap(const std::string& words, double widest);
    /// The largest size at which the words fit their field, and their lines at that size.
    std::pair<double, std::vector<std::string>> fit(const Label& label);

    std::shared_ptr<const PackedFile> _font;
    std::map<std::pair<int, int>, Owned<TTF_Font, TTF_CloseFont>> _faces;
};

}  // namespace zest
