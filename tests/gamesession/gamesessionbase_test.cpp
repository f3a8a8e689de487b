// The session base: what a fresh session holds, the one failure of its
// phases, the per-frame steps, its state slots, and a session fed through
// its real protocol message queue with the stand-in's login and world.
#include "testsession.h"

#include "analysers/itempricestorage.h"
#include "animation/creaturemovementspeedcalculator.h"
#include "appearances/appearancesmanager.h"
#include "config/sidebaroptions.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "effects/effectstorage.h"
#include "friends/vipwidgetgameactionprovider.h"
#include "game/blessingsprotocolmessagehandler.h"
#include "game/characterconfigurationmanager.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/outfitdialogstorage.h"
#include "game/playerdata.h"
#include "game/playerprotocolmessagehandler.h"
#include "game/premiumprotocolmessagehandler.h"
#include "game/premiumtimestorage.h"
#include "game/servermodaldialogprotocolmessagehandler.h"
#include "hotkeys/keyboardshortcuthandler.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "input/gameactionrouter.h"
#include "input/gameactiontype.h"
#include "protobuf/protocol/gameclient_stash.pb.h"
#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_dialogs.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "renderer/rendervolumeprovider.h"
#include "renderer/worldmapcamera.h"
#include "renderer/worldmaprenderprovider.h"
#include "screenshot/screenshotprotocolmessagehandler.h"
#include "skillwheel/skillwheelhandlers.h"
#include "spells/cooldownstorage.h"
#include "spells/spellinfostorage.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/worldmapprotocolmessagehandler.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmapviewport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <algorithm>
#include <stdexcept>

namespace orvan::game {
namespace {

namespace pp = ::orvan::protobuf::protocol;
using worldmap::TWorldMapSubfieldCoordinate;

// Holds the services that the sessions of one test share. GoogleTest builds a new fixture object
// for each test, so a clock set or a spell table altered in one test does not carry over to the
// next.
class GameSessionBase : public ::testing::Test
{
protected:
    // Returns a session that has already been through initialize with the test meta information.
    // Tests that need the bare constructor state call makeSession themselves. Sessions made here
    // in the same test share clock, appearances and spell storage, because they come from the same
    // m_Services.
    std::shared_ptr<test::TTestSession> initialisedSession()
    {
        auto pSession = m_Services.makeSession();
        pSession->initialize(test::makeMetaInfo());
        return pSession;
    }

