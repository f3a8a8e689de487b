// The live session on a settable clock: its failures while it is built, the
// ping schedule that runs from the login success on, the round-trip
// estimate, the sending step without a link, with a request it cannot encode
// and after shutdown, and the crash-report provider that never keeps a
// session alive.
#include "testsession.h"

#include "authentication/loginprotocolmessagehandler.h"
#include "chat/whiteblacklist.h"
#include "config/lootblackwhitelist.h"
#include "config/sidebaroptions.h"
#include "connections/fakegameserver.h"
#include "container/containerprotocolmessagehandler.h"
#include "creatures/creature.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "creatures/creaturestorage.h"
#include "friends/vipwidgetgameactionprovider.h"
#include "game/characterconfigurationmanager.h"
#include "game/playerprotocolmessagehandler.h"
#include "game/premiumtimestorage.h"
#include "gameactionhandlers/genericobjectgameactionprovider.h"
#include "gamesession/gameserversession.h"
#include "input/dialoggameactions.h"
#include "input/gameactioncontext.h"
#include "input/gameactionrouter.h"
#include "input/genericchatgameactionprovider.h"
#include "input/keyboardinputtogameactionconverter.h"
#include "input/keyboardstatus.h"
#include "input/keyeventhandler.h"
#include "input/movementinputinterpreter.h"
#include "input/movementintent.h"
#include "minimap/minimaptilestorage.h"
#include "network/networkqualityprotocolmessagehandler.h"
#include "playermovement/playermovementgameactionhandler.h"
#include "playermovement/playermovementintenthandler.h"
#include "protobuf/protocol/gameclient.pb.h"
#include "protobuf/protocol/gameclient_login.pb.h"
#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_map.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "sessiondump/sessiondumpprocessors.h"
#include "sessiondump/sessiondumpreaders.h"
#include "shared/crashhandler/crashhandler.h"
#include "shared/iodevice/iodevicereader.h"
#include "support/logcapture.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmaptestsupport.h"

#include <gtest/gtest.h>

#include <QDirIterator>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace orvan::game {
namespace {

namespace pp = ::orvan::protobuf::protocol;
using TQualityHandler = network::TNetworkQualityProtocolMessageHandler;

// Builds the message that starts the ping schedule once it is delivered. The creature id is the
// one enterSmallWorld gives its creature, and the type field has to match the extension that is
// filled in.
std::shared_ptr<pp::GameserverMessage> loginSuccess()
{
    auto pMessage = std::make_shared<pp::GameserverMessage>();
    pMessage->set_type(pp::GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS);
    auto* pBody = pMessage->MutableExtension(pp::gameserver_message_login_success);
    pBody->set_player_creature_id(0x10000001);
    pBody->set_beat_duration(50);
    pBody->set_speed_formula_a(857.36);
    pBody->set_speed_formula_b(261.29);
    pBody->set_speed_formula_c(-4795.01);
    return pMessage;
}

std::shared_ptr<pp::GameserverMessage> pingBack()
{
    auto pMessage = std::make_shared<pp::GameserverMessage>();
    pMessage->set_type(pp::GAMESERVER_MESSAGE_TYPE_PINGBACK);
    // Called for its side effect: it creates the empty extension, so the message carries a
    // ping-back body and not just the type.
    pMessage->MutableExtension(pp::gameserver_message_ping_back);
    return pMessage;
}

// A message no handler takes: only the generic receivers see it.
std::shared_ptr<pp::GameserverMessage> waitMessage()
{
    auto pMessage = std::make_shared<pp::GameserverMessage>();
    pMessage->set_type(pp::GAMESERVER_MESSAGE_TYPE_WAIT);
    pMessage->MutableExtension(pp::gameserver_message_wait)->set_delay(1);
    return pMessage;
}

// Builds a complete login request in which only the session key varies, so a test can decide
// through that key alone whether the request can be encoded.
pp::GameclientMessageLogin loginRequest(const std::string& sessionKey)
{
    pp::GameclientMessageLogin login;
    login.set_client_type(pp::CLIENT_TYPE_WINDOWS);
    login.set_protocol_version(authentication::TLoginProtocolMessageHandler::protocolVersion);
    login.set_client_version(1336);
    login.set_version_text("13.36");
    login.set_extra_text("checksum");
    auto* pBlock = login.mutable_encrypted_block();
    pBlock->set_character_name("Tester");
    pBlock->set_session_key(sessionKey);
    // XTEA takes a 128-bit key, hence 16 bytes.
    pBlock->set_xtea_key(std::string(16, '\x07'));
    return login;
}

// Sessions are locals of the tests, so they are destroyed before the fixture's members. That
// matters for the crash handler, which the meta info holds as a raw pointer.
class GameserverSession : public ::testing::Test
{
protected:
    // Builds a session without a file system helper. Tests that need the character's configuration
    // build theirs directly from m_Services instead. The services are copied first, so clearing
    // the helper here leaves the fixture's own set unchanged.
    std::shared_ptr<TGameserverGameSession> makeSession() const
    {
        game::TGameSessionServices services = m_Services.gameSessionServices();
        services.pFileSystemHelper = nullptr;
        return std::make_shared<TGameserverGameSession>(services);
    }

    // Describes a login of "Tester" on world "Test". The protected port belongs to the fake server
    // and the unprotected one is closed, so a link can come about only through the protected
    // address.
    std::shared_ptr<TGameserverGameSessionMetaInfo> metaInfo()
    {
        auto pMetaInfo = std::make_shared<TGameserverGameSessionMetaInfo>();
        pMetaInfo->maximumNumberOfEffects = 100;
        pMetaInfo->millisecondsForAmbientLightChange = 1000;
        // A plain pointer without ownership: the handler has to outlive the session that registers
        // with it.
        pMetaInfo->pCrashHandler = &m_CrashHandler;
        auto& character = pMetaInfo->loginRequestData.m_Character;
        character.m_CharacterName = QStringLiteral("Tester");
        character.m_WorldName = QStringLiteral("Test");
        character.m_ProtectedAddress = QStringLiteral("127.0.0.1");
        character.m_UnprotectedAddress = QStringLiteral("127.0.0.1");
        character.m_ProtectedPort = m_Server.port();
        character.m_UnprotectedPort = testsupport::TFakeGameserver::closedPort();
        pMetaInfo->loginRequestData.m_Credentials.m_SessionKey = QStringLiteral("web-session-key");
        return pMetaInfo;
    }

