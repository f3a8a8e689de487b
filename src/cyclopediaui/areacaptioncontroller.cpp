/*
 * Converts world map entries into plain area records and manages one QML caption item delivered by
 * an incubator. The constructor takes a finished item at once or registers updateItem as the ready
 * callback. updateItem adopts the item a single time and on every call applies m_Rect and
 * m_Opacity, so changes to those fields show only after another call.
 */
#include "cyclopediaui/areacaptioncontroller.h"

#include "qmlservices/qmlcomponentcreation.h"

namespace orvan::qmlcomponents {

cyclopedia::TAreaData toAreaData(const worldmap::TWorldMapRenderInfo& entry)
{
    cyclopedia::TAreaData data;
    if (const auto* pSubArea = std::get_if<worldmap::TSubAreaWorldMapAreaData>(&entry.second)) {
        data.kind = 0;
        data.id = pSubArea->subAreaId;
        data.name = pSubArea->name;
        data.imminentRaidCount = pSubArea->imminentRaidCount;
        data.color = pSubArea->captionColor;
        data.improvedRespawnActive = pSubArea->donation;
    } else if (const auto* pArea = std::get_if<worldmap::TAreaWorldMapAreaData>(&entry.second)) {
        data.kind = 1;
        data.id = pArea->areaId;
        data.name = pArea->name;
        data.imminentRaidCount = pArea->imminentRaidCount;
        data.color = pArea->captionColor;
        data.improvedRespawnActive = pArea->donation;
    }
    return data;
}

TAreaCaptionController::TAreaCaptionController(std::shared_ptr<TQmlIncubatorWithCallbackOnReady> pIncubator,
                                               QQuickItem* pParentItem)
    : QObject(pParentItem)
    , m_pIncubator(std::move(pIncubator))
    , m_pParentItem(pParentItem)
{
    // A null rectangle has right at -1, so updateItem computes a size of 0 by 0 until a real one
    // is set.
    m_Rect = QRect();
    if (m_pIncubator && m_pIncubator->isReady())
        updateItem();
    else if (m_pIncubator)
        m_pIncubator->setCallback([this] { updateItem(); });
}

TAreaCaptionController::~TAreaCaptionController()
{
    if (m_pIncubator) {
        // The callback captures this, and others may share the incubator, so it is removed before
        // anything else is torn down.
        m_pIncubator->setCallback({});
        m_pIncubator->clear();
        m_pIncubator.reset();
    }
    if (m_pItem) {
        // Hidden at once because deleteLater waits for the event loop.
        m_pItem->setVisible(false);
        m_pItem->deleteLater();
        m_pItem = nullptr;
    }
}

void TAreaCaptionController::updateItem()
{
    if (!m_pItem && m_pIncubator && m_pIncubator->isReady()) {
        // The incubator stays until this controller goes: this may run inside
        // its own callback.
        auto* pItem = qobject_cast<QQuickItem*>(m_pIncubator->object());
        if (!pItem)
            return;
        m_pItem = pItem;
        // Set before the item gets its parent, so the caption has its data source when it enters
        // the scene.
        m_pItem->setProperty("controller", QVariant::fromValue<QObject*>(this));
        m_pItem->setParentItem(m_pParentItem);
    }
    if (m_pItem) {
        m_pItem->setPosition(QPointF(m_Rect.left(), m_Rect.top()));
        // QRect's right and bottom are inclusive: left 10 and right 109 make a width of 100.
        m_pItem->setSize(QSizeF(m_Rect.right() - m_Rect.left() + 1, m_Rect.bottom() - m_Rect.top() + 1));
        m_pItem->setOpacity(static_cast<qreal>(m_Opacity));
    }
}

} // namespace orvan::qmlcomponents
