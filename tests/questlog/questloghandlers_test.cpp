// The quest log's protocol and game-action handlers, fed the stand-in's
// quest data (lines 1 "beta", 2 "Alpha" completed, 3 "alpha"; missions 11
// and 12 of line 1, 21 of line 2).
#include "questlog/questloghandlers.h"

#include "questlog/questloggameactions.h"
#include "questlog/questlogstorage.h"
#include "support/settableclockservice.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace orvan::questlog {
namespace {

namespace pp = orvan::protobuf::protocol;
using input::TGameActionChangeTrackedQuestflags;

// The names are deliberately out of alphabetical order, and two of them differ only in case, so
// any sorting or case-insensitive matching would show in the results.
pp::GameserverMessageQuestLog standinQuestLog()
{
    pp::GameserverMessageQuestLog message;
    const struct
    {
        quint32 id;
        const char* name;
        bool completed;
    } lines[] = {{1, "beta", false}, {2, "Alpha", true}, {3, "alpha", false}};
    for (const auto& l : lines) {
        pp::QuestLine* pLine = message.add_quest_lines();
        pLine->set_quest_line_id(l.id);
        pLine->set_name(l.name);
        pLine->set_is_completed(l.completed);
    }
    return message;
}

// Each description is derived from the flag's name, so a test can tell from "cut description"
// which flag a text came from. The flags are added in the order given, which lets tests check that
// order is kept.
pp::GameserverMessageQuestLine questLineMessage(quint32 lineId, std::vector<std::pair<quint32, std::string>> flags)
{
    pp::GameserverMessageQuestLine message;
    message.set_quest_line_id(lineId);
    for (const auto& [id, name] : flags) {
        pp::QuestFlag* pFlag = message.add_questflags();
        pFlag->set_questflag_id(id);
        pFlag->set_name(name);
        pFlag->set_description(name + " description");
    }
    return message;
}

// An empty `more` leaves the field unset rather than writing 0. The texts are built from each full
// id, before any narrowing by the handler, so a mission's origin can be read from them.
pp::GameserverMessageTrackQuestflags trackedMessage(bool fullList, std::optional<quint32> more,
                                                    std::vector<quint32> ids)
{
    pp::GameserverMessageTrackQuestflags message;
    message.set_is_full_list(fullList);
    if (more)
        message.set_additional_trackable_questflags(*more);
    for (const quint32 id : ids) {
        pp::QuestflagInfo* pInfo = message.add_questflags();
        pInfo->set_questflag_id(id);
        pInfo->set_quest_line_name("line of " + std::to_string(id));
        pInfo->set_mission_name("mission " + std::to_string(id));
        pInfo->set_description("state of " + std::to_string(id));
    }
    return message;
}

class QuestLogHandlers : public ::testing::Test
{
protected:
    QuestLogHandlers()
    {
        // Connected before any test body runs, and each request becomes one entry in m_Sent. An
        // entry can itself be empty, so the size of m_Sent counts requests, not ids.
        QObject::connect(&m_ActionHandler, &TQuestLogGameActionHandler::sendTrackQuestflags,
                         [this](const pp::GameclientMessageTrackQuestflags& request) {
                             std::vector<quint32> ids(request.questflag_ids().begin(), request.questflag_ids().end());
                             m_Sent.push_back(ids);
                         });
    }

    // Fills the storage through the protocol handler instead of writing to it directly, so the
    // tests start from what a full list from the server leaves behind.
    void track(std::vector<quint32> ids) { m_Handler.handleTrackedQuestflagsMessage(trackedMessage(true, 5, ids)); }

