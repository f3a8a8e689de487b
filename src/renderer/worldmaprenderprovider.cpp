/*
 * Builds one frame of the map view: the render volume's fields become draw records, covered
 * records are dropped, and the rest are sorted by a packed key into the shared record list. The
 * same pass over the objects also gathers light sources, drawn types, distance counts and the grid
 * of opaque cells that decides what is covered. Light comes last, from the gathered sources, and
 * is left out when the option is off or the software renderer runs. The working lists are members
 * emptied and refilled by each frame, so frames must run one after the other, and the steps of
 * updateFrame depend on their order.
 */
#include "renderer/worldmaprenderprovider.h"

#include "renderer/floordistancefactor.h"

#include "appearances/appearancetype.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "creatures/creatureothericon.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "creatures/creaturestorage.h"
#include "effects/effectstorage.h"
#include "instances/effectinstances.h"
#include "instances/objectappearanceinstances.h"
#include "instances/outfitappearanceinstance.h"
#include "renderer/rendervolumeprovider.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/lightmap.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmapstoragelookupcache.h"

#include <QDateTime>

#include <algorithm>
#include <cstdlib>

namespace orvan::worldmap {

using appearances::IAppearanceInstanceSpriteInfo;
using appearances::TAppearanceType;

namespace {

constexpr std::int32_t fieldPixels = 32;
// Room below the render volume's origin for the shear of deeper floors and
// for entries moved one field north-west under a lying object.
constexpr std::int32_t sortOriginRoom = 32;
// One slot for each value of a 16-bit type id, so an id can index the tables directly.
constexpr std::size_t typeIdCount = 65536;
// The sort key's width: floor, class, diagonal, column, layer, order,
// secondary order and part flag.
constexpr std::uint32_t sortKeyBits = 4 + 3 + 13 + 12 + 4 + 8 + 4 + 2;

// Division in C++ truncates towards zero, which would put -33 and 33 equally far from cell 0. Here
// -33 / 32 gives -1 with a rest, so the result is -2, the cell that really holds the point.
std::int32_t floorDiv(std::int32_t value, std::int32_t divisor)
{
    const std::int32_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

// Partner of floorDiv for a positive divisor: -33 % 32 is -1 and becomes 31, and -2 · 32 + 31 is
// -33 again.
std::int32_t positiveMod(std::int32_t value, std::int32_t divisor)
{
    const std::int32_t rest = value % divisor;
    return rest < 0 ? rest + divisor : rest;
}

// The class outranks the field's place in the sort key, the layer ranks below it. A class
// therefore orders whole floors of pictures, a layer the pictures within one field.
struct TClassAndLayer
{
    std::int32_t m_Class;
    std::uint8_t m_Layer;
};

TClassAndLayer classAndLayerOf(std::int32_t drawKind)
{
    // Common and lying objects take the default, layer 3, which lies between bottom objects and
    // creatures. A new draw kind without a case of its own lands there too.
    switch (drawKind) {
    case DrawKindEffect:
        return {3, 7};
    case DrawKindTopEffect:
        return {4, 0};
    case DrawKindMissile:
        return {5, 8};
    case DrawKindTop:
        return {2, 6};
    case DrawKindCreature:
        return {2, 5};
    case DrawKindBottom:
        return {2, 2};
    case DrawKindClip:
        return {1, 1};
    case DrawKindGround:
        return {1, 0};
    default:
        return {2, 3};
    }
}

// Asks for what the fields ahead hold while this one is read: fields and
// instances lie anywhere on the heap, and reading them one after the other
// waits for memory each time. The field two ahead, the instances of the next.
void prefetchAhead(const TWorldMapRenderProvider::TFieldEntries& fields, std::size_t current)
{
    if (current + 2 < fields.size())
        __builtin_prefetch(fields[current + 2].second.get());
    if (current + 1 < fields.size() && fields[current + 1].second) {
        for (const auto& pInstance : fields[current + 1].second->getAppearanceInstancesInDrawOrder())
            __builtin_prefetch(pInstance.get());
    }
}

// One query serves all providers. The local static is made on first use, so the order in which
// other statics are initialised doesn't matter.
std::function<bool()>& contextMenuOpenQuery()
{
    static std::function<bool()> query;
    return query;
}

// A hangable object shines while it has a hook direction or when its type is unmovable; otherwise
// it stays dark even if its type has a brightness.
bool givesLight(const TAppearanceType& type, const appearances::TAppearanceInstance& instance)
{
    if (type.lightBrightness() == 0)
        return false;
    if (!type.isHangable())
        return true;
    const auto* pHangable = dynamic_cast<const appearances::THangableObjectAppearanceInstance*>(&instance);
    return (pHangable && pHangable->hookDirection() != 0) || type.isUnmovable();
}

} // namespace

void TWorldMapRenderProvider::sortStably(std::vector<TSortItem>& items, std::vector<TSortItem>& scratch)
{
    // A least-significant-digit radix sort: stable, so items in collection
    // order keep it among equal keys, and in a few linear passes. A digit
    // that every key shares (the floor on a single floor, say) is skipped.
    constexpr std::uint32_t digitBits = 11;
    constexpr std::size_t bucketCount = std::size_t{1} << digitBits;
    constexpr std::uint64_t digitMask = bucketCount - 1;
    // Rounded up, so that the top bits get a digit as well: 50 key bits at 11 bits per digit need
    // 5 passes at most.
    constexpr std::uint32_t digitCount = (sortKeyBits + digitBits - 1) / digitBits;
    static_assert(bucketCount == radixBuckets && digitCount == radixDigits, "the counts' member fits the digits");
    const std::size_t n = items.size();
    if (n < 2)
        return;
    std::array<std::array<std::uint32_t, bucketCount>, digitCount>& counts = m_RadixCounts;
    for (auto& digitCounts : counts)
        digitCounts.fill(0);
    // One read counts the buckets of each digit. That works because a pass changes the order of
    // the items but not how many fall into a bucket.
    for (const TSortItem& item : items) {
        for (std::uint32_t digit = 0; digit < digitCount; ++digit)
            ++counts[digit][(item.m_Key >> (digit * digitBits)) & digitMask];
    }
    scratch.resize(n);
    TSortItem* pFrom = items.data();
    TSortItem* pTo = scratch.data();
    for (std::uint32_t digit = 0; digit < digitCount; ++digit) {
        const std::uint32_t shift = digit * digitBits;
        std::array<std::uint32_t, bucketCount>& offsets = counts[digit];
        // If the first item's bucket holds n items, the whole list shares this digit and a pass
        // would only copy it.
        if (offsets[(pFrom[0].m_Key >> shift) & digitMask] == n)
            continue;
        // Turns counts into start positions: counts of 3, 0 and 2 become 0, 3 and 3.
        std::uint32_t sum = 0;
        for (std::uint32_t& offset : offsets) {
            const std::uint32_t count = offset;
            offset = sum;
            sum += count;
        }
        // Items are read from front to back and each offset moves up by one after use. Equal
        // digits thus keep their order, which the later passes rely on.
        for (std::size_t i = 0; i < n; ++i)
            pTo[offsets[(pFrom[i].m_Key >> shift) & digitMask]++] = pFrom[i];
        std::swap(pFrom, pTo);
    }
    // After an odd number of passes the result lies in scratch. Swapping the vectors hands it over
    // without a copy, and both keep their memory for the next frame.
    if (pFrom != items.data())
        items.swap(scratch);
}

// At least one cell each way, so that the remainders in at never divide by zero. The starting
// value, the deepest floor, hides nothing.
void TOcclusionGrid::reset(std::int32_t width, std::int32_t height)
{
    m_Width = std::max(width, 1);
    m_Height = std::max(height, 1);
    m_Cells.assign(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height), deepestFloor);
}

// View cells wrap around the grid, so no origin has to be taken off: with a width of 20, column -1
// lands in cell 19. Two cells that lie a full grid width apart share one entry.
std::int32_t& TOcclusionGrid::at(std::int32_t u, std::int32_t v)
{
    // Positive remainders: a sprite reaching north-west of the volume has
    // negative view cells.
    return m_Cells[static_cast<std::size_t>(positiveMod(v, m_Height)) * static_cast<std::size_t>(m_Width) +
                   static_cast<std::size_t>(positiveMod(u, m_Width))];
}

TWorldMapRenderProvider::TWorldMapRenderProvider(std::shared_ptr<renderer::TRenderVolumeProvider> pRenderVolumeProvider,
                                                 std::shared_ptr<TWorldMapStorage> pStorage,
                                                 std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
                                                 std::shared_ptr<TAmbientLightStorage> pAmbientLightStorage,
                                                 std::shared_ptr<effects::TEffectStorage> pEffectStorage,
                                                 std::shared_ptr<config::TClientOptions> pClientOptions,
                                                 std::shared_ptr<appearances::TAppearanceInstanceTracker> pTracker)
    : m_pRenderVolumeProvider(std::move(pRenderVolumeProvider))
    , m_pStorage(std::move(pStorage))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pAmbientLightStorage(std::move(pAmbientLightStorage))
    , m_pEffectStorage(std::move(pEffectStorage))
    , m_pDrawRecords(std::make_shared<TWorldMapDrawRecords>())
    , m_pClientOptions(std::move(pClientOptions))
    , m_pTracker(std::move(pTracker))
    // Value-initialised: zeros that take memory only where a frame writes.
    , m_AppearanceDistanceTable(typeIdCount)
    , m_TypeSeenInFrame(4 * typeIdCount)
    , m_DistanceRowCounted(typeIdCount, false)
    , m_EpochMilliseconds([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    // An id enters this list at most once per frame, so with this reserve the list doesn't grow
    // later.
    m_CountedDistanceRows.reserve(typeIdCount);
}

TWorldMapRenderProvider::~TWorldMapRenderProvider() = default;

// The list object stays the same from frame to frame and sortInto refills it, so a holder of the
// pointer sees its content change with updateFrame.
const std::shared_ptr<TWorldMapDrawRecords>& TWorldMapRenderProvider::drawRecords() const
{
    return m_pDrawRecords;
}

// Null while no light is computed. As long as a caller keeps the pointer, buildLightMap sees a
// second owner and makes a new map instead of resetting this one.
std::shared_ptr<TLightMap> TWorldMapRenderProvider::lightMap() const
{
    return m_pLightMap;
}

const TAppearanceDistanceTable& TWorldMapRenderProvider::appearanceDistanceTable() const
{
    return m_AppearanceDistanceTable;
}

// The first test that fits decides, so the order matters: a creature's part whose type is a top
// one is drawn as top, not as creature. A missing type counts as ground.
std::int32_t TWorldMapRenderProvider::drawKindOf(const TAppearanceType* pType, bool partOfCreature)
{
    if (!pType)
        return DrawKindGround;
    if (pType->kind() == appearances::EAppearanceKind::Effect)
        return pType->isTopEffect() ? DrawKindTopEffect : DrawKindEffect;
    if (pType->kind() == appearances::EAppearanceKind::Missile)
        return DrawKindMissile;
    if (pType->isTop())
        return DrawKindTop;
    if (partOfCreature)
        return DrawKindCreature;
    if (pType->isBottom())
        return DrawKindBottom;
    if (pType->isClip())
        return DrawKindClip;
    if (pType->isBank())
        return DrawKindGround;
    if (pType->isLyingObject())
        return DrawKindLying;
    return DrawKindCommon;
}

TFieldObjectDrawEntry TWorldMapRenderProvider::makeEntry(std::shared_ptr<IAppearanceInstanceSpriteInfo> pSpriteInfo,
                                                         const TWorldMapCoordinate& field, std::int32_t dx,
                                                         std::int32_t dy, std::int32_t order, std::int32_t drawKind,
                                                         std::uint8_t partFlag)
{
    // Read before the pointer moves into the entry, as the position below still needs the size.
    const QSize size = pSpriteInfo->spriteSize();
    const TClassAndLayer classAndLayer = classAndLayerOf(drawKind);
    TFieldObjectDrawEntry entry;
    entry.m_pSpriteInfo = std::move(pSpriteInfo);
    entry.m_Coordinate = field;
    entry.m_Order = order;
    entry.m_Class = classAndLayer.m_Class;
    entry.m_Layer = classAndLayer.m_Layer;
    entry.m_PartFlag = partFlag;
    // A picture is anchored at the field's south-east corner, and larger ones reach north and
    // west. For field x 10 on floor 7 without shift, a 64 pixel wide sprite starts at 32 · 17 - 64
    // + 32 = 512, while the field's own square starts at 544.
    entry.m_ViewX = fieldPixels * (field.getX() + field.getZ()) + dx - size.width() + fieldPixels;
    entry.m_ViewY = fieldPixels * (field.getY() + field.getZ()) + dy - size.height() + fieldPixels;
    return entry;
}

// Packs the drawing order into one number, smaller keys first. From the top: floor at bit 46,
// class at 43, diagonal at 30, column at 18, layer at 14, order at 6, secondary order at 2 and the
// part flag at 0. A change of any width must be made in sortKeyBits as well, or the radix sort
// leaves bits out.
std::uint64_t TWorldMapRenderProvider::sortKey(const TFieldObjectDrawEntry& entry, const TWorldMapCoordinate& origin)
{
    const TWorldMapCoordinate& c = entry.m_Coordinate;
    std::uint64_t classBits = static_cast<std::uint64_t>(entry.m_Class & 7);
    if (entry.m_Class == 1 && entry.m_pSpriteInfo) {
        // Ground whose picture reaches beyond its north-west neighbour is
        // drawn after the plain ground of the floor.
        const QSize size = entry.m_pSpriteInfo->spriteSize();
        const QRect rect = entry.m_pSpriteInfo->sourceRect();
        // The raised class is the one of the objects, where layer 0 or 1 still puts this ground
        // before the objects of its own field, whose layers start at 2.
        if (size.width() - rect.left() > fieldPixels || size.height() - rect.top() > fieldPixels)
            classBits += 1;
    }
    // The added room keeps fields up to 32 west or north of the origin from wrapping: two fields
    // west gives 30. Without it -2 would become 4094 and sort behind the rest.
    const std::uint64_t cx = static_cast<std::uint64_t>((c.getX() - origin.getX() + sortOriginRoom) & 4095);
    const std::uint64_t cy = static_cast<std::uint64_t>((c.getY() - origin.getY() + sortOriginRoom) & 4095);
    std::uint64_t order = static_cast<std::uint64_t>(entry.m_Order & 0xFF);
    // Top effects sort in reverse: order 0 becomes 255 and order 1 becomes 254, so the one
    // collected first is drawn last, above the others.
    if (entry.m_Class == 4)
        order = ~order & 0xFF;
    // Deeper floors come first, since floor 15 gives 0 and floor 7 gives 8. Within a class the sum
    // of column and row sorts by diagonal, from north-west to south-east, and the column settles
    // ties. The sum of two 12-bit numbers needs the 13 bits it has.
    return (static_cast<std::uint64_t>(15 - (c.getZ() & 15)) << 46) | (classBits << 43) | ((cx + cy) << 30) |
           (cx << 18) | (static_cast<std::uint64_t>(entry.m_Layer & 15) << 14) | (order << 6) |
           (static_cast<std::uint64_t>(entry.m_SecondaryOrder & 15) << 2) |
           static_cast<std::uint64_t>(entry.m_PartFlag & 3);
}

TWorldMapDrawRecord TWorldMapRenderProvider::recordOf(TFieldObjectDrawEntry&& entry, std::int32_t highlight) const
{
    // The key reads the sprite's size for ground, so the record is made before the sprite info is
    // moved out of the entry.
    TWorldMapDrawRecord record = recordWithoutSprite(entry, m_FrameOrigin, highlight);
    record.m_pSpriteInfo = std::move(entry.m_pSpriteInfo);
    return record;
}

// Gives the same record as recordOf for a given origin, but needs no frame and copies the sprite
// info, leaving the entry usable.
TWorldMapDrawRecord TWorldMapRenderProvider::makeRecord(const TFieldObjectDrawEntry& entry,
                                                        const TWorldMapCoordinate& origin, std::int32_t highlight)
{
    TWorldMapDrawRecord record = recordWithoutSprite(entry, origin, highlight);
    record.m_pSpriteInfo = entry.m_pSpriteInfo;
    return record;
}

TWorldMapDrawRecord TWorldMapRenderProvider::recordWithoutSprite(const TFieldObjectDrawEntry& entry,
                                                                 const TWorldMapCoordinate& origin,
                                                                 std::int32_t highlight)
{
    TWorldMapDrawRecord record;
    record.m_SortKey = sortKey(entry, origin);
    record.m_ViewX = entry.m_ViewX;
    record.m_ViewY = entry.m_ViewY;
    record.m_Floor = entry.m_Coordinate.getZ();
    record.m_Highlight = highlight;
    return record;
}

void TWorldMapRenderProvider::updateFrame()
{
    // Only the rows counted in are cleared: the table is 2.5 MB, most of it
    // never written and so never in memory.
    for (const std::uint16_t id : m_CountedDistanceRows) {
        m_AppearanceDistanceTable[id].fill(0);
        m_DistanceRowCounted[id] = false;
    }
    m_CountedDistanceRows.clear();
    if (m_pCreatureStorage) {
        if (const auto pPlayer = m_pCreatureStorage->player())
            m_ReferencePosition = pPlayer->position();
    }
    const TWorldMapCuboid volume = m_pRenderVolumeProvider->getRenderVolume();
    // Without a valid volume the draw records and the light map of the last frame stay, while the
    // distance counts are already cleared and the reference position is already new.
    if (!volume.isValid())
        return;
    m_FrameOrigin = volume.highestTopLeftCoordinate;
    m_pStorage->collectFieldsInCuboid(volume, m_Fields);
    const TFieldEntries& fields = m_Fields;

    m_Unsorted.clear();
    m_Unsorted.reserve(m_pDrawRecords->size());
    m_LightSources.clear();
    m_DrawnTypePointers.clear();
    // The number marks the types seen in this frame, which spares clearing the table. Zero means
    // not seen, so when the counter wraps the old marks are wiped and counting starts at 1 again.
    if (++m_FrameNumber == 0) {
        std::fill(m_TypeSeenInFrame.begin(), m_TypeSeenInFrame.end(), 0);
        m_FrameNumber = 1;
    }
    // The two spare cells each way take what a 64 pixel sprite shows one cell outside the volume;
    // it would otherwise wrap onto the cells at the opposite edge.
    m_Grid.reset(volume.extent.getX() + 2, volume.extent.getY() + 2);
    // Read once for the frame's fields.
    m_ShowLootHighlights =
        m_pClientOptions && m_pClientOptions->getBoolOption(config::EClientOption::gameWindowShowLootHighlighting);

    collectFieldRecords(fields, m_Unsorted, m_LightSources, m_Grid, m_DrawnTypes);
    collectEffectRecords(volume, m_Unsorted, m_LightSources, m_DrawnTypes);
    addFieldHighlight(m_Unsorted);
    // Hiding waits until the records are complete, because an opaque picture may be collected
    // after those it covers. The field highlight is added before, so it too disappears under a
    // nearer floor.
    hideOccludedRecords(m_Grid, m_Unsorted);

    // The set the tracker takes is made again only when the drawn types
    // changed, which they rarely do from one frame to the next.
    // Compared by kind and id, the set's own order: a reloaded type may
    // take a freed one's address.
    m_DrawnTypeKeys.clear();
    for (const TAppearanceType* pType : m_DrawnTypePointers)
        m_DrawnTypeKeys.emplace_back(static_cast<std::int32_t>(pType->kind()), pType->id());
    // Sorted because the order of collection changes when things move, even while the set of types
    // stays the same.
    std::sort(m_DrawnTypeKeys.begin(), m_DrawnTypeKeys.end());
    if (m_DrawnTypeKeys != m_PreviousDrawnTypeKeys) {
        m_DrawnTypes.clear();
        for (const TAppearanceType* pType : m_DrawnTypePointers)
            m_DrawnTypes.insert(*pType);
        m_PreviousDrawnTypeKeys = m_DrawnTypeKeys;
    }
    // The request goes out in each frame with a non-empty set, not only when the set was made
    // anew.
    if (m_pTracker && !m_DrawnTypes.empty())
        m_pTracker->requestSpritesheets(m_DrawnTypes);

    sortInto(m_Unsorted);
    // The frame's fields are not held past it: a map that drops them (a new
    // house in the preview, a new area) then frees them together with the
    // rest, not scattered among the survivors.
    m_Fields.clear();

    const bool lightOn =
        m_pClientOptions && m_pClientOptions->getBoolOption(config::EClientOption::lightEffectsEnabled);
    // The sources are those of the whole volume, including objects whose records were hidden.
    // Resetting the map makes the light queries answer 255.
    if (lightOn && config::activeRenderer() != config::EQtRenderer::Software)
        m_pLightMap = buildLightMap(m_LightSources);
    else
        m_pLightMap.reset();
}

void TWorldMapRenderProvider::sortInto(TWorldMapDrawRecords& unsorted)
{
    // Key and collection index side by side: equal keys keep their order
    // however many records a frame has.
    // Filled in place: an item made aside and copied in costs a stall on
    // every record.
    m_SortItems.resize(unsorted.size());
    std::size_t shown = 0;
    for (std::size_t i = 0; i < unsorted.size(); ++i) {
        // A hidden record gets no sort item. The others keep their index in the unsorted list, so
        // that list must not change before the records are gathered.
        if (unsorted[i].m_Hidden)
            continue;
        TSortItem& item = m_SortItems[shown++];
        item.m_Key = unsorted[i].m_SortKey;
        item.m_Index = static_cast<std::uint32_t>(i);
    }
    m_SortItems.resize(shown);
    sortStably(m_SortItems, m_SortScratch);
    TWorldMapDrawRecords& result = *m_pDrawRecords;
    result.clear();
    result.reserve(m_SortItems.size());
    // The records are gathered in an order far from the one they lie in.
    constexpr std::size_t prefetchDistance = 8;
    const std::size_t count = m_SortItems.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + prefetchDistance < count)
            __builtin_prefetch(&unsorted[m_SortItems[i + prefetchDistance].m_Index]);
        // Each index occurs once, so each record can be moved. What stays behind in the unsorted
        // list are moved-from and hidden records, which the next frame clears.
        result.push_back(std::move(unsorted[m_SortItems[i].m_Index]));
    }
}

