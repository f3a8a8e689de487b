// The exiva options' value records: the six switches and the whitelist
// differences that travel in both directions. Whitelists are ordered,
// case-sensitive sets of names.
#pragma once

#include <QString>
#include <QStringList>

#include <set>

namespace orvan::exivaoptions {

using TExivaWhitelist = std::set<QString>;

struct TExivaOptionFlags
{
    bool allowEveryone = false;
    bool allowGuild = false;
    bool allowParty = false;
    bool allowVIPs = false;
    bool allowCharacterWhitelist = false;
    bool allowGuildWhitelist = false;

    bool operator==(const TExivaOptionFlags& other) const
    {
        return allowEveryone == other.allowEveryone && allowGuild == other.allowGuild &&
               allowParty == other.allowParty && allowVIPs == other.allowVIPs &&
               allowCharacterWhitelist == other.allowCharacterWhitelist &&
               allowGuildWhitelist == other.allowGuildWhitelist;
    }
};

struct TExivaWhitelistChanges
{
    QStringList addedCharacters;
    QStringList removedCharacters;
    QStringList addedGuilds;
    QStringList removedGuilds;
};

} // namespace orvan::exivaoptions