    // A session local to a test body is released before this member, so the services outlast it
    // unless a reference is kept elsewhere.
    test::TSessionServices m_Services;
};

// Works on a session that has not been initialised, so every getter that returns null here marks
// something a caller must not dereference before the phases have run.
TEST_F(GameSessionBase, AFreshSessionHoldsItsConstructorComponentsAndServicesOnly)
{
    const auto pSession = m_Services.makeSession();

    // Asserted rather than expected, because the viewport is dereferenced further down.
    ASSERT_TRUE(pSession->getWorldMapViewport());
    EXPECT_TRUE(pSession->getCreatureMovementSpeedCalculator());
    EXPECT_TRUE(pSession->getGameActionRouter());
    EXPECT_EQ(pSession->getAppearancesManager(), m_Services.m_pAppearancesManager);
    EXPECT_EQ(pSession->getAppearanceInstanceFactory(), m_Services.m_pFactory);
    EXPECT_EQ(pSession->getClockService(), m_Services.m_pClock);
    EXPECT_EQ(pSession->getSpellInfoStorage(), m_Services.m_pSpellInfoStorage.get());
    EXPECT_FALSE(pSession->getProtocolMessageQueue());
    EXPECT_FALSE(pSession->getWorldMapStorage());
    EXPECT_FALSE(pSession->getAmbientLightStorage());
    EXPECT_FALSE(pSession->getCreatureStorage());
    EXPECT_FALSE(pSession->getEffectStorage());
    EXPECT_FALSE(pSession->getPremiumProtocolMessageHandler());
    // The own creature is held through a weak pointer, so "no creature yet" and "creature gone"
    // look the same to a caller: expired() is true and lock() gives null.
    EXPECT_TRUE(pSession->getPlayerCreature().expired());
    // Player data and the outfit dialog's storage outlive the phases; the
    // cooldowns and the game-state handlers come with them.
    EXPECT_TRUE(pSession->getPlayerData());
    EXPECT_TRUE(pSession->getOutfitDialogStorage());
    EXPECT_FALSE(pSession->getCooldownStorage());
    EXPECT_FALSE(pSession->getPlayerProtocolMessageHandler());
    EXPECT_FALSE(pSession->getGameProtocolMessageHandler());
    EXPECT_FALSE(pSession->getServerModalDialogProtocolMessageHandler());
    EXPECT_FALSE(pSession->getBlessingsProtocolMessageHandler());

    // -1 stands for "not told yet". 0 could not do so, since it is a real world type, the open PvP
    // one.
    EXPECT_EQ(pSession->getWorldType(), -1);
    EXPECT_TRUE(pSession->canChangePvPFrameSetting());
    EXPECT_FALSE(pSession->isLoginRampUpFinished());
    // The round trip of 0 comes with m_Measured false, so a reader has to look at the flag before
    // taking the number for a measurement.
    EXPECT_EQ(pSession->getNetworkQuality().m_RoundTripMilliseconds, 0);
    EXPECT_FALSE(pSession->getNetworkQuality().m_Measured);
    EXPECT_EQ(pSession->getConnectionsUsed(), 1);
    EXPECT_EQ(pSession->getFrameCount(), 0);

    // The extent is the seen area plus its margins: 15 + 1 + 2 = 18 fields across and 11 + 1 + 2 =
    // 14 down.
    const auto volume = pSession->getWorldMapViewport()->getVolume();
    EXPECT_EQ(volume.extent.getX(), 18);
    EXPECT_EQ(volume.extent.getY(), 14);
    // One field of margin left and top, two right and bottom: the seen 15 by
    // 11 fields lie one field in from the volume's top-left corner.
    pSession->getWorldMapViewport()->setCenterCoordinate(worldmap::TWorldMapCoordinate(100, 100, 7));
    // With the centre at x = 100, seven of the fifteen seen fields lie to its left, so the first
    // seen one is 93 and the margin puts the volume's corner at 92. Eighteen fields from there end
    // at 109, two past the last seen field, 107. Down the screen the same sum gives 100 - 5 - 1 =
    // 94.
    EXPECT_EQ(pSession->getWorldMapViewport()->getVolume().highestTopLeftCoordinate.getX(), 100 - 7 - 1);
    EXPECT_EQ(pSession->getWorldMapViewport()->getVolume().highestTopLeftCoordinate.getY(), 100 - 5 - 1);

    // The clock is set after the session was built, so the expectation below holds only if the
    // session asks the clock at the time of the call instead of keeping a value from its
    // construction.
    m_Services.m_pClock->set(1234567);
    EXPECT_EQ(pSession->getCurrentTime(), 1234567);
}

// The client's item prices and keyboard shortcuts pass through a session
// from its construction; the wheel's action handler comes with the phases.
TEST_F(GameSessionBase, TheClientsPricesAndShortcutsPassThroughAndTheWheelHandlerComesWithThePhases)
{
    // This is a copy, so the two members filled in below do not reach m_Services. The second
    // session of this test, made from m_Services, therefore comes without them.
    auto services = m_Services.gameSessionServices();
    services.pItemPriceStorage = std::make_shared<cyclopedia::TItemPriceStorage>(m_Services.m_pAppearancesManager);
    services.pKeyboardShortcutHandler = std::make_shared<input::TKeyboardShortcutHandler>(nullptr, m_Services.m_pClock);
    const auto pSession = std::make_shared<test::TTestSession>(services);
    EXPECT_EQ(pSession->getItemPriceStorage(), services.pItemPriceStorage);
    EXPECT_EQ(pSession->getKeyboardShortcutHandler(), services.pKeyboardShortcutHandler);
    // Null until initialize has run, unlike the price storage and the shortcut handler, which are
    // there from the constructor on.
    EXPECT_FALSE(pSession->getSkillWheelGameActionHandler());

    pSession->initialize(test::makeMetaInfo());
    EXPECT_TRUE(pSession->getSkillWheelGameActionHandler());
    // One price table: the character's settings keep the client's.
    EXPECT_EQ(pSession->getItemPriceStorage(), services.pItemPriceStorage);
    ASSERT_TRUE(pSession->getCharacterConfigurationManager());
    // The comparison is of pointers: the settings and the session must hold the very same object,
    // or a price changed through one would not show in the other.
    EXPECT_EQ(pSession->getCharacterConfigurationManager()->itemPriceStorage(), services.pItemPriceStorage);

    // A session made without the client values objects with its own table,
    // the one its character's settings hold.
    const auto pAlone = initialisedSession();
    // Without a client's table the session still has one after initialize, so code that values
    // objects needs no null check on an initialised session. The shortcut handler has no such
    // substitute and stays null.
    ASSERT_TRUE(pAlone->getItemPriceStorage());
    EXPECT_EQ(pAlone->getCharacterConfigurationManager()->itemPriceStorage(), pAlone->getItemPriceStorage());
    EXPECT_FALSE(pAlone->getKeyboardShortcutHandler());
}

// The party leader's prices the session sends are the client's loot values
// of the market's object types.
TEST_F(GameSessionBase, PartyHuntPricesAreTheClientsLootValues)
{
    const auto pSession = initialisedSession();
    const auto pPrices = pSession->getItemPriceStorage();
    const auto pHandler = pSession->getCyclopediaProtocolMessageHandler();
    ASSERT_TRUE(pPrices && pHandler);
    const auto marketTypes = m_Services.m_pAppearancesManager->getMarketAppearanceTypes();
    // Two entries are needed so that front and back are different ones: the first gets prices
    // below, while the last is left without any set by this test.
    ASSERT_GE(marketTypes.size(), 2u);
    const std::uint16_t priced = static_cast<std::uint16_t>(marketTypes.front().id());
    const std::uint16_t other = static_cast<std::uint16_t>(marketTypes.back().id());
    pPrices->setCurrentWorld(QStringLiteral("Testworld"));
    pPrices->setMarketPrices({{priced, 4321}});
    // A premium player's own sale price is the loot value; what the object
    // costs as waste stays the market's.
    pPrices->setPremiumQuery([] { return true; });
    // The premium query has to answer true before this call. The result is asserted because a
    // refused price would leave the loot value at something other than 777 and the rest would
    // prove nothing.
    ASSERT_TRUE(pPrices->setCustomSalePrice(priced, 777));
    const std::uint64_t expected = pPrices->getLootValue(priced);
    ASSERT_EQ(expected, 777u);
    // Three different figures are in play for this object: 4321 from the market, 777 as the loot
    // value, and a waste value that is not 777. Only if they differ does the comparison with the
    // sent price show which one was used.
    ASSERT_NE(pPrices->getWasteValue(priced), expected);

    // Collects the sent entries by object type, across however many messages go out. An object
    // sent twice keeps its last price.
    std::map<std::uint32_t, std::uint64_t> sent;
    QObject::connect(pHandler.get(), &cyclopedia::TCyclopediaProtocolMessageHandler::sendPartyHuntAnalyser,
                     [&sent](const protobuf::protocol::GameclientMessagePartyHuntAnalyser& request) {
                         for (const auto& entry : request.prices())
                             sent[entry.object_type_id()] = entry.price();
                     });
    // Changing the mode is what makes the handler send. The lambda is called directly within this
    // call, so the map can be read on the next line without an event loop.
    pHandler->setPartyHuntLootPriceMode(1);
    // The count is checked before the map is indexed, since operator[] would add an absent object
    // with price 0 and hide that it was not sent.
    ASSERT_EQ(sent.count(priced), 1u);
    EXPECT_EQ(sent[priced], expected);
    ASSERT_EQ(sent.count(other), 1u);
    // Objects without a price of their own are sent too, with whatever loot value the storage
    // gives for them.
    EXPECT_EQ(sent[other], pPrices->getLootValue(other));
}

// Emits both signals by hand and reads the arguments back out of the spies, so it depends on the
// meta-type registration and on no session behaviour. That is why a session without initialize is
// enough.
TEST_F(GameSessionBase, SignalArgumentsCanBeSpiedOnByTheirSpelledNames)
{
    // Controllers and tests watch the session's signals through the
    // meta-object, which needs each argument type known by its name.
    const auto pSession = m_Services.makeSession();
    QSignalSpy wait(pSession.get(), &IGameSession::gameLoginWaitMessage);
    QSignalSpy end(pSession.get(), &IGameSession::sessionEndInformation);
    ASSERT_TRUE(wait.isValid());
    ASSERT_TRUE(end.isValid());
    emit pSession->gameLoginWaitMessage(QStringLiteral("Wait"), 17);
    emit pSession->sessionEndInformation(SESSION_END_INFORMATION_REJECTQUITGAME);
    ASSERT_EQ(wait.count(), 1);
    // The first index picks the emission, the second the argument: at(0).at(1) is the number that
    // went out after the text "Wait".
    EXPECT_EQ(wait.at(0).at(1).value<qint64>(), 17);
    ASSERT_EQ(end.count(), 1);
    EXPECT_EQ(end.at(0).at(0).value<ESessionEndInformation>(), SESSION_END_INFORMATION_REJECTQUITGAME);
}

TEST_F(GameSessionBase, CreateStoragesBeforeInitializeThrowsAndCreatesNothing)
{
    const auto pSession = m_Services.makeSession();
    // A try block instead of EXPECT_THROW, because the text of the exception is checked as well as
    // its type.
    try {
        pSession->createStorages();
        // Reached only when createStorages returns normally. FAIL leaves the test at once, so the
        // checks after the catch run only when the exception was thrown.
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "TGameSessionMetaInfo is not set");
    }
    EXPECT_FALSE(pSession->getWorldMapStorage());
    EXPECT_FALSE(pSession->getCreatureStorage());
    // The test session records the rows it makes. An empty record shows that the exception came
    // before the first storage row, so a failed call leaves no half-built set behind.
    EXPECT_TRUE(pSession->madeRows(ESessionRowList::Storages).empty());
}

// The counterpart of the fresh-session test: the queue and the storages that are null there must
// exist after initialize.
TEST_F(GameSessionBase, ThePhasesBuildTheStoragesFromTheMetaInformation)
{
    const auto pSession = initialisedSession();
    ASSERT_TRUE(pSession->getProtocolMessageQueue());
    ASSERT_TRUE(pSession->getEffectStorage());
    EXPECT_EQ(pSession->getEffectStorage()->maximumNumberOfEffects(), 100u);
    ASSERT_TRUE(pSession->getWorldMapStorage());
    ASSERT_TRUE(pSession->getAmbientLightStorage());
    EXPECT_TRUE(pSession->getCreatureStorage());
    EXPECT_TRUE(pSession->getPremiumProtocolMessageHandler());
    EXPECT_TRUE(pSession->getWorldmapProtocolMessageHandler());
    EXPECT_TRUE(pSession->getCreatureProtocolMessageHandler());
}

// The spell info storage is a service that outlives a session, so whatever one character's session
// put into it would still apply to the next character unless a new session clears it.
TEST_F(GameSessionBase, ANewSessionDropsThePreviousCharactersSpellModifications)
{
    TSpellModifications modifications;
    modifications[1] = {{ESpellModificationType::Mana, -5}};
    m_Services.m_pSpellInfoStorage->setSpellModifications(std::move(modifications));
    // The static spellInfo gives the plain table entry, while getSpellInfo on the storage gives
    // the entry with the modifications applied. Once the modifications are dropped the two must
    // agree again.
    const std::int32_t tableMana = TSpellInfoStorage::spellInfo(1)->manaCost;
    // Makes sure the modification has an effect to begin with. Otherwise the final comparison
    // would pass even if the new session cleared nothing.
    ASSERT_NE(m_Services.m_pSpellInfoStorage->getSpellInfo(1).manaCost, tableMana);
    const auto pSession = initialisedSession();
    EXPECT_EQ(m_Services.m_pSpellInfoStorage->getSpellInfo(1).manaCost, tableMana);
}

TEST_F(GameSessionBase, PassiveAbilityReportsAreStampedWithTheSessionClock)
{
    // A replay runs on a clock of its own; the action bar counts these down
    // with that clock's frame times.
    const auto pSession = initialisedSession();
    m_Services.m_pClock->set(7'654'321);
    const auto pCooldowns = pSession->getCooldownStorage();
    ASSERT_TRUE(pCooldowns);
    pCooldowns->setPassiveAbilityCooldown(1, 5'000, 60'000, true);
    // The report carries no time of its own. The anchor must be the value the shared clock was set
    // to after the session was built, which shows that the cooldown storage reads that same clock.
    EXPECT_EQ(pCooldowns->passiveAbilityCooldown(1).anchorTime, 7'654'321);
}

// A creature that walks one field east from 0 ms to 1000 ms.
std::shared_ptr<creatures::TCreature> walkingPlayer(test::TTestSession& session)
{
    // Needs an initialised session, as the creature storage is null before that. The player is put
    // into the storage and its id is set, but notifyPlayerAdded is left to the caller, so the
    // session does not yet treat the creature as its own.
    const auto pStorage = session.getCreatureStorage();
    const auto pPlayer = pStorage->createCreature(0x10000001);
    pPlayer->setPosition(100, 100, 7);
    pStorage->setPlayerId(pPlayer->id());
    // Step code 1 is a step east in the movement tween's codes.
    pPlayer->startMovement(0, 1000, worldmap::TWorldMapCoordinate(100, 100, 7), 1, 0, 0);
    return pPlayer;
}

TEST_F(GameSessionBase, FramesCountAndCentreTheViewportOnTheOwnCreatureOnceItIsKnown)
{
    const auto pSession = initialisedSession();
    const auto pViewport = pSession->getWorldMapViewport();
    const TWorldMapSubfieldCoordinate elsewhere(3200, 3200, 7);
    pViewport->setCenterSubfieldCoordinate(elsewhere);
    auto pPlayer = walkingPlayer(*pSession);

    // Not yet the session's own creature: the view stays where it is.
    pSession->onPrepareNextFrameToRender(250);
    // Having the player's id in the storage is not enough for the view to follow. The frame is
    // still counted, which is why the total further down is three.
    EXPECT_EQ(pViewport->getCenterSubfieldCoordinate(), elsewhere);

    // The spy has to exist before the notification, since the session sends its signal during that
    // call.
    QSignalSpy added(pSession.get(), &IGameSession::playerCreatureAddedToCreatureStorage);
    pSession->getCreatureStorage()->notifyPlayerAdded(pPlayer);
    ASSERT_EQ(added.count(), 1);
    EXPECT_EQ(pSession->getPlayerCreature().lock(), pPlayer);

    // Each frame advances the walk to its time stamp and follows it.
    pSession->onPrepareNextFrameToRender(500);
    // Read after the frame, at 500 of 1000 ms. The view can only match it if the session first
    // advances the creature and then centres on it; the other way round, the view would trail one
    // frame behind the walk.
    const TWorldMapSubfieldCoordinate halfWay = pPlayer->drawPosition();
    EXPECT_EQ(pViewport->getCenterSubfieldCoordinate(), halfWay);
    pSession->onPrepareNextFrameToRender(1000);
    EXPECT_EQ(pViewport->getCenterSubfieldCoordinate(), pPlayer->drawPosition());
    // Guards against a creature that does not move at all, for which both centring checks would
    // pass without showing anything.
    EXPECT_NE(pPlayer->drawPosition(), halfWay);
    // The frames at 250, 500 and 1000 ms, including the first one, which left the view alone.
    EXPECT_EQ(pSession->getFrameCount(), 3);

    // Once the creature is gone the frames leave the view alone.
    pSession->getCreatureStorage()->removeCreature(pPlayer->id());
    const TWorldMapSubfieldCoordinate last = pViewport->getCenterSubfieldCoordinate();
    const std::weak_ptr<creatures::TCreature> pWeak = pPlayer;
    // Gives up the test's own reference. With the storage's entry removed as well, the creature
    // must now be destroyed, which shows that the session does not keep it alive.
    pPlayer.reset();
    ASSERT_TRUE(pWeak.expired());
    // The view is moved away from where the walk ended, so a frame that went on centring on the
    // old spot would be noticed. The check that last differs from elsewhere keeps this meaningful.
    pViewport->setCenterSubfieldCoordinate(elsewhere);
    pSession->onPrepareNextFrameToRender(1500);
    EXPECT_EQ(pViewport->getCenterSubfieldCoordinate(), elsewhere);
    EXPECT_NE(last, elsewhere);
    EXPECT_EQ(pSession->getFrameCount(), 4);
}

TEST_F(GameSessionBase, WorldTypeAndSettingHints)
{
    const auto pSession = initialisedSession();
    QSignalSpy worldTypeSet(pSession.get(), &IGameSession::worldTypeSet);
    pSession->onWorldTypeReceived(WorldTypeHardcorePvP);
    EXPECT_EQ(worldTypeSet.count(), 1);
    // The type is kept as a plain number: hardcore PvP is 2 and open PvP is 0. Each message raises
    // the signal, the first as well as a later change.
    EXPECT_EQ(pSession->getWorldType(), 2);
    // A later message sets it again.
    pSession->onWorldTypeReceived(WorldTypeOpenPvP);
    EXPECT_EQ(worldTypeSet.count(), 2);
    EXPECT_EQ(pSession->getWorldType(), 0);

    // The VIP list offers the exiva whitelist on an optional-PvP world only.
    const auto whitelistOffered = [&pSession] {
        // The list is built anew on each call, so the answer reflects the world type at that
        // moment and not at the time the lambda was made.
        std::vector<input::TGameActionPtr> actions;
        pSession->getVipWidgetGameActionProvider()->getVipEntryGameActions(actions, QStringLiteral("Bob"), QString(),
                                                                           false, false);
        return std::any_of(actions.begin(), actions.end(), [](const input::TGameActionPtr& pAction) {
            return pAction->type() == static_cast<qint32>(input::EGameActionType::AddVipToExivaWhitelist);
        });
    };
    // The last world type received is open PvP, so the entry must be absent here and appear only
    // after the next message.
    EXPECT_FALSE(whitelistOffered());
    pSession->onWorldTypeReceived(WorldTypeOptionalPvp);
    EXPECT_TRUE(whitelistOffered()) << "the session hands the world type on";

    // The setting starts out as true, so false has to come first for a change to be visible.
    pSession->onSettingHintsFromServerChanged(false);
    EXPECT_FALSE(pSession->canChangePvPFrameSetting());
    pSession->onSettingHintsFromServerChanged(true);
    EXPECT_TRUE(pSession->canChangePvPFrameSetting());
}

std::shared_ptr<pp::GameserverMessage> playerDataCurrent()
{
    auto pMessage = std::make_shared<pp::GameserverMessage>();
    // MutableExtension creates the extension if it is not there, so the message counts as carrying
    // current player data although none of its fields are set.
    pMessage->MutableExtension(pp::gameserver_message_player_data_current);
    return pMessage;
}

TEST_F(GameSessionBase, TheFirstCurrentPlayerDataEndsTheLoginRampUpOnce)
{
    const auto pSession = initialisedSession();
    QSignalSpy finished(pSession.get(), &IGameSession::loginRampUpFinished);
    // The flag is set by the time the signal goes out.
    bool flagWhenSignalled = false;
    QObject::connect(pSession.get(), &IGameSession::loginRampUpFinished, pSession.get(),
                     [&] { flagWhenSignalled = pSession->isLoginRampUpFinished(); });

    // Two messages in one delivery and a third in another: the ramp-up must end once both within a
    // batch and across batches.
    test::deliver(*pSession->getProtocolMessageQueue(), {playerDataCurrent(), playerDataCurrent()});
    test::deliver(*pSession->getProtocolMessageQueue(), {playerDataCurrent()});

    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(pSession->isLoginRampUpFinished());
    EXPECT_TRUE(flagWhenSignalled);
}

// Adds an initialised session to the fixture. Its tests feed that session through its own queue,
// so the handlers are reached the way server messages reach them.
class GameSessionThroughTheQueue : public GameSessionBase
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test goes on
        // with a null m_pSession or an empty world.
        ASSERT_FALSE(test::standInSession().m_World.empty());
        m_pSession = initialisedSession();
    }

    // Destroyed before m_Services, because members of a derived class go before those of its base.
    // The session can thus rely on its services while it is taken down.
    std::shared_ptr<test::TTestSession> m_pSession;
};

