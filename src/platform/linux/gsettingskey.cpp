#include "platform/linux/gsettingskey.h"

#include <QFileInfo>

namespace numbrook {

bool sessionBusThere()
{
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

GSettingsKey::GSettingsKey(QString schema, QString key, QString path, QObject* parent)
    : QObject(parent),
      m_schema(std::move(schema)),
      m_key(std::move(key)),
      m_path(std::move(path))
{
}

void GSettingsKey::watch(QDBusConnection& bus, std::function<void(const QByteArray&)> answered)
{
    m_answered = std::move(answered);
    // dconf's writer announces every change to the user's settings. Any
    // sender: looking up the owner of a name would wait for the bus.
    bus.connect(QString(), QStringLiteral("/ca/desrt/dconf/Writer/user"),
                QStringLiteral("ca.desrt.dconf.Writer"), QStringLiteral("Notify"), this,
                SLOT(dconfChanged(QString, QStringList, QString)));
    read();
}

void GSettingsKey::dconfChanged(const QString& prefix, const QStringList& changes, const QString&)
{
    for (const QString& change : changes.isEmpty() ? QStringList{QString()} : changes) {
        // A key, or a folder of keys reset at once.
        if (m_path.startsWith(prefix + change)) {
            read();
            return;
        }
    }
}

void GSettingsKey::read()
{
    // One reading at a time; a change meanwhile is read once it ends.
    if (m_reading) {
        m_readAgain = true;
        return;
    }
    m_reading = new QProcess(this);
    QProcess* reading = m_reading;
    connect(reading, &QProcess::finished, this, [this, reading](int code, QProcess::ExitStatus status) {
        const QByteArray answer = status == QProcess::NormalExit && code == 0
            ? reading->readAllStandardOutput().trimmed()
            : QByteArray();
        readingDone(reading);
        m_answered(answer);
    });
    // No gsettings on this desktop: no GSettings key either.
    connect(reading, &QProcess::errorOccurred, this, [this, reading](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            readingDone(reading);
    });
    reading->setStandardErrorFile(QProcess::nullDevice());
    reading->start(QStringLiteral("gsettings"), {QStringLiteral("get"), m_schema, m_key});
}

void GSettingsKey::readingDone(QProcess* reading)
{
    reading->deleteLater();
    m_reading = nullptr;
    if (m_readAgain) {
        m_readAgain = false;
        read();
    }
}

} // namespace numbrook
