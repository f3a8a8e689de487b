// A test scene for the overlays: a world-map storage around (100, 100, 7)
// with ground, a viewport and render volume there, creatures, the player data,
// client options with light effects and the render providers, handed out
// through a session that offers only these.
#pragma once

#include "support/fakegamesession.h"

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
#include "support/settableclockservice.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmapviewport.h"
#include "worldmapoverlays/creaturehudrenderprovider.h"

#include <deque>
#include <memory>

namespace orvan::test {

// The fake session with a real world map, creatures, effects and the
// overlays' render providers, handed out through its getters.
class TOverlayTestSession : public testsupport::TFakeGameSession
{
public:
    TOverlayTestSession();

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
    std::shared_ptr<worldmap::TAmbientLightStorage> m_pAmbient =
        std::make_shared<worldmap::TAmbientLightStorage>(10200);
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>();
};

} // namespace orvan::test
