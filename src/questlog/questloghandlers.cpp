/*
 * Moves quest log data between protocol messages and the storage. Incoming messages are converted
 * into local lists first and handed to the storage only when complete; requests leave as signals,
 * which reach the server only once they are connected. A change of the tracked missions is merged
 * with the stored ones into a full list and sent, without touching the storage. Message and action
 * handling runs inside a wrapper that logs exceptions.
 */
#include "questlog/questloghandlers.h"

#include "input/gameaction.h"
#include "questlog/questloggameactions.h"
#include "questlog/questloglogging.h"
#include "questlog/questlogstorage.h"
#include "shared/clock/clockservice.h"
#include "shared/logging/slotborder.h"

#include <set>

namespace orvan::questlog {
namespace {

namespace pp = orvan::protobuf::protocol;

// Quest flag ids keep the low 16 bits of whatever the server sent.
quint16 questflagIdOf(quint32 raw)
{
    // Ids that differ only above bit 15 become the same: 65541 (0x10005) turns into 5.
    return static_cast<quint16>(raw & 0xFFFF);
}

QString textOf(const std::string& utf8)
{
    // fromStdString reads the bytes as UTF-8, the encoding of protobuf strings.
    return QString::fromStdString(utf8);
}

} // namespace

TQuestLogProtocolMessageHandler::TQuestLogProtocolMessageHandler(std::shared_ptr<TQuestLogStorage> pStorage,
                                                                 std::shared_ptr<::shared::IClockService> pClock,
                                                                 QObject* parent)
    : QObject(parent)
    , m_pStorage(std::move(pStorage))
    , m_pClock(std::move(pClock))
{
}

TQuestLogProtocolMessageHandler::~TQuestLogProtocolMessageHandler() = default;

void TQuestLogProtocolMessageHandler::requestQuestLog()
{
    emit sendGetQuestLog(pp::GameclientMessageGetQuestLog());
}

void TQuestLogProtocolMessageHandler::requestQuestLine(quint32 questLineId)
{
    pp::GameclientMessageGetQuestLine request;
    request.set_quest_line_id(questLineId);
    emit sendGetQuestLine(request);
}

void TQuestLogProtocolMessageHandler::handleQuestLogMessage(const pp::GameserverMessageQuestLog& message)
{
    ::shared::runLoggingExceptions(lcQuestLog, "a QuestLog message", [&] {
        QList<TQuestLine> lines;
        lines.reserve(message.quest_lines_size());
        for (const pp::QuestLine& element : message.quest_lines()) {
            TQuestLine line;
            line.questLineId = element.quest_line_id();
            line.name = textOf(element.name());
            line.isCompleted = element.is_completed();
            lines.append(line);
        }
        // Replaces the whole list. The new lines carry no missions, so those fetched earlier are
        // gone until a QuestLine message brings them again.
        m_pStorage->setQuestLines(lines);
    });
}

void TQuestLogProtocolMessageHandler::handleQuestLineMessage(const pp::GameserverMessageQuestLine& message)
{
    ::shared::runLoggingExceptions(lcQuestLog, "a QuestLine message", [&] {
        QList<TQuestLinePart> parts;
        parts.reserve(message.questflags_size());
        for (const pp::QuestFlag& element : message.questflags()) {
            TQuestLinePart part;
            part.questflagId = questflagIdOf(element.questflag_id());
            part.name = textOf(element.name());
            part.description = textOf(element.description());
            parts.append(part);
        }
        // The storage ignores an id it has no line for, so the quest log must have arrived before
        // the missions of a line.
        m_pStorage->setQuestLineParts(message.quest_line_id(), parts);
    });
}

void TQuestLogProtocolMessageHandler::handleTrackedQuestflagsMessage(
    const pp::GameserverMessageTrackQuestflags& message)
{
    ::shared::runLoggingExceptions(lcQuestLog, "a TrackQuestflags message", [&] {
        // Without a clock, updates carry the time 0. One reading serves the whole message, so all
        // its missions share the same time.
        const qint64 now = m_pClock ? m_pClock->getMilliseconds() : 0;
        const bool fullList = message.is_full_list();
        // Only a full list brings the number of free places; a partial update leaves the stored
        // answer alone. Just the low byte counts: 3 means yes, 256 means no.
        if (fullList)
            m_pStorage->setCanTrackAdditionalQuestflags((message.additional_trackable_questflags() & 0xFF) != 0);
        QList<TTrackedQuestflag> flags;
        flags.reserve(message.questflags_size());
        for (const pp::QuestflagInfo& element : message.questflags()) {
            TTrackedQuestflag flag;
            flag.questflagId = questflagIdOf(element.questflag_id());
            if (fullList)
                flag.questLineName = textOf(element.quest_line_name());
            flag.questLinePartName = textOf(element.mission_name());
            flag.description = textOf(element.description());
            // Missions from a full list get time 0, which sets them apart from those stamped by a
            // later update.
            flag.updateTimeMs = fullList ? 0 : now;
            flags.append(flag);
        }
        if (fullList) {
            m_pStorage->setTrackedQuestflags(flags);
            // Leaves only the lambda. The full list has replaced everything, so the single updates
            // below must not run as well.
            return;
        }
        // Each mission is merged and announced on its own; missions the message does not name stay
        // tracked.
        for (const TTrackedQuestflag& flag : flags)
            m_pStorage->updateTrackedQuestflag(flag);
    });
}

TQuestLogGameActionHandler::TQuestLogGameActionHandler(std::shared_ptr<TQuestLogStorage> pStorage, QObject* parent)
    : QObject(parent)
    , m_pStorage(std::move(pStorage))
{
}

TQuestLogGameActionHandler::~TQuestLogGameActionHandler() = default;

void TQuestLogGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pAction)
{
    // Other kinds of action are expected here and pass without a log entry.
    if (!pAction || !pAction->hasType(input::EGameActionType::ChangeTrackedQuestflags))
        return;
    ::shared::runLoggingExceptions(lcQuestLog, "a change of the tracked quests", [&] {
        // The cast gives null if an action reports this type but is of another class; the called
        // method handles that.
        handleChangeTrackedQuestflagsGameAction(
            std::dynamic_pointer_cast<input::TGameActionChangeTrackedQuestflags>(pAction));
    });
}

void TQuestLogGameActionHandler::handleChangeTrackedQuestflagsGameAction(
    std::shared_ptr<input::TGameActionChangeTrackedQuestflags> pAction)
{
    if (!pAction) {
        qCWarning(lcQuestLog) << "A change of the tracked quests without its carrier is dropped";
        return;
    }
    // The set drops duplicates and sorts the ids. With 5 and 9 stored, tracking 3 and 9 sends 3,
    // 5, 9, and untracking 5 sends 9 alone.
    std::set<quint16> tracked;
    for (const TTrackedQuestflag& flag : m_pStorage->getTrackedQuestflags())
        tracked.insert(flag.questflagId);
    for (const quint16 id : pAction->questflagIds()) {
        // An unknown kind changes nothing, and the request then repeats the stored ids.
        if (pAction->changeKind() == input::TGameActionChangeTrackedQuestflags::Track)
            tracked.insert(id);
        else if (pAction->changeKind() == input::TGameActionChangeTrackedQuestflags::Untrack)
            tracked.erase(id);
    }
    pp::GameclientMessageTrackQuestflags request;
    for (const quint16 id : tracked)
        request.add_questflag_ids(id);
    // Sent even when the set is empty, since that is how the last mission is untracked.
    emit sendTrackQuestflags(request);
}

} // namespace orvan::questlog
