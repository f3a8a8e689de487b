/*
 * Pins down how the player's values are stored and when a change is announced. Notifying setters
 * arm one delayed notification, so a burst of calls within a pass of the event loop gives a single
 * playerDataChanged; tests therefore call setters, run the loop and then count. The same pass can
 * also publish an action when hit points have fallen very low, after the change signal. The
 * fixture writes both signals into one list, which gives their order, while table-driven tests
 * build a fresh object per row. Percentages, skill lookups, speed, gold and defaults are read back
 * directly through the getters.
 */
#include "game/playerdata.h"

#include "input/dialoggameactions.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace orvan::game;

namespace {

class PlayerDataTest : public ::testing::Test
{
protected:
    PlayerDataTest()
    {
        // Both signals append to m_Order, so their relative order can be read as well as their
        // number. The data object is its own context, which ends the connections when it is
        // destroyed.
        QObject::connect(&m_Data, &TPlayerData::publishGameAction, &m_Data,
                         [this](std::shared_ptr<orvan::input::IGameAction> pAction) {
                             m_Order.push_back("action");
                             m_Actions.push_back(std::move(pAction));
                         });
        QObject::connect(&m_Data, &TPlayerData::playerDataChanged, &m_Data, [this] { m_Order.push_back("changed"); });
    }

    int changes() const { return int(std::count(m_Order.begin(), m_Order.end(), std::string("changed"))); }

    // Lets the zero-interval timer fire; the pass after it proves nothing more comes.
    void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    TPlayerData m_Data;
    std::vector<std::string> m_Order;
    std::vector<std::shared_ptr<orvan::input::IGameAction>> m_Actions;
};

} // namespace

TEST_F(PlayerDataTest, TenSettersInOnePassNotifyOnce)
{
    m_Data.setHitpoints(10);
    m_Data.setMaxHitpoints(20);
    m_Data.setMana(30);
    m_Data.setMaxMana(40);
    m_Data.setLevel(5);
    m_Data.setExperience(1234);
    m_Data.setSoulpoints(100);
    m_Data.setBankGold(7);
    m_Data.setPlayerStates({7, 4});
    m_Data.setBlessings({1, 4});
    EXPECT_EQ(changes(), 0) << "the notification waits for the event loop";
    // Waits for the first notification; settle then gives a second one the chance to show up
    // before the count is checked.
    ASSERT_TRUE(QTest::qWaitFor([this] { return changes() > 0; }));
    settle();
    EXPECT_EQ(changes(), 1);
    EXPECT_TRUE(m_Data.isFighting());
    EXPECT_TRUE(m_Data.hasAdventurersBlessing());
}

TEST_F(PlayerDataTest, EqualValuesNotifyNothing)
{
    m_Data.setHitpoints(10);
    m_Data.setSkill(skilltype::magicLevel, 1, 2, 3, 4);
    m_Data.setExperienceGainInfo({1.5, 0.0, 0.0, 1.0});
    m_Data.setSpecialMagicSkillBoosts({{1, 3}});
    // The pending notification must be delivered first; otherwise a setter that wrongly armed
    // another one would be folded into it and the count would still be one.
    ASSERT_TRUE(QTest::qWaitFor([this] { return changes() == 1; }));

    // Every setter given its stored value, defaults included.
    m_Data.setHitpoints(10);
    m_Data.setSkill(skilltype::magicLevel, 1, 2, 3, 4);
    m_Data.setExperienceGainInfo({1.5, 0.0, 0.0, 1.0});
    m_Data.setSpecialMagicSkillBoosts({{1, 3}});
    // From here on the values are defaults that nothing in this test has set before: mode 2, chase
    // and secure on, the rest zero or empty. Setting a default counts as equal too.
    m_Data.setAttackMode(2);
    m_Data.setChaseMode(true);
    m_Data.setSecureMode(true);
    m_Data.setSpeedInfo(0, 0);
    m_Data.setOnslaught({});
    m_Data.setPlayerStates({});
    m_Data.setBlessings({});
    m_Data.setFoodTime(std::chrono::seconds(0));
    m_Data.setBankGold(0);
    settle();
    EXPECT_EQ(changes(), 1);
}

