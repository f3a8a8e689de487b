#include "shared/memoryblob/lzmacontainer.h"

#include "shared/sharedlogging.h"

#include <lzma.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace shared::lzmacontainer {

namespace {

// Unsigned base-128, least significant group first. Fails on running past
// the end or on a number that does not fit 64 bits.
bool readBase128(const unsigned char* data, std::size_t size, std::size_t& position, std::uint64_t& value)
{
    value = 0;
    for (unsigned shift = 0; shift < 64; shift += 7) {
        if (position >= size)
            return false;
        const unsigned char byte = data[position++];
        const std::uint64_t group = byte & 0x7Fu;
        if (shift == 63 && group > 1)
            return false;
        value |= group << shift;
        if ((byte & 0x80u) == 0)
            return true;
    }
    return false;
}

// Stored: the packed bytes are the content.
bool decodeStored(const unsigned char* in, std::size_t inSize, char* out, std::size_t outCapacity,
                  std::size_t& produced)
{
    produced = std::min(inSize, outCapacity);
    std::memcpy(out, in, produced);
    return produced > 0;
}

bool looksLikeZlibHeader(const unsigned char* in, std::size_t inSize)
{
    return inSize >= 2 && (in[0] & 0x0F) == Z_DEFLATED && (in[0] >> 4) <= 7 && ((in[0] << 8) | in[1]) % 31 == 0;
}

// Deflate, with or without the zlib wrapper: writers differ in whether they
// add it, and a raw stream never starts with a valid zlib header check.
bool decodeDeflate(const unsigned char* in, std::size_t inSize, char* out, std::size_t outCapacity,
                   std::size_t& produced)
{
    z_stream stream{};
    const int windowBits = looksLikeZlibHeader(in, inSize) ? MAX_WBITS : -MAX_WBITS;
    if (inflateInit2(&stream, windowBits) != Z_OK)
        return false;
    // zlib counts in uInt; both sizes are capped far below 4 GiB.
    stream.next_in = const_cast<Bytef*>(in);
    stream.avail_in = static_cast<uInt>(inSize);
    stream.next_out = reinterpret_cast<Bytef*>(out);
    stream.avail_out = static_cast<uInt>(outCapacity);
    const int result = inflate(&stream, Z_FINISH);
    produced = outCapacity - stream.avail_out;
    inflateEnd(&stream);
    // A full output buffer is as much as the header allows: accept it.
    return result == Z_STREAM_END || ((result == Z_OK || result == Z_BUF_ERROR) && stream.avail_out == 0);
}

constexpr std::size_t kLzmaPropertiesSize = 5;
constexpr std::size_t kLzmaHeaderSize = kLzmaPropertiesSize + 8;
constexpr std::size_t kLzmaMinimumDataSize = 5;

// An LZMA stream in the classic layout: 5 property bytes, the 64-bit
// little-endian content size (all ones: unknown), then the range-coded data,
// with or without an end marker.
bool decodeLzma(const unsigned char* in, std::size_t inSize, char* out, std::size_t outCapacity, std::size_t& produced)
{
    produced = 0;
    if (inSize < kLzmaHeaderSize + kLzmaMinimumDataSize)
        return false;

    lzma_options_lzma options{};
    lzma_filter propertyFilter{LZMA_FILTER_LZMA1, nullptr};
    if (lzma_properties_decode(&propertyFilter, nullptr, in, kLzmaPropertiesSize) != LZMA_OK)
        return false;
    options = *static_cast<lzma_options_lzma*>(propertyFilter.options);
    free(propertyFilter.options);

    std::uint64_t declaredSize = 0;
    for (std::size_t i = 0; i < 8; ++i)
        declaredSize |= std::uint64_t(in[kLzmaPropertiesSize + i]) << (8 * i);

    // The dictionary never needs to be larger than the output: a file that
    // declares a huge one must not make us reserve it.
    const std::uint64_t dictionaryNeeded = std::max<std::uint64_t>(outCapacity, LZMA_DICT_SIZE_MIN);
    if (options.dict_size > dictionaryNeeded)
        options.dict_size = static_cast<std::uint32_t>(dictionaryNeeded);

    options.ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
    if (declaredSize <= outCapacity) {
        options.ext_size_low = static_cast<std::uint32_t>(declaredSize);
        options.ext_size_high = static_cast<std::uint32_t>(declaredSize >> 32);
    } else {
        // Unknown, or more than the container allows: decode until the end
        // marker or until the output buffer is full.
        options.ext_size_low = std::numeric_limits<std::uint32_t>::max();
        options.ext_size_high = std::numeric_limits<std::uint32_t>::max();
    }

    const lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_raw_decoder(&stream, filters) != LZMA_OK)
        return false;
    stream.next_in = in + kLzmaHeaderSize;
    stream.avail_in = inSize - kLzmaHeaderSize;
    stream.next_out = reinterpret_cast<uint8_t*>(out);
    stream.avail_out = outCapacity;
    const lzma_ret result = lzma_code(&stream, LZMA_FINISH);
    produced = outCapacity - stream.avail_out;
    lzma_end(&stream);
    // Without an end marker or a declared size the stream ends where the
    // output buffer is full; running out of input before that is a failure.
    return result == LZMA_STREAM_END || ((result == LZMA_OK || result == LZMA_BUF_ERROR) && stream.avail_out == 0);
}

} // namespace

