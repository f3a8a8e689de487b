// The cyclopedia handler's analyser replies into the session's storages:
// kills into the hunting session and the item tracker, damage taken into the
// damage input, and the party report into the party hunt storage.
#include "analysers/damageinputstorage.h"
#include "analysers/huntingsessionstorage.h"
#include "analysers/impactstorage.h"
#include "analysers/itempricestorage.h"
#include "analysers/itemtrackingstorage.h"
#include "analysers/partyhuntstorage.h"
#include "creatures/appearanceinstancefactory.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "protobuf/protocol/gameserver_analysers.pb.h"
#include "support/generatedappearances.h"
#include "support/settableclockservice.h"

#include <QSignalSpy>
#include <QUuid>

#include <gtest/gtest.h>

namespace orvan::cyclopedia {
namespace {

namespace pp = protobuf::protocol;

// Collects warnings and critical messages while it exists. The handler Qt calls is a static
// function that finds the object through s_pCurrent, so captures must not be nested: the end of an
// inner one clears the pointer and the outer one would collect nothing more.
class TWarningCapture
{
public:
    TWarningCapture()
    {
        s_pCurrent = this;
        m_Previous = qInstallMessageHandler(&TWarningCapture::handle);
    }
    ~TWarningCapture()
    {
        qInstallMessageHandler(m_Previous);
        s_pCurrent = nullptr;
    }
    QStringList lines;

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (s_pCurrent && (type == QtWarningMsg || type == QtCriticalMsg))
            s_pCurrent->lines << message;
    }
    static inline TWarningCapture* s_pCurrent = nullptr;
    QtMessageHandler m_Previous = nullptr;
};

class AnalyserReplies : public ::testing::Test
{
protected:
    // The order follows the dependencies: the generated appearances must have loaded before the
    // factory and the prices can use their manager, the tracking storage needs both of those, and
    // the handler takes them all. That is why these objects are built here and not in the member
    // declarations.
    void SetUp() override
    {
        const auto& set = orvan::test::TGeneratedAppearances::instance();
        ASSERT_TRUE(set.error().isEmpty()) << set.error().toStdString();
        m_pFactory = std::make_shared<appearances::TAppearanceInstanceFactory>(set.manager());
        m_pPrices = std::make_shared<TItemPriceStorage>(set.manager());
        m_pTracking = std::make_shared<TItemTrackingStorage>(m_pFactory, nullptr, m_pPrices);
        // The item id is looked up in the manifest, so the tests follow the generated data. If a
        // key is absent, Qt's JSON classes yield 0 at the end of the chain and report no error.
        m_Watched = static_cast<std::uint16_t>(set.manifest()
                                                   .value("trade_types")
                                                   .toObject()
                                                   .value("npc_goods")
                                                   .toObject()
                                                   .value("npc_sold_single")
                                                   .toInt());
        // kill() fills its loot with this same id. Tracking has to be running before the first
        // kill, or the drops would not be reported.
        ASSERT_TRUE(m_pTracking->startTracking(m_Watched, false, true));
        // Several collaborators are passed as null because these tests do not use them. A new test
        // that calls another handler method must first find out whether it needs one of those.
        m_pHandler = std::make_unique<TCyclopediaProtocolMessageHandler>(
            m_pFactory, m_pClock, m_pTracking, m_pPrices, nullptr, m_pImpact, m_pDamageInput, nullptr, m_pHunting,
            m_pPartyHunt, nullptr, nullptr, nullptr, nullptr, nullptr, set.manager());
    }

    // Each drop is a separate loot entry of the watched item. With 0 drops the message holds just
    // the monster's name.
    pp::GameserverMessageKillTracking kill(const char* monster, int drops) const
    {
        pp::GameserverMessageKillTracking message;
        message.mutable_creature()->set_name(monster);
        for (int i = 0; i < drops; ++i)
            message.add_loot()->set_type_id(m_Watched);
        return message;
    }

