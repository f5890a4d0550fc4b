#include "app/handler.h"

namespace numbrook {

void reportFailureAndEnd(AppContext& context, const QString& description)
{
    try {
        context.platform.showMessage(context.messageTitle(), description);
    } catch (const ProgramEnded&) {
        return;
    } catch (...) {
        // A failure that cannot even be shown still ends the program, once:
        // nothing here reports it again.
    }
    try {
        context.platform.endProgram(1);
    } catch (const ProgramEnded&) {
    }
}

} // namespace numbrook
