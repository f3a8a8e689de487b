// An invisible anchor that the tutorial finds by its marker id; every live
// marker is listed in construction order.
#pragma once

#include "input/tutorialmarkerid.h"

#include <QQuickItem>

#include <vector>

namespace orvan::qmlcomponents {

class TTutorialMarkerQuickItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(qint32 markerID READ markerID WRITE setMarkerID NOTIFY markerIDChanged)
    Q_PROPERTY(bool debugOverlayVisible READ isDebugOverlayVisible WRITE setDebugOverlayVisible NOTIFY
                   debugOverlayVisibleChanged)

public:
    explicit TTutorialMarkerQuickItem(QQuickItem* pParent = nullptr);
    ~TTutorialMarkerQuickItem() override;

    tutorial::TTutorialMarkerID markerID() const { return m_MarkerID; }
    void setMarkerID(tutorial::TTutorialMarkerID markerID);
    bool isDebugOverlayVisible() const { return m_DebugOverlayVisible; }
    void setDebugOverlayVisible(bool visible);

    // Every live marker, in construction order.
    static std::vector<TTutorialMarkerQuickItem*> instances;
    // What new markers start with.
    static void setDefaultDebugOverlayVisible(bool visible);

signals:
    void markerIDChanged();
    void debugOverlayVisibleChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData* pData) override;

private:
    tutorial::TTutorialMarkerID m_MarkerID = 0;
    bool m_DebugOverlayVisible = false;
};

} // namespace orvan::qmlcomponents
