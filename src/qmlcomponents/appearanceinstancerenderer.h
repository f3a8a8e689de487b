// Items that draw single game objects, creature outfits and short effects
// outside the map view (dialog lists, the drag icon, previews): each turns
// QML descriptions into native appearance instances kept in a storage of its
// own that animates them, lays them out like map objects and places a camera
// so that they fit or are centred.
#pragma once

#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"
#include "qmlcomponents/scenegraphdrawcommandsrendererquickitem.h"
#include "renderer/scenegraphdrawcommand.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QPointer>
#include <QQmlListProperty>
#include <QRect>
#include <QVarLengthArray>

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace orvan::appearances {
class TAppearanceInstanceGenericStorage;
class TAppearanceInstanceGenericStoragesManager;
struct TAppearanceInstanceDrawInfo;
} // namespace orvan::appearances

namespace orvan::renderer {
class TWorldMapCamera;
}

namespace shared {
class IClockService;
}

namespace orvan::qmlcomponents {

class TAppearanceInstanceRendererBase : public TScenegraphDrawCommandsRendererQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QRect completeBoundingRect READ completeBoundingRect NOTIFY completeBoundingRectChanged)
    Q_PROPERTY(
        bool smoothTextureFiltering READ smoothTextureFiltering WRITE setSmoothTextureFiltering NOTIFY rendererChanged)
    Q_PROPERTY(bool animated READ animated WRITE setAnimated NOTIFY rendererChanged)
    Q_PROPERTY(float scaleFactor READ scaleFactor WRITE setScaleFactor NOTIFY rendererChanged)
    Q_PROPERTY(bool rendererSupportsGraphicEffects READ rendererSupportsGraphicEffects CONSTANT)

public:
    // Asked at every polish; a renderer describes one or a few instances,
    // so the list lives in place.
    using TInfoList = QVarLengthArray<TAppearanceInstanceInfoQmlType*, 4>;
    using TSpriteCommands = std::vector<std::unique_ptr<renderer::TAppearanceInstanceSpriteScenegraphDrawCommand>>;

    explicit TAppearanceInstanceRendererBase(QQuickItem* pParent = nullptr);
    ~TAppearanceInstanceRendererBase() override;

    const renderer::TScenegraphDrawCommandPointer& buildDrawCommands() override;

    virtual TInfoList getAppearanceInstanceInfos() const = 0;
    virtual void updateInstanceAttributes();
    Q_INVOKABLE virtual void refreshAppearanceInstances();
    virtual void requestLayout();
    virtual void requestRefresh();
    virtual void requestAttributeUpdate();
    virtual void updateGraphicalEffects();
    virtual void layoutDrawCommands() = 0;

    Q_INVOKABLE void showGraphicalEffect(int AppearanceTypeID, QPoint SubfieldCoordinate);

    const QRect& completeBoundingRect() const { return m_CompleteBoundingRect; }
    bool smoothTextureFiltering() const { return m_SmoothTextureFiltering; }
    void setSmoothTextureFiltering(bool smooth);
    bool animated() const { return m_Animated; }
    void setAnimated(bool animated);
    float scaleFactor() const { return m_ScaleFactor; }
    void setScaleFactor(float scaleFactor);
    static bool rendererSupportsGraphicEffects();
    // The program clock every renderer starts animations and movements at;
    // the client sets it once. Without one, a real clock.
    static void setClock(std::shared_ptr<::shared::IClockService> pClock);

    const std::shared_ptr<appearances::TAppearanceInstanceGenericStorage>& storage() const { return m_pStorage; }
    // The camera of the last layout; null before completion.
    virtual const renderer::TWorldMapCamera* camera() const = 0;

signals:
    void rendererChanged();
    void completeBoundingRectChanged();

