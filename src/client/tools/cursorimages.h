// The mouse cursor images of the client (":/cursors/cursor-*.png"), painted
// by the graphics resource generator. Animated cursors are horizontal strips
// of 32 x 32 frames; every image has its hot spot where the cursor
// controller expects it.
#pragma once

#include <functional>
#include <vector>

class QImage;

namespace orvan::client::tools {

struct TCursorImage
{
    // Below the prefix "/".
    const char* path;
    int width;
    int height;
    std::function<void(QImage&)> paint;
};

std::vector<TCursorImage> cursorImages();

} // namespace orvan::client::tools
