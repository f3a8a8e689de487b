#include "renderer/worldmaprenderprovider.h"

#include "appearances/appearancetype.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "creatures/creaturestorage.h"
#include "effects/effectstorage.h"
#include "instances/effectinstances.h"
#include "instances/objectappearanceinstances.h"
#include "instances/outfitappearanceinstance.h"
#include "renderer/rendervolumeprovider.h"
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
constexpr std::size_t typeIdCount = 65536;

std::int32_t floorDiv(std::int32_t value, std::int32_t divisor)
{
    const std::int32_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

std::int32_t positiveMod(std::int32_t value, std::int32_t divisor)
{
    const std::int32_t rest = value % divisor;
    return rest < 0 ? rest + divisor : rest;
}

struct TClassAndLayer
{
    std::int32_t m_Class;
    std::uint8_t m_Layer;
};

TClassAndLayer classAndLayerOf(std::int32_t drawKind)
{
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

std::function<bool()>& contextMenuOpenQuery()
{
    static std::function<bool()> query;
    return query;
}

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

void TOcclusionGrid::reset(std::int32_t width, std::int32_t height)
{
    m_Width = std::max(width, 1);
    m_Height = std::max(height, 1);
    m_Cells.assign(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height), deepestFloor);
}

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
    , m_AppearanceDistanceTable(typeIdCount, TAppearanceDistanceCounters{})
    , m_TypeSeenInFrame(4 * typeIdCount, 0)
    , m_EpochMilliseconds([] { return QDateTime::currentMSecsSinceEpoch(); })
{
}

TWorldMapRenderProvider::~TWorldMapRenderProvider() = default;

const std::shared_ptr<TWorldMapDrawRecords>& TWorldMapRenderProvider::drawRecords() const
{
    return m_pDrawRecords;
}

std::shared_ptr<TLightMap> TWorldMapRenderProvider::lightMap() const
{
    return m_pLightMap;
}

const std::vector<TAppearanceDistanceCounters>& TWorldMapRenderProvider::appearanceDistanceTable() const
{
    return m_AppearanceDistanceTable;
}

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
    const QSize size = pSpriteInfo->spriteSize();
    const TClassAndLayer classAndLayer = classAndLayerOf(drawKind);
    TFieldObjectDrawEntry entry;
    entry.m_pSpriteInfo = std::move(pSpriteInfo);
    entry.m_Coordinate = field;
    entry.m_Order = order;
    entry.m_Class = classAndLayer.m_Class;
    entry.m_Layer = classAndLayer.m_Layer;
    entry.m_PartFlag = partFlag;
    entry.m_ViewX = fieldPixels * (field.getX() + field.getZ()) + dx - size.width() + fieldPixels;
    entry.m_ViewY = fieldPixels * (field.getY() + field.getZ()) + dy - size.height() + fieldPixels;
    return entry;
}

std::uint64_t TWorldMapRenderProvider::sortKey(const TFieldObjectDrawEntry& entry, const TWorldMapCoordinate& origin)
{
    const TWorldMapCoordinate& c = entry.m_Coordinate;
    std::uint64_t classBits = static_cast<std::uint64_t>(entry.m_Class & 7);
    if (entry.m_Class == 1 && entry.m_pSpriteInfo) {
        // Ground whose picture reaches beyond its north-west neighbour is
        // drawn after the plain ground of the floor.
        const QSize size = entry.m_pSpriteInfo->spriteSize();
        const QRect rect = entry.m_pSpriteInfo->sourceRect();
        if (size.width() - rect.left() > fieldPixels || size.height() - rect.top() > fieldPixels)
            classBits += 1;
    }
    const std::uint64_t cx = static_cast<std::uint64_t>((c.getX() - origin.getX() + sortOriginRoom) & 4095);
    const std::uint64_t cy = static_cast<std::uint64_t>((c.getY() - origin.getY() + sortOriginRoom) & 4095);
    std::uint64_t order = static_cast<std::uint64_t>(entry.m_Order & 0xFF);
    if (entry.m_Class == 4)
        order = ~order & 0xFF;
    return (static_cast<std::uint64_t>(15 - (c.getZ() & 15)) << 46) | (classBits << 43) | ((cx + cy) << 30) |
           (cx << 18) | (static_cast<std::uint64_t>(entry.m_Layer & 15) << 14) | (order << 6) |
           (static_cast<std::uint64_t>(entry.m_SecondaryOrder & 15) << 2) |
           static_cast<std::uint64_t>(entry.m_PartFlag & 3);
}

TWorldMapDrawRecord TWorldMapRenderProvider::recordOf(const TFieldObjectDrawEntry& entry, std::int32_t highlight) const
{
    return makeRecord(entry, m_FrameOrigin, highlight);
}

