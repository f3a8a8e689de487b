// Turns the map around the player into what the map view draws: once per
// frame it expands every object and effect of the render volume into drawable
// parts, gives each one place in one drawing order (floors from the deepest,
// then ground, objects, effects and missiles, fields along the diagonals),
// hides what higher floors cover completely and keeps the sorted records. It
// lives with the renderer, above the world map; the name stays in the world
// map's namespace.
#pragma once

#include "appearances/appearanceinstancedrawinfo.h"
#include "coordinates/worldmapcuboid.h"
#include "instances/appearanceinstance.h"
#include "instances/appearanceinstancetracker.h"
#include "shared/allocation/zeropageallocator.h"

#include <QColor>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace orvan::appearances {
class TContainerObjectAppearanceInstance;
}
namespace orvan::config {
class TClientOptions;
}
namespace orvan::creatures {
class TCreature;
class TCreatureStorage;
} // namespace orvan::creatures
namespace orvan::effects {
class TEffectStorage;
}
namespace orvan::renderer {
class TRenderVolumeProvider;
}

namespace orvan::worldmap {

class TAmbientLightStorage;
class TCacheForWorldmapStorageLookupMembers;
class TLightMap;
class TWorldMapField;
class TWorldMapStorage;

struct TWorldMapDrawRecord
{
    std::shared_ptr<appearances::IAppearanceInstanceSpriteInfo> m_pSpriteInfo;
    std::uint64_t m_SortKey = 0;
    std::int32_t m_ViewX = 0;
    std::int32_t m_ViewY = 0;
    std::int32_t m_Floor = 0;
    bool m_Hidden = false;
    std::int32_t m_Highlight = 0;
};

struct TFieldObjectDrawEntry
{
    std::shared_ptr<appearances::IAppearanceInstanceSpriteInfo> m_pSpriteInfo;
    TWorldMapCoordinate m_Coordinate;
    std::int32_t m_Order = 0;
    std::int32_t m_SecondaryOrder = 0;
    std::int32_t m_Class = 0;
    std::uint8_t m_Layer = 0;
    std::uint8_t m_PartFlag = 0;
    std::int32_t m_ViewX = 0;
    std::int32_t m_ViewY = 0;
};

struct TWorldMapLightSource
{
    TWorldMapSubfieldCoordinate m_Position;
    std::uint8_t m_Intensity = 0;
    QColor m_Color;
};

// The kinds of drawable part, which give class and layer.
enum EWorldMapDrawKind : std::int32_t {
    DrawKindMissile = 0,
    DrawKindTopEffect = 1,
    DrawKindEffect = 2,
    DrawKindTop = 3,
    DrawKindCreature = 4,
    DrawKindLying = 5,
    DrawKindCommon = 6,
    DrawKindBottom = 7,
    DrawKindClip = 8,
    DrawKindGround = 9,
};

// A grid of (render volume width + 2) × (height + 2) cells over the view's
// 32 × 32 cells, repeated; each holds the smallest floor that covers it.
struct TOcclusionGrid
{
    void reset(std::int32_t width, std::int32_t height);
    std::int32_t& at(std::int32_t u, std::int32_t v);

    std::int32_t m_Width = 1;
    std::int32_t m_Height = 1;
    std::vector<std::int32_t> m_Cells;
};

// From a field that a lying object reaches into to the lying object's field
// and its draw-order index. Kept sorted in one vector that every frame
// reuses: a tree would allocate its nodes anew every frame.
class TLyingObjectNeighbourMap
{
public:
    using TValue = std::pair<TWorldMapCoordinate, std::uint8_t>;

    void clear()
    {
        m_Entries.clear();
        m_Filter.fill(0);
    }
    // An entry set later wins over an earlier one for the same field;
    // lookups see them after the next finish().
    void set(const TWorldMapCoordinate& field, const TValue& value);
    void finish();
    // Null when no lying object reaches the field.
    const TValue* find(const TWorldMapCoordinate& field) const;
    std::size_t size() const { return m_Entries.size(); }

private:
    struct TEntry
    {
        TWorldMapCoordinate m_Field;
        TValue m_Value;
        std::uint32_t m_Set;
    };
    static std::size_t filterBit(const TWorldMapCoordinate& field);

    std::vector<TEntry> m_Entries;
    // A bit set for every entry's field, by a hash of it: most fields are
    // answered without a search.
    std::array<std::uint64_t, 64> m_Filter{};
};
using TLyingObjects = std::vector<std::pair<TWorldMapCoordinate, std::uint8_t>>;
using TWorldMapDrawRecords = std::vector<TWorldMapDrawRecord>;
using TAppearanceDistanceCounters = std::array<std::uint32_t, 10>;
// One row per possible 16-bit type id; a frame touches only the rows of the
// types it draws, so the untouched rest costs no memory.
using TAppearanceDistanceTable =
    std::vector<TAppearanceDistanceCounters, ::shared::TZeroPageAllocator<TAppearanceDistanceCounters>>;

class TWorldMapRenderProvider
{
public:
    using TFieldEntry = std::pair<TWorldMapCoordinate, std::shared_ptr<TWorldMapField>>;
    using TFieldEntries = std::vector<TFieldEntry>;
    using TDrawnTypes = appearances::TAppearanceInstanceTracker::TAppearanceTypeSet;

