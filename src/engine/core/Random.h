#pragma once

#include <cmath>
#include <cstdint>

namespace zest {

/// The source of all chance in the game.
class Random {
public:
    virtual ~Random() = default;

    /// Uniform in [0, 1).
    virtual double unit() = 0;

    /// 0 to `count` - 1, all alike.
    int below(int count) { return static_cast<int>(unit() * count); }
    /// 0 to `most`, rounded to the nearest, so that the two ends are half as likely as the rest.
    int draw(int most) { return static_cast<int>(std::floor(unit() * most + 0.5)); }
    /// The same from `least` up.
    int between(int least, int most) { return least + draw(most - least); }
};

/// SplitMix64: a seed gives the same run on every machine.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : _state(seed) {}

    double unit() override {
        std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
    }

private:
    std::uint64_t _state;
};

}  // namespace zest
