// The players whose messages the player ignores (the black list), as the
// session hands them to the components that offer or filter by name. The
// chat fills it from the options; names compare without regard to case, as
// the server treats character names.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace orvan::chat {

class TWhiteBlacklist
{
public:
    TWhiteBlacklist();
    virtual ~TWhiteBlacklist();

    virtual void setBlacklistedNames(const QStringList& names);
    virtual bool isBlacklisted(const QString& playerName) const;

private:
    QSet<QString> m_BlacklistedNames;
};

} // namespace orvan::chat
