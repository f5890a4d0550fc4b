#pragma once

#include "colours/contrastcolours.h"

#include <functional>
#include <memory>
#include <optional>

namespace numbrook {

// The system's contrast setting, as one system keeps it.
class ContrastSetting {
public:
    virtual ~ContrastSetting() = default;
    // The latest answer the system gave: its colours while high contrast is
    // on, nothing while it is off or before the system has answered. Never
    // waits for the system.
    virtual std::optional<ContrastColours> colours() = 0;
    // From now on calls changed, on the program's own thread, whenever
    // colours() may have changed. Asks the system without waiting for it: a
    // system that answers late, or never, leaves colours() as it was.
    virtual void watch(std::function<void()> changed) = 0;
};

// The setting of the system the program was built for.
std::unique_ptr<ContrastSetting> makeNativeContrastSetting();

} // namespace numbrook
