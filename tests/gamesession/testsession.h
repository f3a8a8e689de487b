// A test-only session kind, the client's services it needs, and the
// stand-in's bytes read by the server translator.
#pragma once

#include "coordinates/worldmapcoordinate.h"
#include "game/gamesession.h"
#include "gamesession/gamesessionbase.h"
#include "shared/clock/clockservice.h"
#include "support/settableclockservice.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace orvan::protobuf::protocol {
class GameserverMessage;
}

namespace orvan::sound {
class TSoundController;
}

namespace orvan::game {
class TSpellInfoStorage;
class TPassiveAbilityInfoStorage;
} // namespace orvan::game

namespace orvan::test {

// Runs the phases in the live order and does nothing on start, tick or
// shutdown; the phases and the state slots are open to the tests.
class TTestSession : public game::TGameSessionBase
{
    Q_OBJECT

public:
    using TGameSessionBase::TGameSessionBase;

    void initialize(const std::shared_ptr<game::TGameSessionMetaInfo>& pMetaInfo) override;
    void onStarted() override {}
    void shutdown() override {}
    void tick() override {}

    using TGameSessionBase::createStorages;
    using TGameSessionBase::onSettingHintsFromServerChanged;
    using TGameSessionBase::onWorldTypeReceived;
};

// The client's side of one session: the services a session is built over.
struct TSessionServices
{
    TSessionServices();
    ~TSessionServices();

    // A constructed session over these services, not initialised; with the
    // client's sound controller when one is given.
    std::shared_ptr<TTestSession>
    makeSession(const std::shared_ptr<sound::TSoundController>& pSoundController = nullptr) const;
    // The services record of such a session (without sound), for the
    // session kinds.
    game::TGameSessionServices gameSessionServices() const;

    std::shared_ptr<testsupport::TSettableClockService> m_pClock;
    std::shared_ptr<appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
    std::unique_ptr<game::TSpellInfoStorage> m_pSpellInfoStorage;
    std::unique_ptr<game::TPassiveAbilityInfoStorage> m_pPassiveAbilityInfoStorage;
    // The user folder the session's character files go to.
    QTemporaryDir m_UserFolder;
    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> m_pFileSystemHelper;
};

std::shared_ptr<game::TGameSessionMetaInfo> makeMetaInfo();

// Enqueues the messages and returns once the queue has emitted them all.
void deliver(protocol::TProtocolMessageQueue& queue,
             const std::vector<std::shared_ptr<orvan::protobuf::protocol::GameserverMessage>>& messages);

// One step of the stand-in's walk to the house: where the character stands
// and faces after it, and the messages that tell the client.
struct TStandInStep
{
    worldmap::TWorldMapCoordinate m_To;
    int m_Direction = 0;
    std::vector<std::shared_ptr<orvan::protobuf::protocol::GameserverMessage>> m_Messages;
};

// What the stand-in's game server sends its second character (written by
// tests/gamesession/tools/standinsession.py), translated.
struct TStandInSession
{
    std::uint32_t m_PlayerId = 0;
    worldmap::TWorldMapCoordinate m_Position;
    std::vector<std::shared_ptr<orvan::protobuf::protocol::GameserverMessage>> m_Login;
    std::vector<std::shared_ptr<orvan::protobuf::protocol::GameserverMessage>> m_World;
    // From the spawn east along the path and north through the house's door.
    std::vector<TStandInStep> m_Walk;
    // Rounds in which each walking creature steps once (standInScenario).
    std::vector<std::vector<std::shared_ptr<orvan::protobuf::protocol::GameserverMessage>>> m_Moves;
    // The worn equipment, slots 1 to 10, as the entry packet ends with it.
    std::vector<std::shared_ptr<orvan::protobuf::protocol::GameserverMessage>> m_Inventory;
    // The "analysers" stream's events in its order, each event's messages
    // (standInScenario with the stream).
    std::vector<std::vector<std::shared_ptr<orvan::protobuf::protocol::GameserverMessage>>> m_Analysers;
};

// Read once per process; empty lists when the script failed (reported).
const TStandInSession& standInSession();

// The world of one of the stand-in's scenarios, without the walk, and that
// many rounds of its creatures' steps, and on request the events of the
// "analysers" stream; read at each call.
TStandInSession standInScenario(const QString& scenario, int moveRounds, bool withAnalysers = false);

} // namespace orvan::test
