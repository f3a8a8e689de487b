// The quest log dialog on its page: opening a line and tracking a mission,
// and the controller's rules behind the page.
#include "dialogtestfixture.h"
#include "framewaits.h"

#include "gamewindowbase/messagedialogcontroller.h"
#include "input/containergameactions.h"
#include "questlog/qmlquestlog.h"
#include "questlog/questloggameactions.h"
#include "questlog/questloghandlers.h"
#include "questlog/questlogstorage.h"
#include "questlogui/questlogcontroller.h"
#include "support/characterconfiguration.h"
#include "support/fakegamesession.h"
#include "support/settableclockservice.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQmlProperty>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace orvan::gamewindow::test {
namespace {

namespace pp = orvan::protobuf::protocol;
using questlog::TQuestLine;
using questlog::TQuestLinePart;
using questlog::TTrackedQuestflag;

// Runs the controller against a real storage and message handler inside a fake session. Input goes
// in through the storage or the controller; what comes out is recorded as request counts,
// requested line ids and published actions.
class QuestLogDialog : public TDialogTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the controller below is built on its engine and root
        // item.
        TDialogTest::SetUp();
        m_pSession = std::make_shared<testsupport::TFakeGameSession>();
        // Session and message handler get the same clock and the same storage, so a change made
        // through m_pStorage is what the controller sees.
        m_pSession->clockService = m_pClock;
        m_pSession->questLogStorage = m_pStorage;
        m_pSession->questLogProtocolMessageHandler =
            std::make_shared<questlog::TQuestLogProtocolMessageHandler>(m_pStorage, m_pClock);
        m_pSession->characterConfigurationManager = testsupport::makeCharacterConfigurationManager(m_Folder.path());
        QObject::connect(m_pSession->questLogProtocolMessageHandler.get(),
                         &questlog::TQuestLogProtocolMessageHandler::sendGetQuestLog, [this] { ++m_QuestLogRequests; });
        // Reduces each request to its line id, so that a test can compare the whole sequence of
        // requests with one vector.
        QObject::connect(
            m_pSession->questLogProtocolMessageHandler.get(),
            &questlog::TQuestLogProtocolMessageHandler::sendGetQuestLine,
            [this](const pp::GameclientMessageGetQuestLine& r) { m_LineRequests.push_back(r.quest_line_id()); });
        m_pDialog = std::make_unique<TQuestLogController>(m_pEngine.get(), root());
        QObject::connect(m_pDialog.get(), &TQuestLogController::publishGameAction,
                         [this](std::shared_ptr<input::IGameAction> p) { m_Published.push_back(p); });
        // The session is set last, when its members are complete and the recorders are connected,
        // so nothing sent from here on goes unrecorded.
        m_pDialog->setGameSession(m_pSession);
    }
    void TearDown() override
    {
        // The controller was given the base fixture's engine and root item. Left to the member's
        // destructor, it would still exist after the base has torn down.
        m_pDialog.reset();
        TDialogTest::TearDown();
    }

    static TQuestLine line(quint32 id, const char* name, bool completed = false)
    {
        TQuestLine result;
        result.questLineId = id;
        result.name = QString::fromUtf8(name);
        result.isCompleted = completed;
        return result;
    }
    // Reads the rows in the order the controller lists them, so comparing the result checks the
    // sorting along with the texts.
    QStringList lineTexts() const
    {
        QStringList texts;
        for (QObject* pRow : m_pDialog->questLines())
            texts << QQmlProperty::read(pRow, "displayText").toString();
        return texts;
    }
    QQuickItem* item(const char* pName) const { return findItem(m_pDialog->dialogItem(), QLatin1String(pName)); }
    // Gives null both when nothing was published and when the latest action is of another kind, so
    // tests assert on it before using it.
    std::shared_ptr<input::TGameActionChangeTrackedQuestflags> lastTrackAction() const
    {
        return m_Published.empty()
                   ? nullptr
                   : std::dynamic_pointer_cast<input::TGameActionChangeTrackedQuestflags>(m_Published.back());
    }

    QTemporaryDir m_Folder;
    std::shared_ptr<testsupport::TSettableClockService> m_pClock =
        std::make_shared<testsupport::TSettableClockService>(1000);
    std::shared_ptr<questlog::TQuestLogStorage> m_pStorage = std::make_shared<questlog::TQuestLogStorage>();
    std::shared_ptr<testsupport::TFakeGameSession> m_pSession;
    std::unique_ptr<TQuestLogController> m_pDialog;
    int m_QuestLogRequests = 0;
    std::vector<quint32> m_LineRequests;
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
};

