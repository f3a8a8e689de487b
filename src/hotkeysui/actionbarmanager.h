// The action bars of one place of the game window (bottom, left or right):
// which of its three bars exist, the place's lock, the toggle actions, and
// the game session and frame time handed down to the bars. One manager per
// place lives as long as the client; the numbering is that of the base.
#pragma once

#include "hotkeys/actionbarnumbering.h"
#include "shared/qtconnection/qtconnectionmanager.h"
#include "shared/timeunits/timeunits.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class QQmlEngine;
class QQuickItem;

namespace orvan::chat {
class TChatModeManager;
}
namespace orvan::config {
class TClientOptions;
}
namespace orvan::game {
class IGameSession;
class TPassiveAbilityInfoStorage;
class TSpellInfoStorage;
} // namespace orvan::game
namespace orvan::input {
class IGameAction;
class TEventFilterManager;
} // namespace orvan::input

namespace orvan::gamewindow {

class TActionBarController;

class TActionBarManager : public QObject, public TActionBarNumbering
{
    Q_OBJECT
    Q_PROPERTY(uint actionBarCount READ actionBarCount NOTIFY numberOfActionBarsChanged)
    Q_PROPERTY(bool locked READ isLocked NOTIFY lockedChanged)

public:
    static constexpr quint32 buttonsPerBar = 50;

    // `pContainerItem` is the place's container ("bottomActionBars", ...);
    // std::invalid_argument for a position other than 0, 1 or 2. The
    // storages must outlive the manager.
    TActionBarManager(QQuickItem* pContainerItem, QQmlEngine* pEngine, QQuickItem* pGameWindowItem,
                      std::shared_ptr<config::TClientOptions> pClientOptions,
                      std::shared_ptr<chat::TChatModeManager> pChatModeManager,
                      std::shared_ptr<input::TEventFilterManager> pEventFilterManager,
                      game::TSpellInfoStorage* pSpellInfoStorage,
                      game::TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage, quint32 position);
    ~TActionBarManager() override;

    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    void updateWithTimestamp(::shared::TMilliseconds timestamp);

    quint32 position() const { return m_Position; }
    uint actionBarCount() const { return static_cast<uint>(m_Bars.size()); }
    bool isLocked() const;
    // The bars in order of creation.
    const std::vector<std::shared_ptr<TActionBarController>>& actionBars() const { return m_Bars; }

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void numberOfActionBarsChanged();
    void lockedChanged();

public slots:
    void restoreLastAktionBarConfiguration();
    void onActionBarsOptionsChanged();
    void onLockButtonClicked();
    void setFirstVisibleButtonIdCanBeSaved(bool CanBeSaved);
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

private:
    void createActionBar(TActionBarID actionBarId);
    void removeActionBar(TActionBarID actionBarId);
    void toggleOption(config::EClientOption option);

    ::shared::TQtConnectionManager m_Connections;
    QPointer<QQuickItem> m_pContainerItem;
    QQmlEngine* m_pEngine;
    QPointer<QQuickItem> m_pGameWindowItem;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<chat::TChatModeManager> m_pChatModeManager;
    std::shared_ptr<input::TEventFilterManager> m_pEventFilterManager;
    game::TSpellInfoStorage* m_pSpellInfoStorage;
    game::TPassiveAbilityInfoStorage* m_pPassiveAbilityInfoStorage;
    quint32 m_Position;
    bool m_bVertical;
    const TActionBarTable& m_BarTable;
    bool m_bFirstVisibleButtonIdCanBeSaved = true;
    std::vector<std::shared_ptr<TActionBarController>> m_Bars;
    std::shared_ptr<game::IGameSession> m_pGameSession;
};

} // namespace orvan::gamewindow