// Lights the floors from the deepest to the highest into one map whose cells are shared by the
// fields drawn at the same place. What a nearer floor sets replaces what lay below it, as in the
// picture.
std::shared_ptr<TLightMap> TWorldMapRenderProvider::buildLightMap(const std::vector<TWorldMapLightSource>& lightSources)
{
    if (!m_pClientOptions || !m_pStorage)
        return nullptr;
    // Kept between frames, emptied here: the floors' lists keep their memory.
    auto& lightsByFloor = m_LightsByFloor;
    for (auto& floor : lightsByFloor)
        floor.second.clear();
    // These are pointers into the caller's vector, which must not grow or go away while the map is
    // built.
    for (const TWorldMapLightSource& light : lightSources)
        lightsByFloor[light.m_Position.getZ()].push_back(&light);

    const float ambientLevel = m_pClientOptions->getFloatOption(config::EClientOption::lightAmbientLevel);
    const float separator = m_pClientOptions->getFloatOption(config::EClientOption::lightLevelSeparatorLevel);
    const float clouds = m_pClientOptions->getFloatOption(config::EClientOption::lightAttenuationCloudsIndoor);
    const QColor ambientColor =
        m_pAmbientLightStorage ? m_pAmbientLightStorage->getEffectiveAmbientColor() : QColor(Qt::black);
    const TWorldMapCuboid volume = m_pRenderVolumeProvider->getRenderVolume();
    const TWorldMapCoordinate& v = volume.highestTopLeftCoordinate;
    const std::int32_t currentFloor =
        m_pRenderVolumeProvider->getViewport() ? m_pRenderVolumeProvider->getVisibleFloor() : v.getZ();
    // Moves the origin along the line of sight from the volume's top floor to the current one.
    // With a top left of (100, 100, 5) and current floor 7 the lift is 2 and the origin (98, 98,
    // 7), drawn at the same place because 100 + 5 = 98 + 7.
    const std::int32_t lift = currentFloor - v.getZ();
    const TWorldMapCoordinate origin(v.getX() - lift, v.getY() - lift, v.getZ() + lift);
    const std::int32_t width = volume.extent.getX();
    const std::int32_t height = volume.extent.getY();
    // The last frame's map is started anew in place while no one else holds
    // it; a map someone still reads stays as it is.
    std::shared_ptr<TLightMap> pLightMap;
    // A count of 1 means that just this member holds the map. Moving it out leaves the member
    // empty until updateFrame stores the returned pointer.
    if (m_pLightMap && m_pLightMap.use_count() == 1) {
        pLightMap = std::move(m_pLightMap);
        pLightMap->reset(origin, width, height, ambientLevel, separator, clouds, clouds, ambientColor,
                         currentFloor <= highestGroundFloor, m_EpochMilliseconds());
    } else {
        pLightMap =
            std::make_shared<TLightMap>(origin, width, height, ambientLevel, separator, clouds, clouds, ambientColor,
                                        currentFloor <= highestGroundFloor, m_EpochMilliseconds());
    }

    if (!m_pGroundCache)
        m_pGroundCache = std::make_shared<TCacheForWorldmapStorageLookupMembers>(
            m_pStorage,
            [pStorage = m_pStorage.get()](const TWorldMapCoordinate& q) { return pStorage->hasGroundAt(q); },
            std::vector<TWorldMapExtent>());
    if (!m_pTranslucentCache)
        m_pTranslucentCache = std::make_shared<TCacheForWorldmapStorageLookupMembers>(
            m_pStorage,
            [pStorage = m_pStorage.get()](const TWorldMapCoordinate& q) { return pStorage->hasTranslucentObjectAt(q); },
            std::vector<TWorldMapExtent>());
    // At an attenuation of exactly 1 the lookup is dropped and each field is passed on as not
    // under open sky. The cache is made again once the value differs.
    if (pLightMap->indoorAttenuation() == 1.0f) {
        m_pOpenSkyCache.reset();
    } else if (!m_pOpenSkyCache) {
        m_pOpenSkyCache = std::make_shared<TCacheForWorldmapStorageLookupMembers>(
            m_pStorage,
            [pStorage = m_pStorage.get()](const TWorldMapCoordinate& q) {
                return pStorage->hasNoCoveringFloorAbove(q);
            },
            TCacheForWorldmapStorageLookupMembers::openSkyLookupOffsets());
    }
    TCacheForWorldmapStorageLookupMembers& ground = *m_pGroundCache;
    TCacheForWorldmapStorageLookupMembers& translucent = *m_pTranslucentCache;
    TCacheForWorldmapStorageLookupMembers* pOpenSky = m_pOpenSkyCache.get();
    const TLightMap::TGroundPredicate groundPredicate = [&ground](const TWorldMapCoordinate& q) { return ground(q); };

    // The last floor inside the volume: a top floor of 5 and an extent of 3 give 7.
    const std::int32_t deepest = v.getZ() + volume.extent.getZ() - 1;
    // The deepest floor starts furthest north-west, and each step up moves one field south-east.
    // For a left edge of 100 and floors 5 to 7 the rows start at 98, 99 and 100, so the same i and
    // j meet the same view cell on each floor.
    std::int32_t x0 = v.getX() - (deepest - v.getZ());
    std::int32_t y0 = v.getY() - (deepest - v.getZ());
    for (std::int32_t z = deepest; z >= v.getZ(); --z, ++x0, ++y0) {
        // Applied once, when the loop reaches the current floor: the light of the deeper floors is
        // already in the map, that of this floor is not.
        if (z == currentFloor)
            pLightMap->applyLevelSeparator();
        for (std::int32_t j = 0; j < height; ++j) {
            for (std::int32_t i = 0; i < width; ++i) {
                const TWorldMapCoordinate field(x0 + i, y0 + j, z);
                // Where a floor has no ground the cell keeps the light of the floors below, which
                // show through the hole.
                if (!ground(field))
                    continue;
                // Must be read before the next call, which sets the cell to this floor's ambient
                // light.
                const QColor previous = pLightMap->colorAt(field);
                pLightMap->setAmbientWithOwnDaylightAt(field, pOpenSky && (*pOpenSky)(field));
                if (translucent(field)) {
                    if (QColor* pCell = pLightMap->mutableColorCellAt(field)) {
                        const double s = std::clamp(static_cast<double>(separator), 0.0, 1.0);
                        // Through a translucent object the light from below still counts, dimmed
                        // by the separator, and each channel keeps the brighter value. With a
                        // separator of 0.8, a red of 0.5 below becomes 0.4 and wins over an
                        // ambient 0.3. The clamp keeps the product within the range a colour
                        // channel may have.
                        pCell->setRgbF(std::max(previous.redF() * s, pCell->redF()),
                                       std::max(previous.greenF() * s, pCell->greenF()),
                                       std::max(previous.blueF() * s, pCell->blueF()), pCell->alphaF());
                    }
                }
            }
        }
        // On the first floor under the ground, fields below a translucent object get ambient light
        // again, this time with the flag set to true and the open sky judged at the field above.
        // Above means the same x and y one floor up, not the same view cell.
        if (z == highestGroundFloor + 1) {
            for (std::int32_t j = 0; j < height; ++j) {
                for (std::int32_t i = 0; i < width; ++i) {
                    const TWorldMapCoordinate above(x0 + i, y0 + j, highestGroundFloor);
                    if (translucent(above))
                        pLightMap->setAmbientAt(TWorldMapCoordinate(x0 + i, y0 + j, z), true,
                                                pOpenSky && (*pOpenSky)(above));
                }
            }
        }
        // A floor's lights follow its ambient light, since setting the ambient afterwards would
        // wipe them out. Lights of deeper floors remain where no nearer ground has replaced them.
        const auto lights = lightsByFloor.find(z);
        if (lights != lightsByFloor.end()) {
            for (const TWorldMapLightSource* pLight : lights->second)
                pLightMap->addLightSource(pLight->m_Position, pLight->m_Intensity, pLight->m_Color, groundPredicate);
        }
    }

    const TWorldMapCuboid stored = m_pStorage->getStoredVolume();
    const TWorldMapCoordinate& s = stored.highestTopLeftCoordinate;
    const std::int32_t storedDeepest = s.getZ() + stored.extent.getZ() - 1;
    // Compares the west edges of the render volume and the stored volume, each followed to its
    // deepest floor. A volume at x 100 with floors 5 to 7 gives 98; stored fields from x 98 with
    // floors 0 to 7 give 91, so the first column takes over the second. At equal edges it keeps
    // its own values. The rows below work alike.
    if (v.getX() + v.getZ() - deepest != s.getX() + s.getZ() - storedDeepest)
        pLightMap->copySecondColumnToFirst();
    if (v.getY() + v.getZ() - deepest != s.getY() + s.getZ() - storedDeepest)
        pLightMap->copySecondRowToFirst();
    return pLightMap;
}

