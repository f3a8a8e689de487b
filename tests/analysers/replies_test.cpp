/*
 * Feeds hand-built server messages to the functions that apply analyser replies and reads the
 * result back from the impact, gain and waste, item tracking and progress storages. The fixture
 * supplies the object factory, the prices and the object types. The functions store what they
 * accept and leave the storage as it was for what they drop, so the tests check the figures after
 * a refusal too. Time is passed in as an argument, which makes expiry times exact.
 */
#include "analysers/analysernumbers.h"
#include "analysers/analyserreplies.h"
#include "analysers/gainwastestorage.h"
#include "analysers/impactstorage.h"
#include "analysers/itemtrackingstorage.h"
#include "analysers/progressstorage.h"
#include "analysersfixture.h"
#include "protobuf/protocol/gameserver_analysers.pb.h"
#include "protobuf/protocol/gameserver_market.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"

#include <QSignalSpy>
#include <QTest>

namespace orvan::cyclopedia::test {
namespace {

namespace pp = ::orvan::protobuf::protocol;

// A clock in milliseconds, unlike the kill's drop time, which is given in seconds.
constexpr ::shared::TMilliseconds now = 5000000;

using Replies = TAnalysersTest;

TEST_F(Replies, ImpactKinds)
{
    TImpactStorage impact;
    QSignalSpy damage(&impact, &TImpactStorage::damageDataChanged);
    pp::GameserverMessageImpactTracking message;
    message.set_amount(70);

    message.set_impact_type(pp::IMPACTMESSAGE_DAMAGE_DONE);
    message.set_damage_type(pp::TYPE_FIRE);
    EXPECT_TRUE(applyImpactTracking(message, impact, now));
    EXPECT_EQ(impact.sessionDamageByType()[1], 70U);

    // An element the wire did not know arrives unset: dropped, logged once.
    message.clear_damage_type();
    // Has to stand before the call, since it only filters messages that come later.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unknown element"));
    EXPECT_FALSE(applyImpactTracking(message, impact, now));
    EXPECT_EQ(impact.sessionDamage(), 70U);

    // The element is still unset here: healing must be accepted without one, as only damage needs
    // it.
    message.set_impact_type(pp::IMPACTMESSAGE_HEALING);
    EXPECT_TRUE(applyImpactTracking(message, impact, now));
    EXPECT_EQ(impact.sessionHealing(), 70U);

    // A kind the wire did not know arrives unset and reads as healing: it is
    // dropped, not counted as healing.
    message.clear_impact_type();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unknown kind"));
    EXPECT_FALSE(applyImpactTracking(message, impact, now));
    EXPECT_EQ(impact.sessionHealing(), 70U);

    // Damage taken is the damage input's; nothing here.
    message.set_impact_type(pp::IMPACTMESSAGE_DAMAGE_TAKEN);
    // A valid element, so the refusal below can only come from the kind.
    message.set_damage_type(pp::TYPE_ICE);
    EXPECT_FALSE(applyImpactTracking(message, impact, now));
    // Over the whole test only the fire hit was announced; the dropped messages and the healing
    // raised no damage signal.
    EXPECT_EQ(damage.count(), 1);
    EXPECT_EQ(impact.sessionDamage(), 70U);
}

TEST_F(Replies, LootedStacksAndWastedPieces)
{
    TGainWasteStorage gainWaste(m_pPrices, nullptr);
    const std::uint16_t stackable = npcGood("npc_traded_stackable");
    pp::GameserverMessageItemLooted looted;
    looted.mutable_object()->set_type_id(stackable);
    looted.mutable_object()->MutableExtension(pp::cumulative_object)->set_amount(12);
    looted.set_object_name("fern leaves");
    applyItemLooted(looted, *m_pFactory, gainWaste, now);
    // The same type again adds to its row instead of opening a second one: 12 + 12 = 24.
    applyItemLooted(looted, *m_pFactory, gainWaste, now);
    const auto rows = gainWaste.lootedItems();
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].count, 24U);
    EXPECT_EQ(rows[0].name, "fern leaves");

    // A wasted message is given a type and no amount, so each one counts as a single piece, even
    // of a stackable type.
    pp::GameserverMessageItemWasted wasted;
    wasted.set_object_type_id(stackable);
    applyItemWasted(wasted, *m_pFactory, gainWaste, now);
    wasted.set_object_type_id(npcGood("npc_sold_single"));
    applyItemWasted(wasted, *m_pFactory, gainWaste, now);
    const auto waste = gainWaste.recentItems(EGainWasteSide::Wasted);
    ASSERT_EQ(waste.size(), 2U);
    EXPECT_EQ(waste[0].count + waste[1].count, 2U);
}

