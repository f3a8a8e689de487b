// One entry of the player's VIP list as the server sent it: the watched
// character, how the player labelled it and whether it is online. A value
// type, copied into signals and dialogs; lookups that find nothing return
// the empty record, which isNull() recognises.
#pragma once

#include "protocol/converters/clientenumerations.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orvan::creatures {

using TCharacterID = std::uint32_t;

// The protocol's buddy states, numbers unchanged: one enumeration for both.
using EVipState = orvan::protocol::EClientBuddyStatus;

struct TVipData
{
    TCharacterID id = 0;
    QString name;
    QString description;
    // 0 to 10.
    std::uint8_t iconId = 0;
    // Announce this character's login.
    bool notify = false;
    EVipState state = EVipState::Offline;
    // In the order received or edited.
    std::vector<std::uint8_t> groupIds;

    // The empty record, made once for the whole program.
    static const TVipData& empty();
    // Equal to the empty record in everything but the groups: a lookup's
    // "nothing found" even when a caller gave it groups afterwards.
    bool isNull() const;
};

} // namespace orvan::creatures