    TWorldMapRenderProvider(std::shared_ptr<renderer::TRenderVolumeProvider> pRenderVolumeProvider,
                            std::shared_ptr<TWorldMapStorage> pStorage,
                            std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
                            std::shared_ptr<TAmbientLightStorage> pAmbientLightStorage,
                            std::shared_ptr<effects::TEffectStorage> pEffectStorage,
                            std::shared_ptr<config::TClientOptions> pClientOptions,
                            std::shared_ptr<appearances::TAppearanceInstanceTracker> pTracker);
    virtual ~TWorldMapRenderProvider();

    virtual const std::shared_ptr<TWorldMapDrawRecords>& drawRecords() const;
    virtual std::shared_ptr<TLightMap> lightMap() const;
    virtual const TAppearanceDistanceTable& appearanceDistanceTable() const;
    virtual void updateFrame();
    virtual std::shared_ptr<TLightMap> buildLightMap(const std::vector<TWorldMapLightSource>& lightSources);
    virtual void collectFieldRecords(const TFieldEntries& fields, TWorldMapDrawRecords& records,
                                     std::vector<TWorldMapLightSource>& lights, TOcclusionGrid& grid,
                                     TDrawnTypes& drawnTypes);
    virtual void collectFieldObjectRecords(const TFieldEntry& field, const TLyingObjectNeighbourMap& neighbours,
                                           TWorldMapDrawRecords& records, std::vector<TWorldMapLightSource>& lights,
                                           TOcclusionGrid& grid, TDrawnTypes& drawnTypes);
    virtual void collectObjectRecords(const TFieldEntry& field, std::int32_t drawOrderIndex,
                                      const appearances::TAppearanceInstance& instance,
                                      const TLyingObjectNeighbourMap& neighbours, TWorldMapDrawRecords& records,
                                      std::vector<TWorldMapLightSource>& lights, TOcclusionGrid& grid,
                                      TDrawnTypes& drawnTypes);
    virtual void collectEffectRecords(const TWorldMapCuboid& renderVolume, TWorldMapDrawRecords& records,
                                      std::vector<TWorldMapLightSource>& lights, TDrawnTypes& drawnTypes);
    // Both fill the given container, which the frame reuses.
    virtual void findLyingObjects(const TFieldEntries& fields, TLyingObjects& found);
    virtual void mapLyingObjectNeighbours(const TFieldEntries& fields, TLyingObjectNeighbourMap& neighbours);
    virtual std::uint8_t lightLevelAtField(const TWorldMapCoordinate& coordinate) const;
    virtual std::uint8_t lightLevelAtSubfield(const TWorldMapSubfieldCoordinate& coordinate) const;
    virtual void hideOccludedRecords(TOcclusionGrid& grid, TWorldMapDrawRecords& records);
    // Ignored while the context menu is open.
    virtual void setHoveredObject(const appearances::TAppearanceInstance* pInstance);
    virtual void setHighlightedField(const TWorldMapCoordinate& coordinate);
    virtual void clearHighlightedField();
    bool hasHoveredObject() const { return m_HasHoveredObject; }
    // (0, 0, 0) while no field is highlighted.
    const TWorldMapCoordinate& highlightedField() const { return m_HighlightedField; }
    virtual void addFieldHighlight(TWorldMapDrawRecords& records);

    // Whether the game window's context menu is open, for every provider;
    // the game window installs it with its context menu.
    static void setContextMenuOpenQuery(std::function<bool()> query);
    static bool isContextMenuOpen();
    // Milliseconds since the epoch for the base plate's phase; the system
    // clock unless a test sets one.
    void setEpochMillisecondsSource(std::function<std::int64_t()> source) { m_EpochMilliseconds = std::move(source); }

