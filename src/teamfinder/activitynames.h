// The texts of a team's activity: a translated kind, a name from the static
// data (bosses, quests) or the cyclopedia map (areas, subareas) and, for
// hunting grounds, an alias.
#pragma once

#include "teamfinder/teamfinderrecords.h"

#include <memory>

namespace orvan::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}

namespace orvan::teamfinder {

// Kinds 1 to 4; any other kind "dummy_unknown".
QString activityTypeName(int kind);

class TTeamfinderActivityNameResolver
{
public:
    explicit TTeamfinderActivityNameResolver(std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pMapData);

    // Both trimmed; an id missing from its table gives empty text.
    QString activityName(const TTeamActivity& activity) const;
    QString activityAlias(const TTeamActivity& activity) const;

private:
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> m_pMapData;
};

} // namespace orvan::teamfinder