void TWorldMapRenderProvider::collectFieldRecords(const TFieldEntries& fields, TWorldMapDrawRecords& records,
                                                  std::vector<TWorldMapLightSource>& lights, TOcclusionGrid& grid,
                                                  TDrawnTypes& drawnTypes)
{
    // The neighbours must be known for the whole volume first: a lying object on a later field
    // changes where the creatures of an earlier one are sorted.
    mapLyingObjectNeighbours(fields, m_LyingObjectNeighbours);
    const TLyingObjectNeighbourMap& neighbours = m_LyingObjectNeighbours;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        prefetchAhead(fields, i);
        collectFieldObjectRecords(fields[i], neighbours, records, lights, grid, drawnTypes);
    }
}

void TWorldMapRenderProvider::collectFieldObjectRecords(const TFieldEntry& field,
                                                        const TLyingObjectNeighbourMap& neighbours,
                                                        TWorldMapDrawRecords& records,
                                                        std::vector<TWorldMapLightSource>& lights, TOcclusionGrid& grid,
                                                        TDrawnTypes& drawnTypes)
{
    if (!field.second)
        return;
    const auto& instances = field.second->getAppearanceInstancesInDrawOrder();
    // The first container of the field that carries a loot highlight.
    const appearances::TContainerObjectAppearanceInstance* pLootContainer = nullptr;
    if (m_ShowLootHighlights) {
        for (const auto& pInstance : instances) {
            if (!pInstance || !pInstance->appearanceType().isContainer())
                continue;
            const auto* pContainer =
                dynamic_cast<const appearances::TContainerObjectAppearanceInstance*>(pInstance.get());
            // The search stops at the first match, so a field shows one loot highlight however
            // many containers carry an effect.
            if (pContainer && pContainer->attachedEffect()) {
                pLootContainer = pContainer;
                break;
            }
        }
    }
    // The index in draw order becomes the sort order. An empty slot is skipped but keeps its
    // number, so the indices agree with those found by findLyingObjects.
    for (std::size_t i = 0; i < instances.size(); ++i) {
        if (instances[i])
            collectObjectRecords(field, static_cast<std::int32_t>(i), *instances[i], neighbours, records, lights, grid,
                                 drawnTypes);
    }
    if (pLootContainer)
        addLootHighlight(field.first, *pLootContainer, records, lights);
}

