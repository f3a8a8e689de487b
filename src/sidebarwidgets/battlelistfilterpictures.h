// The pictures of the battle list's filter buttons, by filter key
// (EBattleListWidgetFilterKey): the widget shows them from the client's
// graphics, and the build's picture generator paints them under these names.
#pragma once

#include <array>

namespace orvan::gamewindow {

inline constexpr std::array<const char*, 11> battleListFilterPictures{
    "images/battlelist/filter-hideplayers.png",           "images/battlelist/filter-hideknights.png",
    "images/battlelist/filter-hidepaladins.png",          "images/battlelist/filter-hidedruids.png",
    "images/battlelist/filter-hidesorcerers.png",         "images/battlelist/filter-hidenpcs.png",
    "images/battlelist/filter-hidemonsters.png",          "images/battlelist/filter-hidenonskulledplayers.png",
    "images/battlelist/filter-hidepartymembers.png",      "images/battlelist/filter-hideplayersummons.png",
    "images/battlelist/filter-hidemembersofownguild.png",
};

} // namespace orvan::gamewindow
