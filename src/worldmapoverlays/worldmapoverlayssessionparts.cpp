/*
 * Makes the creature HUD render provider from the session's common parts, as a table row handed to
 * the session's row log. Those parts have to be made before the row runs, since it passes on their
 * pointers as they stand then.
 */
#include "worldmapoverlays/worldmapoverlayssessionparts.h"

#include "worldmapoverlays/creaturehudrenderprovider.h"

namespace orvan::worldmap {

void makeOverlayRenderProviders(game::TSessionParts& parts, TWorldMapOverlaysSessionParts& overlays,
                                game::TSessionRowLog& log)
{
    // The lambda captures nothing and gets both structs as arguments, so one static table serves
    // every session.
    static const game::TPartsRow<game::TSessionParts, TWorldMapOverlaysSessionParts> rows[] = {
        {"TCreatureHUDRenderProvider",
         [](game::TSessionParts& s, TWorldMapOverlaysSessionParts& a) {
             a.m_pCreatureHUDRenderProvider = std::make_shared<worldmap::TCreatureHUDRenderProvider>(
                 s.m_pWorldMapStorage, s.m_pCreatureStorage, s.m_pWorldMapViewport, s.m_pWorldMapRenderProvider,
                 s.m_pPlayerData, s.m_pClientOptions);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::RenderProviders, rows, parts, overlays);
}

} // namespace orvan::worldmap
