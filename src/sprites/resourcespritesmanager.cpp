/*
 * The constructor decodes the icon strips and files them in a map by id; getResourceSprite and
 * centeredRect answer from that map without reading the resources again. centeredRect looks up the
 * cell size and leaves the arithmetic to centeredRectOfSize. Code that holds only a QML context
 * reaches the manager through fromQmlContext.
 */
#include "sprites/resourcespritesmanager.h"
#include "shared/names/qmlcontextnames.h"

#include <QQmlContext>
#include <QVariant>

#include <cmath>
#include <stdexcept>

namespace orvan::sprites {

QRect centeredRectOfSize(const QSize& size, const QPointF& centre)
{
    // The halving is integer division: a width of 11 centred on x = 20.5 gives 20.5 - 5 = 15.5, so
    // left is 15.
    const auto left = static_cast<std::int32_t>(std::trunc(centre.x() - size.width() / 2));
    const auto top = static_cast<std::int32_t>(std::trunc(centre.y() - size.height() / 2));
    return QRect(QPoint(left, top), size);
}

TResourceSpritesManager::TResourceSpritesManager()
{
    loadResourceSprite(QStringLiteral(":/images/minimap/markers.png"), RESOURCE_SPRITE_MINIMAP_MARKERS);
    loadResourceSprite(QStringLiteral(":/images/icon-map-npc.png"), RESOURCE_SPRITE_MAP_NPC);
    loadResourceSprite(QStringLiteral(":/images/icon-map-passage-idle.png"), RESOURCE_SPRITE_MAP_PASSAGE_IDLE);
    loadResourceSprite(QStringLiteral(":/images/icon-map-passage-selected.png"), RESOURCE_SPRITE_MAP_PASSAGE_SELECTED);
    loadResourceSprite(QStringLiteral(":/images/icon-map-pointofinterest.png"), RESOURCE_SPRITE_MAP_POINT_OF_INTEREST);
    loadResourceSprite(QStringLiteral(":/images/icon-raid.png"), RESOURCE_SPRITE_RAID);
    loadResourceSprite(QStringLiteral(":/images/icon-map-player.png"), RESOURCE_SPRITE_MAP_PLAYER);
    loadResourceSprite(QStringLiteral(":images/icon-map-house-status.png"), RESOURCE_SPRITE_MAP_HOUSE_STATUS);
}

TResourceSpritesManager::~TResourceSpritesManager() = default;

void TResourceSpritesManager::loadResourceSprite(const QString& path, EResourceSprite id)
{
    // An image that fails to load is null with height 0, so its record exists with a 0 x 0 cell
    // and centeredRect does not throw for it.
    const QImage image(path);
    // Square cells side by side: as wide as the strip is high.
    m_Sprites[id] = TResourceSprite{image, QSize(image.height(), image.height()), path};
}

TResourceSprite& TResourceSpritesManager::getResourceSprite(EResourceSprite id)
{
    // operator[] inserts a missing id with the cell size -1 x -1; from then on centeredRect finds
    // that id too.
    return m_Sprites[id];
}

QRect TResourceSpritesManager::centeredRect(EResourceSprite id, const QPointF& centre) const
{
    const auto found = m_Sprites.find(id);
    if (found == m_Sprites.end())
        throw std::out_of_range("invalid map<K, T> key");
    return centeredRectOfSize(found->second.m_CellSize, centre);
}

TResourceSpritesManager* TResourceSpritesManager::fromQmlContext(const QQmlContext* pContext)
{
    if (!pContext)
        return nullptr;
    qRegisterMetaType<TResourceSpritesManager*>();
    // A missing property yields an invalid QVariant, hence a null QObject, which qobject_cast
    // passes on as null.
    QObject* pObject =
        pContext->contextProperty(QString::fromLatin1(orvan::shared::qmlResourceSpritesManager)).value<QObject*>();
    return qobject_cast<TResourceSpritesManager*>(pObject);
}

} // namespace orvan::sprites
