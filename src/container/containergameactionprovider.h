// The actions of the places where the player handles objects outside the
// map: inventory slots, container slots, the supply stash, the depot search's
// lists and object types shown in lists. Object instances take a fixed
// selection of the generic object provider's actions; object types get a
// short list of type actions. Every answer that is not empty holds the
// context menu.
#pragma once

#include "input/gameaction.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvan::appearances {
class TAppearancesManager;
class TObjectAppearanceInstance;
} // namespace orvan::appearances

namespace orvan::input {
class IQuickLootListQuery;
class TGenericObjectGameActionProvider;
} // namespace orvan::input

namespace orvan::container {

class TContainerStorage;
class TDepotSearchDetailListStorage;
class TStashStorage;

struct TObjectTypeRecord
{
    std::uint16_t m_TypeId = 0;
    std::uint8_t m_HasTier = 0;
    std::uint8_t m_Tier = 0;
};

class TContainerGameActionProvider
{
public:
    TContainerGameActionProvider(std::shared_ptr<TContainerStorage> pContainerStorage,
                                 std::shared_ptr<TStashStorage> pStashStorage,
                                 std::shared_ptr<TDepotSearchDetailListStorage> pDetailList,
                                 std::shared_ptr<input::IQuickLootListQuery> pQuickLootList,
                                 std::shared_ptr<input::TGenericObjectGameActionProvider> pGenericProvider,
                                 std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager);
    virtual ~TContainerGameActionProvider();

    virtual std::vector<input::TGameActionPtr> getInventorySlotGameActions(std::int32_t slot) const;
    virtual std::vector<input::TGameActionPtr> getContainerSlotGameActions(std::uint8_t containerId,
                                                                           std::int32_t slot) const;
    // An object type the appearances do not know answers empty, logged.
    virtual std::vector<input::TGameActionPtr> getStashObjectGameActions(std::uint16_t typeId,
                                                                         std::int32_t value) const;
    // List 0 the depot items, 1 the inbox items.
    virtual std::vector<input::TGameActionPtr> getDepotSearchGameActions(std::int32_t list, std::int32_t index) const;
    virtual std::vector<input::TGameActionPtr> getObjectTypeGameActions(const TObjectTypeRecord& record) const;

private:
    std::vector<input::TGameActionPtr>
    objectActions(const std::shared_ptr<appearances::TObjectAppearanceInstance>& pObject,
                  const input::TGameActionContextPtr& pLocation, const std::vector<qint32>& order) const;
    std::vector<input::TGameActionPtr> typeActions(std::uint16_t typeId, const TObjectTypeRecord* pMarketRecord,
                                                   const std::int32_t* pRetrieveValue) const;

    std::shared_ptr<TContainerStorage> m_pContainerStorage;
    std::shared_ptr<TStashStorage> m_pStashStorage;
    std::shared_ptr<TDepotSearchDetailListStorage> m_pDetailList;
    std::shared_ptr<input::IQuickLootListQuery> m_pQuickLootList;
    std::shared_ptr<input::TGenericObjectGameActionProvider> m_pGenericProvider;
    std::shared_ptr<appearances::TAppearancesManager> m_pAppearancesManager;
};

} // namespace orvan::container