TWorldMapDrawRecord TWorldMapRenderProvider::makeRecord(const TFieldObjectDrawEntry& entry,
                                                        const TWorldMapCoordinate& origin, std::int32_t highlight)
{
    TWorldMapDrawRecord record;
    record.m_pSpriteInfo = entry.m_pSpriteInfo;
    record.m_SortKey = sortKey(entry, origin);
    record.m_ViewX = entry.m_ViewX;
    record.m_ViewY = entry.m_ViewY;
    record.m_Floor = entry.m_Coordinate.getZ();
    record.m_Highlight = highlight;
    return record;
}

void TWorldMapRenderProvider::updateFrame()
{
    for (auto& counters : m_AppearanceDistanceTable)
        counters.fill(0);
    if (m_pCreatureStorage) {
        if (const auto pPlayer = m_pCreatureStorage->player())
            m_ReferencePosition = pPlayer->position();
    }
    const TWorldMapCuboid volume = m_pRenderVolumeProvider->getRenderVolume();
    if (!volume.isValid())
        return;
    m_FrameOrigin = volume.highestTopLeftCoordinate;
    m_pStorage->collectFieldsInCuboid(volume, m_Fields);
    const TFieldEntries& fields = m_Fields;

    m_Unsorted.clear();
    m_Unsorted.reserve(m_pDrawRecords->size());
    m_LightSources.clear();
    m_DrawnTypePointers.clear();
    if (++m_FrameNumber == 0) {
        std::fill(m_TypeSeenInFrame.begin(), m_TypeSeenInFrame.end(), 0);
        m_FrameNumber = 1;
    }
    m_Grid.reset(volume.extent.getX() + 2, volume.extent.getY() + 2);

    collectFieldRecords(fields, m_Unsorted, m_LightSources, m_Grid, m_DrawnTypes);
    collectEffectRecords(volume, m_Unsorted, m_LightSources, m_DrawnTypes);
    addFieldHighlight(m_Unsorted);
    hideOccludedRecords(m_Grid, m_Unsorted);

    // The set the tracker takes is made again only when the drawn types
    // changed, which they rarely do from one frame to the next.
    // Compared by kind and id, the set's own order: a reloaded type may
    // take a freed one's address.
    m_DrawnTypeKeys.clear();
    for (const TAppearanceType* pType : m_DrawnTypePointers)
        m_DrawnTypeKeys.emplace_back(static_cast<std::int32_t>(pType->kind()), pType->id());
    std::sort(m_DrawnTypeKeys.begin(), m_DrawnTypeKeys.end());
    if (m_DrawnTypeKeys != m_PreviousDrawnTypeKeys) {
        m_DrawnTypes.clear();
        for (const TAppearanceType* pType : m_DrawnTypePointers)
            m_DrawnTypes.insert(*pType);
        m_PreviousDrawnTypeKeys = m_DrawnTypeKeys;
    }
    if (m_pTracker && !m_DrawnTypes.empty())
        m_pTracker->requestSpritesheets(m_DrawnTypes);

    sortInto(m_Unsorted);

    const bool lightOn =
        m_pClientOptions && m_pClientOptions->getBoolOption(config::EClientOption::lightEffectsEnabled);
    if (lightOn && config::activeRenderer() != config::EQtRenderer::Software)
        m_pLightMap = buildLightMap(m_LightSources);
    else
        m_pLightMap.reset();
}

void TWorldMapRenderProvider::sortInto(TWorldMapDrawRecords& unsorted)
{
    // Key and collection index side by side: equal keys keep their order
    // however many records a frame has.
    m_SortItems.clear();
    m_SortItems.reserve(unsorted.size());
    for (std::size_t i = 0; i < unsorted.size(); ++i) {
        if (!unsorted[i].m_Hidden)
            m_SortItems.push_back({unsorted[i].m_SortKey, static_cast<std::uint32_t>(i)});
    }
    std::sort(m_SortItems.begin(), m_SortItems.end(), [](const TSortItem& a, const TSortItem& b) {
        return a.m_Key != b.m_Key ? a.m_Key < b.m_Key : a.m_Index < b.m_Index;
    });
    TWorldMapDrawRecords& result = *m_pDrawRecords;
    result.clear();
    result.reserve(m_SortItems.size());
    for (const TSortItem& item : m_SortItems)
        result.push_back(std::move(unsorted[item.m_Index]));
}

std::shared_ptr<TLightMap> TWorldMapRenderProvider::buildLightMap(const std::vector<TWorldMapLightSource>&)
{
    // The light map comes with the light of the surroundings.
    return nullptr;
}

