// The container game-action handler: each action type's request or follow-up
// action, with the stash question, moves onto their own place, retrieve
// sources, equips and tutorial markers.
#include "config/clientoptions.h"
#include "container/containergameactionhandler.h"
#include "container/containerstorage.h"
#include "container/stashstorages.h"
#include "containerfixture.h"
#include "input/containergameactions.h"
#include "input/dialoggameactions.h"
#include "input/gameactioncontext.h"
#include "input/gameactioncontexthelper.h"
#include "input/objectgameactions.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclient_objects.pb.h"
#include "protobuf/protocol/gameclient_stash.pb.h"

#include <QLoggingCategory>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace orvan::container::test {
namespace {

namespace pp = ::orvan::protobuf::protocol;
using namespace input;
using TKey = appearances::TObjectAppearanceInstanceTypeID;

TGameActionContextPtr inventorySlot(int slot)
{
    return std::make_shared<TLocationInventoryGameActionContext>(slot);
}

// The container id is cut to one byte, so only 0 to 255 arrive unchanged. The slot keeps its full
// value, and one test passes 255 there.
TGameActionContextPtr containerSlot(int container, int slot)
{
    return std::make_shared<TLocationContainerWithSlotGameActionContext>(static_cast<quint8>(container), slot);
}

TGameActionContextPtr typeOf(const char* role)
{
    return std::make_shared<TObjectApperanceTypeGameActionContext>(idOf(role));
}

// Gives each test a handler with one open container and records what it sends. A test passes an
// action in and then looks at which list grew, so both a wrong message and an unwanted one show
// up.
class ContainerGameActions : public ::testing::Test
{
protected:
    ContainerGameActions()
    {
        // Asking is switched on for each test; the move table then sets the option row by row.
        pOptions->setBoolOption(config::stashAskBeforeStowContainerContent, true);
        // A depot container with the supply stash in slot 0 and a bag in slot 1.
        TContainer::TFields fields;
        // This id and slot count give the numbers used in the tests: containerSlot(2, 0) is the
        // stash, (2, 1) the bag, (2, 5) an empty slot, and container 7 is not open.
        fields.m_ContainerId = 2;
        fields.m_Name = QStringLiteral("depot");
        fields.m_NumberOfSlots = 8;
        fields.m_TotalNumberOfObjects = 2;
        auto pDepot = std::make_shared<TContainer>(fields);
        // The order matters: the first object appended takes slot 0 and the second slot 1. Their
        // number must match the total given in the fields above.
        pDepot->appendObject(objects.supplyStash());
        pDepot->appendObject(objects.plain("table:bag"));
        pContainers->addContainer(pDepot);
        // Each message is copied into its list, so it can be checked after the handler has
        // returned.
        QObject::connect(&handler, &TContainerGameActionHandler::sendMoveObject,
                         [this](const pp::GameclientMessageMoveObject& m) { moves.push_back(m); });
        QObject::connect(&handler, &TContainerGameActionHandler::sendStashAction,
                         [this](const pp::GameclientMessageStashAction& m) { stash.push_back(m); });
        QObject::connect(&handler, &TContainerGameActionHandler::sendEquipObject,
                         [this](const pp::GameclientMessageEquipObject& m) { equips.push_back(m); });
        QObject::connect(&handler, &TContainerGameActionHandler::sendDepotSearchRetrieve,
                         [this](const pp::GameclientMessageDepotSearchRetrieve& m) { retrieves.push_back(m); });
        QObject::connect(&handler, &TContainerGameActionHandler::sendDepotSearchType,
                         [this](const pp::GameclientMessageDepotSearchType& m) { searches.push_back(m); });
        QObject::connect(&handler, &TContainerGameActionHandler::publishGameAction,
                         [this](const std::shared_ptr<IGameAction>& p) { published.push_back(p); });
    }

    // Builds a move action; the destination is set separately, as the constructor takes only
    // source, type and amount. The type is stated by the action and need not lie at the source:
    // inventory slot 3 stays empty in these tests.
    std::shared_ptr<TGameActionMoveObject> move(TGameActionContextPtr pFrom, const char* role,
                                                TGameActionContextPtr pTo, quint8 amount = 1) const
    {
        auto pMove = std::make_shared<TGameActionMoveObject>(std::move(pFrom), typeOf(role), amount);
        pMove->setDestinationLocation(std::move(pTo));
        return pMove;
    }

