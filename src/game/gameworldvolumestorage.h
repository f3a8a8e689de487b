// A small world of its own for a picture of one house: its own map storage,
// viewport, render-volume and render providers and a camera, built like the
// session's, filled from the house's packed fields of the static map data.
// The houses tab shows it through a world-map item with the storage's render
// provider and camera; the player's display options do not apply to it.
#pragma once

#include "coordinates/worldmapcuboid.h"

#include <QByteArray>

#include <memory>

namespace shared {
class IClockService;
}
namespace orvan::appearances {
class TAppearancesManager;
class TAppearanceInstanceFactory;
} // namespace orvan::appearances
namespace orvan::config {
class TClientOptions;
}
namespace orvan::creatures {
class TCreatureStorage;
}
namespace orvan::effects {
class TEffectStorage;
}
namespace orvan::protobuf::protocol {
class MapFields;
}
namespace orvan::renderer {
class TRenderVolumeProvider;
class TWorldMapCameraViewport;
} // namespace orvan::renderer
namespace orvan::worldmap {
class TAmbientLightStorage;
class TWorldMapRenderProvider;
class TWorldMapStorage;
class TWorldMapViewport;
} // namespace orvan::worldmap

namespace orvan::game {

class TGameWorldVolumeStorage
{
public:
    TGameWorldVolumeStorage(std::shared_ptr<appearances::TAppearancesManager> pAppearances,
                            std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory,
                            std::shared_ptr<config::TClientOptions> pOptions,
                            std::shared_ptr<::shared::IClockService> pClock);
    virtual ~TGameWorldVolumeStorage();

    virtual std::shared_ptr<worldmap::TWorldMapRenderProvider> getWorldMapRenderProvider() const;
    virtual std::shared_ptr<renderer::TWorldMapCameraViewport> getCameraViewport() const;

    // Replaces the world by the house's fields: y runs fastest, then x, then
    // the floor. Creatures are left out. Throws std::runtime_error naming both
    // counts when the fields do not cover the area exactly; the fields read
    // so far stay.
    void fillFromHouseArea(const worldmap::TWorldMapCuboid& area, const protobuf::protocol::MapFields& fields);
    // The same from the packed fields that the static map data keeps (a
    // serialised protocol MapFields message): bytes that do not decode whole
    // are logged, and what decoded is filled.
    void fillFromHouseArea(const worldmap::TWorldMapCuboid& area, const QByteArray& packedFields);
    // Draws, from the camera's centre floor down, what the camera sees.
    void refreshView();

    // For tests and the picture's checks.
    std::shared_ptr<worldmap::TWorldMapStorage> getWorldMapStorage() const { return m_pWorldMapStorage; }
    std::shared_ptr<renderer::TRenderVolumeProvider> getRenderVolumeProvider() const { return m_pRenderVolumeProvider; }

private:
    std::shared_ptr<appearances::TAppearancesManager> m_pAppearances;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
    std::shared_ptr<config::TClientOptions> m_pOptions;
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<worldmap::TWorldMapViewport> m_pViewport;
    std::shared_ptr<worldmap::TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<worldmap::TWorldMapRenderProvider> m_pRenderProvider;
    std::shared_ptr<renderer::TRenderVolumeProvider> m_pRenderVolumeProvider;
    std::shared_ptr<renderer::TWorldMapCameraViewport> m_pCamera;
    // The preview's own, empty: nothing moves or glows in it.
    std::shared_ptr<effects::TEffectStorage> m_pEffectStorage;
    std::shared_ptr<worldmap::TAmbientLightStorage> m_pAmbientLightStorage;
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatureStorage;
};

} // namespace orvan::game
