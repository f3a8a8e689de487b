// The game and modal-dialog handlers wired to a real message queue as the
// live session wires them: the messages reach the handlers' slots and the
// requests leave the queue as envelopes, and a bad message ends only itself.
#include "animation/creaturemovementspeedcalculator.h"
#include "appearances/appearancesmanager.h"
#include "creatures/appearanceinstancefactory.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/servermodaldialogprotocolmessagehandler.h"
#include "protobuf/protocol/gameclient.pb.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameclient_login.pb.h"
#include "protobuf/protocol/gameclient_social.pb.h"
#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_dialogs.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_outfits.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/gameserver_quests.pb.h"
#include "protobuf/protocol/types_common.pb.h"
#include "protobuf/protocol/types_imbuing.pb.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "shared/clock/clockservice.h"
#include "spells/spellinfostorage.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvan::game {
namespace {

namespace pp = ::orvan::protobuf::protocol;
using TQueue = protocol::TProtocolMessageQueue;

// Joins the real queue to both handlers, so a test puts a server message in at one end and reads
// the signals or client envelopes that come out at the other. The handlers are never called
// directly for incoming messages; only the player's side, such as accepting a death or answering a
// dialog, is called by the tests themselves.
class TQueueWiringFixture : public ::testing::Test
{
protected:
    TQueueWiringFixture()
    {
        using G = TGameProtocolMessageHandler;
        using D = TServerModalDialogProtocolMessageHandler;
        // The connections run in two directions: received signals of the queue go to handler
        // slots, and the handlers' send signals go back into the queue's send slots. A test that
        // needs another message type has to add its pair here, or the handler is never reached.
        TQueue* pQueue = &queue;
        QObject::connect(pQueue, &TQueue::receivedLoginSuccessMessage, &game, &G::handleLoginSuccessMessage);
        QObject::connect(pQueue, &TQueue::receivedSessionEndInformationMessage, &game,
                         &G::handleSessionEndInformationMessage);
        QObject::connect(pQueue, &TQueue::receivedSessionDumpStartMessage, &game, &G::handleSessionDumpStartMessage);
        QObject::connect(pQueue, &TQueue::receivedPendingStateEnteredMessage, &game,
                         &G::handlePendingStateEnteredMessage);
        QObject::connect(pQueue, &TQueue::receivedDeadMessage, &game, &G::handleDeadMessage);
        QObject::connect(pQueue, &TQueue::receivedInspectionListMessage, &game, &G::handleInspectionListMessage);
        QObject::connect(pQueue, &TQueue::receivedOutfitMemorialMessage, &game, &G::handleOutfitMemorialMessage);
        QObject::connect(pQueue, &TQueue::receivedSpellDataModificationMessage, &game,
                         &G::handleSpellDataModificationMessage);
        QObject::connect(&game, &G::sendEnterWorldMessage, pQueue, &TQueue::sendEnterWorld);
        QObject::connect(&game, &G::sendInspectObject, pQueue, &TQueue::sendInspectObject);
        QObject::connect(pQueue, &TQueue::receivedShowModalDialogMessage, &dialogs, &D::handleShowModalDialogMessage);
        QObject::connect(&dialogs, &D::sendAnswerModalDialog, pQueue, &TQueue::sendAnswerModalDialog);

        // Takes the place of the network side: finished envelopes are kept in the order they leave
        // the queue, so both their number and their contents can be checked afterwards.
        QObject::connect(
            pQueue, &TQueue::clientMessageReadyToProcess,
            [this](const orvan::protobuf::TGameclientMessagePointer& pMessage) { sent.push_back(pMessage); });
        // Keeps just the length of each list. That is enough to tell which message got through,
        // since the bad one holds one object and the good one two.
        QObject::connect(&game, &G::inspectObjectDataReceived,
                         [this](const std::vector<TInspectObjectData>& list, EInspectionListWindow) {
                             inspectedLists.push_back(list.size());
                         });
        QObject::connect(&dialogs, &D::openModalDialog,
                         [this](const TServerModalDialogData& dialog) { shown.push_back(dialog); });
    }

    // Wraps a body in the envelope the queue takes. The type and the extension are passed
    // separately and nothing here checks that they belong together, so the caller must pair them.
    // The tests look at the results right after this call and run no event loop, so they depend on
    // delivery being finished when it returns.
    template <class TBody, class TExtension>
    void receive(pp::EGameserverMessageType type, const TExtension& extension, const TBody& body)
    {
        auto pMessage = std::make_shared<pp::GameserverMessage>();
        pMessage->set_type(type);
        *pMessage->MutableExtension(extension) = body;
        queue.enqueueGameserverMessage(pMessage);
    }

    // Reduces the envelopes to their type numbers, so that one comparison covers both how many
    // left and in which order.
    std::vector<int> sentTypes() const
    {
        std::vector<int> types;
        for (const auto& pMessage : sent)
            types.push_back(pMessage->type());
        return types;
    }

