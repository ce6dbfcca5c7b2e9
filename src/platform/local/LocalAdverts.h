#pragma once

#include <set>

#include "engine/core/Owner.h"
#include "engine/platform/Services.h"

namespace zest {

/// Stands in for an advert network with a drawn house advert of each kind. It reports as a network does,
/// and loads the next advert as soon as the last one has closed.
class LocalAdverts : public AdvertService, protected Owner {
public:
    explicit LocalAdverts(Runtime& runtime) : Owner(runtime) {}

    void initialise(const std::string& key, Listener listener) override;
    bool isLoaded(AdvertKind kind) const override { return _loaded.contains(kind); }
    void show(AdvertKind kind) override;

protected:
    /// Runs the advert, and calls `close` when it is over.
    virtual void present(AdvertKind kind);
    void close(AdvertKind kind, bool watched);
    /// Whether there are adverts to be had. Those loaded go when the stock does.
    void setStocked(bool stocked);

private:
    void loadAll();
    void load(AdvertKind kind);

    Listener _listener;
    std::set<AdvertKind> _loaded;
    bool _stocked = true;
};

}  // namespace zest
