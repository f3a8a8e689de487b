/*
 * Feeds hand-built protobuf messages to the blessings message handler and checks what it emits,
 * logs or sends. The fixture connects to the handler's requestBlessingsDialog signal and keeps the
 * last data and a count of emissions, so a test builds a message, hands it over and then looks at
 * both. A message that converts gives one emission, even with empty lists; one that does not
 * convert is logged and emits nothing. The blessing names and the client's own request are tested
 * apart from that path.
 */
#include "game/blessingsprotocolmessagehandler.h"

#include "support/logcapture.h"

#include "protobuf/protocol/gameclient_progress.pb.h"
#include "protobuf/protocol/gameserver_imbuing.pb.h"
#include "protobuf/protocol/types_prey.pb.h"

#include <gtest/gtest.h>

#include <optional>

using namespace orvan::game;
namespace pp = orvan::protobuf::protocol;

// The lookup matches whole values, not bits: 3 has the bits of 1 and 2 set, yet it gives the
// unknown id, just as 0, -1 and 512, the bit after the last named one, do.
TEST(BlessingNames, EachBitHasItsNameAndAnyOtherValueIsUnknown)
{
    const struct
    {
        qint32 value;
        const char* id;
    } cases[] = {{1, "blessing_adventurers_blessing"},
                 {2, "blessing_twist_of_fate"},
                 {4, "blessing_wisdom_of_solitude"},
                 {8, "blessing_spark_of_the_phoenix"},
                 {16, "blessing_fire_of_the_suns"},
                 {32, "blessing_spritual_shielding"},
                 {64, "blessing_embrace_of_orvan"},
                 {128, "blessing_heart_of_the_mountain"},
                 {256, "blessing_blood_of_the_mountain"},
                 {0, "dummy_unknown"},
                 {3, "dummy_unknown"},
                 {512, "dummy_unknown"},
                 {-1, "dummy_unknown"}};
    for (const auto& c : cases) {
        EXPECT_STREQ(blessingNameId(c.value), c.id) << c.value;
        EXPECT_EQ(blessingName(c.value), QString::fromLatin1(c.id)) << c.value;
    }
}

namespace {

class BlessingsHandlerTest : public ::testing::Test
{
protected:
    BlessingsHandlerTest()
    {
        // The fixture is no QObject, so the handler serves as the context object too. The slot
        // runs directly inside the handler's call, so m_Data and m_Emitted are up to date as soon
        // as that call returns.
        QObject::connect(&m_Handler, &TBlessingsProtocolMessageHandler::requestBlessingsDialog, &m_Handler,
                         [this](const TBlessingDialogData& data) {
                             m_Data = data;
                             ++m_Emitted;
                         });
    }

    // Takes the blessing as a plain number, so that a test can also send a value the handler
    // refuses, such as 0. The charges are 32 bits wide here, while the handler keeps 8.
    static void addBlessing(pp::GameserverMessageBlessingsDialog& message, int blessing, quint32 charges,
                            quint32 storeCharges)
    {
        auto* pEntry = message.add_blessing_counts();
        pEntry->set_blessing(static_cast<pp::EBlessing>(blessing));
        pEntry->set_charges(charges);
        pEntry->set_store_charges(storeCharges);
    }

    static void addHistory(pp::GameserverMessageBlessingsDialog& message, quint32 time, int usage, const char* text)
    {
        auto* pEntry = message.add_history();
        pEntry->set_time(time);
        pEntry->set_usage(static_cast<pp::EBlessingUsage>(usage));
        pEntry->set_description(text);
    }

    TBlessingsProtocolMessageHandler m_Handler;
    // Empty until the first emission and overwritten by each later one, so a test checks m_Emitted
    // before it dereferences this.
    std::optional<TBlessingDialogData> m_Data;
    int m_Emitted = 0;
};

} // namespace