void TWorldMapRenderProvider::collectFieldRecords(const TFieldEntries& fields, TWorldMapDrawRecords& records,
                                                  std::vector<TWorldMapLightSource>& lights, TOcclusionGrid& grid,
                                                  TDrawnTypes& drawnTypes)
{
    const TLyingObjectNeighbourMap neighbours = mapLyingObjectNeighbours(fields);
    for (const TFieldEntry& field : fields)
        collectFieldObjectRecords(field, neighbours, records, lights, grid, drawnTypes);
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
    for (std::size_t i = 0; i < instances.size(); ++i) {
        if (instances[i])
            collectObjectRecords(field, static_cast<std::int32_t>(i), *instances[i], neighbours, records, lights, grid,
                                 drawnTypes);
    }
}

void TWorldMapRenderProvider::countDistance(const TAppearanceType& type, const TWorldMapCoordinate& field)
{
    const TWorldMapCoordinate& r = m_ReferencePosition;
    if (r.getZ() > highestGroundFloor && r.getZ() != field.getZ())
        return;
    // The floor weight is 1 until the object sounds configure their own.
    constexpr std::int32_t floorWeight = 1;
    const std::int32_t d = std::max(std::abs(r.getX() - field.getX()), std::abs(r.getY() - field.getY())) +
                           std::abs(r.getZ() - field.getZ()) * floorWeight;
    if (d >= 0 && d < 10)
        ++m_AppearanceDistanceTable[type.id()][static_cast<std::size_t>(d)];
}

void TWorldMapRenderProvider::addDrawnType(const TAppearanceType& type)
{
    // Once per kind and id in a frame, without a search.
    const std::size_t slot = (static_cast<std::size_t>(type.kind()) & 3) * typeIdCount + type.id();
    if (m_TypeSeenInFrame[slot] == m_FrameNumber)
        return;
    m_TypeSeenInFrame[slot] = m_FrameNumber;
    m_DrawnTypePointers.push_back(&type);
}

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
    const auto* pWorldMapInstance = dynamic_cast<const appearances::TWorldMapAppearanceInstance*>(&instance);
    if (!pWorldMapInstance)
        return;
    m_PartBuffer.clear();
    pWorldMapInstance->appendDrawInfos(field.first, m_PartBuffer);
    const auto* pPlaceholder = instance.isCreatureAppearance()
                                   ? dynamic_cast<const appearances::TCreaturePlaceholderAppearanceInstance*>(&instance)
                                   : nullptr;
    std::shared_ptr<creatures::TCreature> pCreature = pPlaceholder ? pPlaceholder->creature() : nullptr;
    const bool hovered = m_HasHoveredObject && instance.instanceId() == m_HoveredInstanceID;
    const bool targetHighlight = pCreature && m_pCreatureStorage && m_pClientOptions &&
                                 m_pClientOptions->getBoolOption(config::EClientOption::gameWindowShowTargetHighlight);

    for (const appearances::TAppearanceInstanceDrawInfo& part : m_PartBuffer) {
        if (!part.m_pSpriteInfo)
            continue;
        const TAppearanceType* pType = part.m_pAppearanceType;
        if (pType)
            countDistance(*pType, field.first);
        const std::int32_t drawKind = drawKindOf(pType, part.m_PartOfCreature != 0);
        const auto [partField, offset] = part.getDrawOffset();
        TFieldObjectDrawEntry entry = makeEntry(part.m_pSpriteInfo, partField, offset.getX(), offset.getY(),
                                                drawOrderIndex, drawKind, part.m_DrawnPart);
        if (drawKind == DrawKindTop || drawKind == DrawKindCreature) {
            const auto lying = neighbours.find(partField);
            if (lying != neighbours.end()) {
                entry.m_SecondaryOrder = entry.m_Order;
                entry.m_Order = lying->second.second;
                entry.m_Coordinate = lying->second.first;
            }
        }

        std::int32_t highlight = 0;
        const std::int32_t spriteInfoKind = part.m_pSpriteInfo->spriteInfoKind();
        if (hovered && spriteInfoKind != IAppearanceInstanceSpriteInfo::CreatureMark &&
            spriteInfoKind != IAppearanceInstanceSpriteInfo::WorldmapHighlightBaseplate) {
            highlight = 1;
        } else if (targetHighlight) {
            if (pCreature->id() == m_pCreatureStorage->attackTargetId())
                highlight = 2;
            else if (pCreature->id() == m_pCreatureStorage->followTargetId())
                highlight = 3;
        }
        records.push_back(recordOf(entry, highlight));

        const TWorldMapSubfieldCoordinate lightPosition(
            subfieldsPerField * partField.getX() + offset.getX() - offset.getZ(),
            subfieldsPerField * partField.getY() + offset.getY() - offset.getZ(), partField.getZ());
        if (pType && givesLight(*pType, instance))
            lights.push_back({lightPosition, pType->lightBrightness(), pType->lightColor()});

        if (pType && pType->isOpaque() && offset.getX() == 0 && offset.getY() == 0 && offset.getZ() == 0)
            markOccluding(records.back(), field.first.getZ(), grid);

        if (pCreature) {
            const auto pOutfit = pCreature->outfitInstance();
            const auto pMount = pCreature->isMounted() ? pCreature->mountInstance() : nullptr;
            if (pOutfit)
                addDrawnType(pOutfit->appearanceType());
            if (pMount)
                addDrawnType(pMount->appearanceType());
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
        const std::int32_t order = n++;
        if (!pEffect)
            continue;
        const auto& pSpriteInfo = pEffect->currentSpriteInfo();
        if (!pSpriteInfo)
            continue;
        const TWorldMapSubfieldCoordinate position = pEffect->subfieldPosition();
        const TWorldMapCoordinate field(floorDiv(position.getX(), subfieldsPerField),
                                        floorDiv(position.getY(), subfieldsPerField), position.getZ());
        const TAppearanceType& type = pEffect->appearanceType();
        const TFieldObjectDrawEntry entry =
            makeEntry(pSpriteInfo, field, positiveMod(position.getX(), subfieldsPerField),
                      positiveMod(position.getY(), subfieldsPerField), order, drawKindOf(&type, false), 0);
        records.push_back(recordOf(entry, 0));
        addDrawnType(type);
        if (type.lightBrightness() != 0)
            lights.push_back({position, type.lightBrightness(), type.lightColor()});
    }
}

