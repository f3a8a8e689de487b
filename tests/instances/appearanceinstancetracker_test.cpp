// Instance and spritesheet counts, the sheet requests of first instances, and
// releases from other threads and after the tracker is gone.
#include "appearances/appearancetypespritesheetmapping.h"
#include "instances/appearanceinstancetracker.h"
#include "instances/objectappearanceinstances.h"
#include "support/appearancetypebuilder.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <thread>
#include <utility>
#include <vector>

namespace orvan::appearances {
namespace {

using test::TAppearanceTypeBuilder;

// Flattens the recorded emissions to the first argument of each, in the order sent, so that one
// comparison checks which sheets were asked for, how often and in what order. An untouched spy
// gives an empty list.
QStringList emitted(const QSignalSpy& spy)
{
    QStringList sheets;
    for (const QList<QVariant>& arguments : spy)
        sheets << arguments.at(0).toString();
    return sheets;
}

// Collects the warnings of the tracker's category while alive.
class TTrackerLogCapture
{
public:
    // The handler is installed for the whole process and the one before it is kept in a static, so
    // two captures must not overlap: the second would overwrite the first one's saved handler.
    TTrackerLogCapture() { s_Previous = qInstallMessageHandler(&TTrackerLogCapture::handle); }
    ~TTrackerLogCapture() { qInstallMessageHandler(s_Previous); }
    // Qt takes a plain function as message handler, with no object to hand it, so the lines have
    // to be static. They outlast the capture, which is why a test clears them before it counts.
    static inline QStringList s_Lines;

private:
    // Matches on the category alone, whatever the message type, and keeps those lines from the
    // previous handler. Everything else is passed on, so unrelated output still shows up in the
    // test log.
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (context.category &&
            QLatin1String(context.category) == QLatin1String("orvan.instances.appearanceinstancetracker"))
            s_Lines << message;
        else if (s_Previous)
            s_Previous(type, context, message);
    }
    static inline QtMessageHandler s_Previous = nullptr;
};

class AppearanceInstanceTracker : public ::testing::Test
{
protected:
    // The body runs after the members are built, so the tracker already exists when the types are
    // registered. It sees them because it shares the mapping.
    AppearanceInstanceTracker()
    {
        for (const TAppearanceType* pType : {&m_OneSheet, &m_TwoSheets, &m_SharesSheet})
            m_pMapping->addAppearanceType(*pType);
    }

