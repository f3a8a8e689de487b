// What an instance hands the renderers for one thing to draw: its type, its
// current sprite info and where it stands.
#pragma once

#include "appearances/appearanceinstancespriteinfo.h"
#include "coordinates/worldmapcoordinate.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace orvan::appearances {

class TAppearanceType;

struct TAppearanceInstanceDrawInfo
{
    TAppearanceInstanceDrawInfo(const TAppearanceType* pAppearanceType,
                                std::shared_ptr<IAppearanceInstanceSpriteInfo> pSpriteInfo,
                                const worldmap::TWorldMapCoordinate& field,
                                const worldmap::TWorldMapSubfieldExtent& firstExtent,
                                const worldmap::TWorldMapSubfieldExtent& secondExtent, std::uint8_t drawnPart,
                                std::uint8_t partOfCreature)
        : m_pAppearanceType(pAppearanceType)
        , m_pSpriteInfo(std::move(pSpriteInfo))
        , m_Field(field)
        , m_FirstExtent(firstExtent)
        , m_SecondExtent(secondExtent)
        , m_DrawnPart(drawnPart)
        , m_PartOfCreature(partOfCreature)
    {
    }

    // The field and the sprite's offset on it: the elevation moves the sprite
    // up and to the left by the same amount.
    std::pair<worldmap::TWorldMapCoordinate, worldmap::TWorldMapSubfieldExtent> getDrawOffset() const
    {
        return {m_Field,
                worldmap::TWorldMapSubfieldExtent(m_SecondExtent.getX() - m_FirstExtent.getX() - m_FirstExtent.getZ(),
                                                  m_SecondExtent.getY() - m_FirstExtent.getY() - m_FirstExtent.getZ(),
                                                  m_SecondExtent.getZ())};
    }

    // Not owned: the type outlives every instance of it.
    const TAppearanceType* m_pAppearanceType;
    std::shared_ptr<IAppearanceInstanceSpriteInfo> m_pSpriteInfo;
    worldmap::TWorldMapCoordinate m_Field;
    // The type's shift (x, y) and the instance's elevation (z).
    worldmap::TWorldMapSubfieldExtent m_FirstExtent;
    // The instance's own displacement in sub-field units.
    worldmap::TWorldMapSubfieldExtent m_SecondExtent;
    // 0 the instance itself or a creature's marks, 1 a mount, 2 an outfit.
    std::uint8_t m_DrawnPart;
    // 1 for everything drawn as part of a creature.
    std::uint8_t m_PartOfCreature;
};

} // namespace orvan::appearances
