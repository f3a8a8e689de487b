// The game action of the exiva options dialog; it lives with the exiva
// options, whose records it carries.
#pragma once

#include "exivaoptions/exivaoptionstypes.h"
#include "input/gameaction.h"

namespace orvan::input {

// Number 258: the wanted switches and whitelists; the handler sends the
// differences against the server's last word.
class TGameActionUpdateExivaOptions : public TFixedTypeGameAction<EGameActionType::UpdateExivaOptions>
{
public:
    TGameActionUpdateExivaOptions(const exivaoptions::TExivaOptionFlags& flags,
                                  exivaoptions::TExivaWhitelist characterWhitelist,
                                  exivaoptions::TExivaWhitelist guildWhitelist)
        : m_Flags(flags)
        , m_CharacterWhitelist(std::move(characterWhitelist))
        , m_GuildWhitelist(std::move(guildWhitelist))
    {
    }
    const exivaoptions::TExivaOptionFlags& flags() const { return m_Flags; }
    const exivaoptions::TExivaWhitelist& characterWhitelist() const { return m_CharacterWhitelist; }
    const exivaoptions::TExivaWhitelist& guildWhitelist() const { return m_GuildWhitelist; }

private:
    exivaoptions::TExivaOptionFlags m_Flags;
    exivaoptions::TExivaWhitelist m_CharacterWhitelist;
    exivaoptions::TExivaWhitelist m_GuildWhitelist;
};

} // namespace orvan::input
