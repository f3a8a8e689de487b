// The client's icon strips and single icons (":/images/..."), painted by the
// graphics resource generator for tests: every cell a flat colour that no
// other cell of these images has, and never the opaque red that marks a
// missing cell.
#pragma once

#include <QString>

#include <vector>

class QJsonObject;

namespace orvan::client::tools {

struct TStripImage
{
    // Below the prefix "/".
    const char* path;
    int cellWidth;
    int cellHeight;
    int cells;
    // An overlay its view draws over other pictures (a frame, a light): only
    // a border in the colour, the inside transparent, so that what lies
    // below stays visible.
    bool hollow = false;
};

std::vector<TStripImage> stripImages();

// The colour of the n-th cell painted, counting over all strip images.
unsigned int stripCellColour(int index);

// The width of a hollow picture's border.
int hollowBorder(const TStripImage& strip);

// Paints the strip (cell after cell from the left, starting at the colour
// index given) into a file below the output folder; returns the manifest
// entry of the image, or an empty object when it could not be written.
QJsonObject paintStripImage(const TStripImage& strip, int firstColourIndex, const QString& outputFolder);

} // namespace orvan::client::tools