TEST_F(QuestLogDialog, OpeningEmptiesTheListAndAsksForAFreshLog)
{
    // A line is present before the dialog opens, otherwise the empty list afterwards would prove
    // nothing.
    m_pStorage->setQuestLines({line(1, "beta")});
    ASSERT_EQ(m_pDialog->questLines().size(), 1);
    emit m_pDialog->handleGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::ShowQuestlog));
    EXPECT_TRUE(m_pDialog->isShown());
    EXPECT_TRUE(m_pDialog->questLines().isEmpty());
    EXPECT_EQ(m_QuestLogRequests, 1);

    // Sorted by name, case-sensitive; a completed line in its text.
    m_pStorage->setQuestLines({line(1, "beta"), line(2, "Alpha", true), line(3, "alpha")});
    // Upper case sorts before lower case, so the stored order 1, 2, 3 is shown as 2 ("Alpha"), 3
    // ("alpha"), 1 ("beta").
    EXPECT_EQ(lineTexts(), (QStringList{shownText("quest_line_completed").arg("Alpha"), "alpha", "beta"}));
    // The row keeps the plain name apart from the displayed text, which carries the completed
    // wording.
    EXPECT_EQ(QQmlProperty::read(m_pDialog->questLines()[0], "questLineName").toString(), "Alpha");
    // Makes sure a real text stands behind the id; were the id itself shown, the comparison above
    // would say little.
    EXPECT_NE(shownText("quest_line_completed"), QStringLiteral("quest_line_completed"));
}

TEST_F(QuestLogDialog, MissionsOfTheOpenedLineOnly)
{
    m_pStorage->setQuestLines({line(1, "beta"), line(2, "Alpha")});
    m_pDialog->questLineDetailsRequest(1);
    EXPECT_EQ(m_LineRequests, (std::vector<quint32>{1}));
    m_pStorage->setQuestLineParts(2, {TQuestLinePart{21, "other", "x"}});
    EXPECT_TRUE(m_pDialog->selectedQuestLineParts().isEmpty());
    m_pStorage->setQuestLineParts(1, {TQuestLinePart{12, "zulu", "z"}, TQuestLinePart{11, "alpha", "a"}});
    ASSERT_EQ(m_pDialog->selectedQuestLineParts().size(), 2);
    // The missions arrive as 12, 11 and are shown with 11 first, so a row number is not an index
    // into the stored parts.
    EXPECT_EQ(QQmlProperty::read(m_pDialog->selectedQuestLineParts()[0], "questflagID").toInt(), 11);

    // Opening another line empties the missions before its request.
    QSignalSpy partsChanged(m_pDialog.get(), &TQuestLogController::selectedQuestLinePartsChanged);
    m_pDialog->questLineDetailsRequest(2);
    EXPECT_EQ(partsChanged.count(), 1);
    EXPECT_TRUE(m_pDialog->selectedQuestLineParts().isEmpty());
    EXPECT_EQ(m_pDialog->selectedQuestLineId(), 2U);
    // An empty list is not emptied again.
    m_pDialog->questLineDetailsRequest(1);
    EXPECT_EQ(partsChanged.count(), 1);

    // Without a session nothing is asked for and the opened line stays.
    m_pDialog->setGameSession(nullptr);
    m_pDialog->questLineDetailsRequest(2);
    EXPECT_EQ(m_LineRequests, (std::vector<quint32>{1, 2, 1}));
    EXPECT_EQ(m_pDialog->selectedQuestLineId(), 1U);
}

TEST_F(QuestLogDialog, TrackingTheSelectedMission)
{
    m_pStorage->setCanTrackAdditionalQuestflags(true);
    m_pStorage->setTrackedQuestflags({TTrackedQuestflag{9, "l", "m", "d", 0}});
    QSignalSpy tracking(m_pDialog.get(), &TQuestLogController::trackingChanged);
    // Mission 9 is in the tracked list, so the state turns from untracked to tracked and signals
    // once. Selecting it again changes nothing and stays silent.
    m_pDialog->selectedQuestflag(9);
    EXPECT_EQ(tracking.count(), 1);
    EXPECT_TRUE(m_pDialog->isTracked());
    m_pDialog->selectedQuestflag(9);
    EXPECT_EQ(tracking.count(), 1);
    m_pDialog->selectedQuestflag(70000 + 0); // another id, cut to 4464 when tracked
    EXPECT_FALSE(m_pDialog->isTracked());

    // Untracking a mission that is not tracked still asks.
    m_pDialog->setTrackingOfQuestflag(false);
    ASSERT_TRUE(lastTrackAction());
    // The action holds 16-bit ids: 70000 - 65536 = 4464.
    EXPECT_EQ(lastTrackAction()->questflagIds(), QList<quint16>{4464});
    EXPECT_EQ(lastTrackAction()->changeKind(), input::TGameActionChangeTrackedQuestflags::Untrack);

    m_pDialog->questTrackerButtonPressed();
    // The tracker button publishes another kind of action, for which lastTrackAction would give
    // null, so the newest entry is cast directly.
    const auto pToggle = std::dynamic_pointer_cast<input::TGameActionToggleWidget>(m_Published.back());
    ASSERT_TRUE(pToggle);
    EXPECT_EQ(pToggle->getWidgetType(), 10);
    EXPECT_EQ(pToggle->getValue(), 255);
}