TEST_F(BlessingsHandlerTest, EveryFieldReachesItsPlace)
{
    pp::GameserverMessageBlessingsDialog message;
    // Blessing 8 goes in before 1 to show that the order sent is kept. 300 - 256 leaves 44
    // charges, and the 258 store charges of the next entry leave 2.
    addBlessing(message, 8, 300, 2);
    addBlessing(message, 1, 1, 258);
    addHistory(message, 2000, 5, "later entry, sent first");
    // The literal is split after each UTF-8 pair because a hex escape takes in all hex digits that
    // follow: unsplit, the "be" of "berm" would become part of the escape before it.
    addHistory(message, 1000, 0,
               "Tod durch \xc3\xbc"
               "berm\xc3\xa4"
               "chtige Gegner");
    message.set_is_promoted(true);
    // The numbers from here on all differ once reduced to 8 bits (3 to 10), so two fields swapped
    // in the conversion would show.
    message.set_promotion_loss_reduction(3);
    message.set_pvp_death_penalty_min(4);
    message.set_pvp_death_penalty_max(5);
    message.set_pve_death_penalty(6);
    message.set_backpack_loss_first(7);
    message.set_backpack_loss_second(8);
    message.set_item_loss_first(9);
    message.set_item_loss_second(266); // low 8 bits: 10
    message.set_has_skull(false);
    message.set_wears_amulet_of_loss(true);

    m_Handler.handleBlessingsDialogMessage(message);

    ASSERT_EQ(m_Emitted, 1);
    const auto& data = *m_Data;
    ASSERT_EQ(data.blessings.size(), 2u);
    EXPECT_EQ(data.blessings[0].blessing, 8);
    EXPECT_EQ(data.blessings[0].charges, 44) << "300 keeps its low 8 bits";
    EXPECT_EQ(data.blessings[0].storeCharges, 2);
    EXPECT_EQ(data.blessings[1].blessing, 1);
    EXPECT_EQ(data.blessings[1].storeCharges, 2);
    ASSERT_EQ(data.history.size(), 2u);
    EXPECT_EQ(data.history[0].timeStamp, 2000u) << "the server's order, not sorted";
    EXPECT_EQ(data.history[0].usageKind, 5);
    EXPECT_EQ(data.history[1].description, QString::fromUtf8("Tod durch \xc3\xbc"
                                                             "berm\xc3\xa4"
                                                             "chtige Gegner"));
    EXPECT_EQ(data.promotionLossReduction, 3);
    EXPECT_EQ(data.pvpDeathChanceMinimum, 4);
    EXPECT_EQ(data.pvpDeathChanceMaximum, 5);
    EXPECT_EQ(data.pveDeathLoss, 6);
    EXPECT_EQ(data.backpackLossFirst, 7);
    EXPECT_EQ(data.itemsLossFirst, 9);
    EXPECT_EQ(data.backpackLossSecond, 8);
    EXPECT_EQ(data.itemsLossSecond, 10);
    EXPECT_TRUE(data.isPromoted);
    EXPECT_FALSE(data.hasSkull);
    EXPECT_TRUE(data.wearsAmuletOfLoss);
}

TEST_F(BlessingsHandlerTest, EmptyMessageStillEmits)
{
    pp::GameserverMessageBlessingsDialog message;
    // With one flag set, the check below also proves that the data comes from this message and is
    // not merely a default.
    message.set_has_skull(true);
    m_Handler.handleBlessingsDialogMessage(message);
    ASSERT_EQ(m_Emitted, 1);
    EXPECT_TRUE(m_Data->blessings.empty());
    EXPECT_TRUE(m_Data->history.empty());
    EXPECT_TRUE(m_Data->hasSkull);
}

TEST_F(BlessingsHandlerTest, BlessingZeroIsLoggedAndNothingEmitted)
{
    orvan::testsupport::TLogCapture log;
    pp::GameserverMessageBlessingsDialog message;
    // A valid entry comes first: the zero after it must discard the whole message, not just its
    // own entry.
    addBlessing(message, 1, 1, 0);
    addBlessing(message, 0, 1, 0);
    m_Handler.handleBlessingsDialogMessage(message);
    EXPECT_EQ(m_Emitted, 0);
    EXPECT_TRUE(log.contains(QStringLiteral("BlessingsDialog")))
        << log.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Invalid enum value")));
    // The conversion itself throws; the handler's call above turned the same exception into the
    // log lines.
    EXPECT_THROW(TBlessingsProtocolMessageHandler::fromMessage(message), std::invalid_argument);

    // The handler goes on with the next message.
    m_Handler.handleBlessingsDialogMessage(pp::GameserverMessageBlessingsDialog());
    EXPECT_EQ(m_Emitted, 1);
}

TEST_F(BlessingsHandlerTest, OpenSendsARequestEveryTime)
{
    int sent = 0;
    QObject::connect(&m_Handler, &TBlessingsProtocolMessageHandler::sendBlessingsDialog, &m_Handler,
                     [&](const pp::GameclientMessageBlessingsDialog& request) {
                         EXPECT_EQ(request.ByteSizeLong(), 0u);
                         ++sent;
                     });
    // No answer arrives between the two calls, so the second shows that a pending request does not
    // hold back another. The request has no field set and therefore serializes to 0 bytes.
    m_Handler.openBlessingsDialog();
    m_Handler.openBlessingsDialog();
    EXPECT_EQ(sent, 2);
}
