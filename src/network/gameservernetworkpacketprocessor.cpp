#include "network/gameservernetworkpacketprocessor.h"

#include "network/gameservernetworkpacketreader.h"
#include "network/gameservernetworkpacketwriter.h"
#include "network/networklogging.h"

#include <exception>

namespace orvan::network {

TGameserverNetworkPacketProcessor::TGameserverNetworkPacketProcessor(
    std::shared_ptr<TGameserverNetworkPacketReader> pReader, std::shared_ptr<TGameserverNetworkPacketWriter> pWriter,
    QObject* pParent)
    : QObject(pParent)
    , m_pReader(std::move(pReader))
    , m_pWriter(std::move(pWriter))
{
    registerNetworkMetaTypes();
}

TGameserverNetworkPacketProcessor::~TGameserverNetworkPacketProcessor() = default;

bool TGameserverNetworkPacketProcessor::writePacket(const TGameserverNetworkPacket& packet)
{
    return m_pWriter->writePacket(packet);
}

void TGameserverNetworkPacketProcessor::onNewPacketDataAvailable()
{
    // A run further up the call stack picks the new bytes up itself.
    if (m_Busy.exchange(true))
        return;
    QString error;
    try {
        while (!m_Failed) {
            if (!m_pReader->hasHeader())
                m_pReader->readHeader();
            if (!m_pReader->isPacketReady())
                break;
            emit packetReceived(m_pReader->takePacket());
        }
    } catch (const std::exception& exception) {
        // A broken frame, or a failure of the inbound chain that runs inside the
        // emission (payload, messages): the stream cannot be trusted any more,
        // and no exception may leave this slot.
        m_Failed = true;
        error = QString::fromStdString(exception.what());
    }
    m_Busy.store(false);
    if (!error.isEmpty()) {
        qCCritical(lcGameserverNetworkPacketProcessor) << "Game-server packet stream broken:" << error;
        emit connectionError(error);
    }
}

} // namespace orvan::network
