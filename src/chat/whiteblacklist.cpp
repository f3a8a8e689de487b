#include "chat/whiteblacklist.h"

namespace orvan::chat {

TWhiteBlacklist::TWhiteBlacklist() = default;

TWhiteBlacklist::~TWhiteBlacklist() = default;

void TWhiteBlacklist::setBlacklistedNames(const QStringList& names)
{
    m_BlacklistedNames.clear();
    for (const QString& name : names)
        m_BlacklistedNames.insert(name.toCaseFolded());
}

bool TWhiteBlacklist::isBlacklisted(const QString& playerName) const
{
    return m_BlacklistedNames.contains(playerName.toCaseFolded());
}

} // namespace orvan::chat
