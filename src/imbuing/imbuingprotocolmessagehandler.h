// Imbuing's link to the game server: the dialog refresh, the result texts,
// the closing of the dialog and the durations of the equipped items become
// storage writes and signals; the dialog's and the tracker's requests become
// client messages.
#pragma once

#include "protobuf/protocol/gameclient_progress.pb.h"
#include "protobuf/protocol/gameclient_stash.pb.h"
#include "protobuf/protocol/gameserver_dialogs.pb.h"
#include "protobuf/protocol/gameserver_imbuing.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

namespace shared {
class IClockService;
}

namespace orvan::appearances {
class TAppearanceInstanceFactory;
}

namespace orvan::imbuing {

class TImbuingStorage;
class TImbuementDurationsStorage;

// The slots take in server messages, the public methods send requests, and signals carry both
// onwards, so neither the dialog nor the message queue has to be known here.
class TImbuingProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    // Takes a share of each component, so they live at least as long as the handler.
    TImbuingProtocolMessageHandler(std::shared_ptr<TImbuingStorage> pImbuingStorage,
                                   std::shared_ptr<TImbuementDurationsStorage> pDurationsStorage,
                                   std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory,
                                   std::shared_ptr<::shared::IClockService> pClock);
    ~TImbuingProtocolMessageHandler() override;

    // Slot index 0-based.
    void applyImbuement(std::uint8_t slot, std::uint32_t imbuementId, bool useProtectionCharm);
    // The slot index counts from 0, as in applyImbuement.
    void applyClearingCharm(std::uint8_t slot);
    void closeImbuingDialog();
    // Sends the wanted state rather than a toggle, so repeating a call asks for the same thing.
    // Durations already stored stay until the next durations message.
    void trackImbuements(bool on);

signals:
    // By the time this is emitted, TImbuingStorage already holds the new data.
    void requestShowOrRefreshImbuingDialog();
    void requestCloseImbuingDialog();
    // Carries the server's text unchanged, for failures as well as successes; the kind of result
    // is not passed on.
    void requestShowResultDialog(QString ResultMessage);
    // The message in this and the other send signals lives only during the emission, so a directly
    // connected receiver must not keep the reference.
    void sendApplyImbuement(const orvan::protobuf::protocol::GameclientMessageApplyImbuement& ApplyImbuementMessage);
    void sendApplyClearingCharm(
        const orvan::protobuf::protocol::GameclientMessageApplyClearingCharm& ApplyClearingCharmMessage);
    void sendCloseImbuingDialog(
        const orvan::protobuf::protocol::GameclientMessageCloseImbuingDialog& CloseImbuingDialogCharmMessage);
    void sendTrackImbuementsMessage(const orvan::protobuf::protocol::GameclientMessageTrackImbuements& Message);

public slots:
    void
    handleImbuingDialogRefreshMessage(const orvan::protobuf::protocol::GameserverMessageImbuingDialogRefresh& message);
    void handleShowMessageDialogMessage(const orvan::protobuf::protocol::GameserverMessageShowMessageDialog& message);
    void handleCloseImbuingDialogMessage(const orvan::protobuf::protocol::GameserverMessageCloseImbuingDialog& message);
    void handleDeadMessage(const orvan::protobuf::protocol::GameserverMessageDead& message);
    void handleImbuementDurationsMessage(const orvan::protobuf::protocol::GameserverMessageImbuementDurations& Message);

private:
    // The two apply methods do the actual work of their slots and may throw; call them only from
    // inside the slots' exception wrapper.
    void applyRefresh(const orvan::protobuf::protocol::GameserverMessageImbuingDialogRefresh& message);
    void applyDurations(const orvan::protobuf::protocol::GameserverMessageImbuementDurations& message);

    // Written by applyRefresh only; the handler never reads it back.
    std::shared_ptr<TImbuingStorage> m_pImbuingStorage;
    // Written by applyDurations only, and always as a complete list.
    std::shared_ptr<TImbuementDurationsStorage> m_pDurationsStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
    std::shared_ptr<::shared::IClockService> m_pClock;
};

} // namespace orvan::imbuing
