// A test scene for the overlays: a world-map storage around (100, 100, 7)
// with ground, a viewport and render volume there, creatures, the player data,
// client options with light effects and the render providers, handed out
// through a session that offers only these.
#pragma once

#include "support/nullgamesession.h"
#include "support/settableclockservice.h"

#include "animation/creaturemovementspeedcalculator.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "effects/effectstorage.h"
#include "game/playerdata.h"
#include "renderer/numericaleffectrenderprovider.h"
#include "renderer/rendervolumeprovider.h"
#include "renderer/worldmapcamera.h"
#include "renderer/worldmaprenderprovider.h"
#include "shared/clock/clockservice.h"
#include "support/appearancetypebuilder.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmapviewport.h"
#include "worldmapoverlays/creaturehudrenderprovider.h"

#include <deque>
#include <memory>

namespace orvan::test {

class TOverlayTestSession : public testsupport::TNullGameSession
{
public:
    TOverlayTestSession();

    std::shared_ptr<worldmap::TWorldMapViewport> getWorldMapViewport() const override { return m_pViewport; }
    std::shared_ptr<renderer::TWorldMapCamera> getWorldMapCamera() const override { return m_pCamera; }
    std::shared_ptr<renderer::TRenderVolumeProvider> getRenderVolumeProvider() const override { return m_pVolume; }
    std::shared_ptr<worldmap::TWorldMapRenderProvider> getWorldMapRenderProvider() const override
    {
        return m_pRenderProvider;
    }
    std::shared_ptr<worldmap::TWorldMapStorage> getWorldMapStorage() const override { return m_pStorage; }
    std::shared_ptr<game::TPlayerData> getPlayerData() const override { return m_pPlayerData; }
    std::shared_ptr<creatures::TCreatureStorage> getCreatureStorage() const override { return m_pCreatures; }
    std::shared_ptr<effects::TEffectStorage> getEffectStorage() const override { return m_pEffects; }
    std::shared_ptr<effects::TNumericalEffectRenderProvider> getNumericalEffectRenderProvider() const override
    {
        return m_pNumericalProvider;
    }
    std::shared_ptr<worldmap::TCreatureHUDRenderProvider> getCreatureHUDRenderProvider() const override
    {
        return m_pHUDProvider;
    }

    // Ground on every field of floors 6 and 7 in the view.
    void putGround();
    void putGroundAt(const worldmap::TWorldMapCoordinate& q);
    // A creature of the type on the field, in the creature storage.
    std::shared_ptr<creatures::TCreature> place(std::uint32_t id, const worldmap::TWorldMapCoordinate& q,
                                                std::uint8_t type = 1);
    const appearances::TAppearanceType& outfitType(std::uint16_t id);

    std::deque<appearances::TAppearanceType> m_Types;
    std::uint16_t m_NextId = 100;
    std::shared_ptr<testsupport::TSettableClockService> m_pClock =
        std::make_shared<testsupport::TSettableClockService>(0);
    std::shared_ptr<worldmap::TWorldMapStorage> m_pStorage;
    std::shared_ptr<worldmap::TWorldMapViewport> m_pViewport = std::make_shared<worldmap::TWorldMapViewport>();
    std::shared_ptr<renderer::TRenderVolumeProvider> m_pVolume;
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera = std::make_shared<renderer::TWorldMapCamera>();
    std::shared_ptr<worldmap::TAmbientLightStorage> m_pAmbient =
        std::make_shared<worldmap::TAmbientLightStorage>(10200);
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatures = std::make_shared<creatures::TCreatureStorage>();
    std::shared_ptr<effects::TEffectStorage> m_pEffects = std::make_shared<effects::TEffectStorage>(400);
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>();
    std::shared_ptr<game::TPlayerData> m_pPlayerData = std::make_shared<game::TPlayerData>();
    std::shared_ptr<worldmap::TWorldMapRenderProvider> m_pRenderProvider;
    std::shared_ptr<effects::TNumericalEffectRenderProvider> m_pNumericalProvider;
    std::shared_ptr<worldmap::TCreatureHUDRenderProvider> m_pHUDProvider;
};

} // namespace orvan::test