protected:
    void componentComplete() override;
    void updatePolish() override;
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;

    // The milliseconds of the program clock.
    std::int64_t currentMilliseconds() const;
    // Places the sprite command of one draw info, made the way the map view
    // makes its records, at the running index of the commands: the command
    // already there stays when it draws the same, else it is replaced; unites
    // its rectangle into the bounding rectangle. The caller drops the commands
    // past the last index it placed. True when a command changed.
    static bool placeSpriteCommand(const appearances::TAppearanceInstanceDrawInfo& drawInfo, std::int32_t index,
                                   QRect& boundingRect, TSpriteCommands& commands);
    // Camera at the position and zoom, the tree of the commands, and the
    // bounding rectangle published. The last tree stays when neither the
    // commands nor the camera changed.
    void finishLayout(renderer::TWorldMapCamera& camera, const QPoint& position, float scale,
                      const TSpriteCommands& commands, bool commandsChanged, const QRect& boundingRect);
    // The camera position that puts the rectangle in the middle of the item.
    QPoint centeredPosition(const QRect& boundingRect, float scale) const;
    void clearTree() { m_pDrawCommands.reset(); }
    void publishBoundingRect(const QRect& boundingRect);

private:
    // What a description's native instance was made of; an instance whose
    // description still gives the same is kept by a refresh.
    using TInstanceKey = std::array<std::int64_t, 14>;
    static TInstanceKey instanceKeyOf(const TAppearanceInstanceInfoQmlType& info);
    struct TKeyedInstance
    {
        TInstanceKey m_Key;
        std::uint64_t m_Refresh = 0;
    };

    renderer::TScenegraphDrawCommandPointer m_pDrawCommands;
    std::shared_ptr<appearances::TAppearanceInstanceGenericStorage> m_pStorage;
    // By instance id.
    std::unordered_map<std::uint32_t, TKeyedInstance> m_InstanceKeys;
    std::uint64_t m_RefreshCount = 0;
    QPoint m_TreePosition;
    float m_TreeScale = 0.0f;
    bool m_TreeSmooth = false;
    bool m_RebuildAllInstances = false;
    ::shared::TQtConnectionManager m_Connections;
    QRect m_CompleteBoundingRect;
    bool m_SmoothTextureFiltering = false;
    bool m_Animated = false;
    float m_ScaleFactor = 1.0f;
    bool m_RefreshPending = false;
    bool m_AttributeUpdatePending = false;
    bool m_LayoutPending = false;
    bool m_EffectsRunning = false;
    bool m_AnimationFlagPending = false;
};

class TAppearanceInstanceRenderer : public TAppearanceInstanceRendererBase
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<orvan::qmlcomponents::TAppearanceInstanceInfoQmlType> appearanceInstances READ
                   appearanceInstances NOTIFY appearancesChanged)
    Q_PROPERTY(QPoint cameraPosition READ cameraPosition WRITE setCameraPosition NOTIFY rendererChanged)
    Q_PROPERTY(bool center READ center WRITE setCenter NOTIFY rendererChanged)
    Q_PROPERTY(bool shrinkToFit READ shrinkToFit WRITE setShrinkToFit NOTIFY rendererChanged)

public:
    explicit TAppearanceInstanceRenderer(QQuickItem* pParent = nullptr);
    ~TAppearanceInstanceRenderer() override;

    QQmlListProperty<TAppearanceInstanceInfoQmlType> appearanceInstances();
    const QPoint& cameraPosition() const { return m_CameraPosition; }
    void setCameraPosition(const QPoint& position);
    bool center() const { return m_Center; }
    void setCenter(bool center);
    bool shrinkToFit() const { return m_ShrinkToFit; }
    void setShrinkToFit(bool shrinkToFit);

    // List changes from native code, as QML makes them.
    void appendAppearanceInstance(TAppearanceInstanceInfoQmlType* pInfo);
    void clearAppearanceInstances();

    TInfoList getAppearanceInstanceInfos() const override;
    void layoutDrawCommands() override;
    const renderer::TWorldMapCamera* camera() const override { return m_pCamera.get(); }

    // A new description of the race's look with the renderer as parent, or
    // null.
    Q_INVOKABLE orvan::qmlcomponents::TAppearanceInstanceInfoQmlType* createAppearanceInstanceByRaceID(int RaceID);
    Q_INVOKABLE QString getRaceName(int RaceID) const;

