// Turns the cyclopedia map's render infos into the draw-command tree of its
// view: a background, the map tiles of every floor from the camera's floor
// down to the surface with a darkening layer per floor below, the pulsing
// highlighted zones and the symbols as icons in screen space.
#pragma once

#include "renderer/scenegraphdrawcommand.h"

#include <memory>

namespace orvan::renderer {
class TWorldMapCamera;
}

namespace orvan::minimap {

class TMinimapRenderInfoStorage;

class TMinimapRendererScenegraphDrawCommandProvider : public renderer::IScenegraphDrawCommandProvider
{
public:
    explicit TMinimapRendererScenegraphDrawCommandProvider(std::shared_ptr<TMinimapRenderInfoStorage> pStorage);
    ~TMinimapRendererScenegraphDrawCommandProvider() override;

    const renderer::TScenegraphDrawCommandPointer& getDrawCommands() const override { return m_pRoot; }

    // Rebuilds the tree; throws std::runtime_error on a tile type out of range.
    void updateSpriteDrawCommands();

    bool showExploreOverlay = false;
    bool showZones = false;
    // The opacity of the darkening layer of each floor below, 0..1.
    float levelSeparator = 0.0f;

private:
    std::shared_ptr<TMinimapRenderInfoStorage> m_pStorage;
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera;
    renderer::TScenegraphDrawCommandPointer m_pRoot;
};

} // namespace orvan::minimap
