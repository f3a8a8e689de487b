// Quick loot and managed containers: the server's report, the requests'
// fields, the loot list sent once the character's configuration is loaded,
// and the game-action handler's status text for a full list.
#include "quickloot/managedcontainers.h"
#include "support/logcapture.h"

#include "config/actionbaroptions.h"
#include "config/characterconfigurationplaceholder.h"
#include "config/clientoptions.h"
#include "config/cyclopediamapconfiguration.h"
#include "config/lootblackwhitelist.h"
#include "config/sidebaroptions.h"
#include "game/characterconfigurationmanager.h"
#include "game/outfitdialogstorage.h"
#include "game/statusbarsettingsstorage.h"
#include "input/chatgameactions.h"
#include "input/containergameactions.h"
#include "input/gameactioncontext.h"
#include "input/gameactioncontexthelper.h"
#include "input/gatherallgameactionhandler.h"
#include "input/objectgameactions.h"
#include "protobuf/protocol/gameclient_objects.pb.h"
#include "protobuf/protocol/gameclient_social.pb.h"
#include "protobuf/protocol/gameserver_containers.pb.h"
#include "protobuf/protocol/types_general.pb.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"
#include "support/characterconfiguration.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvan::quickloot {
namespace {

using namespace orvan::protobuf::protocol;
using EGameActionType = input::EGameActionType;

// Wires the whole path from action to message: m_pActions turns a game action into a call on
// m_pHandler, which emits the message recorded here. Status texts leave through m_pActions instead
// and end up in m_Published.
class ManagedContainers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works on a missing
        // folder.
        ASSERT_TRUE(m_Base.isValid());
        // The manager gets the same loot list the action handler changes. The protocol handler is
        // not given the list directly, only the manager, and sends it once that has loaded a
        // character.
        m_pManager = testsupport::makeCharacterConfigurationManager(m_Base.path(), {m_pLootList});
        m_pHandler = std::make_shared<TManagedContainersProtocolMessageHandler>(
            m_pStorage, m_pManager, std::make_shared<protocol::TGameActionContextHelper>());
        m_pActions = std::make_shared<TQuickLootGameActionHandler>(m_pHandler, m_pLootList, m_pOptions);
        // The recorders store copies, since the referenced message need not outlive the emission.
        QObject::connect(m_pHandler.get(), &TManagedContainersProtocolMessageHandler::sendManagedContainer,
                         [this](const GameclientMessageManagedContainer& message) { m_Managed.push_back(message); });
        QObject::connect(m_pHandler.get(), &TManagedContainersProtocolMessageHandler::sendQuickLoot,
                         [this](const GameclientMessageQuickLoot& message) { m_QuickLoot.push_back(message); });
        QObject::connect(
            m_pHandler.get(), &TManagedContainersProtocolMessageHandler::sendQuickLootBlackWhitelist,
            [this](const GameclientMessageQuickLootBlackWhitelist& message) { m_Lists.push_back(message); });
        QObject::connect(
            m_pActions.get(), &TQuickLootGameActionHandler::publishGameAction,
            [this](const std::shared_ptr<input::IGameAction>& pAction) { m_Published.push_back(pAction); });
    }

    // Each entry reads category, loot container id, obtain container id. The cast lets a test put
    // a number into the message without going through the category conversion.
    static GameserverMessageUpdateManagedContainers report(bool fallback,
                                                           std::vector<std::array<std::uint32_t, 3>> entries)
    {
        GameserverMessageUpdateManagedContainers message;
        message.set_use_main_backpack_as_fallback(fallback);
        for (const auto& [category, loot, obtain] : entries) {
            ManagedContainerInfo* pInfo = message.add_managed_containers();
            pInfo->set_category(static_cast<ECategory>(category));
            pInfo->set_loot_container_type_id(loot);
            pInfo->set_obtain_container_type_id(obtain);
        }
        return message;
    }
    void act(const std::shared_ptr<input::IGameAction>& pAction) { m_pActions->handleGameAction(pAction); }

    QTemporaryDir m_Base;
    std::shared_ptr<TQuickLootBlackWhitelistStorage> m_pLootList = std::make_shared<TQuickLootBlackWhitelistStorage>();
    std::shared_ptr<config::TCharacterConfigurationManager> m_pManager;
    std::shared_ptr<TManagedContainerStorage> m_pStorage = std::make_shared<TManagedContainerStorage>();
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>();
    std::shared_ptr<TManagedContainersProtocolMessageHandler> m_pHandler;
    std::shared_ptr<TQuickLootGameActionHandler> m_pActions;
    std::vector<GameclientMessageManagedContainer> m_Managed;
    std::vector<GameclientMessageQuickLoot> m_QuickLoot;
    std::vector<GameclientMessageQuickLootBlackWhitelist> m_Lists;
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
};

