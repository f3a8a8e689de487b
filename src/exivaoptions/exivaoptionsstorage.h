// The exiva options as the server last reported them: six switches and two
// whitelists. Only the protocol handler writes it; requests never do.
#pragma once

#include "exivaoptions/exivaoptionstypes.h"

#include <QObject>

namespace orvan::exivaoptions {

class TExivaOptionsStorage : public QObject
{
    Q_OBJECT

public:
    explicit TExivaOptionsStorage(QObject* parent = nullptr);
    ~TExivaOptionsStorage() override;

    virtual bool isEveryoneAllowed() const;
    virtual void setEveryoneAllowed(bool allowed);
    virtual bool isGuildAllowed() const;
    virtual bool isPartyAllowed() const;
    virtual bool areVIPsAllowed() const;
    virtual bool isCharacterWhitelistAllowed() const;
    virtual bool isGuildWhitelistAllowed() const;
    // One signal when any of the five changes.
    virtual void setAllowedGroups(bool guild, bool party, bool vips, bool characterWhitelist, bool guildWhitelist);
    virtual TExivaWhitelist getCharacterWhitelist() const;
    virtual void addToCharacterWhitelist(const TExivaWhitelist& names);
    virtual void removeFromCharacterWhitelist(const TExivaWhitelist& names);
    virtual TExivaWhitelist getGuildWhitelist() const;
    virtual void addToGuildWhitelist(const TExivaWhitelist& names);
    virtual void removeFromGuildWhitelist(const TExivaWhitelist& names);

    // The six switches together.
    TExivaOptionFlags flags() const;

signals:
    void allowEveryoneChanged();
    void allowedGroupsChanged();
    void characterWhitelistChanged();
    void guildWhitelistChanged();

private:
    bool m_AllowEveryone = false;
    bool m_AllowGuild = true;
    bool m_AllowParty = true;
    bool m_AllowVIPs = false;
    bool m_AllowCharacterWhitelist = false;
    bool m_AllowGuildWhitelist = false;
    TExivaWhitelist m_CharacterWhitelist;
    TExivaWhitelist m_GuildWhitelist;
};

} // namespace orvan::exivaoptions
