// The reward wall's values, lists and hover texts over a fake session and a
// fake clock, without a page; the collect flow's dialogs are driven on real
// pages in the game window's tests.
#include "container/stashstorages.h"
#include "dailyreward/dailyrewardgameactions.h"
#include "dailyreward/dailyrewardstorage.h"
#include "dailyrewardui/dailyrewardqmlobjects.h"
#include "dailyrewardui/rewardwalldialogcontroller.h"
#include "game/premiumtimestorage.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "shared/text/numberformatting.h"
#include "shared/text/textformatting.h"
#include "support/fakegamesession.h"
#include "support/settableclockservice.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace orvan::gamewindow {
namespace {

using dailyreward::TObjectInfoKey;
using TStreak = dailyreward::EDailyRewardStreakState;

constexpr qint64 now = 1800000000;

class RewardWall : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Translator.load(QStringLiteral(ORVAN_TRANSLATION_FILE)));
        QCoreApplication::installTranslator(&m_Translator);
        m_pSession->dailyRewardStorage = m_pStorage;
        m_pSession->objectAppearanceInstanceInfoStorage = m_pInfo;
        m_Wall.onGameSessionChanged(m_pSession);
        m_Wall.setPremiumTimeStorage(m_pPremium);
        QObject::connect(&m_Wall, &TRewardWallDialogController::publishGameAction,
                         [this](std::shared_ptr<input::IGameAction> pAction) { m_Published.push_back(pAction); });
    }
    void TearDown() override { QCoreApplication::removeTranslator(&m_Translator); }

    void name(std::uint16_t type, const char* text) { m_pInfo->setName(TObjectInfoKey::plain(type), text); }
    void addSlot(std::shared_ptr<dailyreward::TDailyRewardBasic> pFree,
                 std::shared_ptr<dailyreward::TDailyRewardBasic> pPremium = nullptr)
    {
        m_Slots.push_back({pFree, pPremium ? pPremium : pFree});
    }
    // Puts the slots into the storage the way the protocol handler does and
    // rebuilds the wall's lists (without a page, as a premium change does).
    void storeSlots()
    {
        m_pStorage->clearDailyRewards();
        for (const auto& set : m_Slots) {
            m_pStorage->beginAddReward();
            const auto put = [&](const std::shared_ptr<dailyreward::TDailyRewardBasic>& pReward, bool premium) {
                if (const auto pPick = std::dynamic_pointer_cast<dailyreward::TDailyRewardPickItems>(pReward))
                    m_pStorage->setPickItemsReward(premium, pPick->pickCount, pPick->items);
                else if (const auto pFixed = std::dynamic_pointer_cast<dailyreward::TDailyRewardFixedItems>(pReward)) {
                    std::vector<TObjectInfoKey> keys;
                    std::vector<std::uint8_t> counts;
                    for (const auto& item : pFixed->items) {
                        keys.push_back(item.key);
                        counts.push_back(item.count);
                    }
                    m_pStorage->setFixedItemsReward(premium, pFixed->preyWildcards, pFixed->xpBoost, keys, counts);
                }
            };
            put(set.freeReward, false);
            put(set.premiumReward, true);
            m_pStorage->finishAddReward();
        }
        m_Wall.onPremiumTimeChanged();
    }
    std::vector<qint32> publishedTypes() const
    {
        std::vector<qint32> types;
        for (const auto& pAction : m_Published)
            types.push_back(pAction->type());
        return types;
    }

    QTranslator m_Translator;
    std::shared_ptr<testsupport::TSettableClockService> m_pClock = testsupport::TSettableClockService::atSeconds(now);
    std::shared_ptr<testsupport::TFakeGameSession> m_pSession = std::make_shared<testsupport::TFakeGameSession>();
    std::shared_ptr<dailyreward::TDailyRewardStorage> m_pStorage = std::make_shared<dailyreward::TDailyRewardStorage>();
    std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage> m_pInfo =
        std::make_shared<container::TObjectAppearanceInstanceInfoStorage>();
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremium = std::make_shared<game::TPremiumTimeStorage>(m_pClock);
    TRewardWallDialogController m_Wall{m_pClock, nullptr, nullptr};
    std::vector<dailyreward::TDailyRewardSet> m_Slots;
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
};