    TContainerObjects objects;
    std::shared_ptr<config::TClientOptions> pOptions = std::make_shared<config::TClientOptions>();
    std::shared_ptr<TContainerStorage> pContainers = std::make_shared<TContainerStorage>();
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> pInfos =
        std::make_shared<TObjectAppearanceInstanceInfoStorage>();
    // Members are built in the order of declaration, so the options and storages the handler
    // receives have to stand above it. The tests keep their own pointers to them and change them
    // while the handler is in use.
    TContainerGameActionHandler handler{pOptions, pContainers, pInfos,
                                        std::make_shared<protocol::TGameActionContextHelper>(),
                                        generatedSet().manager()};
    std::vector<pp::GameclientMessageMoveObject> moves;
    std::vector<pp::GameclientMessageStashAction> stash;
    std::vector<pp::GameclientMessageEquipObject> equips;
    std::vector<pp::GameclientMessageDepotSearchRetrieve> retrieves;
    std::vector<pp::GameclientMessageDepotSearchType> searches;
    std::vector<std::shared_ptr<IGameAction>> published;
};

TEST_F(ContainerGameActions, MoveTable)
{
    // Without the generated set the ids below would mean nothing, so the test stops here and
    // prints the loading error.
    ASSERT_TRUE(generatedSet().error().isEmpty()) << generatedSet().error().toStdString();
    // Each row expects a move, a question or neither, and never both. A backpack dropped on the
    // stash with the option on gives 0 moves and 1 question; with the option off it gives 1 move
    // and 0 questions. Two zeros mean that the handler drops the action or leaves it to another.
    const struct
    {
        TGameActionContextPtr from;
        const char* role;
        TGameActionContextPtr to;
        bool ask;
        int moves, questions;
        const char* why;
    } cases[] = {
        {inventorySlot(3), "table:backpack", containerSlot(2, 0), true, 0, 1, "a container onto the stash asks"},
        {inventorySlot(3), "table:backpack", containerSlot(2, 0), false, 1, 0, "option off: moves at once"},
        {inventorySlot(3), "table:light_rune", containerSlot(2, 0), true, 1, 0, "not a container: moves"},
        {inventorySlot(3), "table:backpack", containerSlot(2, 1), true, 1, 0, "onto a bag, not the stash"},
        {inventorySlot(3), "table:backpack", containerSlot(2, 5), true, 1, 0, "an empty slot"},
        {inventorySlot(3), "table:backpack", containerSlot(7, 0), true, 1, 0, "a container that is not open"},
        {containerSlot(2, 3), "table:light_rune", containerSlot(2, 3), true, 0, 0, "onto its own place"},
        {containerSlot(2, 3), "table:light_rune", containerSlot(2, 4), true, 1, 0, "to the next slot"},
        {inventorySlot(5), "table:light_rune", inventorySlot(5), true, 0, 0, "onto its own inventory slot"},
        {inventorySlot(5), "table:light_rune", inventorySlot(6), true, 1, 0, "to another inventory slot"},
        {inventorySlot(5), "table:light_rune",
         std::make_shared<TLocationWorldMapCoordinateContext>(worldmap::TWorldMapCoordinate{100, 100, 7}), true, 0, 0,
         "onto the map: another handler's"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // One handler serves all rows, so the option is set and the lists are emptied before each
        // action. Otherwise a row would count the messages of the one before.
        pOptions->setBoolOption(config::stashAskBeforeStowContainerContent, c.ask);
        moves.clear();
        published.clear();
        // An amount of 7 differs from the default of 1, so an amount lost on the way would be
        // noticed.
        handler.handleGameAction(move(c.from, c.role, c.to, 7));
        EXPECT_EQ(static_cast<int>(moves.size()), c.moves);
        EXPECT_EQ(static_cast<int>(published.size()), c.questions);
        // Several rows expect no move, and a failed EXPECT does not stop the test, so the first
        // entry is read only if there is one.
        if (!moves.empty()) {
            EXPECT_EQ(moves[0].amount(), 7u);
            EXPECT_EQ(moves[0].object().type_id(), idOf(c.role));
        }
    }
}

TEST_F(ContainerGameActions, ConfirmedMoveIsSentOnceWithoutAsking)
{
    const auto pMove = move(inventorySlot(3), "table:backpack", containerSlot(2, 0));
    // The option is on and the target slot holds the stash, so the first pass publishes a question
    // and sends nothing.
    handler.handleGameAction(pMove);
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0]->type(), 40);
    const auto pQuestion = std::dynamic_pointer_cast<TGameActionShowConfirmMoveObjectToStashDialog>(published[0]);
    ASSERT_TRUE(pQuestion);
    // The question carries the very same action object and not a copy, so a mark set on it is seen
    // by whoever handles it next.
    EXPECT_EQ(pQuestion->getCarriedAction(), pMove);
    EXPECT_TRUE(moves.empty());

