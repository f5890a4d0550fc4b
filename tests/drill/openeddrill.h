#pragma once

// The drill's rules with no window, on a platform the test controls, opened
// as the drill window opens them: for practice, or with a test round begun.

#include "testplatform.h"

#include "drill/drillrules.h"

namespace numbrook {

struct OpenedDrill {
    explicit OpenedDrill(bool inTest = false)
    {
        rules.open();
        if (inTest)
            rules.startTest();
    }

    TestPlatform platform;
    DrillState state;
    DrillRules rules{state, platform};
};

} // namespace numbrook
