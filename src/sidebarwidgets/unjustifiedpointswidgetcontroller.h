// The unjustified points widget: how close the player is to the next skull
// for the day, week and month, the current skull and its days left, and the
// open PvP situations, all read from the session.
#pragma once

#include "gamewindowbase/sidebarwidgetcontrollerbase.h"

#include <QString>

#include <memory>

namespace orvan::creatures {
// Forward declarations are enough here, because the header only holds and returns shared pointers
// to these types.
class TCreature;
class TUnjustifiedPointsStorage;
} // namespace orvan::creatures

namespace orvan::gamewindow {

// All properties share one NOTIFY signal, so a single change makes QML read every one of them
// again. That keeps related values, such as a progress and its kill count, from being refreshed
// apart.
class TUnjustifiedPointsWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(float progressDay READ progressDay NOTIFY displayDataChanged)
    Q_PROPERTY(uint fullKillsToNextSkullDay READ fullKillsToNextSkullDay NOTIFY displayDataChanged)
    Q_PROPERTY(float progressWeek READ progressWeek NOTIFY displayDataChanged)
    Q_PROPERTY(uint fullKillsToNextSkullWeek READ fullKillsToNextSkullWeek NOTIFY displayDataChanged)
    Q_PROPERTY(float progressMonth READ progressMonth NOTIFY displayDataChanged)
    Q_PROPERTY(uint fullKillsToNextSkullMonth READ fullKillsToNextSkullMonth NOTIFY displayDataChanged)
    Q_PROPERTY(uint skullDuration READ skullDuration NOTIFY displayDataChanged)
    Q_PROPERTY(uint openPvpSituationCount READ openPvpSituationCount NOTIFY displayDataChanged)
    Q_PROPERTY(QString currentSkullSource READ currentSkullSource NOTIFY displayDataChanged)
    Q_PROPERTY(QString nextSkullSource READ nextSkullSource NOTIFY displayDataChanged)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/unjustifiedpointswidget.qml");

    TUnjustifiedPointsWidgetController(QQuickItem* pGameWindowItem, QQmlEngine* pEngine);
    ~TUnjustifiedPointsWidgetController() override;

    // Accepts null, which clears the display. May be called repeatedly; each call first drops the
    // connections of the previous session.
    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession) override;

    // A fraction, the stored progress times 0.01, and 0 while there are no values.
    float progressDay() const;
    uint fullKillsToNextSkullDay() const;
    float progressWeek() const;
    uint fullKillsToNextSkullWeek() const;
    float progressMonth() const;
    uint fullKillsToNextSkullMonth() const;
    uint skullDuration() const;
    uint openPvpSituationCount() const;
    // Empty unless the player carries one of the two skull marks, whereas nextSkullSource is empty
    // only without a player creature.
    QString currentSkullSource() const;
    QString nextSkullSource() const;

signals:
    // Carries no data; listeners fetch the current values through the getters.
    void displayDataChanged();

public slots:
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

private slots:
    void connectPlayerKillerModeChangedToDisplayDataChanged();
    void onPlayerCreatureAddedToCreatureStorage();

private:
    // Null whenever the session or the creature is absent, so callers test the result before use.
    std::shared_ptr<creatures::TCreature> playerCreature() const;
    bool hasValues() const;

    // Null without a session; the numeric getters go through hasValues before touching it.
    std::shared_ptr<creatures::TUnjustifiedPointsStorage> m_pStorage;
};

} // namespace orvan::gamewindow