    // The dialog sets nothing; the player's yes publishes the same action,
    // which the handler now marks and sends.
    pMove->setStashConfirmationFlag(1);
    // The option still says to ask, but the mark on the action takes precedence. The move goes
    // out, and the list of questions stays at the one from the first pass.
    handler.handleGameAction(pMove);
    EXPECT_EQ(moves.size(), 1u);
    EXPECT_EQ(published.size(), 1u);
}

// One list collects all stash messages, so the checks go by position: 0 is the container's
// content, 1 the whole type and 2 the single stack.
TEST_F(ContainerGameActions, StowAndRetrieve)
{
    const auto content =
        std::make_shared<TGameActionStashStowContainerContent>(inventorySlot(3), typeOf("table:backpack"));
    handler.handleGameAction(content);
    ASSERT_EQ(published.size(), 1u) << "stowing a container's content asks first";
    // The same two steps as for a move: the unmarked action only asks, and the marked one is sent.
    content->setStashConfirmationFlag(1);
    handler.handleGameAction(content);
    ASSERT_EQ(stash.size(), 1u);
    EXPECT_EQ(stash[0].action(), pp::STASH_ACTION_STOWCONTAINERCONTENT);
    EXPECT_EQ(stash[0].objectidentifier().type_id(), idOf("table:backpack"));
    EXPECT_TRUE(stash[0].position().has_inventory());

    // Stowing by type or by stack sends its message at once, with no mark on the action. A whole
    // type carries no amount, while a stack carries its own, here 42.
    handler.handleGameAction(std::make_shared<TGameActionStashStowType>(containerSlot(2, 1), typeOf("table:bag")));
    handler.handleGameAction(
        std::make_shared<TGameActionStashStowStack>(inventorySlot(5), typeOf("table:light_rune"), 42));
    // A battle list entry is not a place an object can be taken from, so no message may follow.
    handler.handleGameAction(std::make_shared<TGameActionStashStowStack>(
        std::make_shared<TLocationBattleListGameActionContext>(), typeOf("table:light_rune"), 42));
    ASSERT_EQ(stash.size(), 3u) << "a battle-list source stows nothing";
    EXPECT_EQ(stash[1].action(), pp::STASH_ACTION_STOWALLOFTYPE);
    EXPECT_FALSE(stash[1].has_amount());
    EXPECT_EQ(stash[2].action(), pp::STASH_ACTION_STOW);
    EXPECT_EQ(stash[2].amount(), 42u);

    // The depot search's depot and inbox lists are stow sources as well.
    stash.clear();
    handler.handleGameAction(std::make_shared<TGameActionStashStowType>(
        std::make_shared<TLocationDepotSearchDepotItemGameActionContext>(2), typeOf("table:bag")));
    handler.handleGameAction(std::make_shared<TGameActionStashStowStack>(
        std::make_shared<TLocationDepotSearchInboxItemGameActionContext>(1), typeOf("table:light_rune"), 3));
    ASSERT_EQ(stash.size(), 2u) << "depot and inbox entries stow";
    EXPECT_EQ(stash[0].action(), pp::STASH_ACTION_STOWALLOFTYPE);
    EXPECT_EQ(stash[1].amount(), 3u);

    // Only the sources 0 and 1 are known to the protocol conversion; 7 and -1 stand for values
    // above and below that range.
    const struct
    {
        qint32 source;
        bool sent;
    } sources[] = {{0, true}, {1, true}, {7, false}, {-1, false}};
    for (const auto& s : sources) {
        stash.clear();
        // The amount of 100000 needs more than 16 bits and must arrive uncut.
        handler.handleGameAction(std::make_shared<TGameActionStashRetrieve>(300, 100000, s.source));
        ASSERT_EQ(stash.size(), s.sent ? 1u : 0u) << s.source;
        if (s.sent) {
            EXPECT_EQ(stash[0].action(), pp::STASH_ACTION_RETRIEVE);
            EXPECT_EQ(stash[0].retrieve_source(), s.source);
            EXPECT_EQ(stash[0].amount(), 100000u);
            EXPECT_EQ(stash[0].objectidentifier().type_id(), 300u);
            // Objects in the stash are named by their type alone, so the request has neither a
            // detail nor a position.
            EXPECT_FALSE(stash[0].objectidentifier().has_detail());
            EXPECT_FALSE(stash[0].has_position());
        }
    }
    // Called directly, the method throws for an unknown source. Through handleGameAction, as in
    // the loop above, the same source 7 sends nothing and no exception reaches the caller.
    EXPECT_THROW(handler.handleStashRetrieveGameAction(std::make_shared<TGameActionStashRetrieve>(300, 1, 7)),
                 std::runtime_error);
    // EXPECT_THROW checks only the type of the exception, so a second call is needed to read its
    // text.
    try {
        handler.handleStashRetrieveGameAction(std::make_shared<TGameActionStashRetrieve>(300, 1, 7));
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "EStashRetrieveSource 7 couldn't be converted");
    }
}

