#pragma once

// The Win32 API for the platform layer's Windows side, without the rarely
// used parts and the min and max macros that would clash with the standard library.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
