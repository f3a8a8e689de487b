// The container protocol handler wired to a real message queue as the session
// wires it: server messages reach the storages, requests leave the queue as
// envelopes, and a bad message ends only itself.
#include "container/containerprotocolmessagehandler.h"
#include "container/stashstorages.h"
#include "containerfixture.h"
#include "input/gameaction.h"
#include "protobuf/protocol/gameclient.pb.h"
#include "protobuf/protocol/gameclient_objects.pb.h"
#include "protobuf/protocol/gameclient_social.pb.h"
#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_containers.pb.h"
#include "protobuf/protocol/gameserver_dialogs.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "support/settableclockservice.h"

#include "common/warningcapture.h"
#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace orvan::container::test {
namespace {

namespace pp = ::orvan::protobuf::protocol;
using TQueue = protocol::TProtocolMessageQueue;
using TKey = appearances::TObjectAppearanceInstanceTypeID;
using H = TContainerProtocolMessageHandler;

// Joins a handler and a queue in both directions. A test pushes server messages in with receive()
// and reads the storages right afterwards, without running an event loop; requests made on the
// handler end up in sent.
class ContainerHandlerQueue : public ::testing::Test
{
protected:
    ContainerHandlerQueue()
    {
        TQueue* q = &queue;
        H* h = &handler;
        // Incoming direction: the queue emits a signal for each message kind and the handler's
        // slot takes it. A kind without a line here would never reach the handler, and its test
        // would see unchanged storages.
        QObject::connect(q, &TQueue::receivedSetInventoryMessage, h, &H::handleSetInventoryMessage);
        QObject::connect(q, &TQueue::receivedDeleteInventoryMessage, h, &H::handleDeleteInventoryMessage);
        QObject::connect(q, &TQueue::receivedPlayerInventoryMessage, h, &H::handlePlayerInventoryMessage);
        QObject::connect(q, &TQueue::receivedContainerMessage, h, &H::handleContainerMessage);
        QObject::connect(q, &TQueue::receivedCloseContainerMessage, h, &H::handleCloseContainerMessage);
        QObject::connect(q, &TQueue::receivedChangeInContainerMessage, h, &H::handleChangeInContainerMessage);
        QObject::connect(q, &TQueue::receivedDeleteInContainerMessage, h, &H::handleDeleteInContainerMessage);
        QObject::connect(q, &TQueue::receivedCreateInContainerMessage, h, &H::handleCreateInContainerMessage);
        QObject::connect(q, &TQueue::receivedObjectInfoMessage, h, &H::handleObjectInfoMessage);
        QObject::connect(q, &TQueue::receivedStashMessage, h, &H::handleStashMessage);
        QObject::connect(q, &TQueue::receivedShowMessageDialogMessage, h, &H::handleShowMessageDialogMessage);
        QObject::connect(q, &TQueue::receivedSpecialContainersAvailableMessage, h,
                         &H::handleSpecialContainersAvailableMessage);
        QObject::connect(q, &TQueue::receivedDepotSearchResultMessage, h, &H::handleDepotSearchResultMessage);
        QObject::connect(q, &TQueue::receivedDepotSearchDetailListMessage, h, &H::handleDepotSearchDetailListMessage);
        QObject::connect(q, &TQueue::receivedCloseDepotSearchMessage, h, &H::handleCloseDepotSearchMessage);
        // Outgoing direction: the handler emits its requests as signals, and the queue's slots
        // turn them into client messages.
        QObject::connect(h, &H::sendCloseContainerMessage, q, &TQueue::sendCloseContainer);
        QObject::connect(h, &H::sendUpContainerMessage, q, &TQueue::sendUpContainer);
        QObject::connect(h, &H::sendSeekInContainerMessage, q, &TQueue::sendSeekInContainer);
        QObject::connect(h, &H::sendGetObjectInfoMessage, q, &TQueue::sendGetObjectInfo);
        // Collects what the queue gives out in sending order, so an index into sent is the
        // position of the request. The tests on requests count on this.
        QObject::connect(
            q, &TQueue::clientMessageReadyToProcess,
            [this](const orvan::protobuf::TGameclientMessagePointer& pMessage) { sent.push_back(pMessage); });
    }

