// The analytics selector: one checkable button per hunting analyser and
// tracker, each opening or closing its widget and shown checked while that
// widget is open. The hunting session analyser needs premium; without it
// the button opens the store.
#pragma once

#include "gamewindowbase/sidebarwidgetcontrollerbase.h"

#include <QVariantList>

#include <memory>
#include <set>

namespace orvan::game {
// A forward declaration is enough here, because a shared_ptr member may point to an incomplete
// type.
class TPremiumTimeStorage;
}

namespace orvan::gamewindow {

// QML binds to the properties and calls the invokables, while the window code feeds in the
// session, the premium storage and the visibility reports. Clicks leave through publishGameAction.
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
    // The buttons in order: {"text": id, "kind": widget kind, "premiumOnly"}.
    Q_PROPERTY(QVariantList buttons READ buttons CONSTANT)

public:
    // Being inline, the string is one object for the whole program. It is built during static
    // initialisation, so no controller may be constructed before that.
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/AnalyticsSelectorWidget.qml");

    TAnalyticsSelectorWidgetController(QQuickItem* pGameWindowItem, QQmlEngine* pEngine);
    ~TAnalyticsSelectorWidgetController() override;

    // Null is allowed: it releases the options, after which saving and restoring do nothing.
    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession) override;
    // Independent of the session, so the two setters may be called in either order. Null counts as
    // no premium.
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);
    void setWidgetVisibility(int widgetType, bool visible);

    bool isPremium() const;
    // Each entry's kind is the integer that buttonClicked expects back.
    QVariantList buttons() const;
    bool lootTrackerVisible() const { return isVisible(config::EWidgetType::LootTracker); }
    bool lootAnalyserVisible() const { return isVisible(config::EWidgetType::LootAnalyser); }
    bool wasteAnalyserVisible() const { return isVisible(config::EWidgetType::WasteAnalyser); }
    bool impactAnalyserVisible() const { return isVisible(config::EWidgetType::ImpactAnalyser); }
    bool damageInputAnalyserVisible() const { return isVisible(config::EWidgetType::DamageInputAnalyser); }
    // Progress is stored under the kind XpAnalyser, matching progressAnalyserButtonClicked.
    bool progressAnalyserVisible() const { return isVisible(config::EWidgetType::XpAnalyser); }
    bool huntingSessionAnalyserVisible() const { return isVisible(config::EWidgetType::HuntingSessionAnalyser); }
    bool partyHuntAnalyserVisible() const { return isVisible(config::EWidgetType::PartyHuntAnalyser); }
    bool bossTrackerVisible() const { return isVisible(config::EWidgetType::BossCooldowns); }

    // The named click methods fix the kind and go through buttonClicked, so the premium rule sits
    // in one place.
    Q_INVOKABLE void lootTrackerButtonClicked();
    Q_INVOKABLE void lootAnalyserButtonClicked();
    Q_INVOKABLE void wasteAnalyserButtonClicked();
    Q_INVOKABLE void impactAnalyserButtonClicked();
    Q_INVOKABLE void damageInputAnalyserButtonClicked();
    Q_INVOKABLE void huntingSessionAnalyserButtonClicked();
    Q_INVOKABLE void progressAnalyserButtonClicked();
    Q_INVOKABLE void partyHuntAnalyserButtonClicked();
    Q_INVOKABLE void bossTrackerButtonClicked();
    // The button of a kind: toggles it, or without premium opens the store
    // for a premium-only kind.
    Q_INVOKABLE void buttonClicked(int widgetType);

signals:
    // One signal serves all nine visibility properties, so a single change makes QML read them all
    // again.
    void widgetVisibilityChanged();
    // Fired when the storage reports a change and also when the storage itself is replaced or
    // removed.
    void premiumTimeChanged();

public slots:
    // Takes the kind as a plain integer; one without a button is not recorded.
    void onWidgetVisible(int widgetType);
    void onWidgetHidden(int widgetType);
    // Does nothing until a session has supplied sidebar options.
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

private:
    void toggle(config::EWidgetType type);
    // Reads the recorded state only; it does not ask the widget itself.
    bool isVisible(config::EWidgetType type) const { return m_Visible.count(type) != 0; }

    // Shared ownership keeps the storage alive while its signal is connected here.
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    ::shared::TQtConnectionManager m_PremiumConnections;
    // The open kinds among those with a button.
    std::set<config::EWidgetType> m_Visible;
};

} // namespace orvan::gamewindow
