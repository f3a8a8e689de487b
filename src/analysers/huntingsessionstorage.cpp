/*
 * Keeps the session clock, the kill counts and one saved display choice. update sets the start on
 * its first frame and then moves m_NextTick on, which the session length is measured to.
 */
#include "analysers/huntingsessionstorage.h"

#include "analysers/progressstorage.h"
#include "shared/json/jsonvalidator.h"

#include <QJsonObject>

namespace orvan::cyclopedia {

namespace {
const QString huntingShowBaseXp = QStringLiteral("showBaseXp");
}

THuntingSessionStorage::THuntingSessionStorage(std::shared_ptr<TProgressStorage> pProgress, QObject* parent)
    : config::ICharacterConfigurationBase(parent)
    , m_pProgress(std::move(pProgress))
{
}

THuntingSessionStorage::~THuntingSessionStorage() = default;

QString THuntingSessionStorage::configurationKey() const
{
    return QStringLiteral("huntingsessionanalyser");
}

QJsonObject THuntingSessionStorage::toJson() const
{
    return QJsonObject{{huntingShowBaseXp, m_ShowBaseXp}};
}

void THuntingSessionStorage::fromJson(const QJsonObject& object)
{
    m_ShowBaseXp = ::shared::readJsonBool(object, huntingShowBaseXp, false);
}

void THuntingSessionStorage::update(::shared::TMilliseconds now)
{
    // A start of 0 means that no frame has been seen yet.
    if (m_SessionStart == 0)
        m_SessionStart = now;
    if (now <= m_NextTick)
        return;
    m_NextTick = now + 1000;
    emit sessionLengthChanged();
    emit experienceChanged();
}

void THuntingSessionStorage::addKill(const QString& monsterName)
{
    ++m_KilledMonsters[monsterName];
    emit killedMonstersChanged();
}

void THuntingSessionStorage::reset()
{
    // Starting at the next tick makes the length 0 at once: with the tick at 61000, the start
    // becomes 61000 too. The progress is reset before the signals, so listeners read fresh values.
    m_SessionStart = m_NextTick;
    if (m_pProgress)
        m_pProgress->reset();
    m_KilledMonsters.clear();
    emit experienceChanged();
    emit sessionLengthChanged();
    emit killedMonstersChanged();
}

} // namespace orvan::cyclopedia
