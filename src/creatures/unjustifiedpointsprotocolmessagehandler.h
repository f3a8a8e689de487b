// Copies the server's unjustified-points and open-PvP-situation messages
// into the session's unjustified-points storage, which the widget shows.
#pragma once

#include <QObject>

#include <memory>

namespace orvan::protobuf::protocol {
class GameserverMessagePvpSituations;
class GameserverMessageUnjustifiedPoints;
} // namespace orvan::protobuf::protocol

namespace orvan::creatures {

class TUnjustifiedPointsStorage;

class TUnjustifiedPointsProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TUnjustifiedPointsProtocolMessageHandler(std::shared_ptr<TUnjustifiedPointsStorage> pStorage);
    ~TUnjustifiedPointsProtocolMessageHandler() override;

public slots:
    // Values above 255 are stored as 255: the storage keeps bytes.
    void handleUnjustifiedPoints(const orvan::protobuf::protocol::GameserverMessageUnjustifiedPoints& message);
    void handlePvpSituations(const orvan::protobuf::protocol::GameserverMessagePvpSituations& message);

private:
    std::shared_ptr<TUnjustifiedPointsStorage> m_pStorage;
};

} // namespace orvan::creatures
