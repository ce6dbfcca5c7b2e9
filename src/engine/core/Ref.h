#pragma once

#include <memory>
#include <stdexcept>

#include "engine/core/Life.h"

namespace zest {

/// Refers to a clip or another `Owner` without keeping it. It turns false the moment that its object is
/// removed, and using it then is an error rather than a crash.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& object) : _object(&object), _life(object.life()) {}

    /// Null once the object is gone.
    T* get() const { return _life && _life->alive() ? _object : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T& operator*() const {
        if (T* object = get()) return *object;
        throw std::logic_error("something is used after it was removed");
    }
    T* operator->() const { return &**this; }

private:
    T* _object = nullptr;
    std::shared_ptr<const Life> _life;
};

}  // namespace zest
