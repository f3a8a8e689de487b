// The character-information storage (presence, page numbers, the records it
// builds, resets), the two statistics providers and the creature tracker's
// handler.
#include "cyclopedia/bestiarytrackerprotocolmessagehandler.h"
#include "cyclopedia/characterinfostorage.h"
#include "cyclopedia/creaturetrackerstorage.h"
#include "cyclopedia/playerstatisticsproviders.h"
#include "protobuf/protocol/gameclient_stash.pb.h"
#include "protobuf/protocol/gameserver_analysers.pb.h"
#include "protobuf/protocol/types_bestiary.pb.h"
#include "protobuf/protocol/types_character.pb.h"
#include "protobuf/protocol/types_general.pb.h"
#include "protobuf/protocol/types_outfit.pb.h"
#include "protobuf/protocol/types_social.pb.h"
#include "staticdata/staticdata.h"

#include <gtest/gtest.h>

using namespace orvan;
using namespace orvan::cyclopedia;
namespace pp = orvan::protobuf::protocol;
using EPage = ECharacterInfoDataType;

namespace {

// Runs the work and returns the pages announced meanwhile, in order and with repeats, so a
// comparison also catches an extra signal. The work must not throw, as the disconnect would then
// be skipped.
std::vector<EPage> updatesOf(TCharacterInfoStorage& storage, const std::function<void()>& work)
{
    std::vector<EPage> pages;
    const auto connection =
        QObject::connect(&storage, &TCharacterInfoStorage::infoUpdated, [&](EPage page) { pages.push_back(page); });
    work();
    // The lambda refers to the local vector, while the storage lives on in the caller. Without
    // this line a later change would write into a vector that no longer exists.
    QObject::disconnect(connection);
    return pages;
}

} // namespace

TEST(CharacterInfoStorage, PresenceAndPageNumbers)
{
    TCharacterInfoStorage storage;
    // A new storage has none of the pages 0 to 12, so presence has to come from a setter.
    for (int page = 0; page <= 12; ++page)
        EXPECT_FALSE(storage.hasInfo(EPage(page))) << page;

    // An empty deaths list still counts as present and keeps its pages.
    EXPECT_EQ(updatesOf(storage, [&] { storage.setDeaths({}, 2, 4); }), std::vector{EPage::Deaths});
    EXPECT_TRUE(storage.hasInfo(EPage::Deaths));
    EXPECT_EQ(storage.currentPage(EPage::Deaths), 2);
    EXPECT_EQ(storage.numberOfPages(EPage::Deaths), 4);
    // Resetting the one page drops its list but not its page numbers.
    storage.resetInfo(EPage::Deaths);
    EXPECT_FALSE(storage.hasInfo(EPage::Deaths));
    EXPECT_EQ(storage.currentPage(EPage::Deaths), 2);
    EXPECT_EQ(storage.numberOfPages(EPage::Deaths), 4);
    // Filled again so that the full reset at the end has a present list to drop and 4 pages to
    // bring back to 1.
    storage.setDeaths({}, 2, 4);
    // Out-of-range numbers are kept within range: at least one page, the
    // current one among them.
    storage.setKills({{5, "k", 1}}, 9, 0);
    EXPECT_EQ(storage.numberOfPages(EPage::Kills), 1);
    EXPECT_EQ(storage.currentPage(EPage::Kills), 1);
    // The other end of the range: page 0 of 3 becomes page 1 of 3.
    storage.setKills({}, 0, 3);
    EXPECT_EQ(storage.currentPage(EPage::Kills), 1);
    EXPECT_EQ(storage.numberOfPages(EPage::Kills), 3);
    // Items have not been set yet, so the 1 is the starting value. Their setter takes no page
    // numbers and leaves it at 1.
    EXPECT_EQ(storage.numberOfPages(EPage::Items), 1);
    storage.setItems({});
    EXPECT_EQ(storage.numberOfPages(EPage::Items), 1);

    // Account information belongs to the general-statistics page.
    pp::CharacterInfoAccountInfos account;
    account.set_can_show_account_info(true);
    account.set_loyalty_title("Guardian");
    // The message gives a badge an id and a name and no word on its state. The record built from
    // it marks the badge as both unlocked and visible.
    pp::FriendAccountSearchBadgeInfo* pBadge = account.add_badges();
    pBadge->set_badge_id(7);
    pBadge->set_badge_name("Veteran");
    // The signal names the general statistics, and hasInfo stays false for the account page even
    // after the data has arrived. To learn whether it is there, ask accountInfos() itself, as the
    // end of this test does.
    EXPECT_EQ(updatesOf(storage, [&] { storage.setAccountInfos(account); }), std::vector{EPage::GeneralStats});
    EXPECT_FALSE(storage.hasInfo(EPage::AccountInfos));
    ASSERT_EQ(storage.accountInfos()->badges.size(), 1u);
    EXPECT_EQ(storage.accountInfos()->badges[0].name, "Veteran");
    EXPECT_TRUE(storage.accountInfos()->badges[0].isUnlocked);
    EXPECT_TRUE(storage.accountInfos()->badges[0].isVisible);

    // A full reset leaves the account information and resets the pages.
    storage.resetAllInfo();
    EXPECT_FALSE(storage.hasInfo(EPage::Deaths));
    EXPECT_EQ(storage.numberOfPages(EPage::Deaths), 1);
    EXPECT_EQ(storage.numberOfPages(EPage::Kills), 1);
    ASSERT_TRUE(storage.accountInfos());
    EXPECT_EQ(storage.accountInfos()->loyaltyTitle, "Guardian");
}

