// Premium feature messages, the renew-premium message, and the handler of
// the server's premium messages, also reached through the real queue.
#include "game/premiumprotocolmessagehandler.h"

#include "common/idtranslator.h"
#include "game/premiumtimestorage.h"
#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "shared/clock/clockservice.h"
#include "support/settableclockservice.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <iterator>
#include <memory>

using namespace orvan::game;
namespace pp = orvan::protobuf::protocol;

namespace {

// Collects the critical messages logged while it lives.
class TCriticalLog
{
public:
    // Qt takes a plain function as message handler, with no room for an object, so the live
    // collector is published through s_pCurrent. It is set before the install so that handle()
    // finds it from the first message on.
    TCriticalLog()
    {
        s_pCurrent = this;
        m_Previous = qInstallMessageHandler(&TCriticalLog::handle);
    }
    // Two collectors must not overlap: the inner one's destructor would clear s_pCurrent, and the
    // outer one would collect nothing more.
    ~TCriticalLog()
    {
        qInstallMessageHandler(m_Previous);
        s_pCurrent = nullptr;
    }
    QStringList m_Lines;

private:
    // Stores the category, a space and the text as one line, which lets a test check the category
    // with startsWith. Messages of other types are swallowed, not passed to the previous handler.
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (type == QtCriticalMsg && s_pCurrent) {
            s_pCurrent->m_Lines << QString::fromUtf8(context.category) + QLatin1Char(' ') + text;
        }
    }
    static inline TCriticalLog* s_pCurrent = nullptr;
    QtMessageHandler m_Previous = nullptr;
};

std::vector<EPremiumFeature> features(std::initializer_list<int> numbers)
{
    std::vector<EPremiumFeature> result;
    for (const int number : numbers) {
        result.push_back(static_cast<EPremiumFeature>(number));
    }
    return result;
}

pp::GameserverMessagePremiumTrigger trigger(std::initializer_list<int> numbers)
{
    pp::GameserverMessagePremiumTrigger message;
    // The raw field: a number the schema does not know can only come from a
    // newer server's translation, and still has to be refused.
    for (const int number : numbers) {
        message.mutable_features()->Add(number);
    }
    return message;
}

} // namespace

// Of the 40 feature numbers, 0 to 39, number 14 is left out, which gives 39 messages. The expected
// number is counted up alongside the container, so this relies on iteration in ascending key
// order.
TEST(PremiumMessage, FeatureSetLeavesOutTheRenewSlot)
{
    for (const bool large : {false, true}) {
        const auto messages = TPremiumMessage::createPremiumFeatureMessages(large);
        ASSERT_EQ(messages.size(), 39u);
        EXPECT_EQ(messages.count(EPremiumFeature::RenewPremium), 0u);
        int expected = 0;
        for (const auto& [feature, pMessage] : messages) {
            // After key 13 the counter stands at 14, which has no entry, so it moves on to 15
            // before the comparison with the next key.
            if (expected == 14) {
                ++expected;
            }
            EXPECT_EQ(static_cast<int>(feature), expected);
            EXPECT_EQ(pMessage->feature(), feature);
            const QString sheet = large ? QStringLiteral("premium-icons-32x32") : QStringLiteral("premium-icons-20x20");
            EXPECT_EQ(pMessage->imageUrl(),
                      QStringLiteral("image://") + sheet + QLatin1Char('/') + QString::number(expected));
            EXPECT_FALSE(pMessage->message().isEmpty());
            ++expected;
        }
        // The loop asks just for a non-empty text; these four tie named enumerators to their
        // texts, on both sides of the gap at 14.
        EXPECT_EQ(messages.at(EPremiumFeature::Areas)->message(), QStringLiteral("premium_feature_areas"));
        EXPECT_EQ(messages.at(EPremiumFeature::Arena)->message(), QStringLiteral("premium_feature_arena"));
        EXPECT_EQ(messages.at(EPremiumFeature::AllQuests)->message(), QStringLiteral("premium_all_quests"));
        EXPECT_EQ(messages.at(EPremiumFeature::UseSkillWheel)->message(), QStringLiteral("premium_use_skill_wheel"));
    }
}

