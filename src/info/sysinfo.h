#pragma once

#include <QtGlobal>

namespace numbrook {

struct AppContext;

// The message when no viewer can be started, in English; shown translated.
inline constexpr char kSysInfoUnavailable[] =
    //: Message when the system information viewer cannot be started.
    QT_TRANSLATE_NOOP("SysInfo", "System Information Is Unavailable At This Time");

// Starts the system information viewer the system names, or says that none
// is available. Handles every failure of its own.
void startSysInfo(AppContext& context);

} // namespace numbrook
