// Turns the effect storage's floating numbers into rows of display values for
// the fields in view: a field on the current floor always shows its numbers,
// a field on another floor only when no ground above covers it.
#pragma once

#include "coordinates/worldmapcoordinate.h"
#include "coordinates/worldmapcuboid.h"

#include <QColor>
#include <QString>

#include <memory>
#include <vector>

namespace orvan::worldmap {
class TWorldMapStorage;
}

namespace orvan::effects {

class TEffectStorage;

struct TNumericalEffectDisplayRow
{
    double m_Progress = 0.0;
    QString m_Text;
    QColor m_Color;
};

struct TNumericalEffectsOfField
{
    worldmap::TWorldMapCoordinate m_Field;
    // Newest first.
    std::vector<TNumericalEffectDisplayRow> m_Rows;
};

class TNumericalEffectRenderProvider
{
public:
    TNumericalEffectRenderProvider(std::shared_ptr<TEffectStorage> pEffectStorage,
                                   std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage);
    virtual ~TNumericalEffectRenderProvider();

    virtual std::vector<TNumericalEffectsOfField> numericalEffectsInView(const worldmap::TWorldMapCuboid& cuboid,
                                                                         qint32 currentFloor) const;

private:
    std::shared_ptr<TEffectStorage> m_pEffectStorage;
    std::shared_ptr<worldmap::TWorldMapStorage> m_pWorldMapStorage;
};

} // namespace orvan::effects