    // Stops short of connecting: the session has its handlers and its queue, and messages can be
    // delivered straight into the queue without a server.
    std::shared_ptr<TGameserverGameSession> initialisedSession()
    {
        auto pSession = makeSession();
        pSession->initialize(metaInfo());
        return pSession;
    }

    // The session's map holds ground on (1000, 998..1000, 7), the own
    // creature on (1000, 1000, 7) and the client's tile storage; returns the
    // creature.
    std::shared_ptr<creatures::TCreature> enterSmallWorld(TGameserverGameSession& session)
    {
        session.setMinimapServices(m_pTiles, nullptr, nullptr);
        const auto pMap = session.getWorldMapStorage();
        // The tile storage belongs to the fixture and not to the session. When a test enters the
        // world with a second session, this points the same storage at the new session's map.
        m_pTiles->setWorldMapStorage(pMap);
        pMap->setStoredVolume(worldmap::fullMapAreaForPosition({1000, 1000, 7}));
        // Three fields in a column, y = 998, 999 and 1000. The creature starts on the
        // southernmost, so a step north from 1000 to 999 finds ground.
        for (qint32 y = 998; y <= 1000; ++y)
            pMap->getOrCreateField({1000, y, 7})->setAppearanceInstances({m_Types.ground(100)});
        const auto pPlayer = session.getCreatureStorage()->createCreature(0x10000001);
        // The map holds the creature through its placeholder instance, which is also what a test
        // looks up later in the field's stack.
        pMap->placeCreature(pPlayer->placeholderInstance(), {1000, 1000, 7});
        // The intent handler has to know which creature it moves; without this a step could not be
        // drawn ahead on the map.
        session.getPlayerMovementIntentHandler()->setPlayerCreature(pPlayer);
        m_pTiles->setCurrentFloor(7);
        return pPlayer;
    }

    // Sets the clock before the tick, so the tick sees exactly this time. Tests can jump over
    // seconds this way without sleeping.
    void tickAt(TGameserverGameSession& session, qint64 time)
    {
        m_Services.m_pClock->set(time);
        session.tick();
    }

    // Declared first: every session of a test goes before it.
    ::shared::TCrashHandler m_CrashHandler;
    testsupport::TFakeGameserver m_Server;
    // Holds the clock that tickAt sets and the user folder in which the shutdown test looks for
    // the written settings.
    test::TSessionServices m_Services;
    // The client's tile storage, handed over with the session's map.
    std::shared_ptr<minimap::TMinimapTileStorage> m_pTiles = std::make_shared<minimap::TMinimapTileStorage>();
    test::TMapTypes m_Types;
};

TEST_F(GameserverSession, TheObjectProviderOffersToJoinOrLeaveTheCharactersLootList)
{
    // Built from the full services and not with makeSession, because the character configuration
    // with its loot list is needed here.
    const auto pSession = std::make_shared<TGameserverGameSession>(m_Services.gameSessionServices());
    pSession->initialize(metaInfo());
    const auto pLoot = m_Types.object([](test::pa::AppearanceFlags& flags) { flags.set_take(true); });
    const auto pSlot = std::make_shared<input::TLocationContainerWithSlotGameActionContext>(2, 0);
    // Asks the provider afresh on every call and gives back the first of the two loot-list actions
    // found, or 0 if neither is offered. The answer therefore follows the list's current content.
    const auto lootEntry = [&] {
        std::vector<input::TGameActionPtr> actions;
        pSession->getGenericObjectGameActionProvider()->getObjectGameActions(actions, pLoot, pSlot, false, false);
        for (const input::TGameActionPtr& pAction : actions) {
            if (pAction->type() == 255 || pAction->type() == 256)
                return static_cast<int>(pAction->type());
        }
        return 0;
    };
    EXPECT_EQ(lootEntry(), 255);
    ASSERT_TRUE(pSession->getCharacterConfigurationManager());
    // The list is keyed by the appearance type's id in 16 bits, so the entry covers the kind of
    // object and not this one instance. After the add, the same object must switch from 255 to
    // 256.
    ASSERT_TRUE(pSession->getCharacterConfigurationManager()->quickLootBlackWhitelistStorage()->add(
        static_cast<quint16>(pLoot->appearanceType().id())));
    EXPECT_EQ(lootEntry(), 256);
}

// Pins how far a refused initialize gets: the base step has made the message queue, while the
// creature storage and the login handler don't exist.
TEST_F(GameserverSession, InitializeRefusesAnotherMetaKindAfterTheBaseStep)
{
    auto pSession = makeSession();
    try {
        pSession->initialize(test::makeMetaInfo());
        // Reached only if nothing was thrown. Without it, a session that accepted the wrong meta
        // kind would slip past the catch block.
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "wrong type of TGameSessionMetaInfo submitted");
    }
    EXPECT_TRUE(pSession->getProtocolMessageQueue());
    EXPECT_FALSE(pSession->getCreatureStorage());
    EXPECT_FALSE(pSession->getLoginProtocolMessageHandler());
}

// The key is checked while the session is built, before any link exists. The failure is a
// runtime_error, unlike the invalid_argument for a wrong meta kind, and the login process
// controller is not made.
TEST_F(GameserverSession, InitializeRefusesALoginKeyThatFailsValidation)
{
    auto pSession = makeSession();
    auto pMetaInfo = metaInfo();
    pMetaInfo->loginPublicKey = QByteArray(128, '\x02'); // even: no RSA modulus
    try {
        pSession->initialize(pMetaInfo);
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Rsa public key validation failed");
    }
    EXPECT_FALSE(pSession->getGameserverLoginProcessController());
}

