/*
 * Holds the form's values as numbers and flags, shows them as text, checks them and moves them to
 * and from TTeamParameters. Typed text is parsed and passed to setNumber, flags go to setFlag, and
 * both signal only a real change. Levels use 0 for "none", sizes use notGiven, so each pair has
 * its own text conversion. The start time lives in a TTeamStartTimeManager, which announces
 * changes through its own timeChanged().
 */
#include "teamfinder/teamsettings.h"

#include "shared/arithmetic/saturating.h"
#include "shared/clock/clockservice.h"
#include "shared/text/textformatting.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <vector>

namespace orvan::teamfinder {

QString numberOrEmpty(quint32 value)
{
    return value == 0 ? QString() : QString::number(value);
}

// toUInt gives 0 on failure, so "abc", "-5" and numbers beyond 32 bits all read as 0, which for a
// level means no limit.
quint32 numberFromText(const QString& text)
{
    return text.toUInt(nullptr, 10);
}

// ---- start time -----------------------------------------------------------

TTeamStartTimeManager::TTeamStartTimeManager(std::shared_ptr<::shared::IClockService> pClock, QObject* parent)
    : QObject(parent)
    , m_pClock(std::move(pClock))
{
}

TTeamStartTimeManager::~TTeamStartTimeManager() = default;

// Affects later setTime calls only; a time already chosen is not worked out again.
void TTeamStartTimeManager::setClock(std::shared_ptr<::shared::IClockService> pClock)
{
    m_pClock = std::move(pClock);
}

// Leaves the immediately flag alone: while it is set, getStartTime still returns 1 and the time
// chosen here waits behind it.
void TTeamStartTimeManager::setTime(int Hour, int Minute)
{
    if (Hour < 0 || Minute < 0) {
        m_StartTime = 0;
    } else {
        const QDateTime now = (m_pClock ? m_pClock->getCurrentDateTime() : QDateTime::currentDateTime()).toLocalTime();
        const QTime wanted(Hour, Minute, 0);
        QDate date = now.date();
        // At 20:30:15, a wish for 21:00 means today and 19:00 means tomorrow. 20:30 also means
        // tomorrow, because the wanted time has zero seconds and is already past.
        if (wanted < now.time())
            date = date.addDays(1);
        m_StartTime = static_cast<quint32>(QDateTime(date, wanted, Qt::LocalTime).toSecsSinceEpoch());
    }
    emit timeChanged();
}

QString TTeamStartTimeManager::localDateString() const
{
    if (m_StartTime == 0)
        return qtTrId("teamfinder_not_time_selected");
    return QLocale().toString(QDateTime::fromSecsSinceEpoch(m_StartTime).toLocalTime(),
                              QStringLiteral("ddd yyyy-MM-dd"));
}

QString TTeamStartTimeManager::localTimeString() const
{
    if (m_StartTime == 0)
        return qtTrId("teamfinder_not_time_selected");
    return orvan::shared::formatDateTimeWithWeekday(static_cast<int>(m_StartTime));
}

QString TTeamStartTimeManager::serverTimeString() const
{
    if (m_StartTime == 0)
        return qtTrId("teamfinder_not_time_selected");
    return orvan::shared::formatServerDateTimeWithWeekday(static_cast<int>(m_StartTime));
}

// The -1 for no time matches setTime, which takes a negative hour or minute as clearing the time.
int TTeamStartTimeManager::hour() const
{
    return m_StartTime == 0 ? -1 : QDateTime::fromSecsSinceEpoch(m_StartTime).toLocalTime().time().hour();
}

int TTeamStartTimeManager::minute() const
{
    return m_StartTime == 0 ? -1 : QDateTime::fromSecsSinceEpoch(m_StartTime).toLocalTime().time().minute();
}

// The chosen time survives, so switching the flag off brings it back.
void TTeamStartTimeManager::setStartImmediately(bool value)
{
    if (value == m_StartImmediately)
        return;
    m_StartImmediately = value;
    emit timeChanged();
}

quint32 TTeamStartTimeManager::getStartTime() const
{
    return m_StartImmediately ? 1u : m_StartTime;
}

void TTeamStartTimeManager::setStartTime(const quint32& StartTime)
{
    // In a record 1 is the mark for "immediately" and not a moment; stored as a time it would show
    // as a date at the start of the Unix epoch.
    const quint32 value = StartTime == 1 ? 0 : StartTime;
    if (value == m_StartTime)
        return;
    m_StartTime = value;
    emit timeChanged();
}

// ---- settings ---------------------------------------------------------------

TTeamSettings::TTeamSettings(QObject* parent)
    : QObject(parent)
{
}

TTeamSettings::~TTeamSettings() = default;

// The member is written before the signals, so a slot that reads the property gets the new value.
void TTeamSettings::setFlag(bool& member, bool value, TSignal valueChanged)
{
    if (member == value)
        return;
    member = value;
    emit(this->*valueChanged)();
    emit changed();
}

void TTeamSettings::setNumber(quint32& member, quint32 value, TSignal valueChanged)
{
    // Compares numbers, not text: typing "050" over 50 signals nothing, so the field isn't
    // rewritten.
    if (member == value)
        return;
    member = value;
    emit(this->*valueChanged)();
    emit changed();
}

QString TTeamSettings::minLevel() const
{
    return numberOrEmpty(m_MinLevel);
}

void TTeamSettings::setMinLevel(const QString& text)
{
    setNumber(m_MinLevel, numberFromText(text), &TTeamSettings::minLevelChanged);
}

QString TTeamSettings::maxLevel() const
{
    return numberOrEmpty(m_MaxLevel);
}

void TTeamSettings::setMaxLevel(const QString& text)
{
    setNumber(m_MaxLevel, numberFromText(text), &TTeamSettings::maxLevelChanged);
}

namespace {

// Unlike a level, a size of 0 is a real value and shows as "0".
QString sizeText(quint32 value)
{
    return value == notGiven ? QString() : QString::number(value);
}

quint32 sizeFromText(const QString& text)
{
    return text.isEmpty() ? notGiven : numberFromText(text);
}

} // namespace

QString TTeamSettings::teamSize() const
{
    return sizeText(m_TeamSize);
}

void TTeamSettings::setTeamSize(const QString& text)
{
    setNumber(m_TeamSize, sizeFromText(text), &TTeamSettings::teamSizeChanged);
}

QString TTeamSettings::freeSlots() const
{
    return sizeText(m_FreeSlots);
}

void TTeamSettings::setFreeSlots(const QString& text)
{
    setNumber(m_FreeSlots, sizeFromText(text), &TTeamSettings::freeSlotsChanged);
}

QStringList TTeamSettings::validationErrors(quint32 acceptedMembers) const
{
    QStringList errors;
    // A maximum of 0 means no upper limit: 50 to 0 passes, 50 to 40 fails.
    if (m_MaxLevel != 0 && m_MaxLevel < m_MinLevel)
        errors << qtTrId("teamfinder_levelrange_error");
    // At least one place counts as taken, even with nobody accepted: a team of 5 may have 4 free
    // slots but not 5. With 3 accepted, 2 are the most. The sum is made in 64 bits because two
    // large 32-bit numbers could wrap.
    if (m_FreeSlots != notGiven && m_TeamSize != notGiven &&
        quint64(m_TeamSize) < quint64(m_FreeSlots) + std::max<quint32>(acceptedMembers, 1))
        errors << qtTrId("teamfinder_freespots_error");
    if (!m_StartTimeManager.startImmediately() && m_StartTimeManager.getStartTime() == 0)
        errors << qtTrId("teamfinder_starttime_error");
    // Checked apart from the free slots, so that a size of 3 with 4 accepted members is found even
    // when no slot count is given.
    if (m_TeamSize != notGiven && m_TeamSize < acceptedMembers)
        errors << qtTrId("teamfinder_teamsize_error");
    return errors;
}

void TTeamSettings::loadFromTeamParameters(const TTeamParameters& parameters)
{
    // Only a value the record changes is announced: a field whose value the
    // record leaves alone keeps what the player is typing into it.
    std::vector<TSignal> announce;
    const auto take = [&announce](auto& member, auto value, TSignal valueChanged) {
        if (member == value)
            return;
        member = value;
        // The four vocation flags share one signal; going from all four to knights only changes
        // three flags but queues vocationsChanged once.
        if (std::find(announce.begin(), announce.end(), valueChanged) == announce.end())
            announce.push_back(valueChanged);
    };
    take(m_MinLevel, quint32(parameters.minLevel), &TTeamSettings::minLevelChanged);
    take(m_MaxLevel, quint32(parameters.maxLevel), &TTeamSettings::maxLevelChanged);
    take(m_DruidNeeded, parameters.vocations.count(VocationDruid) != 0, &TTeamSettings::vocationsChanged);
    take(m_KnightNeeded, parameters.vocations.count(VocationKnight) != 0, &TTeamSettings::vocationsChanged);
    take(m_PaladinNeeded, parameters.vocations.count(VocationPaladin) != 0, &TTeamSettings::vocationsChanged);
    take(m_SorcererNeeded, parameters.vocations.count(VocationSorcerer) != 0, &TTeamSettings::vocationsChanged);
    take(m_TeamSize, quint32(parameters.teamSize), &TTeamSettings::teamSizeChanged);
    take(m_FreeSlots, quint32(parameters.freeSlots), &TTeamSettings::freeSlotsChanged);
    // The manager signals timeChanged() by itself, at once and ahead of the collected signals.
    m_StartTimeManager.setStartTime(parameters.startTime);
    take(m_IncludeParty, false, &TTeamSettings::includePartyChanged);
    // Sent only after all members are written, so a slot for one value never reads another that is
    // still old.
    for (const TSignal valueChanged : announce)
        emit(this->*valueChanged)();
    // Sent even when the record matched every value, unlike in setNumber and setFlag.
    emit changed();
}

void TTeamSettings::storeToTeamParameters(TTeamParameters& parameters) const
{
    // Levels and sizes beyond the record's 16 bits stop at its largest value.
    parameters.minLevel = orvan::shared::saturatingNarrow<std::uint16_t>(m_MinLevel);
    parameters.maxLevel = orvan::shared::saturatingNarrow<std::uint16_t>(m_MaxLevel);
    // notGiven is itself the largest 16-bit value, so an empty size passes through the narrowing
    // unchanged.
    parameters.teamSize = orvan::shared::saturatingNarrow<std::uint16_t>(m_TeamSize);
    parameters.freeSlots = orvan::shared::saturatingNarrow<std::uint16_t>(m_FreeSlots);
    // The record may hold an earlier choice; without clearing, a vocation since switched off would
    // stay in it.
    parameters.vocations.clear();
    if (m_DruidNeeded)
        parameters.vocations.insert(VocationDruid);
    if (m_KnightNeeded)
        parameters.vocations.insert(VocationKnight);
    if (m_PaladinNeeded)
        parameters.vocations.insert(VocationPaladin);
    if (m_SorcererNeeded)
        parameters.vocations.insert(VocationSorcerer);
    // Stores 1 when the team starts immediately, whatever time was chosen before.
    parameters.startTime = m_StartTimeManager.getStartTime();
    parameters.includeParty = m_IncludeParty;
}

} // namespace orvan::teamfinder
