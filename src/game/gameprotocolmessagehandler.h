// The server messages about the game session as a whole: login success with
// the movement timing, the world type and PvP-frame hint, the session's end,
// the start of a session dump, the pending state that the client answers with
// the request to enter the world, death, inspection lists, the outfit
// memorial and the spell data modifications. Turns them into session signals
// and dialog requests, and sends the enter-world and inspect-object requests.
#pragma once

#include "game/gamesession.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace shared {
class IClockService;
}

namespace orvan::protobuf::protocol {
class GameserverMessageLoginSuccess;
class GameserverMessageSessionEndInformation;
class GameserverMessageSessionDumpStart;
class GameserverMessagePendingStateEntered;
class GameserverMessageDead;
class GameserverMessageInspectionList;
class GameserverMessageOutfitMemorial;
class GameserverMessageSpellDataModification;
class GameclientMessageEnterWorld;
class GameclientMessageInspectObject;
class InspectObjectInformation;
} // namespace orvan::protobuf::protocol

namespace orvan::appearances {
class TAppearanceInstance;
class TAppearanceInstanceFactory;
} // namespace orvan::appearances

namespace orvan::creatures {
class TCreatureMovementSpeedCalculator;
}

namespace orvan::input {
class IGameActionContext;
}

namespace orvan::game {

class TSpellInfoStorage;

// The death dialog's texts: "death_dialog_regular_death",
// "death_dialog_unfair_death", "death_dialog_adventurers_blessing",
// "death_dialog_no_penalty".
enum class EDeathType : int {
    Regular = 0,
    // The fair-fight factor applies.
    Unfair = 1,
    AdventurersBlessing = 2,
    NoPenalty = 3,
};

// A percentage.
using TFairFightFactor = std::uint8_t;

enum class EInspectionListWindow : int {
    InspectionWindow = 0,
    CyclopediaItemInformation = 1,
};

// One inspected object.
struct TInspectObjectData
{
    static constexpr std::int32_t noInventoryPosition = 99;

    QString m_Name;
    // 1 to 13 (head … blessings), or noInventoryPosition.
    std::int32_t m_InventoryPosition = noInventoryPosition;
    std::vector<std::pair<QString, QString>> m_Details;
    // May be empty.
    std::shared_ptr<appearances::TAppearanceInstance> m_pAppearanceInstance;
    // The count of a cumulative object above 1, else empty.
    QString m_CountText;
    std::vector<std::uint32_t> m_NumberList;
};

// One inspected object from the server's description: the object (or else
// the outfit) as an instance, its stack count, slot (99 when none is given),
// details and imbuements. A slot outside 1 to 13 throws "unhandled enum
// value".
TInspectObjectData inspectObjectDataFromMessage(const orvan::protobuf::protocol::InspectObjectInformation& information,
                                                appearances::TAppearanceInstanceFactory& factory, qint64 nowMs);

// What the outfit-memorial dialog shows: costs and owners of the golden and
// the token outfits.
struct TOutfitMemorialData
{
    std::uint32_t m_BaseGoldenOutfitCost = 0;
    std::uint32_t m_OneAddonGoldenOutfitCost = 0;
    std::uint32_t m_FullGoldenOutfitCost = 0;
    QStringList m_BaseGoldenOutfitOwners;
    QStringList m_OneAddonGoldenOutfitOwners;
    QStringList m_FullGoldenOutfitOwners;
    std::uint32_t m_BaseTokenOutfitSilverTokens = 0;
    std::uint32_t m_BaseTokenOutfitGoldTokens = 0;
    std::uint32_t m_OneAddonTokenOutfitSilverTokens = 0;
    std::uint32_t m_OneAddonTokenOutfitGoldTokens = 0;
    std::uint32_t m_FullTokenOutfitSilverTokens = 0;
    std::uint32_t m_FullTokenOutfitGoldTokens = 0;
    QStringList m_BaseTokenOutfitOwners;
    QStringList m_OneAddonTokenOutfitOwners;
    QStringList m_FullTokenOutfitOwners;
};

class TGameProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    // The spell information storage is not owned and must outlive the
    // handler.
    TGameProtocolMessageHandler(std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> pSpeedCalculator,
                                std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory,
                                std::shared_ptr<::shared::IClockService> pClock, TSpellInfoStorage* pSpellInfoStorage,
                                QObject* pParent = nullptr);
    ~TGameProtocolMessageHandler() override;

