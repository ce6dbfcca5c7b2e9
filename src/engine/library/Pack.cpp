/*
 * Turns a Pack into bytes and back from a single description of its layout. Writer and Reader copy
 * scalars as raw bytes and pass structures to `fields`, which calls them back with the members in
 * order, so the two must treat each type alike. Reading compares the magic and the checksum before
 * it parses the contents, and leaves blobs where they are, as views that share ownership of the
 * file.
 */
#include "engine/library/Pack.h"

#include <concepts>
#include <cstring>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Hash.h"

// A pack is its magic, its fields in the order given below, and a hash of those fields.

namespace zest {
namespace {

constexpr std::string_view kMagic = "ZESTPAK1";

// Ignores const, so that one `fields` serves both the Writer, which passes const values, and the
// Reader, which fills them in.
template <class T, class Plain>
concept Is = std::same_as<std::remove_const_t<T>, Plain>;

// clang-format off
void fields(auto& io, Is<Point> auto& v) { io(v.x, v.y); }
void fields(auto& io, Is<Rect> auto& v) { io(v.x, v.y, v.width, v.height); }
void fields(auto& io, Is<Transform> auto& v) { io(v.position, v.scale, v.rotation); }
void fields(auto& io, Is<Colour> auto& v) { io(v.red, v.green, v.blue); }
void fields(auto& io, Is<Key> auto& v) { io(v.frame, v.value, v.ease); }
void fields(auto& io, Is<Track> auto& v) { io(v.property, v.keys); }
void fields(auto& io, Is<TextStyle> auto& v) { io(v.size, v.width, v.lines, v.align, v.colour, v.outlined); }
void fields(auto& io, Is<part::Nested> auto& v) { io(v.clip); }
void fields(auto& io, Is<part::Picture> auto& v) { io(v.picture); }
void fields(auto& io, Is<part::Text> auto& v) { io(v.words, v.style); }
void fields(auto& io, Is<part::Fill> auto& v) { io(v.rect, v.colour); }
void fields(auto& io, Is<part::Tiles> auto& v) { io(v.picture, v.rect); }
void fields(auto& io, Is<part::Area> auto& v) { io(v.rect); }
void fields(auto& io, Is<part::Mask> auto& v) { io(v.rect); }
void fields(auto& io, Is<part::Scroll> auto& v) { io(v.rect); }
void fields(auto& io, Is<Placement> auto& v) {
    io(v.name, v.part, v.firstFrame, v.lastFrame, v.transform, v.alpha, v.visible, v.takesInput, v.startFrame,
       v.tracks);
}
void fields(auto& io, Is<Cue> auto& v) { io(v.frame, v.label, v.event, v.stops); }
void fields(auto& io, Is<ClipData> auto& v) {
    io(v.name, v.exported, v.frames, v.plays, v.button, v.box, v.children, v.cues);
}
void fields(auto& io, Is<Picture> auto& v) { io(v.key, v.rect, v.width, v.height, v.opaque, v.packed); }
void fields(auto& io, Is<Sound> auto& v) { io(v.name, v.seconds, v.ogg); }
void fields(auto& io, Is<PackedFile> auto& v) { io(v.name, v.bytes); }
void fields(auto& io, Is<Pack> auto& v) { io(v.clips, v.pictures, v.sounds, v.files); }
// clang-format on

[[noreturn]] void damaged() {
    throw std::runtime_error("it is damaged");
}

class Writer {
public:
    std::string bytes;

    void operator()(const auto&... values) { (put(values), ...); }

private:
    template <class T>
    void put(const T& value) {
        // Enums and bools are scalars too. Bytes go out in the machine's own order, so the reading
        // machine must share it.
        if constexpr (std::is_scalar_v<T>) {
            bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        } else {
            fields(*this, value);
        }
    }
    void put(std::string_view text) {
        put(static_cast<std::uint32_t>(text.size()));
        bytes += text;
    }
    // Without this overload and the next, the template would be the better match for these types
    // and look for a `fields` that they lack.
    void put(const std::string& text) { put(std::string_view{text}); }
    void put(const Bytes& blob) { put(std::string_view{blob}); }
    template <class T>
    void put(const std::vector<T>& list) {
        put(static_cast<std::uint32_t>(list.size()));
        for (const T& entry : list) put(entry);
    }
    // An absent box still writes a rectangle, so the Reader takes one in either case.
    void put(const std::optional<Rect>& box) { (*this)(box.has_value(), box.value_or(Rect{})); }
    void put(const Part& part) {
        // The index is stored, so the order of the kinds in Part belongs to the format: moving one
        // changes how existing packs read.
        put(static_cast<std::uint8_t>(part.index()));
        std::visit([this](const auto& kind) { put(kind); }, part);
    }
};

class Reader {
public:
    /// `bytes` lies within `whole`.
    Reader(std::shared_ptr<const void> whole, std::string_view bytes)
        : _whole(std::move(whole)), _left(bytes) {}

