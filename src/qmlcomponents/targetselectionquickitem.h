// "OrvanTargetSelection": an invisible marker that a list or the map lays
// over itself so that a target chosen there during a target selection is
// reported to its QML. Only the game window's target-selection filter
// emits targetSelected, with the position in this item's coordinates.
#pragma once

#include <QQuickItem>

namespace orvan::qmlcomponents {

class TTargetSelectionQuickItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit TTargetSelectionQuickItem(QQuickItem* pParent = nullptr);

signals:
    void targetSelected(int MouseX, int MouseY);
};

} // namespace orvan::qmlcomponents