TEST_F(Replies, KillsShareOneIdAndGoToTheTracker)
{
    TItemTrackingStorage tracking(m_pFactory, nullptr, m_pPrices);
    // Gold has to be tracked before the kills arrive, as the test counts a signal for each tracked
    // drop.
    tracking.startTracking(coin("gold"), false, false);
    QSignalSpy tracked(&tracking, &TItemTrackingStorage::itemDropTracked);
    pp::GameserverMessageKillTracking kill;
    kill.mutable_creature()->set_name("a wolf");
    for (int drop = 0; drop < 2; ++drop) {
        pp::AppearanceInstance* pLoot = kill.add_loot();
        pLoot->set_type_id(coin("gold"));
        pLoot->MutableExtension(pp::cumulative_object)->set_amount(30);
    }
    const qint64 when = 1700000000;
    EXPECT_EQ(applyKillTracking(kill, *m_pFactory, tracking, now, when), "a wolf");
    ASSERT_EQ(tracking.recentDrops().size(), 2U);
    // One id for both drops lets them be recognised as one kill; the second kill's drops are
    // appended from index 2 and must carry another.
    EXPECT_EQ(tracking.recentDrops()[0].killId, tracking.recentDrops()[1].killId);
    // The expiry comes from the millisecond clock, 5000000 + 60000 = 5060000, while the drop time
    // is the separate value in seconds. Swapping the two arguments would break both checks.
    EXPECT_EQ(tracking.recentDrops()[0].expiry, now + 60000);
    EXPECT_EQ(tracking.recentDrops()[0].dropTime, 1700000000U);
    EXPECT_EQ(tracking.recentDrops()[0].objectTypeId, coin("gold"));
    EXPECT_EQ(tracking.recentDrops()[0].count, 30U);
    applyKillTracking(kill, *m_pFactory, tracking, now, when);
    EXPECT_NE(tracking.recentDrops()[0].killId, tracking.recentDrops()[2].killId);
    EXPECT_EQ(tracking.recentDrops()[0].killId.version(), QUuid::Random);
    EXPECT_EQ(tracking.recentDrops()[0].killId.variant(), QUuid::DCE);
    // Two kills with two gold drops each: the signal comes once per drop, not once per kill.
    EXPECT_EQ(tracked.count(), 4);
    // A kill without loot passes an empty list.
    kill.clear_loot();
    EXPECT_EQ(applyKillTracking(kill, *m_pFactory, tracking, now, when), "a wolf");
    EXPECT_EQ(tracking.recentDrops().size(), 4U);
}

// A kill's drops are counted from the message and the object's type, as the
// instance the factory would make of it counts its pieces.
TEST_F(Replies, DroppedObjectsCountAsTheirInstancesWould)
{
    const std::uint16_t stackable = npcGood("npc_traded_stackable");
    const std::uint16_t single = npcGood("npc_sold_single");
    struct TCase
    {
        const char* what;
        std::uint16_t type;
        int amount; // -1: no stack amount on the wire
        bool liquid;
        std::uint32_t pieces;
    };
    // The amount is cut to a byte, so 300 leaves 300 - 256 = 44. An amount of 0 on the wire counts
    // as 0, but a missing one as 1. The amount matters only for a known stackable type that is not
    // a liquid; in the other cases the object is one piece.
    for (const TCase& c :
         {TCase{"a stack", stackable, 30, false, 30}, TCase{"a full stack", stackable, 100, false, 100},
          TCase{"an amount beyond a byte keeps its low byte", stackable, 300, false, 44},
          TCase{"an empty stack", stackable, 0, false, 0},
          TCase{"a stackable type without an amount", stackable, -1, false, 1},
          TCase{"a single object", single, -1, false, 1}, TCase{"a single object with an amount", single, 7, false, 1},
          TCase{"a liquid with an amount", stackable, 7, true, 1},
          TCase{"an unknown type with an amount", unknownObjectType, 7, false, 1}}) {
        pp::AppearanceInstance loot;
        loot.set_type_id(c.type);
        // Setting the extension even for 0 keeps an empty stack distinct from an object without an
        // amount.
        if (c.amount >= 0)
            loot.MutableExtension(pp::cumulative_object)->set_amount(static_cast<std::uint32_t>(c.amount));
        if (c.liquid)
            loot.MutableExtension(pp::liquid_object)->set_liquid_type(1);
        EXPECT_EQ(piecesOfDroppedObject(loot, *m_pFactory), c.pieces) << c.what;
        // Ties the count read from the message to the one the created instance gives, so a change
        // to either rule alone fails here.
        EXPECT_EQ(piecesOfDroppedObject(loot, *m_pFactory),
                  piecesOfInstance(m_pFactory->createObjectFromMessage(loot, {}, appearances::TAnimationInfo{now})))
            << c.what;
    }
}

TEST_F(Replies, ExperienceAndMarketPrices)
{
    TProgressStorage progress;
    pp::GameserverMessageXpChanged xp;
    xp.set_base_experience(40);
    // The actual gain is signed: a loss has to lower the total, not wrap to a huge number.
    xp.set_actual_experience(-60);
    applyXpChanged(xp, progress, now);
    EXPECT_EQ(progress.baseExperienceTracker()->getTotalExperience(), 40);
    EXPECT_EQ(progress.actualExperienceTracker()->getTotalExperience(), -60);

    pp::GameserverMessageMarketStatistics statistics;
    // A tier of -1 means the field is left unset. Ids are cut to 16 bits, so 65537 becomes 1. An
    // unset tier and tier 0 are both kept, while the entry with tier 2 is left out of the prices.
    for (const auto& [id, price, tier] :
         {std::tuple<std::uint32_t, std::uint64_t, int>{65537, 90, -1}, {2, 70, 0}, {3, 50, 2}}) {
        pp::AverageMarketPrice* pEntry = statistics.add_average_prices();
        pEntry->set_type_id(id);
        pEntry->set_average_price(price);
        if (tier >= 0)
            pEntry->set_tier(static_cast<std::uint32_t>(tier));
    }
    const TItemPriceStorage::TMarketPrices prices = marketPricesOf(statistics);
    EXPECT_EQ(prices, (TItemPriceStorage::TMarketPrices{{1, 90}, {2, 70}}));
}

} // namespace
} // namespace orvan::cyclopedia::test
