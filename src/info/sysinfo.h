#pragma once

#include <QtGlobal>

#include <string>

namespace numbrook {

struct AppContext;

// Where the system information viewer is looked up.
inline constexpr char kSysInfoKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr char kSysInfoValue[] = "PATH";
inline constexpr char kSysInfoLocationKey[] = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr char kSysInfoLocationValue[] = "MSINFO";
// The message when no viewer can be started, in English; shown translated.
inline constexpr char kSysInfoUnavailable[] =
    //: Message when the system information viewer cannot be started.
    QT_TRANSLATE_NOOP("SysInfo", "System Information Is Unavailable At This Time");

// The viewer expected in the folder the second look-up names.
std::string SysInfoViewerIn(const std::string& folder);

// Starts the system information viewer the registry names, or says that
// none is available. Handles every failure of its own.
void StartSysInfo(AppContext& context);

} // namespace numbrook
