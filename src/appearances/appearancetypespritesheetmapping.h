// The spritesheet files that each appearance type draws from, so that every
// sheet of a type can be asked for as soon as its first instance exists. Kept
// beside the appearance types it reads; the sprites library knows nothing of
// them.
#pragma once

#include "sprites/spritesheetmetadata.h"

#include <QString>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

namespace orvan::appearances {
class TAppearanceType;
enum class EAppearanceKind : std::int32_t;
} // namespace orvan::appearances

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

    // Replaces a set stored before for the same kind and id. Keeps the
    // type's frame groups as they are now; their set is made at its first
    // lookup, since most types are never looked up.
    virtual void addAppearanceType(const orvan::appearances::TAppearanceType& type);
    // The set of the type's kind and id, or an empty set. Throws
    // std::out_of_range "invalid map<K, T> key" for a kind outside 0 to 3.
    // Lookups may run on several threads at once (instances are released
    // on any thread); types are added before the first lookup.
    virtual const TSpritesheetIDSet&
    getSpritesheetIDsOfAppearanceType(const orvan::appearances::TAppearanceType& type) const;

private:
    struct TEntry
    {
        // The type's frame groups (held without naming their type here).
        std::shared_ptr<const void> m_pFrameGroups;
        mutable std::optional<TSpritesheetIDSet> m_Sheets;
    };

    // The entries of one kind, never moved once stored (lookups hand out
    // references into them), found by id through a flat table.
    struct TKindEntries
    {
        std::deque<TEntry> m_Entries;
        std::vector<TEntry*> m_ByID;
    };

    TKindEntries& entriesOf(orvan::appearances::EAppearanceKind kind);

    std::array<TKindEntries, 4> m_Sheets;
    // Guards the sets made at lookup; types are added before lookups start.
    mutable std::mutex m_Mutex;
};

} // namespace orvan::sprites
