// The character-information pages the server last sent for the character
// the character-information dialog shows: each page as a record, a list or a
// statistics provider. The cyclopedia handler writes the pages; the dialog
// clears and reads them and follows the two signals.
#pragma once

#include "cyclopedia/accountbadge.h"
#include "cyclopedia/achievementstorage.h"
#include "cyclopedia/characterinfotypes.h"
#include "game/gameprotocolmessagehandler.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace orvan::protobuf::protocol {
// The messages appear below only as references and as std::unique_ptr parameters in declarations,
// so forward declarations are enough. Code that calls a setter with a std::unique_ptr needs the
// full type from the generated header.
class CharacterInfoGeneralStatistics;
class CharacterInfoCombatStatistics;
class CharacterInfoStorePurchases;
class CharacterInfoOutfitsMountsSummonSkins;
class CharacterInfoAccountInfos;
class CharacterInfoTitles;
} // namespace orvan::protobuf::protocol

namespace orvan::cyclopedia {

// std::shared_ptr can hold an incomplete type, as its deleter is fixed where the object is made,
// in the source file. Readers that call into a provider have to include its header.
class TGeneralPlayerStatisticsProvider;
class TCombatPlayerStatisticsProvider;

// The defaults matter: baseInformation() returns them unchanged while no page is stored.
struct TCharacterInfoBaseData
{
    QString name;
    QString title;
    QString vocation;
    std::uint16_t level = 0;
    std::uint16_t outfitType = 0;
    std::uint8_t headColor = 0;
    std::uint8_t torsoColor = 0;
    std::uint8_t legsColor = 0;
    std::uint8_t detailColor = 0;
    bool firstAddon = false;
    bool secondAddon = false;
    bool ownCharacter = false;
};

// One row of the deaths page. The list holds the rows of a single page; m_DeathPages says which
// one.
struct TCharacterInfoDeathData
{
    std::uint32_t time = 0; // seconds since 1970-01-01 UTC
    QString description;
};

struct TCharacterInfoKillData
{
    std::uint32_t time = 0; // seconds since 1970-01-01 UTC
    QString description;
    // 0 justified, 1 unjustified, 2 guild war, 3 assisted, 4 arena.
    std::uint8_t status = 0;
};

// The counts are kept apart by place, so a total has to be added up by the reader.
struct TItemInformation
{
    std::uint16_t objectType = 0;
    bool hasTier = false;
    std::uint8_t tier = 0;
    QString name;
    std::uint32_t lootValueCategory = 0; // 0: none
    std::uint32_t inventoryCount = 0;
    std::uint32_t depotCount = 0;
    std::uint32_t stashCount = 0;
    std::uint32_t inboxCount = 0;
    std::uint32_t storeInboxCount = 0;
};

// The count is signed but filled from an unsigned field, capped at 2147483647, so
// setStorePurchases never stores a negative one.
struct TNameAndCount
{
    QString name;
    std::int32_t count = 0;
};

// Like TNameAndCount with an object type, and with the same cap on the count.
struct THouseItem
{
    std::uint16_t objectType = 0;
    QString name;
    std::int32_t count = 0;
};

struct TStorePurchasesStorage
{
    std::uint32_t remainingStoreXpBoost = 0;       // seconds
    std::uint32_t remainingDailyRewardXpBoost = 0; // seconds
    std::uint8_t preySlots = 0;
    std::uint8_t preyWildcards = 0;
    std::uint8_t collectionTokens = 0;
    std::uint8_t hirelings = 0;
    bool charmExpansion = false;
    // Finished texts in the language of the moment the message arrived, one per job in the
    // message; an unknown job is an empty text.
    QStringList hirelingJobs;
    std::vector<TNameAndCount> hirelingOutfits;
    std::vector<TNameAndCount> storeBlessings;
    std::vector<THouseItem> houseItems;
};

// sourceOf maps the protocol's values by name, so these numbers need not agree with the
// protocol's.
enum class EOutfitMountSummonSkinSource : std::uint8_t {
    Standard = 0,
    Quest = 1,
    Store = 2
};

struct TCharacterInfoPlayerOutfitData
{
    std::uint16_t outfitType = 0;
    QString name;
    std::uint32_t offerId = 0;
    // A value of 3 means both addons. Higher bits of the low byte are kept as received, so test
    // single bits and do not compare the whole value.
    std::uint8_t addons = 0; // bit 0 first, bit 1 second
    EOutfitMountSummonSkinSource source = EOutfitMountSummonSkinSource::Standard;
};

// Also serves for summon skins through the alias below. mountsOrSkins fills it by position, so the
// order of the fields must not change on its own.
struct TCharacterInfoMountData
{
    std::uint16_t type = 0;
    QString name;
    std::uint32_t offerId = 0;
    EOutfitMountSummonSkinSource source = EOutfitMountSummonSkinSource::Standard;
};

using TCharacterInfoSummonSkinData = TCharacterInfoMountData;

// One reply's worth of data, always replaced as a whole. Outfits and mounts have one set of
// colours for the entire list; summon skins have none.
struct TOutfitsMountsSummonSkinsStorage
{
    std::vector<TCharacterInfoPlayerOutfitData> outfits;
    std::uint8_t outfitHead = 0;
    std::uint8_t outfitTorso = 0;
    std::uint8_t outfitLegs = 0;
    std::uint8_t outfitDetail = 0;
    std::vector<TCharacterInfoMountData> mounts;
    std::uint8_t mountHead = 0;
    std::uint8_t mountTorso = 0;
    std::uint8_t mountLegs = 0;
    std::uint8_t mountDetail = 0;
    std::vector<TCharacterInfoSummonSkinData> summonSkins;
};

// Arrives apart from the general statistics though it shares their signal, and hasInfo does not
// report it: a null accountInfos() is the sign that it has not come yet.
struct TAccountInfosStorage
{
    bool mayShowAccountInfo = false;
    bool online = false;
    bool premium = false;
    QString loyaltyTitle;
    std::vector<TAccountBadge> badges;
};

struct TCharacterTitle
{
    std::uint8_t titleId = 0;
    QString name;
    QString description;
    bool permanent = false;
    bool unlocked = false;
};

// The current id and the list are taken from the message without a check against each other, so a
// lookup of the current title has to allow for no match.
struct TCharacterTitlesInfoStorage
{
    std::uint8_t currentTitleId = 0; // 0: no title
    std::vector<TCharacterTitle> titles;
};

// Keeps what has not arrived apart from what arrived empty: an empty optional or a null pointer
// means no page, except for the achievements, whose record always exists. The accessors are
// virtual, so a subclass can supply other data.
class TCharacterInfoStorage : public QObject
{
    Q_OBJECT

public:
    explicit TCharacterInfoStorage(QObject* pParent = nullptr);
    ~TCharacterInfoStorage() override;

