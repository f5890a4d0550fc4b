#pragma once

#include "platform/nativeplatform.h"

namespace numbrook {

// The platform of a desktop run: the window system's message boxes, which
// wait until they are closed, and an end at once.
class DesktopPlatform : public NativePlatform {
public:
    using NativePlatform::NativePlatform;

    void showMessage(const QString& title, const QString& text) override;
    [[noreturn]] void endProgram(int exitCode) override;
};

} // namespace numbrook