// The container must have an attached effect, which is dereferenced unchecked; the caller has
// tested it.
void TWorldMapRenderProvider::addLootHighlight(const TWorldMapCoordinate& field,
                                               const appearances::TContainerObjectAppearanceInstance& container,
                                               TWorldMapDrawRecords& records, std::vector<TWorldMapLightSource>& lights)
{
    const appearances::TFieldEffectInstance& highlight = *container.attachedEffect();
    const auto& pSpriteInfo = highlight.currentSpriteInfo();
    if (!pSpriteInfo)
        return;
    // Drawn where the container is drawn, its shift and elevation included.
    m_LootPartBuffer.clear();
    container.appendDrawInfos(field, m_LootPartBuffer);
    if (m_LootPartBuffer.empty())
        return;
    // The container's first part decides the place of the highlight and of its light. A container
    // that draws nothing has no place, hence the return above.
    const auto [drawField, offset] = m_LootPartBuffer.front().getDrawOffset();
    const TAppearanceType& type = highlight.appearanceType();
    records.push_back(
        recordOf(makeEntry(pSpriteInfo, drawField, offset.getX(), offset.getY(), 0, drawKindOf(&type, false), 0), 0));
    // Its sprites are wanted like those of everything else drawn.
    addDrawnType(type);
    addTypeLight(type,
                 TWorldMapSubfieldCoordinate(subfieldsPerField * drawField.getX() + offset.getX() - offset.getZ(),
                                             subfieldsPerField * drawField.getY() + offset.getY() - offset.getZ(),
                                             drawField.getZ()),
                 lights);
}

