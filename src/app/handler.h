#pragma once

#include "app/appcontext.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <stdexcept>
#include <utility>

namespace numbrook {

// A failure inside a handler, with a description for the user.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& description)
        : std::runtime_error(description.toUtf8().constData()),
          m_description(description)
    {
    }

    const QString& description() const { return m_description; }

private:
    QString m_description;
};

// Shows the failure in a message box and ends the program. A failure in
// showing the box ends the program without it.
void reportFailureAndEnd(AppContext& context, const QString& description);

// Runs one handler from start to end. Any failure inside it becomes a message
// box and the end of the program; this is the only place that happens.
template <typename Handler>
void runHandler(AppContext& context, Handler&& handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (const ProgramEnded&) {
        // The program has ended; the rest of the handler does not run.
    } catch (const Failure& failure) {
        reportFailureAndEnd(context, failure.description());
    } catch (const std::exception& failure) {
        reportFailureAndEnd(context, QString::fromUtf8(failure.what()));
    } catch (...) {
        reportFailureAndEnd(context, QCoreApplication::translate("Failure", "An unexpected error occurred."));
    }
}

// Connects a signal to a handler that runs under runHandler.
template <typename Sender, typename Signal, typename Handler>
void onEvent(AppContext& context, Sender* sender, Signal signal, QObject* receiver, Handler handler)
{
    QObject::connect(sender, signal, receiver, [&context, handler] { runHandler(context, handler); });
}

} // namespace numbrook
