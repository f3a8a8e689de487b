/*
 * Decodes appearance data into one store of types for each kind and derives lists and id sets from
 * the stored objects. parseAppearances fills the stores and ends with rebuildDerivedData, which
 * works on all objects stored so far, so several data sets can be parsed one after another.
 * postprocessAppearances comes after parsing: it needs a certain effect to exist, sets up outfit 0
 * and hands the types to the spritesheet mapping. The free functions at the end work out trader
 * names from the NPC trade data of the objects.
 */
#include "appearances/appearancesmanager.h"

#include "appearances/appearanceslogging.h"
#include "appearances/appearancetypespritesheetmapping.h"
#include "protobuf/assets/appearances.pb.h"
#include "sprites/spritesheetmetadata.h"

#include <google/protobuf/arena.h>

#include <limits>
#include <map>
#include <stdexcept>

namespace orvan::appearances {

namespace pa = ::orvan::protobuf::appearances;

namespace {

// The effect whose initial frame group becomes the look of outfit 0. postprocessAppearances throws
// if no such effect is stored.
constexpr TAppearanceType::ID outfitPlaceholderEffectID = 13;

const std::string invalidKeyText = "invalid map<K, T> key";

const google::protobuf::RepeatedPtrField<pa::Appearance>& appearancesOf(const pa::Appearances& data,
                                                                        EAppearanceKind kind)
{
    // The result refers into data and lives no longer than it does. An unknown kind is answered
    // with the missiles.
    switch (kind) {
    case EAppearanceKind::Object:
        return data.object();
    case EAppearanceKind::Outfit:
        return data.outfit();
    case EAppearanceKind::Effect:
        return data.effect();
    case EAppearanceKind::Missile:
    default:
        return data.missile();
    }
}

// Holds the result of getCreatureProductTraderNames for the whole program, not for one manager. It
// is created on first use.
std::set<QString>& creatureProductTraderNames()
{
    static std::set<QString> names;
    return names;
}

} // namespace

const std::map<EAppearanceKind, QString>& appearanceKindNames()
{
    static const std::map<EAppearanceKind, QString> names{
        {EAppearanceKind::Object, QStringLiteral("OBJECTS")},
        {EAppearanceKind::Outfit, QStringLiteral("OUTFITS")},
        {EAppearanceKind::Effect, QStringLiteral("EFFECTS")},
        {EAppearanceKind::Missile, QStringLiteral("MISSILES")},
    };
    return names;
}

// These two objects exist from the start and are not replaced in this unit, so their getters can
// hand them out before anything is parsed. The derived lists and sets come only with the first
// rebuild.
TAppearancesManager::TAppearancesManager()
    : m_pSpritesheetMapping(std::make_shared<sprites::TAppearanceTypeSpritesheetMapping>())
    , m_pUseableAppearances(std::make_shared<TUseableAppearances>())
{
}

TAppearancesManager::~TAppearancesManager() = default;

// Appends without looking for an existing entry, so callers check with find first. The table grows
// to the highest id seen: adding id 5 to an empty store makes six entries, with 0 to 4 null.
TAppearanceType& TAppearancesManager::TTypeStore::add(TAppearanceType::ID id, TAppearanceType type)
{
    if (id >= m_ByID.size())
        m_ByID.resize(std::size_t(id) + 1, nullptr);
    m_Types.push_back(std::move(type));
    // The table points into m_Types, so that container must not move its elements when it grows at
    // the end.
    m_ByID[id] = &m_Types.back();
    return m_Types.back();
}

// Undoes the latest additions: ids must name exactly the types that stand at position size and
// beyond, or the table would keep pointers to destroyed types.
void TAppearancesManager::TTypeStore::truncate(std::size_t size, const std::vector<TAppearanceType::ID>& ids)
{
    for (const TAppearanceType::ID id : ids)
        m_ByID[id] = nullptr;
    m_Types.resize(size);
}

TAppearanceType& TAppearancesManager::TTypeStore::insertOrAssign(TAppearanceType type)
{
    // Assigning in place keeps the address, so the table entry and pointers to the type stay
    // valid.
    if (TAppearanceType* pStored = find(type.id()))
        return *pStored = std::move(type);
    // Read before the call, because the arguments have no fixed order and the move could otherwise
    // empty the type first.
    const TAppearanceType::ID id = type.id();
    return add(id, std::move(type));
}

TAppearancesManager::TTypeStore& TAppearancesManager::typesOf(EAppearanceKind kind)
{
    // The value of the kind is the index of its store. A value outside the range throws instead of
    // reading past the stores.
    const auto index = static_cast<std::size_t>(kind);
    if (index >= m_Types.size())
        throw std::out_of_range(invalidKeyText);
    return m_Types[index];
}

const TAppearancesManager::TTypeStore& TAppearancesManager::typesOf(EAppearanceKind kind) const
{
    const auto index = static_cast<std::size_t>(kind);
    if (index >= m_Types.size())
        throw std::out_of_range(invalidKeyText);
    return m_Types[index];
}

// Adds one data set to what is already stored. If building a kind throws, the kinds finished
// before it keep their new types and the derived data is not rebuilt.
void TAppearancesManager::parseAppearances(const QByteArray& bytes,
                                           const std::shared_ptr<sprites::TSpritesheetsMetadataManager>& pMetadata,
                                           const QString& assetName)
{
    // The decoded messages live only during this call; an arena makes their
    // many small allocations, and freeing them, cheap.
    // Large blocks: the default ones of a few KiB would mean thousands of
    // allocations for a file of tens of MiB.
    google::protobuf::ArenaOptions options;
    options.start_block_size = 64 * 1024;
    options.max_block_size = 4 * 1024 * 1024;
    google::protobuf::Arena arena(options);
    // The arena owns the message and frees it at the end of the call, so it is never deleted here
    // and nothing that is kept may point into it.
    pa::Appearances& data = *google::protobuf::Arena::CreateMessage<pa::Appearances>(&arena);
    // A failed decode is logged but does not end the call.
    if (!data.ParseFromArray(bytes.constData(), bytes.size()))
        qCCritical(lcAppearancesManager).noquote()
            << QStringLiteral("The appearances asset '%1' does not decode completely; using the %2 types decoded "
                              "before the error")
                   .arg(assetName, QString::number(data.object_size() + data.outfit_size() + data.effect_size() +
                                                   data.missile_size()));

    // First, since building the types compares NPC currencies with the gold
    // coin id.
    const pa::SpecialMeaningAppearanceIds& special = data.special_meaning_appearance_ids();
    TSpecialMeaningAppearanceIDs ids;
    ids.m_GoldCoinID = static_cast<std::uint16_t>(special.gold_coin_id());
    ids.m_PlatinumCoinID = static_cast<std::uint16_t>(special.platinum_coin_id());
    ids.m_CrystalCoinID = static_cast<std::uint16_t>(special.crystal_coin_id());
    ids.m_OrvanCoinID = static_cast<std::uint16_t>(special.orvan_coin_id());
    ids.m_StampedLetterID = static_cast<std::uint16_t>(special.stamped_letter_id());
    ids.m_SupplyStashID = static_cast<std::uint16_t>(special.supply_stash_id());
    ids.m_StandardRewardChestID = static_cast<std::uint16_t>(special.standard_reward_chest_id());
    setSpecialMeaningAppearanceIDs(ids);

    // Where each id parsed just now stands in its kind's store; -1 for none.
    // Reset entry by entry after each kind.
    std::vector<std::int32_t> positions(std::size_t(std::numeric_limits<TAppearanceType::ID>::max()) + 1, -1);
    // The ids new in the current kind, kept both for undoing them and for clearing their
    // positions.
    std::vector<TAppearanceType::ID> added;
    for (const auto kind :
         {EAppearanceKind::Effect, EAppearanceKind::Missile, EAppearanceKind::Object, EAppearanceKind::Outfit}) {
        // Within one data set a later message with an id replaces an earlier
        // one; against earlier data the stored type stays. A kind whose
        // building throws keeps none of the types of this data.
        TTypeStore& stored = typesOf(kind);
        const std::size_t before = stored.size();
        added.clear();
        try {
            for (const pa::Appearance& appearance : appearancesOf(data, kind)) {
                TAppearanceType type = createAppearanceType(kind, appearance, pMetadata, assetName);
                const TAppearanceType::ID id = type.id();
                std::int32_t& position = positions[id];
                // A position is set only for types added in this pass, so a replacement never
                // touches older data and truncating undoes it as well. Example: with 50 types
                // stored, the new ids 100, 101, 100 take positions 50 and 51, then the third
                // message overwrites 50, leaving 52 types. An id stored by an earlier call has no
                // position but is found, and its message is dropped.
                if (position >= 0) {
                    stored.at(std::size_t(position)) = std::move(type);
                } else if (!stored.find(id)) {
                    // Taken before add, while the size is still the index that the new type will
                    // get.
                    position = static_cast<std::int32_t>(stored.size());
                    added.push_back(id);
                    stored.add(id, std::move(type));
                }
            }
        } catch (...) {
            for (const TAppearanceType::ID id : added)
                positions[id] = -1;
            // Back to the size before this kind, with the table entries of the added ids cleared.
            stored.truncate(before, added);
            throw;
        }
        // Kinds may use the same ids, so a position left over would make the next kind overwrite a
        // wrong entry. Clearing only the added ids avoids a pass over the whole table.
        for (const TAppearanceType::ID id : added)
            positions[id] = -1;
    }

    rebuildDerivedData();
}

// Starts from fresh lists and sets each time, so parsing another data set does not list an object
// twice.
void TAppearancesManager::rebuildDerivedData()
{
    auto pMarket = std::make_shared<std::vector<TAppearanceType>>();
    auto pGems = std::make_unique<std::vector<TAppearanceType>>();
    m_pMarketAppearanceTypes = pMarket;
    m_pSkillWheelGemAppearanceTypes = std::move(pGems);

    TTypeStore& objects = typesOf(EAppearanceKind::Object);
    // Types are large: the lists are copied once, at their final size, from
    // the ones the single pass over the objects below points out.
    std::vector<const TAppearanceType*> market;
    // These pointers lead into the object store; no object may be added or removed before the
    // copies below are made.
    std::vector<const TAppearanceType*> gems;

    TAppearanceTypeIDSet cumulative, liquid, container, showOffSocket, upgradeable, wearout, expire, expireStop,
        decoItemKit;
    std::unordered_set<TAppearanceType::ID> multiUse;
    bool formerTypeMissing = false;
    objects.forEach([&](TAppearanceType& type) {
        const TAppearanceType::ID id = type.id();
        if (type.isCumulative())
            cumulative.insert(cumulative.end(), id);
        if (type.isLiquidPool() || type.isLiquidContainer())
            liquid.insert(liquid.end(), id);
        if (type.isContainer())
            container.insert(container.end(), id);
        if (type.isShowOffSocket())
            showOffSocket.insert(showOffSocket.end(), id);
        if (type.upgradeClassification())
            upgradeable.insert(upgradeable.end(), id);
        if (type.isWearout())
            wearout.insert(wearout.end(), id);
        if (type.isExpire())
            expire.insert(expire.end(), id);
        if (type.isExpireStop())
            expireStop.insert(expireStop.end(), id);
        if (type.isDecoItemKit())
            decoItemKit.insert(decoItemKit.end(), id);
        if (type.isMultiUse())
            multiUse.insert(id);
        if (type.marketProperties())
            market.push_back(&type);
        if (type.skillWheelGem())
            gems.push_back(&type);
        // An expiring object and the object it was before name each other.
        if (const auto& former = type.formerObjectType()) {
            // If object 200 names 150 as its former type, 200 gets counterpart 150 and 150 gets
            // 200. The counterpart may have been visited already, which is why the lists are
            // copied only after the pass: an earlier copy of 150 would lack its counterpart.
            if (TAppearanceType* pCounterpart = objects.find(*former)) {
                type.setExpireCounterpart(*former);
                pCounterpart->setExpireCounterpart(id);
            } else {
                // Only noted here, so that the pass and everything built from it are completed
                // before the throw at the end.
                formerTypeMissing = true;
            }
        }
        // True asks for the next type; false would end the walk.
        return true;
    });
    m_pMarketAppearanceTypes->reserve(market.size());
    for (const TAppearanceType* pType : market)
        m_pMarketAppearanceTypes->push_back(*pType);
    m_pSkillWheelGemAppearanceTypes->reserve(gems.size());
    for (const TAppearanceType* pType : gems)
        m_pSkillWheelGemAppearanceTypes->push_back(*pType);
    // The nine sets have the same type and are told apart by position alone, so a swapped pair
    // would still compile.
    m_pSpecialAppearances = std::make_shared<TSpecialAppearancesForProtocolParsing>(
        std::move(cumulative), std::move(liquid), std::move(container), std::move(showOffSocket),
        std::move(upgradeable), std::move(wearout), std::move(expire), std::move(expireStop), std::move(decoItemKit));
    // Updates the existing object, so whoever holds the pointer from getUseableAppearances sees
    // the new ids.
    m_pUseableAppearances->setIDs(std::move(multiUse));
    // By now all derived data is in place; the exception reports the dangling former type without
    // undoing anything.
    if (formerTypeMissing)
        throw std::out_of_range(invalidKeyText);
}

// Call after parseAppearances. Throws before changing anything if the placeholder effect is
// missing.
void TAppearancesManager::postprocessAppearances(sprites::TSpritesheetsMetadataManager& metadata)
{
    Q_UNUSED(metadata)
    const TAppearanceType effect = getAppearanceType(EAppearanceKind::Effect, outfitPlaceholderEffectID);
    // A copy, so changing the animation leaves the effect itself as it was.
    TAppearanceTypeSpritesInfo layout = effect.frameGroup(EFrameGroup::Initial);
    TFrameGroupAnimation animation = layout.animation();
    animation.m_Synchronised = true;
    animation.m_LoopType = TFrameGroupAnimation::LoopInfinite;
    layout.setAnimation(std::move(animation));

    // Outfit 0 shows the effect's looping animation wherever the server
    // names no outfit.
    TAppearanceType outfit(0, EAppearanceKind::Outfit);
    // The draw info subtracts the shift, so without displacement or elevation the sprite stands at
    // -8, -8, up and to the left of its field.
    outfit.setShift(8, 8);
    outfit.addFrameGroup(EFrameGroup::Idle, std::move(layout));
    // Replaces an outfit 0 that is already stored, and comes before the walk below so that the
    // mapping receives the new one.
    typesOf(EAppearanceKind::Outfit).insertOrAssign(outfit.finalize());

    forEachAppearanceType([this](const TAppearanceType& type) {
        m_pSpritesheetMapping->addAppearanceType(type);
        return true;
    });

    TTypeStore& objects = typesOf(EAppearanceKind::Object);
    const TSpecialMeaningAppearanceIDs& ids = specialMeaningAppearanceIDs();
    for (const TAppearanceType::ID coin : {ids.m_GoldCoinID, ids.m_PlatinumCoinID, ids.m_CrystalCoinID}) {
        // A coin id that names no object makes no entry.
        if (TAppearanceType* pCoin = objects.find(coin))
            pCoin->setCategory(EObjectCategory::Gold);
    }
}

// An unknown id throws invalid_argument, an unknown kind out_of_range from typesOf. Use
// hasAppearanceType first where a missing id is normal. The reference leads into the store.
const TAppearanceType& TAppearancesManager::getAppearanceType(EAppearanceKind kind, TAppearanceType::ID id) const
{
    const TAppearanceType* pType = typesOf(kind).find(id);
    if (!pType)
        throw std::invalid_argument(QStringLiteral("The TAppearanceType::ID %1 does not exist in %2!")
                                        .arg(id)
                                        .arg(appearanceKindNames().at(kind))
                                        .toStdString());
    return *pType;
}

// The first type under an id stays; a later one is ignored without notice. The type is stored
// under id while the derived sets use type.id(), so the two should agree. Derived data is not
// rebuilt here.
void TAppearancesManager::addAppearanceType(EAppearanceKind kind, TAppearanceType::ID id, const TAppearanceType& type)
{
    TTypeStore& types = typesOf(kind);
    if (!types.find(id))
        types.add(id, type);
}

bool TAppearancesManager::hasAppearanceType(EAppearanceKind kind, TAppearanceType::ID id) const
{
    return typesOf(kind).find(id) != nullptr;
}

// Before the first rebuild this is the shared empty set of ids. A rebuild replaces the object, so
// do not keep the reference across a parse.
const TSpecialAppearancesForProtocolParsing& TAppearancesManager::getSpecialAppearancesForProtocolParsing() const
{
    return m_pSpecialAppearances ? *m_pSpecialAppearances : TSpecialAppearancesForProtocolParsing::empty();
}

std::shared_ptr<TUseableAppearances> TAppearancesManager::getUseableAppearances() const
{
    return m_pUseableAppearances;
}

// Returns a full copy of large types on each call, so keep the result rather than asking
// repeatedly. Empty before the first rebuild.
std::vector<TAppearanceType> TAppearancesManager::getMarketAppearanceTypes() const
{
    return m_pMarketAppearanceTypes ? *m_pMarketAppearanceTypes : std::vector<TAppearanceType>();
}

// Unlike the market list this is not prepared in advance: each call walks all objects and copies
// the matches.
std::vector<TAppearanceType> TAppearancesManager::getNpcTradeAppearanceTypes() const
{
    std::vector<TAppearanceType> result;
    typesOf(EAppearanceKind::Object).forEach([&result](const TAppearanceType& type) {
        if (type.npcTradeData())
            result.push_back(type);
        return true;
    });
    return result;
}

std::vector<TAppearanceType> TAppearancesManager::getCyclopediaAppearanceTypes() const
{
    std::vector<TAppearanceType> result;
    typesOf(EAppearanceKind::Object).forEach([&result](const TAppearanceType& type) {
        // Keeps only types that name themselves: if objects 300 and 301 both name 300, the result
        // holds 300 alone.
        if (type.cyclopediaType() == type.id())
            result.push_back(type);
        return true;
    });
    return result;
}

std::vector<TAppearanceType> TAppearancesManager::getSkillWheelGemAppearanceTypes() const
{
    return m_pSkillWheelGemAppearanceTypes ? *m_pSkillWheelGemAppearanceTypes : std::vector<TAppearanceType>();
}

// Visits the stores in the order of the kind values. A visitor that returns false ends the whole
// walk, not just the current kind.
void TAppearancesManager::forEachAppearanceType(const std::function<bool(const TAppearanceType&)>& visit) const
{
    for (const TTypeStore& types : m_Types)
        if (!types.forEach(visit))
            return;
}

std::shared_ptr<sprites::TAppearanceTypeSpritesheetMapping>
TAppearancesManager::getAppearanceTypeSpritesheetMapping() const
{
    return m_pSpritesheetMapping;
}

std::set<QString> getCreatureProductTraderNames(const TAppearancesManager& manager)
{
    std::set<QString>& names = creatureProductTraderNames();
    // Once names have been found they are returned for every manager, even after new data is
    // parsed. An empty result is not kept, so a call made before parsing does no lasting harm.
    if (!names.empty())
        return names;
    std::map<QString, int> counts;
    for (const TAppearanceType& type : manager.getNpcTradeAppearanceTypes()) {
        if (!type.isStowable() || type.category() != EObjectCategory::CreatureProducts)
            continue;
        // The list holds only types with trade data, so it can be dereferenced. Offers are
        // counted, not types: two offers by one trader for the same object count twice.
        for (const TNpcTradeData& offer : *type.npcTradeData())
            if (offer.m_BuyPrice > 0)
                ++counts[offer.m_NpcName];
    }
    // Ten offers with a buy price above 0 make a trader count; nine do not.
    for (const auto& [name, count] : counts)
        if (count >= 10)
            names.insert(name);
    return names;
}

std::set<QString> getStashTraderNames(const TAppearancesManager& manager)
{
    // A copy, so the additions and the removal below do not reach the cached set.
    std::set<QString> names = getCreatureProductTraderNames(manager);
    for (const char* name : {"Kiru", "Talila", "Tamoril", "Tamru", "Valindara"})
        names.insert(QString::fromLatin1(name));
    // Takes the name out even if the trade data put it in; nothing happens if it is absent.
    names.erase(QStringLiteral("Tom"));
    return names;
}

std::set<QString> getDepotSearchTraderNames(const TAppearancesManager& manager)
{
    // Builds on the stash traders, so the name removed there stays out here too.
    std::set<QString> names = getStashTraderNames(manager);
    for (const char* name :
         {"Alesar", "Alexander", "Flint", "Gnomission", "Haroun", "Lailene", "Nah'bob", "Rafzan", "Rashid", "Yaman"})
        names.insert(QString::fromLatin1(name));
    return names;
}

} // namespace orvan::appearances