TEST_F(RewardWall, WithoutASessionEveryValueFallsBack)
{
    TRewardWallDialogController wall(m_pClock, nullptr, nullptr);
    EXPECT_FALSE(wall.isPremium());
    EXPECT_EQ(wall.rewardStreakTimeLeft(), QString());
    EXPECT_DOUBLE_EQ(wall.rewardStreakTimeLeftProgress(), 1.0);
    EXPECT_FALSE(wall.isDailyRewardLocked());
    EXPECT_EQ(wall.dailyRewardTimeToUnlock(),
              orvan::shared::joinStringList(
                  {qtTrId("time_less_than_one_minute"), qtTrId("time_less_than_one_minute_short")}));
    EXPECT_DOUBLE_EQ(wall.dailyRewardTimeToUnlockProgress(), 0.0);
    EXPECT_EQ(wall.dailyRewardStreakState(), qmlcomponents::TOrvanEnumsQmlType::EDailyRewardStreakState::Expired);
    EXPECT_EQ(wall.restingBonusHoverText(0), QString());
    EXPECT_EQ(wall.dailyRewardHoverText(0), QString());
    EXPECT_EQ(wall.maxDailyRewardJokerAmount(), 3u);
}

TEST_F(RewardWall, TheStreakTimeLeftFollowsTheClock)
{
    const QString lessThanAMinute =
        orvan::shared::joinStringList({qtTrId("time_less_than_one_minute"), qtTrId("time_less_than_one_minute_short")});
    // The worded time is the streak hover text's: units, and "less than a
    // minute" up to and with 60 s.
    const QString hoursAndMinutes = qtTrId("time_hours_and_minutes_short");
    const struct
    {
        TStreak state;
        qint64 ahead;
        QString text;
        double progress;
        QString words;
    } cases[] = {
        {TStreak::Running, 59, lessThanAMinute, 59.0 / 86400, qtTrId("time_less_than_one_minute")},
        {TStreak::Running, 60, "00:01", 60.0 / 86400, qtTrId("time_less_than_one_minute")},
        {TStreak::Running, 61, "00:01", 61.0 / 86400, qtTrId("time_minutes_short").arg(1)},
        {TStreak::Running, 90000, "25:00", 1.0, hoursAndMinutes.arg(25).arg(0)},
        {TStreak::Running, 738 * 3600 + 36 * 60 + 30, "738:36", 1.0, hoursAndMinutes.arg(738).arg(36)},
        {TStreak::Running, -5, lessThanAMinute, 0.0, qtTrId("time_less_than_one_minute")},
        {TStreak::Expired, 500, qtTrId("expired"), 0.0, QString()},
        {TStreak::Frozen, 500, QString(), 1.0, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ahead);
        m_pStorage->setDailyRewardStreakState(c.state);
        m_pStorage->setRewardStreakExpiryTime(static_cast<std::uint32_t>(now + c.ahead));
        EXPECT_EQ(m_Wall.rewardStreakTimeLeft(), c.text);
        EXPECT_DOUBLE_EQ(m_Wall.rewardStreakTimeLeftProgress(), c.progress);
        EXPECT_EQ(m_Wall.rewardStreakTimeLeftText(), c.words);
    }
}

TEST_F(RewardWall, AnUnlockTimeInThePastUnlocksTheReward)
{
    m_pStorage->setDailyRewardUnlockTime(static_cast<std::uint32_t>(now - 10));
    EXPECT_FALSE(m_Wall.isDailyRewardLocked());
    EXPECT_EQ(m_Wall.dailyRewardTimeToUnlock(), QString());
    EXPECT_DOUBLE_EQ(m_Wall.dailyRewardTimeToUnlockProgress(), 0.0);
    m_pStorage->setDailyRewardUnlockTime(static_cast<std::uint32_t>(now + 3600));
    EXPECT_TRUE(m_Wall.isDailyRewardLocked());
    EXPECT_EQ(m_Wall.dailyRewardTimeToUnlock(), "01:00");
}