TEST(CharacterInfoStorage, StorePurchasesOutfitsAndTitles)
{
    TCharacterInfoStorage storage;
    pp::CharacterInfoStorePurchases purchases;
    // One above the largest value of a byte. Wrapping would give 0 slots, while the record must
    // hold 255.
    purchases.set_prey_slots(256);
    purchases.set_hirelings(2);
    for (const int job : {pp::BANKER, pp::STEWARD})
        purchases.add_hireling_jobs(pp::EHirelingJob(job));
    // A job number the table lacks keeps its place with an empty text.
    purchases.mutable_hireling_jobs()->Add(4);
    pp::CharacterInfoHouseItemDetail* pItem = purchases.add_house_items();
    // 0x10000 + 20 is 65556. An object type is cut to its low 16 bits, giving 20, whereas a count
    // is held at its maximum: an id and an amount follow different rules in the same record.
    pItem->set_object_type_id(0x10000u + 20);
    pItem->set_name("chair");
    pItem->set_count(3);
    EXPECT_EQ(updatesOf(storage, [&] { storage.setStorePurchases(purchases); }), std::vector{EPage::StorePurchases});
    const auto pRecord = storage.storePurchases();
    EXPECT_EQ(pRecord->preySlots, 255) << "a count saturates";
    // The record holds text keys in the order of the message. The unknown third job keeps its
    // empty place, so the positions still match the jobs that were sent.
    EXPECT_EQ(pRecord->hirelingJobs,
              QStringList({"charinfo_hireling_job_banker", "charinfo_hireling_job_steward", QString()}));
    ASSERT_EQ(pRecord->houseItems.size(), 1u);
    EXPECT_EQ(pRecord->houseItems[0].objectType, 20);

    pp::CharacterInfoOutfitsMountsSummonSkins outfits;
    pp::AvailableOutfitData* pOutfit = outfits.add_outfits();
    pOutfit->set_look_type(130);
    pOutfit->set_addons(3);
    pOutfit->set_source(pp::QUEST);
    // The colour 300 does not fit a byte and becomes 300 - 256 = 44. It is cut, not held at 255 as
    // the prey slots are.
    outfits.mutable_outfit_colors()->set_head(300);
    pp::AvailableOutfitData* pMount = outfits.add_mounts();
    pMount->set_look_type(400);
    pMount->set_source(pp::STORE);
    EXPECT_EQ(updatesOf(storage, [&] { storage.setOutfitsMountsSummonSkins(outfits); }),
              std::vector{EPage::OutfitsMountsSummons});
    const auto pOutfits = storage.outfitsMountsSummonSkins();
    EXPECT_EQ(pOutfits->outfits[0].source, EOutfitMountSummonSkinSource::Quest);
    EXPECT_EQ(pOutfits->outfits[0].addons, 3);
    EXPECT_EQ(pOutfits->outfitHead, 300 & 0xFF) << "a colour index keeps its low bits";
    EXPECT_EQ(pOutfits->mounts[0].source, EOutfitMountSummonSkinSource::Store);

    // An entry without a known source keeps the stored record.
    pp::CharacterInfoOutfitsMountsSummonSkins broken = outfits;
    // The skin has a look type but no source. Everything else is a copy of the good message, so
    // this one entry must be what causes the refusal.
    broken.mutable_summon_skins()->Add()->set_look_type(5);
    // The conversion has to fail before the stored record is replaced; otherwise the comparison
    // below would find a new or half-filled one.
    EXPECT_THROW(storage.setOutfitsMountsSummonSkins(broken), std::runtime_error);
    EXPECT_EQ(storage.outfitsMountsSummonSkins(), pOutfits);

    pp::CharacterInfoTitles titles;
    // 0x101 is 257 and is kept as 1; the 0x102 below becomes 2. Title ids are cut to their low
    // byte, so the current title and the list stay comparable with each other.
    titles.set_current_title_id(0x101);
    pp::CharacterTitle* pTitle = titles.add_titles();
    pTitle->set_title_id(0x102);
    pTitle->set_name("Hero");
    pTitle->set_is_unlocked(true);
    EXPECT_EQ(updatesOf(storage, [&] { storage.setCharacterTitles(titles); }), std::vector{EPage::Titles});
    EXPECT_EQ(storage.characterTitles()->currentTitleId, 1);
    EXPECT_EQ(storage.characterTitles()->titles[0].titleId, 2);

    // Single resets: titles are only cleared with everything.
    storage.resetInfo(EPage::Titles);
    EXPECT_TRUE(storage.hasInfo(EPage::Titles));
    storage.resetInfo(EPage::StorePurchases);
    EXPECT_FALSE(storage.hasInfo(EPage::StorePurchases));
    storage.resetAllInfo();
    EXPECT_FALSE(storage.hasInfo(EPage::Titles));
}