    // The queue's receivers, connected by member pointer (plain members, so
    // the messages stay forward-declared). Each catches at its border: a
    // failure is logged with the message kind, what was emitted before stays
    // emitted, and the next message is handled as usual.
    virtual void handleLoginSuccessMessage(orvan::protobuf::protocol::GameserverMessageLoginSuccess message);
    virtual void
    handleSessionEndInformationMessage(orvan::protobuf::protocol::GameserverMessageSessionEndInformation message);
    virtual void handleSessionDumpStartMessage(orvan::protobuf::protocol::GameserverMessageSessionDumpStart message);
    virtual void
    handlePendingStateEnteredMessage(orvan::protobuf::protocol::GameserverMessagePendingStateEntered message);
    virtual void handleDeadMessage(orvan::protobuf::protocol::GameserverMessageDead message);
    virtual void handleInspectionListMessage(orvan::protobuf::protocol::GameserverMessageInspectionList message);
    virtual void handleOutfitMemorialMessage(orvan::protobuf::protocol::GameserverMessageOutfitMemorial message);
    virtual void
    handleSpellDataModificationMessage(orvan::protobuf::protocol::GameserverMessageSpellDataModification message);

    // Called by the inspect-object dialog: the object at the context's
    // position. A context without a protocol position is logged and sends
    // nothing.
    void sendInspectObjectForContext(const input::IGameActionContext& context);

    bool isEnterWorldAllowed() const { return m_EnterWorldAllowed; }

public slots:
    // The death dialog's accept: allows entering the world again and asks
    // for it.
    virtual void emitSendEnterWorldMessage();

signals:
    void sendEnterWorldMessage(const orvan::protobuf::protocol::GameclientMessageEnterWorld& message);
    void sendInspectObject(const orvan::protobuf::protocol::GameclientMessageInspectObject& message);
    void loginSuccess();
    void sessionEndInformation(orvan::game::ESessionEndInformation reason);
    void requestOpenDeathDialog(orvan::game::EDeathType deathType, orvan::game::TFairFightFactor fairFightFactor,
                                bool applicableForSubsequentBlessing);
    void deadMessage();
    void settingHintsFromServer(bool canChangePvPFrameSetting);
    void worldTypeReceived(orvan::game::EWorldType worldType);
    void inspectObjectDataReceived(std::vector<orvan::game::TInspectObjectData> inspectObjectList,
                                   orvan::game::EInspectionListWindow clientWindow);
    void requestOpenInspectPlayerDialog(std::vector<orvan::game::TInspectObjectData> inspectObjectList,
                                        std::uint32_t inspectedPlayerID);
    void requestOpenOutfitMemorialDialog(orvan::game::TOutfitMemorialData outfitMemorialData);

private:
    void applyMovementTiming(std::uint32_t beat, double a, double b, double c);
    TInspectObjectData
    toInspectObjectData(const orvan::protobuf::protocol::InspectObjectInformation& information) const;

    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> m_pSpeedCalculator;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
    std::shared_ptr<::shared::IClockService> m_pClock;
    TSpellInfoStorage* m_pSpellInfoStorage;
    // False between a death and the player's acceptance of it.
    bool m_EnterWorldAllowed = true;
};

} // namespace orvan::game

Q_DECLARE_METATYPE(orvan::game::EDeathType)
Q_DECLARE_METATYPE(orvan::game::EInspectionListWindow)
Q_DECLARE_METATYPE(orvan::game::TInspectObjectData)
Q_DECLARE_METATYPE(std::vector<orvan::game::TInspectObjectData>)
Q_DECLARE_METATYPE(orvan::game::TOutfitMemorialData)
