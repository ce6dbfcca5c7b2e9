#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace zest::pack {

/// A line of an asset file.
struct Where {
    std::string file;
    int line = 0;

    std::string text() const { return line > 0 ? file + ":" + std::to_string(line) : file; }
};

/// Something wrong in the assets, thrown by code that need not know which line it is working on.
struct Mistake : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Gathers mistakes with their lines, so that one run reports them all.
class Problems {
public:
    /// Runs `work`. A `Mistake` from it is noted against `where` and the lines whose work led there.
    template <class Work>
    void attempt(const Where& where, Work&& work) {
        _trail.push_back(where);
        try {
            work();
        } catch (const Mistake& mistake) {
            note(mistake.what());
        }
        _trail.pop_back();
    }

    void add(const Where& where, const std::string& message);
    /// Throws one `std::runtime_error` that lists all that was noted, if anything was.
    void throwIfAny() const;

private:
    void note(const std::string& message);

    std::vector<Where> _trail;
    std::set<std::string> _seen;
    std::string _report;
};

}  // namespace zest::pack
