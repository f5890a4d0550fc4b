// Where the beep goes through the sound system: the module numbrook_beep,
// loaded from beside the program.

#include "platform/beeper.h"

#include <QCoreApplication>
#include <QLibrary>

namespace numbrook {

std::unique_ptr<Beeper> loadBeeper(const BeepSetup& setup)
{
    // Never unloaded: the beeper's code stays in use until the program ends.
    QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/numbrook_beep"));
    module.setLoadHints(QLibrary::PreventUnloadHint);
    const auto make = reinterpret_cast<MakeBeeper>(module.resolve(kMakeBeeperSymbol));
    return std::unique_ptr<Beeper>(make ? make(setup) : nullptr);
}

} // namespace numbrook
