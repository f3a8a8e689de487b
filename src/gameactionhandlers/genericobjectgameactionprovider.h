// The actions possible on an object or a creature as such: the world-map,
// container and battle-list providers build on it. It only builds actions
// (each answer anew from the storages' current state); the control scheme
// decides which one a click performs. A plain click's candidate is the
// SmartClick, which wraps what the object type or the creature calls for.
#pragma once

#include "input/gameaction.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvan::appearances {
class TAppearanceInstance;
}

namespace orvan::input {
class TGenericChatGameActionProvider;
class TObjectApperanceTypeGameActionContext;
} // namespace orvan::input

namespace orvan::creatures {
class TCreature;
class TCreatureStorage;
class TPartyGameActionProvider;
class TInspectPlayerGameActionProvider;
} // namespace orvan::creatures

namespace orvan::game {
class IPremiumStatusProvider;
}

namespace orvan::input {

// What the provider asks of the character's quick-loot black/white list:
// whether an object type is on it.
class IQuickLootListQuery
{
public:
    virtual ~IQuickLootListQuery();
    virtual bool containsObjectType(std::uint16_t objectTypeId) const = 0;
};

class TGenericObjectGameActionProvider
{
public:
    // The quick-loot list may be empty: no loot-list entries then.
    TGenericObjectGameActionProvider(std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
                                     std::shared_ptr<TGenericChatGameActionProvider> pPlayerNameProvider,
                                     std::shared_ptr<creatures::TPartyGameActionProvider> pPartyProvider,
                                     std::shared_ptr<creatures::TInspectPlayerGameActionProvider> pInspectProvider,
                                     std::shared_ptr<IQuickLootListQuery> pQuickLootList);
    virtual ~TGenericObjectGameActionProvider();

    // Without one, an object inside a creature's corpse offers no quick loot.
    virtual void setPremiumStatusProvider(std::shared_ptr<game::IPremiumStatusProvider> pPremiumStatusProvider);
    virtual std::shared_ptr<creatures::TCreature> getCreature(std::uint32_t creatureId) const;
    // An unknown creature yields only HighlightCreature with id 0.
    virtual void getCreatureGameActions(std::vector<TGameActionPtr>& actions, std::uint32_t creatureId) const;
    virtual void getCreatureSmartClickGameAction(std::vector<TGameActionPtr>& actions,
                                                 const creatures::TCreature& creature) const;
    // An object type whose default action is none of the known ones throws
    // std::logic_error after the actions before the SmartClick are appended.
    virtual void getObjectGameActions(std::vector<TGameActionPtr>& actions,
                                      const std::shared_ptr<appearances::TAppearanceInstance>& pInstance,
                                      const TGameActionContextPtr& pLocation, bool stashAllowed,
                                      bool marketAllowed) const;
    virtual std::shared_ptr<TObjectApperanceTypeGameActionContext>
    getObjectTypeContext(const appearances::TAppearanceInstance& instance) const;

private:
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<TGenericChatGameActionProvider> m_pPlayerNameProvider;
    std::shared_ptr<creatures::TPartyGameActionProvider> m_pPartyProvider;
    std::shared_ptr<creatures::TInspectPlayerGameActionProvider> m_pInspectProvider;
    std::shared_ptr<IQuickLootListQuery> m_pQuickLootList;
    std::shared_ptr<game::IPremiumStatusProvider> m_pPremiumStatusProvider;
};

} // namespace orvan::input

namespace orvan::creatures {

// A battle-list entry's actions: the creature's actions and the context menu.
class TBattleListGameActionProvider
{
public:
    explicit TBattleListGameActionProvider(std::shared_ptr<input::TGenericObjectGameActionProvider> pObjectProvider);
    virtual ~TBattleListGameActionProvider();

    virtual std::vector<input::TGameActionPtr> getBattleListGameActions(std::uint32_t creatureId) const;

private:
    std::shared_ptr<input::TGenericObjectGameActionProvider> m_pObjectProvider;
};

} // namespace orvan::creatures
