/*
 * Turns the server's character pages into plain records and keeps the last one of each kind. A
 * setter builds or takes over a whole page, puts it into its member and then emits infoUpdated, so
 * a slot that runs on the signal already reads the new data through the getters. Pages held by
 * shared pointer are replaced by a new object and not edited, so a reader with the old pointer
 * keeps a consistent snapshot. The achievement record differs: the constructor makes it once, and
 * it is reset and completed in place.
 */
#include "cyclopedia/characterinfostorage.h"

#include "cyclopedia/monsterrace.h"
#include "cyclopedia/playerstatisticsproviders.h"
#include "protobuf/protocol/types_character.pb.h"
#include "protobuf/protocol/types_outfit.pb.h"
#include "protobuf/protocol/types_social.pb.h"

#include <stdexcept>

namespace orvan::cyclopedia {

namespace pp = protobuf::protocol;
using EPage = ECharacterInfoDataType;

namespace {

// QString::fromStdString reads the bytes as UTF-8; malformed sequences become replacement
// characters and raise no error.
QString fromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// qtTrId looks the text up with the translators installed at the time of the call, and the result
// is stored as text. A later change of language therefore does not reach a record that already
// exists.
QString hirelingJobText(int job)
{
    switch (job) {
    case pp::BANKER:
        return qtTrId("charinfo_hireling_job_banker");
    case pp::TRADER:
        return qtTrId("charinfo_hireling_job_trader");
    case pp::COOK:
        return qtTrId("charinfo_hireling_job_cook");
    case pp::STEWARD:
        return qtTrId("charinfo_hireling_job_steward");
    default:
        // An unknown job gives an empty text and no exception, so it still takes its place in
        // hirelingJobs.
        return {};
    }
}

// Stricter than hirelingJobText: a single entry with an unknown source makes the conversion of the
// whole message fail, because nothing between here and setOutfitsMountsSummonSkins catches the
// exception.
EOutfitMountSummonSkinSource sourceOf(const pp::AvailableOutfitData& entry)
{
    // A source the reader could not take arrives unset.
    if (!entry.has_source())
        throw std::runtime_error("unhandled enum value");
    // The check above has to come first: an unset field reads as its default value and could pass
    // for a real source.
    switch (entry.source()) {
    case pp::STANDARD:
        return EOutfitMountSummonSkinSource::Standard;
    case pp::QUEST:
        return EOutfitMountSummonSkinSource::Quest;
    case pp::STORE:
        return EOutfitMountSummonSkinSource::Store;
    }
    // A value that matches no case falls out of the switch and ends here.
    throw std::runtime_error("unhandled enum value");
}

// TRecord has to be an aggregate with the type, name, offer id and source in this order, since the
// braces below fill it by position.
template <class TRecord>
std::vector<TRecord> mountsOrSkins(const google::protobuf::RepeatedPtrField<pp::AvailableOutfitData>& entries)
{
    std::vector<TRecord> result;
    result.reserve(std::size_t(entries.size()));
    // The mask keeps the low 16 bits of the look type: 65537 would be stored as 1.
    for (const pp::AvailableOutfitData& entry : entries)
        result.push_back({std::uint16_t(entry.look_type() & 0xFFFFu), fromUtf8(entry.name()), entry.store_offer_id(),
                          sourceOf(entry)});
    return result;
}

// Works for message types with name() and count(). The count is capped before it becomes signed:
// 3000000000 is stored as 2147483647, where a bare cast would turn it negative.
template <class TEntry>
std::vector<TNameAndCount> namesAndCounts(const google::protobuf::RepeatedPtrField<TEntry>& entries)
{
    std::vector<TNameAndCount> result;
    result.reserve(std::size_t(entries.size()));
    for (const TEntry& entry : entries)
        result.push_back({fromUtf8(entry.name()), std::int32_t(std::min<std::uint32_t>(entry.count(), INT32_MAX))});
    return result;
}

} // namespace

// Achievements exist from the start, so achievementStorage() can be used before a page has
// arrived; the other pages begin empty.
TCharacterInfoStorage::TCharacterInfoStorage(QObject* pParent)
    : QObject(pParent)
    , m_pAchievements(std::make_shared<TAchievementStorage>())
{
}

TCharacterInfoStorage::~TCharacterInfoStorage() = default;

// Tells whether a page has arrived, not whether it holds anything: after setDeaths with an empty
// list the deaths page still counts as present.
bool TCharacterInfoStorage::hasInfo(ECharacterInfoDataType dataType) const
{
    switch (dataType) {
    case EPage::Character:
        return m_BaseInformation.has_value();
    case EPage::GeneralStats:
        return bool(m_pGeneral);
    case EPage::CombatStats:
        return bool(m_pCombat);
    case EPage::Deaths:
        return m_Deaths.has_value();
    case EPage::Kills:
        return m_Kills.has_value();
    case EPage::Items:
        return m_Items.has_value();
    case EPage::InspectCharacter:
        return m_InspectedItems.has_value();
    case EPage::Achievements:
        // The record exists at all times, so its completion flag and not the pointer decides.
        return m_pAchievements->isComplete();
    case EPage::OutfitsMountsSummons:
        return bool(m_pOutfitsMountsSummonSkins);
    case EPage::StorePurchases:
        return bool(m_pStorePurchases);
    case EPage::Titles:
        return bool(m_pTitles);
    default:
        return false;
    }
}

// Without a page this returns a default record with empty texts and level 0; hasInfo tells that
// case apart from real data.
TCharacterInfoBaseData TCharacterInfoStorage::baseInformation() const
{
    return m_BaseInformation.value_or(TCharacterInfoBaseData{});
}

// Before the first reply the deaths and kills pages also give 1, the default of
// TCharacterInfoPages.
std::int32_t TCharacterInfoStorage::currentPage(ECharacterInfoDataType dataType) const
{
    if (dataType == EPage::Deaths)
        return m_DeathPages.currentPage;
    if (dataType == EPage::Kills)
        return m_KillPages.currentPage;
    return 1;
}

std::int32_t TCharacterInfoStorage::numberOfPages(ECharacterInfoDataType dataType) const
{
    if (dataType == EPage::Deaths)
        return m_DeathPages.numberOfPages;
    if (dataType == EPage::Kills)
        return m_KillPages.numberOfPages;
    return 1;
}

void TCharacterInfoStorage::setBaseInformation(TCharacterInfoBaseData data)
{
    // Nothing is compared with the stored data, so an equal page is announced as well.
    m_BaseInformation = std::move(data);
    emit infoUpdated(EPage::Character);
}

// Ownership of the message passes to a new provider; a provider handed out earlier keeps its own
// message.
void TCharacterInfoStorage::setGeneralStatistics(std::unique_ptr<pp::CharacterInfoGeneralStatistics> pStatistics)
{
    m_pGeneral = std::make_shared<TGeneralPlayerStatisticsProvider>(std::move(pStatistics));
    emit infoUpdated(EPage::GeneralStats);
}

void TCharacterInfoStorage::setCombatStatistics(std::unique_ptr<pp::CharacterInfoCombatStatistics> pStatistics)
{
    m_pCombat = std::make_shared<TCombatPlayerStatisticsProvider>(std::move(pStatistics));
    emit infoUpdated(EPage::CombatStats);
}

void TCharacterInfoStorage::setDeaths(std::vector<TCharacterInfoDeathData> deaths, std::int64_t currentPage,
                                      std::int64_t numberOfPages)
{
    m_Deaths = std::move(deaths);
    // Set before the signal, so a slot sees the list and the page numbers of the same reply.
    m_DeathPages = checkedCharacterInfoPages(EPage::Deaths, currentPage, numberOfPages);
    emit infoUpdated(EPage::Deaths);
}

void TCharacterInfoStorage::setKills(std::vector<TCharacterInfoKillData> kills, std::int64_t currentPage,
                                     std::int64_t numberOfPages)
{
    m_Kills = std::move(kills);
    m_KillPages = checkedCharacterInfoPages(EPage::Kills, currentPage, numberOfPages);
    emit infoUpdated(EPage::Kills);
}

void TCharacterInfoStorage::setItems(std::vector<TItemInformation> items)
{
    m_Items = std::move(items);
    emit infoUpdated(EPage::Items);
}

void TCharacterInfoStorage::setStorePurchases(const pp::CharacterInfoStorePurchases& purchases)
{
    auto pRecord = std::make_shared<TStorePurchasesStorage>();
    pRecord->remainingStoreXpBoost = purchases.remaining_store_xp_boost();
    pRecord->remainingDailyRewardXpBoost = purchases.remaining_daily_reward_xp_boost();
    pRecord->preySlots = saturatingCount<std::uint8_t>(purchases.prey_slots());
    pRecord->preyWildcards = saturatingCount<std::uint8_t>(purchases.prey_wildcards());
    pRecord->collectionTokens = saturatingCount<std::uint8_t>(purchases.collection_tokens());
    pRecord->charmExpansion = purchases.has_charm_expansion();
    pRecord->hirelings = saturatingCount<std::uint8_t>(purchases.hirelings());
    // Protobuf hands out a repeated enum field as plain ints, hence the int parameter of
    // hirelingJobText.
    for (const int job : purchases.hireling_jobs())
        pRecord->hirelingJobs << hirelingJobText(job);
    pRecord->storeBlessings = namesAndCounts(purchases.store_blessings());
    pRecord->hirelingOutfits = namesAndCounts(purchases.hireling_outfits());
    pRecord->houseItems.reserve(std::size_t(purchases.house_items_size()));
    for (const pp::CharacterInfoHouseItemDetail& item : purchases.house_items())
        pRecord->houseItems.push_back({std::uint16_t(item.object_type_id() & 0xFFFFu), fromUtf8(item.name()),
                                       std::int32_t(std::min<std::uint32_t>(item.count(), INT32_MAX))});
    m_pStorePurchases = std::move(pRecord);
    emit infoUpdated(EPage::StorePurchases);
}

void TCharacterInfoStorage::setOutfitsMountsSummonSkins(const pp::CharacterInfoOutfitsMountsSummonSkins& data)
{
    // The record stays local until the last of the three lists is converted, because sourceOf can
    // throw in each of them. An exception then leaves the member untouched and sends no signal.
    auto pRecord = std::make_shared<TOutfitsMountsSummonSkinsStorage>();
    pRecord->outfits.reserve(std::size_t(data.outfits_size()));
    for (const pp::AvailableOutfitData& outfit : data.outfits())
        pRecord->outfits.push_back({std::uint16_t(outfit.look_type() & 0xFFFFu), fromUtf8(outfit.name()),
                                    outfit.store_offer_id(), std::uint8_t(outfit.addons() & 0xFFu), sourceOf(outfit)});
    // Keeps the low 8 bits: 258 would become 2.
    const auto colour = [](std::uint32_t value) { return std::uint8_t(value & 0xFFu); };
    // A message without colours needs no check: protobuf returns a default instance for an unset
    // submessage.
    pRecord->outfitHead = colour(data.outfit_colors().head());
    pRecord->outfitTorso = colour(data.outfit_colors().torso());
    pRecord->outfitLegs = colour(data.outfit_colors().legs());
    pRecord->outfitDetail = colour(data.outfit_colors().detail());
    pRecord->mounts = mountsOrSkins<TCharacterInfoMountData>(data.mounts());
    pRecord->mountHead = colour(data.mount_colors().head());
    pRecord->mountTorso = colour(data.mount_colors().torso());
    pRecord->mountLegs = colour(data.mount_colors().legs());
    pRecord->mountDetail = colour(data.mount_colors().detail());
    pRecord->summonSkins = mountsOrSkins<TCharacterInfoSummonSkinData>(data.summon_skins());
    m_pOutfitsMountsSummonSkins = std::move(pRecord);
    emit infoUpdated(EPage::OutfitsMountsSummons);
}

void TCharacterInfoStorage::setAccountInfos(const pp::CharacterInfoAccountInfos& infos)
{
    auto pRecord = std::make_shared<TAccountInfosStorage>();
    pRecord->mayShowAccountInfo = infos.can_show_account_info();
    pRecord->online = infos.is_online();
    pRecord->premium = infos.is_premium();
    pRecord->loyaltyTitle = fromUtf8(infos.loyalty_title());
    pRecord->badges.reserve(std::size_t(infos.badges_size()));
    // The message supplies the id and the name; the remaining badge fields get the same fixed
    // values for all badges.
    for (const pp::FriendAccountSearchBadgeInfo& badge : infos.badges())
        pRecord->badges.push_back({badge.badge_id(), fromUtf8(badge.badge_name()), QString(), true, true});
    m_pAccountInfos = std::move(pRecord);
    // hasInfo(GeneralStats) looks at m_pGeneral alone, so a slot may get this signal while
    // generalStatistics() is still null.
    emit infoUpdated(EPage::GeneralStats);
}

void TCharacterInfoStorage::setInspectedItems(std::vector<game::TInspectObjectData> items)
{
    m_InspectedItems = std::move(items);
    emit infoUpdated(EPage::InspectCharacter);
}

void TCharacterInfoStorage::setCharacterTitles(const pp::CharacterInfoTitles& titles)
{
    auto pRecord = std::make_shared<TCharacterTitlesInfoStorage>();
    // Cut to 8 bits in the same way as the ids in the list below, so equal ids stay equal: 257
    // becomes 1 in both places.
    pRecord->currentTitleId = std::uint8_t(titles.current_title_id() & 0xFFu);
    pRecord->titles.reserve(std::size_t(titles.titles_size()));
    for (const pp::CharacterTitle& title : titles.titles())
        pRecord->titles.push_back({std::uint8_t(title.title_id() & 0xFFu), fromUtf8(title.name()),
                                   fromUtf8(title.description()), title.is_permanent(), title.is_unlocked()});
    m_pTitles = std::move(pRecord);
    emit infoUpdated(EPage::Titles);
}

void TCharacterInfoStorage::resetInfo(ECharacterInfoDataType dataType)
{
    switch (dataType) {
    case EPage::Character:
        m_BaseInformation.reset();
        break;
    case EPage::GeneralStats:
        m_pGeneral.reset();
        break;
    case EPage::CombatStats:
        m_pCombat.reset();
        break;
    case EPage::Deaths:
        // Drops the list but leaves m_DeathPages, so currentPage keeps its last value until
        // resetAllInfo or the next setDeaths.
        m_Deaths.reset();
        break;
    case EPage::Kills:
        m_Kills.reset();
        break;
    case EPage::Items:
        m_Items.reset();
        break;
    case EPage::InspectCharacter:
        m_InspectedItems.reset();
        break;
    case EPage::Achievements:
        // Reset in place, so pointers from achievementStorage() still refer to the record in use.
        m_pAchievements->reset();
        break;
    case EPage::OutfitsMountsSummons:
        m_pOutfitsMountsSummonSkins.reset();
        break;
    case EPage::StorePurchases:
        m_pStorePurchases.reset();
        break;
    default:
        break;
    }
}

void TCharacterInfoStorage::resetAllInfo()
{
    // Walks the numeric range of the enumeration; numbers without a case in resetInfo do nothing.
    // A new page has to lie within these bounds to be cleared by the loop.
    for (int page = int(EPage::Character); page <= int(EPage::InspectCharacter); ++page)
        resetInfo(EPage(page));
    // resetInfo has no case for the titles and does not touch the page numbers, so both are
    // cleared here.
    m_pTitles.reset();
    m_DeathPages = {};
    m_KillPages = {};
}

void TCharacterInfoStorage::setAchievementsComplete()
{
    // Set before the signal, so hasInfo(Achievements) can already answer from the new flag in a
    // slot.
    m_pAchievements->setComplete(true);
    emit infoUpdated(EPage::Achievements);
}

} // namespace orvan::cyclopedia
