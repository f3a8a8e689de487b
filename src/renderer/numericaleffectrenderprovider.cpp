#include "renderer/numericaleffectrenderprovider.h"

#include "effects/effectstorage.h"
#include "effects/numericaleffect.h"
#include "worldmap/worldmapstorage.h"

namespace orvan::effects {

TNumericalEffectRenderProvider::TNumericalEffectRenderProvider(
    std::shared_ptr<TEffectStorage> pEffectStorage, std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage)
    : m_pEffectStorage(std::move(pEffectStorage))
    , m_pWorldMapStorage(std::move(pWorldMapStorage))
{
}

TNumericalEffectRenderProvider::~TNumericalEffectRenderProvider() = default;

std::vector<TNumericalEffectsOfField>
TNumericalEffectRenderProvider::numericalEffectsInView(const worldmap::TWorldMapCuboid& cuboid,
                                                       qint32 currentFloor) const
{
    std::vector<TNumericalEffectsOfField> result;
    const qint32 top = cuboid.highestTopLeftCoordinate.getZ();
    for (const worldmap::TWorldMapCoordinate& field :
         m_pEffectStorage->numericalEffectCoordinates(top, top + cuboid.extent.getZ() - 1)) {
        const qint32 z = field.getZ();
        bool covered = false;
        if (z != currentFloor) {
            // The fields that lie over this one in the sheared layout.
            for (qint32 f = z - 1; f >= top && !covered; --f)
                covered = m_pWorldMapStorage->hasGroundAt(
                    worldmap::TWorldMapCoordinate(field.getX() + z - f, field.getY() + z - f, f));
        }
        if (covered)
            continue;
        TNumericalEffectsOfField entry{field, {}};
        for (auto it = m_pEffectStorage->numericalEffectsBegin(field);
             it != m_pEffectStorage->numericalEffectsEnd(field); ++it) {
            const TNumericalEffect& effect = **it;
            entry.m_Rows.push_back({effect.progress(), QString::number(effect.value()), effect.color()});
        }
        result.push_back(std::move(entry));
    }
    return result;
}

} // namespace orvan::effects
