// The cyclopedia map's view ("MinimapRenderer" in QML): the whole world's
// map, zoomable and draggable, drawn through the draw-command pipeline from
// its render-info storage, with area captions over it. Some display settings
// live in the draw commands, the others in the character's cyclopedia-map
// configuration, which the item reads and writes.
#pragma once

#include "cyclopedia/areadata.h"
#include "qmlcomponents/scenegraphdrawcommandsrendererquickitem.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QList>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>

// Named only through a pointer in this header, so a forward declaration is enough; code that uses
// the component needs its full header.
class QQmlComponent;

namespace orvan::game {
class IGameSession;
}
namespace orvan::cyclopedia {
class TCyclopediaMapCharacterConfigurationStorage;
}
namespace orvan::minimap {
class TMinimapRenderInfoStorage;
class TMinimapRendererScenegraphDrawCommandProvider;
} // namespace orvan::minimap

namespace orvan::qmlcomponents {

class TAreaCaptionController;
class TWorldMapCameraQmlType;

// Every property except camera shares propertyChanged as its notifier, so a single emission makes
// QML read all of those bindings again, whichever setting was altered. A new setting that uses the
// same signal needs no extra notification wiring.
class TMinimapRendererQuickItem : public TScenegraphDrawCommandsRendererQuickItem
{
    Q_OBJECT
    Q_PROPERTY(orvan::qmlcomponents::TWorldMapCameraQmlType* camera READ camera CONSTANT)
    Q_PROPERTY(bool showExploreOverlay READ showExploreOverlay WRITE setShowExploreOverlay NOTIFY propertyChanged)
    Q_PROPERTY(bool showAreaCaptions READ showAreaCaptions WRITE setShowAreaCaptions NOTIFY propertyChanged)
    Q_PROPERTY(bool showZones READ showZones WRITE setShowZones NOTIFY propertyChanged)
    Q_PROPERTY(int levelSeparator READ levelSeparator WRITE setLevelSeparator NOTIFY propertyChanged)
    Q_PROPERTY(bool showNPCMarkers READ showNPCMarkers WRITE setShowNPCMarkers NOTIFY propertyChanged)
    Q_PROPERTY(bool showPassages READ showPassages WRITE setShowPassages NOTIFY propertyChanged)
    Q_PROPERTY(bool showHouses READ showHouses WRITE setShowHouses NOTIFY propertyChanged)
    Q_PROPERTY(
        QList<bool> minimapMarkersFilter READ minimapMarkersFilter WRITE setMinimapMarkersFilter NOTIFY propertyChanged)
    Q_PROPERTY(EMinimapTileType tileType READ tileType WRITE setTileType NOTIFY propertyChanged)
    Q_PROPERTY(EMinimapTileType userSelectedTileType READ userSelectedTileType WRITE setUserSelectedTileType NOTIFY
                   propertyChanged)

public:
    // A qrc path is resolved in the Qt resources built into the program, so moving or renaming the
    // caption template means changing both the resource entry and this string.
    static constexpr char captionQmlUrl[] = "qrc:/qmlcomponents/AreaCaptionTemplate.qml";

    // Q_ENUM makes these names usable from QML and printable as text. The values run from 0
    // without gaps, so a range test is enough to tell a valid type.
    enum EMinimapTileType {
        Satellite = 0,
        Minimap = 1,
        LocalMinimap = 2,
        // One past the last type and not a type itself: 0, 1 and 2 lie below it, 3 does not. A new
        // type goes before it and raises it by one.
        _EMinimapTileType_AfterLast = 3
    };
    Q_ENUM(EMinimapTileType)

    explicit TMinimapRendererQuickItem(QQuickItem* pParent = nullptr);
    ~TMinimapRendererQuickItem() override;

