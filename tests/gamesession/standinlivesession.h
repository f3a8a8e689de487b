// A live session over the client's own network stack against the stand-in
// game server: "Aldo Vance", or another character of the stand-in's accounts,
// logs in with the stand-in's web session key; the stand-in's transcript of
// decoded requests is open to the test.
#pragma once

#include "testsession.h"

#include "gamesession/gameserversession.h"
#include "shared/crashhandler/crashhandler.h"
#include "support/standinprocess.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace orvan::config {
class TClientOptions;
}
namespace orvan::sound {
class TSoundController;
}

namespace orvan::test {

// The stand-in world's light rune, which its shops, containers and bars hold.
inline constexpr std::uint16_t lightRune = 189;

class TStandinLiveSession
{
public:
    // With a sound controller the session makes its sound rows over it.
    // The extra arguments go to the stand-in's command line.
    explicit TStandinLiveSession(const char* scenario, bool secondLink = false,
                                 std::shared_ptr<sound::TSoundController> pSoundController = nullptr,
                                 const QStringList& extraArguments = {});

    // Builds and initialises the session; false when the stand-in did not start.
    bool start();

    // Connects and ticks until the session has loaded the character's
    // settings; false when it has none or they did not load in time.
    bool connectUntilCharacterLoaded();
    // Ticks the session as the client's timer does while it waits.
    bool tickUntil(const std::function<bool()>& condition);
    // Ticks the session and runs its per-frame hook, as the client does on
    // every frame, until the condition holds.
    bool frameUntil(const std::function<bool()>& condition);

    std::vector<QJsonObject> events(const QString& kind) const;
    // The decoded requests' names, in the order they arrived.
    QStringList requestNames() const;
    int requests(const QString& name) const;

    // Before start: the session reads and writes the characters' settings
    // below userFolder().
    void keepCharacterFiles() { m_bKeepCharacterFiles = true; }
    // Before start: the character that logs in (the stand-in's session key
    // lets every account's characters in).
    void setCharacter(const QString& name) { m_Character = name; }
    QString userFolder() const { return m_Services.m_UserFolder.path(); }
    // Shuts the session down and lets go of it, as a logout does.
    void endSession();

    game::TGameserverGameSession& session() { return *m_pSession; }
    const std::shared_ptr<game::TGameserverGameSession>& sessionPointer() const { return m_pSession; }
    config::TClientOptions& clientOptions() { return *m_pClientOptions; }
    QString errorText() const { return m_Standin.errorText(); }
    // The session's crash handler, not installed unless a test installs it.
    ::shared::TCrashHandler& crashHandler() { return m_CrashHandler; }
    void stopStandin() { m_Standin.stop(); }

private:
    QTemporaryDir m_Folder;
    testsupport::TStandinProcess m_Standin;
    ::shared::TCrashHandler m_CrashHandler;
    TSessionServices m_Services;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<sound::TSoundController> m_pSoundController;
    std::shared_ptr<game::TGameserverGameSession> m_pSession;
    bool m_bKeepCharacterFiles = false;
    QString m_Character = testsupport::TStandinProcess::demoCharacter();
};

} // namespace orvan::test
