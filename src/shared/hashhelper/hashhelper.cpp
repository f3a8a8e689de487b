/*
 * Computes digests by running the bytes through a Crypto++ pipeline, one template serving both
 * algorithms. verifySha256 goes through the virtual sha256, so an override of that also affects
 * the check.
 */
#include "shared/hashhelper/hashhelper.h"

#include <cryptopp/filters.h>
#include <cryptopp/misc.h>
#include <cryptopp/sha.h>

namespace shared {

namespace {

template <typename THash>
QByteArray digestOf(const QByteArray& data)
{
    THash hash;
    // Sized up front because ArraySink fills a fixed buffer and cannot grow it.
    QByteArray digest(static_cast<int>(THash::DIGESTSIZE), '\0');
    // The true argument pumps all data during construction, so the digest is complete after this
    // statement. The source owns the filter and the filter owns the sink, hence no delete here.
    CryptoPP::StringSource source(
        reinterpret_cast<const CryptoPP::byte*>(data.constData()), static_cast<size_t>(data.size()), true,
        new CryptoPP::HashFilter(hash, new CryptoPP::ArraySink(reinterpret_cast<CryptoPP::byte*>(digest.data()),
                                                               static_cast<size_t>(digest.size()))));
    return digest;
}

} // namespace

THashHelper::~THashHelper() = default;

QByteArray THashHelper::sha256(const QByteArray& data) const
{
    return digestOf<CryptoPP::SHA256>(data);
}

QByteArray THashHelper::sha1(const QByteArray& data) const
{
    return digestOf<CryptoPP::SHA1>(data);
}

bool THashHelper::verifySha256(const QByteArray& expectedDigest, const QByteArray& data) const
{
    // The comparison below reads 32 bytes from both buffers, so a shorter expected digest must be
    // turned away first.
    if (expectedDigest.size() != sha256Length)
        return false;
    const QByteArray digest = sha256(data);
    return CryptoPP::VerifyBufsEqual(reinterpret_cast<const CryptoPP::byte*>(digest.constData()),
                                     reinterpret_cast<const CryptoPP::byte*>(expectedDigest.constData()),
                                     static_cast<size_t>(sha256Length));
}

} // namespace shared
