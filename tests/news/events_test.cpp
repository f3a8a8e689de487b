/*
 * Follows the event schedule from its JSON reply to the stored list. readEventList turns the reply
 * into events with Berlin dates, TEventsUploader requests it and keeps it in a file for the day,
 * and TEventsStorage holds the latest list. In the uploader tests a request waits in the recording
 * sender until the test answers it, and the settable clock decides whether the cached file still
 * counts. Each finished request must end in an updated signal, whether it was answered by a reply,
 * the file or a failure.
 */
#include "news/events.h"
#include "news/webcachestamps.h"

#include "newstestsupport.h"
#include "support/settableclockservice.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QSignalSpy>

using namespace orvan::news;
using orvan::newstest::berlin;
using orvan::newstest::TRecordingSender;
using orvan::newstest::TTestFiles;
using orvan::newstest::utc;

namespace {

// Times go in as whole seconds since the epoch; which day they mean is settled only when they are
// read. The two colours use different notations, hex and a name, so both are covered.
QJsonObject eventJson(const QString& name, const QDateTime& start, const QDateTime& end, int priority = 1,
                      bool seasonal = false)
{
    return QJsonObject{{QStringLiteral("name"), name},
                       {QStringLiteral("description"), QStringLiteral("About ") + name},
                       {QStringLiteral("startdate"), static_cast<double>(start.toSecsSinceEpoch())},
                       {QStringLiteral("enddate"), static_cast<double>(end.toSecsSinceEpoch())},
                       {QStringLiteral("colorlight"), QStringLiteral("#ffe080")},
                       {QStringLiteral("colordark"), QStringLiteral("orange")},
                       {QStringLiteral("displaypriority"), priority},
                       {QStringLiteral("isseasonal"), seasonal}};
}

QJsonDocument schedule(std::initializer_list<QJsonObject> events)
{
    QJsonArray list;
    for (const auto& e : events)
        list.append(e);
    return QJsonDocument(QJsonObject{{QStringLiteral("eventlist"), list}});
}

} // namespace

TEST(EventSchedule, StartDatesAreBerlinDays)
{
    // In January Berlin is one hour ahead of UTC: 22:15 is 23:15 on the same day, but 23:30 is
    // 00:30 on the next. In July it is two hours ahead, so 22:15 on the 20th already belongs to
    // the 21st, while the end at 21:30 on the 21st is 23:30 and stays there.
    const auto list = readEventList(schedule({
        eventJson(QStringLiteral("Late"), utc(2026, 1, 20, 22, 15), utc(2026, 1, 21, 22, 15)),
        eventJson(QStringLiteral("Later"), utc(2026, 1, 20, 23, 30), utc(2026, 1, 21, 23, 30)),
        eventJson(QStringLiteral("Summer"), utc(2026, 7, 20, 22, 15), utc(2026, 7, 21, 21, 30)),
    }));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].startDate, QDate(2026, 1, 20));
    EXPECT_EQ(list[1].startDate, QDate(2026, 1, 21));
    EXPECT_EQ(list[2].startDate, QDate(2026, 7, 21)) << "two hours ahead in summer";
    EXPECT_EQ(list[0].endDate, QDate(2026, 1, 21));
    EXPECT_EQ(list[1].endDate, QDate(2026, 1, 22));
    EXPECT_EQ(list[2].endDate, QDate(2026, 7, 21));
    EXPECT_EQ(list[0].colorLight, QColor(0xff, 0xe0, 0x80));
    EXPECT_EQ(list[0].colorDark, QColor(QStringLiteral("orange")));
}

TEST(EventSchedule, EachMalformedEventIsDroppedAlone)
{
    // Three ways to be malformed: a priority that is no whole number, a flag given as text and a
    // missing name. The negative priority is different: it is a valid number out of range, so that
    // event stays and gets 0.
    QJsonObject fractional = eventJson(QStringLiteral("B"), utc(2026, 1, 1), utc(2026, 1, 2));
    fractional.insert(QStringLiteral("displaypriority"), 1.5);
    QJsonObject textFlag = eventJson(QStringLiteral("C"), utc(2026, 1, 1), utc(2026, 1, 2));
    textFlag.insert(QStringLiteral("isseasonal"), QStringLiteral("true"));
    QJsonObject noName = eventJson(QStringLiteral("D"), utc(2026, 1, 1), utc(2026, 1, 2));
    noName.remove(QStringLiteral("name"));
    QJsonObject negative = eventJson(QStringLiteral("E"), utc(2026, 1, 1), utc(2026, 1, 2), -4);
    const auto list = readEventList(schedule(
        {eventJson(QStringLiteral("A"), utc(2026, 1, 1), utc(2026, 1, 2)), fractional, textFlag, noName, negative}));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, QStringLiteral("A"));
    EXPECT_EQ(list[1].name, QStringLiteral("E"));
    EXPECT_EQ(list[1].displayPriority, 0) << "clamped";
    // A list member of the wrong type reads as no events.
    EXPECT_TRUE(readEventList(QJsonDocument(QJsonObject{{QStringLiteral("eventlist"), 3}})).empty());
}

