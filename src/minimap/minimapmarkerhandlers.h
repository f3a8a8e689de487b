// The two handlers that change markers from outside the dialog: the client's
// game action that deletes a marker, and the game session's cyclopedia-map
// data message that carries a static marker.
#pragma once

#include <QObject>

#include <memory>

namespace shared {
class IClockService;
}
namespace orvan::input {
class IGameAction;
}
namespace orvan::protobuf::protocol {
class GameserverMessageCyclopediaMapData;
}

namespace orvan::minimap {

class TMinimapMarkerStorage;

class TMinimapMarkerGameActionHandler : public QObject
{
    Q_OBJECT

public:
    explicit TMinimapMarkerGameActionHandler(std::shared_ptr<TMinimapMarkerStorage> pMarkerStorage,
                                             QObject* pParent = nullptr);

public slots:
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

private:
    std::shared_ptr<TMinimapMarkerStorage> m_pMarkerStorage;
};

class TMinimapProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TMinimapProtocolMessageHandler(std::shared_ptr<TMinimapMarkerStorage> pMarkerStorage,
                                   std::shared_ptr<::shared::IClockService> pClock, QObject* pParent = nullptr);

public slots:
    void handleCyclopediaMapDataMessage(const orvan::protobuf::protocol::GameserverMessageCyclopediaMapData& message);

private:
    std::shared_ptr<TMinimapMarkerStorage> m_pMarkerStorage;
    std::shared_ptr<::shared::IClockService> m_pClock;
};

} // namespace orvan::minimap