TEST_F(PlayerDataTest, NonNotifyingAndAlwaysNotifyingSetters)
{
    m_Data.setVocation(3);
    m_Data.setPromoted(true);
    settle();
    EXPECT_EQ(changes(), 0) << "vocation and promotion store silently";
    EXPECT_EQ(m_Data.getVocation(), 3);
    EXPECT_TRUE(m_Data.isPromoted());

    m_Data.clearKnownSpells();
    settle();
    EXPECT_EQ(changes(), 1) << "clearing an empty spell set still notifies";
    // Two adds in one pass share a notification, which takes the total from 1 to 2. The set holds
    // 5 once, yet a further add in its own pass notifies again, whether or not the set grows.
    m_Data.addKnownSpell(5);
    m_Data.addKnownSpell(5);
    settle();
    EXPECT_EQ(changes(), 2);
    EXPECT_EQ(m_Data.getKnownSpells().size(), 1u);
    m_Data.addKnownSpell(5);
    settle();
    EXPECT_EQ(changes(), 3) << "adding a known spell again notifies in its own pass";
}

// Each value's setter, given a value other than its default, arms the change
// notification or stores silently, as the value says.
TEST(PlayerDataValues, EachSetterNotifiesOrStoresSilentlyAsItsValueSays)
{
    using std::chrono::minutes;
    using std::chrono::seconds;
    const struct
    {
        const char* setter;
        std::function<void(TPlayerData&)> set;
        bool notifies;
    } rows[] = {
        {"setHitpoints", [](TPlayerData& d) { d.setHitpoints(0x12345); }, true},
        {"setMaxHitpoints", [](TPlayerData& d) { d.setMaxHitpoints(0x12346); }, true},
        {"setFreeCapacity", [](TPlayerData& d) { d.setFreeCapacity(0x12347); }, true},
        {"setTotalCapacity", [](TPlayerData& d) { d.setTotalCapacity(0x12348); }, true},
        {"setBaseCapacity", [](TPlayerData& d) { d.setBaseCapacity(0x12349); }, true},
        {"setExperience", [](TPlayerData& d) { d.setExperience(0x123456789); }, true},
        {"setLevel", [](TPlayerData& d) { d.setLevel(0x1234); }, true},
        {"setLevelPercent", [](TPlayerData& d) { d.setLevelPercent(42); }, true},
        {"setExperienceGainInfo",
         [](TPlayerData& d) {
             d.setExperienceGainInfo({1.5, 0.25, 0.5, 0.75});
         },
         true},
        {"setMana", [](TPlayerData& d) { d.setMana(0x1234A); }, true},
        {"setMaxMana", [](TPlayerData& d) { d.setMaxMana(0x1234B); }, true},
        {"setSoulpoints", [](TPlayerData& d) { d.setSoulpoints(200); }, true},
        {"setSpeedInfo", [](TPlayerData& d) { d.setSpeedInfo(0x1235, 0x1236); }, true},
        {"setCurrentSpeed", [](TPlayerData& d) { d.setCurrentSpeed(0x1237); }, true},
        {"setBaseSpeed", [](TPlayerData& d) { d.setBaseSpeed(0x1238); }, true},
        {"setStaminaMinutes", [](TPlayerData& d) { d.setStaminaMinutes(2520); }, true},
        {"setFoodTime", [](TPlayerData& d) { d.setFoodTime(seconds(600)); }, true},
        {"setOfflineTrainingTime", [](TPlayerData& d) { d.setOfflineTrainingTime(minutes(700)); }, true},
        {"setPlayerStates",
         [](TPlayerData& d) {
             d.setPlayerStates({14, 103});
         },
         true},
        {"setAttackMode", [](TPlayerData& d) { d.setAttackMode(3); }, true},
        {"setChaseMode", [](TPlayerData& d) { d.setChaseMode(false); }, true},
        {"setSecureMode", [](TPlayerData& d) { d.setSecureMode(false); }, true},
        {"setExpertModeButtonEnabled", [](TPlayerData& d) { d.setExpertModeButtonEnabled(true); }, true},
        {"setPvpMode", [](TPlayerData& d) { d.setPvpMode(3); }, true},
        {"setVocation", [](TPlayerData& d) { d.setVocation(4); }, false},
        {"setPromoted", [](TPlayerData& d) { d.setPromoted(true); }, false},
        {"setBlessings",
         [](TPlayerData& d) {
             d.setBlessings({2, 256});
         },
         true},
        {"setBlessingCompletion", [](TPlayerData& d) { d.setBlessingCompletion(2); }, true},
        {"setExperienceBoostTimeLeft", [](TPlayerData& d) { d.setExperienceBoostTimeLeft(seconds(3600)); }, true},
        {"setXpBoostOffered", [](TPlayerData& d) { d.setXpBoostOffered(true); }, true},
        {"setBankGold", [](TPlayerData& d) { d.setBankGold(0x123456789A); }, true},
        {"setInventoryGold", [](TPlayerData& d) { d.setInventoryGold(0x123456789B); }, true},
        {"setGuildBankGold", [](TPlayerData& d) { d.setGuildBankGold(0x123456789C); }, true},
        {"setReachedMain", [](TPlayerData& d) { d.setReachedMain(true); }, true},
        {"setManaShield", [](TPlayerData& d) { d.setManaShield(0x1234C); }, true},
        {"setMaxManaShield", [](TPlayerData& d) { d.setMaxManaShield(0x1234D); }, true},
        {"setShowManaShield", [](TPlayerData& d) { d.setShowManaShield(true); }, true},
        {"addKnownSpell", [](TPlayerData& d) { d.addKnownSpell(0x1239); }, true},
        {"setSkill", [](TPlayerData& d) { d.setSkill(skilltype::magicLevel, 12, 11, 10, 0.5); }, true},
        {"setOnslaught",
         [](TPlayerData& d) {
             d.setOnslaught({1.5, 1.25, 1.25, 0.0});
         },
         true},
        {"setSpecialMagicSkillBoosts",
         [](TPlayerData& d) {
             d.setSpecialMagicSkillBoosts({{1, 3}});
         },
         true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.setter);
        // A fresh object per row keeps one setter's pending notification or stored value from
        // influencing the next row.
        TPlayerData data;
        QSignalSpy changed(&data, &TPlayerData::playerDataChanged);
        row.set(data);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(changed.count(), row.notifies ? 1 : 0);
    }
}

