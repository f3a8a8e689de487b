/*
 * Turns the storage's render entries into a tree of draw commands for one view of the map.
 * updateSpriteDrawCommands reads tile type, camera and entries from the storage, has small helpers
 * make a sprite per entry, and adds them from back to front: background, floors, zones, symbols.
 * Floors and zones hang below the camera command and are given in sub-fields, while symbols are
 * mapped to the viewport one by one. The new tree replaces the previous one only when it is
 * complete.
 */
#include "cyclopedia/minimaprendererdrawcommands.h"

#include "cyclopedia/minimaprenderinfostorage.h"
#include "renderer/highlightpulse.h"
#include "renderer/resourcespritedrawcommand.h"
#include "renderer/worldmapcamera.h"
#include "sprites/resourcespritesmanager.h"
#include "sprites/spriteidentifier.h"

#include <array>
#include <stdexcept>

namespace orvan::minimap {

using renderer::TScenegraphDrawCommandPointer;
using renderer::TScenegraphDrawCommandWithChilds;
using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapRenderInfo;

namespace {

constexpr int surface = 7;
constexpr int deepestFloor = 15;
constexpr int subfieldsPerField = 32;
// In pixels a sub-field, which makes one picture pixel per field: 0.03125 * 32 = 1.
constexpr float zonePictureScale = 0.03125f;
constexpr float otherFloorSymbolOpacity = 0.4f;

// Gives the entry's box in sub-fields, shifted one field right and down per floor number. A box of
// 32 x 32 fields at (100, 200) on floor 7 starts at x = 107 * 32 = 3424 and y = 207 * 32 = 6624,
// and each side is 1024.
QRect tileTarget(const TWorldMapRenderInfo& info)
{
    const TWorldMapCoordinate& o = info.first.highestTopLeftCoordinate;
    return QRect((o.getX() + o.getZ()) * subfieldsPerField, (o.getY() + o.getZ()) * subfieldsPerField,
                 info.first.extent.getX() * subfieldsPerField, info.first.extent.getY() * subfieldsPerField);
}

std::unique_ptr<renderer::TSpriteScenegraphDrawCommand> tileSprite(const TWorldMapRenderInfo& info)
{
    if (const auto* pTile = std::get_if<worldmap::TMapTileMapAreaData>(&info.second)) {
        // A map picture has levelOfDetail pixels a field; the sprite's scale
        // is in pixels a sub-field, so that it covers its fields.
        const sprites::TAssetSpritesheetIdentifier identifier(pTile->pictureFileName,
                                                              pTile->levelOfDetail / subfieldsPerField);
        // With 16 pixels a field the scale is 0.5, so a picture 512 pixels wide covers 1024
        // sub-fields, or 32 fields.
        return std::make_unique<renderer::TSpriteScenegraphDrawCommand>(identifier, tileTarget(info));
    }
    if (const auto* pLocal = std::get_if<worldmap::TMinimapTileMapAreaData>(&info.second)) {
        const sprites::TMinimapTileSpritesheetIdentifier identifier(pLocal->tileOrigin, pLocal->pictureKind,
                                                                    pLocal->levelOfDetail);
        return std::make_unique<renderer::TSpriteScenegraphDrawCommand>(identifier, tileTarget(info));
    }
    return nullptr;
}

std::unique_ptr<renderer::TSpriteScenegraphDrawCommand> zoneSprite(const TWorldMapRenderInfo& info)
{
    const auto* pSubArea = std::get_if<worldmap::TSubAreaWorldMapAreaData>(&info.second);
    if (!pSubArea)
        return nullptr;
    const QRect whole = tileTarget(info);
    // The zone's last sub-field stays uncovered, as the left-top-right-bottom
    // rectangle was made one short on each axis.
    const QRect target(whole.left(), whole.top(), whole.width() - 1, whole.height() - 1);
    sprites::TEffectWrapperSpritesheetIdentifier identifier(
        std::make_unique<sprites::TAssetSpritesheetIdentifier>(pSubArea->pictureFileName, zonePictureScale), 1,
        QColor(QStringLiteral("#ffe137")));
    auto pSprite = std::make_unique<renderer::TSpriteScenegraphDrawCommand>(identifier, target);
    pSprite->setSmooth(true);
    return pSprite;
}

TScenegraphDrawCommandPointer iconSprite(sprites::TResourceSpritesManager& manager, const TWorldMapRenderInfo& info,
                                         const QPointF& centre)
{
    // The kind is the alternative's position in the variant, so reordering
    // TGenericWorldMapAreaData changes the number that iconKeyOfKind receives.
    const std::size_t kind = info.second.index();
    bool selected = false;
    if (const auto* pPassage = std::get_if<worldmap::TPassageMapAreaData>(&info.second))
        selected = pPassage->selected;
    const int key = iconKeyOfKind(kind, selected);
    if (key < 0)
        return nullptr;
    const sprites::TResourceSprite& sprite = manager.getResourceSprite(static_cast<sprites::EResourceSprite>(key));
    // An empty cell would make an empty source rectangle, so the entry gets no icon.
    if (sprite.m_CellSize.width() <= 0 || sprite.m_CellSize.height() <= 0)
        return nullptr;
    // The icons are cells in one row. Kinds other than markers and houses use column 0; symbolId 3
    // with cells 11 wide starts the source at x = 33.
    int column = 0;
    if (const auto* pMarker = std::get_if<worldmap::TMinimapMarkerWorldMapAreaData>(&info.second))
        column = pMarker->symbolId;
    else if (const auto* pHouse = std::get_if<worldmap::THouseMarkerWorldMapAreaData>(&info.second))
        column = pHouse->state;
    const QRect source(column * sprite.m_CellSize.width(), 0, sprite.m_CellSize.width(), sprite.m_CellSize.height());
    return renderer::makeImageResourceSpriteDrawCommand(sprite.m_Path, source, centre);
}

} // namespace

// The camera is read through the member because the parameter has been moved from by then, so
// m_pStorage must stay declared before m_pCamera.
TMinimapRendererScenegraphDrawCommandProvider::TMinimapRendererScenegraphDrawCommandProvider(
    std::shared_ptr<TMinimapRenderInfoStorage> pStorage)
    : m_pStorage(std::move(pStorage))
    , m_pCamera(m_pStorage ? m_pStorage->getCamera() : nullptr)
{
}

TMinimapRendererScenegraphDrawCommandProvider::~TMinimapRendererScenegraphDrawCommandProvider() = default;

void TMinimapRendererScenegraphDrawCommandProvider::updateSpriteDrawCommands()
{
    // Without a storage or camera the previous tree stays in place.
    if (!m_pStorage || !m_pCamera)
        return;
    const EMinimapTileType tileType = m_pStorage->getTileType();
    const int f = m_pCamera->getTopLeftSubfieldCoordinate().getZ();
    // maxFloor is the deepest floor drawn. With the camera on floor 5, n is 2 and floors 5 to 7
    // are drawn, but the local minimap draws floor 5 alone. Below the surface only the camera's
    // own floor is drawn and n stays 1.
    int maxFloor = f;
    int n = 1;
    if (f <= surface) {
        n = surface - f;
        if (tileType != EMinimapTileType::LocalMinimap)
            maxFloor = surface;
    }

    QColor background;
    switch (tileType) {
    case EMinimapTileType::Satellite:
        background = QColor(39, 76, 165);
        break;
    case EMinimapTileType::Minimap:
        background = QColor(51, 102, 153);
        break;
    case EMinimapTileType::LocalMinimap:
        background = QColor(Qt::black);
        break;
    // Thrown before anything is built, so m_pRoot keeps its last tree.
    default:
        throw std::runtime_error("Access to  EMinimapTileType::_AfterLast in "
                                 "TMinimapRendererScenegraphDrawCommandProvider::updateSpriteDrawCommands");
    }

    const QMatrix4x4& matrix = m_pCamera->getScaledViewMatrix();
    const worldmap::TWorldMapCuboid visible = m_pCamera->getVisibleArea();

    auto pRoot = std::make_unique<TScenegraphDrawCommandWithChilds>();
    pRoot->addChild(std::make_unique<renderer::TColoredRectangleScenegraphDrawCommand>(
        background, QRectF(0, 0, m_pCamera->getViewportWidth(), m_pCamera->getViewportHeight())));
    auto pCamera = std::make_unique<renderer::TCameraScenegraphDrawCommand>(matrix);
    auto pFloors = std::make_unique<TScenegraphDrawCommandWithChilds>();
    auto pZonesOpacity = std::make_unique<renderer::TOpacityScenegraphDrawCommand>(renderer::highlightPulse());

    // Floors from f to maxFloor get a group; a null slot marks a floor that is not drawn.
    std::array<std::unique_ptr<TScenegraphDrawCommandWithChilds>, deepestFloor + 1> floorGroups;
    for (int i = deepestFloor; i >= 0; --i)
        if (i >= f && i <= maxFloor)
            floorGroups[static_cast<std::size_t>(i)] = std::make_unique<TScenegraphDrawCommandWithChilds>();

    for (const TWorldMapRenderInfo& info : m_pStorage->getMapTileRenderInfos(n + 1)) {
        const int z = info.first.highestTopLeftCoordinate.getZ();
        // The range test must come first, as z indexes the array. Entries on a floor without a
        // group are dropped.
        if (z < 0 || z > deepestFloor || !floorGroups[static_cast<std::size_t>(z)])
            continue;
        if (auto pSprite = tileSprite(info)) {
            pSprite->setSmooth(false);
            floorGroups[static_cast<std::size_t>(z)]->addChild(std::move(pSprite));
        }
    }

    // Each floor deeper than the camera's gets a shade over its tiles, so this has to follow the
    // tile loop. Seen from floor 5, floor 7 lies under two shades, its own and that of floor 6,
    // and floor 6 under one.
    if (levelSeparator > 0.0f && f <= surface) {
        QColor shade(Qt::black);
        shade.setAlphaF(static_cast<qreal>(levelSeparator));
        const TWorldMapCoordinate& o = visible.highestTopLeftCoordinate;
        const QRectF rect((o.getX() + o.getZ()) * subfieldsPerField, (o.getY() + o.getZ()) * subfieldsPerField,
                          (visible.extent.getX() + 8) * subfieldsPerField,
                          (visible.extent.getY() + 8) * subfieldsPerField);
        for (int j = maxFloor; j > f; --j)
            floorGroups[static_cast<std::size_t>(j)]->addChild(
                std::make_unique<renderer::TColoredRectangleScenegraphDrawCommand>(shade, rect));
    }
    // Deepest floor first, so that higher floors are painted over lower ones.
    for (int i = deepestFloor; i >= 0; --i)
        if (floorGroups[static_cast<std::size_t>(i)])
            pFloors->addChild(std::move(floorGroups[static_cast<std::size_t>(i)]));
    pCamera->addChild(std::move(pFloors));

    if (showZones) {
        auto pZones = std::make_unique<TScenegraphDrawCommandWithChilds>();
        for (const TWorldMapRenderInfo& info : m_pStorage->getZoneRenderInfos())
            if (auto pSprite = zoneSprite(info))
                pZones->addChild(std::move(pSprite));
        // An unfinished frame makes the view rebuild at the next one, so the
        // zones keep pulsing.
        if (pZones->hasChildren())
            pZonesOpacity->setIncomplete(true);
        pZonesOpacity->addChild(std::move(pZones));
    }
    // Added even with zones switched off; it then has no children and does not ask for another
    // frame.
    pCamera->addChild(std::move(pZonesOpacity));
    pRoot->addChild(std::move(pCamera));

    auto pSymbols = std::make_unique<TScenegraphDrawCommandWithChilds>();
    if (sprites::TResourceSpritesManager* pManager = m_pStorage->getResourceSpritesManager()) {
        for (const TWorldMapRenderInfo& info : m_pStorage->getSymbolRenderInfos()) {
            // Only the centre goes through the matrix, so zooming moves an icon without the camera
            // command scaling it. Half a field is added to aim at the middle: field (100, 200) on
            // floor 7 gives (3440, 6640) before mapping.
            const TWorldMapCoordinate& c = info.first.highestTopLeftCoordinate;
            const QPointF p = matrix.map(QPointF((c.getX() + c.getZ()) * subfieldsPerField + subfieldsPerField / 2,
                                                 (c.getY() + c.getZ()) * subfieldsPerField + subfieldsPerField / 2));
            TScenegraphDrawCommandPointer pIcon = iconSprite(*pManager, info, p);
            if (!pIcon)
                continue;
            // Icons on the camera's floor are drawn in full. Others appear faded only if both
            // floors are at the surface or above: from floor 7 an icon on floor 5 is faded, one on
            // floor 8 is left out, and from floor 9 only floor 9 shows.
            const int z = c.getZ();
            if (z == f) {
                pSymbols->addChild(std::move(pIcon));
            } else if (z <= surface && f <= surface) {
                auto pFaded = std::make_unique<renderer::TOpacityScenegraphDrawCommand>(otherFloorSymbolOpacity);
                pFaded->addChild(std::move(pIcon));
                pSymbols->addChild(std::move(pFaded));
            }
        }
    }
    pRoot->addChild(std::move(pSymbols));
    m_pRoot = std::move(pRoot);
}

} // namespace orvan::minimap