TEST_F(GameSessionThroughTheQueue, TheStandInsLoginAndWorldGiveTheOwnCreatureThatFramesFollow)
{
    const auto& standIn = test::standInSession();
    auto& queue = *m_pSession->getProtocolMessageQueue();
    const auto pViewport = m_pSession->getWorldMapViewport();
    QSignalSpy added(m_pSession.get(), &IGameSession::playerCreatureAddedToCreatureStorage);
    QSignalSpy finished(m_pSession.get(), &IGameSession::loginRampUpFinished);

    test::deliver(queue, standIn.m_Login);
    // The login messages alone do not bring the own creature; it comes with the world messages
    // delivered further down.
    EXPECT_EQ(added.count(), 0);
    // Before the own creature exists a frame moves nothing.
    const TWorldMapSubfieldCoordinate before = pViewport->getCenterSubfieldCoordinate();
    m_pSession->onPrepareNextFrameToRender(m_Services.m_pClock->getMilliseconds());
    EXPECT_EQ(pViewport->getCenterSubfieldCoordinate(), before);

    test::deliver(queue, standIn.m_World);
    // Asserted because the first emission is read below, and an empty spy has no element 0.
    ASSERT_EQ(added.count(), 1);
    const auto pPlayer = m_pSession->getPlayerCreature().lock();
    ASSERT_TRUE(pPlayer);
    EXPECT_EQ(pPlayer->id(), standIn.m_PlayerId);
    EXPECT_EQ(pPlayer->position(), standIn.m_Position);
    // The signal carries a weak pointer, so the cast has to name exactly that type. Asking for a
    // shared pointer would give an empty value.
    EXPECT_EQ(qvariant_cast<std::weak_ptr<creatures::TCreature>>(added.at(0).at(0)).lock(), pPlayer);
    // The world's current player data ends the ramp-up.
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(m_pSession->getAmbientLightStorage()->getAmbientLight().m_Intensity, 250);

    // From now on frames centre the view on the own creature.
    pViewport->setCenterSubfieldCoordinate(TWorldMapSubfieldCoordinate(0, 0, 7));
    m_pSession->onPrepareNextFrameToRender(m_Services.m_pClock->getMilliseconds());
    EXPECT_EQ(pViewport->getCenterSubfieldCoordinate(), pPlayer->drawPosition());
    EXPECT_EQ(pViewport->getCenterCoordinate(), standIn.m_Position);
    EXPECT_EQ(m_pSession->getFrameCount(), 2);
    // The stand-in's login success names world type 0 (open PvP).
    EXPECT_EQ(m_pSession->getWorldType(), 0);
}