    // Sprites 1001 (sheet-10); 1099 and 1100 (sheet-10), 1101 (sheet-11).
    const TAppearanceType m_OneSheet = TAppearanceTypeBuilder(EAppearanceKind::Object, 100).firstSprite(1001).build();
    // Three sprites from 1099 on straddle two sheets, so a single instance has to count on both.
    const TAppearanceType m_TwoSheets =
        TAppearanceTypeBuilder(EAppearanceKind::Object, 101).pattern(3, 1).firstSprite(1099).build();
    // Has the same id as m_OneSheet but another kind, so the id alone does not tell the two types
    // apart.
    const TAppearanceType m_SharesSheet =
        TAppearanceTypeBuilder(EAppearanceKind::Effect, 100).firstSprite(1150).build();
    std::shared_ptr<sprites::TAppearanceTypeSpritesheetMapping> m_pMapping =
        std::make_shared<sprites::TAppearanceTypeSpritesheetMapping>();
    // Must stay below m_pMapping: members are initialised in the order of declaration, and this
    // one reads the mapping.
    std::shared_ptr<TAppearanceInstanceTracker> m_pTracker = std::make_shared<TAppearanceInstanceTracker>(m_pMapping);
};

TEST_F(AppearanceInstanceTracker, FirstInstanceAsksForEverySheetOfItsType)
{
    QSignalSpy spy(m_pTracker.get(), &TAppearanceInstanceTracker::loadSpritesheetWithID);
    auto pFirst = m_pTracker->make_shared<TObjectAppearanceInstance>(m_TwoSheets, TAnimationInfo{});
    EXPECT_EQ(emitted(spy), (QStringList{QStringLiteral("sheet-10"), QStringLiteral("sheet-11")}));
    EXPECT_EQ(m_pTracker->instanceCount(m_TwoSheets), 1);
    EXPECT_EQ(m_pTracker->spritesheetCount(QStringLiteral("sheet-10")), 1);
    EXPECT_EQ(m_pTracker->spritesheetCount(QStringLiteral("sheet-11")), 1);

    spy.clear();
    auto pSecond = m_pTracker->make_shared<TObjectAppearanceInstance>(m_TwoSheets, TAnimationInfo{});
    // A sheet counts the types that use it, not their instances: the second instance raises only
    // the type's count, and nothing is requested again.
    EXPECT_TRUE(spy.isEmpty());
    EXPECT_EQ(m_pTracker->instanceCount(m_TwoSheets), 2);

    // Another type on one of the sheets raises that sheet's count.
    auto pOther = m_pTracker->make_shared<TObjectAppearanceInstance>(m_SharesSheet, TAnimationInfo{});
    // Being the first of its type is what triggers the request, even though sheet-11 was already
    // asked for by m_TwoSheets.
    EXPECT_EQ(emitted(spy), QStringList{QStringLiteral("sheet-11")});
    EXPECT_EQ(m_pTracker->spritesheetCount(QStringLiteral("sheet-11")), 2);

    pSecond.reset();
    // One of two instances is left, so the type still holds its sheets. Only the drop from 1 to 0
    // below lets them go.
    EXPECT_EQ(m_pTracker->instanceCount(m_TwoSheets), 1);
    EXPECT_EQ(m_pTracker->spritesheetCount(QStringLiteral("sheet-10")), 1);
    pFirst.reset();
    EXPECT_EQ(m_pTracker->instanceCount(m_TwoSheets), 0);
    EXPECT_EQ(m_pTracker->spritesheetCount(QStringLiteral("sheet-10")), 0);
    // Falls from 2 to 1, since m_SharesSheet still has a live instance on this sheet.
    EXPECT_EQ(m_pTracker->spritesheetCount(QStringLiteral("sheet-11")), 1);
    pOther.reset();
    EXPECT_EQ(m_pTracker->spritesheetCount(QStringLiteral("sheet-11")), 0);
}

TEST_F(AppearanceInstanceTracker, DecreaseBelowZeroIsLoggedAndChangesNothing)
{
    auto pInstance = m_pTracker->make_shared<TObjectAppearanceInstance>(m_OneSheet, TAnimationInfo{});
    TTrackerLogCapture capture;
    TTrackerLogCapture::s_Lines.clear();
    // No instance of this type was made, so its count is already 0.
    m_pTracker->decreaseInstanceCount(m_TwoSheets);
    ASSERT_EQ(TTrackerLogCapture::s_Lines.size(), 1);
    EXPECT_EQ(TTrackerLogCapture::s_Lines.front(),
              QStringLiteral("Tried to decrease instance count of  0 101  below zero."));
    EXPECT_EQ(m_pTracker->instanceCount(m_TwoSheets), 0);
    EXPECT_EQ(m_pTracker->instanceCount(m_OneSheet), 1);
    // Both types lie on sheet-10. A refused decrease that still went on to the sheets would take
    // away the count that belongs to m_OneSheet.
    EXPECT_EQ(m_pTracker->spritesheetCount(QStringLiteral("sheet-10")), 1);
}

TEST_F(AppearanceInstanceTracker, RequestedSheetsAreSortedAndDistinct)
{
    QSignalSpy spy(m_pTracker.get(), &TAppearanceInstanceTracker::loadSpritesheetWithID);
    // The types come in the order sheet-11, then 10 and 11, then 10, so the expected list shows
    // both the sorting and the removal of duplicates.
    m_pTracker->requestSpritesheets({m_SharesSheet, m_TwoSheets, m_OneSheet});
    EXPECT_EQ(emitted(spy), (QStringList{QStringLiteral("sheet-10"), QStringLiteral("sheet-11")}));
    // A request only emits the signal; without an instance the sheet's count stays 0.
    EXPECT_EQ(m_pTracker->spritesheetCount(QStringLiteral("sheet-10")), 0);

    // The next frame's request starts empty, and a receiver that asks again
    // while the first request is sent gets its own sheets.
    spy.clear();
    m_pTracker->requestSpritesheets({m_OneSheet});
    EXPECT_EQ(emitted(spy), (QStringList{QStringLiteral("sheet-10")}));
    spy.clear();
    bool asked = false;
    const auto connection = QObject::connect(m_pTracker.get(), &TAppearanceInstanceTracker::loadSpritesheetWithID,
                                             [this, &asked](const sprites::TSpritesheetID&) {
                                                 // Lets the slot ask again only once. The nested
                                                 // request emits the same signal and so calls this
                                                 // slot again, which would otherwise never end.
                                                 if (std::exchange(asked, true))
                                                     return;
                                                 m_pTracker->requestSpritesheets({m_OneSheet});
                                             });
    m_pTracker->requestSpritesheets({m_TwoSheets});
    QObject::disconnect(connection);
    // The first sheet-10 is the outer request's; the nested one then sends its own sheet-10 before
    // the outer loop resumes with sheet-11. A list shared by both calls would be changed while it
    // is being walked.
    EXPECT_EQ(emitted(spy),
              (QStringList{QStringLiteral("sheet-10"), QStringLiteral("sheet-10"), QStringLiteral("sheet-11")}));
}

TEST_F(AppearanceInstanceTracker, ReleasesOnWorkerThreadsAreCounted)
{
    std::vector<std::shared_ptr<TAppearanceInstance>> instances;
    for (int i = 0; i < 200; ++i)
        instances.push_back(
            m_pTracker->make_shared<TObjectAppearanceInstance>(i % 2 ? m_OneSheet : m_TwoSheets, TAnimationInfo{}));
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w) {
        // Copies the pointers, 50 for each of the four workers, so every instance has two owners
        // until one side lets go.
        std::vector<std::shared_ptr<TAppearanceInstance>> share(instances.begin() + w * 50,
                                                                instances.begin() + (w + 1) * 50);
        workers.emplace_back([held = std::move(share)]() mutable { held.clear(); });
    }
    // Runs while the workers clear their shares, so the last reference to an instance may be
    // dropped on this thread or on a worker.
    instances.clear();
    // The counts are final only after every worker has ended; a std::thread destroyed while still
    // joinable would also terminate the program.
    for (auto& worker : workers)
        worker.join();
    EXPECT_EQ(m_pTracker->instanceCount(m_OneSheet), 0);
    EXPECT_EQ(m_pTracker->instanceCount(m_TwoSheets), 0);
    EXPECT_EQ(m_pTracker->spritesheetCount(QStringLiteral("sheet-10")), 0);
    EXPECT_EQ(m_pTracker->spritesheetCount(QStringLiteral("sheet-11")), 0);
}

