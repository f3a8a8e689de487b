// The fixed icons that native drawing code places on the minimap and the
// cyclopedia map, each a horizontal strip of square cells from the client's
// graphics resources: their cell size, the rectangle of a cell centred on a
// point. The QML engine holds it as the context property
// "ResourceSpritesManager".
#pragma once

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>

class QQmlContext;

namespace orvan::sprites {

enum EResourceSprite : std::int32_t {
    RESOURCE_SPRITE_MINIMAP_MARKERS = 2,
    RESOURCE_SPRITE_MAP_NPC = 3,
    RESOURCE_SPRITE_MAP_PASSAGE_IDLE = 4,
    RESOURCE_SPRITE_MAP_PASSAGE_SELECTED = 5,
    RESOURCE_SPRITE_MAP_POINT_OF_INTEREST = 6,
    RESOURCE_SPRITE_RAID = 7,
    RESOURCE_SPRITE_MAP_PLAYER = 8,
    RESOURCE_SPRITE_MAP_HOUSE_STATUS = 9,
};

struct TResourceSprite
{
    QImage m_Image;
    QSize m_CellSize{-1, -1};
    QString m_Path;
};

// The rectangle of the given size centred on a point, the halves cut to whole
// pixels and the edges truncated towards zero.
QRect centeredRectOfSize(const QSize& size, const QPointF& centre);

class TResourceSpritesManager : public QObject, public std::enable_shared_from_this<TResourceSpritesManager>
{
    Q_OBJECT

public:
    // Loads every icon of the table.
    TResourceSpritesManager();
    ~TResourceSpritesManager() override;

    void loadResourceSprite(const QString& path, EResourceSprite id);
    // An id without a record gets an empty one.
    TResourceSprite& getResourceSprite(EResourceSprite id);
    // Throws std::out_of_range for an id that is not loaded.
    QRect centeredRect(EResourceSprite id, const QPointF& centre) const;

    // The manager of the context property, or null.
    static TResourceSpritesManager* fromQmlContext(const QQmlContext* pContext);

private:
    std::map<EResourceSprite, TResourceSprite> m_Sprites;
};

} // namespace orvan::sprites

Q_DECLARE_METATYPE(orvan::sprites::TResourceSpritesManager*)