TEST_F(GameserverSession, AnInitialisedSessionHasItsLoginPartsAndNoLinkYet)
{
    const auto pSession = initialisedSession();
    EXPECT_TRUE(pSession->getLoginProtocolMessageHandler());
    EXPECT_TRUE(pSession->getGameserverLoginProcessController());
    EXPECT_TRUE(pSession->getNetworkQualityProtocolMessageHandler());
    EXPECT_EQ(pSession->getConnectionsUsed(), 0);
    // A round trip of 0 here is just the starting value; the cleared measured flag tells it from a
    // real reading.
    EXPECT_EQ(pSession->getNetworkQuality().m_RoundTripMilliseconds, 0);
    EXPECT_FALSE(pSession->getNetworkQuality().m_Measured);
    // Nothing connects before connectToGameserver.
    pSession->tick();
    EXPECT_EQ(m_Server.linkCount(), 0);
}

TEST_F(GameserverSession, LiveRowsFollowTheBaseRowsInTheLiveOrder)
{
    const auto pSession = initialisedSession();
    // A plain base session gives the reference rows, so this test follows changes in the base list
    // without repeating it.
    auto basePlain = m_Services.makeSession();
    basePlain->initialize(test::makeMetaInfo());
    const auto& base = basePlain->madeRows(ESessionRowList::SignalConnections);
    const auto& live = pSession->madeRows(ESessionRowList::SignalConnections);
    // The live list needs the recorder row, all base rows and at least one row of its own. The
    // check also keeps the index + 1 access below within bounds.
    ASSERT_GT(live.size(), base.size() + 1);
    // The recorder sees every message before the handlers.
    EXPECT_STREQ(live[0], "receivedMessage → TClientSessiondumpRecorder::handleAnyMessage");
    // The recorder occupies row 0, so base row 0 is expected at live row 1, base row 1 at live row
    // 2 and so on, with no gap.
    for (std::size_t index = 0; index < base.size(); ++index)
        EXPECT_STREQ(live[index + 1], base[index]) << "row " << index;

    // The live receivers and senders in their steps: login, game, ping
    // supervision, world entry, modal dialog, inspection, blessings.
    const std::vector<std::string> firstOfEachStep = {
        "receivedMessage → TLoginProtocolMessageHandler::handleAnyMessage",
        "TLoginProtocolMessageHandler::sendLoginMessage → sendLogin",
        "receivedPendingStateEnteredMessage → TGameProtocolMessageHandler::handlePendingStateEnteredMessage",
        "TGameProtocolMessageHandler::sendEnterWorldMessage → sendEnterWorld",
        "receivedMessage → TNetworkQualityProtocolMessageHandler::handleAnyMessage",
        "TNetworkQualityProtocolMessageHandler::sendConnectionPingBackMessage → sendConnectionPingBack",
        "TNetworkQualityProtocolMessageHandler::pingTimeoutOccurred → pingTimeout",
        "TGenericGameActionHandler::sendToggleWrapState → sendToggleWrapState",
        "TGenericGameActionHandler::showCharacterSelectionDialog → showCharacterSelectionDialog",
        "TCreaturesGameActionHandler::sendAttack → sendAttack",
        "TPlayerGameActionHandler::sendMount → sendMount",
        "TWorldMapGameActionHandler::sendMoveObject → sendMoveObject",
        "TUseWithGameActionHandler::sendUseTwoObjects → sendUseTwoObjects",
        "TPlayerGameActionHandler::sendSetTactics → sendSetTactics",
        "receivedWorldEnteredMessage → TPlayerProtocolMessageHandler::handleWorldEnteredMessage",
        "TPlayerTradeGameActionHandler::sendTradeObject → sendTradeObject",
        "TServerModalDialogProtocolMessageHandler::sendAnswerModalDialog → sendAnswerModalDialog",
        "TGameProtocolMessageHandler::sendInspectObject → sendInspectObject",
        "TBlessingsProtocolMessageHandler::sendBlessingsDialog → sendBlessingsDialog",
        "TCyclopediaProtocolMessageHandler::sendCyclopediaMapAction → sendCyclopediaMapAction",
        "TPlayerMovementIntentHandler::sendGoNorth → TPlayerProtocolMessageHandler::goNorth",
        "TPlayerProtocolMessageHandler::setMovementIntentHandler"};
    // Starts behind the recorder and the base rows. With 10 base rows, those take 0 to 10 and the
    // search begins at row 11.
    std::size_t from = base.size() + 1;
    for (const std::string& label : firstOfEachStep) {
        // Each search begins at the previous hit, so a label that exists only earlier in the list
        // counts as missing. Other rows may lie between the labels.
        const auto found = std::find(live.begin() + static_cast<std::ptrdiff_t>(from), live.end(), label);
        ASSERT_NE(found, live.end()) << label << " missing or out of order";
        // Stays on the row just found and not the one after it; the labels all differ, so the next
        // search passes over it.
        from = static_cast<std::size_t>(found - live.begin());
    }
    // The last label must also be the last row of all, so a row added behind it needs a matching
    // entry in this list.
    EXPECT_EQ(std::string(live.back()), firstOfEachStep.back());
}

