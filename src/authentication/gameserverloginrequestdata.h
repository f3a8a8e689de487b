// Everything one game-server login needs: the web login's credentials and
// session key, the chosen character and its world, and the checksum of the
// installed assets. Copied into a session; never logged.
#pragma once

#include "authentication/characterlogindata.h"
#include "authentication/logincredentials.h"

#include <QString>

namespace orvan::authentication {

struct TGameserverLoginRequestData
{
    TLoginCredentials m_Credentials;
    TCharacterLoginData m_Character;
    QString m_AssetChecksum;
};

} // namespace orvan::authentication
