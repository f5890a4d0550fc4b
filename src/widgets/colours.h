#pragma once

#include <QColor>
#include <QPalette>

namespace numbrook {

inline const QColor kLightCyan(192, 255, 255);
inline const QColor kPureBlue(0, 0, 255);
inline const QColor kWhite(255, 255, 255);
inline const QColor kBlack(0, 0, 0);

// The system colours the designs refer to by role, taken from the desktop's
// palette so that they follow its theme.
enum class SystemColour { ButtonFace, TitleBarText, ApplicationWorkspace };

QColor systemColour(SystemColour role);

} // namespace numbrook
