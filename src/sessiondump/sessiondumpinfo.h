// The parsed header of a session dump and the copyable descriptions of its
// current packet and message records, passed by value between the readers,
// the loader and the player.
#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <cstdint>
#include <limits>

namespace orvan::sessiondump {

// Replay times are milliseconds; this marks "none" or "running".
constexpr qint64 noTime = std::numeric_limits<qint64>::max();

struct TSessiondumpMetadata
{
    bool loaded = false;
    quint16 headerLength = 0;
    quint16 version = 0;
    quint32 clientVersion = 0;
    quint8 messageFormat = 0;
    QString assets;
    QDateTime timestamp;
    QString worldName;
    quint32 loginValue = 0;
    QString characterName;
    quint8 extraByte = 0;
    QString extraText;
    quint16 extraNumber1 = 0;
    quint16 extraNumber2 = 0;
};

struct TSessiondumpPacketInfo
{
    bool valid = false;
    quint32 length = 0;
    quint16 payloadLength = 0;
    quint8 type = 255;
    quint64 timestamp = 0;
    quint32 endPosition = 0;
    quint32 payloadPosition = 0;
    quint64 headerPosition = 0;
};

struct TSessiondumpMessageInfo
{
    bool valid = false;
    quint16 length = 0;
    char kind = 0;
    quint32 endPosition = 0;
    quint32 startPosition = 0;
    quint8 messageType = 0;
};

// The record kinds and the packet magic of the format.
constexpr char serverMessageKind = 'm';
constexpr char clientMessageKind = 'c';
constexpr char packetMagic = 'p';
constexpr quint32 packetRecordHeaderSize = 10;
constexpr quint32 messageRecordHeaderSize = 3;
constexpr quint32 maximumPayloadLength = 0xFFFF;

} // namespace orvan::sessiondump

Q_DECLARE_METATYPE(orvan::sessiondump::TSessiondumpMetadata)
Q_DECLARE_METATYPE(orvan::sessiondump::TSessiondumpPacketInfo)
Q_DECLARE_METATYPE(orvan::sessiondump::TSessiondumpMessageInfo)
