// Single pictures of the client (":/images/..."), painted by the graphics
// resource generator beside the icon strips: the skills widget's, the states
// bar's, the minimap marker highlight, the action bar's and the tutorial
// popups', the bestiary's resistance icons, the prey, imbuing, skill-wheel
// and gem-atelier pictures, the account creation's banners, the badge page's and the sidebar widgets' header
// icons and marks. Each is one flat cell of a colour no other cell has, listed in the
// manifest's "pictures" by the group that loads it.
#pragma once

#include "stripimages.h"

#include <vector>

namespace orvan::client::tools {

struct TPictureGroup
{
    const char* name;
    std::vector<TStripImage> pictures;
};

std::vector<TPictureGroup> pictureGroups();

} // namespace orvan::client::tools
