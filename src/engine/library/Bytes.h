#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace zest {

/// Bytes that may be a part of something larger, such as a pack's file, which lives as long as any part of it
/// is held. A pack's pictures and sounds are thus read without copying them out of the file.
class Bytes {
public:
    Bytes() = default;
    Bytes(std::string own)  // NOLINT(google-explicit-constructor): bytes of its own are still bytes
        : Bytes(std::make_shared<const std::string>(std::move(own))) {}
    /// `part` lies within what `whole` keeps.
    Bytes(std::shared_ptr<const void> whole, std::string_view part) : _whole(std::move(whole)), _view(part) {}

    operator std::string_view() const { return _view; }  // NOLINT(google-explicit-constructor)
    const char* data() const { return _view.data(); }
    std::size_t size() const { return _view.size(); }
    bool empty() const { return _view.empty(); }

    friend bool operator==(const Bytes& a, const Bytes& b) { return a._view == b._view; }

private:
    explicit Bytes(const std::shared_ptr<const std::string>& own) : Bytes(own, *own) {}

    std::shared_ptr<const void> _whole;
    std::string_view _view;
};

}  // namespace zest
