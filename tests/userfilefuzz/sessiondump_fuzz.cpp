// A session dump read as the replay reads it: the header, then every whole
// packet and its message records (passed over, as no server translator is
// attached).
#include "sessiondump/sessiondumpprocessors.h"
#include "sessiondump/sessiondumpreaders.h"
#include "shared/iodevice/iodevicereader.h"

#include "../common/fuzzsupport.h"

#include <QBuffer>

#include <memory>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    orvan::fuzz::quietLogging();
    auto pBuffer = std::make_shared<QBuffer>();
    pBuffer->setData(orvan::fuzz::bytesOf(data, size));
    pBuffer->open(QIODevice::ReadOnly);
    auto pReader = std::make_shared<orvan::shared::TIODeviceReader>(QDataStream::LittleEndian, pBuffer);
    // The factory holds nothing between dumps: one serves every input.
    static const auto pFactory = std::make_shared<orvan::sessiondump::TSessiondumpFactory>();
    try {
        const auto pProcessor = pFactory->createProcessor(pReader, nullptr);
        pProcessor->initialize();
        // Every packet moves the reader on; the bound only guards the run.
        for (int packets = 0; packets < 100000 && pProcessor->hasNextPacket(); ++packets)
            pProcessor->processNextPacket();
    } catch (const std::runtime_error&) {
        // A format violation is the expected answer to most inputs.
    }
    return 0;
}
