// The native side of the map panel ("MapWindowPane"): binds the map, light
// map and overlay items to the current session, applies the render options,
// turns clicks, drags, drops and target selections on the map into game
// actions, and keeps the cursor and the hover highlight up to date every
// frame.
#pragma once

#include "shared/qtconnection/qtconnectionmanager.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <cstdint>

#include <functional>
#include <memory>
#include <vector>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace orvan::config {
class TClientOptions;
}
namespace orvan::game {
class IGameSession;
}
namespace orvan::input {
class IGameAction;
class TGameActionMoveObject;
class TMouseInputToGameActionMapper;
} // namespace orvan::input
namespace orvan::renderer {
class TWorldMapCamera;
}
namespace orvan::worldmap {
class TCreatureHUDOverlayController;
class TLightmapPaintedItem;
class TNumericalEffectOverlayQuickItem;
class TSpeechBubbleOvelayQuickItem;
class TWorldMapGameActionProvider;
class TWorldMapPicker;
class TWorldMapQuickItem;
class TWorldMapRenderProvider;
class TWorldMapTutorialMarkerOverlayController;
} // namespace orvan::worldmap

namespace orvan::gamewindow {

// The order in which a map context menu offers the candidates; 1 is a
// separator.
const std::vector<qint32>& mapContextMenuTypes();

class TMapWindowController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool useLightMap READ useLightMap NOTIFY renderOptionsChanged)
    Q_PROPERTY(
        bool mapWindowScaleOnlyByEvenMultiples READ mapWindowScaleOnlyByEvenMultiples NOTIFY renderOptionsChanged)
    Q_PROPERTY(bool showNumericalEffects READ showNumericalEffects NOTIFY renderOptionsChanged)
    Q_PROPERTY(int antialiasingMode READ antialiasingMode NOTIFY renderOptionsChanged)

public:
    TMapWindowController(QQmlEngine* pEngine, QQuickItem* pPanelItem,
                         std::shared_ptr<config::TClientOptions> pClientOptions,
                         std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper);
    ~TMapWindowController() override;

    void setGameSession(const std::shared_ptr<game::IGameSession>& pSession);
    // Before each frame.
    void updateFrame();

    bool useLightMap() const { return m_bUseLightMap; }
    bool mapWindowScaleOnlyByEvenMultiples() const { return m_bScaleOnlyByEvenMultiples; }
    bool showNumericalEffects() const { return m_bShowNumericalEffects; }
    int antialiasingMode() const { return m_AntialiasingMode; }

    // Where the mouse cursor is, in global coordinates: the system cursor
    // unless replaced (tests place their own).
    void setCursorPositionProvider(std::function<QPoint()> provider);
    // The candidates at a point of the map item (item coordinates).
    std::vector<std::shared_ptr<input::IGameAction>> gameActionsAtItemPoint(const QPoint& itemPoint) const;
    // The point of the projected plane under a point of the map item.
    QPoint itemPointToProjectedPlane(const QPoint& itemPoint) const;

    QQuickItem* mapWindowItem() const { return m_pMapWindowItem; }
    worldmap::TWorldMapQuickItem* worldMapItem() const;
    const std::shared_ptr<worldmap::TWorldMapTutorialMarkerOverlayController>& tutorialMarkerOverlay() const
    {
        return m_pTutorialMarkerOverlayController;
    }

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void renderOptionsChanged();
    void unusedWidthChanged(int UnusedWidth);

public slots:
    void onMapWindowControllerOptionsChanged();
    void onMapWindowEntered();
    void onMapWindowExited();
    void onUnusedWidthChanged();
    // The window went full screen: the map's scale and the width left
    // beside it are taken again at once.
    void onFullscreenModeEntered();
    virtual void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

private slots:
    void onMapWindowClicked(int MouseX, int MouseY, int MouseButtonRaw, int KeyboardModifiersRaw);
    void onMapWindowStartDrag(int ScaledMouseX, int ScaledMouseY, QObject* pSource);
    void onMapWindowDragDropped(int MouseX, int MouseY);
    void onMapWindowTargetSelected(int MouseX, int MouseY);

private:
    void updateScale();
    // The scale update, then the creature bars follow the new scale.
    void rescale();
    void updateHover();
    void clearHighlight();
    // The candidates under the pointer, made anew only when what they are
    // made of changed since the last frame.
    const std::vector<std::shared_ptr<input::IGameAction>>& hoverActionsAt(const QPoint& itemPoint);
    void connectHoverInvalidation();

    struct THoverCache;

    QQmlEngine* m_pEngine;
    QPointer<QQuickItem> m_pPanelItem;
    QPointer<QQuickItem> m_pMapWindowItem;
    QPointer<worldmap::TWorldMapQuickItem> m_pWorldMapItem;
    QPointer<worldmap::TLightmapPaintedItem> m_pLightmapItem;
    QPointer<worldmap::TNumericalEffectOverlayQuickItem> m_pNumericalEffectOverlay;
    QPointer<worldmap::TSpeechBubbleOvelayQuickItem> m_pSpeechBubbleOverlay;
    std::shared_ptr<worldmap::TCreatureHUDOverlayController> m_pCreatureHUDOverlayController;
    std::shared_ptr<worldmap::TWorldMapTutorialMarkerOverlayController> m_pTutorialMarkerOverlayController;
    std::shared_ptr<worldmap::TWorldMapRenderProvider> m_pRenderProvider;
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera;
    std::shared_ptr<worldmap::TWorldMapGameActionProvider> m_pGameActionProvider;
    std::shared_ptr<worldmap::TWorldMapPicker> m_pPicker;
    std::shared_ptr<worldmap::TWorldMapRenderProvider> m_pHighlightProvider;
    std::shared_ptr<game::IGameSession> m_pSession;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseMapper;
    bool m_bUseLightMap = true;
    bool m_bScaleOnlyByEvenMultiples = false;
    int m_AntialiasingMode = 0;
    bool m_bShowNumericalEffects = true;
    bool m_bLensHelpShown = false;
    QPointer<QQuickWindow> m_pWindow;
    std::function<QPoint()> m_CursorPositionProvider;
    ::shared::TQtConnectionManager m_Connections;
    // The session's and options' changes that make the hover's candidates
    // stale; counted, and compared frame by frame.
    ::shared::TQtConnectionManager m_HoverConnections;
    std::uint64_t m_HoverRevision = 0;
    std::unique_ptr<THoverCache> m_pHoverCache;
    // The hover highlight last published, until the pointer leaves.
    std::shared_ptr<input::IGameAction> m_pPublishedHover;
};

} // namespace orvan::gamewindow