TEST_F(RewardWall, BonusesAreLockedByPremiumAndByStreak)
{
    for (std::uint16_t length : {2, 3, 7})
        m_pStorage->addRestingAreaBonus(length, QStringLiteral("bonus %1").arg(length));
    m_pStorage->setMaxFreeRewardStreakLength(3);
    m_pStorage->setRewardStreakLength(2);
    storeSlots();
    const auto bonuses = m_Wall.restingAreaBonuses();
    ASSERT_EQ(bonuses.size(), 3);
    const auto bonus = [&](int i) { return qobject_cast<dailyreward::TQmlRestingAreaBonus*>(bonuses[i]); };
    EXPECT_FALSE(bonus(0)->isLockedByPremium() || bonus(0)->isLockedByRewardStreakLength());
    EXPECT_FALSE(bonus(1)->isLockedByPremium());
    EXPECT_TRUE(bonus(1)->isLockedByRewardStreakLength());
    EXPECT_TRUE(bonus(2)->needsPremium());
    EXPECT_TRUE(bonus(2)->isLockedByPremium());
    EXPECT_TRUE(bonus(2)->isLockedByRewardStreakLength());
    // A premium change rebuilds them with the premium values.
    m_pPremium->setPremiumTime(true, 0);
    EXPECT_FALSE(qobject_cast<dailyreward::TQmlRestingAreaBonus*>(m_Wall.restingAreaBonuses()[2])->isLockedByPremium());
}

TEST_F(RewardWall, TheStreakLengthTextNamesTheFreeAndPremiumLimits)
{
    EXPECT_EQ(m_Wall.rewardStreakLengthHoverText(), qtTrId("rewardwall_reward_streak").arg(2).arg(3).arg(7));
    for (std::uint16_t length : {2, 3, 5, 8})
        m_pStorage->addRestingAreaBonus(length, "b");
    m_pStorage->setMaxFreeRewardStreakLength(3);
    EXPECT_EQ(m_Wall.rewardStreakLengthHoverText(), qtTrId("rewardwall_reward_streak").arg(2).arg(3).arg(8));
    m_pStorage->setMaxFreeRewardStreakLength(10);
    EXPECT_EQ(m_Wall.rewardStreakLengthHoverText(), qtTrId("rewardwall_reward_streak").arg(2).arg(3).arg(7));
}

TEST_F(RewardWall, TheStreakStateTextByState)
{
    const QString last = qtTrId("rewardwall_reward_streak_resting_bonuses");
    const QString jokers = qtTrId("currency_view_daily_reward_joker_tooltip");
    const QString joker = qtTrId("currency_view_daily_reward_joker_singular_tooltip");
    const auto minutes = [](int m) { return orvan::shared::formatHoursAndMinutesShortText(m); };
    const struct
    {
        TStreak state;
        std::uint16_t needed;
        qint64 ahead;
        QString text;
    } cases[] = {
        {TStreak::AlreadyCollected, 0, 0,
         qtTrId("rewardwall_reward_streak_already_collected_hover_text") + "<br>" + last},
        {TStreak::Expired, 1, 0, qtTrId("rewardwall_reward_streak_expired_hover_text").arg("1", joker) + "<br>" + last},
        {TStreak::Expired, 2, 0,
         qtTrId("rewardwall_reward_streak_expired_hover_text").arg("2", jokers) + "<br>" + last},
        {TStreak::Running, 0, 60,
         qtTrId("rewardwall_reward_streak_running_hover_text").arg(qtTrId("time_less_than_one_minute")) + "<br>" +
             last},
        {TStreak::Running, 2, 61,
         qtTrId("rewardwall_reward_streak_running_hover_text").arg(minutes(1)) + "<br>" +
             qtTrId("rewardwall_reward_streak_uses_jokers").arg("2", jokers) + "<br>" + last},
        {TStreak::Running, 1, 61,
         qtTrId("rewardwall_reward_streak_running_hover_text").arg(minutes(1)) + "<br>" +
             qtTrId("rewardwall_reward_streak_uses_jokers").arg("1", joker) + "<br>" + last},
        {TStreak::Frozen, 0, 0, qtTrId("rewardwall_reward_streak_running_frozen_hover_text") + "<br>" + last},
        {TStreak::NeverCollected, 0, 0, qtTrId("rewardwall_reward_streak_never_collected_hover_text") + "<br>" + last},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        m_pStorage->setDailyRewardStreakState(c.state);
        m_pStorage->setJokersNeededForCollecting(c.needed);
        m_pStorage->setRewardStreakExpiryTime(static_cast<std::uint32_t>(now + c.ahead));
        EXPECT_EQ(m_Wall.rewardStreakStateHoverText(), c.text);
    }
}