    // Wraps a body in the envelope the queue expects. The type and the extension have to belong
    // together: one names the message kind, the other is the field that holds its body. The body
    // is copied, so a caller may alter and send the same message again.
    template <class TBody, class TExtension>
    void receive(pp::EGameserverMessageType type, const TExtension& extension, const TBody& body)
    {
        // A fresh envelope for each call, since the queue receives a shared pointer and may keep
        // it beyond this function.
        auto pMessage = std::make_shared<pp::GameserverMessage>();
        pMessage->set_type(type);
        *pMessage->MutableExtension(extension) = body;
        queue.enqueueGameserverMessage(pMessage);
    }

    // Sets the type id and nothing else; detail and the other fields stay unset.
    static void setObject(pp::AppearanceInstance& instance, const char* role) { instance.set_type_id(idOf(role)); }

    // Builds a first page: the index starts at 0 and the total equals the number of objects
    // carried. It has no filter options, though filter 2 is selected. Tests overwrite the fields
    // they are about before sending.
    pp::GameserverMessageContainer containerMessage(std::uint32_t id, const char* name, std::uint32_t slotCount,
                                                    int objectCount) const
    {
        pp::GameserverMessageContainer message;
        message.set_container_id(id);
        setObject(*message.mutable_container_object(), "table:bag");
        message.set_name(name);
        message.set_slots_per_page(slotCount);
        message.set_has_parent(true);
        message.set_depot_search_available(false);
        message.set_is_updatable(true);
        message.set_has_pages(true);
        // The total is a field apart from the objects added below, so a test can claim more
        // objects than the message carries.
        message.set_object_count(static_cast<std::uint32_t>(objectCount));
        message.set_first_object_index(0);
        for (int i = 0; i < objectCount; ++i)
            setObject(*message.add_objects(), "table:leather_helmet");
        message.set_selected_filter_option(2);
        return message;
    }

    void openContainer(const pp::GameserverMessageContainer& message)
    {
        receive(pp::GAMESERVER_MESSAGE_TYPE_CONTAINER, pp::gameserver_message_container, message);
    }

