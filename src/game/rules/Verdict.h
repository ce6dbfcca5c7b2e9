#pragma once

#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace zest {

/// How one customer was served.
struct Service {
    bool paid = false;
    bool timedOut = false;
    int orderedItems = 1;
    int mistakes = 0;
};

/// What the customer makes of it.
struct Verdict {
    int happiness = 0;  // per cent
    int remark = 1;     // 1 to 6 are pleased, 7 to 9 are not
    int accuracy = 0;   // per cent

    bool accuracyIsGood() const { return accuracy > 30; }
};

Verdict judge(const Service& service, Random& random);

/// Two significant digits, and whole seconds from 100 on: "0.50 s", "5.3 s", "45 s", "123 s".
std::string formatWait(Duration wait);

}  // namespace zest
