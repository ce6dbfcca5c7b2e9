#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/library/Bytes.h"
#include "engine/library/ClipData.h"

namespace zest {

struct Picture {
    std::uint64_t key = 0;  // equal keys mean equal pixels, also across packs
    Rect rect;              // where it lies about its origin, in stage pixels
    int width = 0;          // of the bitmap
    int height = 0;
    bool opaque = false;  // no pixel lets anything through
    Bytes packed;         // see Bitmap.h
};

struct Sound {
    std::string name;
    double seconds = 0;
    Bytes ogg;
};

struct PackedFile {
    std::string name;
    Bytes bytes;
};

/// All the content of one module. The launcher's pack also holds the font, as the file "font".
struct Pack {
    std::vector<ClipData> clips;
    std::vector<Picture> pictures;
    std::vector<Sound> sounds;
    std::vector<PackedFile> files;
};

std::string writePack(const Pack& pack);
/// Throws if the bytes are not, to the last, what `writePack` wrote. The pack's pictures, sounds and files
/// stay in `bytes`, which lie within what `whole` keeps.
Pack readPack(std::shared_ptr<const void> whole, std::string_view bytes);
Pack readPack(std::string bytes);

}  // namespace zest