    void operator()(auto&... values) { (get(values), ...); }

private:
    std::string_view take(std::size_t count) {
        // All reads come through here, so running out of bytes throws instead of reading past the
        // end.
        if (count > _left.size()) damaged();
        const std::string_view taken = _left.substr(0, count);
        _left.remove_prefix(count);
        return taken;
    }
    template <class T>
    T next() {
        T value{};
        get(value);
        return value;
    }
    template <class T>
    void get(T& value) {
        if constexpr (std::is_scalar_v<T>) {
            std::memcpy(&value, take(sizeof value).data(), sizeof value);
        } else {
            fields(*this, value);
        }
    }
    void get(std::string& text) { text = take(next<std::uint32_t>()); }
    // The blob points into the file and holds a share of it, whereas text is copied out.
    void get(Bytes& blob) { blob = Bytes{_whole, take(next<std::uint32_t>())}; }
    template <class T>
    void get(std::vector<T>& list) {
        list.resize(next<std::uint32_t>());
        for (T& entry : list) get(entry);
    }
    void get(std::optional<Rect>& box) {
        const bool declared = next<bool>();
        const Rect rect = next<Rect>();
        if (declared) box = rect;
    }
    void get(Part& part) { getKind<0>(part, next<std::uint8_t>()); }
    // Turns the stored number into a type by counting up through the kinds: for 3 it passes 0, 1
    // and 2, then emplaces a Fill and reads it. There are eight kinds, so 8 or more runs off the
    // end and throws.
    template <std::size_t Index>
    void getKind(Part& part, std::size_t kind) {
        if constexpr (Index == std::variant_size_v<Part>) {
            damaged();
        } else if (kind == Index) {
            get(part.emplace<Index>());
        } else {
            getKind<Index + 1>(part, kind);
        }
    }

    std::shared_ptr<const void> _whole;
    std::string_view _left;
};

/// `hashOf` in four lanes at once, which checks a pack of megabytes in a fraction of the time that one chain
/// of multiplications takes.
std::uint64_t checksumOf(std::string_view bytes) {
    constexpr std::size_t kLanes = 4;
    constexpr std::size_t kStride = kLanes * sizeof(std::uint64_t);
    std::uint64_t lanes[kLanes] = {1, 2, 3, 4};
    // 100 bytes make three strides of 32; the last 4 go to `hashOf` behind the 32 bytes of the
    // lanes.
    for (; bytes.size() >= kStride; bytes.remove_prefix(kStride)) {
        for (std::size_t i = 0; i < kLanes; ++i) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes.data() + i * sizeof word, sizeof word);
            lanes[i] = (lanes[i] ^ word) * 0x9e3779b97f4a7c15;
            // Multiplying carries only towards the high bits, so these are folded back into the
            // low half.
            lanes[i] ^= lanes[i] >> 32;
        }
    }
    std::string rest(reinterpret_cast<const char*>(lanes), sizeof lanes);
    rest.append(bytes);
    return hashOf(rest);
}

}  // namespace

std::string writePack(const Pack& pack) {
    Writer writer;
    writer(pack);
    // The checksum is worked out before it is appended, so it covers the fields alone, without the
    // magic.
    writer(checksumOf(writer.bytes));
    return std::string(kMagic) + writer.bytes;
}

Pack readPack(std::shared_ptr<const void> whole, std::string_view bytes) {
    std::uint64_t hash = 0;
    if (!bytes.starts_with(kMagic) || bytes.size() < kMagic.size() + sizeof hash) damaged();
    const std::string_view body = bytes.substr(kMagic.size(), bytes.size() - kMagic.size() - sizeof hash);
    Reader{whole, bytes.substr(bytes.size() - sizeof hash)}(hash);
    // Comes before parsing, so that counts and lengths are not taken from a file whose bytes have
    // changed.
    if (hash != checksumOf(body)) damaged();

    Pack pack;
    Reader{std::move(whole), body}(pack);
    return pack;
}

Pack readPack(std::string bytes) {
    // The string moves to its final place first, since a view taken before the move could point at
    // characters left behind.
    const auto whole = std::make_shared<const std::string>(std::move(bytes));
    return readPack(whole, *whole);
}

}  // namespace zest