TEST_F(ManagedContainers, ReportsReplaceTheAssignmentsOnlyWhenTheyDiffer)
{
    QSignalSpy updated(m_pStorage.get(), &TManagedContainerStorage::managedContainersUpdated);
    QSignalSpy fallback(m_pStorage.get(), &TManagedContainerStorage::useMainBackpackAsFallbackChanged);
    // A later entry of a category overwrites an earlier one; ids keep 16 bits.
    m_pHandler->handleUpdateManagedContainersMessage(report(false, {{6, 1, 2}, {6, 0x12345, 3}, {30, 4, 5}}));
    // The second entry for category 6 wins over {1, 2}, and 0x12345 loses its top digit to become
    // 0x2345.
    const TManagedContainerStorage::TManagedContainers expected{{EObjectCategory(6), {0x2345, 3}},
                                                                {EObjectCategory(30), {4, 5}}};
    EXPECT_EQ(m_pStorage->managedContainers(), expected);
    EXPECT_FALSE(m_pStorage->useMainBackpackAsFallback());
    // Three entries, one signal: the update is announced for the report as a whole.
    EXPECT_EQ(updated.count(), 1);

    // The same assignments in another order and already cut to 16 bits. They compare equal to the
    // stored ones, so no second update is signalled.
    m_pHandler->handleUpdateManagedContainersMessage(report(false, {{30, 4, 5}, {6, 0x2345, 3}}));
    EXPECT_EQ(updated.count(), 1);
    // The fallback signal behaves differently: it came with both reports although the value was
    // false each time.
    EXPECT_EQ(fallback.count(), 2);

    // A report without entries is not ignored. It removes the assignments, which is a difference
    // and therefore signalled.
    m_pHandler->handleUpdateManagedContainersMessage(report(true, {}));
    EXPECT_TRUE(m_pStorage->managedContainers().empty());
    EXPECT_EQ(updated.count(), 2);
}

TEST(ObjectCategories, OnlyTheKnownNumbersConvert)
{
    // Converts there and back, so a number mapped to the wrong category in one direction alone
    // would show up.
    for (int number : {1, 25, 28, 31})
        EXPECT_EQ(toProtobufObjectCategory(fromProtobufObjectCategory(number)), number);
    // 26 and 27 lie in a gap between the known 25 and 28, so a plain range check from 1 to 31
    // would not be enough. 0 and 32 are the outer edges.
    for (int number : {0, 26, 27, 32}) {
        EXPECT_THROW(fromProtobufObjectCategory(number), std::runtime_error) << number;
        // The cast creates an enum value without a named category, which the other direction has
        // to reject as well.
        EXPECT_THROW(toProtobufObjectCategory(EObjectCategory(number)), std::runtime_error) << number;
    }
}