TEST_F(GameSessionThroughTheQueue, FramesMoveTheCameraAndBuildTheMapView)
{
    const auto& standIn = test::standInSession();
    auto& queue = *m_pSession->getProtocolMessageQueue();
    const auto pCamera = m_pSession->getWorldMapCamera();
    const auto pVolume = m_pSession->getRenderVolumeProvider();
    const auto pProvider = m_pSession->getWorldMapRenderProvider();
    ASSERT_TRUE(pCamera && pVolume && pProvider);

    // Before any map there is nothing to draw.
    m_pSession->onPrepareNextFrameToRender(m_Services.m_pClock->getMilliseconds());
    EXPECT_TRUE(pProvider->drawRecords()->empty());

    test::deliver(queue, standIn.m_Login);
    test::deliver(queue, standIn.m_World);
    // Connected after the world has arrived and after the first frame, so the count covers just
    // the frames that follow.
    QSignalSpy moved(pCamera.get(), &renderer::TWorldMapCamera::cameraViewportChanged);
    m_pSession->onPrepareNextFrameToRender(m_Services.m_pClock->getMilliseconds());
    const auto pViewport = m_pSession->getWorldMapViewport();
    // A frame passes the position on in steps: the viewport is centred on the creature, and the
    // camera then takes its corner from the viewport's centre layer.
    EXPECT_EQ(pCamera->getTopLeftSubfieldCoordinate(), pViewport->getCenterLayerTopLeftSubfieldCoordinate());
    EXPECT_EQ(moved.count(), 1);
    // The view's centre field (the eighth of fifteen across, the sixth of
    // eleven down) shows the own character's field.
    EXPECT_EQ(pCamera->coordinateAtPoint(QPoint(7 * 32 + 16, 5 * 32 + 16)), standIn.m_Position);
    EXPECT_EQ(pVolume->getVisibleFloor(), standIn.m_Position.getZ());
    EXPECT_TRUE(pVolume->getRenderVolume().isValid());
    EXPECT_FALSE(pProvider->drawRecords()->empty());

    // A frame that moves nothing leaves the camera alone.
    m_pSession->onPrepareNextFrameToRender(m_Services.m_pClock->getMilliseconds());
    // Neither the clock nor the character has moved since the last frame, so the camera must not
    // signal again; listeners can take the signal as a real change.
    EXPECT_EQ(moved.count(), 1);
}