    TQueue queue{nullptr};
    // Must stay above the game handler, which is given its address: members are built from top to
    // bottom and destroyed in reverse, so the storage outlives the handler.
    TSpellInfoStorage spells;
    TGameProtocolMessageHandler game{
        std::make_shared<creatures::TCreatureMovementSpeedCalculator>(),
        std::make_shared<appearances::TAppearanceInstanceFactory>(std::make_shared<appearances::TAppearancesManager>()),
        std::make_shared<::shared::TClockService>(), &spells};
    TServerModalDialogProtocolMessageHandler dialogs;
    std::vector<orvan::protobuf::TGameclientMessagePointer> sent;
    std::vector<std::size_t> inspectedLists;
    std::vector<TServerModalDialogData> shown;
};

TEST_F(TQueueWiringFixture, PendingDeathAcceptPending)
{
    const int enterWorld = pp::GAMECLIENT_MESSAGE_TYPE_ENTERWORLD;
    receive(pp::GAMESERVER_MESSAGE_TYPE_PENDINGSTATEENTERED, pp::gameserver_message_pending_state_entered,
            pp::GameserverMessagePendingStateEntered());
    EXPECT_EQ(sentTypes(), std::vector<int>{enterWorld});

    // From here a pending state must produce nothing, so the count stays at the one envelope from
    // before the death.
    receive(pp::GAMESERVER_MESSAGE_TYPE_DEAD, pp::gameserver_message_dead, pp::GameserverMessageDead());
    receive(pp::GAMESERVER_MESSAGE_TYPE_PENDINGSTATEENTERED, pp::gameserver_message_pending_state_entered,
            pp::GameserverMessagePendingStateEntered());
    EXPECT_EQ(sent.size(), 1u); // the death dialog is still open

    // The accept sends a request of its own and opens the gate again. With the first request and
    // the one for the next pending state that makes three envelopes in total.
    game.emitSendEnterWorldMessage();
    receive(pp::GAMESERVER_MESSAGE_TYPE_PENDINGSTATEENTERED, pp::gameserver_message_pending_state_entered,
            pp::GameserverMessagePendingStateEntered());
    EXPECT_EQ(sentTypes(), (std::vector<int>{enterWorld, enterWorld, enterWorld}));
}

// Follows a dialog all the way round: the server's message becomes dialog data, and the answer
// built from that data leaves as an envelope with the same dialog id.
TEST_F(TQueueWiringFixture, ModalDialogAnswerLeavesTheQueue)
{
    pp::GameserverMessageShowModalDialog message;
    message.set_dialog_id(77);
    pp::LabelValuePair* pButton = message.add_buttons();
    pButton->set_label("Ok");
    // The value, not the button's place in the list, is what has to come back: the button at index
    // 0 is answered as 4.
    pButton->set_value(4);
    receive(pp::GAMESERVER_MESSAGE_TYPE_SHOWMODALDIALOG, pp::gameserver_message_show_modal_dialog, message);
    // Has to stop the test on failure, because the lines below index the first dialog.
    ASSERT_EQ(shown.size(), 1u);

    // The message holds no choices, so asking for the choice at index 0 finds none, and the answer
    // carries 255 in its place.
    dialogs.answerModalDialog(shown[0].m_DialogID, shown[0].buttonIDAt(0), shown[0].choiceIDAt(0));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->type(), pp::GAMECLIENT_MESSAGE_TYPE_ANSWERMODALDIALOG);
    const auto& answer = sent[0]->GetExtension(pp::gameclient_message_answer_modal_dialog);
    EXPECT_EQ(answer.dialog_id(), 77u);
    EXPECT_EQ(answer.button(), 4u);
    EXPECT_EQ(answer.choice(), 255u);
}

TEST_F(TQueueWiringFixture, BadInspectionEndsOnlyItsOwnMessage)
{
    pp::GameserverMessageInspectionList bad;
    // This position makes the handler give up the message, so no list is emitted for it.
    bad.add_objects()->set_inventory_position(pp::INVENTORY_POSITION_ANY);
    pp::GameserverMessageInspectionList good;
    good.add_objects()->set_name("ring");
    good.add_objects()->set_name("amulet");
    receive(pp::GAMESERVER_MESSAGE_TYPE_INSPECTIONLIST, pp::gameserver_message_inspection_list, bad);
    // Goes through the same queue after the failure. If the error escaped the handler or stopped
    // the queue, this list would not arrive.
    receive(pp::GAMESERVER_MESSAGE_TYPE_INSPECTIONLIST, pp::gameserver_message_inspection_list, good);
    // The braces make a vector with the single element 2, not one of length 2: one signal came,
    // and its list had two objects.
    EXPECT_EQ(inspectedLists, std::vector<std::size_t>{2});
}

} // namespace
} // namespace orvan::game
