// Every appearance type of the loaded appearances data, by kind and id, and
// what is derived from them: the classification sets of the protocol readers,
// the multi-use set, the market, NPC-trade, cyclopedia and gem lists, the
// spritesheets of each type and the special-meaning ids. Filled on the GUI
// thread when the appearances asset arrives; read afterwards.
#pragma once

#include "appearancecategories/specialappearancesforprotocolparsing.h"
#include "appearances/appearancetype.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <unordered_set>
#include <vector>

namespace orvan::sprites {
class TAppearanceTypeSpritesheetMapping;
class TSpritesheetsMetadataManager;
} // namespace orvan::sprites

namespace orvan::appearances {

// The object types with the multi-use flag.
class TUseableAppearances
{
public:
    const std::unordered_set<TAppearanceType::ID>& ids() const { return m_IDs; }
    void setIDs(std::unordered_set<TAppearanceType::ID> ids) { m_IDs = std::move(ids); }

private:
    std::unordered_set<TAppearanceType::ID> m_IDs;
};

// The names of the kinds in messages: OBJECTS, OUTFITS, EFFECTS, MISSILES.
const std::map<EAppearanceKind, QString>& appearanceKindNames();

class TAppearancesManager
{
public:
    TAppearancesManager();
    TAppearancesManager(const TAppearancesManager&) = delete;
    TAppearancesManager& operator=(const TAppearancesManager&) = delete;
    virtual ~TAppearancesManager();

    // Adds the types of the data not stored yet, replaces the special-meaning
    // ids and rebuilds the derived data. Data that does not decode completely
    // is logged at critical level naming the asset, and what was decoded is
    // used. Lets through std::runtime_error "unhandled enum value", the
    // std::invalid_argument of the classification check, and
    // std::out_of_range "invalid map<K, T> key" for a former object type that
    // names no object.
    virtual void parseAppearances(const QByteArray& bytes,
                                  const std::shared_ptr<sprites::TSpritesheetsMetadataManager>& pMetadata,
                                  const QString& assetName = QStringLiteral("appearances"));
    // Outfit 0 from effect 13, the spritesheets of every type, the category of
    // the coins. Throws std::invalid_argument when effect 13 is missing.
    virtual void postprocessAppearances(sprites::TSpritesheetsMetadataManager& metadata);

    // Throws std::invalid_argument "The TAppearanceType::ID <id> does not
    // exist in <kind name>!", or std::out_of_range "invalid map<K, T> key"
    // for a kind outside 0 to 3 (as the two operations below).
    virtual const TAppearanceType& getAppearanceType(EAppearanceKind kind, TAppearanceType::ID id) const;
    // Keeps a type stored before under the id.
    virtual void addAppearanceType(EAppearanceKind kind, TAppearanceType::ID id, const TAppearanceType& type);
    virtual bool hasAppearanceType(EAppearanceKind kind, TAppearanceType::ID id) const;
    // Nine empty sets before the first parse.
    virtual const TSpecialAppearancesForProtocolParsing& getSpecialAppearancesForProtocolParsing() const;
    virtual std::shared_ptr<TUseableAppearances> getUseableAppearances() const;
    // Object types on the market, ascending by id; empty before a parse.
    virtual std::vector<TAppearanceType> getMarketAppearanceTypes() const;
    // Object types with NPC offers, ascending by id.
    virtual std::vector<TAppearanceType> getNpcTradeAppearanceTypes() const;
    // Object types whose cyclopedia type is their own id, ascending by id.
    virtual std::vector<TAppearanceType> getCyclopediaAppearanceTypes() const;
    // Object types with skill-wheel gem data, ascending by id.
    virtual std::vector<TAppearanceType> getSkillWheelGemAppearanceTypes() const;
    // Kinds ascending (object, outfit, effect, missile), ids ascending; stops
    // at the first false.
    virtual void forEachAppearanceType(const std::function<bool(const TAppearanceType&)>& visit) const;
    virtual std::shared_ptr<sprites::TAppearanceTypeSpritesheetMapping> getAppearanceTypeSpritesheetMapping() const;

private:
    // The types of one kind. Each is stored once and never moves, so that the
    // references handed out stay valid while types are added; a flat table
    // by id finds them and gives the ascending order.
    class TTypeStore
    {
    public:
        TAppearanceType* find(TAppearanceType::ID id) const { return id < m_ByID.size() ? m_ByID[id] : nullptr; }
        // Stores a type under an id that has none yet.
        TAppearanceType& add(TAppearanceType::ID id, TAppearanceType type);
        TAppearanceType& insertOrAssign(TAppearanceType type);
        // The type stored at a place of the storage order.
        TAppearanceType& at(std::size_t place) { return m_Types[place]; }
        // Drops the types stored from the place on, which were those ids.
        void truncate(std::size_t size, const std::vector<TAppearanceType::ID>& ids);
        // Ascending by id; stops at the first false.
        template <typename TVisit>
        bool forEach(TVisit&& visit) const
        {
            for (TAppearanceType* pType : m_ByID)
                if (pType && !visit(*pType))
                    return false;
            return true;
        }
        std::size_t size() const { return m_Types.size(); }

    private:
        std::deque<TAppearanceType> m_Types;
        std::vector<TAppearanceType*> m_ByID;
    };

    TTypeStore& typesOf(EAppearanceKind kind);
    const TTypeStore& typesOf(EAppearanceKind kind) const;
    // The classification sets, the market and gem lists and the links
    // between expiring objects and their former types, in one pass.
    void rebuildDerivedData();

    std::array<TTypeStore, 4> m_Types;
    std::shared_ptr<sprites::TAppearanceTypeSpritesheetMapping> m_pSpritesheetMapping;
    std::shared_ptr<TUseableAppearances> m_pUseableAppearances;
    std::shared_ptr<TSpecialAppearancesForProtocolParsing> m_pSpecialAppearances;
    std::shared_ptr<std::vector<TAppearanceType>> m_pMarketAppearanceTypes;
    std::unique_ptr<std::vector<TAppearanceType>> m_pSkillWheelGemAppearanceTypes;
};

// NPCs that buy at least ten stowable creature products. Computed on the first
// call that finds something and kept for the rest of the run.
std::set<QString> getCreatureProductTraderNames(const TAppearancesManager& manager);
// The creature-product traders and the fixed stash traders, never "Tom".
std::set<QString> getStashTraderNames(const TAppearancesManager& manager);
// The stash traders and the fixed depot-search traders.
std::set<QString> getDepotSearchTraderNames(const TAppearancesManager& manager);

} // namespace orvan::appearances