TEST_F(GameSessionThroughTheQueue, BasicPlayerDataReachesThePremiumStorageOnceHandedOver)
{
    const auto& standIn = test::standInSession();
    auto& queue = *m_pSession->getProtocolMessageQueue();
    // Made by the test and not by the session, which has to be given it. Until then the basic
    // player data passes by without touching it, as the zero count below shows.
    const auto pPremium = std::make_shared<TPremiumTimeStorage>(m_Services.m_pClock);
    QSignalSpy changed(pPremium.get(), &TPremiumTimeStorage::premiumTimeChanged);

    test::deliver(queue, standIn.m_Login);
    test::deliver(queue, standIn.m_World);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(pPremium->isPremium());

    m_pSession->setPremiumTimeStorage(pPremium);
    // The same world messages again, since the first delivery came before the hand-over. They
    // include the basic player data that tells the premium status.
    test::deliver(queue, standIn.m_World);
    EXPECT_EQ(changed.count(), 1);
    // The stand-in's second character has premium without an end.
    EXPECT_TRUE(pPremium->isPremium());

    // An empty hand-over clears the handler's copy.
    m_pSession->setPremiumTimeStorage(nullptr);
    test::deliver(queue, standIn.m_World);
    // The third delivery carries the same data but leaves the count at 1, so a storage that has
    // been taken back is no longer written to.
    EXPECT_EQ(changed.count(), 1);
}