TEST_F(RewardWall, RewardTextsNameUpToThreeObjectsAndEscapeServerTexts)
{
    for (std::uint16_t type = 1; type <= 5; ++type)
        name(type, type == 3 ? "<img src=x>" : "item");
    std::vector<TObjectInfoKey> five;
    for (std::uint16_t type = 1; type <= 5; ++type)
        five.push_back(TObjectInfoKey::plain(type));
    addSlot(std::make_shared<dailyreward::TDailyRewardPickItems>(3, five),
            std::make_shared<dailyreward::TDailyRewardPickItems>(
                1, std::vector<TObjectInfoKey>{TObjectInfoKey::plain(1), TObjectInfoKey::plain(2)}));
    addSlot(std::make_shared<dailyreward::TDailyRewardFixedItems>(2, 0, dailyreward::TDailyRewardItemWithCountList{}),
            std::make_shared<dailyreward::TDailyRewardFixedItems>(
                3, 30, dailyreward::TDailyRewardItemWithCountList{{TObjectInfoKey::plain(3), 5}}));
    storeSlots();
    const QString grey = "#707070";
    const QString lightGrey = "#c0c0c0";
    const QString freePick = qtTrId("rewardwall_daily_pick_items").arg("3", "item, &lt;img src=x&gt;, item");
    const QString premiumPick = qtTrId("rewardwall_daily_pick_item").arg("item, item");
    EXPECT_EQ(m_Wall.dailyRewardHoverText(0),
              qtTrId("rewardwall_daily_reward_details").arg(lightGrey, grey, freePick, premiumPick));
    // The bullet is the character: the tooltip's styled text knows no "&bull;".
    const QString bullet = QStringLiteral("\u2022 ");
    const QString freeFixed = bullet + qtTrId("rewardwall_daily_prey_wildcard").arg(2) + "<br>";
    const QString premiumFixed = bullet + qtTrId("rewardwall_daily_reward_xp_boost").arg(30) + "<br>" + bullet +
                                 qtTrId("rewardwall_daily_prey_wildcard").arg(3) + "<br>" + bullet +
                                 "5x &lt;img src=x&gt;<br>";
    EXPECT_EQ(m_Wall.dailyRewardHoverText(1),
              qtTrId("rewardwall_daily_reward_details").arg(lightGrey, grey, freeFixed, premiumFixed));
    EXPECT_EQ(m_Wall.dailyRewardHoverText(2), QString());
    EXPECT_EQ(m_Wall.dailyRewardHoverText(-1), QString());
}

TEST_F(RewardWall, TheRestingBonusTextEscapesTheServersText)
{
    m_pStorage->addRestingAreaBonus(1, "<b>Hit points</b>");
    m_pStorage->addRestingAreaBonus(3, "Mana");
    m_pStorage->setMaxFreeRewardStreakLength(1);
    m_pStorage->setRewardStreakLength(1);
    storeSlots();
    EXPECT_EQ(m_Wall.restingBonusHoverText(-1), QString());
    EXPECT_EQ(m_Wall.restingBonusHoverText(2), QString());
    const QString red = "#d33c3c";
    const QString green = "#44ad25";
    EXPECT_EQ(m_Wall.restingBonusHoverText(1),
              "Mana" + qtTrId("rewardwall_resting_area_bonus_locked").arg(red) + "<br>" +
                  qtTrId("rewardwall_resting_area_locked_by_premium_count").arg(red, red, "3") + "<br><br>" +
                  qtTrId("rewardwall_resting_area_active_bonus") + "&lt;b&gt;Hit points&lt;/b&gt;");
    EXPECT_EQ(m_Wall.restingBonusHoverText(0),
              "&lt;b&gt;Hit points&lt;/b&gt;<br>" + qtTrId("rewardwall_resting_area_locked_by_count").arg(green, "1") +
                  "<br><br>" + qtTrId("rewardwall_resting_area_active_bonus") + "&lt;b&gt;Hit points&lt;/b&gt;");
}