TEST_F(ContainerGameActions, DepotSearch)
{
    // The tier travels with a marker bit that says it is present. With the bit and 3 the message
    // gets tier 3; a plain 0 has no bit, so the tier field stays unset instead of being sent as 0.
    handler.handleGameAction(std::make_shared<TGameActionRequestSearchTypeInDepot>(500, searchedTierPresent | 3));
    handler.handleGameAction(std::make_shared<TGameActionRequestSearchTypeInDepot>(501, 0));
    ASSERT_EQ(searches.size(), 2u);
    EXPECT_EQ(searches[0].object_type().tier(), 3u);
    EXPECT_FALSE(searches[1].object_type().has_tier());
    EXPECT_TRUE(searches[1].object_type().has_type_id());

    // The two valid sources come first, so they end up as entries 0 and 1; the sources 0 and 3
    // after them must add nothing.
    for (qint32 source : {1, 2, 0, 3})
        handler.handleGameAction(std::make_shared<TGameActionDepotSearchRetrieve>(500, 0, source));
    ASSERT_EQ(retrieves.size(), 2u) << "only the depot (1) and the inbox (2)";
    EXPECT_EQ(retrieves[0].source(), pp::DEPOT_SEARCH_RETRIEVE_SOURCE_DEPOT);
    EXPECT_EQ(retrieves[1].source(), pp::DEPOT_SEARCH_RETRIEVE_SOURCE_INBOX);
    // The tier argument was 0, and the field is left out of the message.
    EXPECT_FALSE(retrieves[0].object().has_tier());

    // The fixture does not record these three signals, so the test connects them itself. The
    // lambdas refer to local variables, which works because the actions are handled before the
    // test body ends.
    int open = 0;
    int close = 0;
    std::vector<pp::GameclientMessageOpenParentContainer> parents;
    QObject::connect(&handler, &TContainerGameActionHandler::sendOpenDepotSearch, [&] { ++open; });
    QObject::connect(&handler, &TContainerGameActionHandler::sendCloseDepotSearch, [&] { ++close; });
    QObject::connect(&handler, &TContainerGameActionHandler::sendOpenParentContainer,
                     [&](const pp::GameclientMessageOpenParentContainer& m) { parents.push_back(m); });
    handler.handleGameAction(std::make_shared<gameactions::TGameActionSimple>(EGameActionType::RequestDepotSearch));
    handler.handleGameAction(std::make_shared<gameactions::TGameActionSimple>(EGameActionType::DepotSearchClosed));
    // The request names the container in which the action took place; the server message must
    // carry its id, 2.
    handler.handleGameAction(std::make_shared<TGameActionOpenParentContainer>(containerSlot(2, 1)));
    EXPECT_EQ(open, 1);
    EXPECT_EQ(close, 1);
    ASSERT_EQ(parents.size(), 1u);
    EXPECT_EQ(parents[0].position().container().container_id(), 2u);
}

// An equip request is sent only for a type the player owns in exactly the form asked for,
// including the tier.
TEST_F(ContainerGameActions, EquipOwnedTypesOnly)
{
    // The last argument is the smart mode, switched on here. It does not help with these types, as
    // the unowned ones still send nothing.
    const auto equip = [this](const TEquipObjectType& type) {
        handler.handleGameAction(std::make_shared<TGameActionTryToEquip>(type, 0, 1));
    };
    const std::uint16_t helmet = idOf("table:leather_helmet");
    const std::uint16_t tiered = idOf("upgradeable");
    equip({helmet, TObjectApperanceTypeGameActionContext::Plain, 0});
    EXPECT_TRUE(equips.empty()) << "not owned";

    // Ownership is kept per key, and for an upgradeable type the tier is part of the key. Owning
    // tier 2 therefore says nothing about tier 1.
    pInfos->setOwnedCount(TKey::plain(helmet), 1);
    pInfos->setOwnedCount(TKey::upgradeable(tiered, 2), 1);
    // Of these four requests the helmet and the tier 2 object go out. Tier 1 is not owned, and
    // 60000 has no owned count either.
    equip({helmet, TObjectApperanceTypeGameActionContext::Plain, 0});
    equip({tiered, TObjectApperanceTypeGameActionContext::Upgradeable, 2});
    equip({tiered, TObjectApperanceTypeGameActionContext::Upgradeable, 1});
    equip({60000, TObjectApperanceTypeGameActionContext::Plain, 0});
    ASSERT_EQ(equips.size(), 2u) << "an unowned tier and an unknown type send nothing";
    EXPECT_EQ(equips[0].object().type_id(), helmet);
    EXPECT_TRUE(equips[0].object().has_detail()) << "the detail is always sent";
    EXPECT_EQ(equips[0].object().detail(), 0u);
    // For an upgradeable object the detail field carries the tier.
    EXPECT_EQ(equips[1].object().detail(), 2u);
}