// A character above level 50 that is not promoted may ask for its own skill
// wheel only on an account without premium: the session hands the premium
// status to the wheel's handler, which asks the server once it knows.
TEST_F(GameSessionThroughTheQueue, TheOwnWheelOfAFreeAccountIsRequestedOnceThePremiumStatusIsHandedOver)
{
    const auto& standIn = test::standInSession();
    auto& queue = *m_pSession->getProtocolMessageQueue();
    test::deliver(queue, standIn.m_Login);
    test::deliver(queue, standIn.m_World);
    auto pLevel = playerDataCurrent();
    pLevel->MutableExtension(pp::gameserver_message_player_data_current)->set_level(60);
    // The stand-in's character is promoted, which alone would allow the
    // request: the same basic data without the promotion.
    std::shared_ptr<pp::GameserverMessage> pBasic;
    for (const auto& pMessage : standIn.m_World)
        if (pMessage->HasExtension(pp::gameserver_message_player_data_basic))
            pBasic = std::make_shared<pp::GameserverMessage>(*pMessage);
    ASSERT_TRUE(pBasic);
    pBasic->MutableExtension(pp::gameserver_message_player_data_basic)->set_is_promoted(false);
    test::deliver(queue, {pLevel, pBasic});
    const auto pData = m_pSession->getPlayerData();
    ASSERT_TRUE(pData);
    // Level and promotion are checked first, because each decides on its own whether the request
    // is allowed: 60 is above the limit of 50, and a promoted character would get its wheel
    // whatever the premium status.
    ASSERT_EQ(pData->getLevel(), 60);
    ASSERT_FALSE(pData->isPromoted());
    const auto pWheel = m_pSession->getSkillWheelProtocolMessageHandler();
    ASSERT_TRUE(pWheel);
    std::vector<quint32> requested;
    QObject::connect(
        pWheel.get(), &skillwheel::TSkillWheelProtocolMessageHandler::sendRequestSkillWheel,
        [&](const pp::GameclientMessageRequestSkillWheel& request) { requested.push_back(request.creature_id()); });
    // Sends the action through the session's internal router, so the path from the router to the
    // wheel's handler is covered as well.
    const auto askForOwnWheel = [&] {
        m_pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
            std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::OpenOwnSkillWheel));
    };

    // Without a premium status nothing says the account is free.
    askForOwnWheel();
    EXPECT_TRUE(requested.empty());

    // A premium storage that reports no premium, handed over.
    const auto pPremium = std::make_shared<TPremiumTimeStorage>(m_Services.m_pClock);
    ASSERT_FALSE(pPremium->isPremium());
    m_pSession->setPremiumTimeStorage(pPremium);
    askForOwnWheel();
    // Exactly one request, for the own creature. Had the earlier, unanswered attempt been kept and
    // sent at the hand-over, there would be two.
    EXPECT_EQ(requested, std::vector<quint32>({standIn.m_PlayerId}));
}

