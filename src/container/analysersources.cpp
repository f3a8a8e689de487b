#include "container/analysersources.h"

#include "analysers/itempricestorage.h"
#include "analysers/itemtrackingstorage.h"
#include "container/objectlisthelpers.h"
#include "game/characterconfigurationmanager.h"

namespace orvan::gamewindow {

namespace {

class TItemPriceSource : public IItemPriceSource
{
public:
    explicit TItemPriceSource(std::shared_ptr<cyclopedia::TItemPriceStorage> pPrices)
        : m_pPrices(std::move(pPrices))
    {
        connect(m_pPrices.get(), &cyclopedia::TItemPriceStorage::configurationChangedFromUserInput, this,
                &IItemPriceSource::configurationChangedFromUserInput);
        connect(m_pPrices.get(), &cyclopedia::TItemPriceStorage::marketPricesAvailable, this,
                &IItemPriceSource::marketPricesAvailable);
    }
    std::uint32_t lootValueClass(std::uint16_t cyclopediaTypeId) const override
    {
        return static_cast<std::uint32_t>(m_pPrices->getValueTier(cyclopediaTypeId));
    }

private:
    std::shared_ptr<cyclopedia::TItemPriceStorage> m_pPrices;
};

class TItemTrackingSource : public IItemTrackingSource
{
public:
    explicit TItemTrackingSource(std::shared_ptr<cyclopedia::TItemTrackingStorage> pTracking)
        : m_pTracking(std::move(pTracking))
    {
        connect(m_pTracking.get(), &cyclopedia::TItemTrackingStorage::configurationChangedFromUserInput, this,
                &IItemTrackingSource::configurationChangedFromUserInput);
    }
    bool isTracked(std::uint16_t cyclopediaTypeId) const override { return m_pTracking->isTracked(cyclopediaTypeId); }

private:
    std::shared_ptr<cyclopedia::TItemTrackingStorage> m_pTracking;
};

} // namespace

std::shared_ptr<IItemPriceSource> makeItemPriceSource(std::shared_ptr<cyclopedia::TItemPriceStorage> pPrices)
{
    if (!pPrices)
        return nullptr;
    return std::make_shared<TItemPriceSource>(std::move(pPrices));
}

std::shared_ptr<IItemPriceSource> makeItemPriceSource(const config::TCharacterConfigurationManager* pManager)
{
    return pManager ? makeItemPriceSource(pManager->itemPriceStorage()) : nullptr;
}

std::shared_ptr<IItemTrackingSource> makeItemTrackingSource(const config::TCharacterConfigurationManager* pManager)
{
    if (!pManager || !pManager->itemTrackingStorage())
        return nullptr;
    return std::make_shared<TItemTrackingSource>(pManager->itemTrackingStorage());
}

} // namespace orvan::gamewindow
