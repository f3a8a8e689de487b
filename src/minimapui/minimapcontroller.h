// The controller of the sidebar's minimap panel ("MinimapPanel.qml"): keeps
// the minimap centred on the player with the crosshair on the player's
// field, turns buttons, the compass rose, dragging, the wheel, the floor
// slider and hotkeys into moves of the visible area, turns clicks on the map
// and on markers into game actions or a context menu, picks the cursor over
// the minimap and drives the time-of-day strip.
//
// The first of the sidebar's fixed panels: the panels manager creates it
// and hands it its item.
#pragma once

#include "coordinates/worldmapcoordinate.h"
#include "gamewindowbase/sidebarpanelcontrollerbase.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include <memory>
#include <vector>

namespace orvan::creatures {
class TCreature;
}
namespace orvan::game {
class IGameSession;
}
namespace orvan::input {
class IGameAction;
class TMouseInputToGameActionMapper;
} // namespace orvan::input
namespace orvan::worldmap {
class TAmbientLightStorage;
}
namespace orvan::minimap {
class TMinimapGameActionProvider;
class TMinimapMarkerOverlayController;
class TMinimapMarkerRenderProvider;
class TMinimapMarkerStorage;
class TMinimapQuickItem;
class TMinimapRenderProvider;
class TMinimapTileStorage;
class TMinimapVisibleArea;
} // namespace orvan::minimap

namespace orvan::gamewindow {

class TMinimapController : public TSidebarPanelControllerBase
{
    Q_OBJECT
    Q_PROPERTY(int currentLayer READ currentLayer WRITE setCurrentLayer NOTIFY currentLayerChanged)
    Q_PROPERTY(double timeOfDayNormalized READ timeOfDayNormalized NOTIFY timeOfDayChanged)

public:
    static constexpr char qmlUrl[] = "qrc:/qml/MinimapPanel.qml";
    // Shown until the player's position is known.
    static const worldmap::TWorldMapCoordinate initialCenter;

    explicit TMinimapController(std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseInputMapper,
                                QObject* pParent = nullptr);
    ~TMinimapController() override;

    // Besides the base's work, finds the minimap, marker overlay and time
    // display inside the item.
    void setPanelQuickItem(QQuickItem* pItem) override;
    void releasePanelQuickItem() override;

    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    void setMinimap(std::shared_ptr<minimap::TMinimapTileStorage> pTileStorage,
                    std::shared_ptr<minimap::TMinimapMarkerStorage> pMarkerStorage);

    std::shared_ptr<minimap::TMinimapVisibleArea> visibleArea() const { return m_pVisibleArea; }
    minimap::TMinimapMarkerOverlayController* markerOverlay() const { return m_pMarkerOverlay.get(); }
    // The compass rose's step at the current zoom level, in fields.
    qint32 roseStep() const;

public slots:
    void updateMinimapVisibleAreaFromQuickitemSize();
    void onPlayerPositionChanged(orvan::worldmap::TWorldMapCoordinate position);
    void onMinimapDataChanged();
    void onZoomOutButtonClicked();
    void onZoomInButtonClicked();
    void onCyclopediaMapButtonClicked();
    void onMoveUpButtonClicked();
    void onMoveDownButtonClicked();
    void onCenterButtonClicked();
    void emulateClickOnAutomapRose();
    void onMinimapRoseButtonClicked(int offsetX, int offsetY);
    void onMinimapDragged(int DeltaX, int DeltaY);
    void onMinimapClick(int x, int y, int TriggeringMouseButton, Qt::KeyboardModifiers Modifiers);
    void onMinimapMouseMoved(int x, int y);
    void onMinimapMarkerClick(QObject* pMinimapMarkerQmlRenderInfo, int TriggeringMouseButton,
                              Qt::KeyboardModifiers Modifiers);
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void updateMouseCursor();
    void updateTimeDisplay();
    int currentLayer() const;
    void setCurrentLayer(int value);
    double timeOfDayNormalized() const { return m_TimeOfDay; }

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void currentLayerChanged();
    void timeOfDayChanged();

private:
    void decideClick(const std::vector<std::shared_ptr<input::IGameAction>>& actions, int button,
                     Qt::KeyboardModifiers modifiers, const std::vector<qint32>& menuKinds);
    void takePlayerCreature(const std::shared_ptr<creatures::TCreature>& pPlayer);
    void setViewSizeFromItem();

    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseInputMapper;
    std::shared_ptr<minimap::TMinimapVisibleArea> m_pVisibleArea;
    std::shared_ptr<minimap::TMinimapGameActionProvider> m_pGameActionProvider;
    std::shared_ptr<creatures::TCreature> m_pPlayerCreature;
    worldmap::TWorldMapCoordinate m_PlayerPosition{0, 0, 0};
    QPointer<minimap::TMinimapQuickItem> m_pMinimapItem;
    QPointer<QQuickItem> m_pTimeDisplayItem;
    std::shared_ptr<worldmap::TAmbientLightStorage> m_pAmbientLightStorage;
    std::shared_ptr<minimap::TMinimapTileStorage> m_pTileStorage;
    std::shared_ptr<minimap::TMinimapMarkerStorage> m_pMarkerStorage;
    std::shared_ptr<minimap::TMinimapRenderProvider> m_pRenderProvider;
    std::shared_ptr<minimap::TMinimapMarkerRenderProvider> m_pMarkerRenderProvider;
    std::shared_ptr<minimap::TMinimapMarkerOverlayController> m_pMarkerOverlay;
    QPoint m_LastMousePosition;
    double m_TimeOfDay = 0.0;
    float m_DragRemainderX = 0.0f;
    float m_DragRemainderY = 0.0f;
    ::shared::TQtConnectionManager m_ItemConnections;
    ::shared::TQtConnectionManager m_StorageConnections;
    ::shared::TQtConnectionManager m_GameSessionConnections;
};

} // namespace orvan::gamewindow
