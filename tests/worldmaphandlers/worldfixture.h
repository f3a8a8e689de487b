// A game world without a session: the map, light, creature and effect
// storages, the instance factory over the generated small set, both
// handlers, and the protocol message queue wired to them as a session
// wires it. Messages come from a server translator over wire bytes.
#pragma once

#include "appearancecategories/specialappearancesforprotocolparsing.h"
#include "coordinates/worldmapcoordinate.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "shared/clock/clockservice.h"
#include "support/settableclockservice.h"

#include <QByteArray>
#include <QJsonObject>
#include <QStringList>

#include <memory>
#include <vector>

namespace orvan::protobuf::protocol {
class GameserverMessage;
}

namespace orvan::appearances {
class TAppearanceInstanceFactory;
}

namespace orvan::creatures {
class TCreatureMovementSpeedCalculator;
class TCreatureProtocolMessageHandler;
class TCreatureStorage;
} // namespace orvan::creatures

namespace orvan::effects {
class TEffectStorage;
}

namespace orvan::worldmap {
class TAmbientLightStorage;
class TWorldMapStorage;
class TWorldMapViewport;
class TWorldmapProtocolMessageHandler;
} // namespace orvan::worldmap

namespace orvan::test {

class TWorldFixture
{
public:
    TWorldFixture();
    ~TWorldFixture();

    // Through the queue, as a session receives them; returns once the queue
    // has emitted them all.
    void deliver(const std::vector<std::shared_ptr<orvan::protobuf::protocol::GameserverMessage>>& messages);

    std::shared_ptr<testsupport::TSettableClockService> m_pClock;
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> m_pSpeedCalculator;
    std::shared_ptr<worldmap::TWorldMapStorage> m_pMap;
    std::shared_ptr<worldmap::TAmbientLightStorage> m_pLight;
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatures;
    std::shared_ptr<effects::TEffectStorage> m_pEffects;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
    std::shared_ptr<worldmap::TWorldMapViewport> m_pViewport;
    std::shared_ptr<creatures::TCreatureProtocolMessageHandler> m_pCreatureHandler;
    std::shared_ptr<worldmap::TWorldmapProtocolMessageHandler> m_pMapHandler;
    std::unique_ptr<protocol::TProtocolMessageQueue> m_pQueue;
};

// Translates a stream of server messages (opcode and body each) one by one.
class TWireMessages
{
public:
    TWireMessages(const QByteArray& wire, const appearances::TObjectTypeCategories& categories);
    ~TWireMessages();

    // Throws what the translator throws.
    std::shared_ptr<orvan::protobuf::protocol::GameserverMessage> next();
    bool atEnd() const;
    // The translator's idea of the player's position after the messages read.
    worldmap::TWorldMapCoordinate currentMapPosition() const;

private:
    struct TState;
    std::unique_ptr<TState> m_pState;
};

// The JSON document of tests/protocol/tools/serverbodies.py (run once).
const QJsonObject& serverBodies();
appearances::TObjectTypeCategories categoriesOf(const QJsonObject& document);
// The wire bytes of each step of the named case, in order.
std::vector<QByteArray> caseSteps(const QJsonObject& document, const QString& name);

// Collects the messages of one logging category while it lives.
class TLogCapture
{
public:
    explicit TLogCapture(const char* category);
    ~TLogCapture();
    QStringList messages(QtMsgType type) const;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);
    QtMessageHandler m_Previous = nullptr;
};

} // namespace orvan::test
