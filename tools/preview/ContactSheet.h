#pragma once

#include <memory>
#include <string>
#include <vector>

#include "drive/Driver.h"
#include "pack/Packer.h"

namespace zest {

/// A page of clips in a grid, each with its name. A lone clip that covers the stage is drawn as it lies
/// there.
class ContactSheet {
public:
    ContactSheet(pack::Folders folders, const std::string& packFolder);

    /// Each is CLIP, CLIP:FRAME or CLIP:all.
    void addClips(const std::vector<std::string>& requests);
    void addSheet(const std::string& sheet);
    void save(const std::string& file);

private:
    void addCell(const std::string& name, int frame, const std::string& caption);
    void layOut();

    pack::Folders _folders;
    Driver _driver;
    Clip& _page;
    std::vector<std::string> _captions;
};

}  // namespace zest