bool parseHeader(const char* rawData, std::size_t size, THeader& header)
{
    const auto* data = reinterpret_cast<const unsigned char*>(rawData);
    std::size_t position = 0;
    while (position < size && data[position] == 0x00)
        ++position;
    if (size - position < 2 || data[position] != kMarker || data[position + 1] > kHighestCodec)
        return false;
    header.codec = data[position + 1];
    position += 2;
    if (!readBase128(data, size, position, header.unpackedSize) ||
        !readBase128(data, size, position, header.packedSize))
        return false;
    if (header.packedSize > size - position)
        return false;
    header.dataOffset = position;
    return true;
}

QByteArray unpack(const QByteArray& input)
{
    THeader header;
    if (!parseHeader(input.constData(), static_cast<std::size_t>(input.size()), header))
        return input;
    if (header.unpackedSize == 0 || header.packedSize == 0)
        return input;
    if (header.unpackedSize > kMaximumUnpackedSize) {
        qCWarning(lcLzmaContainer) << "Refusing to unpack" << header.unpackedSize << "bytes; the limit is"
                                   << kMaximumUnpackedSize;
        return input;
    }

    using TDecoder = bool (*)(const unsigned char*, std::size_t, char*, std::size_t, std::size_t&);
    TDecoder decoder = nullptr;
    std::uint64_t bestRatio = 0;
    // Stored bytes never come out longer than they went in.
    std::uint64_t capacity = header.unpackedSize;
    switch (static_cast<ECodec>(header.codec)) {
    case ECodec::Stored:
        decoder = &decodeStored;
        capacity = std::min(header.unpackedSize, header.packedSize);
        break;
    case ECodec::Deflate:
        decoder = &decodeDeflate;
        bestRatio = kBestDeflateRatio;
        break;
    case ECodec::Lzma:
    case ECodec::LzmaAlternative:
        decoder = &decodeLzma;
        bestRatio = kBestLzmaRatio;
        break;
    }
    if (decoder == nullptr) {
        qCDebug(lcLzmaContainer) << "Codec" << header.codec << "is not supported; returning the bytes unchanged";
        return input;
    }
    // packedSize is below the input's size, so the product fits 64 bits.
    if (bestRatio != 0 && header.unpackedSize > header.packedSize * bestRatio) {
        qCWarning(lcLzmaContainer) << "Refusing to unpack" << header.unpackedSize << "bytes from" << header.packedSize
                                   << "packed bytes: codec" << header.codec << "cannot produce more than" << bestRatio
                                   << "bytes per packed byte";
        return input;
    }

    QByteArray output(static_cast<int>(capacity), Qt::Uninitialized);
    std::size_t produced = 0;
    const auto* packed = reinterpret_cast<const unsigned char*>(input.constData()) + header.dataOffset;
    if (!decoder(packed, static_cast<std::size_t>(header.packedSize), output.data(), output.size(), produced)) {
        qCDebug(lcLzmaContainer) << "Codec" << header.codec << "failed to unpack; returning the bytes unchanged";
        return input;
    }
    output.truncate(static_cast<int>(produced));
    return output;
}

} // namespace shared::lzmacontainer
