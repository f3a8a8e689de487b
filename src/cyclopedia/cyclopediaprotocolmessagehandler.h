// The cyclopedia's side of the game protocol: so far the cyclopedia map's
// data from the server and the map's two requests (resetting the explored
// viewpoints, donating to an area).
#pragma once

#include <QObject>

#include <cstdint>
#include <memory>

namespace orvan::protobuf::protocol {
class GameserverMessageCyclopediaMapData;
class GameclientMessageCyclopediaMapAction;
} // namespace orvan::protobuf::protocol

namespace orvan::cyclopedia {

class TCyclopediaMapStorage;
class TCyclopediaMapStaticDataStorage;

class TCyclopediaProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TCyclopediaProtocolMessageHandler(std::shared_ptr<TCyclopediaMapStorage> pMapStorage,
                                               QObject* pParent = nullptr);
    ~TCyclopediaProtocolMessageHandler() override;

    virtual void setCyclopediaMapStaticDataStorage(std::shared_ptr<TCyclopediaMapStaticDataStorage> pStaticData);
    virtual void resetCyclopediaMapViewpoints(std::uint16_t AreaID);
    virtual void donateForCyclopediaMapArea(std::uint16_t AreaID, std::uint64_t Amount);

    // Applies the parts of one message; throws what the storage throws.
    void applyCyclopediaMapData(const orvan::protobuf::protocol::GameserverMessageCyclopediaMapData& message);

signals:
    void sendCyclopediaMapAction(const orvan::protobuf::protocol::GameclientMessageCyclopediaMapAction& request);

public slots:
    void handleCyclopediaMapMessage(const orvan::protobuf::protocol::GameserverMessageCyclopediaMapData& message);

private:
    std::shared_ptr<TCyclopediaMapStorage> m_pMapStorage;
    std::shared_ptr<TCyclopediaMapStaticDataStorage> m_pStaticData;
};

} // namespace orvan::cyclopedia
