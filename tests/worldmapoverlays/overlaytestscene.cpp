/*
 * Builds a small world around (100, 100, 7) for overlay tests by wiring real storages and render
 * providers into the fake session's shared pointers. The constructor creates no ground or
 * creatures; tests add them through the other methods. Appearance types made here stay in one
 * deque owned by the session, while creatures go into both the map and the creature storage.
 */
#include "overlaytestscene.h"

#include "instances/objectappearanceinstances.h"
#include "worldmap/worldmapfield.h"

namespace orvan::test {

TOverlayTestSession::TOverlayTestSession()
{
    // In-class initializers run before this body, so the clock, ambient light and options already
    // exist.
    worldMapStorage = std::make_shared<worldmap::TWorldMapStorage>(
        std::make_shared<creatures::TCreatureMovementSpeedCalculator>(), m_pClock);
    worldMapStorage->setStoredVolume(worldmap::fullMapAreaForPosition({100, 100, 7}));
    worldMapViewport = std::make_shared<worldmap::TWorldMapViewport>();
    worldMapViewport->setCenterCoordinate({100, 100, 7});
    worldMapCamera = std::make_shared<renderer::TWorldMapCamera>();
    renderVolumeProvider = std::make_shared<renderer::TRenderVolumeProvider>(worldMapViewport, worldMapStorage);
    renderVolumeProvider->updateRenderVolume();
    creatureStorage = std::make_shared<creatures::TCreatureStorage>();
    effectStorage = std::make_shared<effects::TEffectStorage>(400);
    playerData = std::make_shared<game::TPlayerData>();
    // The order matters: this takes the storages by pointer, and the HUD provider below takes this
    // one in turn.
    worldMapRenderProvider = std::make_shared<worldmap::TWorldMapRenderProvider>(
        renderVolumeProvider, worldMapStorage, creatureStorage, m_pAmbient, effectStorage, m_pOptions, nullptr);
    numericalEffectRenderProvider =
        std::make_shared<effects::TNumericalEffectRenderProvider>(effectStorage, worldMapStorage);
    creatureHUDRenderProvider = std::make_shared<worldmap::TCreatureHUDRenderProvider>(
        worldMapStorage, creatureStorage, worldMapViewport, worldMapRenderProvider, playerData, m_pOptions);
}

void TOverlayTestSession::putGroundAt(const worldmap::TWorldMapCoordinate& q)
{
    TAppearanceTypeBuilder builder(appearances::EAppearanceKind::Object, m_NextId++);
    builder.flags().mutable_bank()->set_waypoints(100);
    // Growing a deque at its end keeps references to earlier elements valid, so types returned by
    // outfitType survive later additions.
    m_Types.push_back(builder.build());
    auto pField = worldMapStorage->getOrCreateField(q);
    // Without a field the coordinate is skipped silently, though its type and id are already used
    // up.
    if (pField)
        pField->setAppearanceInstances(
            {std::make_shared<appearances::TObjectAppearanceInstance>(m_Types.back(), appearances::TAnimationInfo{})});
}

void TOverlayTestSession::putGround()
{
    const worldmap::TWorldMapCuboid area = worldMapViewport->getStandardVisibleArea();
    const worldmap::TWorldMapCoordinate& o = area.highestTopLeftCoordinate;
    // Adds a two-field margin on each side: a left edge of 92 with width 18 gives x from 90 to
    // 111.
    for (qint32 x = o.getX() - 2; x < o.getX() + area.extent.getX() + 2; ++x)
        for (qint32 y = o.getY() - 2; y < o.getY() + area.extent.getY() + 2; ++y)
            putGroundAt({x, y, 7});
}

std::shared_ptr<creatures::TCreature>
TOverlayTestSession::place(std::uint32_t id, const worldmap::TWorldMapCoordinate& q, std::uint8_t type)
{
    auto pCreature = creatures::TCreature::create(id);
    pCreature->setType(type);
    pCreature->setName(QStringLiteral("creature %1").arg(id));
    // Ground is added only where no field exists, so a prepared field keeps its contents.
    if (!worldMapStorage->getField(q))
        putGroundAt(q);
    worldMapStorage->placeCreature(pCreature->placeholderInstance(), q);
    creatureStorage->addCreature(pCreature);
    return pCreature;
}

const appearances::TAppearanceType& TOverlayTestSession::outfitType(std::uint16_t id)
{
    TAppearanceTypeBuilder builder(appearances::EAppearanceKind::Outfit, id);
    m_Types.push_back(builder.build());
    return m_Types.back();
}

} // namespace orvan::test