TEST_F(GameSessionThroughTheQueue, AnActionOfTheMapHandlerReachesTheQueueAndALinkedRouter)
{
    const auto pRouter = m_pSession->getGameActionRouter();
    // A second router in the place of the client's. It is local to the test while the session's
    // router lives on in the fixture, so the two are unlinked before the body ends.
    TGameActionRouter clientRouter;
    TGameActionRouter::link(*pRouter, clientRouter);
    QSignalSpy clientSide(clientRouter.getInternalRouter().get(),
                          &TInternalGameActionRouter::publishGameActionInternal);
    QSignalSpy sessionSide(pRouter->getInternalRouter().get(), &TInternalGameActionRouter::publishGameActionInternal);

    const auto pAction = std::make_shared<input::gameactions::TGameActionSimple>(4711);
    emit m_pSession->getWorldmapProtocolMessageHandler()->publishGameAction(pAction);

    // One arrival on each side: the link passes the action on to the client's router without
    // sending it back to the session's.
    ASSERT_EQ(sessionSide.count(), 1);
    ASSERT_EQ(clientSide.count(), 1);
    // Compares pointers, so the action must come through both routers as the same object and not
    // as a copy.
    EXPECT_EQ(qvariant_cast<std::shared_ptr<input::IGameAction>>(clientSide.at(0).at(0)), pAction);
    // The queue is one of the session router's receivers (and changes
    // nothing): the connection is there exactly once.
    const auto pQueue = m_pSession->getProtocolMessageQueue();
    // disconnect returns true only if it removed something, which shows that the queue was
    // connected. It also ends that connection, so the action published below no longer reaches the
    // queue.
    EXPECT_TRUE(QObject::disconnect(pRouter->getInternalRouter().get(),
                                    &TInternalGameActionRouter::publishGameActionInternal, pQueue.get(),
                                    &protocol::TProtocolMessageQueue::handleGameAction));
    EXPECT_FALSE(QObject::disconnect(pRouter->getInternalRouter().get(),
                                     &TInternalGameActionRouter::publishGameActionInternal, pQueue.get(),
                                     &protocol::TProtocolMessageQueue::handleGameAction));

    // The effect storage publishes into the same router.
    emit m_pSession->getEffectStorage()->publishGameAction(pAction);
    // Two in total: the map handler's action from before and this one from the effect storage.
    EXPECT_EQ(clientSide.count(), 2);
    TGameActionRouter::unlink(*pRouter, clientRouter);
}