TEST_F(QuestLogDialog, TheStoredMissionsAreTrackedAgainAfterLoading)
{
    m_pStorage->fromJson(QJsonObject{{"trackedQuests", QJsonArray{7, 3}}});
    // The loaded signal is raised by hand in place of a real load. The ids then go out in one
    // action, in stored order and not sorted.
    emit m_pSession->characterConfigurationManager->configurationLoadedForCharacter();
    ASSERT_TRUE(lastTrackAction());
    EXPECT_EQ(lastTrackAction()->questflagIds(), (QList<quint16>{7, 3}));
    EXPECT_EQ(lastTrackAction()->changeKind(), input::TGameActionChangeTrackedQuestflags::Track);
}

TEST_F(QuestLogDialog, OnThePageALineOpensAndAMissionIsTracked)
{
    // The lines are set after the dialog is shown, because opening it empties the list.
    m_pDialog->showDialog();
    m_pStorage->setCanTrackAdditionalQuestflags(true);
    m_pStorage->setQuestLines({line(1, "beta"), line(2, "Alpha", true)});
    waitForTwoFrames(m_pWindow.get());
    QQuickItem* pLines = item("questLineList");
    ASSERT_TRUE(pLines);
    // The buttons stay inside the dialog's 330 pixels.
    QQuickItem* pPage = m_pDialog->dialogItem();
    // Both rectangles are mapped to scene coordinates, as items with different parents cannot be
    // compared in their own.
    const QRectF page = pPage->mapRectToScene(QRectF(0, 0, pPage->width(), pPage->height()));
    for (const char* name : {"openQuestTrackerButton", "showButton", "closeButton"}) {
        QQuickItem* pButton = item(name);
        ASSERT_TRUE(pButton) << name;
        EXPECT_TRUE(page.contains(pButton->mapRectToScene(QRectF(0, 0, pButton->width(), pButton->height()))))
            << name << " sticks out";
    }
    // "Alpha" is row 0; a click selects it, "show" opens it.
    QQuickItem* pRow = findItem(pLines, "row1");
    ASSERT_TRUE(pRow);
    clickItem(pRow);
    waitForTwoFrames(m_pWindow.get());
    clickItem(item("showButton"));
    EXPECT_EQ(m_LineRequests, (std::vector<quint32>{1}));
    // The page may need some events before it switches, so the title's visibility is polled rather
    // than read once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QQmlProperty::read(item("questLineTitle"), "visible").toBool(); }));
    EXPECT_EQ(QQmlProperty::read(item("questLineTitle"), "text").toString(), "beta");
    EXPECT_EQ(QQmlProperty::read(m_pDialog->dialogItem(), "caption").toString(), shownText("quest_line_caption"));

    m_pStorage->setQuestLineParts(1, {TQuestLinePart{11, "first", "<b>plain</b> state"}});
    waitForTwoFrames(m_pWindow.get());
    clickItem(findItem(item("missionList"), "row0"));
    EXPECT_EQ(QQmlProperty::read(item("missionDescription"), "text").toString(), "<b>plain</b> state");
    // The text property returns the markup unchanged in any format, so only the format shows that
    // the tags are displayed literally and not interpreted.
    EXPECT_EQ(QQmlProperty::read(item("missionDescription"), "textFormat").toInt(), Qt::PlainText);
    waitForTwoFrames(m_pWindow.get());
    clickItem(item("trackCheckBox"));
    ASSERT_TRUE(lastTrackAction());
    EXPECT_EQ(lastTrackAction()->questflagIds(), QList<quint16>{11});
    EXPECT_EQ(lastTrackAction()->changeKind(), input::TGameActionChangeTrackedQuestflags::Track);

    // Escape goes back to the lines, then closes.
    QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
    // Waiting here makes sure the second Escape reaches the line list and not the mission view
    // still being left.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QQmlProperty::read(item("questLineList"), "visible").toBool(); }));
    QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_pDialog->isShown(); }));
    EXPECT_TRUE(noQmlWarnings());
}

} // namespace
} // namespace orvan::gamewindow::test
