/*
 * Compiles clips, bakes the pictures they use and attaches sounds and files, which gives finished
 * packs. Each entry point builds a fresh `Packer`, whose catalogue, gallery and problem list serve
 * the whole run. A `PackBuilder` gathers clips and pictures first, then `baked` turns them into a
 * `Pack`, and a module's attachments are added last. Mistakes noted on the way are thrown together
 * at the end, so a run that noted one returns no pack.
 */
#include "pack/Packer.h"

#include <algorithm>

#include "pack/Files.h"
#include "pack/Ogg.h"
#include "pack/art/Baker.h"
#include "pack/art/Rasteriser.h"
#include "pack/clips/Child.h"
#include "pack/script/Unroll.h"

namespace zest::pack {
namespace {

/// One run over the assets.
class Packer {
public:
    explicit Packer(const Folders& folders) : _assets(folders.assets), _cache(folders.cache) {}

    std::map<std::string, Pack> modules() {
        // The result is dropped: this only brings out mistakes in shared clips, even in those that
        // no module uses.
        compileFolder(kShared);
        std::map<std::string, Pack> packs;
        for (const std::string module : kModules) {
            Pack& pack = packs[module] = baked(compileFolder(module));
            for (const Line& line :
                 unrolled(_catalogue.attachments(module), _catalogue.constants(), _problems)) {
                // Each line is an attempt of its own, so after a bad one the next still runs.
                _problems.attempt(line.where, [&] { attach(Words(line.text), pack); });
            }
        }
        _problems.throwIfAny();
        return packs;
    }

    /// A pack of the clips that `compile` makes of each name.
    Pack named(const std::vector<std::string>& names, auto compile) {
        PackBuilder builder(_catalogue, _gallery, _problems);
        for (const std::string& name : names) {
            // The name stands where a file would, with no line number, so the report reads `NAME:
            // error: ...`.
            _problems.attempt({name}, [&] { builder.exportAs(compile(builder, name), name); });
        }
        // Baking comes before the throw, so that pictures which fail to draw are in the same
        // report.
        Pack pack = baked(builder);
        _problems.throwIfAny();
        return pack;
    }

    const Scope& constants() const { return _catalogue.constants(); }
    Gallery& gallery() { return _gallery; }

private:
    PackBuilder compileFolder(const std::string& folder) {
        PackBuilder builder(_catalogue, _gallery, _problems);
        for (const auto& [name, definition] : _catalogue.clips()) {
            // Clips with parameters are passed over, as there are no arguments to give them here.
            if (definition.folder == folder && definition.parameters.empty()) {
                builder.exportAs(builder.use(name), name);
            }
        }
        return builder;
    }

    Pack baked(const PackBuilder& builder) {
        return {.clips = builder.clips(), .pictures = bake(builder.pictures(), _cache, _problems)};
    }

    void attach(Words words, Pack& pack) {
        if (words.take("sound")) {
            while (!words.done()) attachSound(words.word("a sound"), pack);
        } else if (words.take("file")) {
            const std::string path = unquoted(words.word("a path"));
            pack.files.push_back({path, readAsset(_assets / "files" / path)});
        } else if (words.take("png")) {
            const std::string path = unquoted(words.word("a path"));
            pack.files.push_back({path, png(words)});
        }
        words.finish();
    }

    void attachSound(const std::string& name, Pack& pack) {
        // Several lines may attach the same sound; the first one adds it and the rest cost no
        // read.
        if (std::ranges::count(pack.sounds, name, &Sound::name) > 0) return;
        const std::string ogg = readAsset(_assets / "sounds" / (name + ".ogg"));
        pack.sounds.push_back({name, oggSeconds(ogg), ogg});
    }

    std::string png(Words& words) {
        Recipe recipe = _gallery.picture(words.word("SHEET/ID"));
        while (takePictureOption(words, recipe)) continue;
        // There is one picture per recipe, so `front` exists even if drawing failed. Such a
        // picture has no packed bytes to decompress, and its noted problem ends the run later.
        const Picture picture = bake({recipe}, _cache, _problems).front();
        return picture.packed.empty() ? ""
                                      : encodePng(decompress(picture.packed, picture.width, picture.height));
    }

    std::filesystem::path _assets;
    std::filesystem::path _cache;
    Problems _problems;
    // Takes the folder and the problem list as it is built, so `_assets` and `_problems` must stay
    // declared above it.
    Catalogue _catalogue{_assets / "clips", _problems};
    Gallery _gallery{_assets / "art"};
};

}  // namespace

std::map<std::string, Pack> packModules(const Folders& folders) {
    return Packer(folders).modules();
}

Pack packParts(const Folders& folders, const std::vector<std::string>& parts) {
    Packer packer(folders);
    return packer.named(parts, [&](PackBuilder& builder, const std::string& part) {
        // Only the lookup uses the filled text; `named` exports the clip under the text as given.
        return builder.use(packer.constants().filled(part));
    });
}

Pack packSheet(const Folders& folders, const std::string& sheet) {
    Packer packer(folders);
    return packer.named(
        packer.gallery().sheet(sheet).pictures(), [&](PackBuilder& builder, const std::string& id) {
            const part::Picture picture{builder.add(builder.gallery().picture(sheet + "/" + id))};
            return builder.add(ClipData{.name = id, .children = {{.part = picture}}});
        });
}

}  // namespace zest::pack