TEST(PlayerStatisticsProviders, GeneralStatisticsAnswerTheRowsFromTheMessage)
{
    {
        // No skills: every skill row is all zero.
        TGeneralPlayerStatisticsProvider empty(std::make_unique<pp::CharacterInfoGeneralStatistics>());
        // Covers each row type from 1 to 28 in turn. A row that cannot be answered gives a zero
        // record, not an error.
        for (int type = 1; type <= 28; ++type)
            EXPECT_EQ(empty.getSkill(type), game::TPlayerSkillRecord{}) << type;
    }
    auto pMessage = std::make_unique<pp::CharacterInfoGeneralStatistics>();
    // The values here and in the next two lines are too large for the types they are read into:
    // 70,000 is held at 65,535, and 300 and 400 are both held at 255.
    pMessage->set_level(70'000);
    pMessage->set_level_percent(300);
    pMessage->set_general_value_17(400);
    // These four numbers are percentages that the provider turns into factors by dividing by 100:
    // 100, 0, 50 and 150 are read back as 1.0, 0.0, 0.5 and 1.5, in this order.
    pMessage->set_general_value_4(100);
    pMessage->set_general_value_6(0);
    pMessage->set_general_value_7(50);
    pMessage->set_general_value_8(150);
    pMessage->set_hit_points(500);
    pMessage->mutable_capacity()->set_level(40'000);
    pMessage->mutable_capacity()->set_base_level(39'000);
    // The pair fills the speed record: 220 is its first value, and the base of 210 appears twice,
    // as the second and the third.
    pMessage->mutable_general_pair_21()->set_level(220);
    pMessage->mutable_general_pair_21()->set_base_level(210);
    pMessage->set_food_time(600);
    pMessage->set_general_flag_10(true);
    // An entry without its skill id: the leech and critical rows never take it.
    pMessage->add_skills()->mutable_skill()->set_level(7);
    // The base is one below the level, so a record that mixed up the two would be noticed. The
    // lambda reaches the message through the pMessage variable and so can be used just until that
    // is moved into the provider.
    const auto skill = [&](pp::ECharacterInfoSkillType type, std::uint32_t level) {
        pp::CharacterInfoSkill* pSkill = pMessage->add_skills();
        pSkill->set_skill_type(type);
        pSkill->mutable_skill()->set_level(level);
        pSkill->mutable_skill()->set_base_level(level - 1);
        pSkill->mutable_skill()->set_progress(12.5f);
    };
    skill(pp::CHARACTERINFO_SKILLTYPE_FIST, 11);
    // Two club entries with levels far apart: the answer 9 shows that the search stops at the
    // first match, where 99 would mean that the later one replaced it.
    skill(pp::CHARACTERINFO_SKILLTYPE_CLUB, 9);
    skill(pp::CHARACTERINFO_SKILLTYPE_CLUB, 99);
    pp::CharacterInfoMagicSkillBoost* pBoost = pMessage->add_magic_boosts();
    pBoost->set_damage_type(pp::TYPE_ICE);
    pBoost->set_boost(2);
    // The provider takes over the message, and pMessage is null from here on. Everything the rows
    // are to find must have been filled in before this line.
    const TGeneralPlayerStatisticsProvider provider(std::move(pMessage));

    EXPECT_EQ(provider.getLevel(), 65'535);
    EXPECT_EQ(provider.getLevelPercent(), 255);
    EXPECT_EQ(provider.getSoulpoints(), 255);
    EXPECT_EQ(provider.getExperienceGainInfo(), (game::TExperienceGainInfo{1.0, 0.0, 0.5, 1.5}));
    EXPECT_EQ(provider.getHitpoints(), 500u);
    EXPECT_EQ(provider.getTotalCapacity(), 40'000u);
    EXPECT_EQ(provider.getBaseCapacity(), 39'000u);
    EXPECT_EQ(provider.getSpeedInfo(), (game::TPlayerSpeedInfo{220, 210, 210, 0.0}));
    EXPECT_EQ(provider.getFoodTime(), std::chrono::seconds(600));
    // The row types map to the protocol's skill ids in their own order, and
    // the first of two entries wins.
    EXPECT_EQ(provider.getSkill(game::skilltype::fistFighting), (game::TPlayerSkillRecord{11, 10, 0, 12.5}));
    EXPECT_EQ(provider.getSkill(game::skilltype::clubFighting).level, 9);
    // The general message gives these four rows no entry of their own. They must come out as zero
    // and not pick up the entry that was added without a skill type.
    for (const qint32 type : {game::skilltype::criticalHitChance, game::skilltype::criticalExtraDamage,
                              game::skilltype::lifeLeech, game::skilltype::manaLeech})
        EXPECT_EQ(provider.getSkill(type), game::TPlayerSkillRecord{}) << type;
    EXPECT_EQ(provider.getOnslaught(), game::TPlayerSkillRecord{});
    {
        // The four extra skills are the combat page's: the skills rows, which
        // read the page through the interface, find them all zero here.
        const game::IPlayerDataProvider& rows = provider;
        for (const game::TPlayerSkillRecord& extra :
             {rows.getOnslaught(), rows.getRuse(), rows.getMomentum(), rows.getTranscendence()})
            EXPECT_EQ(extra, game::TPlayerSkillRecord{});
    }
    EXPECT_TRUE(provider.isXpBoostOffered());
    // The boost is listed under the element's number, 4 for ice, with its amount of 2.
    EXPECT_EQ(provider.getSpecialMagicSkillBoosts(), (game::TSpecialMagicSkillBoosts{{4u, 2}}));

    // A boost without a known element refuses the page.
    auto pBroken = std::make_unique<pp::CharacterInfoGeneralStatistics>();
    // The boost has an amount but no damage type. The check happens in the constructor, so no
    // provider comes into being for such a page.
    pBroken->add_magic_boosts()->set_boost(1);
    EXPECT_THROW(TGeneralPlayerStatisticsProvider{std::move(pBroken)}, std::runtime_error);
}

TEST(PlayerStatisticsProviders, CombatStatisticsFeedTheCombatRows)
{
    auto pMessage = std::make_unique<pp::CharacterInfoCombatStatistics>();
    // The chance is 10.5 on a base of 5.0. In the record the third value is 5.0 as well, equal to
    // the base and not to the difference of 5.5.
    pMessage->mutable_critical_hit_chance()->set_value(10.5f);
    pMessage->mutable_critical_hit_chance()->set_base_value(5.0f);
    // This and the four values below are given without a base. Each has a number of its own, so a
    // getter that read its neighbour's field would fail.
    pMessage->mutable_mana_leech()->set_value(2.0f);
    pMessage->mutable_onslaught()->set_value(1.0f);
    pMessage->mutable_ruse()->set_value(2.5f);
    pMessage->mutable_momentum()->set_value(3.0f);
    pMessage->mutable_transcendence()->set_value(4.5f);
    pMessage->set_cleave_percent(12);
    pMessage->set_magic_shield_capacity_flat(300);
    pMessage->set_magic_shield_capacity_percent(4);
    pMessage->set_perfect_shot_damage_range_3(45);
    pMessage->set_damage_reflection(7);
    pp::ConcoctionInformation* pConcoction = pMessage->add_concoctions();
    pConcoction->set_object_type_id(0x10000u + 36);
    // Larger than a signed 32-bit number can hold, 2,147,483,647. The entry has to keep it in a
    // wider type, or the remaining time would turn negative.
    pConcoction->set_seconds_remaining(4'000'000'000u);
    const TCombatPlayerStatisticsProvider provider(std::move(pMessage));

    EXPECT_EQ(provider.getSkill(game::skilltype::criticalHitChance), (game::TPlayerSkillRecord{10.5, 5.0, 5.0, 0.0}));
    EXPECT_EQ(provider.getSkill(game::skilltype::manaLeech).level, 2.0);
    // Sword fighting has no value on this page and gives the zero record, as an unknown row does
    // on the general page.
    EXPECT_EQ(provider.getSkill(game::skilltype::swordFighting), game::TPlayerSkillRecord{});
    EXPECT_EQ(provider.getOnslaught().level, 1.0);
    EXPECT_EQ(provider.getRuse().level, 2.5);
    EXPECT_EQ(provider.getMomentum().level, 3.0);
    EXPECT_EQ(provider.getTranscendence().level, 4.5);
    // Without experience data the first and last factors are 1.0 and not 0.0, so a calculation
    // that multiplies by them is left unchanged.
    EXPECT_EQ(provider.getExperienceGainInfo(), (game::TExperienceGainInfo{1.0, 0.0, 0.0, 1.0}));
    EXPECT_EQ(provider.getLevel(), 0);
    EXPECT_FALSE(provider.isXpBoostOffered());
    const auto concoctions = provider.getConcoctions();
    ASSERT_EQ(concoctions.size(), 1u);
    EXPECT_EQ(concoctions[0].objectTypeId, 36);
    EXPECT_EQ(concoctions[0].secondsRemaining, 4'000'000'000);

    // The page carries no character values: every one the skills rows could
    // ask for through the interface is zero, with or without statistics.
    const game::IPlayerDataProvider& playerData = provider;
    // Built without a message. It goes through the same checks as the filled provider, so each
    // getter has to cope with having no statistics behind it.
    const TCombatPlayerStatisticsProvider none;
    // The cast gives both elements of the braced list the same pointer type, which the loop needs
    // to deduce what it runs over.
    for (const game::IPlayerDataProvider* pData : {&playerData, static_cast<const game::IPlayerDataProvider*>(&none)}) {
        const game::IPlayerDataProvider& data = *pData;
        EXPECT_EQ(data.getHitpoints(), 0u);
        EXPECT_EQ(data.getMaxHitpoints(), 0u);
        EXPECT_EQ(data.getMana(), 0u);
        EXPECT_EQ(data.getMaxMana(), 0u);
        EXPECT_EQ(data.getSoulpoints(), 0);
        EXPECT_EQ(data.getSpeedInfo(), game::TPlayerSpeedInfo{});
        EXPECT_EQ(data.getExperience(), 0);
        EXPECT_EQ(data.getLevel(), 0);
        EXPECT_EQ(data.getLevelPercent(), 0);
        EXPECT_EQ(data.getFreeCapacity(), 0u);
        EXPECT_EQ(data.getTotalCapacity(), 0u);
        EXPECT_EQ(data.getBaseCapacity(), 0u);
        EXPECT_TRUE(data.getSpecialMagicSkillBoosts().empty());
        EXPECT_EQ(data.getStaminaMinutes(), 0u);
        EXPECT_EQ(data.getFoodTime(), std::chrono::seconds(0));
        EXPECT_EQ(data.getOfflineTrainingTime(), std::chrono::minutes(0));
        EXPECT_EQ(data.getExperienceBoostTimeLeft(), std::chrono::seconds(0));
        EXPECT_FALSE(data.isXpBoostOffered());
    }
    EXPECT_EQ(static_cast<const game::IPlayerDataProvider&>(none).getSkill(game::skilltype::criticalHitChance),
              game::TPlayerSkillRecord{});
    EXPECT_EQ(none.attackValue(), 0u);

    // The skills rows 29 to 37 find the integer statistics by a cast of the
    // player data they are given.
    const auto* pStatistics = dynamic_cast<const game::ICombatStatisticsProvider*>(&playerData);
    ASSERT_NE(pStatistics, nullptr);
    EXPECT_EQ(pStatistics->cleavePercent(), 12);
    EXPECT_EQ(pStatistics->magicShieldFlatBonus(), 300);
    EXPECT_EQ(pStatistics->magicShieldPercentBonus(), 4);
    // Range 3 was filled with 45. Range 6 was not, and asking for it gives 0.
    EXPECT_EQ(pStatistics->perfectShotExtraDamage(3), 45);
    EXPECT_EQ(pStatistics->perfectShotExtraDamage(6), 0);
    EXPECT_EQ(pStatistics->damageReflection(), 7);
}

TEST(PlayerStatisticsProviders, CombatStatisticsGiveThePageItsValuesAndTellAMissingTypeFromTypeZero)
{
    auto pMessage = std::make_unique<pp::CharacterInfoCombatStatistics>();
    pMessage->set_current_blessings(3);
    pMessage->set_max_blessings(7);
    // Needs the full unsigned 32 bits; a signed type on the way would turn it negative.
    pMessage->set_attack_value(4'000'000'000u);
    pMessage->set_special_attack_conversion_percent(10);
    pMessage->set_special_attack_damage_type(pp::TYPE_PHYSICAL); // type 0, yet given
    pMessage->set_armor_value(31);
    pMessage->set_defense_value(29);
    pMessage->set_mitigation_percent(12.5);
    pp::EquipmentDamageReduction* pTyped = pMessage->add_damage_reductions();
    pTyped->set_damage_type(pp::TYPE_ICE);
    pTyped->set_reduction(-250);
    // This reduction has an amount but no damage type. It must stay in the list with an empty
    // type, unlike a magic boost without its element, which makes the general page throw.
    pMessage->add_damage_reductions()->set_reduction(800);
    const TCombatPlayerStatisticsProvider provider(std::move(pMessage));

    EXPECT_EQ(provider.currentBlessings(), 3u);
    EXPECT_EQ(provider.maxBlessings(), 7u);
    EXPECT_EQ(provider.attackValue(), 4'000'000'000u);
    // No attack type was set, so the answer is empty. The special attack's type was set to 0 and
    // gives an optional that holds 0, which means callers have to test for presence and not for
    // zero.
    EXPECT_EQ(provider.attackDamageType(), std::nullopt);
    EXPECT_EQ(provider.specialAttackConversionPercent(), 10u);
    EXPECT_EQ(provider.specialAttackDamageType(), std::optional<int>(pp::TYPE_PHYSICAL));
    EXPECT_EQ(provider.armorValue(), 31u);
    EXPECT_EQ(provider.defenseValue(), 29u);
    EXPECT_DOUBLE_EQ(provider.mitigationPercent(), 12.5);
    const std::vector<TDamageReductionEntry> reductions = provider.getDamageReductions();
    ASSERT_EQ(reductions.size(), 2u);
    EXPECT_EQ(reductions[0].damageType, std::optional<int>(pp::TYPE_ICE));
    // The amount is in hundredths of a percent and keeps its sign: -250 stands for -2.5 percent,
    // and the 800 of the next entry for 8 percent.
    EXPECT_EQ(reductions[0].hundredthsOfPercent, -250);
    EXPECT_EQ(reductions[1].damageType, std::nullopt);
    EXPECT_EQ(reductions[1].hundredthsOfPercent, 800);

    // An empty page reads as all zero, without types.
    const TCombatPlayerStatisticsProvider empty(nullptr);
    EXPECT_EQ(empty.attackValue(), 0u);
    EXPECT_EQ(empty.specialAttackDamageType(), std::nullopt);
    EXPECT_TRUE(empty.getDamageReductions().empty());
}

TEST(BestiaryTrackerHandler, EachKindReplacesItsListWithNamesFromItsTable)
{
    // The monster and the boss are in separate tables under different ids, so a name can be found
    // just when the handler looks in the table that belongs to the tracker type.
    staticdata::TStaticData data;
    data.monsters.push_back({1001, QStringLiteral("cave rat"), 21, 0, {}, false});
    data.bosses.push_back({5001, QStringLiteral("the old queen"), 22, 0, {}, false});
    staticdata::installStaticData(data);
    auto pStorage = std::make_shared<TCreatureTrackerStorage>();
    TBestiaryTrackerProtocolMessageHandler handler(pStorage);

    std::vector<std::string> requests;
    QObject::connect(&handler, &TBestiaryTrackerProtocolMessageHandler::sendTrackBestiaryRace,
                     [&](const pp::GameclientMessageTrackBestiaryRace& request) {
                         // Keeps the serialized request, so the comparison below covers the whole
                         // message and not single fields picked by hand.
                         requests.push_back(request.SerializeAsString());
                     });
    handler.trackBestiaryRace(1001, false);
    pp::GameclientMessageTrackBestiaryRace expected;
    expected.set_race_id(1001);
    expected.set_tracked(false);
    EXPECT_EQ(requests, std::vector{expected.SerializeAsString()});

    pp::GameserverMessageBestiaryTracker monsters;
    monsters.set_tracker_type(pp::CREATURE_TRACKER_TYPE_BESTIARY);
    pp::BestiaryTrackerEntry* pRat = monsters.add_entries();
    pRat->set_race_id(1001);
    // More than 16 bits can hold, and kept in full as the current kills. The third threshold below
    // is stored in a narrower type, so its 70,000 is held at 65,535.
    pRat->set_current_kills(100'000);
    pRat->set_kills_for_details_1(0x0111);
    pRat->set_kills_for_details_2(0x0222);
    pRat->set_kills_for_details_3(70'000);
    pRat->set_is_fully_unlocked(true);
    // Race 1999 is in neither table. The row is kept with an empty name, and its unlocked flag,
    // which is not set, reads as false.
    monsters.add_entries()->set_race_id(1999);
    handler.handleBestiaryTrackerMessage(monsters);

    pp::GameserverMessageBestiaryTracker bosses;
    bosses.set_tracker_type(pp::CREATURE_TRACKER_TYPE_BOSSTIARY);
    bosses.add_entries()->set_race_id(5001);
    QStringList seen;
    // Connected after the monster message was handled, so the log holds just what the boss message
    // causes.
    QObject::connect(pStorage.get(), &TCreatureTrackerStorage::trackedBossesChanged, [&] { seen << "bosses"; });
    QObject::connect(pStorage.get(), &TCreatureTrackerStorage::canTrackMoreBossesChanged, [&] { seen << "more"; });
    handler.handleBestiaryTrackerMessage(bosses);

    // The boss message has been handled by now, and both monster rows are still there: each kind
    // replaces its own list and leaves the other alone.
    ASSERT_EQ(pStorage->trackedMonsters().size(), 2u);
    EXPECT_EQ(pStorage->trackedMonsters()[0].name, "Cave Rat");
    EXPECT_EQ(pStorage->trackedMonsters()[0].currentKills, 100'000u);
    EXPECT_EQ(pStorage->trackedMonsters()[0].killsForDetails1, 0x0111);
    EXPECT_EQ(pStorage->trackedMonsters()[0].killsForDetails2, 0x0222);
    EXPECT_EQ(pStorage->trackedMonsters()[0].killsForDetails3, 65'535);
    EXPECT_TRUE(pStorage->trackedMonsters()[0].fullyUnlocked);
    EXPECT_FALSE(pStorage->trackedMonsters()[1].fullyUnlocked);
    EXPECT_EQ(pStorage->trackedMonsters()[1].name, QString()) << "a race the table lacks";
    ASSERT_EQ(pStorage->trackedBosses().size(), 1u);
    EXPECT_EQ(pStorage->trackedBosses()[0].name, "The Old Queen");
    // A boss list gives two signals, the list first and then whether more bosses can be tracked. A
    // listener to the second one can already read the new list.
    EXPECT_EQ(seen, QStringList({"bosses", "more"}));

    // An empty list empties only its kind, and still announces.
    pp::GameserverMessageBestiaryTracker empty;
    empty.set_tracker_type(pp::CREATURE_TRACKER_TYPE_BESTIARY);
    handler.handleBestiaryTrackerMessage(empty);
    EXPECT_TRUE(pStorage->trackedMonsters().empty());
    EXPECT_EQ(pStorage->trackedBosses().size(), 1u);
    // A kind the reader could not take (left unset) is not the bestiary's.
    handler.handleBestiaryTrackerMessage(pp::GameserverMessageBestiaryTracker());
    // The message had no type and no entries. It was taken as a boss list, and being empty it
    // cleared the boss that the check before it still found, so this step has to come last.
    EXPECT_TRUE(pStorage->trackedBosses().empty());
    // The table is shared by the whole process, and this test has no fixture to clear it.
    staticdata::installStaticData({});
}
