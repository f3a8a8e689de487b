// Each analyser widget's and creature tracker's size as the player leaves
// it: a resize and a minimise on its page land in its own record of the
// character's sidebar options, by value, reach the character's files, and a
// widget opened at the next login takes them back.
#include "graphicsdialogtest.h"

#include "analysersui/analysersui.h"
#include "analysersui/creaturetrackerwidgetcontroller.h"
#include "charactersession.h"
#include "config/sidebaroptions.h"
#include "gamewindowbase/sidebarwidgetcontrollerbase.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"
#include "support/widgetoptionssaving.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace orvan::gamewindow::test {
namespace {

using config::EWidgetType;
using config::TWidgetOptions;

struct TAnalyserRow
{
    const char* name;
    EWidgetType type;
};

// Every analyser widget the sidebars open, each with its own record.
const TAnalyserRow analyserRows[] = {
    {"hunting session", EWidgetType::HuntingSessionAnalyser},
    {"loot", EWidgetType::LootAnalyser},
    {"waste", EWidgetType::WasteAnalyser},
    {"impact", EWidgetType::ImpactAnalyser},
    {"damage input", EWidgetType::DamageInputAnalyser},
    {"progress", EWidgetType::XpAnalyser},
    {"loot tracker", EWidgetType::LootTracker},
    {"party hunt", EWidgetType::PartyHuntAnalyser},
};

constexpr quint32 characterId = 7;
// Two heights within every analyser's limits, neither a default.
constexpr int storedHeight = 0xB3;
constexpr int resizedHeight = 0x97;

TWidgetOptions widgetOptions(int height, bool maximized)
{
    TWidgetOptions options;
    options.contentHeight = height;
    options.contentMaximized = maximized;
    return options;
}

// A fresh session over the folder, its character's configuration read from
// the files the first one saved.
std::shared_ptr<TCharacterSession> sessionReadBack(const QString& folder)
{
    auto pSession = std::make_shared<TCharacterSession>(folder);
    pSession->characterConfigurationManager->loadConfigurationForCharacter(characterId);
    return pSession;
}

class AnalyserWidgetOptions : public TGraphicsDialogTest
{
protected:
    std::unique_ptr<TSidebarWidgetControllerBase> open(EWidgetType type,
                                                       const std::shared_ptr<TCharacterSession>& pSession)
    {
        const TAnalyserWidgetKind* pKind = analyserWidgetKind(type);
        if (!pKind)
            return nullptr;
        TAnalyserWidgetContext context;
        context.pGameWindowItem = root();
        context.pEngine = m_pEngine.get();
        context.pFileSystemHelper = m_pFiles;
        auto pWidget = pKind->create(context);
        pWidget->widgetQuickItem()->setParentItem(root());
        pWidget->setGameSession(pSession);
        return pWidget;
    }

    QTemporaryDir m_Exports;
    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> m_pFiles =
        std::make_shared<orvan::shared::TOrvanFileSystemHelper>(QDir(m_Exports.path()),
                                                                std::make_shared<::shared::TFileSystemHelper>());
};

} // namespace

TEST_F(AnalyserWidgetOptions, AResizeAndAMinimiseAreSavedInTheWidgetsOwnRecordAndReadBackAtTheNextLogin)
{
    for (const TAnalyserRow& row : analyserRows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        auto pSession = std::make_shared<TCharacterSession>(folder.path());
        pSession->characterConfigurationManager->loadConfigurationForCharacter(characterId);
        const auto pOptions = pSession->m_pSidebarOptions;
        pOptions->setWidgetOptions(row.type, widgetOptions(storedHeight, true));
        const auto stored = [&] { return pOptions->widgetOptions(row.type); };

        auto pWidget = open(row.type, pSession);
        ASSERT_NE(pWidget, nullptr);
        QQuickItem* pItem = pWidget->widgetQuickItem();
        // The stored record is the widget's size when it opens.
        EXPECT_TRUE(pWidget->isMaximized());
        EXPECT_EQ(pWidget->maximizedContentHeight(), storedHeight);

        testsupport::resizeWidgetContentTo(pItem, resizedHeight);
        EXPECT_TRUE(QTest::qWaitFor([&] { return stored().contentHeight == resizedHeight; }))
            << "saved height " << stored().contentHeight;
        EXPECT_TRUE(stored().contentMaximized);

        ASSERT_TRUE(testsupport::pressWidgetHeaderButton(pItem, "minimizeButton"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !stored().contentMaximized; }));
        EXPECT_EQ(stored().contentHeight, resizedHeight) << "a minimised widget keeps the height it had open";
        for (const TAnalyserRow& other : analyserRows)
            if (other.type != row.type)
                EXPECT_EQ(pOptions->widgetOptions(other.type), TWidgetOptions()) << other.name << "'s record changed";

        // The next login: the record comes from the files, and a widget opened
        // then stands minimised at the saved height.
        pSession->characterConfigurationManager->saveConfiguration();
        const auto pNext = sessionReadBack(folder.path());
        EXPECT_EQ(pNext->m_pSidebarOptions->widgetOptions(row.type), widgetOptions(resizedHeight, false));
        auto pReopened = open(row.type, pNext);
        ASSERT_NE(pReopened, nullptr);
        EXPECT_FALSE(pReopened->isMaximized());
        EXPECT_EQ(pReopened->maximizedContentHeight(), resizedHeight);

        // Maximising it again saves that, at the same height.
        ASSERT_TRUE(testsupport::pressWidgetHeaderButton(pReopened->widgetQuickItem(), "maximizeButton"));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return pNext->m_pSidebarOptions->widgetOptions(row.type).contentMaximized; }));
        EXPECT_EQ(pNext->m_pSidebarOptions->widgetOptions(row.type).contentHeight, resizedHeight);
    }
    EXPECT_TRUE(noQmlWarnings());
}

