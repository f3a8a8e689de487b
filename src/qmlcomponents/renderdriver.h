// An invisible item whose polish step marks it dirty, so that Qt Quick
// synchronises and renders another frame even when nothing else changed.
// The client's before-frame slot polishes it once per frame.
#pragma once

#include <QQuickItem>

namespace orvan::qmlcomponents {

class TRenderDriver : public QQuickItem
{
    Q_OBJECT

public:
    explicit TRenderDriver(QQuickItem* pParent = nullptr);

protected:
    QSGNode* updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData* pData) override;
    void updatePolish() override;
};

} // namespace orvan::qmlcomponents