std::vector<std::pair<TWorldMapCoordinate, std::uint8_t>>
TWorldMapRenderProvider::findLyingObjects(const TFieldEntries& fields)
{
    std::vector<std::pair<TWorldMapCoordinate, std::uint8_t>> found;
    for (const TFieldEntry& field : fields) {
        if (!field.second)
            continue;
        const auto& instances = field.second->getAppearanceInstancesInDrawOrder();
        for (std::size_t i = 0; i < instances.size(); ++i) {
            if (instances[i] && instances[i]->appearanceType().isLyingObject())
                found.emplace_back(field.first, static_cast<std::uint8_t>(i));
        }
    }
    return found;
}

TLyingObjectNeighbourMap TWorldMapRenderProvider::mapLyingObjectNeighbours(const TFieldEntries& fields)
{
    TLyingObjectNeighbourMap neighbours;
    for (const auto& [c, index] : findLyingObjects(fields)) {
        for (const TWorldMapExtent& offset :
             {TWorldMapExtent(0, -1, 0), TWorldMapExtent(-1, 0, 0), TWorldMapExtent(-1, -1, 0)})
            neighbours[c + offset] = {c, index};
    }
    return neighbours;
}

std::uint8_t TWorldMapRenderProvider::lightLevelAtField(const TWorldMapCoordinate&) const
{
    return 255;
}

std::uint8_t TWorldMapRenderProvider::lightLevelAtSubfield(const TWorldMapSubfieldCoordinate&) const
{
    return 255;
}

void TWorldMapRenderProvider::hideOccludedRecords(TOcclusionGrid& grid, TWorldMapDrawRecords& records)
{
    for (TWorldMapDrawRecord& record : records) {
        if (record.m_ViewX % fieldPixels != 0 || record.m_ViewY % fieldPixels != 0)
            continue;
        const QSize size = record.m_pSpriteInfo ? record.m_pSpriteInfo->spriteSize() : QSize();
        const std::int32_t columns = size.width() / fieldPixels;
        const std::int32_t rows = size.height() / fieldPixels;
        const std::int32_t u0 = record.m_ViewX / fieldPixels;
        const std::int32_t v0 = record.m_ViewY / fieldPixels;
        bool visible = false;
        for (std::int32_t row = 0; row < rows && !visible; ++row) {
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
    m_HasHoveredObject = pInstance != nullptr;
    m_HoveredInstanceID = pInstance ? pInstance->instanceId() : 0;
}

void TWorldMapRenderProvider::setHighlightedField(const TWorldMapCoordinate& coordinate)
{
    m_HighlightedField = coordinate;
}

void TWorldMapRenderProvider::clearHighlightedField()
{
    m_HighlightedField = TWorldMapCoordinate(0, 0, 0);
}

void TWorldMapRenderProvider::addFieldHighlight(TWorldMapDrawRecords& records)
{
    if (m_HighlightedField == TWorldMapCoordinate(0, 0, 0))
        return;
    const auto phase = static_cast<std::uint8_t>((m_EpochMilliseconds() * 16 / 1000) & 7);
    auto pBaseplate = std::make_shared<appearances::TWorldmapHighlightBaseplateSpriteInfo>(phase);
    TFieldObjectDrawEntry entry = makeEntry(std::move(pBaseplate), m_HighlightedField, 0, 0, 0, DrawKindEffect, 0);
    records.push_back(recordOf(entry, 0));
}

} // namespace orvan::worldmap