void TWorldMapRenderProvider::countDistance(const TAppearanceType& type, const TWorldMapCoordinate& field)
{
    const TWorldMapCoordinate& r = m_ReferencePosition;
    // From below the ground, just the fields of the reference floor count. From the other floors a
    // floor difference counts as extra distance.
    if (r.getZ() > highestGroundFloor && r.getZ() != field.getZ())
        return;
    const std::int32_t floorWeight = sound::floorDistanceFactor();
    // The larger of the two axis distances counts: 3 fields east and 5 south on the same floor
    // make 5. Distances from 10 on are not counted, as a row has ten columns.
    const std::int32_t d = std::max(std::abs(r.getX() - field.getX()), std::abs(r.getY() - field.getY())) +
                           std::abs(r.getZ() - field.getZ()) * floorWeight;
    if (d < 0 || d >= 10)
        return;
    const std::uint16_t id = type.id();
    // Noting the row at its first use lets updateFrame clear exactly the rows that were written.
    if (!m_DistanceRowCounted[id]) {
        m_DistanceRowCounted[id] = true;
        m_CountedDistanceRows.push_back(id);
    }
    ++m_AppearanceDistanceTable[id][static_cast<std::size_t>(d)];
}

void TWorldMapRenderProvider::addDrawnType(const TAppearanceType& type)
{
    // Once per kind and id in a frame, without a search.
    const std::size_t slot = (static_cast<std::size_t>(type.kind()) & 3) * typeIdCount + type.id();
    if (m_TypeSeenInFrame[slot] == m_FrameNumber)
        return;
    m_TypeSeenInFrame[slot] = m_FrameNumber;
    // The pointer is read again at the end of updateFrame, so the type must live until then.
    m_DrawnTypePointers.push_back(&type);
}

