#include "platform/systemannouncements.h"

namespace numbrook {

// Orca and its kin speak the notification elements as they show.
void startSystemAnnouncements() { }

} // namespace numbrook