// Builds the messages directly by number instead of through createPremiumFeatureMessages, so slot
// 14 is covered too. A row's position in the table is the feature number: row 7 is the death
// penalty, row 15 the arena.
TEST(PremiumMessage, EveryFeatureNumberHasItsOwnText)
{
    static const char* const texts[] = {
        "premium_feature_areas",
        "premium_feature_offlinetraining",
        "premium_feature_spells",
        "premium_feature_travel_by_boat",
        "premium_feature_mounts",
        "premium_feature_outfits",
        "premium_feature_xp_boost",
        "premium_feature_death_penalty",
        "premium_feature_market",
        "premium_feature_house",
        "premium_feature_large_vip_list",
        "premium_feature_depot",
        "premium_feature_private_chat",
        "premium_feature_promotion",
        "dummy_unknown",
        "premium_feature_arena",
        "premium_feature_prey_slots",
        "premium_feature_imbuing",
        "premium_feature_daily_reward",
        "premium_feature_analysers",
        "premium_all_quests",
        "premium_no_login_queue",
        "premium_powerful_summons",
        "premium_guild_management",
        "premium_outfit_addons",
        "premium_premium_only_worlds",
        "premium_regenerate_faster",
        "premium_loyalty_system",
        "premium_track_more_items",
        "premium_more_soul_points",
        "premium_more_vip_groups",
        "premium_track_more_quests",
        "premium_refined_quick_loot",
        "premium_more_charms",
        "premium_stash",
        "premium_party_list",
        "premium_secondary_battle_lists",
        "premium_prey_hunting_task_slots",
        "premium_use_team_finder",
        "premium_use_skill_wheel",
    };
    // The array takes its size from its rows, so a row added or lost without updating this count
    // stops the build.
    static_assert(std::size(texts) == 40);
    for (std::uint8_t feature = 0; feature < std::size(texts); ++feature)
        EXPECT_EQ(TPremiumMessage(feature, false).message(), QString::fromLatin1(texts[feature])) << int(feature);
}

TEST(PremiumMessage, TextAndUrlOfSingleMessages)
{
    // In the base class number 14 has a placeholder text; the renewal text comes from
    // TPremiumMessageRenewPremium, built with the same number.
    const TPremiumMessage renewSlot(14, false);
    EXPECT_EQ(renewSlot.message(), QStringLiteral("dummy_unknown"));
    EXPECT_EQ(renewSlot.imageUrl(), QStringLiteral("image://premium-icons-20x20/14"));
    EXPECT_EQ(renewSlot.property("message").toString(), QStringLiteral("dummy_unknown"));
    EXPECT_EQ(renewSlot.property("imageUrl").toString(), QStringLiteral("image://premium-icons-20x20/14"));

    const TPremiumMessage large(7, true);
    EXPECT_EQ(large.message(), QStringLiteral("premium_feature_death_penalty"));
    EXPECT_EQ(large.imageUrl(), QStringLiteral("image://premium-icons-32x32/7"));

    // 40 is the first number past the table. The text is empty, but the number is neither clamped
    // nor rejected: it is kept and still goes into the image URL.
    const TPremiumMessage unknown(40, true);
    EXPECT_TRUE(unknown.message().isEmpty());
    EXPECT_EQ(unknown.imageUrl(), QStringLiteral("image://premium-icons-32x32/40"));
    EXPECT_EQ(static_cast<int>(unknown.feature()), 40);
}

