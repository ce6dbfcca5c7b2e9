#pragma once

#include <SDL_ttf.h>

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
    using Face = Owned<TTF_Font, TTF_CloseFont>;
    struct SizedFace {
        Face face;
        int size = 0;
        int outline = 0;
    };

    /// One face serves every size: a face of this font holds nearly half a megabyte, and changing its size
    /// is quick. Outlines have a face of their own, as each line is stamped with both.
    TTF_Font* face(int size, int outline);
    /// Opens the face when first asked for it, as many lists bring no font.
    TTF_Font* sized(SizedFace& face, int size, int outline);
    /// At the measuring size.
    int widthOf(const std::string& line);
    std::vector<std::string> wrap(const std::string& words, double widest);
    /// The largest size at which the words fit their field, and their lines at that size.
    std::pair<double, std::vector<std::string>> fit(const Label& label);

    std::shared_ptr<const PackedFile> _font;
    SizedFace _measuring;  // which stays at one size, as words are measured again and again
    SizedFace _plain;
    SizedFace _outlined;
};

}  // namespace zest
