/*
 * Shows the message before ending with exit code 1; a ProgramEnded thrown by either call stops
 * here.
 */
#include "app/handler.h"

namespace numbrook {

void reportFailureAndEnd(AppContext& context, const std::string& description)
{
    try {
        context.platform.showMessage(context.messageTitle().toStdString(), description);
        context.platform.endProgram(1);
    } catch (const ProgramEnded&) {
    }
}

} // namespace numbrook
