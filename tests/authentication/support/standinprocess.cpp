/*
 * Starts a Python script as a child process and reads its standard output line by line until one
 * line is a JSON object with a "web_port" member. That object is kept, and the getters look up
 * addresses, ports and the session key in it at each call. If the start fails or no such line
 * comes, only the error text is set and the getters give empty or zero values. The constructor
 * blocks during all this. The destructor ends the child the same way as an explicit stop.
 */
#include "support/standinprocess.h"

#include <QElapsedTimer>
#include <QJsonDocument>

namespace orvan::testsupport {

TStandinProcess::TStandinProcess(const QString& scenario, const QStringList& extraArguments)
{
    QStringList arguments{QStringLiteral(ORVAN_SOURCE_DIR "/tools/standin/standin.py"), QStringLiteral("--scenario"),
                          scenario, QStringLiteral("--time-limit"), QStringLiteral("60")};
    arguments += extraArguments;
    m_Process.setProcessChannelMode(QProcess::SeparateChannels);
    m_Process.start(QStringLiteral(ORVAN_PYTHON3), arguments);
    if (!m_Process.waitForStarted(10000)) {
        m_ErrorText = m_Process.errorString();
        return;
    }
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 15000) {
        if (m_Process.canReadLine() || m_Process.waitForReadyRead(500)) {
            while (m_Process.canReadLine()) {
                const QJsonDocument line = QJsonDocument::fromJson(m_Process.readLine());
                if (line.isObject() && line.object().contains(QLatin1String("web_port"))) {
                    m_Announcement = line.object();
                    return;
                }
            }
        }
        // An exited child announces nothing more, so the wait ends before its 15 seconds are up.
        if (m_Process.state() == QProcess::NotRunning)
            break;
    }
    m_ErrorText =
        QStringLiteral("no announcement from the stand-in: ") + QString::fromUtf8(m_Process.readAllStandardError());
}

TStandinProcess::~TStandinProcess()
{
    stop();
}

void TStandinProcess::stop()
{
    // Makes a repeated stop harmless, such as the destructor's after an explicit one.
    if (m_Process.state() != QProcess::NotRunning) {
        m_Process.terminate();
        if (!m_Process.waitForFinished(5000)) {
            m_Process.kill();
            m_Process.waitForFinished(2000);
        }
    }
}

QUrl TStandinProcess::loginUrl() const
{
    return QUrl(m_Announcement.value(QLatin1String("login_url")).toString());
}

QUrl TStandinProcess::announcedUrl(const QString& key) const
{
    return QUrl(m_Announcement.value(key).toString());
}

QUrl TStandinProcess::tutorialProgressUrl() const
{
    return QUrl(m_Announcement.value(QLatin1String("tutorial_progress_url")).toString());
}

QString TStandinProcess::sessionKey() const
{
    return m_Announcement.value(QLatin1String("session_key")).toString();
}

quint16 TStandinProcess::protectedPort() const
{
    return static_cast<quint16>(m_Announcement.value(QLatin1String("protected_port")).toInt());
}

quint16 TStandinProcess::unprotectedPort() const
{
    return static_cast<quint16>(m_Announcement.value(QLatin1String("unprotected_port")).toInt());
}

} // namespace orvan::testsupport
