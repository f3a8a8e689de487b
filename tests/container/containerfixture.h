// Objects of the generated small set for the container tests: bags, stacks,
// liquids, tiers and the supply stash, made by the instance factory.
#pragma once

#include "creatures/appearanceinstancefactory.h"
#include "instances/objectappearanceinstances.h"
#include "support/generatedappearances.h"

#include <gtest/gtest.h>

#include <memory>

namespace orvan::container::test {

// All tests of the program share this one set, so ids taken from it in different places agree with
// each other.
inline const orvan::test::TGeneratedAppearances& generatedSet()
{
    return orvan::test::TGeneratedAppearances::instance();
}

// Looks a type id up by its role name, so tests do not depend on the numbers the generated set
// hands out.
inline std::uint16_t idOf(const char* role)
{
    return generatedSet().role(QString::fromLatin1(role)).second;
}

// Makes test objects through one instance factory. Each call asks the factory for an object, and
// this class keeps none of them; the caller holds the returned pointer.
class TContainerObjects
{
public:
    // Each helper has its own factory, but all of them work on the appearances of the shared set.
    TContainerObjects()
        : m_pFactory(std::make_shared<appearances::TAppearanceInstanceFactory>(generatedSet().manager()))
    {
    }

    std::shared_ptr<appearances::TObjectAppearanceInstance> plain(const char* role) const { return byId(idOf(role)); }
    std::shared_ptr<appearances::TObjectAppearanceInstance> byId(std::uint16_t typeId) const
    {
        return m_pFactory->createObject(typeId, {0, 0, 0}, appearances::TAnimationInfo{0});
    }
    // The object the appearances name as the supply stash.
    std::shared_ptr<appearances::TObjectAppearanceInstance> supplyStash() const
    {
        return byId(appearances::specialMeaningAppearanceIDs().m_SupplyStashID);
    }
    // The count is one byte, so 255 is the largest stack a test can ask for.
    std::shared_ptr<appearances::TObjectAppearanceInstance> stack(const char* role, std::uint8_t count) const
    {
        return m_pFactory->createCumulativeObject(idOf(role), count, appearances::TAnimationInfo{0});
    }
    std::shared_ptr<appearances::TObjectAppearanceInstance> tiered(std::uint8_t tier) const
    {
        return m_pFactory->createUpgradeableObject(idOf("upgradeable"), tier, appearances::TAnimationInfo{0});
    }
    // For kinds without a helper here, such as liquids, expiring objects and decoration kits.
    const std::shared_ptr<appearances::TAppearanceInstanceFactory>& factory() const { return m_pFactory; }

private:
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
};

} // namespace orvan::container::test