    std::shared_ptr<testsupport::TSettableClockService> m_pClock =
        std::make_shared<testsupport::TSettableClockService>(100000);
    std::shared_ptr<TQuestLogStorage> m_pStorage = std::make_shared<TQuestLogStorage>();
    // Both handlers share one storage: what this one stores is what the action handler builds its
    // requests from. The storage and the clock are declared above them because members are
    // initialised in declaration order.
    TQuestLogProtocolMessageHandler m_Handler{m_pStorage, m_pClock};
    TQuestLogGameActionHandler m_ActionHandler{m_pStorage};
    std::vector<std::vector<quint32>> m_Sent;
};

TEST_F(QuestLogHandlers, QuestLogReplacesTheLinesAndDropsTheirMissions)
{
    QSignalSpy linesChanged(m_pStorage.get(), &TQuestLogStorage::questLinesChanged);
    m_Handler.handleQuestLogMessage(standinQuestLog());
    m_Handler.handleQuestLineMessage(questLineMessage(1, {{11, "first"}, {12, "second"}}));
    ASSERT_EQ(m_pStorage->getQuestLines().size(), 3);
    // Index 1 holds "Alpha" as sent, so the lines keep the server's order; sorted by name, "beta"
    // would not come before it.
    EXPECT_EQ(m_pStorage->getQuestLines()[1].name, "Alpha");
    EXPECT_TRUE(m_pStorage->getQuestLines()[1].isCompleted);
    EXPECT_EQ(m_pStorage->getQuestLine(1).parts.size(), 2);

    // Sending the same log again still clears the missions, because the lines are replaced and not
    // merged by id.
    m_Handler.handleQuestLogMessage(standinQuestLog());
    EXPECT_TRUE(m_pStorage->getQuestLine(1).parts.isEmpty());

    // The empty log empties the list and still signals.
    m_Handler.handleQuestLogMessage(pp::GameserverMessageQuestLog());
    EXPECT_TRUE(m_pStorage->getQuestLines().isEmpty());
    // One signal for each of the three log messages; the quest line message in between adds none.
    EXPECT_EQ(linesChanged.count(), 3);
}

TEST_F(QuestLogHandlers, QuestLineMessages)
{
    m_Handler.handleQuestLogMessage(standinQuestLog());
    // Created after the log was handled, so it counts only what the quest line messages cause.
    QSignalSpy partsChanged(m_pStorage.get(), &TQuestLogStorage::questLinePartsChanged);

    // An unknown line changes nothing.
    m_Handler.handleQuestLineMessage(questLineMessage(77, {{11, "first"}}));
    EXPECT_EQ(partsChanged.count(), 0);

    // Ids keep their low 16 bits; missions keep server order.
    m_Handler.handleQuestLineMessage(questLineMessage(2, {{70000, "cut"}, {21, "plain"}}));
    // 70000 is stored as 70000 - 65536 = 4464. It stays ahead of 21, as in the message.
    const TQuestLine line = m_pStorage->getQuestLine(2);
    ASSERT_EQ(line.parts.size(), 2);
    EXPECT_EQ(line.parts[0], (TQuestLinePart{4464, "cut", "cut description"}));
    EXPECT_EQ(line.parts[1].questflagId, 21);
    EXPECT_EQ(partsChanged.count(), 1);
}

TEST_F(QuestLogHandlers, TheDialogsRequestsCarryTheirFieldsAsWritten)
{
    // Both signals write to the same list, so the order between log and line requests is checked
    // along with their bytes.
    std::vector<std::pair<const char*, std::string>> sent;
    QObject::connect(
        &m_Handler, &TQuestLogProtocolMessageHandler::sendGetQuestLog,
        [&](const pp::GameclientMessageGetQuestLog& m) { sent.emplace_back("log", m.SerializeAsString()); });
    QObject::connect(
        &m_Handler, &TQuestLogProtocolMessageHandler::sendGetQuestLine,
        [&](const pp::GameclientMessageGetQuestLine& m) { sent.emplace_back("line", m.SerializeAsString()); });
    m_Handler.requestQuestLog();
    m_Handler.requestQuestLine(300);
    // Zero must still be written out. The expected bytes are given with an explicit length, since
    // a zero byte would otherwise end the string early.
    m_Handler.requestQuestLine(0);
    // The log is its type byte alone; a line carries field 1, even 0.
    const std::pair<const char*, std::string> expected[] = {
        {"log", ""}, {"line", std::string("\x08\xac\x02", 3)}, {"line", std::string("\x08\x00", 2)}};
    // Must stop the test on a mismatch, because the loop below uses the sent count to index both
    // lists.
    ASSERT_EQ(sent.size(), std::size(expected));
    for (std::size_t index = 0; index < sent.size(); ++index) {
        EXPECT_STREQ(sent[index].first, expected[index].first) << index;
        EXPECT_EQ(sent[index].second, expected[index].second) << index;
    }
    // Asking changes nothing until the answer.
    EXPECT_TRUE(m_pStorage->getQuestLines().isEmpty());
}

TEST_F(QuestLogHandlers, TrackedMissionMessages)
{
    // Each full-list row expects the opposite of canTrackBefore, so a handler that left the flag
    // alone would fail.
    struct TCase
    {
        const char* name;
        pp::GameserverMessageTrackQuestflags message;
        bool canTrackBefore;
        bool canTrackAfter;
        QList<quint16> ids;
    };
    // A full list replaces the kept mission 3 and decides the flag from the count: 5 allows more,
    // while 256, whose low 8 bits are zero, and a missing count do not. The single update also
    // carries the count 0, yet the flag stays true, and 12 is appended after the kept 3.
    const TCase cases[] = {
        {"full list with more allowed", trackedMessage(true, 5, {9, 3}), false, true, {9, 3}},
        {"full list of 256 allows none and empties", trackedMessage(true, 256, {}), true, false, {}},
        {"full list without field 2 allows none", trackedMessage(true, std::nullopt, {70000}), true, false, {4464}},
        {"single update keeps the flag", trackedMessage(false, 0, {12}), true, true, {3, 12}},
    };
    for (const TCase& c : cases) {
        // All rows share one storage, so it is reset here; otherwise a row would start from what
        // the previous one left.
        m_pStorage->setTrackedQuestflags({TTrackedQuestflag{3, "kept line", "m", "d", 0}});
        m_pStorage->setCanTrackAdditionalQuestflags(c.canTrackBefore);
        m_Handler.handleTrackedQuestflagsMessage(c.message);
        EXPECT_EQ(m_pStorage->canTrackAdditionalQuestflags(), c.canTrackAfter) << c.name;
        QList<quint16> ids;
        for (const TTrackedQuestflag& flag : m_pStorage->getTrackedQuestflags())
            ids.append(flag.questflagId);
        EXPECT_EQ(ids, c.ids) << c.name;
    }
}

TEST_F(QuestLogHandlers, FullListsCarryTheirTextsAndSingleUpdatesTheClock)
{
    track({9, 3});
    const auto full = m_pStorage->getTrackedQuestflags();
    // The last value stays 0 although the clock already stands at 100000: a full list does not
    // stamp its missions.
    EXPECT_EQ(full[0], (TTrackedQuestflag{9, "line of 9", "mission 9", "state of 9", 0}));

    // Moved on from its starting value, so the stamps below can only come from the time of the
    // update.
    m_pClock->set(123456);
    m_Handler.handleTrackedQuestflagsMessage(trackedMessage(false, 0, {3, 40}));
    const auto after = m_pStorage->getTrackedQuestflags();
    // Mission 3 is updated in its place and 40 is added at the end, so the order is 9, 3, 40.
    ASSERT_EQ(after.size(), 3);
    // The single update's line name is not read: a known mission keeps its own.
    EXPECT_EQ(after[1], (TTrackedQuestflag{3, "line of 3", "mission 3", "state of 3", 123456}));
    EXPECT_EQ(after[2], (TTrackedQuestflag{40, "", "mission 40", "state of 40", 123456}));
}

TEST_F(QuestLogHandlers, TrackingRequestsCarryTheWholeSetInAscendingOrder)
{
    track({9, 3});
    struct TCase
    {
        const char* name;
        QList<quint16> ids;
        // A plain number, so that the last row can pass 2, which is neither Track nor Untrack.
        quint8 kind;
        std::vector<quint32> sent;
    };
    // Requests hold the full resulting set, not the change: tracking 5 on top of 9 and 3 sends 3,
    // 5, 9. Ids given twice appear once, and an action that changes nothing still sends the set.
    const TCase cases[] = {
        {"track 5 with 9 and 3", {5}, TGameActionChangeTrackedQuestflags::Track, {3, 5, 9}},
        {"track one already tracked", {9, 9}, TGameActionChangeTrackedQuestflags::Track, {3, 9}},
        {"untrack one not tracked", {7}, TGameActionChangeTrackedQuestflags::Untrack, {3, 9}},
        {"untrack 9", {9}, TGameActionChangeTrackedQuestflags::Untrack, {3}},
        {"untrack all", {3, 9}, TGameActionChangeTrackedQuestflags::Untrack, {}},
        {"another kind leaves the set", {5, 9}, 2, {3, 9}},
    };
    // Each row starts from the same tracked 9 and 3, because sending a request does not alter the
    // storage.
    for (const TCase& c : cases) {
        m_Sent.clear();
        m_ActionHandler.handleGameAction(std::make_shared<TGameActionChangeTrackedQuestflags>(c.ids, c.kind));
        // Exactly one request per action, also when the set is empty; it guards the access to the
        // first entry below.
        ASSERT_EQ(m_Sent.size(), 1U) << c.name;
        EXPECT_EQ(m_Sent[0], c.sent) << c.name;
    }
    // The storage waits for the server's answer.
    EXPECT_EQ(m_pStorage->getTrackedQuestflags().size(), 2);

    // Other actions, empty pointers and a wrong carrier send nothing.
    m_Sent.clear();
    m_ActionHandler.handleGameAction(nullptr);
    m_ActionHandler.handleGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::ShowQuestlog));
    // This action reports the matching type but is a TGameActionSimple without ids or kind, so the
    // type alone must not be enough to send a request.
    m_ActionHandler.handleGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::ChangeTrackedQuestflags));
    EXPECT_TRUE(m_Sent.empty());
}

} // namespace
} // namespace orvan::questlog