signals:
    void appearancesChanged(orvan::qmlcomponents::TAppearanceInstanceRenderer* pRenderer);

protected:
    void componentComplete() override;

private:
    static void appendInfo(QQmlListProperty<TAppearanceInstanceInfoQmlType>* pList,
                           TAppearanceInstanceInfoQmlType* pInfo);
    static int countInfos(QQmlListProperty<TAppearanceInstanceInfoQmlType>* pList);
    static TAppearanceInstanceInfoQmlType* infoAt(QQmlListProperty<TAppearanceInstanceInfoQmlType>* pList, int index);
    static void clearInfos(QQmlListProperty<TAppearanceInstanceInfoQmlType>* pList);
    void onInfoDestroyed();

    ::shared::TQtConnectionManager m_InfoConnections;
    // Guarded: QML may destroy a listed description (garbage collection,
    // destroy()); it then leaves the list as a removal does.
    std::vector<QPointer<TAppearanceInstanceInfoQmlType>> m_Infos;
    TSpriteCommands m_Commands;
    std::unique_ptr<renderer::TWorldMapCamera> m_pCamera;
    QPoint m_CameraPosition{0, 0};
    bool m_Center = false;
    bool m_ShrinkToFit = false;
};

class TSingleObjectAppearanceInstanceRenderer : public TAppearanceInstanceRendererBase
{
    Q_OBJECT
    Q_PROPERTY(int typeid READ typeID WRITE setTypeID NOTIFY propertyChanged)
    Q_PROPERTY(int cumulativeCount READ cumulativeCount WRITE setCumulativeCount NOTIFY propertyChanged)
    Q_PROPERTY(orvan::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ liquidType WRITE
                   setLiquidType NOTIFY propertyChanged)
    Q_PROPERTY(orvan::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
                   hookDirection WRITE setHookDirection NOTIFY propertyChanged)
    Q_PROPERTY(uint decoItemObjectID READ decoItemObjectID WRITE setDecoItemObjectID NOTIFY propertyChanged)

public:
    explicit TSingleObjectAppearanceInstanceRenderer(QQuickItem* pParent = nullptr);
    ~TSingleObjectAppearanceInstanceRenderer() override;

    int typeID() const { return m_pInfo->typeID(); }
    void setTypeID(int typeID) { m_pInfo->setTypeID(typeID); }
    int cumulativeCount() const { return m_pInfo->cumulativeCount(); }
    void setCumulativeCount(int count) { m_pInfo->setCumulativeCount(count); }
    TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType() const { return m_pInfo->liquidType(); }
    void setLiquidType(TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType)
    {
        m_pInfo->setLiquidType(liquidType);
    }
    TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection() const { return m_pInfo->hookDirection(); }
    void setHookDirection(TObjectAppearanceInstanceInfoQmlType::EHookDirection direction)
    {
        m_pInfo->setHookDirection(direction);
    }
    uint decoItemObjectID() const { return m_pInfo->decoItemObjectID(); }
    void setDecoItemObjectID(uint objectID) { m_pInfo->setDecoItemObjectID(objectID); }
    const TObjectAppearanceInstanceInfoQmlType& info() const { return *m_pInfo; }

    TInfoList getAppearanceInstanceInfos() const override;
    void layoutDrawCommands() override;
    const renderer::TWorldMapCamera* camera() const override { return m_pCamera.get(); }

signals:
    void propertyChanged();

protected:
    void componentComplete() override;

private:
    ::shared::TQtConnectionManager m_InfoConnections;
    std::unique_ptr<TObjectAppearanceInstanceInfoQmlType> m_pInfo;
    TSpriteCommands m_Commands;
    // Kept between layouts for its capacity.
    std::vector<appearances::TAppearanceInstanceDrawInfo> m_DrawInfos;
    std::unique_ptr<renderer::TWorldMapCamera> m_pCamera;
};

} // namespace orvan::qmlcomponents