    // Never null: the constructor makes the record and nothing replaces the pointer.
    virtual const std::shared_ptr<TAchievementStorage>& achievementStorage() const { return m_pAchievements; }
    virtual bool hasInfo(ECharacterInfoDataType dataType) const;
    virtual TCharacterInfoBaseData baseInformation() const;
    // Null until the page arrives and again after a reset. The returned pointer shares ownership,
    // so a caller that keeps it still has the provider after the storage has let go of it.
    virtual std::shared_ptr<TGeneralPlayerStatisticsProvider> generalStatistics() const { return m_pGeneral; }
    virtual std::shared_ptr<TCombatPlayerStatisticsProvider> combatStatistics() const { return m_pCombat; }
    virtual std::shared_ptr<TStorePurchasesStorage> storePurchases() const { return m_pStorePurchases; }
    virtual std::shared_ptr<TOutfitsMountsSummonSkinsStorage> outfitsMountsSummonSkins() const
    {
        return m_pOutfitsMountsSummonSkins;
    }
    virtual std::vector<TCharacterInfoDeathData> deaths() const
    {
        // Returns a copy on each call, or an empty list without a page. Keep the result in a local
        // instead of calling this inside a loop; begin() and end() from two calls belong to
        // different lists.
        return m_Deaths.value_or(decltype(m_Deaths)::value_type{});
    }
    virtual std::vector<TCharacterInfoKillData> kills() const
    {
        return m_Kills.value_or(decltype(m_Kills)::value_type{});
    }
    virtual std::vector<TItemInformation> items() const { return m_Items.value_or(decltype(m_Items)::value_type{}); }
    virtual std::vector<game::TInspectObjectData> inspectedItems() const
    {
        return m_InspectedItems.value_or(decltype(m_InspectedItems)::value_type{});
    }
    virtual std::shared_ptr<TAccountInfosStorage> accountInfos() const { return m_pAccountInfos; }
    virtual std::shared_ptr<TCharacterTitlesInfoStorage> characterTitles() const { return m_pTitles; }
    // Deaths and kills keep their page numbers; every other page has one.
    virtual std::int32_t currentPage(ECharacterInfoDataType dataType) const;
    virtual std::int32_t numberOfPages(ECharacterInfoDataType dataType) const;

