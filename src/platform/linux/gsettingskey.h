#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

namespace numbrook {

// A desktop session has a session bus; without one there is no desktop whose
// setting could be asked, and connecting would start a bus of its own.
bool sessionBusThere();

// A GNOME GSettings key of the user's, read through the desktop's own
// `gsettings` tool, whose answer comes back as it ends, and read again
// whenever dconf reports a change under the key. The GSettings libraries
// themselves are never loaded into the program: linking them cost every
// start-up time and memory.
class GSettingsKey final : public QObject {
    Q_OBJECT
public:
    // The key named key of schema, kept by dconf at path.
    GSettingsKey(QString schema, QString key, QString path, QObject* parent = nullptr);

    // Reads the key now and again after every change, and hands each answer
    // to answered: what gsettings printed, trimmed, or nothing (empty) where
    // it failed. Where the desktop has no gsettings there is no answer.
    void watch(QDBusConnection& bus, std::function<void(const QByteArray&)> answered);

private slots:
    void dconfChanged(const QString& prefix, const QStringList& changes, const QString&);

private:
    void read();
    void readingDone(QProcess* reading);

    QString m_schema;
    QString m_key;
    QString m_path;
    std::function<void(const QByteArray&)> m_answered;
    QProcess* m_reading = nullptr;
    bool m_readAgain = false;
};

} // namespace numbrook