// Counts its uncounts in a place that outlives it.
class TCountingTracker : public TAppearanceInstanceTracker
{
public:
    TCountingTracker(std::shared_ptr<sprites::TAppearanceTypeSpritesheetMapping> pMapping, int& decreases)
        : TAppearanceInstanceTracker(std::move(pMapping))
        , m_Decreases(decreases)
    {
    }
    void decreaseInstanceCount(const TAppearanceType& appearanceType) override
    {
        // Counts the call before forwarding it, so even a decrease that the base class refuses is
        // seen.
        ++m_Decreases;
        TAppearanceInstanceTracker::decreaseInstanceCount(appearanceType);
    }

private:
    // A reference to the test's own variable, because the test reads it after the tracker has been
    // destroyed.
    int& m_Decreases;
};

// Says when it is deleted.
class TWatchedInstance : public TObjectAppearanceInstance
{
public:
    TWatchedInstance(const TAppearanceType& type, bool& deleted)
        : TObjectAppearanceInstance(type, TAnimationInfo{})
        , m_Deleted(deleted)
    {
    }
    ~TWatchedInstance() override { m_Deleted = true; }

private:
    bool& m_Deleted;
};

TEST_F(AppearanceInstanceTracker, ReleaseAfterTheTrackerIsGoneIsClean)
{
    // The type is gone too when the instance goes: a fallback type of a
    // factory that no longer exists.
    int decreases = 0;
    bool deleted = false;
    // The tracker is handed a copy of the type's pointer holder only later, so tracker, type and
    // instance can each be destroyed on their own.
    auto pCounting = std::make_shared<TCountingTracker>(m_pMapping, decreases);
    auto pType = std::make_unique<TAppearanceType>(m_OneSheet);
    auto pInstance = pCounting->make_shared<TWatchedInstance>(*pType, deleted);
    const std::weak_ptr<TAppearanceInstanceTracker> pWeakTracker = pCounting;

    // Destroys the tracker at once, as the instance holds no owning reference to it.
    pCounting.reset();
    EXPECT_TRUE(pWeakTracker.expired()) << "a live instance must not keep its tracker";
    pType.reset();
    // By now neither the tracker nor the type exists, so this release may touch neither of them.
    pInstance.reset();

    // The instance itself must still be destroyed although there is nobody left to count it.
    EXPECT_TRUE(deleted);
    EXPECT_EQ(decreases, 0) << "a tracker that is gone counts nothing";
}

} // namespace
} // namespace orvan::appearances
