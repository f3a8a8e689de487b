// Turns the game server's map messages into changes of the world-map
// storage: the full map, the column, row or floors that come into view as
// the player moves, single fields, and objects created, changed or deleted.
// Creatures go through the creature handler and storage, other objects
// through the instance factory. It keeps its own copy of the player's
// reference position, from which it derives the area each message describes.
#pragma once

#include "worldmap/minimapviewlistener.h"

#include "coordinates/worldmapcoordinate.h"

#include <QObject>

#include <memory>

namespace shared {
class IClockService;
}

namespace orvan::protobuf::protocol {
class AppearanceInstance;
class MapArea;
class GameserverMessageFullMap;
class GameserverMessageLeftColumn;
class GameserverMessageRightColumn;
class GameserverMessageTopRow;
class GameserverMessageBottomRow;
class GameserverMessageTopFloor;
class GameserverMessageBottomFloor;
class GameserverMessageFieldData;
class GameserverMessageCreateOnMap;
class GameserverMessageChangeOnMap;
class GameserverMessageDeleteOnMap;
class GameserverMessageAmbientLight;
class GameserverMessageOrvanTime;
} // namespace orvan::protobuf::protocol

namespace orvan::appearances {
class TAppearanceInstance;
class TAppearanceInstanceFactory;
} // namespace orvan::appearances

namespace orvan::creatures {
class TCreatureStorage;
class TCreatureProtocolMessageHandler;
} // namespace orvan::creatures

namespace orvan::effects {
class TEffectStorage;
}

namespace orvan::input {
class IGameAction;
}

namespace orvan::worldmap {

class TAmbientLightStorage;
class TWorldMapCuboid;
class TWorldMapStorage;
class TWorldMapViewport;

class TWorldmapProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TWorldmapProtocolMessageHandler(std::shared_ptr<TWorldMapStorage> pWorldMapStorage,
                                    std::shared_ptr<TAmbientLightStorage> pAmbientLightStorage,
                                    std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
                                    std::shared_ptr<effects::TEffectStorage> pEffectStorage,
                                    std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory,
                                    std::shared_ptr<::shared::IClockService> pClock,
                                    std::shared_ptr<TWorldMapViewport> pViewport,
                                    std::shared_ptr<creatures::TCreatureProtocolMessageHandler> pCreatureHandler,
                                    QObject* pParent = nullptr);
    ~TWorldmapProtocolMessageHandler() override;

    // The player's position as the map messages so far imply it.
    virtual TWorldMapCoordinate referencePosition() const;

    // Reads the fields of a map area into the storage. An entry that would
    // lie at or past the area's field count is not placed; when the entries
    // and skips do not cover the area exactly, throws std::runtime_error
    // after writing what fitted.
    virtual void readMapArea(const TWorldMapCuboid& area, const orvan::protobuf::protocol::MapArea& message);

    // The queue's receivers (connected by member pointer; plain members, so
    // that the messages stay forward-declared) catch at their border: a
    // failure is logged with the message kind and the next message is
    // handled as usual.
    void handleFullMapMessage(orvan::protobuf::protocol::GameserverMessageFullMap message);
    void handleLeftColumnMessage(orvan::protobuf::protocol::GameserverMessageLeftColumn message);
    void handleRightColumnMessage(orvan::protobuf::protocol::GameserverMessageRightColumn message);
    void handleTopRowMessage(orvan::protobuf::protocol::GameserverMessageTopRow message);
    void handleBottomRowMessage(orvan::protobuf::protocol::GameserverMessageBottomRow message);
    void handleTopFloorMessage(orvan::protobuf::protocol::GameserverMessageTopFloor message);
    void handleBottomFloorMessage(orvan::protobuf::protocol::GameserverMessageBottomFloor message);
    void handleFieldDataMessage(orvan::protobuf::protocol::GameserverMessageFieldData message);
    void handleCreateOnMapMessage(orvan::protobuf::protocol::GameserverMessageCreateOnMap message);
    void handleChangeOnMapMessage(orvan::protobuf::protocol::GameserverMessageChangeOnMap message);
    void handleDeleteOnMapMessage(orvan::protobuf::protocol::GameserverMessageDeleteOnMap message);
    void handleAmbientLightMessage(orvan::protobuf::protocol::GameserverMessageAmbientLight message);
    void handleOrvanTimeMessage(orvan::protobuf::protocol::GameserverMessageOrvanTime message);

    // The minimap that follows the view's floor; null for none.
    void setMinimapViewListener(std::shared_ptr<IMinimapViewListener> pListener);

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

private:
    void setReferencePosition(const TWorldMapCoordinate& position);
    // After the view moved: the minimap follows the player's floor and
    // marks the fields the server sent nothing for.
    void beginMinimapArea();
    // The instance a message describes at a coordinate, or null; a creature
    // record updates or creates its creature and gives its placeholder.
    std::shared_ptr<appearances::TAppearanceInstance>
    makeInstance(const orvan::protobuf::protocol::AppearanceInstance& message, const TWorldMapCoordinate& coordinate);

    std::shared_ptr<TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<TAmbientLightStorage> m_pAmbientLightStorage;
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<effects::TEffectStorage> m_pEffectStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<TWorldMapViewport> m_pViewport;
    std::shared_ptr<creatures::TCreatureProtocolMessageHandler> m_pCreatureHandler;
    std::shared_ptr<IMinimapViewListener> m_pMinimapViewListener;
    TWorldMapCoordinate m_ReferencePosition{10, 8, 7};
};

} // namespace orvan::worldmap
