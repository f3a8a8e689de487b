// One game-server packet in transit, copied by value through the inbound and
// outbound chains, and the small enumerations that travel with it.
#pragma once

#include <QByteArray>
#include <QMetaType>

#include <cstdint>

namespace orvan::network {

// 32 bits in the client; 30 bits travel in the packet header.
using TPacketSequenceNumber = quint32;

constexpr TPacketSequenceNumber sequenceNumberMask = 0x3FFFFFFF;

// The world's two links: the primary one at its protected address and the
// secondary one at its unprotected address.
enum class EConnectionType : quint32 {
    Primary = 0,
    Secondary = 1,
};

enum class EConnectionsUsed : quint32 {
    None = 0,
    OnlySecondary = 1,
    OnlyPrimary = 2,
    Both = 3,
};

enum EPacketOrigin : quint32 {
    PacketOriginServer = 0,
    PacketOriginClientRequest = 1,
};

enum EEncryptionState : quint32 {
    EncryptionStateUnknown = 0, // received before the link was encrypted
    EncryptionStatePlain = 1,   // the two login requests
    EncryptionStateEncrypted = 2,
};

enum ECompressionKind : quint32 {
    CompressionNone = 0,
    CompressionPerPacket = 1, // header bit 31: each payload one deflate stream
    CompressionSession = 2,   // header bit 30: one stream for the whole session
};

enum EPacketTarget : quint32 {
    PacketTargetUnchosen = 0,
    PacketTargetSecondary = 1,
    PacketTargetPrimary = 2,
    PacketTargetBoth = 3,
};

struct TGameserverNetworkPacket
{
    TGameserverNetworkPacket() = default;
    TGameserverNetworkPacket(EPacketOrigin origin, QByteArray payload)
        : m_Origin(origin)
        , m_Payload(std::move(payload))
    {
    }

    TPacketSequenceNumber m_SequenceNumber = 0;
    EPacketOrigin m_Origin = PacketOriginServer;
    QByteArray m_Payload;
    quint64 m_ReceiveTime = 0;
    EEncryptionState m_EncryptionState = EncryptionStateUnknown;
    ECompressionKind m_CompressionKind = CompressionNone;
    EConnectionType m_ConnectionType = EConnectionType::Primary;
    EPacketTarget m_Target = PacketTargetUnchosen;
};

// Registers the types above for queued connections and signal spies.
void registerNetworkMetaTypes();

} // namespace orvan::network

Q_DECLARE_METATYPE(orvan::network::TGameserverNetworkPacket)
Q_DECLARE_METATYPE(orvan::network::EConnectionType)
Q_DECLARE_METATYPE(orvan::network::EConnectionsUsed)