    // The property is CONSTANT, so QML reads it once and is not told of a replacement; the camera
    // has to remain the same object for as long as the item is in use.
    TWorldMapCameraQmlType* camera() const { return m_pCamera; }
    bool showExploreOverlay() const;
    void setShowExploreOverlay(bool show);
    bool showAreaCaptions() const { return m_ShowAreaCaptions; }
    void setShowAreaCaptions(bool show);
    bool showZones() const;
    void setShowZones(bool show);
    int levelSeparator() const;
    void setLevelSeparator(int value);
    bool showNPCMarkers() const;
    void setShowNPCMarkers(bool show);
    bool showPassages() const;
    void setShowPassages(bool show);
    bool showHouses() const;
    void setShowHouses(bool show);
    // Returns the whole list by value. Changing a single marker kind therefore means passing a
    // complete list back through the setter.
    QList<bool> minimapMarkersFilter() const;
    void setMinimapMarkersFilter(const QList<bool>& filter);
    EMinimapTileType tileType() const;
    // Values outside Satellite..LocalMinimap are refused with a log line.
    void setTileType(EMinimapTileType tileType);
    EMinimapTileType userSelectedTileType() const;
    void setUserSelectedTileType(EMinimapTileType tileType);

    // Hands out a reference to the member. Copy the shared pointer to keep the storage alive
    // beyond this item; the bare reference ends with the item.
    const std::shared_ptr<minimap::TMinimapRenderInfoStorage>& renderInfoStorage() const
    {
        return m_pRenderInfoStorage;
    }
    // Ordered by the 16-bit key, so iteration runs from the lowest to the highest. The reference
    // shows the live map, not a snapshot.
    const std::map<std::uint16_t, std::shared_ptr<TAreaCaptionController>>& captions() const { return m_Captions; }
    void markCommandsPending();

    // The result is a reference to a pointer, so an implementation has to return one that outlives
    // the call, not a local.
    const renderer::TScenegraphDrawCommandPointer& buildDrawCommands() override;
    virtual void setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession);

signals:
    void propertyChanged();
    // The argument type is fully qualified because moc compares signal signatures as text, and
    // string-based connections and QML registration depend on that spelling.
    void areaClicked(orvan::cyclopedia::TAreaData AreaData);

protected:
    // Qt calls this once the initial QML property values are set, so earlier setter calls may run
    // on an item that is still incomplete.
    void componentComplete() override;
    // Can arrive before componentComplete, since width and height are themselves initial property
    // values.
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    // Qt runs this on the GUI thread before the scene graph is synchronised, and only after
    // polish() has been requested.
    void updatePolish() override;
    void onIncompleteSync() override;

private slots:
    void onCameraViewportChanged();
    void onRenderInfosChanged();
    void applyCharacterConfiguration();

private:
    std::shared_ptr<cyclopedia::TCyclopediaMapCharacterConfigurationStorage> configuration() const;
    void updateAreaCaptions();

    std::shared_ptr<minimap::TMinimapRenderInfoStorage> m_pRenderInfoStorage;
    TWorldMapCameraQmlType* m_pCamera = nullptr;
    std::shared_ptr<minimap::TMinimapRendererScenegraphDrawCommandProvider> m_pProvider;
    // Atomic, so one thread can raise the flag while another tests it without a lock. It starts
    // true, which leaves commands pending for a new item.
    std::atomic<bool> m_CommandsPending{true};
    std::shared_ptr<QQmlComponent> m_pCaptionComponent;
    bool m_CaptionComponentBroken = false;
    // Erasing an entry gives up this item's share of the caption controller; the controller lives
    // on while someone else holds it.
    std::map<std::uint16_t, std::shared_ptr<TAreaCaptionController>> m_Captions;
    std::shared_ptr<orvan::game::IGameSession> m_pSession;
    bool m_ShowAreaCaptions = true;
    bool m_GeometryInitialized = false;
    ::shared::TQtConnectionManager m_Connections;
};

} // namespace orvan::qmlcomponents

// Lets the pointer travel in a QVariant. The macro specialises a Qt template, so it has to stand
// outside the namespace and use the qualified name.
Q_DECLARE_METATYPE(orvan::qmlcomponents::TMinimapRendererQuickItem*)
