#include "worldmapoverlays/worldmapoverlayssessionparts.h"

#include "worldmapoverlays/creaturehudrenderprovider.h"

namespace orvan::worldmap {

void makeOverlayRenderProviders(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TCreatureHUDRenderProvider",
         [](game::TSessionParts& s) {
             s.m_pCreatureHUDRenderProvider = std::make_shared<worldmap::TCreatureHUDRenderProvider>(
                 s.m_pWorldMapStorage, s.m_pCreatureStorage, s.m_pWorldMapViewport, s.m_pWorldMapRenderProvider,
                 s.m_pPlayerData, s.m_pClientOptions);
             return true;
         }},
    };
    log.make(game::ESessionRowList::RenderProviders, parts, rows);
}

} // namespace orvan::worldmap