    // Declared before the handler and so destroyed after it; the queue outlives the handler that
    // is connected to it.
    TQueue queue{nullptr};
    std::shared_ptr<TContainerStorage> pContainers = std::make_shared<TContainerStorage>();
    std::shared_ptr<TStashStorage> pStash = std::make_shared<TStashStorage>();
    std::shared_ptr<TObjectCountStorage> pDepotCounts = std::make_shared<TObjectCountStorage>();
    std::shared_ptr<TDepotSearchDetailListStorage> pDetailList = std::make_shared<TDepotSearchDetailListStorage>();
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> pInfos =
        std::make_shared<TObjectAppearanceInstanceInfoStorage>();
    std::shared_ptr<testsupport::TSettableClockService> pClock = std::make_shared<testsupport::TSettableClockService>();
    TContainerObjects objects;
    // Follows the storages, the object factory and the clock because its initialiser reads them.
    // The tests hold the same storages and see the handler's effects there.
    H handler{pContainers, pStash, pDepotCounts, pDetailList, pInfos, objects.factory(), pClock};
    std::vector<orvan::protobuf::TGameclientMessagePointer> sent;
};

TEST_F(ContainerHandlerQueue, ContainerMessageFillsTheContainer)
{
    ASSERT_TRUE(generatedSet().error().isEmpty()) << generatedSet().error().toStdString();
    // The second argument of the signal, at(1), tells whether the container is announced as new.
    QSignalSpy updated(pContainers.get(), &TContainerStorage::containerUpdated);
    auto message = containerMessage(3, "brown bag", 8, 12);
    // The total is far above the twelve objects carried and also above 65,535, the largest 16-bit
    // value. The number of objects kept must follow the list, not this total.
    message.set_object_count(70000);
    auto* pFirst = message.add_filter_options();
    pFirst->set_filter_id(5);
    pFirst->set_label("first");
    // A second option with the same id 5. The options are held by id, so one entry is left; the
    // stash counts treat repeats the other way round and keep the last.
    auto* pSecond = message.add_filter_options();
    pSecond->set_filter_id(5);
    pSecond->set_label("second");
    openContainer(message);

    const auto pContainer = pContainers->getContainer(3);
    ASSERT_TRUE(pContainer);
    EXPECT_EQ(pContainer->getObjects().size(), 12u) << "12 objects in 8 slots are all kept";
    // The name arrives in lower case, and the caption has a capital at the start of each word.
    EXPECT_EQ(pContainer->getCaption(), QStringLiteral("Brown Bag"));
    EXPECT_EQ(pContainer->getContainerObject()->typeId(), idOf("table:bag"));
    EXPECT_TRUE(pContainer->hasParent());
    EXPECT_TRUE(pContainer->isUpdatable());
    EXPECT_TRUE(pContainer->hasPossiblyMorePages());
    EXPECT_EQ(pContainer->getSelectedViewFilter(), 2u);
    // A filter that the server selected does not count as changed, even though its number, 2, is
    // not among the options sent.
    EXPECT_FALSE(pContainer->isViewFilterChanged());
    ASSERT_EQ(pContainer->getViewFilterOptions()->size(), 1u);
    EXPECT_EQ(pContainer->getViewFilterOptions()->at(5), QByteArray("first")) << "the first name of an id wins";

    // Sends id 3 again under another name, with no objects and no filter options. Nothing of the
    // first message may remain, and the lower-case name alone makes it a browse field.
    openContainer(containerMessage(3, "browse field", 8, 0));
    ASSERT_EQ(updated.count(), 2);
    EXPECT_TRUE(updated.last().at(1).toBool()) << "a re-sent container is announced as new";
    // The container is looked up again by its id, so the checks read what the storage holds now
    // and not what the pointer above refers to.
    EXPECT_TRUE(pContainers->getContainer(3)->isBrowseField());
    EXPECT_FALSE(pContainers->getContainer(3)->hasViewFilterOptions());

    pp::GameserverMessageCloseContainer close;
    close.set_container_id(3);
    receive(pp::GAMESERVER_MESSAGE_TYPE_CLOSECONTAINER, pp::gameserver_message_close_container, close);
    EXPECT_FALSE(pContainers->getContainer(3));
}

TEST_F(ContainerHandlerQueue, ObjectChangesInAContainer)
{
    // Starts with two helmets and a total of 2. Later steps count from here: an insertion gives 3
    // objects and a total of 3, then the message without an object raises the total alone to 4.
    openContainer(containerMessage(1, "bag", 4, 2));
    pp::GameserverMessageCreateInContainer create;
    create.set_container_id(1);
    create.set_object_index(0);
    setObject(*create.mutable_object(), "table:backpack");
    receive(pp::GAMESERVER_MESSAGE_TYPE_CREATEINCONTAINER, pp::gameserver_message_create_in_container, create);
    // Leaves the object unset and names index 9, beyond the objects on this page. The total grows
    // by one, while the list stays at three.
    pp::GameserverMessageCreateInContainer elsewhere;
    elsewhere.set_container_id(1);
    elsewhere.set_object_index(9);
    receive(pp::GAMESERVER_MESSAGE_TYPE_CREATEINCONTAINER, pp::gameserver_message_create_in_container, elsewhere);
    // The pointer is fetched once and read again after the later messages, so this test also shows
    // that changes and deletions act on the open container in place.
    const auto pContainer = pContainers->getContainer(1);
    ASSERT_EQ(pContainer->getObjects().size(), 3u);
    EXPECT_EQ(pContainer->getObjects()[0]->typeId(), idOf("table:backpack"));
    EXPECT_EQ(pContainer->getTotalNumberOfObjects(), 4u) << "an object without instance only counts";

    pp::GameserverMessageChangeInContainer change;
    change.set_container_id(1);
    // Index 2 is the last of the three objects. It exists because the backpack inserted at index 0
    // moved both helmets up by one.
    change.set_object_index(2);
    setObject(*change.mutable_object(), "table:bag");
    receive(pp::GAMESERVER_MESSAGE_TYPE_CHANGEINCONTAINER, pp::gameserver_message_change_in_container, change);
    EXPECT_EQ(pContainer->getObjects()[2]->typeId(), idOf("table:bag"));

    pp::GameserverMessageDeleteInContainer remove;
    remove.set_container_id(1);
    // Removes the backpack: the objects go from 3 to 2 and the total from 4 to 3, so the gap of
    // one between them remains.
    remove.set_object_index(0);
    receive(pp::GAMESERVER_MESSAGE_TYPE_DELETEINCONTAINER, pp::gameserver_message_delete_in_container, remove);
    EXPECT_EQ(pContainer->getObjects().size(), 2u);
    EXPECT_EQ(pContainer->getTotalNumberOfObjects(), 3u);
}

// Changes to and the closing of a container never opened leave a warning
// that names the message kind.
TEST_F(ContainerHandlerQueue, MessagesForAContainerNeverOpenedAreLogged)
{
    // Container 1 is open throughout, so the warnings are about the id 5 and not about an empty
    // storage.
    openContainer(containerMessage(1, "bag", 4, 2));
    pp::GameserverMessageCreateInContainer create;
    create.set_container_id(5);
    pp::GameserverMessageChangeInContainer change;
    change.set_container_id(5);
    pp::GameserverMessageDeleteInContainer remove;
    remove.set_container_id(5);
    pp::GameserverMessageCloseContainer close;
    close.set_container_id(5);
    // Created after the opening message, so that warnings from opening container 1 cannot enter
    // the list.
    orvan::testsupport::TWarningCapture capture;
    receive(pp::GAMESERVER_MESSAGE_TYPE_CREATEINCONTAINER, pp::gameserver_message_create_in_container, create);
    receive(pp::GAMESERVER_MESSAGE_TYPE_CHANGEINCONTAINER, pp::gameserver_message_change_in_container, change);
    receive(pp::GAMESERVER_MESSAGE_TYPE_DELETEINCONTAINER, pp::gameserver_message_delete_in_container, remove);
    receive(pp::GAMESERVER_MESSAGE_TYPE_CLOSECONTAINER, pp::gameserver_message_close_container, close);
    const QStringList warnings = capture.warnings();
    const QStringList notOpen = warnings.filter(QStringLiteral("the container 5 is not open"));
    // Four in total here and one per kind below together prove that each message warned exactly
    // once.
    ASSERT_EQ(notOpen.size(), 4) << warnings.join('\n').toStdString();
    for (const char* kind : {"CreateInContainer", "ChangeInContainer", "DeleteInContainer", "CloseContainer"})
        EXPECT_EQ(notOpen.filter(QLatin1String(kind)).size(), 1) << kind;
    // One container is left: the messages for 5 neither created it nor touched container 1.
    EXPECT_EQ(pContainers->getContainers().size(), 1u);
}

TEST_F(ContainerHandlerQueue, InventoryPositions)
{
    // The inventory container is there without a message having created it; it is read through the
    // same pointer from start to end.
    const auto pInventory = pContainers->getInventoryContainer();
    QSignalSpy changed(pInventory.get(), &TInventoryContainer::inventoryChanged);
    const auto setInventory = [this](int position) {
        pp::GameserverMessageSetInventory message;
        // A negative position leaves the field unset, which is not the same message as one that
        // carries the value 0.
        if (position >= 0)
            message.set_slot(static_cast<pp::EInventoryPosition>(position));
        setObject(*message.mutable_object(), "table:leather_helmet");
        receive(pp::GAMESERVER_MESSAGE_TYPE_SETINVENTORY, pp::gameserver_message_set_inventory, message);
    };
    setInventory(1);
    ASSERT_TRUE(pInventory->getObject(1));
    EXPECT_EQ(changed.count(), 1);

    // 0 is outside the conversion; 13 converts but is not held; unset (an
    // unknown wire value) is dropped rather than read as position 0.
    setInventory(0);
    // 13 takes another path than 0: it passes the conversion and is turned down because the
    // inventory has no such position. The signal count stays at 1 either way.
    setInventory(13);
    setInventory(-1);
    EXPECT_EQ(changed.count(), 1);

    // Without a position the message must not fall back to a default one. The helmet at position 1
    // is the object that such a mistake could remove.
    pp::GameserverMessageDeleteInventory unset;
    receive(pp::GAMESERVER_MESSAGE_TYPE_DELETEINVENTORY, pp::gameserver_message_delete_inventory, unset);
    EXPECT_TRUE(pInventory->getObject(1)) << "a delete without position changes nothing";
    pp::GameserverMessageDeleteInventory head;
    // The head is position 1, the one filled at the start, so this delete finds its object.
    head.set_slot(pp::INVENTORY_POSITION_HEAD);
    receive(pp::GAMESERVER_MESSAGE_TYPE_DELETEINVENTORY, pp::gameserver_message_delete_inventory, head);
    EXPECT_FALSE(pInventory->getObject(1));
}

TEST_F(ContainerHandlerQueue, StashSpecialContainersAndDialogs)
{
    // The handler asks for dialogs by signal, so the spies can count the requests without a user
    // interface.
    QSignalSpy showStash(&handler, &H::requestShowOrRefreshStashDialog);
    QSignalSpy closeStash(&handler, &H::requestCloseStashDialog);
    QSignalSpy stashText(&handler, &H::requestShowStashMessageDialog);
    QSignalSpy published(&handler, &H::publishGameAction);

    pp::GameserverMessageStash stash;
    // Type 300 comes twice, with 5 and then 9. The last id is 65,536 + 302 = 65,838, whose low 16
    // bits are 302. Four entries therefore give three keys, each with tier 0.
    for (auto [typeId, count] : {std::pair{300u, 5u}, {301u, 7u}, {300u, 9u}, {0x10000u + 302u, 1u}}) {
        auto* pEntry = stash.add_object_counts();
        pEntry->set_type_id(typeId);
        pEntry->set_count(count);
    }
    // 70,000 does not fit 16 bits. It becomes 65,535, the value that hasUnlimitedSize() reports as
    // no limit; cutting off the high bits would give 4,464 instead.
    stash.set_free_slots(70000);
    receive(pp::GAMESERVER_MESSAGE_TYPE_STASH, pp::gameserver_message_stash, stash);
    EXPECT_EQ(pStash->getObjectCounts(), (TObjectCountMap{{{300, 0}, 9}, {{301, 0}, 7}, {{302, 0}, 1}}))
        << "a repeated type keeps its last count; type ids keep their low 16 bits";
    EXPECT_EQ(pStash->getFreeSlots(), 65535) << "70,000 free slots saturate: no limit";
    EXPECT_TRUE(pStash->hasUnlimitedSize());
    EXPECT_EQ(showStash.count(), 1);

    // Sets one of the flags at first and is sent twice, with the stash available and then not, so
    // the two results differ by what was changed in between.
    pp::GameserverMessageSpecialContainersAvailable special;
    special.set_stash_available(true);
    receive(pp::GAMESERVER_MESSAGE_TYPE_SPECIALCONTAINERSAVAILABLE, pp::gameserver_message_special_containers_available,
            special);
    EXPECT_EQ(pStash->getObjectCounts().size(), 3u) << "an available stash keeps its counts";
    EXPECT_EQ(closeStash.count(), 0);
    EXPECT_TRUE(pContainers->isSupplyStashAvailable());

    // When the stash goes away, the counts have to go with it and the dialog has to close;
    // otherwise the old counts would still be offered for retrieval.
    special.set_stash_available(false);
    special.set_market_available(true);
    receive(pp::GAMESERVER_MESSAGE_TYPE_SPECIALCONTAINERSAVAILABLE, pp::gameserver_message_special_containers_available,
            special);
    EXPECT_TRUE(pStash->getObjectCounts().empty());
    EXPECT_EQ(closeStash.count(), 1);
    EXPECT_FALSE(pContainers->isSupplyStashAvailable());
    EXPECT_TRUE(pContainers->isMarketAvailable());

    // Sends the same text with different dialog kinds, so the kind alone decides what the handler
    // does.
    const auto dialog = [this](int kind) {
        pp::GameserverMessageShowMessageDialog message;
        message.set_dialog_type(static_cast<pp::EMessageDialogType>(kind));
        message.set_text("nothing to retrieve");
        receive(pp::GAMESERVER_MESSAGE_TYPE_SHOWRESULTDIALOG, pp::gameserver_message_show_message_dialog, message);
    };
    // Kind 30 passes its text on to the stash message dialog.
    dialog(30);
    ASSERT_EQ(stashText.count(), 1);
    EXPECT_EQ(stashText.at(0).at(0).toString(), QStringLiteral("nothing to retrieve"));
    // Kind 70 publishes a game action of type 309 and leaves the text dialog count at 1.
    dialog(70);
    ASSERT_EQ(published.count(), 1);
    // The spy stores arguments as QVariant, so the action has to be taken out with exactly the
    // pointer type that the signal declares.
    EXPECT_EQ(published.at(0).at(0).value<std::shared_ptr<input::IGameAction>>()->type(), 309);
    // Kind 40 belongs to neither branch, and both counts must stay at 1.
    dialog(40);
    EXPECT_EQ(stashText.count(), 1);
    EXPECT_EQ(published.count(), 1);
}

TEST_F(ContainerHandlerQueue, DepotSearch)
{
    QSignalSpy open(&handler, &H::requestOpenDepotSearchWidget);
    QSignalSpy close(&handler, &H::requestCloseDepotSearchWidget);
    // Counts changes to the detail list from two causes: one when a detail list arrives and one
    // when a new result clears it.
    QSignalSpy listChanged(pDetailList.get(), &TDepotSearchDetailListStorage::detailListChanged);

    pp::GameserverMessageDepotSearchDetailList detail;
    detail.mutable_object_type()->set_type_id(idOf("upgradeable"));
    detail.mutable_object_type()->set_tier(2);
    // The counts disagree with the lists on purpose: 3 for one depot object and 1 for two inbox
    // objects. Both lists must be kept as sent, neither cut nor padded to the count.
    detail.set_depot_count(3);
    setObject(*detail.add_depot_objects(), "table:bag");
    detail.set_inbox_count(1);
    setObject(*detail.add_inbox_objects(), "table:bag");
    setObject(*detail.add_inbox_objects(), "table:bag");
    auto* pStashCount = detail.add_stash_counts();
    pStashCount->set_type_id(77);
    pStashCount->set_count(4);
    receive(pp::GAMESERVER_MESSAGE_TYPE_DEPOTSEARCHDETAILLIST, pp::gameserver_message_depot_search_detail_list, detail);
    EXPECT_EQ(pDetailList->getSearchedTypeID(), idOf("upgradeable"));
    EXPECT_TRUE(pDetailList->getSearchedTier().m_HasTier);
    EXPECT_EQ(pDetailList->getSearchedTier().m_Tier, 2);
    EXPECT_EQ(pDetailList->getDepotObjects().size(), 1u);
    EXPECT_EQ(pDetailList->getInboxObjects().size(), 2u);
    EXPECT_EQ(pDetailList->getDepotObjects()[0]->animationInfo().m_StartTime, 0) << "detail objects start at 0";
    // The stash counts of a detail list carry no tier, so type 77 is stored under tier 0.
    EXPECT_EQ(pDetailList->getStashCounts(), (TObjectCountMap{{{77, 0}, 4}}));
    EXPECT_EQ(open.count(), 1);

    // One entry has a tier and one has none. The missing tier becomes 0 in the key, giving {500,
    // 3} and {501, 0}.
    pp::GameserverMessageDepotSearchResult result;
    auto* pTiered = result.add_object_counts();
    pTiered->mutable_object_type()->set_type_id(500);
    pTiered->mutable_object_type()->set_tier(3);
    pTiered->set_count(2);
    auto* pPlain = result.add_object_counts();
    pPlain->mutable_object_type()->set_type_id(501);
    pPlain->set_count(6);
    receive(pp::GAMESERVER_MESSAGE_TYPE_DEPOTSEARCHRESULT, pp::gameserver_message_depot_search_result, result);
    EXPECT_EQ(pDepotCounts->getObjectCounts(), (TObjectCountMap{{{500, 3}, 2}, {{501, 0}, 6}}));
    // A searched type of 0 stands for no search; details of the earlier search would not belong to
    // the new result.
    EXPECT_EQ(pDetailList->getSearchedTypeID(), 0) << "a new result clears the detail list";
    EXPECT_EQ(listChanged.count(), 2);
    // The detail list and the result each ask for the widget to be opened, which makes two
    // requests by now.
    EXPECT_EQ(open.count(), 2);

    // For the searched type a missing tier is kept apart from tier 0 by m_HasTier, unlike in the
    // counts above, where it turns into 0.
    pp::GameserverMessageDepotSearchDetailList untiered;
    untiered.mutable_object_type()->set_type_id(idOf("table:bag"));
    receive(pp::GAMESERVER_MESSAGE_TYPE_DEPOTSEARCHDETAILLIST, pp::gameserver_message_depot_search_detail_list,
            untiered);
    EXPECT_EQ(pDetailList->getSearchedTypeID(), idOf("table:bag"));
    EXPECT_FALSE(pDetailList->getSearchedTier().m_HasTier) << "a type sent without tier is searched without one";

    // The message has no content of its own; its type is the whole instruction, but the envelope
    // is still sent with an empty body.
    receive(pp::GAMESERVER_MESSAGE_TYPE_CLOSEDEPOTSEARCH, pp::gameserver_message_close_depot_search,
            pp::GameserverMessageCloseDepotSearch());
    EXPECT_EQ(close.count(), 1);
}

TEST_F(ContainerHandlerQueue, OwnedCountsAndNames)
{
    pp::GameserverMessagePlayerInventory inventory;
    // The meaning of detail depends on the object type: a tier for an upgradeable type, a liquid
    // for a liquid one, and nothing for a plain one. The handler has to look at the type to build
    // the key.
    const auto addItem = [&](const char* role, std::uint32_t detail, std::uint32_t count) {
        auto* pItem = inventory.add_items();
        pItem->mutable_object()->set_type_id(idOf(role));
        pItem->mutable_object()->set_detail(detail);
        pItem->set_count(count);
    };
    addItem("table:light_rune", 9, 70000);
    addItem("upgradeable", 2, 3);
    addItem("liquid_pool", 5, 4);
    receive(pp::GAMESERVER_MESSAGE_TYPE_PLAYERINVENTORY, pp::gameserver_message_player_inventory, inventory);
    EXPECT_EQ(pInfos->getOwnedCount(TKey::plain(idOf("table:light_rune"))), 65535)
        << "a plain type drops its second number; 70,000 saturates";
    EXPECT_EQ(pInfos->getOwnedCount(TKey::upgradeable(idOf("upgradeable"), 2)), 3);
    // Same type, other tier: the 3 owned at tier 2 must not show up here, and a key never reported
    // counts as 0.
    EXPECT_EQ(pInfos->getOwnedCount(TKey::upgradeable(idOf("upgradeable"), 1)), 0);
    EXPECT_EQ(pInfos->getOwnedCount(TKey::liquid(idOf("liquid_pool"), static_cast<appearances::ELiquidType>(5))), 4);

    // Names go through the same translation from type and detail to a key, so the name is found
    // under tier 2.
    pp::GameserverMessageObjectInfo info;
    auto* pInfo = info.add_object_infos();
    pInfo->mutable_object()->set_type_id(idOf("upgradeable"));
    pInfo->mutable_object()->set_detail(2);
    pInfo->set_name("tiered armor");
    receive(pp::GAMESERVER_MESSAGE_TYPE_OBJECTINFO, pp::gameserver_message_object_info, info);
    EXPECT_EQ(pInfos->getName(TKey::upgradeable(idOf("upgradeable"), 2)), QStringLiteral("tiered armor"));
}

TEST_F(ContainerHandlerQueue, RequestsLeaveTheQueue)
{
    // With 20 objects and 8 slots, the pages begin at 0, 8 and 16. Starting at 16 makes this the
    // last page.
    auto message = containerMessage(2, "bag", 8, 8);
    message.set_object_count(20);
    message.set_first_object_index(16);
    openContainer(message);
    // The message selected filter 2; this sets 7 locally. The seek requests have to carry the 7,
    // or the server would answer with a page for the old filter.
    pContainers->setSelectedViewFilter(2, 7);

    // A further page would begin at 24, past the 20 objects, so the request stays at 16.
    handler.requestNextPageForContainer(2);
    // Counts from 16 again, since a request does not move the container by itself, and 16 - 8 = 8
    // is sent.
    handler.requestPreviousPageForContainer(2);
    // An update asks for the current page, whose first index is still 16 after both paging
    // requests.
    handler.requestUpdateContainer(2);
    handler.requestNextPageForContainer(9);
    handler.requestCloseContainer(2);
    handler.requestUpContainer(2);
    // Six calls give five messages, because container 9 is not open. Stopping here on failure also
    // protects the indexed reads below.
    ASSERT_EQ(sent.size(), 5u) << "no paging request for a container that is not open";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(sent[i]->type(), pp::GAMECLIENT_MESSAGE_TYPE_SEEKINCONTAINER);
    const auto seek = [&](int i) { return sent[i]->GetExtension(pp::gameclient_message_seek_in_container); };
    EXPECT_EQ(seek(0).first_object_index(), 16u) << "the last page asks for itself again";
    EXPECT_EQ(seek(1).first_object_index(), 8u);
    EXPECT_EQ(seek(2).first_object_index(), 16u);
    EXPECT_EQ(seek(0).selected_filter_option(), 7u);
    EXPECT_EQ(seek(0).container_id(), 2u);
    EXPECT_EQ(sent[3]->type(), pp::GAMECLIENT_MESSAGE_TYPE_CLOSECONTAINER);
    EXPECT_EQ(sent[4]->type(), pp::GAMECLIENT_MESSAGE_TYPE_UPCONTAINER);

    // The two cumulative keys for 100 differ in count alone and become one entry. The request
    // lists 99, 100 and 101, although 99 was given last.
    handler.requestGetObjectsInfo(
        {TKey::cumulative(100, 5), TKey::cumulative(100, 9), TKey::upgradeable(101, 3), TKey::plain(99)});
    ASSERT_EQ(sent.size(), 6u);
    const auto& request = sent[5]->GetExtension(pp::gameclient_message_get_object_info);
    ASSERT_EQ(request.objects_size(), 3) << "keys differing only in count are one";
    EXPECT_EQ(request.objects(0).type_id(), 99u);
    EXPECT_EQ(request.objects(1).type_id(), 100u);
    // The count of a cumulative object is not sent as its detail, which stays 0, while the tier 3
    // of type 101 is.
    EXPECT_EQ(request.objects(1).detail(), 0u);
    EXPECT_EQ(request.objects(2).detail(), 3u);

    // One object's information (a wasted object of unknown name asks so):
    // a request of its own, the liquid as its detail.
    handler.requestGetObjectInfo(TKey::liquid(102, appearances::ELiquidType::BEER));
    // The single query adds one message to the six before it and is not held back to be joined
    // with a later one.
    ASSERT_EQ(sent.size(), 7u);
    ASSERT_EQ(sent[6]->type(), pp::GAMECLIENT_MESSAGE_TYPE_GETOBJECTINFO);
    const auto& single = sent[6]->GetExtension(pp::gameclient_message_get_object_info);
    ASSERT_EQ(single.objects_size(), 1);
    EXPECT_EQ(single.objects(0).type_id(), 102u);
    // The detail 3 is the numeric value of the liquid in the key, the reverse of the way a
    // liquid's detail is read from an inventory message.
    EXPECT_EQ(single.objects(0).detail(), 3u);
}

} // namespace
} // namespace orvan::container::test
