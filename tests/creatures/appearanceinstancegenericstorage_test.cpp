/*
 * Runs a storages manager and the storages it creates through hand-picked timestamps. The fixture
 * builds one object type with two phases and one without phases, and the tests put instances of
 * them into storages. Time moves on through the manager's updateWithTimestamp, and the outcome is
 * read from the storage's signal, the two counts and the sprite ids of the instances.
 */
#include "creatures/appearanceinstancegenericstorage.h"

#include "appearances/appearanceinstancespriteinfo.h"
#include "support/appearancetypebuilder.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace orvan::appearances {
namespace {

// Gives 0 when the current sprite info is null or of another kind, since the dynamic_cast then
// yields null.
std::uint32_t spriteIdOf(const TAppearanceInstance& instance)
{
    const auto* pInfo =
        dynamic_cast<const TSpritesheetAppearanceInstanceSpriteInfo*>(instance.currentSpriteInfo().get());
    return pInfo ? pInfo->spriteId() : 0;
}

class GenericStorageTest : public ::testing::Test
{
protected:
    std::shared_ptr<TAppearanceInstance> animated() const
    {
        return std::make_shared<TObjectAppearanceInstance>(m_AnimatedType, TAnimationInfo{});
    }
    std::shared_ptr<TAppearanceInstance> still() const
    {
        return std::make_shared<TObjectAppearanceInstance>(m_StillType, TAnimationInfo{});
    }

    // Two phases, so that a phase change shows up as another sprite id.
    const TAppearanceType m_AnimatedType =
        test::TAppearanceTypeBuilder(EAppearanceKind::Object, 10).phases({{100, 100}, {100, 100}}).build();
    const TAppearanceType m_StillType = test::TAppearanceTypeBuilder(EAppearanceKind::Object, 11).build();
    TAppearanceInstanceGenericStoragesManager m_Manager{nullptr, nullptr};
};

TEST_F(GenericStorageTest, OneSignalPerFrameOnlyWhenAPhaseChanged)
{
    const auto pStorage = m_Manager.createStorage();
    const auto pFirst = animated();
    const auto pSecond = animated();
    pStorage->addInstance(pFirst);
    pStorage->addInstance(pSecond);
    pStorage->addInstance(still());
    QSignalSpy updated(pStorage.get(), &TAppearanceInstanceGenericStorage::appearancesUpdated);

    const std::uint32_t firstPhase = spriteIdOf(*pFirst);
    m_Manager.updateWithTimestamp(50);
    EXPECT_EQ(updated.count(), 0);
    // 50 still lies in the first phase of 100, while 150 is past it. Two instances change in this
    // update, yet the storage signals once.
    m_Manager.updateWithTimestamp(150);
    EXPECT_EQ(updated.count(), 1);
    // Both advanced, not only the first that changed.
    const std::uint32_t secondPhase = spriteIdOf(*pFirst);
    EXPECT_NE(secondPhase, firstPhase);
    EXPECT_EQ(spriteIdOf(*pSecond), secondPhase);

    // Disabled: nothing advances, nothing is told.
    pStorage->setEnabled(false);
    m_Manager.updateWithTimestamp(250);
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(spriteIdOf(*pFirst), secondPhase);
    pStorage->setEnabled(true);
    // The change held back while disabled comes with the first update after enabling, which takes
    // the count from 1 to 2.
    m_Manager.updateWithTimestamp(260);
    EXPECT_EQ(updated.count(), 2);
}

TEST_F(GenericStorageTest, SameInstanceIdReplacesAndDeadStoragesAreForgotten)
{
    const auto pKept = m_Manager.createStorage();
    auto pDropped = m_Manager.createStorage();
    const auto pInstance = still();
    pKept->addInstance(pInstance);
    pKept->addInstance(pInstance);
    EXPECT_EQ(pKept->instanceCount(), 1U);
    // A fresh instance of the same type is not the stored one, so nothing is removed: removal goes
    // by the instance, not by its type.
    pKept->removeInstance(still());
    EXPECT_EQ(pKept->instanceCount(), 1U);
    pKept->removeInstance(pInstance);
    EXPECT_EQ(pKept->instanceCount(), 0U);

    EXPECT_EQ(m_Manager.storageCount(), 2U);
    pDropped.reset();
    // The reset gave up the test's own reference. The count is read after an update, by which time
    // the manager has to have dropped its entry.
    m_Manager.updateWithTimestamp(0);
    EXPECT_EQ(m_Manager.storageCount(), 1U);
}

} // namespace
} // namespace orvan::appearances