// Services handed to the session after initialize must reach providers that already exist. Each
// one is asked before and after the hand-over, so the change can come only from the setter.
TEST_F(GameserverSession, TheHandOversReachTheProvidersAndTheCharacterListIsForwarded)
{
    const auto pSession = initialisedSession();
    QSignalSpy characterList(pSession.get(), &IGameSession::showCharacterSelectionDialog);
    pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<input::TGameActionChangeCharacter>());
    EXPECT_EQ(characterList.count(), 1);

    // An own character in a monster's corpse: quick loot only with premium.
    const auto pCreatures = pSession->getCreatureStorage();
    // The creature is marked as the own character, and the storage is told its id as well; both
    // belong to the setup for the corpse offer.
    pCreatures->createCreature(1)->markAsOwnCharacter();
    pCreatures->setPlayerId(1);
    test::TMapTypes types;
    auto pSlot = std::make_shared<input::TLocationContainerWithSlotGameActionContext>(2, 0);
    pSlot->setCorpse(true);
    const auto quickLoot = [&] {
        std::vector<input::TGameActionPtr> actions;
        pSession->getGenericObjectGameActionProvider()->getObjectGameActions(actions, types.ground(100), pSlot, false,
                                                                             false);
        return std::any_of(actions.begin(), actions.end(),
                           [](const input::TGameActionPtr& pAction) { return pAction->type() == 12; });
    };
    // The VIP list offers new groups to premium accounts only.
    const auto groupOffered = [&] {
        std::vector<input::TGameActionPtr> actions;
        pSession->getVipWidgetGameActionProvider()->getVipGroupGameActions(actions, QString());
        return !actions.empty();
    };
    // The negative answers come first on purpose: they show that corpse and own character alone
    // are not enough, and that premium makes the difference below.
    EXPECT_FALSE(quickLoot());
    EXPECT_FALSE(groupOffered());
    auto pPremium = std::make_shared<TPremiumTimeStorage>(m_Services.m_pClock);
    pPremium->setPremiumTime(true, 0);
    pSession->setPremiumTimeStorage(pPremium);
    EXPECT_TRUE(quickLoot());
    EXPECT_TRUE(groupOffered());

    // The white/black list reaches the player-name actions.
    const auto ignoreEntry = [&] {
        std::vector<input::TGameActionPtr> actions;
        pSession->getGenericChatGameActionProvider()->getPlayerNameGameActions(actions, QStringLiteral("Someone"));
        return std::any_of(actions.begin(), actions.end(),
                           [](const input::TGameActionPtr& pAction) { return pAction->type() == 160; });
    };
    EXPECT_FALSE(ignoreEntry());
    pSession->setWhiteBlacklist(std::make_shared<chat::TWhiteBlacklist>());
    EXPECT_TRUE(ignoreEntry());
    // Passing null takes the list away again, and the ignore entry must vanish with it.
    pSession->setWhiteBlacklist(nullptr);
    EXPECT_FALSE(ignoreEntry());
}

// Covers the way in both directions: intents and router actions go out through the player
// handler's requests, and a refusal from the server comes back to the intent handler.
TEST_F(GameserverSession, WalkingIsWiredToThePlayerHandlerAndTheRouter)
{
    const auto pSession = initialisedSession();
    const auto pIntentHandler = pSession->getPlayerMovementIntentHandler();
    ASSERT_TRUE(pIntentHandler);
    ASSERT_TRUE(pSession->getPlayerMovementGameActionHandler());
    const auto pPlayerHandler = pSession->getPlayerProtocolMessageHandler();
    QSignalSpy north(pPlayerHandler.get(), &TPlayerProtocolMessageHandler::sendGoNorth);
    QSignalSpy path(pPlayerHandler.get(), &TPlayerProtocolMessageHandler::sendGoPath);
    QSignalSpy cancels(pPlayerHandler.get(), &TPlayerProtocolMessageHandler::sendCancel);
    QSignalSpy turns(pPlayerHandler.get(), &TPlayerProtocolMessageHandler::sendRotateWest);

    // Qt signals are public, so they can be emitted from outside. This tests the connection alone,
    // without a map or a creature.
    emit pIntentHandler->sendGoNorth();
    emit pIntentHandler->sendGoPath(
        {creatures::ECreatureMoveDirection::East, creatures::ECreatureMoveDirection::South});
    EXPECT_EQ(north.count(), 1);
    EXPECT_EQ(path.count(), 1);

    // A turn published on the router reaches the intent handler through the
    // movement game-action handler; the stop key cancels.
    pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<input::TGameActionPlayerMovementIntent>(input::createRotateMovementIntent(3)));
    EXPECT_EQ(turns.count(), 1);
    // The stop action ends in sendCancel and not in sendStop.
    pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::StopPlayer));
    EXPECT_EQ(cancels.count(), 1);

    // The server's refusal reaches the intent handler.
    m_Services.m_pClock->set(777000);
    pp::GameserverMessageSnapBack snapBack;
    snapBack.set_direction(pp::CREATURE_DIRECTION_WEST);
    pPlayerHandler->handleSnapBackMessage(snapBack);
    // The refusal was handled at clock 777000, and the next request may go out one millisecond
    // later, at 777001.
    EXPECT_EQ(pIntentHandler->getNextSendTime(), 777001);
}