    static std::int32_t drawKindOf(const appearances::TAppearanceType* pType, bool partOfCreature);
    // Fields and their x and y relative to the render volume's origin.
    static TFieldObjectDrawEntry makeEntry(std::shared_ptr<appearances::IAppearanceInstanceSpriteInfo> pSpriteInfo,
                                           const TWorldMapCoordinate& field, std::int32_t dx, std::int32_t dy,
                                           std::int32_t order, std::int32_t drawKind, std::uint8_t partFlag);
    static std::uint64_t sortKey(const TFieldObjectDrawEntry& entry, const TWorldMapCoordinate& origin);
    // The record of an entry, sorted against the origin of its volume (the
    // renderer benchmark builds the map view's records with it).
    static TWorldMapDrawRecord makeRecord(const TFieldObjectDrawEntry& entry, const TWorldMapCoordinate& origin,
                                          std::int32_t highlight);

private:
    void addLootHighlight(const TWorldMapCoordinate& field,
                          const appearances::TContainerObjectAppearanceInstance& container,
                          TWorldMapDrawRecords& records, std::vector<TWorldMapLightSource>& lights);
    // Takes the entry's sprite info.
    TWorldMapDrawRecord recordOf(TFieldObjectDrawEntry&& entry, std::int32_t highlight) const;
    static TWorldMapDrawRecord recordWithoutSprite(const TFieldObjectDrawEntry& entry,
                                                   const TWorldMapCoordinate& origin, std::int32_t highlight);
    void addCreatureLight(const creatures::TCreature& creature, const TWorldMapSubfieldCoordinate& position,
                          std::vector<TWorldMapLightSource>& lights);
    void addTypeLight(const appearances::TAppearanceType& type, const TWorldMapSubfieldCoordinate& position,
                      std::vector<TWorldMapLightSource>& lights);
    void markOccluding(const TWorldMapDrawRecord& record, std::int32_t fieldFloor, TOcclusionGrid& grid) const;
    void countDistance(const appearances::TAppearanceType& type, const TWorldMapCoordinate& field);
    void addDrawnType(const appearances::TAppearanceType& type);
    void sortInto(TWorldMapDrawRecords& unsorted);

    std::shared_ptr<renderer::TRenderVolumeProvider> m_pRenderVolumeProvider;
    std::shared_ptr<TWorldMapStorage> m_pStorage;
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<TAmbientLightStorage> m_pAmbientLightStorage;
    std::shared_ptr<effects::TEffectStorage> m_pEffectStorage;
    std::shared_ptr<TWorldMapDrawRecords> m_pDrawRecords;
    std::shared_ptr<TLightMap> m_pLightMap;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<appearances::TAppearanceInstanceTracker> m_pTracker;
    std::shared_ptr<TCacheForWorldmapStorageLookupMembers> m_pGroundCache;
    std::shared_ptr<TCacheForWorldmapStorageLookupMembers> m_pTranslucentCache;
    std::shared_ptr<TCacheForWorldmapStorageLookupMembers> m_pOpenSkyCache;
    std::vector<appearances::TAppearanceInstanceDrawInfo> m_PartBuffer;
    std::vector<appearances::TAppearanceInstanceDrawInfo> m_LootPartBuffer;
    // By instance id, never by address: a new instance may take a freed
    // object's address.
    bool m_HasHoveredObject = false;
    appearances::TAppearanceInstanceUniqueID m_HoveredInstanceID = 0;
    TWorldMapCoordinate m_HighlightedField{0, 0, 0};
    TAppearanceDistanceTable m_AppearanceDistanceTable;
    TWorldMapCoordinate m_ReferencePosition{0, 0, 0};

    // Per-frame working state, kept to reuse its storage.
    TWorldMapCoordinate m_FrameOrigin{0, 0, 0};
    bool m_ShowLootHighlights = false;
    TFieldEntries m_Fields;
    TWorldMapDrawRecords m_Unsorted;
    std::vector<TWorldMapLightSource> m_LightSources;
    std::map<std::int32_t, std::vector<const TWorldMapLightSource*>> m_LightsByFloor;
    TOcclusionGrid m_Grid;
    TDrawnTypes m_DrawnTypes;
    std::vector<const appearances::TAppearanceType*> m_DrawnTypePointers;
    // The frame in which a type (by kind and id) was last added.
    std::vector<std::uint32_t, ::shared::TZeroPageAllocator<std::uint32_t>> m_TypeSeenInFrame;
    std::uint32_t m_FrameNumber = 0;
    std::vector<std::pair<std::int32_t, std::uint16_t>> m_DrawnTypeKeys;
    std::vector<std::pair<std::int32_t, std::uint16_t>> m_PreviousDrawnTypeKeys;
    struct TSortItem
    {
        std::uint64_t m_Key;
        std::uint32_t m_Index;
    };
    std::vector<TSortItem> m_SortItems;
    TLyingObjects m_LyingObjects;
    TLyingObjectNeighbourMap m_LyingObjectNeighbours;
    std::vector<TSortItem> m_SortScratch;
    static constexpr std::size_t radixBuckets = 2048;
    static constexpr std::size_t radixDigits = 5;
    std::array<std::array<std::uint32_t, radixBuckets>, radixDigits> m_RadixCounts{};
    void sortStably(std::vector<TSortItem>& items, std::vector<TSortItem>& scratch);
    // The distance table's rows counted in since they were last cleared.
    std::vector<std::uint16_t> m_CountedDistanceRows;
    std::vector<bool> m_DistanceRowCounted;
    std::function<std::int64_t()> m_EpochMilliseconds;
    // The hover highlight's base plate, by phase.
    std::array<std::shared_ptr<appearances::IAppearanceInstanceSpriteInfo>, 8> m_Baseplates;
};

} // namespace orvan::worldmap
