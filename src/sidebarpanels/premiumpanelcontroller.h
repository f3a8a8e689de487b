// The premium panel, last of the fixed panels of the first right sidebar: it
// advertises what a premium account offers, with the features the server
// asks to show. Shown to accounts without premium and to those whose premium
// ends within three days; its maximise button lights up for a while when new
// features arrive or the store points at an offer.
#pragma once

#include "game/premiumprotocolmessagehandler.h"
#include "input/storeopenparameters.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include "gamewindowbase/sidebarpanelcontrollerbase.h"

#include <QList>
#include <QMetaObject>
#include <QTimer>

#include <map>
#include <memory>
#include <vector>

namespace orvan::config {
class TClientOptions;
}
namespace orvan::game {
class TPremiumTimeStorage;
}
namespace orvan::input {
class IGameAction;
}

namespace orvan::gamewindow {

class TPremiumPanelController : public TSidebarPanelControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> premiumMessages READ premiumMessages NOTIFY premiumMessagesChanged)
    Q_PROPERTY(bool isMaximized READ isMaximized NOTIFY maximziedChanged)
    Q_PROPERTY(bool highlightMaximizeButton READ highlightMaximizeButton NOTIFY highlightMaximizeButtonChanged)

public:
    inline static const QString panelUrl = QStringLiteral("qrc:/qml/PremiumPanel.qml");
    static constexpr int togglePremiumPanelActionType = 71;
    static constexpr int featureListHighlightMs = 5000;
    static constexpr int storeDeeplinkHighlightMs = 600000;

    explicit TPremiumPanelController(std::shared_ptr<orvan::config::TClientOptions> pClientOptions);
    ~TPremiumPanelController() override;

    void setPanelQuickItem(QQuickItem* pItem) override;
    void releasePanelQuickItem() override;
    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession);
    void setPremiumTimeStorage(std::shared_ptr<orvan::game::TPremiumTimeStorage> pStorage);

    QList<QObject*> premiumMessages() const { return m_PremiumMessages; }
    bool isMaximized() const { return m_bMaximized; }
    bool highlightMaximizeButton() const { return m_bHighlightMaximizeButton; }
    // The highlight timer's remaining time; -1 while it does not run.
    int highlightRemainingMs() const { return m_HighlightTimer.isActive() ? m_HighlightTimer.remainingTime() : -1; }
    // Whether the account should see the panel at a session start.
    bool shouldShow() const;

    Q_INVOKABLE void maximizePanel() { setMaximized(true); }
    Q_INVOKABLE void minimizePanel() { setMaximized(false); }

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void premiumMessagesChanged();
    void maximziedChanged();
    void highlightMaximizeButtonChanged();
    void isVisibleChanged(bool Visible);

public slots:
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void onNewPremiumFeatureList(std::vector<orvan::game::EPremiumFeature> features);
    void onStoreDeeplinkChanged(orvan::store::TStoreOpenParameters parameters);
    void stopHighlight();
    void onPremiumTimeChanged();
    void onIsVisibleChanged();

private:
    void setMaximized(bool maximized);
    void highlightFor(int milliseconds);
    bool itemVisible() const;

    std::shared_ptr<orvan::config::TClientOptions> m_pClientOptions;
    std::map<orvan::game::EPremiumFeature, std::shared_ptr<orvan::game::TPremiumMessage>> m_MessagesByFeature;
    std::shared_ptr<orvan::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_SessionConnections;
    std::shared_ptr<orvan::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    QList<QObject*> m_PremiumMessages;
    bool m_bMaximized = false;
    bool m_bHighlightMaximizeButton = false;
    QTimer m_HighlightTimer;
    QMetaObject::Connection m_ItemVisibleConnection;
};

} // namespace orvan::gamewindow