// Every movement signal of the intent handler, and the movement game-action
// handler's cancel, reaches the player handler's request of its own kind and
// no other: a turn east must not leave as a turn west.
TEST_F(GameserverSession, EachMovementSignalReachesItsOwnRequestAndNoOther)
{
    const auto pSession = initialisedSession();
    const auto pIntent = pSession->getPlayerMovementIntentHandler();
    const auto pMovementActions = pSession->getPlayerMovementGameActionHandler();
    const auto pPlayerHandler = pSession->getPlayerProtocolMessageHandler();
    ASSERT_TRUE(pIntent);
    ASSERT_TRUE(pMovementActions);
    using TIntent = input::TPlayerMovementIntentHandler;
    using TPlayer = TPlayerProtocolMessageHandler;

    // QSignalSpy is a QObject and can be neither copied nor moved, so the vector holds pointers
    // and may reallocate as it grows.
    std::vector<std::pair<std::string, std::unique_ptr<QSignalSpy>>> requests;
    // The signal parameter is generic because the member pointers differ in type: sendGoPath
    // carries a path, the others carry nothing.
    const auto spyOn = [&](const char* name, auto signal) {
        requests.emplace_back(name, std::make_unique<QSignalSpy>(pPlayerHandler.get(), signal));
    };
    spyOn("GoNorth", &TPlayer::sendGoNorth);
    spyOn("GoEast", &TPlayer::sendGoEast);
    spyOn("GoSouth", &TPlayer::sendGoSouth);
    spyOn("GoWest", &TPlayer::sendGoWest);
    spyOn("GoNorthEast", &TPlayer::sendGoNorthEast);
    spyOn("GoSouthEast", &TPlayer::sendGoSouthEast);
    spyOn("GoSouthWest", &TPlayer::sendGoSouthWest);
    spyOn("GoNorthWest", &TPlayer::sendGoNorthWest);
    spyOn("Stop", &TPlayer::sendStop);
    spyOn("Cancel", &TPlayer::sendCancel);
    spyOn("GoPath", &TPlayer::sendGoPath);
    spyOn("RotateNorth", &TPlayer::sendRotateNorth);
    spyOn("RotateEast", &TPlayer::sendRotateEast);
    spyOn("RotateSouth", &TPlayer::sendRotateSouth);
    spyOn("RotateWest", &TPlayer::sendRotateWest);

    using D = creatures::ECreatureMoveDirection;
    // Pairs each sender with the request it must cause. Cancel appears twice, since both the
    // intent handler and the movement action handler can send it.
    const struct
    {
        const char* sender;
        std::string request;
        std::function<void()> emitIt;
    } rows[] = {
        {"intent sendGoNorth", "GoNorth", [&] { emit pIntent->sendGoNorth(); }},
        {"intent sendGoEast", "GoEast", [&] { emit pIntent->sendGoEast(); }},
        {"intent sendGoSouth", "GoSouth", [&] { emit pIntent->sendGoSouth(); }},
        {"intent sendGoWest", "GoWest", [&] { emit pIntent->sendGoWest(); }},
        {"intent sendGoNorthEast", "GoNorthEast", [&] { emit pIntent->sendGoNorthEast(); }},
        {"intent sendGoSouthEast", "GoSouthEast", [&] { emit pIntent->sendGoSouthEast(); }},
        {"intent sendGoSouthWest", "GoSouthWest", [&] { emit pIntent->sendGoSouthWest(); }},
        {"intent sendGoNorthWest", "GoNorthWest", [&] { emit pIntent->sendGoNorthWest(); }},
        {"intent sendStop", "Stop", [&] { emit pIntent->sendStop(); }},
        {"intent sendCancel", "Cancel", [&] { emit pIntent->sendCancel(); }},
        {"intent sendGoPath", "GoPath",
         [&] {
             emit pIntent->sendGoPath({D::East, D::South, D::West});
         }},
        {"intent sendRotateNorth", "RotateNorth", [&] { emit pIntent->sendRotateNorth(); }},
        {"intent sendRotateEast", "RotateEast", [&] { emit pIntent->sendRotateEast(); }},
        {"intent sendRotateSouth", "RotateSouth", [&] { emit pIntent->sendRotateSouth(); }},
        {"intent sendRotateWest", "RotateWest", [&] { emit pIntent->sendRotateWest(); }},
        {"movement actions sendCancel", "Cancel", [&] { emit pMovementActions->sendCancel(); }},
    };
    // Sixteen senders are each checked against all 15 requests, which makes 240 checks. Clearing
    // the spies first ties every count to the current row alone.
    for (const auto& row : rows) {
        for (auto& request : requests)
            request.second->clear();
        row.emitIt();
        // For the turn east, for example, RotateEast must count 1 and the other 14 requests 0, so
        // a crossed connection shows up on both the wrong and the missing side.
        for (const auto& [name, pSpy] : requests)
            EXPECT_EQ(pSpy->count(), name == row.request ? 1 : 0) << row.sender << " → " << name;
    }
}

// The container handler's capacity warning is a game action for the
// session's router (the live session's own routing row).
TEST_F(GameserverSession, TheContainerHandlersActionsReachTheRouter)
{
    const auto pSession = initialisedSession();
    QSignalSpy published(pSession->getGameActionRouter()->getInternalRouter().get(),
                         &TInternalGameActionRouter::publishGameActionInternal);
    // Emits the handler's signal directly, so neither a container nor a real lack of capacity is
    // needed to test the route.
    emit pSession->getContainerProtocolMessageHandler()->publishGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::ShowCapacityWarning));
    ASSERT_EQ(published.count(), 1);
    // The action travels as a shared pointer to the interface, and the QVariant has to be read
    // back with exactly that type.
    EXPECT_EQ(published.at(0).at(0).value<std::shared_ptr<input::IGameAction>>()->type(),
              static_cast<int>(input::EGameActionType::ShowCapacityWarning));
}

// The session's end writes the character's changed settings before the
// links close, while every part is still there.
TEST_F(GameserverSession, ShutdownSavesTheCharacterConfigurationFirst)
{
    // Uses the full services, because saving needs the file system helper that makeSession leaves
    // out.
    const auto pSession = std::make_shared<TGameserverGameSession>(m_Services.gameSessionServices());
    pSession->initialize(metaInfo());
    const auto pConfiguration = pSession->getCharacterConfigurationManager();
    ASSERT_NE(pConfiguration, nullptr);
    // The character id has to be loaded before anything is changed; it is also how the written
    // file is recognised at the end, by 4711 in its path.
    pConfiguration->loadConfigurationForCharacter(4711);
    pConfiguration->sidebarOptions()->setSidebarPanelsManagerOptions(
        {config::EPanelType::Buttons, config::EPanelType::HitpointsMana});
    // Asserted because the check after shutdown would prove nothing if there had been no change to
    // save.
    ASSERT_TRUE(pConfiguration->hasUnsavedChanges());
    pSession->shutdown();
    EXPECT_FALSE(pConfiguration->hasUnsavedChanges());
    QStringList written;
    // The cleared flag shows only the state in memory, so the user folder is searched as well to
    // see that a file was really written.
    QDirIterator files(m_Services.m_UserFolder.path(), {QStringLiteral("sidebars.json")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext())
        written << files.next();
    // Exactly one file: none would mean nothing was saved, and a second would mean that the
    // settings also went to another place. The assertion also protects first() below from an empty
    // list.
    ASSERT_EQ(written.size(), 1);
    EXPECT_TRUE(written.first().contains(QStringLiteral("4711")));
}

// Follows one key press through the whole chain: key handler, keyboard status, converter, router,
// intent handler and player handler. No event loop runs in between, so every link of the chain has
// to be a direct call.
TEST_F(GameserverSession, AnArrowKeyReachesTheQueuedRequestWithoutTheEventLoop)
{
    const auto pSession = initialisedSession();
    const auto pPlayer = enterSmallWorld(*pSession);

    // The client's keyboard side.
    auto pKeys = std::make_shared<input::TKeyboardStatusStorage>();
    input::TKeyEventHandler keyHandler(pKeys);
    auto pInterpreter = std::make_shared<input::TPlayerMovementInputInterpreter>(pKeys, nullptr);
    input::TKeyboardInputToGameActionConverter converter(pInterpreter);
    // Connected to a lambda without a context object, so it runs at once on the thread that emits
    // the change. A queued connection would leave the counts below at 0.
    QObject::connect(pKeys.get(), &input::TKeyboardStatusStorage::changed, [&] {
        // The converter may have no new intent for a change of the keyboard status; then nothing
        // is published.
        if (const auto pIntent = converter.changedMovementIntent())
            pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
                std::make_shared<input::TGameActionPlayerMovementIntent>(pIntent));
    });

    QSignalSpy north(pSession->getPlayerProtocolMessageHandler().get(), &TPlayerProtocolMessageHandler::sendGoNorth);
    QObject target;
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    // The filter is called directly instead of posting the event, which keeps the test independent
    // of Qt's event delivery.
    keyHandler.eventFilter(&target, &up);
    EXPECT_EQ(north.count(), 1);
    // No server has answered, yet the creature already stands on y = 999: the client draws its own
    // step ahead.
    EXPECT_EQ(pPlayer->position(), worldmap::TWorldMapCoordinate(1000, 999, 7));
}

