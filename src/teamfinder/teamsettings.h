// What the player types into the team finder's forms: a start time chosen as
// a local hour and minute (or "immediately"), and the settings of the team
// being assembled, with their checks and their conversion to the record.
#pragma once

#include "teamfinder/teamfinderrecords.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace shared {
class IClockService;
}

namespace orvan::teamfinder {

class TTeamStartTimeManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString localDateString READ localDateString NOTIFY timeChanged)
    Q_PROPERTY(QString localTimeString READ localTimeString NOTIFY timeChanged)
    Q_PROPERTY(QString serverTimeString READ serverTimeString NOTIFY timeChanged)
    Q_PROPERTY(int hour READ hour NOTIFY timeChanged)
    Q_PROPERTY(int minute READ minute NOTIFY timeChanged)
    Q_PROPERTY(bool startImmediately READ startImmediately WRITE setStartImmediately NOTIFY timeChanged)

public:
    // Without a clock the system's is read.
    explicit TTeamStartTimeManager(std::shared_ptr<::shared::IClockService> pClock = nullptr,
                                   QObject* parent = nullptr);
    ~TTeamStartTimeManager() override;

    void setClock(std::shared_ptr<::shared::IClockService> pClock);

    // The next occurrence of the local wall-clock time; a negative hour or
    // minute clears the time. Announces every time.
    Q_INVOKABLE void setTime(int Hour, int Minute);

    QString localDateString() const;
    QString localTimeString() const;
    QString serverTimeString() const;
    int hour() const;
    int minute() const;
    bool startImmediately() const { return m_StartImmediately; }
    void setStartImmediately(bool value);

public slots:
    // 1 with "immediately", else the chosen time (0 for none).
    quint32 getStartTime() const;
    // 1 is kept as 0; the immediately flag stays.
    void setStartTime(const quint32& StartTime);

signals:
    void timeChanged();

private:
    std::shared_ptr<::shared::IClockService> m_pClock;
    quint32 m_StartTime = 0;
    bool m_StartImmediately = true;
};

class TTeamSettings : public QObject
{
    Q_OBJECT
    // Each value has its own signal: a field bound to one value is not set
    // back to it when another value changes, so it keeps what was typed.
    Q_PROPERTY(QString minLevel READ minLevel WRITE setMinLevel NOTIFY minLevelChanged)
    Q_PROPERTY(QString maxLevel READ maxLevel WRITE setMaxLevel NOTIFY maxLevelChanged)
    Q_PROPERTY(QString teamSize READ teamSize WRITE setTeamSize NOTIFY teamSizeChanged)
    Q_PROPERTY(QString freeSlots READ freeSlots WRITE setFreeSlots NOTIFY freeSlotsChanged)
    Q_PROPERTY(bool druidNeeded READ druidNeeded WRITE setDruidNeeded NOTIFY vocationsChanged)
    Q_PROPERTY(bool knightNeeded READ knightNeeded WRITE setKnightNeeded NOTIFY vocationsChanged)
    Q_PROPERTY(bool paladinNeeded READ paladinNeeded WRITE setPaladinNeeded NOTIFY vocationsChanged)
    Q_PROPERTY(bool sorcererNeeded READ sorcererNeeded WRITE setSorcererNeeded NOTIFY vocationsChanged)
    Q_PROPERTY(bool includeParty READ includeParty WRITE setIncludeParty NOTIFY includePartyChanged)
    Q_PROPERTY(QObject* startTimeManager READ startTimeManager CONSTANT)

public:
    explicit TTeamSettings(QObject* parent = nullptr);
    ~TTeamSettings() override;

    QString minLevel() const;
    void setMinLevel(const QString& text);
    QString maxLevel() const;
    void setMaxLevel(const QString& text);
    QString teamSize() const;
    void setTeamSize(const QString& text);
    QString freeSlots() const;
    void setFreeSlots(const QString& text);
    bool druidNeeded() const { return m_DruidNeeded; }
    void setDruidNeeded(bool value) { setFlag(m_DruidNeeded, value, &TTeamSettings::vocationsChanged); }
    bool knightNeeded() const { return m_KnightNeeded; }
    void setKnightNeeded(bool value) { setFlag(m_KnightNeeded, value, &TTeamSettings::vocationsChanged); }
    bool paladinNeeded() const { return m_PaladinNeeded; }
    void setPaladinNeeded(bool value) { setFlag(m_PaladinNeeded, value, &TTeamSettings::vocationsChanged); }
    bool sorcererNeeded() const { return m_SorcererNeeded; }
    void setSorcererNeeded(bool value) { setFlag(m_SorcererNeeded, value, &TTeamSettings::vocationsChanged); }
    bool includeParty() const { return m_IncludeParty; }
    void setIncludeParty(bool value) { setFlag(m_IncludeParty, value, &TTeamSettings::includePartyChanged); }
    QObject* startTimeManager() { return &m_StartTimeManager; }
    TTeamStartTimeManager& startTime() { return m_StartTimeManager; }

    // Translated error texts in a fixed order; empty when the settings hold.
    QStringList validationErrors(quint32 acceptedMembers) const;
    // Announces each value that the record changes, then changed() once.
    void loadFromTeamParameters(const TTeamParameters& parameters);
    // The activity of the record stays.
    void storeToTeamParameters(TTeamParameters& parameters) const;

signals:
    // After any change, beside the value's own signal.
    void changed();
    void minLevelChanged();
    void maxLevelChanged();
    void teamSizeChanged();
    void freeSlotsChanged();
    void vocationsChanged();
    void includePartyChanged();

private:
    using TSignal = void (TTeamSettings::*)();
    void setFlag(bool& member, bool value, TSignal valueChanged);
    void setNumber(quint32& member, quint32 value, TSignal valueChanged);

    quint32 m_MinLevel = 0;
    quint32 m_MaxLevel = 0;
    bool m_DruidNeeded = true;
    bool m_KnightNeeded = true;
    bool m_PaladinNeeded = true;
    bool m_SorcererNeeded = true;
    quint32 m_TeamSize = notGiven;
    quint32 m_FreeSlots = notGiven;
    bool m_IncludeParty = true;
    TTeamStartTimeManager m_StartTimeManager;
};

// Empty for 0, else the decimal number; and back (empty or not a number 0).
QString numberOrEmpty(quint32 value);
quint32 numberFromText(const QString& text);

} // namespace orvan::teamfinder
