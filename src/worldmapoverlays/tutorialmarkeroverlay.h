// The tutorial's markers over map fields: one marker item per marker, kept
// exactly over its field while the map scrolls and zooms.
#pragma once

#include "coordinates/worldmapcoordinate.h"

#include <QObject>
#include <QPointer>

#include <map>
#include <memory>

class QQuickItem;

namespace orvan::game {
class IGameSession;
}
namespace orvan::input {
class IGameAction;
}
namespace orvan::renderer {
class TWorldMapCamera;
}

namespace orvan::worldmap {

class TWorldMapViewport;

class TWorldMapTutorialMarkerOverlayController : public QObject
{
    Q_OBJECT

public:
    inline static const QString templateUrl = QStringLiteral("qrc:/qmlcomponents/OrvanTutorialMarkerTemplate.qml");

    explicit TWorldMapTutorialMarkerOverlayController(QQuickItem* pOverlayItem);
    ~TWorldMapTutorialMarkerOverlayController() override;

    void setGameSession(const std::shared_ptr<game::IGameSession>& pSession);
    const std::map<qint32, TWorldMapCoordinate>& markerFields() const { return m_MarkerFields; }
    QQuickItem* markerItem(qint32 markerId) const;

public slots:
    // Positions are computed here and nowhere else, so it has to run again whenever the camera
    // scrolls or zooms.
    void update();
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

private:
    // Guarded, as the overlay item may be deleted before the controller; update() then does
    // nothing.
    QPointer<QQuickItem> m_pOverlayItem;
    std::shared_ptr<TWorldMapViewport> m_pViewport;
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera;
    // Decides which markers exist; update() makes and moves items from these entries.
    std::map<qint32, TWorldMapCoordinate> m_MarkerFields;
    // May lack an id that m_MarkerFields holds, before the first update() or after a failed
    // creation. An entry reads null once its item is deleted.
    std::map<qint32, QPointer<QQuickItem>> m_MarkerItems;
};

} // namespace orvan::worldmap