    // Each stores its page and announces it once.
    virtual void setBaseInformation(TCharacterInfoBaseData data);
    // Takes ownership of the message; the caller's pointer is empty afterwards.
    virtual void setGeneralStatistics(std::unique_ptr<protobuf::protocol::CharacterInfoGeneralStatistics> pStatistics);
    virtual void setCombatStatistics(std::unique_ptr<protobuf::protocol::CharacterInfoCombatStatistics> pStatistics);
    // The page numbers are stored as at least one page with the current page
    // within range; a value out of range is logged.
    virtual void setDeaths(std::vector<TCharacterInfoDeathData> deaths, std::int64_t currentPage,
                           std::int64_t numberOfPages);
    virtual void setKills(std::vector<TCharacterInfoKillData> kills, std::int64_t currentPage,
                          std::int64_t numberOfPages);
    virtual void setItems(std::vector<TItemInformation> items);
    virtual void setStorePurchases(const protobuf::protocol::CharacterInfoStorePurchases& purchases);
    // Throws std::runtime_error "unhandled enum value" for an entry without a
    // known source; the stored record stays.
    virtual void setOutfitsMountsSummonSkins(const protobuf::protocol::CharacterInfoOutfitsMountsSummonSkins& data);
    // Shown on the general-statistics page, so announced as that page.
    virtual void setAccountInfos(const protobuf::protocol::CharacterInfoAccountInfos& infos);
    virtual void setInspectedItems(std::vector<game::TInspectObjectData> items);
    virtual void setCharacterTitles(const protobuf::protocol::CharacterInfoTitles& titles);
    // Silent; the account information is only ever replaced.
    virtual void resetInfo(ECharacterInfoDataType dataType);
    virtual void resetAllInfo();
    // Marks the shared achievement record as complete, which is what hasInfo asks for that page.
    virtual void setAchievementsComplete();

signals:
    // The argument type is written with its full namespace because Qt's string-based connections
    // compare signatures as text.
    void infoUpdated(orvan::cyclopedia::ECharacterInfoDataType dataType);
    // Emitted by the cyclopedia handler for a reply that carries an error.
    void errorReceived(orvan::cyclopedia::ECharacterInfoDataType dataType,
                       orvan::cyclopedia::ECharacterInfoErrorType error);

private:
    std::optional<TCharacterInfoBaseData> m_BaseInformation;
    std::shared_ptr<TAchievementStorage> m_pAchievements;
    std::shared_ptr<TGeneralPlayerStatisticsProvider> m_pGeneral;
    std::shared_ptr<TCombatPlayerStatisticsProvider> m_pCombat;
    std::shared_ptr<TStorePurchasesStorage> m_pStorePurchases;
    std::shared_ptr<TOutfitsMountsSummonSkinsStorage> m_pOutfitsMountsSummonSkins;
    // An optional around the list, since a character without deaths is a valid reply and has to
    // differ from no reply.
    std::optional<std::vector<TCharacterInfoDeathData>> m_Deaths;
    std::optional<std::vector<TCharacterInfoKillData>> m_Kills;
    std::optional<std::vector<TItemInformation>> m_Items;
    std::optional<std::vector<game::TInspectObjectData>> m_InspectedItems;
    // Neither reset method touches it, so it can outlast the general statistics it is shown with.
    std::shared_ptr<TAccountInfosStorage> m_pAccountInfos;
    std::shared_ptr<TCharacterTitlesInfoStorage> m_pTitles;
    // Start as page 1 of 1, which currentPage and numberOfPages return before the first reply.
    TCharacterInfoPages m_DeathPages;
    TCharacterInfoPages m_KillPages;
};

} // namespace orvan::cyclopedia

// Lets the error type be stored in a QVariant; the macro has to stand outside all namespaces.
Q_DECLARE_METATYPE(orvan::cyclopedia::ECharacterInfoErrorType)
