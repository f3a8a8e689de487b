// Where and as whom the chosen character logs in: the character and the
// addresses of its world. The character selection builds it, the login flow
// passes it on to the game-server login.
#pragma once

#include <QMetaType>
#include <QString>

namespace orvan::authentication {

struct TCharacterLoginData
{
    QString m_CharacterName;
    QString m_UnprotectedAddress;
    QString m_ProtectedAddress;
    qint32 m_UnprotectedPort = 0;
    qint32 m_ProtectedPort = 0;
    QString m_WorldName;
    bool m_Tutorial = false;
    bool m_IsMale = false;

    bool operator==(const TCharacterLoginData& other) const
    {
        return m_CharacterName == other.m_CharacterName && m_UnprotectedAddress == other.m_UnprotectedAddress &&
               m_ProtectedAddress == other.m_ProtectedAddress && m_UnprotectedPort == other.m_UnprotectedPort &&
               m_ProtectedPort == other.m_ProtectedPort && m_WorldName == other.m_WorldName &&
               m_Tutorial == other.m_Tutorial && m_IsMale == other.m_IsMale;
    }
    bool operator!=(const TCharacterLoginData& other) const { return !(*this == other); }
};

} // namespace orvan::authentication

Q_DECLARE_METATYPE(orvan::authentication::TCharacterLoginData)
