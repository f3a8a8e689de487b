#include "overlaytestscene.h"

#include "instances/objectappearanceinstances.h"
#include "worldmap/worldmapfield.h"

namespace orvan::test {

TOverlayTestSession::TOverlayTestSession()
    : m_pStorage(std::make_shared<worldmap::TWorldMapStorage>(
          std::make_shared<creatures::TCreatureMovementSpeedCalculator>(), m_pClock))
{
    m_pStorage->setStoredVolume(worldmap::fullMapAreaForPosition({100, 100, 7}));
    m_pViewport->setCenterCoordinate({100, 100, 7});
    m_pVolume = std::make_shared<renderer::TRenderVolumeProvider>(m_pViewport, m_pStorage);
    m_pVolume->updateRenderVolume();
    m_pRenderProvider = std::make_shared<worldmap::TWorldMapRenderProvider>(
        m_pVolume, m_pStorage, m_pCreatures, m_pAmbient, m_pEffects, m_pOptions, nullptr);
    m_pNumericalProvider = std::make_shared<effects::TNumericalEffectRenderProvider>(m_pEffects, m_pStorage);
    m_pHUDProvider = std::make_shared<worldmap::TCreatureHUDRenderProvider>(
        m_pStorage, m_pCreatures, m_pViewport, m_pRenderProvider, m_pPlayerData, m_pOptions);
}

void TOverlayTestSession::putGroundAt(const worldmap::TWorldMapCoordinate& q)
{
    TAppearanceTypeBuilder builder(appearances::EAppearanceKind::Object, m_NextId++);
    builder.flags().mutable_bank()->set_waypoints(100);
    m_Types.push_back(builder.build());
    auto pField = m_pStorage->getOrCreateField(q);
    if (pField)
        pField->setAppearanceInstances(
            {std::make_shared<appearances::TObjectAppearanceInstance>(m_Types.back(), appearances::TAnimationInfo{})});
}

void TOverlayTestSession::putGround()
{
    const worldmap::TWorldMapCuboid area = m_pViewport->getStandardVisibleArea();
    const worldmap::TWorldMapCoordinate& o = area.highestTopLeftCoordinate;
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
    if (!m_pStorage->getField(q))
        putGroundAt(q);
    m_pStorage->placeCreature(pCreature->placeholderInstance(), q);
    m_pCreatures->addCreature(pCreature);
    return pCreature;
}

const appearances::TAppearanceType& TOverlayTestSession::outfitType(std::uint16_t id)
{
    TAppearanceTypeBuilder builder(appearances::EAppearanceKind::Outfit, id);
    m_Types.push_back(builder.build());
    return m_Types.back();
}

} // namespace orvan::test
