// The tutorial's markers on the map: two field effects for a marker on a map
// field (kind 1, then 0), none for other targets, and clearing them.
#include "gameactionhandlers/effectgameactionhandler.h"

#include "appearances/appearancesmanager.h"
#include "creatures/appearanceinstancefactory.h"
#include "effects/effectstorage.h"
#include "input/dialoggameactions.h"
#include "input/gameactioncontext.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvan::effects {
namespace {

using worldmap::TWorldMapCoordinate;

// Notes the arguments of each creation request and returns null, since the test asks only which
// effects were requested. The handler still has to pass that null on to the storage for the count
// of added effects to reach two.
class TRecordingFactory : public appearances::TAppearanceInstanceFactory
{
public:
    TRecordingFactory()
        : TAppearanceInstanceFactory(std::make_shared<appearances::TAppearancesManager>())
    {
    }
    std::shared_ptr<appearances::TTutorialFieldEffectInstance>
    createTutorialFieldEffect(std::int32_t kind, const TWorldMapCoordinate& coordinate) override
    {
        m_Made.emplace_back(kind, coordinate);
        return nullptr;
    }
    std::vector<std::pair<std::int32_t, TWorldMapCoordinate>> m_Made;
};

// Counts the calls and stores nothing, because neither override calls its base. Clearing can thus
// be seen even when there is nothing to clear.
class TRecordingStorage : public TEffectStorage
{
public:
    TRecordingStorage()
        : TEffectStorage(10)
    {
    }
    void addTutorialEffect(const std::shared_ptr<appearances::TTutorialFieldEffectInstance>&) override { ++m_Added; }
    void removeAllTutorialEffects() override { ++m_Cleared; }
    int m_Added = 0;
    int m_Cleared = 0;
};

TEST(EffectGameActionHandler, MarkersOnMapFieldsPlaceTwoEffectsAndAreCleared)
{
    auto pStorage = std::make_shared<TRecordingStorage>();
    auto pFactory = std::make_shared<TRecordingFactory>();
    TEffectGameActionHandler handler(pStorage, pFactory);
    const TWorldMapCoordinate field(100, 200, 7);

    // The target carries stack position 3, but the expected entries hold the bare field (100, 200,
    // 7).
    handler.handleGameAction(std::make_shared<input::TGameActionAddGUITutorialMarker>(
        std::make_shared<input::TLocationWorldMapCoordinateWithStackPositionContext>(field, 3)));
    ASSERT_EQ(pFactory->m_Made.size(), 2U) << "the stack position is ignored";
    // The order is part of the check: kind 1 is made before kind 0.
    EXPECT_EQ(pFactory->m_Made[0], std::make_pair(1, field));
    EXPECT_EQ(pFactory->m_Made[1], std::make_pair(0, field));
    EXPECT_EQ(pStorage->m_Added, 2);

    // A container slot has no map coordinate to place an effect on. The lists are not reset in
    // between, so the count staying at two means nothing new was made.
    handler.handleGameAction(std::make_shared<input::TGameActionAddGUITutorialMarker>(
        std::make_shared<input::TLocationContainerWithSlotGameActionContext>(1, 2)));
    EXPECT_EQ(pFactory->m_Made.size(), 2U) << "a marker off the map is not this handler's";

    // Sent twice to show that the handler passes every clearing on and does not first ask whether
    // markers exist.
    handler.handleGameAction(std::make_shared<input::TGameActionRemoveAllTutorialMarkers>());
    handler.handleGameAction(std::make_shared<input::TGameActionRemoveAllTutorialMarkers>());
    EXPECT_EQ(pStorage->m_Cleared, 2) << "clearing none is harmless";
    EXPECT_EQ(pStorage->m_Added, 2);
}

} // namespace
} // namespace orvan::effects