// Two bonuses in force are named together after the plural caption.
TEST_F(RewardWall, TwoBonusesInForceAreNamedTogether)
{
    m_pStorage->addRestingAreaBonus(1, "Hit points");
    m_pStorage->addRestingAreaBonus(2, "Mana");
    m_pStorage->setMaxFreeRewardStreakLength(5);
    m_pStorage->setRewardStreakLength(3);
    storeSlots();
    EXPECT_TRUE(m_Wall.restingBonusHoverText(0).endsWith("<br><br>" + qtTrId("rewardwall_resting_area_active_bonuses") +
                                                         "Hit points, Mana"));
}

// A streak that ends this very second still runs: its time is shown, not
// the expired text.
TEST_F(RewardWall, AStreakEndingNowStillRuns)
{
    addSlot(std::make_shared<dailyreward::TDailyRewardFixedItems>(1, 0, dailyreward::TDailyRewardItemWithCountList{}));
    m_pStorage->setDailyRewardUnlockTime(static_cast<std::uint32_t>(now - 1));
    m_pStorage->setRewardStreakExpiryTime(static_cast<std::uint32_t>(now));
    storeSlots();
    EXPECT_TRUE(m_Wall.dailyRewardStateHoverText(0).endsWith(
        qtTrId("rewardwall_reward_streak_running_hover_text").arg(orvan::shared::formatHoursAndMinutesShortText(0))));
}

TEST_F(RewardWall, TheSlotStateTextsAndAPositionBeyondTheWall)
{
    addSlot(std::make_shared<dailyreward::TDailyRewardFixedItems>(1, 0, dailyreward::TDailyRewardItemWithCountList{}));
    addSlot(std::make_shared<dailyreward::TDailyRewardFixedItems>(1, 0, dailyreward::TDailyRewardItemWithCountList{}));
    addSlot(std::make_shared<dailyreward::TDailyRewardFixedItems>(1, 0, dailyreward::TDailyRewardItemWithCountList{}));
    m_pStorage->setNextDailyRewardPosition(1);
    m_pStorage->setDailyRewardUnlockTime(static_cast<std::uint32_t>(now + 120));
    storeSlots();
    EXPECT_EQ(m_Wall.dailyRewardStateHoverText(0), qtTrId("rewardwall_daily_reward_collected"));
    EXPECT_EQ(m_Wall.dailyRewardStateHoverText(2), qtTrId("rewardwall_daily_reward_waiting"));
    EXPECT_EQ(m_Wall.dailyRewardStateHoverText(1),
              qtTrId("rewardwall_daily_reward_is_unlocking").arg(orvan::shared::formatHoursAndMinutesShortText(2)));
    m_pStorage->setDailyRewardUnlockTime(static_cast<std::uint32_t>(now - 1));
    m_pStorage->setUsingRewardShrine(true);
    EXPECT_EQ(m_Wall.dailyRewardStateHoverText(1),
              qtTrId("rewardwall_daily_reward_unlocked") + "<br>" +
                  qtTrId("rewardwall_daily_reward_shrine_theretfore_free") + "<br>" +
                  qtTrId("rewardwall_reward_streak_expired").arg(qtTrId("currency_view_daily_reward_joker_tooltip")));
    // Beyond the wall no slot is the next one and nothing is collected.
    m_pStorage->setNextDailyRewardPosition(44);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(m_Wall.dailyRewardStateHoverText(i), qtTrId("rewardwall_daily_reward_collected"));
    m_Wall.collectRewardButtonClicked();
    EXPECT_TRUE(m_Published.empty());
}

// The server may send the slots and bonuses after the message that opens
// the wall: the open wall shows them as they arrive, and their replacement.
TEST_F(RewardWall, SlotsAndBonusesArrivingAfterTheWallOpenedAreShown)
{
    ASSERT_TRUE(m_Wall.dailyRewards().isEmpty());
    m_pStorage->addRestingAreaBonus(2, QStringLiteral("Mana regeneration"));
    m_pStorage->addRestingAreaBonus(1, QStringLiteral("Hit points regeneration"));
    m_pStorage->beginAddReward();
    m_pStorage->setFixedItemsReward(false, 1, 0, {}, {});
    m_pStorage->setFixedItemsReward(true, 3, 0, {}, {});
    m_pStorage->finishAddReward();
    EXPECT_EQ(m_Wall.dailyRewards().size(), 1);
    EXPECT_EQ(m_Wall.restingAreaBonuses().size(), 2);

    m_pStorage->clearDailyRewards();
    m_pStorage->clearRestingAreaBonuses();
    EXPECT_TRUE(m_Wall.dailyRewards().isEmpty());
    EXPECT_TRUE(m_Wall.restingAreaBonuses().isEmpty());
}