TEST_F(GameSessionThroughTheQueue, TheServersScreenshotEventReachesALinkedRouterAsAnAutomaticScreenshot)
{
    ASSERT_TRUE(m_pSession->getScreenshotProtocolMessageHandler());
    const auto pRouter = m_pSession->getGameActionRouter();
    TGameActionRouter clientRouter;
    TGameActionRouter::link(*pRouter, clientRouter);
    QSignalSpy clientSide(clientRouter.getInternalRouter().get(),
                          &TInternalGameActionRouter::publishGameActionInternal);

    auto pMessage = std::make_shared<pp::GameserverMessage>();
    pMessage->set_type(pp::GAMESERVER_MESSAGE_TYPE_SCREENSHOTEVENT);
    pMessage->MutableExtension(pp::gameserver_message_screenshot_event)->set_event(pp::SCREENSHOT_EVENT_SKILL_UP);
    test::deliver(*m_pSession->getProtocolMessageQueue(), {pMessage});

    ASSERT_EQ(clientSide.count(), 1);
    const auto pAction = qvariant_cast<std::shared_ptr<input::IGameAction>>(clientSide.at(0).at(0));
    // Asserted before the cast below, which is unchecked: reading the value through the wrong
    // action class would be undefined behaviour.
    ASSERT_EQ(pAction->type(), 263);
    // The handler turns the server's event into the client's own action, whose value tells the
    // occasion; a skill-up event arrives as 12.
    EXPECT_EQ(static_cast<const input::TGameActionTakeAutomaticScreenshot&>(*pAction).getValue(), 12);
    TGameActionRouter::unlink(*pRouter, clientRouter);
}

TEST_F(GameSessionBase, CharacterSettingsLoadWhenThePlayerArrivesAndAreWrittenAtTheEnd)
{
    constexpr std::uint32_t characterId = 0x10000042;
    // The folder is named after the id in decimal, so 0x10000042 becomes characterdata/268435522.
    const QString folder =
        m_Services.m_UserFolder.path() + QStringLiteral("/characterdata/") + QString::number(characterId);
    // QFile creates a file but not the folders above it, so the path has to exist before the file
    // is opened.
    ASSERT_TRUE(QDir().mkpath(folder));
    {
        // The inner block closes the file when it ends, so its content is on disk before the
        // session reads it.
        QFile sidebars(folder + QStringLiteral("/sidebars.json"));
        ASSERT_TRUE(sidebars.open(QIODevice::WriteOnly));
        sidebars.write(R"({"sidebarPanelsOptions": {"combatMode": 3, "chaseModeEnabled": false}})");
    }
    auto pSession = initialisedSession();
    auto pManager = pSession->getCharacterConfigurationManager();
    ASSERT_TRUE(pManager);
    std::vector<std::shared_ptr<input::IGameAction>> routed;
    QObject receiver;
    // Connected before the player is announced, because loading the settings routes its actions
    // during that call.
    QObject::connect(pSession->getGameActionRouter()->getInternalRouter().get(),
                     &TInternalGameActionRouter::publishGameActionInternal, &receiver,
                     [&routed](const std::shared_ptr<input::IGameAction>& pAction) { routed.push_back(pAction); });

    const auto pPlayer = creatures::TCreature::create(characterId);
    pSession->getCreatureStorage()->notifyPlayerAdded(pPlayer);
    EXPECT_TRUE(pManager->isConfigurationLoaded());
    // Other actions may be routed while the settings load, so the list is searched for the tactics
    // instead of being checked by position.
    const auto tactics = std::find_if(routed.begin(), routed.end(), [](const auto& pAction) {
        return pAction->hasType(input::EGameActionType::SetTactics);
    });
    ASSERT_NE(tactics, routed.end());
    // The 3 comes from the combatMode in the file written above, which shows that this character's
    // folder was read.
    EXPECT_EQ(pManager->sidebarOptions()->getSidebarPanelsOptions().tactics.combatMode, 3);

    config::TWidgetOptions prey;
    prey.contentHeight = 70;
    pManager->sidebarOptions()->setPreyWidgetOptions(prey);
    pSession.reset();
    receiver.disconnect();
    // The test holds a reference to the manager of its own. Only when that is released too can the
    // manager be destroyed, and the weak pointer confirms it before the files are counted.
    const std::weak_ptr<config::TCharacterConfigurationManager> pWeakManager = pManager;
    pManager.reset();
    ASSERT_TRUE(pWeakManager.expired());
    // The count includes sidebars.json, which the test itself put there, so the end of the session
    // writes a full set of files and not just the one that was loaded.
    EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.json")}, QDir::Files).size(), 15);
}

} // namespace
} // namespace orvan::game
