// The inbound pieces of one connection wired together over a byte pipe:
// device reader, packet reader, writer and processor.
#pragma once

#include "network/gameservernetworkpacketprocessor.h"
#include "network/gameservernetworkpacketreader.h"
#include "network/gameservernetworkpacketwriter.h"
#include "shared/iodevice/iodevicereader.h"
#include "shared/iodevice/iodevicewriter.h"
#include "support/bytepipe.h"

#include <memory>

namespace orvan::testsupport {

struct TPacketStack
{
    // Reader and writer share this one pipe, yet nothing written comes back in: writes land in
    // m_Written, while reads take only what feed() appended.
    std::shared_ptr<TBytePipe> pPipe = std::make_shared<TBytePipe>();
    std::shared_ptr<orvan::network::TGameserverNetworkPacketReader> pReader =
        std::make_shared<orvan::network::TGameserverNetworkPacketReader>(
            std::make_shared<orvan::shared::TIODeviceReader>(QDataStream::LittleEndian, pPipe));
    std::shared_ptr<orvan::network::TGameserverNetworkPacketWriter> pWriter =
        std::make_shared<orvan::network::TGameserverNetworkPacketWriter>(
            std::make_shared<orvan::shared::TIODeviceWriter>(QDataStream::LittleEndian, pPipe));
    // Built from pReader and pWriter, so it has to stay declared after them: members are
    // initialized in declaration order.
    orvan::network::TGameserverNetworkPacketProcessor processor{pReader, pWriter};

    TPacketStack()
    {
        // feed() emits readyRead in the caller's thread, so the processor runs before feed()
        // returns and results can be checked right after the call.
        QObject::connect(pPipe.get(), &QIODevice::readyRead, &processor,
                         &orvan::network::TGameserverNetworkPacketProcessor::onNewPacketDataAvailable);
    }
};

} // namespace orvan::testsupport