// The server's MoveCreature and Stop through the session's queue: the step the
// client drew ahead goes back unless the server made it first.
TEST_F(GameserverSession, TheServersStopReturnsTheDrawnStepOnlyWhenTheServerDidNotMakeIt)
{
    for (const bool made : {false, true}) {
        SCOPED_TRACE(made ? "made" : "not made");
        // Each pass needs a fresh session and map, since the first one leaves the creature moved
        // or returned.
        const auto pSession = initialisedSession();
        const auto pPlayer = enterSmallWorld(*pSession);
        const worldmap::TWorldMapCoordinate north(1000, 999, 7);
        pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
            std::make_shared<input::TGameActionPlayerMovementIntent>(
                input::createDirectionMovementIntent(creatures::ECreatureMoveDirection::North)));
        // Asserted before any server message is delivered: if the step had not been drawn, the
        // case without a MoveCreature would pass for the wrong reason.
        ASSERT_EQ(pPlayer->position(), north);

        std::vector<std::shared_ptr<pp::GameserverMessage>> messages;
        // The move has to stand before the Stop in the batch, because by the time of the Stop the
        // handler must know whether the server made the step.
        if (made) {
            auto pMove = std::make_shared<pp::GameserverMessage>();
            pMove->set_type(pp::GAMESERVER_MESSAGE_TYPE_MOVECREATURE);
            auto* pBody = pMove->MutableExtension(pp::gameserver_message_move_creature);
            pBody->set_creature_id(pPlayer->id());
            pBody->mutable_to_position()->set_x(1000);
            pBody->mutable_to_position()->set_y(999);
            pBody->mutable_to_position()->set_z(7);
            messages.push_back(pMove);
        }
        auto pStop = std::make_shared<pp::GameserverMessage>();
        pStop->set_type(pp::GAMESERVER_MESSAGE_TYPE_STOP);
        pStop->MutableExtension(pp::gameserver_message_stop);
        messages.push_back(pStop);
        test::deliver(*pSession->getProtocolMessageQueue(), messages);

        // Without the server's move, y goes from 1000 to 999 and back to 1000; with it, y stays at
        // 999.
        EXPECT_EQ(pPlayer->position(), made ? north : worldmap::TWorldMapCoordinate(1000, 1000, 7));
        EXPECT_FALSE(pPlayer->isMoving());
        // The creature's own position and the map's content are kept apart, so the test also looks
        // for the creature in the stack of the field it claims to stand on.
        const auto pField = pSession->getWorldMapStorage()->getField(pPlayer->position());
        ASSERT_TRUE(pField);
        EXPECT_NE(pField->getStackPosition(pPlayer->placeholderInstance()), worldmap::noStackPosition);
    }
}

// Nothing in this test answers a ping, so the schedule runs through to its timeout. The counts are
// cumulative over the whole test.
TEST_F(GameserverSession, PingScheduleRunsFromTheLoginSuccessAndReportsOneTimeout)
{
    const auto pSession = initialisedSession();
    QSignalSpy pings(pSession->getNetworkQualityProtocolMessageHandler().get(), &TQualityHandler::sendPingMessage);
    QSignalSpy timeouts(pSession.get(), &IGameSession::pingTimeout);
    QSignalSpy recoveries(pSession.get(), &IGameSession::pingTimeoutRecovered);

    const qint64 start = 2000000;
    // Twenty seconds in steps of 50 ms without a login: the schedule must stay idle, and time
    // spent before the login must not count towards a timeout.
    for (qint64 time = start; time <= start + 20000; time += 50)
        tickAt(*pSession, time);
    EXPECT_EQ(pings.count(), 0);
    EXPECT_EQ(timeouts.count(), 0);

    // Equals the time of the last tick, as 20000 is a multiple of 50. The clock already stands
    // there when the login success is delivered, so all offsets below count from the login.
    const qint64 base = start + 20000;
    test::deliver(*pSession->getProtocolMessageQueue(), {loginSuccess()});
    ASSERT_TRUE(pSession->getLoginProtocolMessageHandler()->isLoginSuccessful());

    struct TStep
    {
        qint64 offset;
        int pings;
        int timeouts;
    };
    // Pings go out at 0, 5000 and 10000 ms. At 15000 the timeout is reported in place of a fourth
    // ping, and it is reported once, however long the silence lasts. The steps at 4999, 9999 and
    // 14999 pin the limits to the millisecond.
    for (const TStep step :
         {TStep{0, 1, 0}, TStep{4999, 1, 0}, TStep{5000, 2, 0}, TStep{9999, 2, 0}, TStep{10000, 3, 0},
          TStep{14999, 3, 0}, TStep{15000, 3, 1}, TStep{20000, 3, 1}, TStep{30000, 3, 1}}) {
        tickAt(*pSession, base + step.offset);
        EXPECT_EQ(pings.count(), step.pings) << "at b + " << step.offset;
        EXPECT_EQ(timeouts.count(), step.timeouts) << "at b + " << step.offset;
    }

    // Any message but a PingBack recovers; the deadline is still past.
    test::deliver(*pSession->getProtocolMessageQueue(), {waitMessage()});
    EXPECT_EQ(recoveries.count(), 1);
    // The recovery only ends the reported state. The next tick reports the timeout anew, from 1 to
    // 2, and still sends no ping, so the count stays at 3.
    tickAt(*pSession, base + 30050);
    EXPECT_EQ(timeouts.count(), 2);
    EXPECT_EQ(pings.count(), 3);
}

