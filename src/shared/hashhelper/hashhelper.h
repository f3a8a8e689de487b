// SHA-256 and SHA-1 digests of byte arrays, for the login (session key hash)
// and for checking downloaded files.
#pragma once

#include <QByteArray>

namespace shared {

class THashHelper
{
public:
    static constexpr int sha256Length = 32;
    static constexpr int sha1Length = 20;

    THashHelper() = default;
    THashHelper(const THashHelper&) = delete;
    THashHelper& operator=(const THashHelper&) = delete;
    virtual ~THashHelper();

    virtual QByteArray sha256(const QByteArray& data) const;
    virtual QByteArray sha1(const QByteArray& data) const;
    // Whether the SHA-256 digest of the data equals the expected digest byte
    // for byte; a digest of another length never matches.
    virtual bool verifySha256(const QByteArray& expectedDigest, const QByteArray& data) const;
};

} // namespace shared