TEST_F(ManagedContainers, QuickLootAllCorpsesOnlyOnAMapField)
{
    const auto onMap =
        std::make_shared<input::TLocationWorldMapCoordinateContext>(worldmap::TWorldMapCoordinate{100, 100, 7});
    const auto onMapStack = std::make_shared<input::TLocationWorldMapCoordinateWithStackPositionContext>(
        worldmap::TWorldMapCoordinate{100, 100, 7}, 2);
    const auto inContainer = std::make_shared<input::TLocationContainerWithSlotGameActionContext>(2, 1);
    const auto corpse = std::make_shared<input::TObjectApperanceTypeGameActionContext>(3001);
    struct TCase
    {
        std::shared_ptr<input::IGameActionContext> pPlace;
        bool option;
        bool expected;
    };
    // Three places, first with the option on and then off. The flag is expected only where the
    // option is on and the place is on the map, with or without a stack position.
    const std::vector<TCase> cases{{onMap, true, true},   {onMapStack, true, true},   {inContainer, true, false},
                                   {onMap, false, false}, {onMapStack, false, false}, {inContainer, false, false}};
    for (const TCase& c : cases) {
        // The option is switched between actions on one handler, so it has to be looked up when an
        // action is handled and not remembered from construction.
        m_pOptions->setBoolOption(config::EClientOption::quickLootAllCorpsesOnCoordinateEnabled, c.option);
        act(std::make_shared<input::TGameActionQuickLoot>(c.pPlace, corpse));
    }
    // Stops the test here if a message is missing, because the loop below indexes both lists
    // together.
    ASSERT_EQ(m_QuickLoot.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // An unset field would read as false too. Checking its presence shows that the request
        // states false explicitly.
        EXPECT_TRUE(m_QuickLoot[i].has_all_corpses_on_coordinate()) << i;
        EXPECT_EQ(m_QuickLoot[i].all_corpses_on_coordinate(), cases[i].expected) << i;
        EXPECT_EQ(m_QuickLoot[i].object().type_id(), 3001u) << i;
    }
}

TEST_F(ManagedContainers, RequestsCarryOnlyTheirFields)
{
    const auto place = std::make_shared<input::TLocationContainerWithSlotGameActionContext>(0, 4);
    const auto bag = std::make_shared<input::TObjectApperanceTypeGameActionContext>(2853);
    act(std::make_shared<input::TGameActionSelectLootContainer>(6, place, bag));
    act(std::make_shared<input::TGameActionClearObtainContainer>(30));
    act(std::make_shared<input::TGameActionOpenLootContainer>(6));
    // This action names no category, object or place; its flag is the only content besides the
    // action field.
    act(std::make_shared<input::TGameActionSetLootContainerFallback>(false));
    // A category outside the table sends nothing.
    act(std::make_shared<input::TGameActionClearLootContainer>(27));
    // A null action is ignored. Of the six calls, the four valid ones each leave a message.
    act(nullptr);
    ASSERT_EQ(m_Managed.size(), 4u);

    EXPECT_EQ(m_Managed[0].action(), LOOT_CONTAINER_SELECT);
    EXPECT_EQ(m_Managed[0].category(), 6);
    EXPECT_EQ(m_Managed[0].object().type_id(), 2853u);
    EXPECT_TRUE(m_Managed[0].has_position());
    // Clearing and opening need the category alone. The fields of the select request sent before
    // them must not reappear here.
    for (std::size_t i : {1u, 2u}) {
        EXPECT_TRUE(m_Managed[i].has_category()) << i;
        EXPECT_FALSE(m_Managed[i].has_object() || m_Managed[i].has_position() ||
                     m_Managed[i].has_use_main_backpack_as_fallback())
            << i;
    }
    EXPECT_EQ(m_Managed[1].action(), OBTAIN_CONTAINER_CLEAR);
    EXPECT_EQ(m_Managed[2].action(), LOOT_CONTAINER_OPEN);
    EXPECT_EQ(m_Managed[3].action(), LOOT_CONTAINER_FALLBACK);
    EXPECT_FALSE(m_Managed[3].has_category());
    // Presence is checked apart from the value, as false is also what an absent field would
    // return.
    EXPECT_TRUE(m_Managed[3].has_use_main_backpack_as_fallback());
    EXPECT_FALSE(m_Managed[3].use_main_backpack_as_fallback());
}

