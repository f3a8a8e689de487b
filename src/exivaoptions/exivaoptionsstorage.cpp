/*
 * Keeps the switches and whitelists in memory and signals only real changes. Each writer compares
 * or counts first, stores the complete new state and then emits, so a directly connected listener
 * that reads back sees the finished values. Repeating the same server message therefore causes no
 * signals unless its additions and removals overlap.
 */
#include "exivaoptions/exivaoptionsstorage.h"

namespace orvan::exivaoptions {
namespace {

// Insertion skips names already present, so a grown size is the sign of a change: {Anna} plus
// {Anna, Bert} grows from 1 to 2, while {Anna} plus {Anna} stays at 1.
bool insertAll(TExivaWhitelist& list, const TExivaWhitelist& names)
{
    const std::size_t before = list.size();
    list.insert(names.begin(), names.end());
    return list.size() != before;
}

// Erasing a name counts 1 if it was listed and 0 if not, so unknown names are harmless and a sum
// of 0 means no change.
bool eraseAll(TExivaWhitelist& list, const TExivaWhitelist& names)
{
    std::size_t erased = 0;
    for (const QString& name : names)
        erased += list.erase(name);
    return erased != 0;
}

} // namespace

TExivaOptionsStorage::TExivaOptionsStorage(QObject* parent)
    : QObject(parent)
{
}

TExivaOptionsStorage::~TExivaOptionsStorage() = default;

bool TExivaOptionsStorage::isEveryoneAllowed() const
{
    return m_AllowEveryone;
}

void TExivaOptionsStorage::setEveryoneAllowed(bool allowed)
{
    if (m_AllowEveryone == allowed)
        return;
    m_AllowEveryone = allowed;
    emit allowEveryoneChanged();
}

bool TExivaOptionsStorage::isGuildAllowed() const
{
    return m_AllowGuild;
}

bool TExivaOptionsStorage::isPartyAllowed() const
{
    return m_AllowParty;
}

bool TExivaOptionsStorage::areVIPsAllowed() const
{
    return m_AllowVIPs;
}

bool TExivaOptionsStorage::isCharacterWhitelistAllowed() const
{
    return m_AllowCharacterWhitelist;
}

bool TExivaOptionsStorage::isGuildWhitelistAllowed() const
{
    return m_AllowGuildWhitelist;
}

void TExivaOptionsStorage::setAllowedGroups(bool guild, bool party, bool vips, bool characterWhitelist,
                                            bool guildWhitelist)
{
    // One differing switch is enough to go on. The comparison includes the initial values, so a
    // first report of guild and party on and the other three off emits nothing.
    if (m_AllowGuild == guild && m_AllowParty == party && m_AllowVIPs == vips &&
        m_AllowCharacterWhitelist == characterWhitelist && m_AllowGuildWhitelist == guildWhitelist)
        return;
    // All five are stored before the signal, so a listener never reads a mix of old and new.
    m_AllowGuild = guild;
    m_AllowParty = party;
    m_AllowVIPs = vips;
    m_AllowCharacterWhitelist = characterWhitelist;
    m_AllowGuildWhitelist = guildWhitelist;
    emit allowedGroupsChanged();
}

TExivaWhitelist TExivaOptionsStorage::getCharacterWhitelist() const
{
    // Returns a copy, which later additions and removals do not touch.
    return m_CharacterWhitelist;
}

void TExivaOptionsStorage::addToCharacterWhitelist(const TExivaWhitelist& names)
{
    if (insertAll(m_CharacterWhitelist, names))
        emit characterWhitelistChanged();
}

void TExivaOptionsStorage::removeFromCharacterWhitelist(const TExivaWhitelist& names)
{
    if (eraseAll(m_CharacterWhitelist, names))
        emit characterWhitelistChanged();
}

TExivaWhitelist TExivaOptionsStorage::getGuildWhitelist() const
{
    return m_GuildWhitelist;
}

void TExivaOptionsStorage::addToGuildWhitelist(const TExivaWhitelist& names)
{
    if (insertAll(m_GuildWhitelist, names))
        emit guildWhitelistChanged();
}

void TExivaOptionsStorage::removeFromGuildWhitelist(const TExivaWhitelist& names)
{
    if (eraseAll(m_GuildWhitelist, names))
        emit guildWhitelistChanged();
}

TExivaOptionFlags TExivaOptionsStorage::flags() const
{
    TExivaOptionFlags flags;
    // Reads through the virtual getters, so an override in a subclass shows up here too.
    flags.allowEveryone = isEveryoneAllowed();
    flags.allowGuild = isGuildAllowed();
    flags.allowParty = isPartyAllowed();
    flags.allowVIPs = areVIPsAllowed();
    flags.allowCharacterWhitelist = isCharacterWhitelistAllowed();
    flags.allowGuildWhitelist = isGuildWhitelistAllowed();
    return flags;
}

} // namespace orvan::exivaoptions
