/*
 * Turns recipes into finished pictures, from the cache where possible. `bake` starts workers that
 * share one counter, and each takes the next index and runs `bakeOne`, which tries the cached file
 * and otherwise draws, compresses and stores. Slot i of the result belongs to recipe i, so slots
 * need no lock, while the problem list does.
 */
#include "pack/art/Baker.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "pack/Files.h"
#include "pack/art/Pixels.h"
#include "pack/art/Rasteriser.h"

namespace zest::pack {
namespace {

// A cached picture is a pack of its own, so damage shows, and only costs a new bake.
std::optional<Picture> cached(const std::filesystem::path& file) {
    try {
        // A missing file and a pack without pictures both throw, and so count as not cached.
        return readPack(readAsset(file)).pictures.at(0);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

Picture bakeOne(const Recipe& recipe, const std::filesystem::path& cache) {
    const std::uint64_t key = recipe.key();
    const std::filesystem::path file = cache / std::to_string(key);
    if (auto picture = cached(file)) return std::move(*picture);

    const auto [rect, bitmap] = rasterise(recipe);
    const Picture picture{key, rect, bitmap.width, bitmap.height, isOpaque(bitmap), compress(bitmap)};
    replaceIfChanged(file, writePack({.pictures = {picture}}));
    return picture;
}

}  // namespace

std::vector<Picture> bake(const std::vector<Recipe>& recipes, const std::filesystem::path& cache,
                          Problems& problems) {
    std::vector<Picture> pictures(recipes.size());
    std::atomic<std::size_t> next = 0;
    std::mutex reporting;
    const auto work = [&] {
        for (std::size_t i = next++; i < recipes.size(); i = next++) {
            try {
                pictures[i] = bakeOne(recipes[i], cache);
            } catch (const std::exception& error) {
                const std::scoped_lock lock(reporting);
                problems.add({recipes[i].origin}, error.what());
            }
        }
    };
    // The core count may be reported as 0, and one worker is needed even then.
    std::vector<std::thread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers) worker = std::thread(work);
    for (std::thread& worker : workers) worker.join();
    return pictures;
}

}  // namespace zest::pack