TEST_F(ManagedContainers, EachContainerActionSendsItsOwnRequest)
{
    // Loot and obtain, select, clear and open: six actions that differ only in the request's action field.
    const auto place = std::make_shared<input::TLocationContainerWithSlotGameActionContext>(0, 4);
    const auto bag = std::make_shared<input::TObjectApperanceTypeGameActionContext>(2853);
    // The categories run from 1 to 6 in table order, so message i must carry category i + 1. A
    // lost or swapped request would show in that number as well as in the action.
    const std::vector<std::pair<std::shared_ptr<input::IGameAction>, EManagedContainerAction>> cases{
        {std::make_shared<input::TGameActionSelectLootContainer>(1, place, bag), LOOT_CONTAINER_SELECT},
        {std::make_shared<input::TGameActionClearLootContainer>(2), LOOT_CONTAINER_CLEAR},
        {std::make_shared<input::TGameActionOpenLootContainer>(3), LOOT_CONTAINER_OPEN},
        {std::make_shared<input::TGameActionSelectObtainContainer>(4, place, bag), OBTAIN_CONTAINER_SELECT},
        {std::make_shared<input::TGameActionClearObtainContainer>(5), OBTAIN_CONTAINER_CLEAR},
        {std::make_shared<input::TGameActionOpenObtainContainer>(6), OBTAIN_CONTAINER_OPEN},
    };
    for (const auto& c : cases)
        act(c.first);
    ASSERT_EQ(m_Managed.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(m_Managed[i].action(), cases[i].second) << i;
        EXPECT_EQ(m_Managed[i].category(), static_cast<int>(i) + 1) << i;
        // Indices 0 and 3 are the two select actions, the only ones built with a place and an
        // object.
        const bool select = i == 0 || i == 3;
        EXPECT_EQ(m_Managed[i].has_object(), select) << i;
        EXPECT_EQ(m_Managed[i].has_position(), select) << i;
    }
}

TEST_F(ManagedContainers, TheActiveListGoesOutOnceTheConfigurationIsLoaded)
{
    act(std::make_shared<input::TGameActionToggleBlackWhitelistStatus>(EGameActionType::AddToLootBlackWhitelist, 7));
    // Raises the change signal explicitly. Before a character's configuration is loaded, neither
    // this nor the action above may send a list.
    emit m_pLootList->configurationChangedFromUserInput();
    EXPECT_TRUE(m_Lists.empty());

    m_pManager->loadConfigurationForCharacter(11);
    ASSERT_TRUE(m_pManager->isConfigurationLoaded());
    // Loading sends the list once, although no change was made after it.
    ASSERT_EQ(m_Lists.size(), 1u);
    EXPECT_EQ(m_Lists[0].list_type(), LOOT_LIST_TYPE_BLACKLIST);

    // An empty list is sent as its type alone.
    m_pLootList->clearActiveList();
    // Clearing is a change like any other and goes out at once, taking the count from 1 to 2.
    ASSERT_EQ(m_Lists.size(), 2u);
    EXPECT_TRUE(m_Lists[1].has_list_type());
    EXPECT_EQ(m_Lists[1].type_ids_size(), 0);

    // With the whitelist active the whitelist goes out, under its own type.
    m_pLootList->listMode = 1;
    ASSERT_TRUE(m_pLootList->add(9));
    ASSERT_EQ(m_Lists.size(), 3u);
    EXPECT_EQ(m_Lists[2].list_type(), LOOT_LIST_TYPE_WHITELIST);
    ASSERT_EQ(m_Lists[2].type_ids_size(), 1);
    EXPECT_EQ(m_Lists[2].type_ids(0), 9u);

    // Mode 5 stands for neither list. The change signal then has nothing to send, and the count
    // stays at 3.
    m_pLootList->listMode = 5;
    emit m_pLootList->configurationChangedFromUserInput();
    EXPECT_EQ(m_Lists.size(), 3u);
}

TEST_F(ManagedContainers, TheFiveHundredAndFirstIdShowsTheStatusText)
{
    // Fills the list to its limit directly, past the action handler, with each add required to
    // succeed. Ids 1 to 500 are distinct, so there are exactly 500 entries.
    for (quint16 id = 1; id <= 500; ++id)
        ASSERT_TRUE(m_pLootList->add(id));
    act(std::make_shared<input::TGameActionToggleBlackWhitelistStatus>(EGameActionType::AddToLootBlackWhitelist, 501));
    // The one published action belongs to id 501.
    ASSERT_EQ(m_Published.size(), 1u);
    const auto pStatus = std::dynamic_pointer_cast<input::TGameActionSetStatusLine>(m_Published[0]);
    ASSERT_TRUE(pStatus);
    // Compared through the text id, so the check holds in whichever language the texts are loaded.
    EXPECT_EQ(pStatus->getText(), qtTrId("iteminfo_maximum_number_of_blacklisted_items"));
    EXPECT_FALSE(m_pLootList->contains(501));

    // Removing an id that is not in the list is accepted silently. The next removal takes out one
    // that is, and neither publishes a status text.
    act(std::make_shared<input::TGameActionToggleBlackWhitelistStatus>(EGameActionType::RemoveFromLootBlackWhitelist,
                                                                       9999));
    act(std::make_shared<input::TGameActionToggleBlackWhitelistStatus>(EGameActionType::RemoveFromLootBlackWhitelist,
                                                                       3));
    EXPECT_FALSE(m_pLootList->contains(3));
    EXPECT_EQ(m_Published.size(), 1u);
}