// Hit points 500 of 1000 first, then the listed updates in one pass.
TEST_F(PlayerDataTest, LowHitpointsScreenshot)
{
    struct TCase
    {
        const char* reason;
        quint32 maximum;
        std::vector<quint32> updates;
        bool screenshot;
    };
    // The request needs a fall to a percentage below 4, but not to 0 hit points. With 1000 as
    // maximum, 30 is 3 percent and counts, 40 is 4 percent and does not. In the row with 100 and
    // 20 the previous percentage becomes 10, and 2 is still a fall. Without a maximum the
    // percentage is 0 before and after, so there is no fall.
    const std::vector<TCase> cases = {
        {"a fall to 3 percent", 1000, {30}, true},
        {"dead: 0 hit points", 1000, {0}, false},
        {"4 percent is not below 4", 1000, {40}, false},
        {"the second update records 10 percent as previous", 1000, {100, 20}, true},
        {"no maximum: percentage 0", 0, {30}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        TPlayerData data;
        int requests = 0;
        std::vector<std::string> order;
        QObject::connect(&data, &TPlayerData::playerDataChanged, &data, [&] { order.push_back("changed"); });
        QObject::connect(
            &data, &TPlayerData::publishGameAction, &data, [&](std::shared_ptr<orvan::input::IGameAction> pAction) {
                order.push_back("action");
                ASSERT_TRUE(pAction->hasType(orvan::input::EGameActionType::TakeAutomaticScreenshot));
                EXPECT_EQ(pAction->type(), 263);
                EXPECT_EQ(static_cast<orvan::input::TGameActionTakeAutomaticScreenshot&>(*pAction).getValue(), 53);
                ++requests;
            });
        data.setMaxHitpoints(c.maximum);
        data.setHitpoints(500);
        settle();
        // The starting values cause a notification of their own, which is delivered by settle and
        // dropped here so that the order covers the updates alone.
        order.clear();
        for (const quint32 hitpoints : c.updates)
            data.setHitpoints(hitpoints);
        settle();
        EXPECT_EQ(requests, c.screenshot ? 1 : 0);
        if (c.screenshot) {
            EXPECT_EQ(order, (std::vector<std::string>{"changed", "action"}));
        }
    }
}

TEST_F(PlayerDataTest, PercentagesAreCappedAndSafeWithoutMaximum)
{
    // No maximum is set yet, so a plain division would be by zero; the answer is 0 instead.
    EXPECT_EQ(m_Data.getManaPercent(), 0);
    m_Data.setMana(150);
    m_Data.setMaxMana(100);
    EXPECT_EQ(m_Data.getManaPercent(), 100);
    // Multiplying this by 100 does not fit in 32 bits, so the percentage needs a wider product to
    // come out as 100.
    m_Data.setManaShield(0xFFFFFFFFu);
    m_Data.setMaxManaShield(0xFFFFFFFFu);
    EXPECT_EQ(m_Data.getManaShieldPercent(), 100) << "the product must not wrap";
    m_Data.setHitpoints(999);
    m_Data.setMaxHitpoints(1000);
    // 999 of 1000 is 99.9 percent, which is cut to 99 and not rounded up to 100.
    EXPECT_EQ(m_Data.getHitpointsPercent(), 99);
}

TEST_F(PlayerDataTest, UnknownSkillThrowsAndChangesNothing)
{
    m_Data.setSkill(skilltype::swordFighting, 80, 70, 75, 12.5);
    settle();
    // Taken after the valid change was delivered, so a notification caused by the refused calls
    // would raise the count.
    const int before = changes();
    try {
        // 17 lies just past the known run from 10 to 16. Both setter and getter refuse it, and the
        // stored sword values must come through untouched.
        m_Data.setSkill(17, 1, 1, 1, 1);
        FAIL() << "skill 17 must be refused";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "invalid map<K, T> key");
    }
    EXPECT_THROW(m_Data.getSkill(17), std::out_of_range);
    settle();
    EXPECT_EQ(changes(), before);
    const auto sword = m_Data.getSkill(skilltype::swordFighting);
    EXPECT_EQ(sword.level, 80);
    EXPECT_EQ(sword.baseLevelWithLoyalty, 75);
    EXPECT_EQ(sword.progress, 12.5);
    // These types are readable although only the sword skill was set, so their records exist from
    // the start.
    for (const qint32 type : {4, 10, 11, 12, 13, 14, 15, 16, 21, 22, 23, 24})
        EXPECT_NO_THROW(m_Data.getSkill(type)) << type;
}

