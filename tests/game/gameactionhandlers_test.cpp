// The requests the generic, creatures, player and world-map game-action
// handlers build for each action number, field by field, and what they
// publish or change instead.
#include "gameactionhandlers/creaturesgameactionhandler.h"
#include "gameactionhandlers/genericgameactionhandler.h"
#include "gameactionhandlers/playergameactionhandler.h"
#include "gameactionhandlers/worldmapgameactionhandler.h"
#include "support/characterconfiguration.h"
#include "support/generatedappearances.h"

#include "analysers/itemtrackingstorage.h"
#include "chat/chatchannelidentifier.h"
#include "config/clientoptions.h"
#include "creatures/appearanceinstancefactory.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/playerdata.h"
#include "input/chatgameactions.h"
#include "input/creaturegameactions.h"
#include "input/dialoggameactions.h"
#include "input/gameactioncontext.h"
#include "input/gameactioncontexthelper.h"
#include "input/mapgameactions.h"
#include "input/objectgameactions.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameclient_login.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclient_objects.pb.h"
#include "protobuf/protocol/gameclient_progress.pb.h"
#include "protobuf/protocol/gameclient_social.pb.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"

#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <iterator>
#include <stdexcept>
#include <utility>

namespace orvan::input {
namespace {

namespace pp = ::orvan::protobuf::protocol;
using worldmap::TWorldMapCoordinate;

// Collects every message a signal emits from now on, so it has to be called before the action is
// handled. The list is shared between the caller and the connected lambda and lives as long as
// either needs it. The connection has no receiver object and lasts until the sender is destroyed.
// Only the message type is named at the call; the other two are deduced.
template <class TMessage, class TSender, class TSignal>
std::shared_ptr<std::vector<TMessage>> capture(TSender* pSender, TSignal signal)
{
    auto pMessages = std::make_shared<std::vector<TMessage>>();
    QObject::connect(pSender, signal, [pMessages](const TMessage& message) { pMessages->push_back(message); });
    return pMessages;
}

// Does the same for actions a handler hands back instead of turning them into a request. It keeps
// the pointers themselves, so a test can tell whether the very same action came out or a new one.
template <class TSender>
std::shared_ptr<std::vector<TGameActionPtr>> published(TSender* pSender)
{
    auto pActions = std::make_shared<std::vector<TGameActionPtr>>();
    QObject::connect(pSender, &TSender::publishGameAction,
                     [pActions](const std::shared_ptr<IGameAction>& pAction) { pActions->push_back(pAction); });
    return pActions;
}

// The defaults give field (100, 200, 7) with stack position 2. The numbers all differ, so a mix-up
// of coordinates or stack position in a request is noticed.
TGameActionContextPtr mapField(qint32 x = 100, qint32 y = 200, qint32 z = 7, quint8 stack = 2)
{
    return std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(TWorldMapCoordinate(x, y, z), stack);
}
TGameActionContextPtr containerSlot(quint8 container, qint32 slot)
{
    return std::make_shared<TLocationContainerWithSlotGameActionContext>(container, slot);
}
TGameActionContextPtr objectType(quint16 id)
{
    return std::make_shared<TObjectApperanceTypeGameActionContext>(id);
}

// Answers with a fixed 2, which differs from the 0 a handler uses when it has no such source.
class TFreeIds : public IFreeContainerIdSource
{
public:
    quint8 lowestFreeContainerId() const override { return 2; }
};

// The handler gets neither a container source nor its last dependency, so the tests here also
// cover how it behaves without them. The helper and the options are declared first because members
// are initialised in the order of declaration and the handler takes both.
class GenericGameActionHandler : public ::testing::Test
{
protected:
    std::shared_ptr<protocol::TGameActionContextHelper> m_pHelper =
        std::make_shared<protocol::TGameActionContextHelper>();
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>();
    TGenericGameActionHandler m_Handler{nullptr, m_pHelper, m_pOptions, nullptr};
};

TEST_F(GenericGameActionHandler, ObjectRequestsCarryPositionAndIdentifier)
{
    const auto looks = capture<pp::GameclientMessageLook>(&m_Handler, &TGenericGameActionHandler::sendLook);
    const auto wraps =
        capture<pp::GameclientMessageToggleWrapState>(&m_Handler, &TGenericGameActionHandler::sendToggleWrapState);
    const auto turns = capture<pp::GameclientMessageTurnObject>(&m_Handler, &TGenericGameActionHandler::sendTurnObject);
    const auto sockets = capture<pp::GameclientMessageConfigureShowOffSocket>(
        &m_Handler, &TGenericGameActionHandler::sendConfigureShowOffSocket);

    // One action for each request, with a different object type for look, wrap, rotate and socket,
    // so that a type ending up in the wrong message is seen. Wrap and unwrap share their arguments
    // on purpose, as their messages are compared with each other.
    m_Handler.handleGameAction(std::make_shared<TGameActionLook>(mapField(), objectType(183)));
    m_Handler.handleGameAction(std::make_shared<TGameActionWrap>(containerSlot(3, 4), objectType(150)));
    m_Handler.handleGameAction(std::make_shared<TGameActionUnwrap>(containerSlot(3, 4), objectType(150)));
    m_Handler.handleGameAction(std::make_shared<TGameActionRotate>(mapField(), objectType(120)));
    m_Handler.handleGameAction(std::make_shared<TGameActionConfigureShowOffSocket>(mapField(), objectType(1013)));

    ASSERT_EQ(looks->size(), 1u);
    const auto& look = looks->front();
    EXPECT_EQ(look.position().worldmap().coordinate().x(), 100u);
    EXPECT_EQ(look.position().worldmap().coordinate().y(), 200u);
    EXPECT_EQ(look.position().worldmap().coordinate().z(), 7u);
    EXPECT_EQ(look.position().worldmap().stack_position(), 2u);
    EXPECT_EQ(look.object().type_id(), 183u);
    // Wrap and unwrap send the same request.
    ASSERT_EQ(wraps->size(), 2u);
    // Compares the whole serialized message, so the two may not differ in any field. The request
    // alone does not say which of the two actions was asked for.
    EXPECT_EQ(wraps->at(0).SerializeAsString(), wraps->at(1).SerializeAsString());
    EXPECT_EQ(wraps->at(0).position().container().container_id(), 3u);
    EXPECT_EQ(wraps->at(0).position().container().slot_index(), 4u);
    ASSERT_EQ(turns->size(), 1u);
    EXPECT_EQ(turns->front().object().type_id(), 120u);
    ASSERT_EQ(sockets->size(), 1u);
    EXPECT_EQ(sockets->front().object().type_id(), 1013u);

    // An object context the helper sets nothing for still leaves both
    // sub-messages present.
    m_Handler.handleGameAction(
        std::make_shared<TGameActionLook>(mapField(), std::make_shared<TObjectCreatureGameActionContext>(5)));
    ASSERT_EQ(looks->size(), 2u);
    EXPECT_TRUE(looks->back().has_object());
    EXPECT_TRUE(looks->back().has_position());
}

TEST_F(GenericGameActionHandler, TheUsedContainerIndexFollowsTheKindOfUse)
{
    const auto uses = capture<pp::GameclientMessageUseObject>(&m_Handler, &TGenericGameActionHandler::sendUseObject);
    // Plain use gives 255, even from inside container 3. Open from a slot of container 3 gives 3,
    // so the content replaces that window, while open from the map or the inventory gives 0. Open
    // in a new window asks for a free id.
    const std::pair<TGameActionPtr, quint32> cases[] = {
        {std::make_shared<TGameActionUse>(containerSlot(3, 1), objectType(183)), 255},
        {std::make_shared<TGameActionOpen>(mapField(), objectType(152)), 0},
        {std::make_shared<TGameActionOpen>(std::make_shared<TLocationInventoryGameActionContext>(3), objectType(152)),
         0},
        {std::make_shared<TGameActionOpen>(containerSlot(3, 1), objectType(152)), 3},
        // Without the container storage the lowest free id of none open.
        {std::make_shared<TGameActionOpenInNewWindow>(containerSlot(3, 1), objectType(152)), 0},
    };
    for (const auto& [pAction, index] : cases) {
        m_Handler.handleGameAction(pAction);
        ASSERT_FALSE(uses->empty());
        // Presence is checked apart from the value, because 0 is a real index here and a field
        // left out would also read as 0.
        EXPECT_TRUE(uses->back().has_target_container_id());
        EXPECT_EQ(uses->back().target_container_id(), index) << pAction->type();
    }
    // A second handler with a container source: the new window now takes the 2 it reports, where
    // the handler without a source gave 0.
    TGenericGameActionHandler withContainers(std::make_shared<TFreeIds>(), m_pHelper, m_pOptions, nullptr);
    const auto newWindow =
        capture<pp::GameclientMessageUseObject>(&withContainers, &TGenericGameActionHandler::sendUseObject);
    withContainers.handleGameAction(std::make_shared<TGameActionOpenInNewWindow>(mapField(), objectType(152)));
    ASSERT_EQ(newWindow->size(), 1u);
    EXPECT_EQ(newWindow->front().target_container_id(), 2u);
}

TEST_F(GenericGameActionHandler, MoveUpPublishesAMoveToTheParentAndSmartClickItsAction)
{
    const auto actions = published(&m_Handler);
    // The handler does not send the move itself but publishes a new move action. Its destination
    // is the same container 5 with slot 254 in place of slot 7, and its amount is 255, not the 3
    // given as the last argument here.
    m_Handler.handleGameAction(std::make_shared<TGameActionMoveUp>(containerSlot(5, 7), objectType(183), 3));
    ASSERT_EQ(actions->size(), 1u);
    const auto pMove = std::dynamic_pointer_cast<TGameActionMoveObject>(actions->front());
    // The cast gives null for any other action class, and the lines below would then read through
    // a null pointer, so the test stops here.
    ASSERT_TRUE(pMove);
    EXPECT_EQ(pMove->getAmount(), 255);
    EXPECT_EQ(pMove->getStashConfirmationFlag(), 0);
    const auto pDestination =
        std::dynamic_pointer_cast<TLocationContainerWithSlotGameActionContext>(pMove->getDestinationLocation());
    ASSERT_TRUE(pDestination);
    EXPECT_EQ(pDestination->containerId(), 5);
    EXPECT_EQ(pDestination->slot(), 254);
    EXPECT_FALSE(pDestination->isCorpse() || pDestination->isBrowseField());

    // A move up from anywhere but a container slot cannot be built.
    m_Handler.handleGameAction(std::make_shared<TGameActionMoveUp>(mapField(), objectType(183), 3));
    EXPECT_EQ(actions->size(), 1u);

    // A smart click wraps another action. The handler publishes the wrapped action as it is, which
    // the pointer comparison shows, and does not carry it out itself: the look request list stays
    // empty.
    const auto pLook = std::make_shared<TGameActionLook>(mapField(), objectType(183));
    const auto looks = capture<pp::GameclientMessageLook>(&m_Handler, &TGenericGameActionHandler::sendLook);
    m_Handler.handleGameAction(std::make_shared<TGameActionSmartClick>(pLook));
    ASSERT_EQ(actions->size(), 2u);
    EXPECT_EQ(actions->back(), pLook);
    EXPECT_TRUE(looks->empty());
}

TEST_F(GenericGameActionHandler, CoordinatesCarryTheFloorAsZ)
{
    const auto teleports = capture<pp::GameclientMessageTeleport>(&m_Handler, &TGenericGameActionHandler::sendTeleport);
    const auto browses =
        capture<pp::GameclientMessageBrowseField>(&m_Handler, &TGenericGameActionHandler::sendBrowseField);
    // The three coordinates differ from each other, so z can only be 9 if the floor was written to
    // it and not x or y.
    m_Handler.handleGameAction(std::make_shared<TGameActionTeleportToCoordinate>(TWorldMapCoordinate(1, 2, 9)));
    m_Handler.handleGameAction(std::make_shared<TGameActionBrowseField>(
        std::make_shared<TLocationWorldMapCoordinateContext>(TWorldMapCoordinate(30, 40, 6))));
    // A browse field of another place cannot be built.
    m_Handler.handleGameAction(std::make_shared<TGameActionBrowseField>(mapField()));
    // One entry although two browse actions were handled: the one whose location also carries a
    // stack position is of another context class and is dropped without a request.
    ASSERT_EQ(teleports->size(), 1u);
    EXPECT_EQ(teleports->front().coordinate().z(), 9u);
    ASSERT_EQ(browses->size(), 1u);
    EXPECT_EQ(browses->front().coordinate().x(), 30u);
    EXPECT_EQ(browses->front().coordinate().y(), 40u);
    EXPECT_EQ(browses->front().coordinate().z(), 6u);
}

TEST_F(GenericGameActionHandler, GeneralClientActions)
{
    const auto quits = capture<pp::GameclientMessageQuitGame>(&m_Handler, &TGenericGameActionHandler::sendQuitGame);
    const auto balances = capture<pp::GameclientMessageRequestResourceBalance>(
        &m_Handler, &TGenericGameActionHandler::sendRequestResourceBalance);
    int characterDialogs = 0;
    // This signal carries no data, so counting the calls is enough. The lambda refers to the local
    // counter, which is fine as long as nothing is emitted after the test body ends.
    QObject::connect(&m_Handler, &TGenericGameActionHandler::showCharacterSelectionDialog, [&] { ++characterDialogs; });

    m_Handler.handleGameAction(std::make_shared<TGameActionQuitGame>(true));
    m_Handler.handleGameAction(std::make_shared<TGameActionChangeCharacter>());
    m_Handler.handleGameAction(std::make_shared<TGameActionRequestResourceBalance>(60));
    // Not in the list: nothing is sent and nothing leaves the handler.
    m_Handler.handleGameAction(std::make_shared<TGameActionRequestResourceBalance>(5));
    EXPECT_EQ(quits->size(), 1u);
    EXPECT_EQ(characterDialogs, 1);
    ASSERT_EQ(balances->size(), 1u);
    EXPECT_EQ(balances->front().resource(), pp::RESROUCE_NPC_TRADE_QUEST_FLAG_CURRENCY_AMOUNT);

    // The window mode and the lag indicator are compared with their state before the action, so
    // the test does not depend on the default options. Both change in the shared options object
    // and send nothing.
    const bool fullScreen = m_pOptions->getClientWindowOptions().isBorderless;
    m_Handler.handleGameAction(std::make_shared<gameactions::TGameActionSimple>(EGameActionType::ToggleFullscreen));
    EXPECT_NE(m_pOptions->getClientWindowOptions().isBorderless, fullScreen);
    const bool fps = m_pOptions->getBoolOption(config::showFpsLagIndicator);
    m_Handler.handleGameAction(
        std::make_shared<gameactions::TGameActionSimple>(EGameActionType::ToggleFpsLagIndicator));
    EXPECT_NE(m_pOptions->getBoolOption(config::showFpsLagIndicator), fps);
}

TEST_F(GenericGameActionHandler, EachResourceKindAsksForItsOwnResource)
{
    const auto balances = capture<pp::GameclientMessageRequestResourceBalance>(
        &m_Handler, &TGenericGameActionHandler::sendRequestResourceBalance);
    // The kind numbers have gaps, so the mapping cannot be a plain cast and each pair is written
    // out. For example 2 asks for the guild bank balance, and the next known kind is 10.
    const std::pair<qint32, pp::EResource> kinds[] = {
        {0, pp::RESOURCE_BANK_GOLD_BALANCE},
        {1, pp::RESOURCE_INVENTORY_GOLD_BALANCE},
        {2, pp::RESOURCE_GUILD_BANK_GOLD_BALANCE},
        {10, pp::RESOURCE_PREY_WILDCARDS},
        {20, pp::RESOURCE_INSTANT_REWARD_ACCESS},
        {21, pp::RESOURCE_DAILY_REWARD_JOKERS},
        {30, pp::RESOURCE_MONSTER_BONUSEFFECT_POINTS},
        {50, pp::RESOURCE_PREY_HUNTING_TASK_TOKENS},
        {60, pp::RESROUCE_NPC_TRADE_QUEST_FLAG_CURRENCY_AMOUNT},
        {70, pp::RESOURCE_EXALTED_DUST},
        {71, pp::RESOURCE_EXALTED_SLIVERS},
        {72, pp::RESOURCE_EXALTED_CORES},
        {80, pp::RESOURCE_UNSPENT_SKILL_POINTS},
        {81, pp::RESOURCE_LESSER_UNIDENTIFIED_GEMS},
        {82, pp::RESOURCE_REGULAR_UNIDENTIFIED_GEMS},
        {83, pp::RESOURCE_GREATER_UNIDENTIFIED_GEMS},
    };
    for (const auto& [kind, resource] : kinds) {
        m_Handler.handleGameAction(std::make_shared<TGameActionRequestResourceBalance>(kind));
        // The kind is printed on failure, because otherwise the loop would not show which row
        // broke.
        ASSERT_FALSE(balances->empty()) << kind;
        EXPECT_EQ(balances->back().resource(), resource) << "kind " << kind;
    }
    // One request for each row in total, so no kind was skipped or asked for twice.
    EXPECT_EQ(balances->size(), std::size(kinds));
}

TEST_F(GenericGameActionHandler, AListedNumberOfAnotherClassIsIgnored)
{
    const auto looks = capture<pp::GameclientMessageLook>(&m_Handler, &TGenericGameActionHandler::sendLook);
    const auto uses = capture<pp::GameclientMessageUseObject>(&m_Handler, &TGenericGameActionHandler::sendUseObject);
    // A simple action carries only the number, not the location, object or wrapped action that
    // these numbers normally come with. The handler has to check the class before it reads such
    // data; picking the class by number alone would read members that are not there.
    for (const auto type : {EGameActionType::Look, EGameActionType::Use, EGameActionType::MoveUp,
                            EGameActionType::SmartClick, EGameActionType::SaveTextToFile, EGameActionType::QuitGame})
        m_Handler.handleGameAction(std::make_shared<gameactions::TGameActionSimple>(type));
    EXPECT_TRUE(looks->empty());
    EXPECT_TRUE(uses->empty());
}

// Covers the order of the four display states and the two cases in which an option has nothing to
// show. A display whose parts are all switched off is left out of the stepping, since flipping it
// would change nothing on the screen.
TEST_F(GenericGameActionHandler, CreatureDisplaysStepThroughFourStates)
{
    // Runs the action once and returns the state after it as player display, then creature
    // display. Every call moves on, so the order of the expectations below matters.
    const auto toggle = [&] {
        m_Handler.handleGameAction(std::make_shared<TGameActionToggleCreatureHudsVisible>());
        return std::make_pair(m_pOptions->getBoolOption(config::playerHudEnabled),
                              m_pOptions->getBoolOption(config::creatureHudEnabled));
    };
    m_pOptions->setBoolOption(config::playerHudEnabled, true);
    m_pOptions->setBoolOption(config::creatureHudEnabled, true);
    // From both on the steps are player off, then creature off with the player on again, then both
    // off, then both on. The fifth step would repeat the first.
    EXPECT_EQ(toggle(), std::make_pair(false, true));
    EXPECT_EQ(toggle(), std::make_pair(true, false));
    EXPECT_EQ(toggle(), std::make_pair(false, false));
    EXPECT_EQ(toggle(), std::make_pair(true, true));

    // Only creature parts shown: only the creature display flips.
    for (const auto option :
         {config::playerShowName, config::playerShowHealth, config::playerShowMana, config::playerShowMarks})
        m_pOptions->setBoolOption(option, false);
    // All player parts are off now. The player display stays true while the creature display goes
    // off and on again, so the cycle has two states instead of four.
    EXPECT_EQ(toggle(), std::make_pair(true, false));
    EXPECT_EQ(toggle(), std::make_pair(true, true));
    // The NPC icon alone is a creature part too.
    for (const auto option : {config::creatureShowName, config::creatureShowHealth, config::creatureShowMarks})
        m_pOptions->setBoolOption(option, false);
    // Name, health and marks of creatures are off as well, so the icon is the last part that can
    // still be seen.
    m_pOptions->setBoolOption(config::creatueShowNpcIcon, true);
    EXPECT_EQ(toggle(), std::make_pair(true, false));
    EXPECT_EQ(toggle(), std::make_pair(true, true));
    m_pOptions->setBoolOption(config::creatueShowNpcIcon, false);
    // With no part of either kind left, the action leaves both options as they are. They are still
    // true from the step before.
    EXPECT_EQ(toggle(), std::make_pair(true, true));
}

// The volume before muting is kept in an option of its own, so the handler needs no memory of its
// own to restore it.
TEST_F(GenericGameActionHandler, SoundMutesRememberingTheVolumeAndRestoresIt)
{
    const auto toggle = [&] {
        m_Handler.handleGameAction(std::make_shared<gameactions::TGameActionSimple>(EGameActionType::ToggleSound));
        return std::make_pair(m_pOptions->getIntOption(config::soundMasterVolume),
                              m_pOptions->getIntOption(config::soundMasterVolumeOld));
    };
    m_pOptions->setIntOption(config::soundMasterVolume, 70);
    // The pair is current volume, then remembered volume. Muting turns 70 into (0, 70), and the
    // second call reads the 70 back. The remembered value is not cleared by restoring.
    EXPECT_EQ(toggle(), std::make_pair(0, 70));
    EXPECT_EQ(toggle(), std::make_pair(70, 70));
    // Silent with nothing remembered: there is no volume to go back to, and the action leaves both
    // at 0 instead of making one up.
    m_pOptions->setIntOption(config::soundMasterVolume, 0);
    m_pOptions->setIntOption(config::soundMasterVolumeOld, 0);
    EXPECT_EQ(toggle(), std::make_pair(0, 0));
}

// Saving is the one action here that tells its publisher how it went. The publisher puts a
// callback into the action, and the handler calls it with a success flag and a reason, also when
// writing fails.
TEST_F(GenericGameActionHandler, SavesReportTheirOutcomeToThePublisher)
{
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    TGenericGameActionHandler handler(nullptr, m_pHelper, m_pOptions, nullptr);
    // A folder that is a file cannot take the file (permissions do not stop
    // root); the failure stays in the handler and is reported.
    QFile blocker(base.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    std::vector<std::pair<bool, QString>> outcomes;
    // Both actions use the same callback, so the list shows the order of the outcomes as well:
    // first the failed save, then the good one.
    const auto record = [&outcomes](bool succeeded, const QString& reason) {
        outcomes.emplace_back(succeeded, reason);
    };
    auto pJson = std::make_shared<TGameActionSaveJsonDocumentToFile>(base.filePath(QStringLiteral("blocked/x.json")),
                                                                     QJsonDocument(QJsonObject{{"a", 1}}));
    // The callback has to be in place before the action is handled. The outcome is read right
    // after the second call without waiting, so both saves finish inside the handler call.
    pJson->setOutcome(record);
    EXPECT_NO_THROW(handler.handleGameAction(pJson));
    auto pText = std::make_shared<TGameActionSaveTextToFile>(base.filePath(QStringLiteral("x.txt")),
                                                             QStringLiteral("text \u00e4"));
    // Uses the same handler after a failure, which shows that a failed save does not spoil the
    // next one.
    pText->setOutcome(record);
    EXPECT_NO_THROW(handler.handleGameAction(pText));
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_FALSE(outcomes[0].first);
    // A failure comes with a reason that can be shown to the user; the wording is left open.
    EXPECT_FALSE(outcomes[0].second.isEmpty());
    EXPECT_TRUE(outcomes[1].first);
    QFile written(base.filePath(QStringLiteral("x.txt")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The text holds a character outside ASCII, so reading it back as UTF-8 also checks the
    // encoding of the file.
    EXPECT_EQ(QString::fromUtf8(written.readAll()), QStringLiteral("text \u00e4"));
}

// The action has to reach four separate storages through the configuration manager, which the
// handler gets after construction and may lack. Each storage is checked on its own, so forgetting
// one is noticed.
TEST_F(GenericGameActionHandler, ResettingTheHuntingSessionResetsEveryAnalyser)
{
    QTemporaryDir base;
    const auto pManager = orvan::testsupport::makeCharacterConfigurationManager(base.path());
    TGenericGameActionHandler handler(nullptr, m_pHelper, m_pOptions, nullptr);
    // Without the manager the action changes nothing and throws nothing.
    EXPECT_NO_THROW(handler.handleGameAction(
        std::make_shared<gameactions::TGameActionSimple>(EGameActionType::ResetHuntingSession)));
    handler.setCharacterConfigurationManager(pManager);
    // Every storage gets an entry first. Without that the zero and empty checks at the end would
    // pass even if the action did nothing.
    pManager->damageInputStorage()->addDamageTaken({40, 1, QStringLiteral("Rat"), 1000});
    pManager->huntingSessionStorage()->addKill(QStringLiteral("Rat"));
    pManager->impactStorage()->addDamageImpact(30, 1, 1000);
    pManager->progressStorage()->onExperienceGained(10, 20, 1000);
    handler.handleGameAction(std::make_shared<gameactions::TGameActionSimple>(EGameActionType::ResetHuntingSession));
    EXPECT_EQ(pManager->damageInputStorage()->sessionDamage(), 0u);
    EXPECT_TRUE(pManager->huntingSessionStorage()->killedMonsters().empty());
    EXPECT_EQ(pManager->impactStorage()->sessionDamage(), 0u);
    EXPECT_EQ(pManager->progressStorage()->actualExperienceTracker()->getTotalExperience(), 0);
}

// Checks not just that all storages are reset but in which order, by recording the change signals.
// The recent drops come last, after everything else has been reset.
TEST_F(GenericGameActionHandler, ResettingTheHuntingSessionClearsTheRecentDropsLast)
{
    QTemporaryDir base;
    // The item tracking needs an appearance type that exists, so this test uses the generated set
    // and stops if that could not be loaded.
    const auto& set = test::TGeneratedAppearances::instance();
    ASSERT_TRUE(set.error().isEmpty()) << set.error().toStdString();
    orvan::testsupport::TCharacterConfigurationParts parts;
    // The manager gets a real item tracking storage here through the parts, while the test above
    // leaves the parts at their defaults.
    parts.itemTracking = std::make_shared<cyclopedia::TItemTrackingStorage>(
        std::make_shared<appearances::TAppearanceInstanceFactory>(set.manager()), nullptr, nullptr);
    const auto pManager = orvan::testsupport::makeCharacterConfigurationManager(base.path(), parts);
    TGenericGameActionHandler handler(nullptr, m_pHelper, m_pOptions, nullptr);
    handler.setCharacterConfigurationManager(pManager);
    const auto pTracking = pManager->itemTrackingStorage();
    // The id is looked up by role and not written as a number, so it follows the generated set
    // when that changes.
    const std::uint16_t sword = set.roleType(QStringLiteral("table:short_sword")).id();
    ASSERT_TRUE(pTracking->startTracking(sword, false, false));
    pTracking->addDroppedLoot(
        {cyclopedia::TDroppedLoot(QStringLiteral("Rat"), nullptr, sword, 1, QUuid::createUuid(), 1000, 1)});
    // Makes sure there is a drop to clear. If the list were empty from the start, the reset would
    // have nothing to remove and the last check would prove little.
    ASSERT_EQ(pTracking->recentDrops().size(), 1u);
    pManager->damageInputStorage()->addDamageTaken({40, 1, QStringLiteral("Rat"), 1000});
    // The signals are connected only after the storages have been filled, so the list holds the
    // changes made by the reset and not those made by the preparation.
    std::vector<std::string> order;
    // Builds one callback for each signal. The name is a string literal, so keeping the bare
    // pointer in the callback is enough, while the list is shared by reference.
    const auto record = [&order](const char* name) { return [&order, name] { order.emplace_back(name); }; };
    QObject::connect(pManager->gainWasteStorage().get(), &cyclopedia::TGainWasteStorage::lootedItemsChanged,
                     record("looted"));
    QObject::connect(pManager->gainWasteStorage().get(), &cyclopedia::TGainWasteStorage::wastedItemsChanged,
                     record("wasted"));
    QObject::connect(pManager->impactStorage().get(), &cyclopedia::TImpactStorage::damageDataChanged, record("impact"));
    QObject::connect(pManager->damageInputStorage().get(), &cyclopedia::TDamageInputStorage::damageTakenDataChanged,
                     record("damage input"));
    QObject::connect(pManager->huntingSessionStorage().get(),
                     &cyclopedia::THuntingSessionStorage::killedMonstersChanged, record("hunting session"));
    QObject::connect(pTracking.get(), &cyclopedia::TItemTrackingStorage::recentLootDropAddedOrRemoved,
                     record("recent drops"));
    handler.handleGameAction(std::make_shared<gameactions::TGameActionSimple>(EGameActionType::ResetHuntingSession));
    const std::vector<std::string> expected{"looted",       "wasted",          "impact",
                                            "damage input", "hunting session", "recent drops"};
    // The lists have to be equal, so each signal must come exactly once. A storage that reported
    // its reset twice would fail here even with the right order.
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(pTracking->recentDrops().empty());
    EXPECT_TRUE(pTracking->isTracked(sword)) << "the tracked items stay";
}

// One own character and two monsters in a real creature storage. The tests look at the storage for
// the targets and at the signals for the requests, as an action has to change both.
class CreaturesGameActionHandler : public ::testing::Test
{
protected:
    // The own character stands on (100, 100, 7), and distances in the tests are measured from
    // there. It is marked on the creature itself and also named by id in the storage; the id is
    // what a test sets to 0 to take the own character away.
    void SetUp() override
    {
        m_pOwn = creature(1, creatures::CREATURE_TYPE_PLAYER);
        m_pOwn->markAsOwnCharacter();
        m_pOwn->setPosition(100, 100, 7);
        m_pCreatures->setPlayerId(1);
        creature(42, creatures::CREATURE_TYPE_MONSTER);
        creature(43, creatures::CREATURE_TYPE_MONSTER);
    }
    // Creates a creature in the shared storage with the type given as a plain number and a name
    // built from the id. The position is not set, so a test that needs one sets it itself.
    std::shared_ptr<creatures::TCreature> creature(std::uint32_t id, std::uint8_t type)
    {
        auto pCreature = m_pCreatures->createCreature(id);
        pCreature->setType(type);
        pCreature->setName(QStringLiteral("Creature %1").arg(id));
        return pCreature;
    }
    void handle(TGameActionPtr pAction) { m_Handler.handleGameAction(std::move(pAction)); }

    std::shared_ptr<creatures::TCreatureStorage> m_pCreatures = std::make_shared<creatures::TCreatureStorage>();
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>();
    // The two null arguments leave out optional parts, so the tests also show that actions which
    // would use them do not break. The storage and the options are declared before the handler,
    // which takes both when it is built.
    creatures::TCreaturesGameActionHandler m_Handler{m_pCreatures, nullptr, nullptr, m_pOptions};
    std::shared_ptr<creatures::TCreature> m_pOwn;
};

TEST_F(CreaturesGameActionHandler, TargetsInTheStorageFollowTheRequests)
{
    using H = creatures::TCreaturesGameActionHandler;
    const auto attacks = capture<pp::GameclientMessageAttack>(&m_Handler, &H::sendAttack);
    const auto follows = capture<pp::GameclientMessageFollow>(&m_Handler, &H::sendFollow);
    // Nobody is attacked yet, so there is nothing to stop and no request goes out.
    handle(std::make_shared<TGameActionCreature>(EGameActionType::StopAttack, 0));
    EXPECT_TRUE(attacks->empty());

    handle(std::make_shared<TGameActionCreature>(EGameActionType::Attack, 42));
    EXPECT_EQ(m_pCreatures->attackTargetId(), 42u);
    ASSERT_EQ(attacks->size(), 1u);
    EXPECT_EQ(attacks->back().creature_id(), 42u);
    // The id is written to both fields. This holds for 0 as well, which stands for no target and
    // is checked after the stop below.
    EXPECT_EQ(attacks->back().second_creature_id(), 42u);

    // Stopping the player while attacking stops only the attack.
    handle(std::make_shared<gameactions::TGameActionSimple>(EGameActionType::StopPlayer));
    // Stopping clears the target in the storage and tells the server with id 0. The follow list
    // stays empty, so the action picks its request by what is currently active.
    EXPECT_EQ(m_pCreatures->attackTargetId(), 0u);
    ASSERT_EQ(attacks->size(), 2u);
    EXPECT_EQ(attacks->back().creature_id(), 0u);
    EXPECT_EQ(attacks->back().second_creature_id(), 0u);
    EXPECT_TRUE(follows->empty());

    // The attack target is already 0 here, so the next stop has to fall to the follow target and
    // leave the attack list at its two entries.
    handle(std::make_shared<TGameActionCreature>(EGameActionType::Follow, 43));
    EXPECT_EQ(m_pCreatures->followTargetId(), 43u);
    handle(std::make_shared<gameactions::TGameActionSimple>(EGameActionType::StopPlayer));
    EXPECT_EQ(attacks->size(), 2u);
    ASSERT_EQ(follows->size(), 2u);
    EXPECT_EQ(follows->back().creature_id(), 0u);
    EXPECT_EQ(m_pCreatures->followTargetId(), 0u);
    // With neither an attack nor a follow target the stop sends nothing: the total stays at two
    // attack and two follow requests.
    handle(std::make_shared<gameactions::TGameActionSimple>(EGameActionType::StopPlayer));
    EXPECT_EQ(attacks->size() + follows->size(), 4u);
}

TEST_F(CreaturesGameActionHandler, InspectionNumbersGiveTheirCommands)
{
    const auto requests = capture<pp::GameclientMessageInspectPlayer>(
        &m_Handler, &creatures::TCreaturesGameActionHandler::sendInspectPlayer);
    // Runs through the five inspection numbers in order, since each gives its own command. The
    // command is the number minus 12, so 13 gives 1 and 17 gives 5.
    for (qint32 type = 13; type <= 17; ++type)
        handle(std::make_shared<TGameActionCreatureWithName>(type, 9, QStringLiteral("Other")));
    ASSERT_EQ(requests->size(), 5u);
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(requests->at(index).player_id(), 9u);
        EXPECT_EQ(requests->at(index).command(), index + 1);
    }
}

TEST_F(CreaturesGameActionHandler, PartyRequestsCarryTheCreature)
{
    using H = creatures::TCreaturesGameActionHandler;
    const auto invites = capture<pp::GameclientMessageInviteToParty>(&m_Handler, &H::sendInviteToParty);
    const auto joins = capture<pp::GameclientMessageJoinParty>(&m_Handler, &H::sendJoinParty);
    const auto revokes = capture<pp::GameclientMessageRevokeInvitation>(&m_Handler, &H::sendRevokeInvitation);
    const auto passes = capture<pp::GameclientMessagePassLeadership>(&m_Handler, &H::sendPassLeadership);
    const auto leaves = capture<pp::GameclientMessageLeaveParty>(&m_Handler, &H::sendLeaveParty);
    const auto shares = capture<pp::GameclientMessageShareExperience>(&m_Handler, &H::sendShareExperience);
    const auto aggressions = capture<pp::GameclientMessageJoinAggression>(&m_Handler, &H::sendJoinAggression);
    const auto looks = capture<pp::GameclientMessageLookAtCreature>(&m_Handler, &H::sendLookAtCreature);
    // Five different actions of one class, each of which has its own message. They all use
    // creature 9, so after the count only the id has to be compared.
    for (const auto type :
         {EGameActionType::InviteToParty, EGameActionType::JoinParty, EGameActionType::RevokePartyInvitation,
          EGameActionType::PassPartyLeadership, EGameActionType::JoinAggression})
        handle(std::make_shared<TGameActionCreatureWithName>(type, 9, QStringLiteral("Other")));
    handle(std::make_shared<TGameActionCreature>(EGameActionType::LookAtCreature, 9));
    handle(std::make_shared<gameactions::TGameActionSimple>(EGameActionType::LeaveParty));
    handle(std::make_shared<TGameActionSetSharedExperience>(false));
    ASSERT_EQ(invites->size() + joins->size() + revokes->size() + passes->size() + aggressions->size(), 5u);
    EXPECT_EQ(invites->front().creature_id(), 9u);
    EXPECT_EQ(joins->front().creature_id(), 9u);
    EXPECT_EQ(revokes->front().creature_id(), 9u);
    EXPECT_EQ(passes->front().creature_id(), 9u);
    EXPECT_EQ(aggressions->front().creature_id(), 9u);
    EXPECT_EQ(looks->front().creature_id(), 9u);
    EXPECT_EQ(leaves->size(), 1u);
    ASSERT_EQ(shares->size(), 1u);
    // Sharing is switched off here. The field has to be written even though false is its default,
    // as a message without it would not tell off from not set.
    EXPECT_TRUE(shares->front().has_enabled());
    EXPECT_FALSE(shares->front().enabled());
}

// The handler decides by the distance between the own character and the NPC whether it greets. In
// both cases it publishes exactly one action: opening the local chat, or a status line saying that
// the NPC is too far away.
TEST_F(CreaturesGameActionHandler, GreetingReachesThreeFieldsOnTheOwnFloor)
{
    const auto greets =
        capture<pp::GameclientMessageGreet>(&m_Handler, &creatures::TCreaturesGameActionHandler::sendGreet);
    const auto actions = published(&m_Handler);
    const auto pNpc = creature(5, creatures::CREATURE_TYPE_NPC);
    struct TCase
    {
        qint32 m_X, m_Y, m_Z;
        bool m_Greets;
    };
    // The reach counts for x and y separately. (103, 97) is three fields off in both directions
    // and still greets, although the two add up to six. (104, 100) is four off in one direction
    // and fails. (100, 100, 8) is straight above or below, so distance is not the reason there but
    // the floor.
    const TCase cases[] = {{103, 97, 7, true}, {97, 103, 7, true}, {104, 100, 7, false}, {100, 100, 8, false}};
    for (const TCase& testCase : cases) {
        pNpc->setPosition(testCase.m_X, testCase.m_Y, testCase.m_Z);
        // The lists are emptied for every row, so the counts below belong to this row alone.
        greets->clear();
        actions->clear();
        handle(std::make_shared<TGameActionStartTalkingToNPC>(5));
        SCOPED_TRACE(testing::Message() << testCase.m_X << "," << testCase.m_Y << "," << testCase.m_Z);
        ASSERT_EQ(actions->size(), 1u);
        if (testCase.m_Greets) {
            ASSERT_EQ(greets->size(), 1u);
            EXPECT_EQ(greets->front().creature_id(), 5u);
            const auto pOpen = std::dynamic_pointer_cast<TGameActionChatChannel>(actions->front());
            ASSERT_TRUE(pOpen);
            EXPECT_EQ(pOpen->type(), 43);
            // The greeting opens the channel in which the talk with the NPC takes place, so the
            // published action has to name the local chat and not just any channel.
            EXPECT_EQ(pOpen->getChannel()->getKind(), chat::EChatChannelKind::CHANNEL_LOCAL_CHAT);
        } else {
            EXPECT_TRUE(greets->empty());
            const auto pStatus = std::dynamic_pointer_cast<TGameActionSetStatusLine>(actions->front());
            ASSERT_TRUE(pStatus);
            // Compared with the translated id and not with a fixed text, so the test holds with
            // and without a catalogue.
            EXPECT_EQ(pStatus->getText(), qtTrId("you_are_too_far_away"));
            EXPECT_EQ(pStatus->getColor(), QColor(240, 240, 240, 255));
        }
    }
    // An unknown NPC: nothing at all.
    actions->clear();
    handle(std::make_shared<TGameActionStartTalkingToNPC>(77));
    EXPECT_TRUE(actions->empty());
}

// These actions are not sent by the handler. It fills in the creature and publishes a more exact
// use action, in which target and object are already known.
TEST_F(CreaturesGameActionHandler, UsingOnTheTargetOrOneselfPublishesTheUse)
{
    const auto actions = published(&m_Handler);
    const auto pObject = objectType(189);
    // Nobody is attacked, so there is no target to use the object on. The handler then publishes a
    // use action without a target, which leaves the choice open.
    handle(std::make_shared<TGameActionUseOnTarget>(std::make_shared<TLocationUnknownContext>(), pObject));
    ASSERT_EQ(actions->size(), 1u);
    const auto pUseWith = std::dynamic_pointer_cast<TGameActionUseWith>(actions->back());
    ASSERT_TRUE(pUseWith);
    EXPECT_FALSE(pUseWith->hasTarget());

    m_pCreatures->setAttackTarget(42);
    handle(std::make_shared<TGameActionUseOnTarget>(std::make_shared<TLocationUnknownContext>(), pObject));
    auto pOnCreature = std::dynamic_pointer_cast<TGameActionUseOnCreature>(actions->back());
    ASSERT_TRUE(pOnCreature);
    EXPECT_EQ(pOnCreature->getCreatureId(), 42u);
    // The object is passed on as the same context object, so nothing the publisher put into it is
    // lost.
    EXPECT_EQ(pOnCreature->getObject(), pObject);

    const auto pLocation = std::make_shared<TLocationUnknownContext>();
    // The creature is taken from the own player id in the storage, which is 1 here. The attack
    // target 42 is still set and must not be used.
    handle(std::make_shared<TGameActionUseOnYourself>(pLocation, pObject));
    ASSERT_EQ(actions->size(), 3u);
    pOnCreature = std::dynamic_pointer_cast<TGameActionUseOnCreature>(actions->back());
    ASSERT_TRUE(pOnCreature);
    EXPECT_EQ(pOnCreature->getCreatureId(), 1u);
    EXPECT_EQ(pOnCreature->getObject(), pObject);
    EXPECT_EQ(pOnCreature->getLocation(), pLocation);

    // Without an own character there is nobody to use it on: nothing at all.
    m_pCreatures->setPlayerId(0);
    handle(std::make_shared<TGameActionUseOnYourself>(pLocation, pObject));
    EXPECT_EQ(actions->size(), 3u);
}

TEST_F(CreaturesGameActionHandler, HighlightCopyAndTutorialMarker)
{
    // The mouse highlight option is off, yet the action still sets the hovered creature: the
    // explicit request does not depend on that option.
    m_pOptions->setBoolOption(config::mouseHighlightTarget, false);
    handle(std::make_shared<TGameActionCreature>(EGameActionType::HighlightCreature, 1));
    EXPECT_EQ(m_pCreatures->hoverCreatureId(), 1u);
    // Without a clipboard or for an unknown creature nothing breaks.
    handle(std::make_shared<TGameActionCreature>(EGameActionType::CopyCreatureName, 1));
    handle(std::make_shared<TGameActionCreature>(EGameActionType::CopyCreatureName, 99));

    const auto actions = published(&m_Handler);
    // The marker points to a creature, not to a field. The handler looks up where creature 1
    // stands, here (100, 100, 7), writes that field into the same action and publishes it again
    // for whoever draws markers on fields.
    const auto pMarker = std::make_shared<TGameActionAddGUITutorialMarker>(
        std::make_shared<TLocationWorldMapGameActionContext>(), std::make_shared<TObjectCreatureGameActionContext>(1));
    handle(pMarker);
    ASSERT_EQ(actions->size(), 1u);
    // The same pointer comes out, so the action was changed in place. Anyone still holding it sees
    // the new location as well.
    EXPECT_EQ(actions->front(), pMarker);
    const auto pField = std::dynamic_pointer_cast<TLocationWorldMapCoordinateContext>(pMarker->getLocation());
    ASSERT_TRUE(pField);
    EXPECT_EQ(pField->coordinate(), TWorldMapCoordinate(100, 100, 7));
    // Its location is a field now: handled once only.
    handle(pMarker);
    // If a marker that already has a field were published again, a handler receiving its own
    // published actions would go on forever.
    EXPECT_EQ(actions->size(), 1u);
}

// The player data is shared with the tests, because some actions change it as well as sending a
// request. The creature storage starts without an own character, which one test relies on.
class PlayerGameActionHandler : public ::testing::Test
{
protected:
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatures = std::make_shared<creatures::TCreatureStorage>();
    std::shared_ptr<game::TPlayerData> m_pPlayerData = std::make_shared<game::TPlayerData>();
    game::TPlayerGameActionHandler m_Handler{m_pCreatures, m_pPlayerData};
};

TEST_F(PlayerGameActionHandler, MountingAndTheOutfitRequests)
{
    using H = game::TPlayerGameActionHandler;
    const auto mounts = capture<pp::GameclientMessageMount>(&m_Handler, &H::sendMount);
    const auto outfits = capture<pp::GameclientMessageSetOutfit>(&m_Handler, &H::sendSetOutfit);
    const auto gets = capture<pp::GameclientMessageGetOutfit>(&m_Handler, &H::sendGetOutfit);
    m_Handler.handleGameAction(std::make_shared<TGameActionUnmountPlayer>());
    ASSERT_EQ(mounts->size(), 1u);
    // Unmounting is written as an explicit false and not as a message without the field.
    EXPECT_TRUE(mounts->front().has_mounted());
    EXPECT_FALSE(mounts->front().mounted());

    const TOutfitColors colors{1, 2, 3, 4};
    // The two values after the colours are the addon choices, and the request holds them as one
    // number: the first adds 1, the second adds 2. So 0 and 1 give 2, and 1 and 1 give 3.
    m_Handler.handleGameAction(std::make_shared<TGameActionSetHirelingOutfit>(130, colors, 0, 1, 77));
    m_Handler.handleGameAction(std::make_shared<TGameActionSetHirelingOutfit>(130, colors, 1, 1, 77));
    ASSERT_EQ(outfits->size(), 2u);
    EXPECT_EQ(outfits->at(0).mode(), pp::SETOUTFIT_HIRELING);
    EXPECT_EQ(outfits->at(0).outfit().addons(), 2u);
    EXPECT_EQ(outfits->at(1).outfit().addons(), 3u);
    EXPECT_EQ(outfits->at(1).hireling_id(), 77u);
    EXPECT_EQ(outfits->at(1).outfit().colors().detail(), 4u);

    // The player outfit uses the same message with another mode and puts mount and summon into a
    // sub-message. Every number in it is different, so a value in the wrong field is noticed.
    m_Handler.handleGameAction(
        std::make_shared<TGameActionSetPlayerOutfit>(128, colors, 3, 370, TOutfitColors{5, 6, 7, 8}, 1, 99, 0));
    ASSERT_EQ(outfits->size(), 3u);
    const auto& player = outfits->back();
    EXPECT_EQ(player.mode(), pp::SETOUTFIT_PLAYER);
    EXPECT_EQ(player.outfit().outfit_id(), 128u);
    EXPECT_EQ(player.mount_and_summon().mount_id(), 370u);
    EXPECT_EQ(player.mount_and_summon().mount_colors().head(), 5u);
    EXPECT_TRUE(player.mount_and_summon().mount_character());
    EXPECT_EQ(player.mount_and_summon().summon_id(), 99u);
    // The last argument is 0, and the field is still written, so the receiver can tell a no from a
    // missing choice.
    EXPECT_TRUE(player.mount_and_summon().has_random_mount());
    EXPECT_FALSE(player.mount_and_summon().random_mount());

    // Kind 2 asks for the outfits of a hireling. Kind 4 is not one this handler asks the server
    // about, so it adds no request and the count stays at one.
    m_Handler.handleGameAction(std::make_shared<TGameActionRequestOutfitsFromServer>(2, 12, 34));
    m_Handler.handleGameAction(std::make_shared<TGameActionRequestOutfitsFromServer>(4, 12, 34));
    ASSERT_EQ(gets->size(), 1u);
    EXPECT_EQ(gets->front().mode(), pp::GETOUTFIT_SELECT_FOR_HIRELING);
    EXPECT_EQ(gets->front().look_type(), 12u);
    EXPECT_EQ(gets->front().hireling_id(), 34u);

    // Toggling reads the own character: none yet, nothing.
    const auto actions = published(&m_Handler);
    m_Handler.handleGameAction(std::make_shared<TGameActionToggleMounted>());
    EXPECT_TRUE(actions->empty());
    // Only now is there an own character, and it is mounted. The toggle reads that state and
    // publishes another action, of type 65, instead of sending a mount request itself.
    auto pOwn = m_pCreatures->createCreature(1);
    m_pCreatures->setPlayerId(1);
    pOwn->setMounted(true);
    m_Handler.handleGameAction(std::make_shared<TGameActionToggleMounted>());
    ASSERT_EQ(actions->size(), 1u);
    EXPECT_EQ(actions->front()->type(), 65);
}

// A podium's figure: the outfit, then the socket record with its target, the
// mount and its colours, the direction and the show-socket choice.
TEST_F(PlayerGameActionHandler, ShowOffSocketConfigurationFillsTheSocketRecord)
{
    const auto outfits =
        capture<pp::GameclientMessageSetOutfit>(&m_Handler, &game::TPlayerGameActionHandler::sendSetOutfit);
    // The target is given as field, then a value holding the stack position, then the type. In
    // 0x0102 the low byte is 2 and the high byte 1 is dropped, which the different digits make
    // visible.
    m_Handler.handleGameAction(std::make_shared<TGameActionSetShowOffSocketConfiguration>(
        TWorldMapCoordinate(100, 200, 6), 0x0102, 3001, 128, TOutfitColors{1, 2, 3, 4}, 3, 370,
        TOutfitColors{5, 6, 7, 8}, 2, 1));
    ASSERT_EQ(outfits->size(), 1u);
    const auto& message = outfits->front();
    EXPECT_EQ(message.mode(), pp::SETOUTFIT_SHOW_OFF_SOCKET);
    EXPECT_EQ(message.outfit().outfit_id(), 128u);
    EXPECT_EQ(message.outfit().colors().head(), 1u);
    EXPECT_EQ(message.outfit().colors().detail(), 4u);
    EXPECT_EQ(message.outfit().addons(), 3u);
    ASSERT_TRUE(message.has_show_off_socket());
    // For a podium the mount goes into the socket record. The sub-message used for the player
    // outfit has to stay absent.
    EXPECT_FALSE(message.has_mount_and_summon());
    const auto& socket = message.show_off_socket();
    EXPECT_EQ(socket.target().coordinate().x(), 100u);
    EXPECT_EQ(socket.target().coordinate().y(), 200u);
    EXPECT_EQ(socket.target().coordinate().z(), 6u);
    // The first value's low byte is the stack position, the second the type.
    EXPECT_EQ(socket.target().stack_position(), 2u);
    EXPECT_EQ(socket.target().type_id(), 3001u);
    EXPECT_EQ(socket.mount_id(), 370u);
    EXPECT_EQ(socket.mount_colors().head(), 5u);
    EXPECT_EQ(socket.mount_colors().torso(), 6u);
    EXPECT_EQ(socket.mount_colors().legs(), 7u);
    EXPECT_EQ(socket.mount_colors().detail(), 8u);
    // Direction 2 is south, and in the next request 0 is north. The number is checked against the
    // known directions before anything is sent.
    EXPECT_EQ(socket.direction(), pp::CREATURE_DIRECTION_SOUTH);
    EXPECT_TRUE(socket.has_show_socket());
    EXPECT_TRUE(socket.show_socket());

    // Everything optional is zero this time. The choice to show the socket must still be present,
    // holding false, and direction 0 has to count as a valid value and not as a missing one.
    m_Handler.handleGameAction(std::make_shared<TGameActionSetShowOffSocketConfiguration>(
        TWorldMapCoordinate(100, 200, 6), 0, 0, 128, TOutfitColors{}, 0, 0, TOutfitColors{}, 0, 0));
    ASSERT_EQ(outfits->size(), 2u);
    EXPECT_TRUE(outfits->back().show_off_socket().has_show_socket());
    EXPECT_FALSE(outfits->back().show_off_socket().show_socket());
    EXPECT_EQ(outfits->back().show_off_socket().direction(), pp::CREATURE_DIRECTION_NORTH);

    // A direction the schema does not know is refused, not written.
    m_Handler.handleGameAction(std::make_shared<TGameActionSetShowOffSocketConfiguration>(
        TWorldMapCoordinate(100, 200, 6), 0, 0, 128, TOutfitColors{}, 0, 0, TOutfitColors{}, 9, 0));
    // Direction 9 leaves the count at two: the whole request is given up, not just the direction.
    EXPECT_EQ(outfits->size(), 2u);
}

TEST_F(PlayerGameActionHandler, TacticsAreStoredBeforeTheyAreSent)
{
    const auto tactics =
        capture<pp::GameclientMessageSetTactics>(&m_Handler, &game::TPlayerGameActionHandler::sendSetTactics);
    // The values are attack mode, chase, secure and fighting mode in that order. They become
    // balanced, true, false and red fist in the request.
    m_Handler.handleGameAction(std::make_shared<TGameActionSetTactics>(2, 1, 0, 3));
    ASSERT_EQ(tactics->size(), 1u);
    EXPECT_EQ(tactics->front().attack_mode(), pp::ATTACK_MODE_BALANCED);
    EXPECT_TRUE(tactics->front().chase_opponents());
    EXPECT_TRUE(tactics->front().has_secure_mode());
    EXPECT_FALSE(tactics->front().secure_mode());
    EXPECT_EQ(tactics->front().pvp_mode(), pp::TACTICS_PVP_MODE_RED_FIST);
    // The player data keeps the plain numbers, not the values of the protocol, so 2 and 3 are read
    // back unchanged.
    EXPECT_EQ(m_pPlayerData->getAttackMode(), 2);
    EXPECT_TRUE(m_pPlayerData->getChaseMode());
    EXPECT_FALSE(m_pPlayerData->getSecureMode());
    EXPECT_EQ(m_pPlayerData->getPvpMode(), 3);

    // An attack mode outside the list: stored, not sent.
    m_Handler.handleGameAction(std::make_shared<TGameActionSetTactics>(7, 0, 0, 1));
    // The two checks together show the order: mode 7 has already reached the player data when
    // building the request fails, so the data can hold a mode that was never sent.
    EXPECT_EQ(tactics->size(), 1u);
    EXPECT_EQ(m_pPlayerData->getAttackMode(), 7);
}

TEST_F(PlayerGameActionHandler, InspectionNameAndPodium)
{
    using H = game::TPlayerGameActionHandler;
    const auto inspections = capture<pp::GameclientMessageInspectPlayer>(&m_Handler, &H::sendInspectPlayer);
    const auto names = capture<pp::GameclientMessageSetHirelingName>(&m_Handler, &H::sendSetHirelingName);
    const auto podiums = capture<pp::GameclientMessageSetCreaturePodiumConfiguration>(
        &m_Handler, &H::sendSetCreaturePodiumConfiguration);
    m_Handler.handleGameAction(std::make_shared<gameactions::TGameActionSimple>(EGameActionType::SetAllowAllToInspect));
    m_Handler.handleGameAction(
        std::make_shared<gameactions::TGameActionSimple>(EGameActionType::UnsetAllowAllToInspect));
    ASSERT_EQ(inspections->size(), 2u);
    // This request is about the own setting and not about another player, so the player id is left
    // out altogether instead of being sent as 0.
    EXPECT_FALSE(inspections->at(0).has_player_id());
    EXPECT_EQ(inspections->at(0).command(), pp::INSPECT_PLAYER_COMMAND_SET_ALLOW_ALL);
    EXPECT_EQ(inspections->at(1).command(), pp::INSPECT_PLAYER_COMMAND_UNSET_ALLOW_ALL);

    // The name holds a letter outside ASCII, so it is read back through UTF-8. The two ids differ
    // so that swapping them would be seen.
    m_Handler.handleGameAction(std::make_shared<TGameActionSetHirelingName>(QStringLiteral("Jöran"), 11, 22));
    ASSERT_EQ(names->size(), 1u);
    EXPECT_EQ(QString::fromStdString(names->front().name()), QStringLiteral("Jöran"));
    // Field 2 takes the object id, field 3 the creature id.
    EXPECT_EQ(names->front().creature_id(), 11u);
    EXPECT_EQ(names->front().object_id(), 22u);

    // As with the outfit podium, the stack position is the low byte: 0x1203 gives 3. The four
    // numbers at the end are direction 2, show socket 1, show outfit 0, and a 9 that has no field.
    m_Handler.handleGameAction(std::make_shared<TGameActionSetCreaturePodiumConfiguration>(
        5, TWorldMapCoordinate(1, 2, 7), 0x1203, 44, 2, 1, 0, 9));
    ASSERT_EQ(podiums->size(), 1u);
    const auto& podium = podiums->front();
    EXPECT_EQ(podium.creature_id(), 5u);
    EXPECT_EQ(podium.configuration().target().coordinate().z(), 7u);
    EXPECT_EQ(podium.configuration().target().stack_position(), 3u);
    EXPECT_EQ(podium.configuration().target().type_id(), 44u);
    EXPECT_EQ(podium.configuration().direction(), pp::CREATURE_DIRECTION_SOUTH);
    EXPECT_TRUE(podium.configuration().show_socket());
    EXPECT_FALSE(podium.configuration().show_outfit());
    // The fourth byte goes nowhere: nothing else is set.
    pp::GameclientMessageSetCreaturePodiumConfiguration expected = podium;
    // Works on a copy and clears every field checked above. What is left must take no bytes, so a
    // 9 written to some other field of the configuration would be found.
    expected.mutable_configuration()->clear_direction();
    expected.mutable_configuration()->clear_show_socket();
    expected.mutable_configuration()->clear_show_outfit();
    expected.mutable_configuration()->clear_target();
    EXPECT_EQ(expected.configuration().ByteSizeLong(), 0u);
}

// The world map sends a move only when the destination is a map field other than the one the
// object lies on. Anything else is dropped without a request and without an error.
TEST(WorldMapGameActionHandler, OnlyMovesOntoAnotherMapFieldAreSent)
{
    worldmap::TWorldMapGameActionHandler handler(std::make_shared<protocol::TGameActionContextHelper>());
    const auto moves =
        capture<pp::GameclientMessageMoveObject>(&handler, &worldmap::TWorldMapGameActionHandler::sendMoveObject);
    // Builds the same move each time, 37 objects of type 130 from stack position 3 of field (100,
    // 200, 7), and changes only the destination. The result is therefore decided by the
    // destination alone.
    const auto move = [&](TGameActionContextPtr pDestination) {
        auto pMove = std::make_shared<TGameActionMoveObject>(mapField(100, 200, 7, 3), objectType(130), 37);
        pMove->setDestinationLocation(std::move(pDestination));
        handler.handleGameAction(pMove);
    };
    move(std::make_shared<TLocationWorldMapCoordinateContext>(TWorldMapCoordinate(101, 200, 7)));
    ASSERT_EQ(moves->size(), 1u);
    const auto& request = moves->front();
    EXPECT_EQ(request.position().worldmap().stack_position(), 3u);
    EXPECT_EQ(request.destination().worldmap().coordinate().x(), 101u);
    EXPECT_EQ(request.object().type_id(), 130u);
    EXPECT_EQ(request.amount(), 37u);

    // The same field, a container slot and no destination at all: each must leave the count at
    // one. The null destination must also not be read.
    move(std::make_shared<TLocationWorldMapCoordinateContext>(TWorldMapCoordinate(100, 200, 7)));
    move(containerSlot(1, 2));
    move(nullptr);
    EXPECT_EQ(moves->size(), 1u);

    // The field is judged on all three coordinates: the same x and y of
    // another floor is another field.
    const struct
    {
        TWorldMapCoordinate destination;
        bool sent;
    } destinations[] = {
        {{100, 200, 7}, false}, {{100, 200, 6}, true}, {{100, 200, 8}, true},
        {{100, 201, 7}, true},  {{99, 200, 7}, true},  {{100, 199, 6}, true},
    };
    for (const auto& row : destinations) {
        // Emptied for each row, so the count is either 0 or 1 and the front entry belongs to this
        // row.
        moves->clear();
        move(std::make_shared<TLocationWorldMapCoordinateContext>(row.destination));
        ASSERT_EQ(moves->size(), row.sent ? 1u : 0u)
            << row.destination.getX() << "," << row.destination.getY() << "," << row.destination.getZ();
        if (row.sent)
            EXPECT_EQ(static_cast<qint32>(moves->front().destination().worldmap().coordinate().z()),
                      row.destination.getZ());
    }
}

} // namespace
} // namespace orvan::input
