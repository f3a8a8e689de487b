// The local stand-in login web service and game server, started for one test
// with free ports and a short time limit, and stopped with it.
#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace orvan::testsupport {

class TStandinProcess
{
public:
    // Starts the stand-in with the scenario and waits for its announcement;
    // isRunning() tells whether that worked.
    explicit TStandinProcess(const QString& scenario, const QStringList& extraArguments = {});
    ~TStandinProcess();

    bool isRunning() const { return !m_Announcement.isEmpty(); }
    // Ends the stand-in now (the destructor does it otherwise).
    void stop();
    QString errorText() const { return m_ErrorText; }
    QUrl loginUrl() const;
    QUrl tutorialProgressUrl() const;
    // An address of the announcement ("client_web_service_url",
    // "account_creation_url", "recaptcha_v2_url", ...).
    QUrl announcedUrl(const QString& key) const;
    QString sessionKey() const;
    quint16 protectedPort() const;
    quint16 unprotectedPort() const;
    // For signals to the stand-in (SIGUSR1 drops the open game sessions).
    qint64 processId() const { return m_Process.processId(); }

    // The demo account and its world.
    static QString demoEMail() { return QStringLiteral("demo@standin.invalid"); }
    static QString demoPassword() { return QStringLiteral("demo-password"); }
    static QString demoWorld() { return QStringLiteral("Standin"); }
    static QString demoCharacter() { return QStringLiteral("Aldo Vance"); }

private:
    QProcess m_Process;
    QJsonObject m_Announcement;
    QString m_ErrorText;
};

} // namespace orvan::testsupport
