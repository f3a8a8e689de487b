/*
 * Rewrites a packet's payload in place, with each step taking the byte array the previous one
 * returned. Both directions go through the same XTEA helper, while the compression helper serves
 * inbound packets and is initialised by the first one that needs it. Inbound failures derived from
 * std::exception are logged with the packet's details and leave as one exception type, so a caller
 * has a single type to catch.
 */
#include "network/gameservernetworkpacketrawdataprocessor.h"

#include "network/networklogging.h"
#include "shared/xtea/xteahelper.h"
#include "shared/zlib/compressionhelper.h"

#include <QString>
#include <QtEndian>

#include <cstring>

namespace orvan::network {

TGameserverNetworkPacketRawDataProcessor::TGameserverNetworkPacketRawDataProcessor(
    std::shared_ptr<::shared::TXteaHelper> pXteaHelper,
    std::shared_ptr<::shared::TCompressionHelper> pCompressionHelper)
    : m_pXteaHelper(std::move(pXteaHelper))
    , m_pCompressionHelper(std::move(pCompressionHelper))
{
}

TGameserverNetworkPacketRawDataProcessor::~TGameserverNetworkPacketRawDataProcessor() = default;

void TGameserverNetworkPacketRawDataProcessor::processOutgoingPacket(TGameserverNetworkPacket& packet)
{
    // Packets in another encryption state go out exactly as they are, without even the inner
    // length.
    if (packet.m_EncryptionState != EncryptionStateEncrypted)
        return;
    // The length has to be inside the encrypted bytes: the receiver reads it after decryption to
    // tell payload from cipher padding.
    packet.m_Payload = encrypt(prefixLength(packet.m_Payload));
}

void TGameserverNetworkPacketRawDataProcessor::processIncomingPacket(TGameserverNetworkPacket& packet)
{
    try {
        // The steps work on a local copy; the packet is assigned only after the last one succeeds,
        // so the log text below still reports the size as received.
        QByteArray payload = packet.m_Payload;
        if (packet.m_EncryptionState == EncryptionStateEncrypted)
            payload = decrypt(payload);
        // The inner length is stripped from unencrypted packets too.
        payload = stripLength(payload);
        if (packet.m_CompressionKind == CompressionPerPacket)
            payload = inflate(payload, false);
        else if (packet.m_CompressionKind == CompressionSession)
            payload = inflate(payload, true);
        packet.m_Payload = payload;
    } catch (const std::exception& exception) {
        const QString text = QStringLiteral("Packet %1 (%2 bytes, compression kind %3): %4")
                                 .arg(packet.m_SequenceNumber)
                                 .arg(packet.m_Payload.size())
                                 .arg(packet.m_CompressionKind)
                                 .arg(QString::fromStdString(exception.what()));
        qCCritical(lcGameserverNetworkPacketRawDataProcessor).noquote() << "Packet payload processing failed:" << text;
        throw TPacketPayloadError(exception.what());
    }
}

QByteArray TGameserverNetworkPacketRawDataProcessor::prefixLength(const QByteArray& bytes)
{
    QByteArray result(bytes.size() + 2, Qt::Uninitialized);
    // Little-endian: a payload of 5 bytes becomes 7, starting with 05 00.
    qToLittleEndian<quint16>(static_cast<quint16>(bytes.size()), result.data());
    if (!bytes.isEmpty())
        std::memcpy(result.data() + 2, bytes.constData(), bytes.size());
    return result;
}

QByteArray TGameserverNetworkPacketRawDataProcessor::encrypt(const QByteArray& bytes)
{
    return m_pXteaHelper->encrypt(bytes);
}

QByteArray TGameserverNetworkPacketRawDataProcessor::decrypt(const QByteArray& bytes)
{
    return m_pXteaHelper->decrypt(bytes);
}

QByteArray TGameserverNetworkPacketRawDataProcessor::stripLength(const QByteArray& bytes)
{
    if (bytes.size() < 2)
        return QByteArray();
    // Example: 8 decrypted bytes starting with 03 00 give length 3; 3 is within the 6 that follow,
    // so bytes 2 to 4 are returned and the last 3 are dropped as padding.
    const int length = qFromLittleEndian<quint16>(bytes.constData());
    if (length > bytes.size() - 2)
        throw TPacketPayloadError(QStringLiteral("inner length %1 exceeds the %2 bytes present")
                                      .arg(length)
                                      .arg(bytes.size() - 2)
                                      .toStdString());
    return bytes.mid(2, length);
}

QByteArray TGameserverNetworkPacketRawDataProcessor::inflate(const QByteArray& bytes, bool kindTwo)
{
    // The kind flag matters only while the helper is uninitialised; later packets reuse the state
    // it already has.
    if (!m_pCompressionHelper->isInitialized()) {
        const int result = m_pCompressionHelper->init(!kindTwo);
        if (result != 0)
            throw TPacketPayloadError(m_pCompressionHelper->lastError().toStdString());
    }
    return m_pCompressionHelper->decompress(bytes);
}

} // namespace orvan::network
