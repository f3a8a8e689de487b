// The probe blocks that tools/expectedpixels.py names for a view of the
// stand-in's world, and the check of a picture against them: shared by the
// map view's pixel test and the end-to-end test.
#pragma once

#include "coordinates/worldmapcoordinate.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace orvan::testsupport {

struct TExpectedBlock
{
    QString m_Field;
    int m_Floor = 0;
    QString m_Thing;
    std::vector<QPoint> m_Pixels;
    std::vector<QRgb> m_Colours;
};

// The own character, when it walked away from the spawn: where it stands
// and faces.
struct TOwnCharacter
{
    worldmap::TWorldMapCoordinate m_Position;
    int m_Direction = 0;
    // The outfit it wears after a change; 0 while it wears the one it
    // entered in.
    int m_Look = 0;
};

// What the stand-in's world looks like: its scenario and the character
// entering it (the index in the stand-in's list).
struct TStandinWorld
{
    QString m_Scenario = QStringLiteral("normal");
    int m_Character = 0;
};

// What the helper lists for the view (the map's rectangle in the picture and
// the sub-field coordinate at its top-left corner) over the generated small
// asset set; empty with a failure when it failed.
std::vector<TExpectedBlock> expectedBlocks(const QString& assetSet, const TStandinWorld& world, const QRect& view,
                                           const worldmap::TWorldMapSubfieldCoordinate& topLeft,
                                           const std::vector<worldmap::TWorldMapCoordinate>& fields = {},
                                           const TOwnCharacter* pWalked = nullptr);

// One line per pixel that shows none of its colours.
std::vector<std::string> mismatches(const QImage& image, const std::vector<TExpectedBlock>& blocks);

} // namespace orvan::testsupport
