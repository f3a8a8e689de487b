// The floating numbers of the map window: one QML item per field that shows
// numbers, made from "NumericalEffectsTemplate.qml" and kept from frame to
// frame while its field shows numbers; its controller hands it the rows.
#pragma once

#include "coordinates/worldmapcoordinate.h"
#include "renderer/numericaleffectrenderprovider.h"

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QQuickItem>

#include <map>
#include <memory>
#include <vector>

class QQmlComponent;
class QQmlIncubator;

namespace orvan::game {
class IGameSession;
}
namespace orvan::renderer {
class TRenderVolumeProvider;
class TWorldMapCamera;
} // namespace orvan::renderer

namespace orvan::worldmap {

class TWorldMapStorage;

class TNumericEffecstItemController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int itemCount READ itemCount NOTIFY itemsChanged)
    Q_PROPERTY(QString text READ text CONSTANT)

public:
    TNumericEffecstItemController(std::shared_ptr<QQmlIncubator> pIncubator, QQuickItem* pOverlay);
    ~TNumericEffecstItemController() override;

    int itemCount() const;
    QString text() const;
    Q_INVOKABLE QString getTextForIndex(int Index) const;
    Q_INVOKABLE QColor getColorForIndex(int Index) const;
    Q_INVOKABLE double getEffectPercentForIndex(int Index) const;

    void setAnchor(const QPoint& anchor);
    QPoint anchor() const { return m_Anchor; }
    void setRows(std::vector<effects::TNumericalEffectDisplayRow> rows);
    // Takes the incubated item once it is ready; false while it is not.
    bool takeItemIfReady();
    QQuickItem* item() const { return m_pItem; }

signals:
    void itemsChanged();

private:
    QPoint m_Anchor;
    std::shared_ptr<QQmlIncubator> m_pIncubator;
    QQuickItem* m_pOverlay;
    QString m_Text;
    // Guarded: the overlay may delete its children before the controller goes.
    QPointer<QQuickItem> m_pItem;
    std::vector<effects::TNumericalEffectDisplayRow> m_Rows;
};

class TNumericalEffectOverlayQuickItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit TNumericalEffectOverlayQuickItem(QQuickItem* pParent = nullptr);
    ~TNumericalEffectOverlayQuickItem() override;

    // Takes the session's providers, camera and storage; none empties them.
    // The first session makes the QML component; one in error throws
    // std::runtime_error with its error text.
    void setGameSession(const std::shared_ptr<game::IGameSession>& pSession);
    // The per-frame work; the map window calls it while numbers are shown.
    Q_INVOKABLE void updateNumericalEffects();

    const std::map<TWorldMapCoordinate, std::shared_ptr<TNumericEffecstItemController>>& controllers() const
    {
        return m_Controllers;
    }

protected:
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    std::map<TWorldMapCoordinate, std::shared_ptr<TNumericEffecstItemController>> m_Controllers;
    std::shared_ptr<QQmlComponent> m_pComponent;
    std::shared_ptr<effects::TNumericalEffectRenderProvider> m_pRenderProvider;
    std::shared_ptr<renderer::TRenderVolumeProvider> m_pRenderVolumeProvider;
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera;
    std::shared_ptr<TWorldMapStorage> m_pStorage;
};

} // namespace orvan::worldmap

Q_DECLARE_METATYPE(orvan::worldmap::TNumericalEffectOverlayQuickItem*)