// Notes for each cell under an opaque picture the nearest floor that covers it, that is the
// smallest z. Expects a record with a sprite info whose picture starts on a cell border, which
// holds for an unshifted sprite with sides that are multiples of 32. A 64 × 32 sprite at (512,
// 544) marks columns 16 and 17 of row 17.
void TWorldMapRenderProvider::markOccluding(const TWorldMapDrawRecord& record, std::int32_t fieldFloor,
                                            TOcclusionGrid& grid) const
{
    const QSize size = record.m_pSpriteInfo->spriteSize();
    const std::int32_t columns = size.width() / fieldPixels;
    const std::int32_t rows = size.height() / fieldPixels;
    const std::int32_t u0 = floorDiv(record.m_ViewX, fieldPixels);
    const std::int32_t v0 = floorDiv(record.m_ViewY, fieldPixels);
    for (std::int32_t row = 0; row < rows; ++row) {
        for (std::int32_t column = 0; column < columns; ++column) {
            std::int32_t& cell = grid.at(u0 + column, v0 + row);
            cell = std::min(cell, fieldFloor);
        }
    }
}

void TWorldMapRenderProvider::collectObjectRecords(const TFieldEntry& field, std::int32_t drawOrderIndex,
                                                   const appearances::TAppearanceInstance& instance,
                                                   const TLyingObjectNeighbourMap& neighbours,
                                                   TWorldMapDrawRecords& records,
                                                   std::vector<TWorldMapLightSource>& lights, TOcclusionGrid& grid,
                                                   TDrawnTypes&)
{
    const appearances::TWorldMapAppearanceInstance* pWorldMapInstance = instance.asWorldMapInstance();
    if (!pWorldMapInstance)
        return;
    // One instance can draw several parts, and each becomes a record of its own. The buffer is
    // reused by the next instance, so nothing may keep a reference into it.
    m_PartBuffer.clear();
    pWorldMapInstance->appendDrawInfos(field.first, m_PartBuffer);
    const auto* pPlaceholder = instance.isCreatureAppearance()
                                   ? dynamic_cast<const appearances::TCreaturePlaceholderAppearanceInstance*>(&instance)
                                   : nullptr;
    std::shared_ptr<creatures::TCreature> pCreature = pPlaceholder ? pPlaceholder->creature() : nullptr;
    // The separate flag is needed because the stored id is 0 when nothing is hovered, and 0 alone
    // would not tell that apart from an id.
    const bool hovered = m_HasHoveredObject && instance.instanceId() == m_HoveredInstanceID;
    // When this is true, the creature and the creature storage are known to exist; the loop below
    // uses both without asking again.
    const bool targetHighlight = pCreature && m_pCreatureStorage && m_pClientOptions &&
                                 m_pClientOptions->getBoolOption(config::EClientOption::gameWindowShowTargetHighlight);

    for (appearances::TAppearanceInstanceDrawInfo& part : m_PartBuffer) {
        if (!part.m_pSpriteInfo)
            continue;
        const TAppearanceType* pType = part.m_pAppearanceType;
        // Counted before anything is hidden and from the field the instance stands on, not from
        // the field the part is drawn at.
        if (pType)
            countDistance(*pType, field.first);
        const std::int32_t drawKind = drawKindOf(pType, part.m_PartOfCreature != 0);
        const auto [partField, offset] = part.getDrawOffset();
        // The sprite info passes on from the part to the record.
        const std::int32_t spriteInfoKind = part.m_pSpriteInfo->spriteInfoKind();
        TFieldObjectDrawEntry entry = makeEntry(std::move(part.m_pSpriteInfo), partField, offset.getX(), offset.getY(),
                                                drawOrderIndex, drawKind, part.m_DrawnPart);
        if (drawKind == DrawKindTop || drawKind == DrawKindCreature) {
            // A creature or top object north, west or north-west of a lying object would be drawn
            // before it and be covered by it. It is sorted as if it stood on the lying object's
            // field, with that object's order, and its own order becomes the secondary one. A
            // creature at (9, 10) beside a lying object at (10, 10) thus sorts at (10, 10), where
            // layer 5 follows layer 3. The view position was fixed in makeEntry, so the picture
            // doesn't move.
            if (const auto* pLying = neighbours.find(partField)) {
                entry.m_SecondaryOrder = entry.m_Order;
                entry.m_Order = pLying->second;
                entry.m_Coordinate = pLying->first;
            }
        }

        std::int32_t highlight = 0;
        // Hovering, 1, wins over the attack target, 2, and that over the follow target, 3.
        // Creature marks and highlight baseplates get no hover highlight, but can still get the
        // other two.
        if (hovered && spriteInfoKind != IAppearanceInstanceSpriteInfo::CreatureMark &&
            spriteInfoKind != IAppearanceInstanceSpriteInfo::WorldmapHighlightBaseplate) {
            highlight = 1;
        } else if (targetHighlight) {
            if (pCreature->id() == m_pCreatureStorage->attackTargetId())
                highlight = 2;
            else if (pCreature->id() == m_pCreatureStorage->followTargetId())
                highlight = 3;
        }
        records.push_back(recordOf(std::move(entry), highlight));

        const TWorldMapSubfieldCoordinate lightPosition(
            subfieldsPerField * partField.getX() + offset.getX() - offset.getZ(),
            subfieldsPerField * partField.getY() + offset.getY() - offset.getZ(), partField.getZ());
        if (pType && givesLight(*pType, instance))
            lights.push_back({lightPosition, pType->lightBrightness(), pType->lightColor()});

        // A shifted or raised picture covers its cells only in part and must not hide what lies
        // below. The record has to be in the list already, as the grid is marked from its final
        // view position.
        if (pType && pType->isOpaque() && offset.getX() == 0 && offset.getY() == 0 && offset.getZ() == 0)
            markOccluding(records.back(), field.first.getZ(), grid);

        if (pCreature) {
            addCreatureLight(*pCreature, lightPosition, lights);
            const auto pOutfit = pCreature->outfitInstance();
            const auto pMount = pCreature->isMounted() ? pCreature->mountInstance() : nullptr;
            // What a creature shows comes from its outfit and mount, so their types are the ones
            // requested and lit. The part's own type is requested when the creature has neither.
            if (pOutfit) {
                addDrawnType(pOutfit->appearanceType());
                addTypeLight(pOutfit->appearanceType(), lightPosition, lights);
            }
            if (pMount) {
                addDrawnType(pMount->appearanceType());
                addTypeLight(pMount->appearanceType(), lightPosition, lights);
            }
            if (!pOutfit && !pMount && pType)
                addDrawnType(*pType);
        } else if (pType) {
            addDrawnType(*pType);
        }
    }
}

