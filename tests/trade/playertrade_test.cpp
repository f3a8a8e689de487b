// The player trade's storage and protocol handler: the two offers as the
// server sends them, the widget requests and the trade requests.
#include "trade/playertradeprotocolmessagehandler.h"

#include "appearances/appearancesmanager.h"
#include "creatures/appearanceinstancefactory.h"
#include "instances/objectappearanceinstances.h"
#include "support/settableclockservice.h"
#include "support/standinwire.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace orvan::trade {
namespace {

namespace pp = orvan::protobuf::protocol;

// tools/standin/servermessages.py's trade_offer(True, "Aldo Vance", []) and
// close_trade().
const char* const emptyOwnOffer = "7d0a00416c646f2056616e636500";
const char* const closeTrade = "7f";

// Builds the partner's side of a trade with one object per type id, in the order given. Each
// object carries its type id and no other field.
pp::GameserverMessageCounterOffer counterOffer(std::initializer_list<std::uint32_t> types)
{
    pp::GameserverMessageCounterOffer message;
    message.set_name("Partner");
    for (const std::uint32_t type : types)
        message.add_objects()->set_type_id(type);
    return message;
}

// Runs the real handler on a storage the test also holds, so a test can fill the storage directly,
// call the handler and read the result back. What the handler would send is collected in the
// vectors instead of going to a connection.
class PlayerTrade : public ::testing::Test
{
protected:
    PlayerTrade()
    {
        // The connection is direct, so the storage is read at the very moment the request is
        // emitted. The own name must be filled beforehand, as an empty one is recorded as "reject
        // after clear".
        QObject::connect(&m_Handler, &TPlayerTradeProtocolMessageHandler::sendRejectTrade, [this] {
            m_Events.push_back(m_pStorage->ownName().isEmpty() ? "reject after clear" : "reject before clear");
        });
        QObject::connect(&m_Handler, &TPlayerTradeProtocolMessageHandler::sendLookTrade,
                         [this](const pp::GameclientMessageLookTrade& m) { m_Looks.push_back(m); });
        QObject::connect(&m_Handler, &TPlayerTradeProtocolMessageHandler::sendInspectObject,
                         [this](const pp::GameclientMessageInspectObject& m) { m_Inspections.push_back(m); });
    }

    // Has to stay above the handler: members are initialised in the order of their declaration,
    // and the handler's initialiser copies this pointer.
    std::shared_ptr<TPlayerTradeStorage> m_pStorage = std::make_shared<TPlayerTradeStorage>();
    TPlayerTradeProtocolMessageHandler m_Handler{
        m_pStorage,
        std::make_shared<appearances::TAppearanceInstanceFactory>(std::make_shared<appearances::TAppearancesManager>()),
        std::make_shared<testsupport::TSettableClockService>()};
    std::vector<std::string> m_Events;
    std::vector<pp::GameclientMessageLookTrade> m_Looks;
    std::vector<pp::GameclientMessageInspectObject> m_Inspections;
};

TEST_F(PlayerTrade, AnOwnOfferOpensTheWidgetEvenWithoutObjects)
{
    QSignalSpy open(&m_Handler, &TPlayerTradeProtocolMessageHandler::requestOpenPlayerTradeWidget);
    QSignalSpy counterChanged(m_pStorage.get(), &TPlayerTradeStorage::counterOfferChanged);
    // The counter offer comes first so that the own offer has something to discard further down.
    m_Handler.handleCounterOfferMessage(counterOffer({3031}));
    EXPECT_EQ(open.count(), 0) << "a counter offer alone opens nothing";
    EXPECT_EQ(m_pStorage->counterOffer().size(), 1u);

    const auto pMessage = test::readStandinMessage(emptyOwnOffer);
    m_Handler.handleOwnOfferMessage(pMessage->GetExtension(pp::gameserver_message_own_offer));
    EXPECT_EQ(open.count(), 1);
    EXPECT_EQ(m_pStorage->ownName(), QStringLiteral("Aldo Vance"));
    EXPECT_TRUE(m_pStorage->ownOffer().empty());
    EXPECT_TRUE(m_pStorage->counterOffer().empty()) << "a new own offer discards the counter offer";
    // One change came with the counter offer's arrival and the second with its removal by the own
    // offer.
    EXPECT_EQ(counterChanged.count(), 2);
}

TEST_F(PlayerTrade, ACounterOfferHoldsEveryObject)
{
    m_Handler.handleCounterOfferMessage(counterOffer({3031, 3035, 3040}));
    ASSERT_EQ(m_pStorage->counterOffer().size(), 3u);
    EXPECT_EQ(m_pStorage->tradePartnerName(), QStringLiteral("Partner"));
}

TEST_F(PlayerTrade, RejectingSendsBeforeEmptyingAndTheServersCloseEmptiesAfterClosing)
{
    m_pStorage->setOwnOffer(QStringLiteral("Aldo Vance"), {});
    m_Handler.rejectTrade();
    // Comparing the whole list also shows that one rejection sends one request.
    EXPECT_EQ(m_Events, std::vector<std::string>{"reject before clear"});
    EXPECT_TRUE(m_pStorage->ownName().isEmpty());

    // The rejection emptied the storage, so it is filled again; otherwise the close would find
    // nothing to clear.
    m_pStorage->setOwnOffer(QStringLiteral("Aldo Vance"), {});
    // Starts as false, so the test also fails if the handler never asks for the widget to be
    // closed.
    bool filledAtClose = false;
    QObject::connect(&m_Handler, &TPlayerTradeProtocolMessageHandler::requestClosePlayerTradeWidget,
                     [&] { filledAtClose = !m_pStorage->ownName().isEmpty(); });
    // The order here is the reverse of a rejection: the widget is told to close while the names
    // are still there, and the storage is emptied afterwards.
    const auto pMessage = test::readStandinMessage(closeTrade);
    m_Handler.handleCloseTradeMessage(pMessage->GetExtension(pp::gameserver_message_close_trade));
    EXPECT_TRUE(filledAtClose);
    EXPECT_TRUE(m_pStorage->ownName().isEmpty());
}

TEST_F(PlayerTrade, LooksAndInspectionsNameTheirSideAndSlot)
{
    EXPECT_TRUE(m_Handler.lookTrade(2, COUNTER_OFFER));
    EXPECT_TRUE(m_Handler.inspectObject(1, OWN_OFFER));
    EXPECT_FALSE(m_Handler.lookTrade(0, 2)) << "a side other than 0 or 1";
    EXPECT_FALSE(m_Handler.inspectObject(0, -1));
    // Four calls leave one look and one inspection: a call with a side that does not exist returns
    // false and sends nothing.
    ASSERT_EQ(m_Looks.size(), 1u);
    EXPECT_EQ(m_Looks[0].trade_side(), pp::TRADE_SIDE_COUNTER_OFFER);
    EXPECT_EQ(m_Looks[0].index(), 2u);
    ASSERT_EQ(m_Inspections.size(), 1u);
    EXPECT_EQ(m_Inspections[0].location(), pp::LOCATION_IDENTIFIER_SAFE_TRADE);
    EXPECT_EQ(m_Inspections[0].trade_side(), pp::TRADE_SIDE_OWN_OFFER);
    // A traded object is named by its side and slot, so the request leaves the position unset.
    EXPECT_FALSE(m_Inspections[0].has_position());
}

} // namespace
} // namespace orvan::trade
