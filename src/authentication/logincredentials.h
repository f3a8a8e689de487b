// What the player entered to log in, and the web session key the login
// service handed back. Deliberately without a debug stream operator: these
// values never go to a log.
#pragma once

#include <QString>

namespace orvan::authentication {

struct TLoginCredentials
{
    QString m_EMailAddress;
    QString m_Password;
    QString m_TwoFactorToken;
    QString m_EMailLoginCode;
    bool m_StayLoggedIn = false;
    QString m_SessionKey;
};

} // namespace orvan::authentication
