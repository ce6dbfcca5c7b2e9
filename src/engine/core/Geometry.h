#pragma once

#include <algorithm>
#include <cstdint>

namespace zest {

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Point, Point) = default;
};

/// An upright rectangle. One without width or height is empty: it holds nothing and overlaps nothing.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point origin() const { return {x, y}; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    constexpr bool encloses(const Rect& other) const {
        constexpr double kRounding = 1e-6;
        return other.x > x - kRounding && other.y > y - kRounding && other.right() < right() + kRounding &&
               other.bottom() < bottom() + kRounding;
    }
    constexpr bool overlaps(const Rect& other) const { return !intersection(other).empty(); }
    constexpr Point clamp(Point p) const {
        return {std::clamp(p.x, x, right()), std::clamp(p.y, y, bottom())};
    }

    constexpr Rect intersection(const Rect& other) const {
        return between({std::max(x, other.x), std::max(y, other.y)},
                       {std::min(right(), other.right()), std::min(bottom(), other.bottom())});
    }

    constexpr Rect grown(double margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }

    constexpr Rect united(const Rect& other) const {
        if (empty()) return other;
        if (other.empty()) return *this;
        return between({std::min(x, other.x), std::min(y, other.y)},
                       {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
    }

    static constexpr Rect between(Point topLeft, Point bottomRight) {
        return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Scales, then turns clockwise, then moves. It cannot shear, so whatever it places is still a rectangle
/// that any renderer can draw.
struct Transform {
    Point position;
    Point scale{1, 1};
    double rotation = 0;  // degrees

    Point apply(Point local) const;
    /// The upright rectangle around the transformed one.
    Rect apply(const Rect& local) const;
    /// The inverse of `apply`. A zero scale gives a point that no rectangle contains.
    Point undo(Point outer) const;
    /// This transform applied after `inner`.
    Transform operator*(const Transform& inner) const;

    friend bool operator==(const Transform&, const Transform&) = default;
};

struct Colour {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    static constexpr Colour hex(std::uint32_t rgb) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb)};
    }

    friend constexpr bool operator==(Colour, Colour) = default;
};

inline constexpr Rect kStage{0, 0, 1024, 600};

}  // namespace zest