TEST(EventSchedule, EntriesSortByPriorityThenTitleAndTooltipsAreEscaped)
{
    TEventInformation bravo{{}, {}, QStringLiteral("Bravo"), {}, {}, {}, 1, false};
    TEventInformation alpha{{}, {}, QStringLiteral("Alpha"), {}, {}, {}, 1, false};
    TEventInformation zulu{{}, {}, QStringLiteral("Zulu"), {}, {}, {}, 0, false};
    // Both have priority 1, so the title decides. In the next check priority 0 beats the earlier
    // title.
    EXPECT_TRUE(eventQmlEntryLessThan(TEventQMLEntry(alpha, false), TEventQMLEntry(bravo, false)));
    EXPECT_TRUE(eventQmlEntryLessThan(TEventQMLEntry(zulu, false), TEventQMLEntry(alpha, false)));
    QString tooltip;
    appendEventTooltip(tooltip, QStringLiteral("A&B"), QStringLiteral("<img src=x>"));
    // The second call finds text in the string and puts the separator before its own part; the
    // first call, on an empty string, adds none.
    appendEventTooltip(tooltip, QStringLiteral("C"), QStringLiteral("d"));
    EXPECT_EQ(tooltip, QStringLiteral("<u>A&amp;B:</u><br>\n&lt;img src=x&gt;<br><br>\n<u>C:</u><br>\nd"));
}

class EventsUploaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The path is used right below, so the test must not go on without a directory.
        ASSERT_TRUE(m_Base.isValid());
        m_pFiles = std::make_shared<TTestFiles>(m_Base.path());
        m_pUploader = std::make_unique<TEventsUploader>(QUrl(QStringLiteral("http://127.0.0.1:1/c")), m_pSender,
                                                        m_pFiles, m_pClock);
    }

    // Declared first and so destroyed last: the directory outlives the files object and the
    // uploader that use it.
    QTemporaryDir m_Base;
    std::shared_ptr<orvan::testsupport::TSettableClockService> m_pClock =
        orvan::testsupport::TSettableClockService::at(berlin(2026, 3, 15, 12));
    std::shared_ptr<TRecordingSender> m_pSender = std::make_shared<TRecordingSender>();
    std::shared_ptr<TTestFiles> m_pFiles;
    std::unique_ptr<TEventsUploader> m_pUploader;
};

TEST_F(EventsUploaderTest, AReplyIsCachedForTheDayAndAFailureRepeatsTheLastList)
{
    QSignalSpy updated(m_pUploader.get(), &TEventsUploader::updated);
    m_pUploader->requestUpdate();
    ASSERT_EQ(m_pSender->bodies.size(), 1u);
    EXPECT_EQ(m_pSender->bodies.front(), (QJsonObject{{QStringLiteral("type"), QStringLiteral("eventschedule")}}));
    m_pSender->answer(schedule({eventJson(QStringLiteral("A"), utc(2026, 3, 14), utc(2026, 3, 20))}).object());
    ASSERT_EQ(updated.count(), 1);
    EXPECT_EQ(m_pUploader->currentList().size(), 1u);
    const QJsonDocument cached = m_pFiles->readEventSchedule();
    EXPECT_TRUE(cached.object().contains(QStringLiteral("eventlist")));
    // The reply itself carries no time, so the uploader must have added the stamp before saving
    // it.
    EXPECT_FALSE(isLastUpdateOutdated(cached, m_pClock->getCurrentDateTime()));

    m_pUploader->requestUpdate();
    EXPECT_EQ(m_pSender->bodies.size(), 1u) << "answered from the file";
    EXPECT_EQ(updated.count(), 2);

    // Only 22 hours after the first reply, yet the cache is outdated: what counts is the day, not
    // an age of 24 hours.
    m_pClock->setDateTime(berlin(2026, 3, 16, 10));
    m_pUploader->requestUpdate();
    EXPECT_EQ(m_pSender->bodies.size(), 2u);
    m_pSender->answerBytes("<html>no JSON here</html>");
    ASSERT_EQ(updated.count(), 3);
    // The third signal, caused by the unreadable reply, carries the event from the first one
    // instead of an empty list.
    EXPECT_EQ(updated.at(2).at(0).value<std::vector<TEventInformation>>().size(), 1u) << "the list held before";
}

TEST_F(EventsUploaderTest, AReplyWithoutEventsIsStillCachedAndAWriteErrorIsIgnored)
{
    QSignalSpy updated(m_pUploader.get(), &TEventsUploader::updated);
    // The reply is still announced when saving fails; only the next request shows the difference,
    // as it has to go out again.
    m_pFiles->failWrites = true;
    m_pUploader->requestUpdate();
    m_pSender->answer(QJsonObject{});
    EXPECT_EQ(updated.count(), 1);
    m_pUploader->requestUpdate();
    EXPECT_EQ(m_pSender->bodies.size(), 2u) << "nothing was cached";
    m_pFiles->failWrites = false;
    // Once writing works, even a reply without an event list is saved, so the third request is
    // answered from the file: still two bodies, but three signals.
    m_pSender->answer(QJsonObject{});
    m_pUploader->requestUpdate();
    EXPECT_EQ(m_pSender->bodies.size(), 2u);
    EXPECT_EQ(updated.count(), 3);
    EXPECT_TRUE(m_pUploader->currentList().empty());
}

TEST(EventsStorage, ANewListReplacesTheOldOneWithOneSignal)
{
    TEventsStorage storage;
    QSignalSpy changed(&storage, &TEventsStorage::eventsChanged);
    storage.onEventsUpdated({TEventInformation{{}, {}, QStringLiteral("A"), {}, {}, {}, 0, false},
                             TEventInformation{{}, {}, QStringLiteral("B"), {}, {}, {}, 0, true}});
    // One signal per update, not per event: two from the first list of two and the second list of
    // one. The second list replaces A and B and is not added to them.
    storage.onEventsUpdated({TEventInformation{{}, {}, QStringLiteral("C"), {}, {}, {}, 0, false}});
    EXPECT_EQ(changed.count(), 2);
    ASSERT_EQ(storage.events().size(), 1u);
    EXPECT_EQ(storage.events().front().name, QStringLiteral("C"));
}
