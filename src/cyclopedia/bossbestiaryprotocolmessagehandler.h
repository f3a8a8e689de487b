// The bosstiary's, the boss slots' and the boss tracker's side of the game
// protocol: turns the server's messages into the records of the bosstiary
// and boss tracker storages, passes the bosstiary button's highlight and the
// podium notice on, and carries the pages' three requests.
#pragma once

#include "cyclopedia/monsterrace.h"

#include <QObject>

#include <memory>

namespace orvan::protobuf::protocol {
class GameclientMessageEditBossSlot;
class GameclientMessageOpenBossSlots;
class GameclientMessageOpenBosstiary;
class GameserverMessageBossSlots;
class GameserverMessageBossTracking;
class GameserverMessageBosstiary;
class GameserverMessageBosstiaryHighlight;
class GameserverMessageBosstiaryStaticData;
class GameserverMessageShowMessageDialog;
} // namespace orvan::protobuf::protocol

namespace orvan::input {
class IGameAction;
}

namespace orvan::cyclopedia {
class TMonsterRaceStorage;
}

namespace orvan::bossbestiary {

class TBossTrackerStorage;
class TBosstiaryStorage;

class TBossBestiaryProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TBossBestiaryProtocolMessageHandler(std::shared_ptr<cyclopedia::TMonsterRaceStorage> pMonsterRaceStorage,
                                        std::shared_ptr<TBossTrackerStorage> pBossTrackerStorage,
                                        std::shared_ptr<TBosstiaryStorage> pBosstiaryStorage,
                                        QObject* pParent = nullptr);
    ~TBossBestiaryProtocolMessageHandler() override;

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void sendEditBossSlot(const orvan::protobuf::protocol::GameclientMessageEditBossSlot& EditBossSlotMessage);
    void sendOpenBossSlots(const orvan::protobuf::protocol::GameclientMessageOpenBossSlots& OpenBossSlotsMessage);
    void sendOpenBosstiary(const orvan::protobuf::protocol::GameclientMessageOpenBosstiary& OpenBosstiaryMessage);
    void requestBosstiaryButtonHighlight(orvan::cyclopedia::TMonsterRaceID BossRaceID);

public slots:
    // Each slot catches what its message throws (a rarity or grade outside
    // its table) and logs it with the message kind; the storages then keep
    // what they held, since a record is built whole before it is stored.
    void handleBossTrackingMessage(const orvan::protobuf::protocol::GameserverMessageBossTracking& message);
    void handleBosstiaryHighlightMessage(const orvan::protobuf::protocol::GameserverMessageBosstiaryHighlight& message);
    void
    handleBosstiaryStaticDataMessage(const orvan::protobuf::protocol::GameserverMessageBosstiaryStaticData& message);
    void handleBosstiaryMessage(const orvan::protobuf::protocol::GameserverMessageBosstiary& message);
    void handleBossSlotsMessage(const orvan::protobuf::protocol::GameserverMessageBossSlots& message);
    // Only the podium notice (dialog type 60); other areas take the rest.
    void handleShowMessageDialogMessage(const orvan::protobuf::protocol::GameserverMessageShowMessageDialog& message);

public:
    // The same work without the border, for callers that want the error.
    void readBosstiary(const orvan::protobuf::protocol::GameserverMessageBosstiary& message);
    void readBossSlots(const orvan::protobuf::protocol::GameserverMessageBossSlots& message);

    // The pages' requests: an empty message opens, a race 0 empties a slot
    // (1 the first slot, 2 the second).
    void requestOpenBosstiary();
    void requestOpenBossSlots();
    void requestEditBossSlot(std::uint32_t slot, std::uint32_t raceId);

private:
    std::shared_ptr<cyclopedia::TMonsterRaceStorage> m_pMonsterRaceStorage;
    std::shared_ptr<TBossTrackerStorage> m_pBossTrackerStorage;
    std::shared_ptr<TBosstiaryStorage> m_pBosstiaryStorage;
};

} // namespace orvan::bossbestiary
