// Any bytes given to the ".lzma" unpacker must come back unpacked or
// unchanged, never read or write out of bounds.
#include "shared/memoryblob/lzmacontainer.h"

#include <QLoggingCategory>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("orvan.shared.*=false"));
        return true;
    }();
    (void)quiet;
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const QByteArray output = shared::lzmacontainer::unpack(input);
    shared::lzmacontainer::THeader header;
    if (!shared::lzmacontainer::parseHeader(input.constData(), size, header)) {
        if (output != input)
            std::abort(); // not a container: must come back as it was
    } else if (static_cast<std::uint64_t>(output.size()) > std::max<std::uint64_t>(header.unpackedSize, size)) {
        std::abort(); // never more than the header allows
    }
    return 0;
}
