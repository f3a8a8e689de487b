// One caption of the cyclopedia map: an area's or sub-area's name in its
// colour, with raid and respawn icons, made from "AreaCaptionTemplate.qml" by
// an incubator and placed over the map by the renderer item.
#pragma once

#include "cyclopedia/areadata.h"
#include "cyclopedia/maprenderinfo.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRect>

#include <memory>

namespace orvan::qmlcomponents {

class TQmlIncubatorWithCallbackOnReady;

// A sub-area entry gives kind 0, an area entry kind 1; others the empty record.
cyclopedia::TAreaData toAreaData(const worldmap::TWorldMapRenderInfo& entry);

class TAreaCaptionController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption NOTIFY propertyChanged)
    Q_PROPERTY(int numberOfImminentRaids READ numberOfImminentRaids NOTIFY propertyChanged)
    Q_PROPERTY(QString captionColor READ captionColor NOTIFY propertyChanged)
    Q_PROPERTY(bool isImprovedRespawnActive READ isImprovedRespawnActive NOTIFY propertyChanged)

public:
    TAreaCaptionController(std::shared_ptr<TQmlIncubatorWithCallbackOnReady> pIncubator, QQuickItem* pParentItem);
    ~TAreaCaptionController() override;

    QString caption() const { return m_AreaData.name; }
    int numberOfImminentRaids() const { return m_AreaData.imminentRaidCount; }
    QString captionColor() const { return m_AreaData.color.name(); }
    bool isImprovedRespawnActive() const { return m_AreaData.improvedRespawnActive; }

    Q_INVOKABLE void onHovered() {}
    Q_INVOKABLE void onClicked() { emit clicked(m_AreaData); }

    // Takes the item once the incubator is ready, then places it.
    void updateItem();
    QQuickItem* item() const { return m_pItem.data(); }

    QRect m_Rect{0, 0, 0, 0};
    float m_Opacity = 0.0f;
    cyclopedia::TAreaData m_AreaData;

signals:
    void propertyChanged();
    void clicked(orvan::cyclopedia::TAreaData AreaData);

private:
    std::shared_ptr<TQmlIncubatorWithCallbackOnReady> m_pIncubator;
    QPointer<QQuickItem> m_pParentItem;
    QPointer<QQuickItem> m_pItem;
};

} // namespace orvan::qmlcomponents
