#pragma once

#include <QStringList>

class QWidget;

namespace numbrook {

// Every caption of a window that does not fit its control, that a control
// drawn over it hides in part, or that the frame it stands in cuts off,
// described for a failure message; empty when every label's, button's,
// option's and frame's text can be read whole.
QStringList clippedCaptions(const QWidget* window);

} // namespace numbrook
