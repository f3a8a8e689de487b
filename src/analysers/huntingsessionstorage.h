// The hunting session: when it began, a tick once a second that moves the
// shown session length on, the kills per monster name, and the per-character
// choice whether base experience is shown (part "huntingsessionanalyser").
// Its other figures live in the progress, loot-and-waste and impact
// storages; resetting the session also resets the progress.
#pragma once

#include "analysers/huntinganalyser.h"
#include "config/characterconfigurationbase.h"
#include "shared/timeunits/timeunits.h"

#include <QString>

#include <map>
#include <memory>

namespace orvan::cyclopedia {

class TProgressStorage;

class THuntingSessionStorage : public config::ICharacterConfigurationBase, public IHuntingAnalyser
{
    Q_OBJECT

public:
    using TKilledMonsters = std::map<QString, int>;

    explicit THuntingSessionStorage(std::shared_ptr<TProgressStorage> pProgress, QObject* parent = nullptr);
    ~THuntingSessionStorage() override;

    // "huntingsessionanalyser".
    QString configurationKey() const override;
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& object) override;
    // A file that does not read stays as the player left it.
    bool keepsUnreadableFileInPlace() const override { return true; }

    virtual void update(::shared::TMilliseconds now);
    void advanceToFrame(::shared::TMilliseconds frameTime) override { update(frameTime); }
    void resetHunt() override { reset(); }
    void addKill(const QString& monsterName);
    void reset();

    ::shared::TMilliseconds sessionStart() const { return m_SessionStart; }
    ::shared::TMilliseconds nextTick() const { return m_NextTick; }
    // Whole minutes from the start to the next tick.
    qint64 sessionLengthMinutes() const { return (m_NextTick - m_SessionStart) / 60000; }
    const TKilledMonsters& killedMonsters() const { return m_KilledMonsters; }
    bool showBaseXp() const { return m_ShowBaseXp; }
    void setShowBaseXp(bool show) { setStoredChoice(m_ShowBaseXp, show); }

signals:
    void sessionLengthChanged();
    void experienceChanged();
    void killedMonstersChanged();

private:
    std::shared_ptr<TProgressStorage> m_pProgress;
    ::shared::TMilliseconds m_SessionStart = 0;
    ::shared::TMilliseconds m_NextTick = 0;
    TKilledMonsters m_KilledMonsters;
    bool m_ShowBaseXp = false;
};

} // namespace orvan::cyclopedia
