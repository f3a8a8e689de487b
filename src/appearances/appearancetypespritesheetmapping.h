// The spritesheet files that each appearance type draws from, so that every
// sheet of a type can be asked for as soon as its first instance exists. Kept
// beside the appearance types it reads; the sprites library knows nothing of
// them.
#pragma once

#include "sprites/spritesheetmetadata.h"

#include <QString>

#include <cstdint>
#include <map>
#include <set>

namespace orvan::appearances {
class TAppearanceType;
}

namespace orvan::sprites {

using TSpritesheetIDSet = std::set<QString>;

// The sheet file names of every sprite of every frame group of the type,
// without the name of sprites that no sheet holds.
TSpritesheetIDSet collectSpritesheetIDs(const orvan::appearances::TAppearanceType& type);

class TAppearanceTypeSpritesheetMapping
{
public:
    TAppearanceTypeSpritesheetMapping();
    TAppearanceTypeSpritesheetMapping(const TAppearanceTypeSpritesheetMapping&) = delete;
    TAppearanceTypeSpritesheetMapping& operator=(const TAppearanceTypeSpritesheetMapping&) = delete;
    virtual ~TAppearanceTypeSpritesheetMapping() = default;

    // Replaces a set stored before for the same kind and id.
    virtual void addAppearanceType(const orvan::appearances::TAppearanceType& type);
    // The set of the type's kind and id, or an empty set. Throws
    // std::out_of_range "invalid map<K, T> key" for a kind outside 0 to 3.
    virtual const TSpritesheetIDSet&
    getSpritesheetIDsOfAppearanceType(const orvan::appearances::TAppearanceType& type) const;

private:
    std::map<std::int32_t, std::map<std::uint16_t, TSpritesheetIDSet>> m_Sheets;
};

} // namespace orvan::sprites
