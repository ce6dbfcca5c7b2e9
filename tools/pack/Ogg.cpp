/*
 * Finds the playing time of a sound by walking its pages and dividing the last sample count by the
 * rate.
 */
#include "pack/Ogg.h"

#include <cstdint>

#include "pack/Problems.h"

namespace zest::pack {
namespace {

[[noreturn]] void notVorbis() {
    throw Mistake("the sound is not a whole Ogg Vorbis file");
}

// Starts from the last byte, the most significant: 0x44 0xAC 0 0 gives 44100.
std::uint64_t littleEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    if (at + count > bytes.size()) notVorbis();
    std::uint64_t value = 0;
    while (count-- > 0) value = value << 8 | static_cast<unsigned char>(bytes[at + count]);
    return value;
}

}  // namespace

// The first packet gives the sample rate, and each page the number of samples up to its end.
double oggSeconds(std::string_view ogg) {
    constexpr std::size_t kRateOffset = 12;
    constexpr std::size_t kSamplesOffset = 6;
    constexpr std::size_t kPageHeader = 27;

    const std::size_t identification = ogg.find("\1vorbis");
    if (identification == std::string_view::npos) notVorbis();
    const std::uint64_t rate = littleEndian(ogg, identification + kRateOffset, 4);

    std::uint64_t samples = 0;
    while (!ogg.empty()) {
        const std::size_t segments = littleEndian(ogg, kPageHeader - 1, 1);
        // Header, one length byte per segment, then the segments: lengths 255 and 10 make 27 + 2 +
        // 265 = 294.
        std::size_t size = kPageHeader + segments;
        for (std::size_t i = 0; i < segments; ++i) size += littleEndian(ogg, kPageHeader + i, 1);
        // `remove_prefix` needs a size within the text. Empty input has failed the search above,
        // so a zero rate is caught here before the division.
        if (!ogg.starts_with("OggS") || size > ogg.size() || rate == 0) notVorbis();
        samples = littleEndian(ogg, kSamplesOffset, 8);
        ogg.remove_prefix(size);
    }
    return static_cast<double>(samples) / static_cast<double>(rate);
}

}  // namespace zest::pack
