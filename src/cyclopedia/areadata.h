// What an area or sub-area caption of the cyclopedia map shows and what a
// click on it reports.
#pragma once

#include <QColor>
#include <QMetaType>
#include <QString>

#include <cstdint>

namespace orvan::cyclopedia {

struct TAreaData
{
    // 1 an area, 0 a sub-area.
    std::uint8_t kind = 0;
    std::uint16_t id = 0;
    QString name;
    std::uint8_t imminentRaidCount = 0;
    QColor color{0, 0, 0, 0};
    bool improvedRespawnActive = false;

    bool isArea() const { return kind == 1; }
};

} // namespace orvan::cyclopedia

Q_DECLARE_METATYPE(orvan::cyclopedia::TAreaData)