TEST(PremiumMessage, RenewPremiumTextFollowsTheDays)
{
    const orvan::testsupport::TIdTranslator translator(
        {{QStringLiteral("premium_time_expires"), 1}, {QStringLiteral("premium_time_expires_plural"), 1}});
    TPremiumMessageRenewPremium renew(14, false);
    EXPECT_EQ(renew.m_Days, 0);
    EXPECT_EQ(renew.imageUrl(), QStringLiteral("image://premium-icons-20x20/14"));
    // Exactly 1 takes the singular text; 0, 2 and -1 take the plural one, and the negative count
    // is passed through unchanged.
    const struct
    {
        std::int32_t days;
        const char* text;
    } cases[] = {{0, "premium_time_expires_plural(0)"},
                 {1, "premium_time_expires(1)"},
                 {2, "premium_time_expires_plural(2)"},
                 {-1, "premium_time_expires_plural(-1)"}};
    for (const auto& c : cases) {
        // Assigning the field is enough: no setter or refresh runs, so message() has to build its
        // text from the current value at the time of the read.
        renew.m_Days = c.days;
        EXPECT_EQ(renew.message(), QString::fromUtf8(c.text));
        // Read through the base and through QML's property: the override.
        EXPECT_EQ(static_cast<const TPremiumMessage&>(renew).message(), QString::fromUtf8(c.text));
        EXPECT_EQ(renew.property("message").toString(), QString::fromUtf8(c.text));
    }
}

// The list goes on as received: order and the repeated 3 are kept, and 14 is accepted although
// createPremiumFeatureMessages holds no entry for it. An empty message still emits, with an empty
// list.
TEST(PremiumProtocolMessageHandler, PassesTheFeatureListOn)
{
    TPremiumProtocolMessageHandler handler;
    QSignalSpy lists(&handler, &TPremiumProtocolMessageHandler::newPremiumFeatureList);
    handler.handlePremiumTriggerMessage(trigger({3, 3, 0, 39, 14}));
    handler.handlePremiumTriggerMessage(trigger({}));
    ASSERT_EQ(lists.count(), 2);
    EXPECT_EQ(lists.at(0).at(0).value<std::vector<EPremiumFeature>>(), features({3, 3, 0, 39, 14}));
    EXPECT_TRUE(lists.at(1).at(0).value<std::vector<EPremiumFeature>>().empty());
}

// One number outside 0 to 39 drops the whole message: with 3, 3, 40 the two valid entries are not
// passed on either. Both ends are tried, 40 just above the range and -1 just below.
TEST(PremiumProtocolMessageHandler, AnUnknownFeatureEndsTheMessageAtTheBorder)
{
    TPremiumProtocolMessageHandler handler;
    QSignalSpy lists(&handler, &TPremiumProtocolMessageHandler::newPremiumFeatureList);
    {
        const TCriticalLog log;
        handler.handlePremiumTriggerMessage(trigger({3, 3, 40}));
        handler.handlePremiumTriggerMessage(trigger({-1}));
        ASSERT_EQ(log.m_Lines.size(), 2);
        EXPECT_TRUE(log.m_Lines.at(0).contains(QStringLiteral("PremiumTrigger"))) << log.m_Lines.at(0).toStdString();
        EXPECT_TRUE(log.m_Lines.at(0).contains(QStringLiteral("EPremiumFeature 40 couldn't be converted")));
        EXPECT_TRUE(log.m_Lines.at(0).startsWith(QStringLiteral("orvan.game.")));
        EXPECT_TRUE(log.m_Lines.at(1).contains(QStringLiteral("EPremiumFeature -1 couldn't be converted")));
    }
    EXPECT_EQ(lists.count(), 0);
    // The handler goes on with the next message.
    handler.handlePremiumTriggerMessage(trigger({1}));
    EXPECT_EQ(lists.count(), 1);
}

