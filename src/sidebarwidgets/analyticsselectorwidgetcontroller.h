// The analytics selector: one checkable button per hunting analyser and
// tracker, each opening or closing its widget and shown checked while that
// widget is open. The hunting session analyser needs premium; without it
// the button opens the store.
#pragma once

#include "gamewindowbase/sidebarwidgetcontrollerbase.h"

#include <memory>

namespace orvan::game {
class TPremiumTimeStorage;
}

namespace orvan::gamewindow {

class TAnalyticsSelectorWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumTimeChanged)
    Q_PROPERTY(bool lootTrackerVisible READ lootTrackerVisible NOTIFY widgetVisibilityChanged)
    Q_PROPERTY(bool lootAnalyserVisible READ lootAnalyserVisible NOTIFY widgetVisibilityChanged)
    Q_PROPERTY(bool wasteAnalyserVisible READ wasteAnalyserVisible NOTIFY widgetVisibilityChanged)
    Q_PROPERTY(bool impactAnalyserVisible READ impactAnalyserVisible NOTIFY widgetVisibilityChanged)
    Q_PROPERTY(bool damageInputAnalyserVisible READ damageInputAnalyserVisible NOTIFY widgetVisibilityChanged)
    Q_PROPERTY(bool progressAnalyserVisible READ progressAnalyserVisible NOTIFY widgetVisibilityChanged)
    Q_PROPERTY(bool huntingSessionAnalyserVisible READ huntingSessionAnalyserVisible NOTIFY widgetVisibilityChanged)
    Q_PROPERTY(bool partyHuntAnalyserVisible READ partyHuntAnalyserVisible NOTIFY widgetVisibilityChanged)
    Q_PROPERTY(bool bossTrackerVisible READ bossTrackerVisible NOTIFY widgetVisibilityChanged)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/AnalyticsSelectorWidget.qml");

    TAnalyticsSelectorWidgetController(QQuickItem* pGameWindowItem, QQmlEngine* pEngine);
    ~TAnalyticsSelectorWidgetController() override;

    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession) override;
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);
    void setWidgetVisibility(int widgetType, bool visible);

    bool isPremium() const;
    bool lootTrackerVisible() const { return m_bLootTracker; }
    bool lootAnalyserVisible() const { return m_bLootAnalyser; }
    bool wasteAnalyserVisible() const { return m_bWasteAnalyser; }
    bool impactAnalyserVisible() const { return m_bImpactAnalyser; }
    bool damageInputAnalyserVisible() const { return m_bDamageInputAnalyser; }
    bool progressAnalyserVisible() const { return m_bProgressAnalyser; }
    bool huntingSessionAnalyserVisible() const { return m_bHuntingSessionAnalyser; }
    bool partyHuntAnalyserVisible() const { return m_bPartyHuntAnalyser; }
    bool bossTrackerVisible() const { return m_bBossTracker; }

    Q_INVOKABLE void lootTrackerButtonClicked();
    Q_INVOKABLE void lootAnalyserButtonClicked();
    Q_INVOKABLE void wasteAnalyserButtonClicked();
    Q_INVOKABLE void impactAnalyserButtonClicked();
    Q_INVOKABLE void damageInputAnalyserButtonClicked();
    Q_INVOKABLE void huntingSessionAnalyserButtonClicked();
    Q_INVOKABLE void progressAnalyserButtonClicked();
    Q_INVOKABLE void partyHuntAnalyserButtonClicked();
    Q_INVOKABLE void bossTrackerButtonClicked();

signals:
    void widgetVisibilityChanged();
    void premiumTimeChanged();

public slots:
    void onWidgetVisible(int widgetType);
    void onWidgetHidden(int widgetType);
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

private:
    void toggle(config::EWidgetType type);

    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    ::shared::TQtConnectionManager m_PremiumConnections;
    bool m_bLootTracker = false;
    bool m_bLootAnalyser = false;
    bool m_bWasteAnalyser = false;
    bool m_bImpactAnalyser = false;
    bool m_bDamageInputAnalyser = false;
    bool m_bProgressAnalyser = false;
    bool m_bHuntingSessionAnalyser = false;
    bool m_bPartyHuntAnalyser = false;
    bool m_bBossTracker = false;
};

} // namespace orvan::gamewindow
