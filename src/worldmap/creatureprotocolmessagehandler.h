// Turns the game server's creature messages into changes of the creature
// storage and its creatures: creates and replaces creatures, copies what a
// creature record carries, builds outfits and mounts, applies marks, clears
// targets, and starts the walk of a creature the server moves. It moves
// creatures through the world-map storage, so it sits with the map.
#pragma once

#include "coordinates/worldmapcoordinate.h"

#include <QObject>

#include <memory>

namespace shared {
class IClockService;
}

namespace orvan::protobuf::protocol {
class CreatureData;
class GameserverMessageLoginSuccess;
class GameserverMessageSessionDumpStart;
class GameserverMessageMoveCreature;
class GameserverMessageCreatureUpdate;
class GameserverMessageCreatureOutfit;
class GameserverMessageCreatureHealth;
class GameserverMessageCreatureSpeed;
class GameserverMessageCreatureSkull;
class GameserverMessageCreatureParty;
class GameserverMessageInspectionState;
class GameserverMessageCreatureUnpass;
class GameserverMessageCreatureMarks;
class GameserverMessageCreatureData;
class GameserverMessageCreatureLight;
class GameserverMessageClearTarget;
} // namespace orvan::protobuf::protocol

namespace orvan::appearances {
class TAppearanceInstanceFactory;
}

namespace orvan::worldmap {
class TWorldMapStorage;
} // namespace orvan::worldmap

namespace orvan::creatures {

class TCreature;
class TCreatureStorage;

class TCreatureProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TCreatureProtocolMessageHandler(std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage,
                                    std::shared_ptr<TCreatureStorage> pCreatureStorage,
                                    std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory,
                                    std::shared_ptr<::shared::IClockService> pClock, QObject* pParent = nullptr);
    ~TCreatureProtocolMessageHandler() override;

    // Every field the record has, in the record's order; a vocation outside
    // the client's table throws std::runtime_error "unhandled enum value"
    // after the fields before it are applied.
    virtual void applyCreatureData(TCreature& creature, const orvan::protobuf::protocol::CreatureData& record);
    virtual void applyOutfit(const orvan::protobuf::protocol::CreatureData& record, TCreature& creature);
    virtual void applyMount(const orvan::protobuf::protocol::CreatureData& record, TCreature& creature);

    // Creates (replacing the record's replaced creature) or updates the
    // creature of the record. An update of an unknown creature is logged and
    // skipped; failures of applyCreatureData propagate to the caller.
    virtual void updateOrCreateCreatureFromProtobuf(const orvan::protobuf::protocol::CreatureData& record);

    // The queue's receivers (connected by member pointer; plain members, so
    // that the messages stay forward-declared) catch at their border: a
    // failure is logged with the message kind and the next message is
    // handled as usual.
    virtual void handleMoveCreatureMessage(orvan::protobuf::protocol::GameserverMessageMoveCreature message);
    virtual void setPlayerIdFromLoginSuccess(orvan::protobuf::protocol::GameserverMessageLoginSuccess message);
    virtual void setPlayerIdFromSessionDumpStart(orvan::protobuf::protocol::GameserverMessageSessionDumpStart message);
    virtual void handleCreatureDataMessage(orvan::protobuf::protocol::GameserverMessageCreatureUpdate message);
    virtual void handleCreatureDataMessage(orvan::protobuf::protocol::GameserverMessageCreatureOutfit message);
    virtual void handleCreatureDataMessage(orvan::protobuf::protocol::GameserverMessageCreatureHealth message);
    virtual void handleCreatureDataMessage(orvan::protobuf::protocol::GameserverMessageCreatureSpeed message);
    virtual void handleCreatureDataMessage(orvan::protobuf::protocol::GameserverMessageCreatureSkull message);
    virtual void handleCreatureDataMessage(orvan::protobuf::protocol::GameserverMessageCreatureParty message);
    virtual void handleCreatureDataMessage(orvan::protobuf::protocol::GameserverMessageInspectionState message);
    virtual void handleCreatureDataMessage(orvan::protobuf::protocol::GameserverMessageCreatureUnpass message);
    virtual void handleCreatureMarksMessage(orvan::protobuf::protocol::GameserverMessageCreatureMarks message);
    virtual void handleCreatureDataMessage(orvan::protobuf::protocol::GameserverMessageCreatureData message);
    virtual void handleCreatureDataMessage(orvan::protobuf::protocol::GameserverMessageCreatureLight message);
    virtual void handleClearTargetMessage(orvan::protobuf::protocol::GameserverMessageClearTarget message);

private:
    // The move itself; throws std::runtime_error for an unknown creature or
    // one without a placeholder.
    void moveCreature(const orvan::protobuf::protocol::GameserverMessageMoveCreature& message);
    template <class TMessage>
    void handleRecordOf(const TMessage& message, const char* kind);

    std::shared_ptr<worldmap::TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
    std::shared_ptr<::shared::IClockService> m_pClock;
};

} // namespace orvan::creatures
