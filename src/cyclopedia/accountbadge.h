// An account's badge: the character information shows the badges of the
// account it describes, the social dialog those of a searched account and
// the player's own. Low here so that both areas share the one record.
#pragma once

#include <QString>

#include <cstdint>

namespace orvan::cyclopedia {

struct TAccountBadge
{
    std::uint32_t badgeId = 0;
    QString name;
    QString description;
    bool isUnlocked = false;
    bool isVisible = false;
};

} // namespace orvan::cyclopedia
