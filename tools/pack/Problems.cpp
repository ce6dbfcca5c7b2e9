/*
 * Builds one report of a run's mistakes, each with the lines that led to it.
 */
#include "pack/Problems.h"

namespace zest::pack {

void Problems::add(const Where& where, const std::string& message) {
    attempt(where, [&] { throw Mistake(message); });
}

void Problems::throwIfAny() const {
    if (!_report.empty()) throw std::runtime_error(_report);
}

void Problems::note(const std::string& message) {
    const std::string headline = _trail.back().text() + ": error: " + message;
    // A headline met again by another route is dropped, so the report shows its first route only.
    if (!_seen.insert(headline).second) return;
    _report += (_report.empty() ? "" : "\n") + headline;
    for (auto outer = _trail.rbegin() + 1; outer != _trail.rend(); ++outer) {
        _report += "\n    used from " + outer->text();
    }
}

}  // namespace zest::pack