TEST_F(RewardWall, AFixedRewardAtAShrineIsCollectedAtOnceFromTheSecondItUnlocks)
{
    addSlot(std::make_shared<dailyreward::TDailyRewardFixedItems>(1, 0, dailyreward::TDailyRewardItemWithCountList{}));
    m_pStorage->setUsingRewardShrine(true);
    storeSlots();
    // The button collects exactly while the page shows the slot as ready:
    // from the second it unlocks; while still locked it does nothing.
    const struct
    {
        qint64 ahead;
        bool ready;
    } cases[] = {{-1, true}, {0, true}, {1, false}, {100, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ahead);
        m_Published.clear();
        m_pStorage->setDailyRewardUnlockTime(static_cast<std::uint32_t>(now + c.ahead));
        EXPECT_EQ(m_Wall.isDailyRewardLocked(), !c.ready);
        m_Wall.collectRewardButtonClicked();
        EXPECT_EQ(publishedTypes(), c.ready ? std::vector<qint32>{238} : std::vector<qint32>{});
    }
}

TEST_F(RewardWall, PickedObjectsAtAShrineAreCollectedAndThenForgotten)
{
    m_pStorage->setUsingRewardShrine(true);
    const dailyreward::TDailyRewardItemWithCountList picked = {{TObjectInfoKey::plain(5), 2}};
    m_Wall.onItemsPicked(picked);
    ASSERT_EQ(publishedTypes(), (std::vector<qint32>{239}));
    const auto pCollect = std::dynamic_pointer_cast<input::TGameActionCollectPickItemsDailyReward>(m_Published[0]);
    ASSERT_TRUE(pCollect);
    EXPECT_EQ(pCollect->getItems(), picked);
    EXPECT_TRUE(m_Wall.pickedItems().empty());
}

// The premium button opens the store at premium time, the token button at
// the instant reward access offer.
TEST_F(RewardWall, TheStoreButtonsOpenTheirDeepLinks)
{
    m_Wall.getPremiumClicked();
    m_Wall.getMoreInstantRewardAccessClicked();
    ASSERT_EQ(publishedTypes(), (std::vector<qint32>{219, 219}));
    store::TStoreOpenParameters premium;
    premium.kind = 1;
    premium.kind1Value = 0;
    store::TStoreOpenParameters tokens;
    tokens.kind = 3;
    tokens.kind3Value = 2;
    const store::TStoreOpenParameters expected[] = {premium, tokens};
    for (std::size_t i = 0; i < 2; ++i) {
        const auto pStore = std::dynamic_pointer_cast<input::TGameActionOpenStore>(m_Published[i]);
        ASSERT_TRUE(pStore) << i;
        EXPECT_TRUE(pStore->getParameters() == expected[i]) << i;
    }
}

TEST_F(RewardWall, HistoryEntriesShowTheirTimeAndSupportMark)
{
    m_pStorage->setDailyRewardHistory({{1799971200, dailyreward::EDailyRewardHistoryKind::SupportTool, "Reward 1", 1}});
    ASSERT_EQ(m_Wall.history().size(), 1);
    const auto* pEntry = qobject_cast<dailyreward::TQmlDailyRewardHistoryEntry*>(m_Wall.history()[0]);
    EXPECT_TRUE(pEntry->changedBySupport());
    EXPECT_EQ(pEntry->timestamp(),
              QDateTime::fromSecsSinceEpoch(1799971200).toLocalTime().toString("yyyy-MM-dd, HH:mm:ss"));
    EXPECT_EQ(pEntry->newRewardStreakLength(), 1u);
    m_Wall.historyButtonClicked();
    EXPECT_EQ(publishedTypes(), (std::vector<qint32>{237}));
}

} // namespace
} // namespace orvan::gamewindow