TEST(GatherAll, TheActionBecomesOneRequestWithObjectAndPlace)
{
    // The protocol handler builds the message and the action handler feeds it. The pair needs
    // neither a storage nor a configuration, so the test does without the fixture above.
    const auto pProtocol = std::make_shared<input::TGatherAllProtocolMessageHandler>(
        std::make_shared<protocol::TGameActionContextHelper>());
    input::TGatherAllGameActionHandler handler(pProtocol);
    std::vector<GameclientMessageGatherAll> sent;
    QObject::connect(pProtocol.get(), &input::TGatherAllProtocolMessageHandler::sendGatherAll,
                     [&](const GameclientMessageGatherAll& message) { sent.push_back(message); });
    // The place is given as x, y, z and has to arrive in the same order, which the different
    // values 1000, 1001 and 7 make visible.
    handler.handleGameAction(std::make_shared<input::gameactions::TGameActionGatherAll>(
        std::make_shared<input::TLocationWorldMapCoordinateContext>(worldmap::TWorldMapCoordinate{1000, 1001, 7}),
        std::make_shared<input::TObjectApperanceTypeGameActionContext>(3123)));
    // Other numbers and an action without its contexts send nothing.
    handler.handleGameAction(std::make_shared<input::TGameActionQuickLoot>(nullptr, nullptr));
    handler.handleGameAction(std::make_shared<input::gameactions::TGameActionGatherAll>(nullptr, nullptr));
    handler.handleGameAction(nullptr);
    // Four actions were handled and one message came out, so the three calls above left no partly
    // filled request behind.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].object().type_id(), 3123u);
    // Presence is asserted first, because reading a position that was not set would just yield
    // default values.
    ASSERT_TRUE(sent[0].has_position());
    EXPECT_EQ(sent[0].position().worldmap().coordinate().x(), 1000u);
    EXPECT_EQ(sent[0].position().worldmap().coordinate().y(), 1001u);
    EXPECT_EQ(sent[0].position().worldmap().coordinate().z(), 7u);
}

// A place the request cannot name (an inventory slot beyond the body's)
// sends nothing, and the handler says why in its own category.
TEST(GatherAll, APlaceTheRequestCannotNameIsLoggedAndSendsNothing)
{
    const auto pProtocol = std::make_shared<input::TGatherAllProtocolMessageHandler>(
        std::make_shared<protocol::TGameActionContextHelper>());
    input::TGatherAllGameActionHandler handler(pProtocol);
    QSignalSpy sent(pProtocol.get(), &input::TGatherAllProtocolMessageHandler::sendGatherAll);
    // Declared outside the block so that the messages remain available after the capture has
    // ended.
    QStringList logged;
    {
        // Captures log output for the length of the block. The action has to be handled, and the
        // messages fetched, before the closing brace.
        const orvan::testsupport::TLogCapture log;
        handler.handleGameAction(std::make_shared<input::gameactions::TGameActionGatherAll>(
            std::make_shared<input::TLocationInventoryGameActionContext>(999),
            std::make_shared<input::TObjectApperanceTypeGameActionContext>(3123)));
        // Picks the messages of one logging category, so output from other parts cannot affect the
        // count below.
        logged = log.messagesOf(QStringLiteral("orvan.input.gatherall"));
    }
    // The failure ends inside the handler: no message goes out and no exception reaches the
    // caller.
    EXPECT_EQ(sent.count(), 0);
    ASSERT_EQ(logged.size(), 1);
    // Only the beginning is fixed. The reason that follows may change its wording without breaking
    // the test.
    EXPECT_TRUE(logged.first().startsWith(QStringLiteral("Gathering all failed:"))) << logged.first().toStdString();
}

} // namespace
} // namespace orvan::quickloot