TEST_F(GameserverSession, ANewLoginChallengePausesThePingSchedule)
{
    const auto pSession = initialisedSession();
    QSignalSpy pings(pSession->getNetworkQualityProtocolMessageHandler().get(), &TQualityHandler::sendPingMessage);
    QSignalSpy timeouts(pSession.get(), &IGameSession::pingTimeout);
    const qint64 base = 4000000;
    // Set before the delivery, because the schedule starts from the clock's value when the login
    // success is handled.
    m_Services.m_pClock->set(base);
    test::deliver(*pSession->getProtocolMessageQueue(), {loginSuccess()});
    tickAt(*pSession, base);
    ASSERT_EQ(pings.count(), 1);

    // The server logs the character in again (a reconnect on the link):
    // until its next login success the schedule waits.
    pp::GameserverMessageLoginChallenge challenge;
    challenge.set_challenge_value(7);
    // Handed to the login handler directly, not through the queue. Answering it takes back the
    // login success, which is the state the ping schedule looks at.
    pSession->getLoginProtocolMessageHandler()->answerLoginChallenge(challenge, 0);
    ASSERT_FALSE(pSession->getLoginProtocolMessageHandler()->isLoginSuccessful());
    // The 30 seconds are twice the 15 after which an unanswered schedule reports its timeout, so a
    // schedule that was still running would show here.
    for (qint64 time = base; time <= base + 30000; time += 50)
        tickAt(*pSession, time);
    EXPECT_EQ(pings.count(), 1);
    EXPECT_EQ(timeouts.count(), 0);
}

// Covers the two kinds of round-trip value: one measured by an answer, and one estimated from the
// time a ping has been open. The estimate takes over only after the ping has been open for more
// than a second.
TEST_F(GameserverSession, AnUnansweredPingIsEstimatedInHalfSecondsAfterOneSecond)
{
    const auto pSession = initialisedSession();
    const qint64 base = 3000000;
    m_Services.m_pClock->set(base);
    test::deliver(*pSession->getProtocolMessageQueue(), {loginSuccess()});
    tickAt(*pSession, base); // first ping

    // An answer gives the exact time, measured.
    m_Services.m_pClock->set(base + 300);
    test::deliver(*pSession->getProtocolMessageQueue(), {pingBack()});
    EXPECT_EQ(pSession->getNetworkQuality().m_RoundTripMilliseconds, 300);
    EXPECT_TRUE(pSession->getNetworkQuality().m_Measured);

    // The next ping goes out after the silence that follows an answer.
    QSignalSpy pings(pSession->getNetworkQualityProtocolMessageHandler().get(), &TQualityHandler::sendPingMessage);
    qint64 sent = base + 300;
    // Advances in 50 ms ticks until a ping leaves; sent then holds the time of the tick that sent
    // it. The 60-second bound keeps a missing ping from looping forever.
    while (pings.isEmpty() && sent < base + 60000)
        tickAt(*pSession, sent += 50);
    ASSERT_EQ(pings.count(), 1);
    // A lower bound and not an exact time, since the ping can leave only on a tick of the 50 ms
    // grid.
    EXPECT_GE(sent, base + 300 + TQualityHandler::silenceAfterPingBack);

    // At exactly 1000 ms the last measured value still stands; the estimate begins beyond that.
    tickAt(*pSession, sent + 1000);
    EXPECT_EQ(pSession->getNetworkQuality().m_RoundTripMilliseconds, 300);
    EXPECT_TRUE(pSession->getNetworkQuality().m_Measured);

    tickAt(*pSession, sent + 1700);
    // 1700 ms are rounded down to full half seconds, which gives 1500, and the value is marked as
    // not measured.
    EXPECT_EQ(pSession->getNetworkQuality().m_RoundTripMilliseconds, 1500);
    EXPECT_FALSE(pSession->getNetworkQuality().m_Measured);
}

// The session was never connected, so the sending step has no link to write to. The requests must
// still pass through the queue, with no line in the log.
TEST_F(GameserverSession, ARequestWithoutALinkIsDroppedSilently)
{
    const auto pSession = initialisedSession();
    auto* pQueue = pSession->getProtocolMessageQueue().get();
    QSignalSpy ready(pQueue, &protocol::TProtocolMessageQueue::clientMessageReadyToProcess);
    testsupport::TLogCapture log;

    pQueue->sendLogin(loginRequest("web-session-key"));
    pQueue->sendPing(pp::GameclientMessagePing());
    // The queue hands requests over later and not within the send call, so the absence of a log
    // line means something only after both have come through.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ready.count() == 2; }, 10000));
    EXPECT_FALSE(log.contains(QStringLiteral("not sent"))) << log.messages().join(QLatin1Char('\n')).toStdString();
}