TEST(PremiumProtocolMessageHandler, PlayerDataBasicReachesTheAttachedStorage)
{
    // The clock takes milliseconds while premium_until is in seconds; the LL suffix keeps the
    // product, 1800000000000, out of 32-bit arithmetic.
    auto pClock = std::make_shared<orvan::testsupport::TSettableClockService>(1800000000LL * 1000);
    auto pStorage = std::make_shared<TPremiumTimeStorage>(pClock);
    QSignalSpy changed(pStorage.get(), &TPremiumTimeStorage::premiumTimeChanged);
    TPremiumProtocolMessageHandler handler;

    pp::GameserverMessagePlayerDataBasic message;
    message.set_is_premium(true);
    message.set_premium_until(1800000000u + 86400u * 4);
    handler.handlePlayerDataBasicMessage(message);
    EXPECT_EQ(changed.count(), 0) << "ignored while no storage is attached";
    EXPECT_FALSE(pStorage->isPremium());

    handler.setPremiumTimeStorage(pStorage);
    // The same message is sent again; the count of 1 shows that the earlier one was dropped rather
    // than kept for a later storage.
    handler.handlePlayerDataBasicMessage(message);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(pStorage->isPremium());
    EXPECT_EQ(pStorage->remainingPremiumDays(), 4u);

    // A message with no field set reads as not premium with end time 0, so it clears the earlier
    // state instead of leaving it alone, and it emits as well.
    handler.handlePlayerDataBasicMessage(pp::GameserverMessagePlayerDataBasic());
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(pStorage->premiumStatus(), 0);
    EXPECT_FALSE(pStorage->isPremiumOrHasEndTime());

    // After detaching, the count stays at 2. The test holds its own reference, so the storage and
    // its spy remain valid.
    handler.setPremiumTimeStorage(nullptr);
    handler.handlePlayerDataBasicMessage(message);
    EXPECT_EQ(changed.count(), 2);
}

// Follows two messages from the queue's input to the handler's results. Connections and spies must
// be in place before anything is enqueued, or an early delivery would be missed.
TEST(PremiumProtocolMessageHandler, ConnectsToTheQueueByMemberPointer)
{
    using orvan::protocol::TProtocolMessageQueue;
    auto pStorage = std::make_shared<TPremiumTimeStorage>(
        std::make_shared<orvan::testsupport::TSettableClockService>(1800000000LL * 1000));
    TProtocolMessageQueue queue(nullptr);
    TPremiumProtocolMessageHandler handler;
    handler.setPremiumTimeStorage(pStorage);
    // Member pointers let the compiler check that signal and slot arguments match, where a
    // name-based connection would fail at run time.
    QObject::connect(&queue, &TProtocolMessageQueue::receivedPremiumTriggerMessage, &handler,
                     &TPremiumProtocolMessageHandler::handlePremiumTriggerMessage);
    QObject::connect(&queue, &TProtocolMessageQueue::receivedPlayerDataBasicMessage, &handler,
                     &TPremiumProtocolMessageHandler::handlePlayerDataBasicMessage);
    QSignalSpy lists(&handler, &TPremiumProtocolMessageHandler::newPremiumFeatureList);
    QSignalSpy changed(pStorage.get(), &TPremiumTimeStorage::premiumTimeChanged);

    auto pTrigger = std::make_shared<pp::GameserverMessage>();
    pTrigger->MutableExtension(pp::gameserver_message_premium_trigger)->add_features(pp::PREMIUM_TRIGGER_ARENA);
    auto pBasic = std::make_shared<pp::GameserverMessage>();
    // No end time is set, so it reads as 0, and premium with end time 0 gives status 2.
    pBasic->MutableExtension(pp::gameserver_message_player_data_basic)->set_is_premium(true);
    queue.enqueueGameserverMessage(pTrigger);
    queue.enqueueGameserverMessage(pBasic);

    // Runs the event loop until both signals have arrived, so delivery may be deferred; it returns
    // once the condition holds and gives up after 30 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return lists.count() == 1 && changed.count() == 1; }, 30000));
    EXPECT_EQ(lists.at(0).at(0).value<std::vector<EPremiumFeature>>(), features({15}));
    EXPECT_EQ(pStorage->premiumStatus(), 2);
}
