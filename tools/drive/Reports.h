#pragma once

#include "drive/Driver.h"

// The fields with which `drive` answers its questions.

namespace zest {

Json clipReport(const Driver& driver, const Clip& clip);
Json treeReport(const Clip& root);
Json stateReport(const VarClass& vars);
Json savedReport(const VarClass& vars);
Json logReport(const Journal& journal);

}  // namespace zest