TEST_F(GameserverSession, ARequestThatCannotBeEncodedIsLoggedByKindOnlyAndNeverSent)
{
    const auto pSession = initialisedSession();
    QSignalSpy connected(pSession.get(), &IGameSession::connected);
    pSession->connectToGameserver();
    // The session must be ticked while waiting for the connection to come about. The null check
    // comes first in the condition, because the server has no link to ask before one is accepted.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            pSession->tick();
            return m_Server.lastLink() && m_Server.lastLink()->hasWorldName() && pSession->getConnectionsUsed() != 0;
        },
        10000));
    EXPECT_EQ(connected.count(), 1);
    EXPECT_EQ(m_Server.lastLink()->worldName(), QLatin1String("Test"));

    auto* pQueue = pSession->getProtocolMessageQueue().get();
    QSignalSpy ready(pQueue, &protocol::TProtocolMessageQueue::clientMessageReadyToProcess);
    testsupport::TLogCapture log;
    // The euro sign has no Latin-1 byte: the translator refuses the login.
    pQueue->sendLogin(loginRequest("secret-\xE2\x82\xAC-key"));
    // A valid request follows the refused one on purpose: its arrival shows that the failure
    // didn't block the queue, and gives the test something to wait for.
    pQueue->sendLogin(loginRequest("web-session-key"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_Server.lastLink()->frames().size() >= 1; }, 10000));
    EXPECT_EQ(ready.count(), 2);
    // Two requests were processed and one frame arrived, so the first one was dropped and not sent
    // in part.
    EXPECT_EQ(m_Server.lastLink()->frames().size(), 1);
    // The log may name the kind of message but must not quote its content, since the session key
    // is part of the login.
    EXPECT_TRUE(log.contains(QStringLiteral("GAMECLIENT_MESSAGE_TYPE_LOGIN")));
    EXPECT_FALSE(log.contains(QStringLiteral("secret-")));

    // After shutdown neither direction is carried any more.
    pSession->shutdown();
    // The queue still announces the request after shutdown, which brings ready to 3, but the
    // session no longer puts it on the link.
    pQueue->sendLogin(loginRequest("web-session-key"));
    // Waits for the link to close as well, so that a late frame would already be counted in the
    // check that follows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ready.count() == 3 && !m_Server.lastLink()->isOpen(); }, 10000));
    EXPECT_EQ(m_Server.lastLink()->frames().size(), 1);
    // A tick after shutdown must be accepted and must not bring a connection back.
    pSession->tick();
    EXPECT_EQ(pSession->getConnectionsUsed(), 0);
}

TEST_F(GameserverSession, TheCrashProviderStaysRegisteredButNeverKeepsTheSession)
{
    QTemporaryDir folder;
    // Watches the session without owning it, so expired() tells whether anyone else still holds it
    // once the block ends.
    std::weak_ptr<TGameserverGameSession> pGone;
    {
        const auto pSession = initialisedSession();
        pGone = pSession;
    }
    EXPECT_TRUE(pGone.expired());
    // The provider is still asked and yields an empty session dump.
    ASSERT_TRUE(m_CrashHandler.writeDumpCompanionFiles(folder.path(), QStringLiteral("crash")));
    const QFileInfo session(folder.filePath(QStringLiteral("crash.dmp.session")));
    ASSERT_TRUE(session.exists());
    // The companion file is written even though the session is gone; it just has no content.
    EXPECT_EQ(session.size(), 0);
}

TEST_F(GameserverSession, TheCrashCompanionHoldsTheRecordedMessagesWithoutTheSecondaryToken)
{
    QTemporaryDir folder;
    const auto pSession = initialisedSession();
    auto pLogin = std::make_shared<pp::GameserverMessage>();
    pLogin->set_type(pp::GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS);
    pLogin->MutableExtension(pp::gameserver_message_login_success)->set_player_creature_id(0x10000001);
    pLogin->mutable_meta_data()->set_sequence_number(1);
    auto pReady = std::make_shared<pp::GameserverMessage>();
    pReady->set_type(pp::GAMESERVER_MESSAGE_TYPE_READYFORSECONDARYCONNECTION);
    // A recognisable token that can be searched for in the written file.
    pReady->MutableExtension(pp::gameserver_message_ready_for_secondary_connection)->set_secondary_token("s3cret");
    pReady->mutable_meta_data()->set_sequence_number(2);
    test::deliver(*pSession->getProtocolMessageQueue(), {pLogin, pReady});
    // The dump is taken after shutdown, while the session object still lives: the recording has to
    // outlast the closing of the links.
    pSession->shutdown();
    ASSERT_TRUE(m_CrashHandler.writeDumpCompanionFiles(folder.path(), QStringLiteral("crash")));
    QFile file(folder.filePath(QStringLiteral("crash.dmp.session")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray image = file.readAll();
    EXPECT_FALSE(image.contains("s3cret"));

    auto pBuffer = std::make_shared<QBuffer>();
    pBuffer->setData(image);
    pBuffer->open(QIODevice::ReadOnly);
    // The byte order has to be the one the dump was written in, or the header fields checked below
    // would come out wrong.
    const auto pReader = std::make_shared<orvan::shared::TIODeviceReader>(QDataStream::LittleEndian, pBuffer);
    std::vector<quint64> times;
    const auto pFactory = std::make_shared<sessiondump::TSessiondumpFactory>();
    const auto pDumpReader = pFactory->createReader(pReader);
    // Reads the file back through the reading chain: the device reader feeds the dump reader,
    // whose packet and message readers feed the processors. The callback at the end notes one
    // packet time per message and ignores the message bytes.
    sessiondump::TSessiondumpProcessor processor(
        pDumpReader,
        pFactory->createPacketProcessor(
            pDumpReader->getPacketReader(),
            std::make_shared<sessiondump::TLightweightSessiondumpMessageProcessor>(
                pDumpReader->getMessageReader(),
                [&](const sessiondump::TSessiondumpPacketInfo& packet, const sessiondump::TSessiondumpMessageInfo&,
                    const std::function<QByteArray()>&) { times.push_back(packet.timestamp); })));
    // Has to run before the metadata or a packet is asked for.
    processor.initialize();
    const sessiondump::TSessiondumpMetadata metadata = processor.getMetadata();
    EXPECT_EQ(metadata.version, 7);
    EXPECT_EQ(metadata.messageFormat, 1);
    EXPECT_EQ(metadata.characterName, QStringLiteral("Tester"));
    EXPECT_EQ(metadata.worldName, QStringLiteral("Test"));
    // The player creature id of the login success, which shows that the recorder took it from the
    // message and not from the meta info.
    EXPECT_EQ(metadata.loginValue, 0x10000001u);
    while (processor.hasNextPacket())
        processor.processNextPacket();
    // Two entries: the message with the token is still in the recording, and just the token is
    // gone. Both times are 0 because the clock isn't moved during the test.
    EXPECT_EQ(times, (std::vector<quint64>{0, 0}));
}

} // namespace
} // namespace orvan::game