TEST_F(ContainerGameActions, SmartEquipTakesTheFormWornOrOwned)
{
    // The generated set's pair: an object that expires while worn and the
    // form it turns back into, linked both ways.
    const std::uint16_t carried = idOf("expirestop");
    const std::uint16_t expiring = idOf("expire");
    // A worn value of 0 means an empty slot, and a sent value of 0 means that no message is
    // expected.
    struct TCase
    {
        const char* what;
        std::uint16_t asked;
        quint8 smart;
        std::uint16_t worn;
        std::uint16_t ownedCarried;
        std::uint16_t ownedExpiring;
        std::uint16_t sent;
    };
    // In smart mode the worn form comes first, then the form asked for if owned, then the other
    // form. Asking for the carried form while the expiring one is worn sends the expiring one,
    // though both are owned. In the last row the other form is both worn and owned, but without
    // smart mode it is not considered.
    const TCase cases[] = {
        {"the form asked for is worn", carried, 1, carried, 1, 1, carried},
        {"the other form is worn", carried, 1, expiring, 1, 1, expiring},
        {"nothing worn, the form asked for owned", carried, 1, 0, 1, 1, carried},
        {"nothing worn, only the other form owned", carried, 1, 0, 0, 1, expiring},
        {"the other way round", expiring, 1, 0, 1, 0, carried},
        {"neither owned", carried, 1, 0, 0, 0, 0},
        {"without smart mode only the form asked for", carried, 0, expiring, 0, 1, 0},
    };
    const auto pInventory = pContainers->getInventoryContainer();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        equips.clear();
        // All three inputs are written in each round, zeros included, so nothing worn or owned is
        // left over from the round before.
        pInventory->setObject(InventorySlotFinger, c.worn ? objects.byId(c.worn) : nullptr);
        pInfos->setOwnedCount(TKey::plain(carried), c.ownedCarried);
        pInfos->setOwnedCount(TKey::plain(expiring), c.ownedExpiring);
        handler.handleGameAction(std::make_shared<TGameActionTryToEquip>(
            TEquipObjectType{c.asked, TObjectApperanceTypeGameActionContext::Plain, 0}, 0, c.smart));
        // With nothing expected there is no first message to read, so the round ends here.
        if (c.sent == 0) {
            EXPECT_TRUE(equips.empty());
            continue;
        }
        ASSERT_EQ(equips.size(), 1u);
        EXPECT_EQ(equips[0].object().type_id(), c.sent);
        EXPECT_EQ(equips[0].object().detail(), 0u);
    }
}

TEST_F(ContainerGameActions, TutorialMarkersByContext)
{
    const auto inventory = std::make_shared<TGameActionAddGUITutorialMarker>(inventorySlot(4));
    // Slot 255 lies outside the container's 8 slots, and its marker ends up on slot 0, where it is
    // looked up below.
    const auto slot = std::make_shared<TGameActionAddGUITutorialMarker>(containerSlot(2, 255));
    // The battle list belongs to neither storage read here. It is handled last, and the other two
    // markers must keep their ids.
    const auto battleList =
        std::make_shared<TGameActionAddGUITutorialMarker>(std::make_shared<TLocationBattleListGameActionContext>());
    for (const auto& pAction : {inventory, slot, battleList})
        handler.handleGameAction(pAction);
    EXPECT_EQ(pContainers->getInventoryContainer()->getTutorialMarker(4), inventory->getMarkerId());
    EXPECT_EQ(pContainers->getContainer(2)->getTutorialMarker(0), slot->getMarkerId());

    // One action clears the markers of the inventory and the open container alike; an id of 0
    // means that the slot has none.
    handler.handleGameAction(std::make_shared<TGameActionRemoveAllTutorialMarkers>());
    EXPECT_EQ(pContainers->getInventoryContainer()->getTutorialMarker(4), 0);
    EXPECT_EQ(pContainers->getContainer(2)->getTutorialMarker(0), 0);
}

} // namespace
} // namespace orvan::container::test
