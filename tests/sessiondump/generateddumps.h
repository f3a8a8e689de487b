// The generated session dumps of the small asset set and what the manifest
// says of each, and a replay chain over a byte array that a test grows.
#pragma once

#include "sessiondump/sessiondumpinfo.h"

#include "appearancecategories/specialappearancesforprotocolparsing.h"

#include <QBuffer>
#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <memory>
#include <vector>

namespace orvan::protocol {
class TProtocolMessageQueue;
}
namespace orvan::protobuf::protocol {
class GameserverMessage;
class GameclientMessage;
} // namespace orvan::protobuf::protocol
namespace orvan::shared {
class TIODeviceReader;
}

namespace orvan::sessiondump {
class TSessiondumpProcessor;
}

namespace orvan::sessiondump::test {

// The manifest's "sessiondumps" "files" object and a file's bytes.
QJsonObject dumpManifest();
QJsonObject describedDump(const QString& name);
QByteArray dumpBytes(const QString& name);
QString dumpPath(const QString& name);
// The categories of the generated set, which map messages need.
const orvan::appearances::TObjectTypeCategories& generatedCategories();

// A byte array that grows while a reader reads it.
class TGrowingDevice
{
public:
    TGrowingDevice();
    void append(const QByteArray& bytes);
    const std::shared_ptr<orvan::shared::TIODeviceReader>& reader() const { return m_pReader; }

private:
    std::shared_ptr<QByteArray> m_pBytes;
    std::shared_ptr<QBuffer> m_pBuffer;
    std::shared_ptr<orvan::shared::TIODeviceReader> m_pReader;
};

// The replay chain of the loader over a growing device: every decoded
// message lands in the lists.
struct TReplayChain
{
    TReplayChain();
    ~TReplayChain();

    TGrowingDevice device;
    std::shared_ptr<orvan::protocol::TProtocolMessageQueue> pQueue;
    std::shared_ptr<TSessiondumpProcessor> pProcessor;
    std::vector<std::shared_ptr<orvan::protobuf::protocol::GameserverMessage>> serverMessages;
    std::vector<std::shared_ptr<orvan::protobuf::protocol::GameclientMessage>> clientMessages;
};

} // namespace orvan::sessiondump::test