// The bestiary and the bosstiary tracker each keep their size in their own
// record, beside the sort stored there, and take all of it back at the next
// login; the other tracker's record stays as it was.
TEST_F(AnalyserWidgetOptions, EachCreatureTrackersSizeIsSavedBesideItsSortAndReadBack)
{
    using M = TCreatureTrackerWidgetController;
    using config::TCreatureTrackerWidgetOptions;
    for (const M::EWidgetMode mode : {M::Bestiary, M::Bosstiary}) {
        const bool bestiary = mode == M::Bestiary;
        SCOPED_TRACE(bestiary ? "bestiary" : "bosstiary");
        const auto record = [bestiary](const config::TSidebarOptions& options, bool own) {
            return own == bestiary ? options.getBestiaryTrackerWidgetOptions()
                                   : options.getBosstiaryTrackerWidgetOptions();
        };
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        auto pSession = std::make_shared<TCharacterSession>(folder.path());
        pSession->characterConfigurationManager->loadConfigurationForCharacter(characterId);
        config::TSidebarOptions& options = *pSession->m_pSidebarOptions;
        TCreatureTrackerWidgetOptions first;
        first.contentHeight = storedHeight;
        first.sortKey = config::ECreatureTrackerSortKey::Remaining;
        first.sortOrder = config::ESortOrder::Descending;
        bestiary ? options.setBestiaryTrackerWidgetOptions(first) : options.setBosstiaryTrackerWidgetOptions(first);
        const TCreatureTrackerWidgetOptions other = record(options, false);

        M tracker(mode, root(), m_pEngine.get());
        tracker.widgetQuickItem()->setParentItem(root());
        tracker.setGameSession(pSession);
        EXPECT_EQ(tracker.maximizedContentHeight(), storedHeight);
        testsupport::resizeWidgetContentTo(tracker.widgetQuickItem(), resizedHeight);
        EXPECT_TRUE(QTest::qWaitFor([&] { return record(options, true).contentHeight == resizedHeight; }));
        ASSERT_TRUE(testsupport::pressWidgetHeaderButton(tracker.widgetQuickItem(), "minimizeButton"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !record(options, true).contentMaximized; }));
        TCreatureTrackerWidgetOptions expected = first;
        expected.contentHeight = resizedHeight;
        expected.contentMaximized = false;
        EXPECT_EQ(record(options, true), expected);
        EXPECT_EQ(record(options, false), other);

        pSession->characterConfigurationManager->saveConfiguration();
        const auto pNext = sessionReadBack(folder.path());
        EXPECT_EQ(record(*pNext->m_pSidebarOptions, true), expected);
        M reopened(mode, root(), m_pEngine.get());
        reopened.widgetQuickItem()->setParentItem(root());
        reopened.setGameSession(pNext);
        EXPECT_FALSE(reopened.isMaximized());
        EXPECT_EQ(reopened.maximizedContentHeight(), resizedHeight);
        EXPECT_EQ(reopened.trackedCreaturesModel().sortKey(), 2);
        EXPECT_EQ(reopened.trackedCreaturesModel().sortOrder(), 1);
    }
    EXPECT_TRUE(noQmlWarnings());
}

} // namespace orvan::gamewindow::test
