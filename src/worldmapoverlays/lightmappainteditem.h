// Paints the current frame's light map as an image of one pixel per field;
// the map view scales it by 32 and multiplies it over the drawn map.
#pragma once

#include <QQuickPaintedItem>

#include <memory>

namespace orvan::game {
class IGameSession;
}

namespace orvan::worldmap {

class TWorldMapRenderProvider;
class TWorldMapViewport;

class TLightmapPaintedItem : public QQuickPaintedItem
{
    Q_OBJECT

public:
    explicit TLightmapPaintedItem(QQuickItem* pParent = nullptr);
    ~TLightmapPaintedItem() override;

    // Takes the session's viewport and render provider; none drops both.
    void setGameSession(const std::shared_ptr<game::IGameSession>& pSession);
    void paint(QPainter* pPainter) override;

private:
    std::shared_ptr<TWorldMapRenderProvider> m_pRenderProvider;
    std::shared_ptr<TWorldMapViewport> m_pViewport;
};

} // namespace orvan::worldmap

Q_DECLARE_METATYPE(orvan::worldmap::TLightmapPaintedItem*)
