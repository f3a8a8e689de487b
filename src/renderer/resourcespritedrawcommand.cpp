#include "renderer/resourcespritedrawcommand.h"

#include "sprites/resourcespritesmanager.h"
#include "sprites/spriteidentifier.h"

namespace orvan::renderer {

std::unique_ptr<TSpriteScenegraphDrawCommand>
makeImageResourceSpriteDrawCommand(const QString& imagePath, const QRect& sourceRect, const QPointF& centre)
{
    const sprites::TImageResourceSpriteIdentifier identifier(imagePath, sourceRect);
    return std::make_unique<TSpriteScenegraphDrawCommand>(identifier,
                                                          sprites::centeredRectOfSize(sourceRect.size(), centre));
}

} // namespace orvan::renderer
