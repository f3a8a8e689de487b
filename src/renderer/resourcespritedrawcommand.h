// A sprite draw command of a cut of a resource image, centred on a point.
#pragma once

#include "renderer/scenegraphdrawcommand.h"

#include <QPointF>
#include <QRect>
#include <QString>

#include <memory>

namespace orvan::renderer {

// The target has the source's size and is centred on the point as the
// resource sprites manager centres its cells.
std::unique_ptr<TSpriteScenegraphDrawCommand>
makeImageResourceSpriteDrawCommand(const QString& imagePath, const QRect& sourceRect, const QPointF& centre);

} // namespace orvan::renderer