TEST_F(PlayerDataTest, SpeedSettersKeepTheOtherHalf)
{
    m_Data.setSpeedInfo(100, 150);
    // The base speed lands in the second and third fields, while the current speed in the first
    // keeps its 100. The reverse call below changes only the first field.
    m_Data.setBaseSpeed(200);
    auto speed = m_Data.getSpeedInfo();
    EXPECT_EQ(speed, (TPlayerSpeedInfo{100, 200, 200, 0.0}));
    m_Data.setCurrentSpeed(120);
    EXPECT_EQ(m_Data.getSpeedInfo(), (TPlayerSpeedInfo{120, 200, 200, 0.0}));
}

TEST_F(PlayerDataTest, GoldIsSixtyFourBitAndGuildGoldKnownAtZero)
{
    // Ten to the power of 12 does not fit in 32 bits, so the stored amount and the sum with the 5
    // would be wrong if either were narrowed.
    m_Data.setBankGold(1000000000000);
    m_Data.setInventoryGold(5);
    EXPECT_EQ(m_Data.getTotalGold(), 1000000000005);

    // Zero is a real amount for a guild, so whether it is known is kept apart from the value:
    // setting 0 turns known on although the amount stays equal.
    EXPECT_FALSE(m_Data.isGuildBankGoldKnown());
    m_Data.setGuildBankGold(0);
    EXPECT_TRUE(m_Data.isGuildBankGoldKnown());
    settle();
    EXPECT_EQ(changes(), 1) << "bank and inventory gold only; an unchanged guild amount does not notify";
}

TEST_F(PlayerDataTest, DefaultsAndInterface)
{
    QObject* pObject = &m_Data;
    auto* pProvider = qobject_cast<IPlayerDataProvider*>(pObject);
    // The cast from QObject must find the interface inside the same object; comparing with a
    // static_cast allows for the pointer adjustment between base classes.
    ASSERT_EQ(pProvider, static_cast<IPlayerDataProvider*>(&m_Data));
    EXPECT_EQ(pProvider->getExperienceGainInfo(), (TExperienceGainInfo{1.0, 0.0, 0.0, 1.0}));
    EXPECT_EQ(m_Data.getAttackMode(), 2);
    EXPECT_TRUE(m_Data.getChaseMode());
    EXPECT_TRUE(m_Data.getSecureMode());
    EXPECT_EQ(m_Data.getPvpMode(), 0);
    EXPECT_FALSE(m_Data.isFighting());
}

TEST_F(PlayerDataTest, NotANumberAlwaysCountsAsAChange)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    m_Data.setSkill(skilltype::lifeLeech, nan, 0, 0, 0);
    settle();
    // A NaN compares unequal even to itself, so the same call again looks like a change: one
    // notification per pass, two in total.
    m_Data.setSkill(skilltype::lifeLeech, nan, 0, 0, 0);
    settle();
    EXPECT_EQ(changes(), 2);
}