void TWorldMapRenderProvider::collectEffectRecords(const TWorldMapCuboid& renderVolume, TWorldMapDrawRecords& records,
                                                   std::vector<TWorldMapLightSource>& lights, TDrawnTypes&)
{
    if (!m_pEffectStorage)
        return;
    std::int32_t n = 0;
    for (const auto& pEffect : m_pEffectStorage->effectsInCuboid(renderVolume)) {
        // Null effects and those without a sprite use up a number too, so the order matches the
        // position in the storage's list.
        const std::int32_t order = n++;
        if (!pEffect)
            continue;
        const auto& pSpriteInfo = pEffect->currentSpriteInfo();
        if (!pSpriteInfo)
            continue;
        const TWorldMapSubfieldCoordinate position = pEffect->subfieldPosition();
        // Splits the position into a field and a rest from 0 up to one field: with 32 subfields,
        // 330 is field 10 and shift 10. Rounding down keeps this true for negative positions.
        const TWorldMapCoordinate field(floorDiv(position.getX(), subfieldsPerField),
                                        floorDiv(position.getY(), subfieldsPerField), position.getZ());
        const TAppearanceType& type = pEffect->appearanceType();
        records.push_back(
            recordOf(makeEntry(pSpriteInfo, field, positiveMod(position.getX(), subfieldsPerField),
                               positiveMod(position.getY(), subfieldsPerField), order, drawKindOf(&type, false), 0),
                     0));
        addDrawnType(type);
        addTypeLight(type, position, lights);
    }
}

void TWorldMapRenderProvider::addCreatureLight(const creatures::TCreature& creature,
                                               const TWorldMapSubfieldCoordinate& position,
                                               std::vector<TWorldMapLightSource>& lights)
{
    // The own character always gives some light, and so does a fiendish
    // monster, so that both stay visible in the dark.
    const creatures::TCreatureLight& light = creature.light();
    const auto& icons = creature.otherIcons();
    const bool fiendish = std::any_of(icons.begin(), icons.end(), creatures::isFiendishMonsterIcon);
    // Intensities 0 and 1 are replaced by a white light of 2 in both cases, while a stronger light
    // keeps its own colour and strength. Another creature with intensity 0 adds no light.
    if ((creature.isOwnCharacter() && light.m_Intensity < 2) || (fiendish && light.m_Intensity <= 1))
        lights.push_back({position, 2, QColor(Qt::white)});
    else if (light.m_Intensity != 0)
        lights.push_back({position, light.m_Intensity, light.m_Color});
}

// Unlike givesLight, this asks only for a brightness, as no hook matters for effects, outfits and
// mounts.
void TWorldMapRenderProvider::addTypeLight(const TAppearanceType& type, const TWorldMapSubfieldCoordinate& position,
                                           std::vector<TWorldMapLightSource>& lights)
{
    if (type.lightBrightness() != 0)
        lights.push_back({position, type.lightBrightness(), type.lightColor()});
}

void TWorldMapRenderProvider::findLyingObjects(const TFieldEntries& fields, TLyingObjects& found)
{
    found.clear();
    for (std::size_t f = 0; f < fields.size(); ++f) {
        prefetchAhead(fields, f);
        const TFieldEntry& field = fields[f];
        if (!field.second)
            continue;
        const auto& instances = field.second->getAppearanceInstancesInDrawOrder();
        for (std::size_t i = 0; i < instances.size(); ++i) {
            // The index is kept with the field because it later serves as the sort order of the
            // neighbours drawn over the object.
            if (instances[i] && instances[i]->appearanceType().isLyingObject())
                found.emplace_back(field.first, static_cast<std::uint8_t>(i));
        }
    }
}

void TWorldMapRenderProvider::mapLyingObjectNeighbours(const TFieldEntries& fields,
                                                       TLyingObjectNeighbourMap& neighbours)
{
    findLyingObjects(fields, m_LyingObjects);
    neighbours.clear();
    for (const auto& [c, index] : m_LyingObjects) {
        // The fields north, west and north-west: an object at (10, 10, 7) registers at (10, 9, 7),
        // (9, 10, 7) and (9, 9, 7). If two objects claim the same field, the one found later wins.
        for (const TWorldMapExtent& offset :
             {TWorldMapExtent(0, -1, 0), TWorldMapExtent(-1, 0, 0), TWorldMapExtent(-1, -1, 0)})
            neighbours.set(c + offset, {c, index});
    }
    // Lookups do a binary search, so the entries must be sorted before the first find.
    neighbours.finish();
}

