// Unpacks the ".lzma" container that asset files are packed in: optional
// zero padding, the marker 0x70, a codec byte, the unpacked and packed sizes
// as base-128 numbers, then the codec's stream. Anything that is not a
// container, or cannot be unpacked, comes back unchanged so that the
// caller's own parser rejects it.
#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace shared::lzmacontainer {

constexpr unsigned char kMarker = 0x70;
constexpr unsigned char kHighestCodec = 23;

enum class ECodec : unsigned char {
    Stored = 0,
    Deflate = 3,
    Lzma = 5,
    LzmaAlternative = 10,
};

// The unpacked size is taken from the file; anything above this is refused
// before a buffer is allocated.
constexpr std::uint64_t kMaximumUnpackedSize = 256ull * 1024 * 1024;

// The most a packed byte can unpack to: deflate's documented limit, and for
// LZMA a bound above what its probability model can reach (about 7,700; a
// long run of zeros packs at about 7,060). A larger claim is refused before
// decoding, which would otherwise run until the claimed size is filled.
constexpr std::uint64_t kBestDeflateRatio = 1032;
constexpr std::uint64_t kBestLzmaRatio = 8192;

struct THeader
{
    unsigned char codec = 0;
    std::uint64_t unpackedSize = 0;
    std::uint64_t packedSize = 0;
    std::size_t dataOffset = 0; // first byte of the packed data
};

// Parses the header; false when the input is not a container or its sizes
// or data run past the end.
bool parseHeader(const char* data, std::size_t size, THeader& header);

QByteArray unpack(const QByteArray& input);

} // namespace shared::lzmacontainer
