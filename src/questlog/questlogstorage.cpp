/*
 * Keeps the quest lines, their missions and the tracked missions of a character, and announces
 * changes by signals. Only the ids of the tracked missions are saved; names, descriptions and
 * quest lines have to come from the server again. A stored part that cannot be read is held back
 * and written out unchanged until the tracked ids differ. Setters therefore compare the ids before
 * and after, and drop the held object before they emit anything.
 */
#include "questlog/questlogstorage.h"

#include "questlog/questloglogging.h"

#include <QJsonArray>
#include <QJsonValue>

#include <cmath>
#include <limits>

namespace orvan::questlog {
namespace {

const QString trackedQuestsKey = QStringLiteral("trackedQuests");

// A whole number within the signed 32-bit range, else 0; then its low 16
// bits, as every quest flag id.
quint16 storedQuestflagIdOf(const QJsonValue& value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    // The range is checked before the cast, because converting a double that does not fit is
    // undefined. 3.5 gives 0, 65541 gives 5 and -1 gives 65535.
    if (std::trunc(number) != number || number < std::numeric_limits<qint32>::min() ||
        number > std::numeric_limits<qint32>::max())
        return 0;
    return static_cast<quint16>(static_cast<qint32>(number) & 0xFFFF);
}

QList<quint16> idsOf(const QList<TTrackedQuestflag>& flags)
{
    QList<quint16> ids;
    ids.reserve(flags.size());
    for (const TTrackedQuestflag& flag : flags)
        ids.append(flag.questflagId);
    return ids;
}

} // namespace

TQuestLogStorage::TQuestLogStorage(QObject* parent)
    : ICharacterConfigurationBase(parent)
{
    // Lets a queued signal connection carry a TQuestLine, which Qt must be able to copy by its
    // registered type.
    qRegisterMetaType<TQuestLine>();
}

TQuestLogStorage::~TQuestLogStorage() = default;

QString TQuestLogStorage::configurationKey() const
{
    return QStringLiteral("questtracking");
}

QJsonObject TQuestLogStorage::toJson() const
{
    // Writing the list instead would replace the unreadable content with an empty array on the
    // next save.
    if (m_UnreadObject)
        return *m_UnreadObject;
    QJsonArray ids;
    for (const TTrackedQuestflag& flag : m_TrackedQuestflags)
        ids.append(static_cast<int>(flag.questflagId));
    return QJsonObject{{trackedQuestsKey, ids}};
}

void TQuestLogStorage::fromJson(const QJsonObject& object)
{
    // Cleared before the key is looked up, so an object without it means no tracked missions
    // rather than the previous ones. Loading emits no signal.
    m_TrackedQuestflags.clear();
    m_UnreadObject.reset();
    const QJsonValue stored = object.value(trackedQuestsKey);
    if (stored.isUndefined())
        return;
    if (!stored.isArray()) {
        qCWarning(lcQuestLog) << "The stored tracked quests are not a list; the part is kept as it is until the "
                                 "tracked quests change";
        // The whole object is kept, including keys this class does not know.
        m_UnreadObject = object;
        return;
    }
    for (const QJsonValue& element : stored.toArray()) {
        TTrackedQuestflag flag;
        // An unusable element becomes id 0 instead of being skipped, so the list keeps its length
        // and order.
        flag.questflagId = storedQuestflagIdOf(element);
        m_TrackedQuestflags.append(flag);
    }
}

void TQuestLogStorage::clearQuestLines()
{
    m_QuestLines.clear();
    emit questLinesChanged();
}

const QList<TQuestLine>& TQuestLogStorage::getQuestLines() const
{
    return m_QuestLines;
}

void TQuestLogStorage::setQuestLines(const QList<TQuestLine>& questLines)
{
    m_QuestLines = questLines;
    emit questLinesChanged();
}

TQuestLine TQuestLogStorage::getQuestLine(quint32 questLineId) const
{
    for (const TQuestLine& line : m_QuestLines)
        if (line.questLineId == questLineId)
            return line;
    // An unknown id gives a default-made line, not an error.
    return {};
}

void TQuestLogStorage::setQuestLineParts(quint32 questLineId, const QList<TQuestLinePart>& parts)
{
    for (TQuestLine& line : m_QuestLines) {
        if (line.questLineId != questLineId)
            continue;
        line.parts = parts;
        // A receiver may replace the quest lines during the signal, which would leave the
        // reference dangling; the copy stays valid.
        const TQuestLine changed = line;
        emit questLinePartsChanged(changed);
        return;
    }
}

void TQuestLogStorage::setTrackedQuestflags(const QList<TTrackedQuestflag>& trackedQuestflags)
{
    const QList<TTrackedQuestflag> before = m_TrackedQuestflags;
    m_TrackedQuestflags = trackedQuestflags;
    // Has to precede the signals: a receiver that saves at once would otherwise write the old
    // object again.
    forgetUnreadObjectIfChanged(before);
    emit trackedQuestFlagsChanged();
    emit configurationChangedFromUserInput();
}

void TQuestLogStorage::setCanTrackAdditionalQuestflags(bool canTrack)
{
    // No signal of its own. The message handler sets this before the full list, whose signal then
    // finds the new value in place.
    m_CanTrackAdditionalQuestflags = canTrack;
}

bool TQuestLogStorage::canTrackAdditionalQuestflags() const
{
    return m_CanTrackAdditionalQuestflags;
}

void TQuestLogStorage::updateTrackedQuestflag(const TTrackedQuestflag& trackedQuestflag)
{
    // A cheap shared copy; the loop below detaches the member list, so this one keeps the old
    // state.
    const QList<TTrackedQuestflag> before = m_TrackedQuestflags;
    bool found = false;
    for (TTrackedQuestflag& flag : m_TrackedQuestflags) {
        if (flag.questflagId != trackedQuestflag.questflagId)
            continue;
        // The quest line name stays untouched, because an update message does not bring one.
        flag.questLinePartName = trackedQuestflag.questLinePartName;
        flag.description = trackedQuestflag.description;
        flag.updateTimeMs = trackedQuestflag.updateTimeMs;
        found = true;
        break;
    }
    // An update for a mission not yet tracked adds it at the end.
    if (!found)
        m_TrackedQuestflags.append(trackedQuestflag);
    forgetUnreadObjectIfChanged(before);
    emit trackedQuestFlagsChanged();
    emit configurationChangedFromUserInput();
    // The same mission may also stand in the loaded quest lines, whose texts are brought in step
    // here.
    updateQuestLinePart(trackedQuestflag.questflagId, trackedQuestflag.questLinePartName, trackedQuestflag.description);
}

void TQuestLogStorage::updateQuestLinePart(quint16 questflagId, const QString& name, const QString& description)
{
    // Announced after all are updated: a receiver may change the list.
    QList<TQuestLine> changed;
    for (TQuestLine& line : m_QuestLines) {
        for (TQuestLinePart& part : line.parts) {
            if (part.questflagId != questflagId)
                continue;
            part.name = name;
            part.description = description;
            // Copied after the part has its new texts. The search ends at the first match in a
            // line but goes on with the other lines.
            changed.append(line);
            break;
        }
    }
    for (const TQuestLine& line : changed)
        emit questLinePartsChanged(line);
}

QList<TTrackedQuestflag> TQuestLogStorage::getTrackedQuestflags() const
{
    return m_TrackedQuestflags;
}

void TQuestLogStorage::forgetUnreadObjectIfChanged(const QList<TTrackedQuestflag>& before)
{
    // Order counts as well: 1, 2 against 2, 1 is a change. New texts for the same ids leave the
    // held object in place.
    if (m_UnreadObject && idsOf(before) != idsOf(m_TrackedQuestflags))
        m_UnreadObject.reset();
}

} // namespace orvan::questlog