void TLyingObjectNeighbourMap::set(const TWorldMapCoordinate& field, const TValue& value)
{
    // The running number records the order of the calls, which finish needs because its sort
    // doesn't keep equal fields in order.
    m_Entries.push_back({field, value, static_cast<std::uint32_t>(m_Entries.size())});
    const std::size_t bit = filterBit(field);
    m_Filter[bit / 64] |= std::uint64_t{1} << (bit % 64);
}

// Maps a field to one of 4096 filter bits, taken from the top 12 bits of the hash. Unsigned
// multiplication wraps in a defined way, also for negative coordinates. Two fields may share a
// bit, which costs a search but gives no wrong answer.
std::size_t TLyingObjectNeighbourMap::filterBit(const TWorldMapCoordinate& field)
{
    const std::uint32_t hash = static_cast<std::uint32_t>(field.getX()) * 0x9E3779B1u ^
                               static_cast<std::uint32_t>(field.getY()) * 0x85EBCA77u ^
                               static_cast<std::uint32_t>(field.getZ()) * 0xC2B2AE3Du;
    return (hash >> 20) & 4095;
}

void TLyingObjectNeighbourMap::finish()
{
    // By field, the one set last first; then one entry per field.
    std::sort(m_Entries.begin(), m_Entries.end(), [](const TEntry& a, const TEntry& b) {
        if (a.m_Field < b.m_Field || b.m_Field < a.m_Field)
            return a.m_Field < b.m_Field;
        return a.m_Set > b.m_Set;
    });
    // Of equal neighbours std::unique keeps the first, which the sort made the one set last: of
    // the numbers 4 and 9 for one field, 9 stays.
    const auto last = std::unique(m_Entries.begin(), m_Entries.end(), [](const TEntry& a, const TEntry& b) {
        return !(a.m_Field < b.m_Field) && !(b.m_Field < a.m_Field);
    });
    m_Entries.erase(last, m_Entries.end());
}

const TLyingObjectNeighbourMap::TValue* TLyingObjectNeighbourMap::find(const TWorldMapCoordinate& field) const
{
    const std::size_t bit = filterBit(field);
    // A clear bit proves that the field was not set, which settles most lookups on a map with few
    // lying objects without a search. A set bit proves nothing, so the search below must still
    // compare the field.
    if ((m_Filter[bit / 64] & (std::uint64_t{1} << (bit % 64))) == 0)
        return nullptr;
    const auto it =
        std::lower_bound(m_Entries.begin(), m_Entries.end(), field,
                         [](const TEntry& entry, const TWorldMapCoordinate& key) { return entry.m_Field < key; });
    return it != m_Entries.end() && !(field < it->m_Field) ? &it->m_Value : nullptr;
}

// Without a light map each field counts as fully lit.
std::uint8_t TWorldMapRenderProvider::lightLevelAtField(const TWorldMapCoordinate& coordinate) const
{
    return m_pLightMap ? m_pLightMap->lightnessAt(coordinate) : 255;
}

std::uint8_t TWorldMapRenderProvider::lightLevelAtSubfield(const TWorldMapSubfieldCoordinate& coordinate) const
{
    return m_pLightMap ? m_pLightMap->interpolatedLightnessAt(coordinate) : 255;
}

void TWorldMapRenderProvider::hideOccludedRecords(TOcclusionGrid& grid, TWorldMapDrawRecords& records)
{
    for (TWorldMapDrawRecord& record : records) {
        // A picture that doesn't start on a cell border is left as it is, since the grid knows
        // whole cells only.
        if (record.m_ViewX % fieldPixels != 0 || record.m_ViewY % fieldPixels != 0)
            continue;
        const QSize size = record.m_pSpriteInfo ? record.m_pSpriteInfo->spriteSize() : QSize();
        const std::int32_t columns = size.width() / fieldPixels;
        const std::int32_t rows = size.height() / fieldPixels;
        // Plain division is exact here, also for negative values, because both positions were just
        // found to be multiples of 32.
        const std::int32_t u0 = record.m_ViewX / fieldPixels;
        const std::int32_t v0 = record.m_ViewY / fieldPixels;
        bool visible = false;
        for (std::int32_t row = 0; row < rows && !visible; ++row) {
            // One uncovered cell is enough to show the record. With 6 in a cell, records on floor
            // 7 are covered there while those on 6 and 5 are not, so an opaque picture hides
            // neither itself nor its own floor. A record without a sprite info has no cells and is
            // hidden.
            for (std::int32_t column = 0; column < columns && !visible; ++column)
                visible = grid.at(u0 + column, v0 + row) >= record.m_Floor;
        }
        record.m_Hidden = !visible;
    }
}

void TWorldMapRenderProvider::setContextMenuOpenQuery(std::function<bool()> query)
{
    contextMenuOpenQuery() = std::move(query);
}

// While no query is set, the menu counts as closed.
bool TWorldMapRenderProvider::isContextMenuOpen()
{
    const auto& query = contextMenuOpenQuery();
    return query && query();
}

void TWorldMapRenderProvider::setHoveredObject(const appearances::TAppearanceInstance* pInstance)
{
    // The hovered object stays while the context menu shows its actions.
    if (isContextMenuOpen())
        return;
    // The id is kept and not the pointer, so the object may go away while it is hovered. A null
    // instance clears the hover, though not while the menu is open.
    m_HasHoveredObject = pInstance != nullptr;
    m_HoveredInstanceID = pInstance ? pInstance->instanceId() : 0;
}

void TWorldMapRenderProvider::setHighlightedField(const TWorldMapCoordinate& coordinate)
{
    m_HighlightedField = coordinate;
}

void TWorldMapRenderProvider::clearHighlightedField()
{
    // The field (0, 0, 0) stands for no highlight, so that field itself cannot be highlighted.
    m_HighlightedField = TWorldMapCoordinate(0, 0, 0);
}

void TWorldMapRenderProvider::addFieldHighlight(TWorldMapDrawRecords& records)
{
    if (m_HighlightedField == TWorldMapCoordinate(0, 0, 0))
        return;
    // Sixteen steps a second over eight phases repeat the animation twice a second: 1200 ms gives
    // 19, and 19 & 7 is phase 3.
    const auto phase = static_cast<std::uint8_t>((m_EpochMilliseconds() * 16 / 1000) & 7);
    // One info per phase, made once: a sprite info never changes.
    auto& pBaseplate = m_Baseplates[phase];
    if (!pBaseplate)
        pBaseplate = std::make_shared<appearances::TWorldmapHighlightBaseplateSpriteInfo>(phase);
    // As an effect, the baseplate sorts behind the ground, objects and creatures of its floor.
    records.push_back(recordOf(makeEntry(pBaseplate, m_HighlightedField, 0, 0, 0, DrawKindEffect, 0), 0));
}

} // namespace orvan::worldmap