    // A clock that stands still makes the party session's start an exact number to compare.
    std::shared_ptr<testsupport::TSettableClockService> m_pClock =
        testsupport::TSettableClockService::atSeconds(1'700'000'000);
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
    std::shared_ptr<TItemPriceStorage> m_pPrices;
    std::shared_ptr<TItemTrackingStorage> m_pTracking;
    std::shared_ptr<TDamageInputStorage> m_pDamageInput = std::make_shared<TDamageInputStorage>();
    std::shared_ptr<TImpactStorage> m_pImpact = std::make_shared<TImpactStorage>();
    std::shared_ptr<THuntingSessionStorage> m_pHunting = std::make_shared<THuntingSessionStorage>(nullptr);
    std::shared_ptr<TPartyHuntStorage> m_pPartyHunt = std::make_shared<TPartyHuntStorage>();
    std::unique_ptr<TCyclopediaProtocolMessageHandler> m_pHandler;
    std::uint16_t m_Watched = 0;
};

TEST_F(AnalyserReplies, KillsCountInTheHuntingSessionAndDropsShareOneIdPerKill)
{
    QSignalSpy kills(m_pHunting.get(), &THuntingSessionStorage::killedMonstersChanged);
    // Receives one id per tracked drop, so the kills with 0, 2 and 1 drops fill it with three ids,
    // the first two equal.
    std::vector<QUuid> ids;
    QObject::connect(m_pTracking.get(), &TItemTrackingStorage::itemDropTracked,
                     [&ids](const TTrackedItem&, const TDroppedLoot& loot) { ids.push_back(loot.killId); });
    // A kill without loot is counted and tracks nothing.
    m_pHandler->handleKillTrackingMessage(kill("Rat", 0));
    EXPECT_EQ(kills.count(), 1);
    EXPECT_TRUE(ids.empty());
    EXPECT_TRUE(m_pTracking->recentDrops().empty());
    m_pHandler->handleKillTrackingMessage(kill("Rat", 2));
    m_pHandler->handleKillTrackingMessage(kill("Rat", 1));
    // Three messages make three kills; the number of drops does not matter to the count.
    EXPECT_EQ(m_pHunting->killedMonsters().at(QStringLiteral("Rat")), 3);
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids[0], ids[1]);
    EXPECT_NE(ids[1], ids[2]);
    // Two null ids would also compare equal above, so the first kill's id is checked to be a real
    // one.
    EXPECT_FALSE(ids[0].isNull());
}

TEST_F(AnalyserReplies, EveryKindOfMonsterCountsUnderItsOwnNameHoweverManyKindsAHuntMeets)
{
    // More kinds than the handler keeps names of, each killed again after the
    // others, with names that differ only past their first bytes or in
    // non-ASCII letters; the drops carry the same names.
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i)
        names.push_back("Cave Rat " + std::to_string(i));
    // These two names share all but the last letter, so a comparison by prefix would merge them.
    // The bytes are UTF-8 and must arrive as one letter, not two.
    names.push_back("Gr\xc3\xbcner Drache");
    names.push_back("Gr\xc3\xbcner Drachen");
    std::vector<QString> dropNames;
    QObject::connect(
        m_pTracking.get(), &TItemTrackingStorage::itemDropTracked,
        [&dropNames](const TTrackedItem&, const TDroppedLoot& loot) { dropNames.push_back(loot.creatureName); });
    // A round goes through all 42 names before one repeats, so 41 other kinds lie between two
    // kills of the same kind. Only the third round has drops, which gives exactly one drop name
    // per kind, in list order.
    for (int round = 1; round <= 3; ++round)
        for (const std::string& name : names)
            m_pHandler->handleKillTrackingMessage(kill(name.c_str(), round == 3 ? 1 : 0));
    const auto& killed = m_pHunting->killedMonsters();
    ASSERT_EQ(killed.size(), names.size());
    for (const std::string& name : names)
        EXPECT_EQ(killed.at(QString::fromStdString(name)), 3) << name;
    // Looks the name up by a literal, so a conversion that went wrong in the same way on both
    // sides would still be noticed.
    EXPECT_EQ(killed.count(QStringLiteral("Gr\u00fcner Drache")), 1u);
    ASSERT_EQ(dropNames.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(dropNames[i], QString::fromStdString(names[i]));
}

TEST_F(AnalyserReplies, DamageTakenReachesTheDamageInputAndAnUnknownElementIsDroppedAndLogged)
{
    pp::GameserverMessageImpactTracking taken;
    taken.set_impact_type(pp::IMPACTMESSAGE_DAMAGE_TAKEN);
    taken.set_amount(40);
    taken.set_damage_type(pp::EDamageType(4));
    taken.set_source_name("Dragon");
    m_pHandler->handleImpactTrackingMessage(taken);
    EXPECT_EQ(m_pDamageInput->sessionDamage(), 40u);
    ASSERT_EQ(m_pDamageInput->sessionDamageBySource().size(), 1u);
    EXPECT_EQ(m_pDamageInput->sessionDamageBySource()[0].sourceName, "Dragon");
    // The totals by type are keyed by the element number, here 4 with the 40 points taken.
    const TDamageByType types{{4, 40}};
    EXPECT_EQ(m_pDamageInput->sessionDamageByType(), types);

    // Element 12 on the wire: kind 2, amount 7, element 12.
    pp::GameserverMessageImpactTracking unknownElement;
    ASSERT_TRUE(unknownElement.ParseFromString(std::string("\x08\x02\x10\x07\x18\x0c", 6)));
    // Starts after the parsing, so only what the handler logs is counted.
    TWarningCapture log;
    m_pHandler->handleImpactTrackingMessage(unknownElement);
    // Still 40 and not 47: the amount of 7 is dropped together with its unknown element.
    EXPECT_EQ(m_pDamageInput->sessionDamage(), 40u);
    EXPECT_EQ(log.lines.size(), 1);

    // Healing and damage done are not the damage input's.
    pp::GameserverMessageImpactTracking healing;
    healing.set_impact_type(pp::IMPACTMESSAGE_HEALING);
    healing.set_amount(9);
    m_pHandler->handleImpactTrackingMessage(healing);
    EXPECT_EQ(m_pDamageInput->sessionDamage(), 40u);
    // The same handler method sends healing to the impact storage, where the 9 points must appear.
    EXPECT_EQ(m_pImpact->sessionHealing(), 9u);
}

// A kind the wire names but the client does not know is no healing, no
// damage done and no damage taken.
TEST_F(AnalyserReplies, AnImpactOfAnUnknownKindChangesNothing)
{
    // Kind 3, amount 9, element 4.
    pp::GameserverMessageImpactTracking unknownKind;
    ASSERT_TRUE(unknownKind.ParseFromString(std::string("\x08\x03\x10\x09\x18\x04", 6)));
    QSignalSpy healing(m_pImpact.get(), &TImpactStorage::healingDataChanged);
    TWarningCapture log;
    m_pHandler->handleImpactTrackingMessage(unknownKind);
    EXPECT_EQ(log.lines.size(), 1);
    // All three totals are checked, because an unknown kind treated as one of the known ones would
    // leave the amount of 9 in one of them.
    EXPECT_EQ(m_pImpact->sessionHealing(), 0u);
    EXPECT_EQ(m_pImpact->sessionDamage(), 0u);
    EXPECT_EQ(m_pDamageInput->sessionDamage(), 0u);
    EXPECT_EQ(healing.count(), 0);
}

TEST_F(AnalyserReplies, ThePartyReportSetsTheStorageAndAnIdenticalReportChangesNothing)
{
    pp::GameserverMessagePartyHuntAnalyser report;
    // The report gives a length and not a start, so the start is worked out from the clock:
    // 1,700,000,000 - 90 = 1,699,999,910.
    report.set_session_duration(90);
    report.set_leader_id(5);
    report.set_price_mode(pp::PARTY_LOOT_PRICE_PARTY_LEADER_PRICES);
    pp::PartyMemberStats* pStats = report.add_member_stats();
    pStats->set_character_id(5);
    pStats->set_is_in_party(true);
    pStats->set_gain(1000);
    pStats->set_waste(250);
    // Names travel in a list of their own and are matched to the statistics by character id.
    report.add_member_names()->set_character_id(5);
    report.mutable_member_names(0)->set_name("Lea");
    // A repeated id keeps its first name.
    report.add_member_names()->set_character_id(5);
    report.mutable_member_names(1)->set_name("Other");
    QSignalSpy start(m_pPartyHunt.get(), &TPartyHuntStorage::sessionStartChanged);
    QSignalSpy lootType(m_pPartyHunt.get(), &TPartyHuntStorage::lootTypeChanged);
    QSignalSpy leader(m_pPartyHunt.get(), &TPartyHuntStorage::partyLeaderIDChanged);
    QSignalSpy data(m_pPartyHunt.get(), &TPartyHuntStorage::partyHuntDataChanged);
    m_pHandler->handlePartyHuntAnalyserMessage(report);
    EXPECT_EQ(m_pPartyHunt->sessionStart(), 1'700'000'000 - 90);
    EXPECT_EQ(m_pPartyHunt->lootType(), 1u);
    EXPECT_EQ(m_pPartyHunt->leaderID(), 5u);
    ASSERT_EQ(m_pPartyHunt->members().size(), 1u);
    EXPECT_EQ(m_pPartyHunt->members()[0].name, "Lea");
    EXPECT_EQ(m_pPartyHunt->members()[0].balance, 750);
    EXPECT_EQ(m_pPartyHunt->totalBalance(), 750);
    // Takes the counts after the first report as the baseline, so the checks below do not depend
    // on how many signals that report caused.
    const int seen[] = {start.count(), lootType.count(), leader.count(), data.count()};
    m_pHandler->handlePartyHuntAnalyserMessage(report);
    // Holds because the clock has not moved: the same length gives the same start. With a running
    // clock the start would shift between two equal reports.
    EXPECT_EQ(start.count(), seen[0]);
    EXPECT_EQ(lootType.count(), seen[1]);
    EXPECT_EQ(leader.count(), seen[2]);
    // The looked-up names differ from the report's empty ones: the members
    // are set anew.
    EXPECT_EQ(data.count(), seen[3] + 1);

    // Price mode 2 on the wire keeps the leader's prices chosen before.
    pp::GameserverMessagePartyHuntAnalyser unknownMode = report;
    // The known mode is removed first, because otherwise it would still be present in the bytes
    // and the message would simply repeat mode 1. Appending an encoded field to a serialised
    // message is valid protobuf and adds it to the parsed result.
    unknownMode.clear_price_mode();
    std::string bytes = unknownMode.SerializeAsString() + std::string("\x18\x02", 2);
    ASSERT_TRUE(unknownMode.ParseFromString(bytes));
    m_pHandler->handlePartyHuntAnalyserMessage(unknownMode);
    // The stored mode stays at 1 and is not reset to a default, and no change is signalled.
    EXPECT_EQ(m_pPartyHunt->lootType(), 1u);
    EXPECT_EQ(lootType.count(), seen[1]);
}

} // namespace
} // namespace orvan::cyclopedia
