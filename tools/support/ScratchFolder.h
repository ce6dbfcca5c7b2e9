#pragma once

#include <string>
#include <vector>

namespace zest {

/// A new temporary folder that goes, with all that is in it, when this object does.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::string& path() const { return _path; }
    std::string operator/(const std::string& name) const { return _path + "/" + name; }

    /// Makes the folders on the way too.
    void write(const std::string& name, const std::string& bytes) const;
    /// Empty if there is no such file.
    std::string read(const std::string& name) const;
    /// The names in this folder or in one below it, sorted.
    std::vector<std::string> list(const std::string& name = ".") const;

private:
    std::string _path;
};

}  // namespace zest
