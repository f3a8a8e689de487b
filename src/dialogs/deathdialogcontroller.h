// The death notice: a few frames after the server reports the own
// character's death, a message tells how the death was judged and offers to
// re-enter the world, to log out, or to re-enter and then open the store at
// the offer that redeems the death.
#pragma once

#include "game/gameprotocolmessagehandler.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <cstdint>
#include <memory>

namespace orvan::game {
class IGameSession;
}

namespace orvan::input {
class IGameAction;
}

namespace orvan::gamewindow {

class TDeathDialogController : public TMessageDialogController
{
    Q_OBJECT

public:
    // Frames between the request and the dialog.
    static constexpr std::int32_t framesBeforeShowing = 5;

    TDeathDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~TDeathDialogController() override;

    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession);
    // Once per frame from the client's before-frame slot.
    void tickPendingDeathDialog();

    [[nodiscard]] bool storeRequested() const { return m_bStoreRequested; }
    [[nodiscard]] std::int32_t pendingFrames() const { return m_PendingFrames; }

signals:

public slots:
    void showDeadMessage(orvan::game::EDeathType DeathType, orvan::game::TFairFightFactor FairFightFactor,
                         bool ApplicableForSubsequentBlessing);
    void onRequestOpenDeathDialog(orvan::game::EDeathType DeathType, orvan::game::TFairFightFactor FairFightFactor,
                                  bool ApplicableForSubsequentBlessing);
    void onLogoutRequested();
    void onButtonClicked(orvan::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier);

private:
    void onWorldEntered();

    std::shared_ptr<orvan::game::IGameSession> m_pSession;
    ::shared::TQtConnectionManager m_Connections;
    bool m_bStoreRequested = false;
    std::int32_t m_PendingFrames = -1;
    orvan::game::EDeathType m_PendingDeathType = orvan::game::EDeathType::Regular;
    orvan::game::TFairFightFactor m_PendingFairFightFactor = 0;
    bool m_bPendingSubsequentBlessing = false;
};

} // namespace orvan::gamewindow
