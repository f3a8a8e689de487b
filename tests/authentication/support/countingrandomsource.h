// A random source for the session key that counts up from a start byte, so
// every key it makes is known.
#pragma once

#include "authentication/authenticationandencryptioninfo.h"

namespace orvan::testsupport {

inline orvan::authentication::TAuthenticationAndEncryptionInfo::TRandomSource countingSource(unsigned char start)
{
    return [next = start](unsigned char* bytes, std::size_t count) mutable {
        for (std::size_t i = 0; i < count; ++i)
            bytes[i] = next++;
    };
}

} // namespace orvan::testsupport
