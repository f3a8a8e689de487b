// The four post-login notices on their real pages: when each is due, what
// its buttons and keys store, and how the login chain sees their signals.
#include "graphicsdialogtest.h"

#include "common/idtranslator.h"

#include "authenticationui/charactertradeduepaymentdialogcontroller.h"
#include "authenticationui/duepaymentmodel.h"
#include "authenticationui/emergencydialogcontroller.h"
#include "authenticationui/returnerrewarddialogcontroller.h"
#include "authenticationui/surveyinvitationdialogcontroller.h"
#include "config/clientoptions.h"
#include "gamewindowbase/dialogstackcontroller.h"
#include "input/dialoggameactions.h"
#include "qmlservices/texthelperqmlservice.h"
#include "shared/clock/clockservice.h"
#include "support/scopedtimezone.h"
#include "support/settableclockservice.h"

#include <QDateTime>
#include <QFinalState>
#include <QQmlComponent>
#include <QQmlContext>
#include <QSignalSpy>
#include <QState>
#include <QStateMachine>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace orvan::gamewindow::test {
namespace {

using orvan::config::EClientOption;
using orvan::config::TSurveyInvitationOptions;

// What the login reply says is due, as the chain below reads it.
struct TDueNotices
{
    // The defaults mean that nothing is due: a test that leaves m_Due untouched sends false, an
    // empty list and an empty optional through the chain, and each step moves on without a page.
    bool returner = false;
    bool balancing = false;
    std::vector<orvan::trade::TDuePaymentInformation> payments;
    std::optional<orvan::authentication::TSurveyInvitationData> survey;
};

// One controller per notice, all given the same options object and root item, so a test can set an
// option, show a notice, use its page and read the option back. Page behaviour is driven with real
// mouse and key events; where only the outcome matters, a test calls the controller's handler
// directly.
class NoticeDialogs : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        // publishGameAction carries a shared_ptr, and QSignalSpy keeps signal arguments as
        // QVariants. Registering the type lets the survey test take the action back out of the
        // spy.
        qRegisterMetaType<std::shared_ptr<orvan::input::IGameAction>>();
        // Each number is how many arguments the text takes. Such a text comes out as its id with
        // the values in brackets, so with 3 the payment line reads
        // chartrade_duepayment_entry(name,amount,date), and a test can check the id and the values
        // together without real translations.
        m_pTranslator = std::make_unique<orvan::testsupport::TIdTranslator>(
            QHash<QString, int>{{QStringLiteral("access_survey_from_website_until"), 1},
                                {QStringLiteral("chartrade_duepayment_entry"), 3}});
        m_pOptions = std::make_shared<orvan::config::TClientOptions>();
        // The payment controller is given this same clock, so setSeconds moves the time for a
        // controller that already exists. Tests that need the payment notice to appear first set a
        // time later than 0.
        m_pClock = std::make_shared<orvan::testsupport::TSettableClockService>(0);
        m_pReturner = std::make_unique<TReturnerRewardDialogController>(m_pEngine.get(), root(), m_pOptions);
        m_pEmergency = std::make_unique<TEmergencyDialogController>(m_pEngine.get(), root(), m_pOptions);
        m_pDuePayment =
            std::make_unique<TCharacterTradeDuePaymentDialogController>(m_pEngine.get(), root(), m_pOptions, m_pClock);
        m_pSurvey = std::make_unique<TSurveyInvitationDialogController>(m_pEngine.get(), root(), m_pOptions);
    }
    void TearDown() override
    {
        // The controllers were built with plain pointers to the engine and the root item, so they
        // must be gone before the base fixture takes those down. The translator goes after them,
        // so texts can still be resolved while they are destroyed.
        m_pSurvey.reset();
        m_pDuePayment.reset();
        m_pEmergency.reset();
        m_pReturner.reset();
        m_pTranslator.reset();
        TDialogTest::TearDown();
    }

    // Looks the item up on the page that is open now. A notice gets a new page each time it is
    // shown, so a pointer returned here must not be kept for the next display.
    QQuickItem* item(const TDialogControllerBase& dialog, const char* name) const
    {
        return findItem(dialog.dialogItem(), QString::fromLatin1(name));
    }
    // Keys reach a page only once it holds the focus.
    bool waitForFocus(const TDialogControllerBase& dialog) const
    {
        // The page is checked for null on each poll, so the wait can also start before the page
        // exists. It gives false at the timeout rather than failing, so callers wrap it in
        // ASSERT_TRUE.
        return QTest::qWaitFor([&] { return dialog.dialogItem() != nullptr && dialog.dialogItem()->hasActiveFocus(); });
    }

    // The first name holds markup to show whether it is passed on and displayed literally. The
    // amounts cover both forms of number text: 1234567 needs separators, 250 does not. Both due
    // dates lie after second 1700000000, which the payment tests use as the present.
    static std::vector<orvan::trade::TDuePaymentInformation> twoPayments()
    {
        return {{QStringLiteral("Ansgar <b>the Bold</b>"), 1234567, 1700100000},
                {QStringLiteral("Brida"), 250, 1700200000}};
    }
    // The token is derived from the id, so survey(12) carries "token-12" and a test can tell that
    // the opened survey is the one it showed. The end time is the start of 2026 in UTC; the date
    // test replaces it.
    static orvan::authentication::TSurveyInvitationData survey(quint32 id)
    {
        return {id, QStringLiteral("Tell us <i>everything</i>"), QStringLiteral("token-%1").arg(id), 1767225600};
    }

    // A member rather than a local because TNoticeChain keeps a reference to it and reads it only
    // when a state is entered, well after the chain was constructed.
    TDueNotices m_Due;
    std::unique_ptr<orvan::testsupport::TIdTranslator> m_pTranslator;
    std::shared_ptr<orvan::config::TClientOptions> m_pOptions;
    std::shared_ptr<orvan::testsupport::TSettableClockService> m_pClock;
    std::unique_ptr<TReturnerRewardDialogController> m_pReturner;
    std::unique_ptr<TEmergencyDialogController> m_pEmergency;
    std::unique_ptr<TCharacterTradeDuePaymentDialogController> m_pDuePayment;
    std::unique_ptr<TSurveyInvitationDialogController> m_pSurvey;
};

// --- returner reward ------------------------------------------------------

TEST_F(NoticeDialogs, ReturnerNoticeIsDueOnlyForAReturner)
{
    // When the notice is not due no page is created at all, hence the null dialogItem, and the
    // false result is what tells the chain to move on by itself.
    EXPECT_FALSE(m_pReturner->showWhenDue(false));
    EXPECT_EQ(m_pReturner->dialogItem(), nullptr);

    ASSERT_TRUE(m_pReturner->showWhenDue(true));
    EXPECT_TRUE(m_pReturner->isShown());
    EXPECT_EQ(item(*m_pReturner, "dialogText")->property("text").toString(), m_pReturner->dialogText());
}

// The same controller is shown and closed three times, so the test also proves that a closed
// notice can be shown again. The pair of signals matters to the chain test below, where the second
// one arrives after the chain has already taken its step.
TEST_F(NoticeDialogs, ContinueByClickReturnOrEscapeReportsClosedTwiceAfterThePageIsGone)
{
    const std::vector<std::function<void()>> ways = {
        [&] { clickItem(item(*m_pReturner, "continueButton")); },
        [&] { QTest::keyClick(m_pWindow.get(), Qt::Key_Return); },
        [&] { QTest::keyClick(m_pWindow.get(), Qt::Key_Escape); },
    };
    for (std::size_t way = 0; way < ways.size(); ++way) {
        // The two counters separate how often the signal came from what the controller looked like
        // at that moment. Only if both reach 2 was the page already destroyed at the first signal
        // as well as at the second.
        int closedWithPageGone = 0;
        int closed = 0;
        // The lambda runs inside the emission, so it sees the state a real receiver would see. It
        // refers to the counters of this pass, so the connection must be removed before the pass
        // ends; otherwise the next close would write to counters that no longer exist.
        const QMetaObject::Connection connection =
            QObject::connect(m_pReturner.get(), &TDialogControllerBase::dialogClosed, m_pReturner.get(), [&] {
                ++closed;
                if (m_pReturner->dialogItem() == nullptr && !m_pReturner->isShown())
                    ++closedWithPageGone;
            });
        ASSERT_TRUE(m_pReturner->showWhenDue(true));
        ASSERT_TRUE(waitForFocus(*m_pReturner)) << "way " << way;
        ways[way]();
        // No wait stands before this check: both signals must have been sent by the time the click
        // or key press has been handled.
        EXPECT_EQ(closed, 2) << "way " << way;
        EXPECT_EQ(closedWithPageGone, 2) << "way " << way;
        QObject::disconnect(connection);
    }
}

// --- the chain as the login flow wires it ---------------------------------

// The post-login chain: each step asks its notice whether it is due and
// moves on at once when not; a shown notice moves it on with dialogClosed.
class TNoticeChain : public QObject
{
    Q_OBJECT
public:
    // Builds and starts the whole machine. Everything must be wired before start, because the
    // decisions hang on the entered signals. The references are kept by the lambdas, so the due
    // notices and the four controllers must outlive the chain.
    TNoticeChain(const TDueNotices& due, TReturnerRewardDialogController& returner,
                 TEmergencyDialogController& emergency, TCharacterTradeDuePaymentDialogController& duePayment,
                 TSurveyInvitationDialogController& survey)
    {
        // The four notices are children of one compound state, so the way out to the character
        // list is attached once, to the group, instead of to its last step.
        m_pNotices = new QState(&m_Machine);
        auto* pReturnerState = new QState(m_pNotices);
        auto* pEmergencyState = new QState(m_pNotices);
        auto* pDuePaymentState = new QState(m_pNotices);
        auto* pSurveyState = new QState(m_pNotices);
        auto* pNoticesDone = new QFinalState(m_pNotices);
        m_pCharacterList = new QState(&m_Machine);
        m_pNotices->setInitialState(pReturnerState);
        m_Machine.setInitialState(m_pNotices);

        // Two ways lead out of a step: its own dialog was closed, or it had nothing to show. A
        // transition counts only while its source state is active and listens only to its own
        // dialog, so a late dialogClosed from an earlier notice finds no match and is dropped.
        const auto step = [this](QState* pFrom, TDialogControllerBase* pDialog, QAbstractState* pTo) {
            pFrom->addTransition(pDialog, &TDialogControllerBase::dialogClosed, pTo);
            pFrom->addTransition(this, &TNoticeChain::advanceStateMachine, pTo);
        };
        step(pReturnerState, &returner, pEmergencyState);
        step(pEmergencyState, &emergency, pDuePaymentState);
        step(pDuePaymentState, &duePayment, pSurveyState);
        step(pSurveyState, &survey, pNoticesDone);
        // finished is emitted when the group enters its final child, which happens once the survey
        // step is left.
        m_pNotices->addTransition(m_pNotices, &QState::finished, m_pCharacterList);

        // The name is recorded before the question is asked, so m_Visited also lists steps whose
        // notice was not due. The transitions of a state are already active when entered is
        // emitted, so the signal sent from here is not lost; the machine acts on it after the
        // entry is complete.
        const auto decide = [this](QState* pState, std::function<bool()> showWhenDue, const char* name) {
            QObject::connect(pState, &QState::entered, this, [this, showWhenDue, name] {
                m_Visited << QString::fromLatin1(name);
                if (!showWhenDue())
                    emit advanceStateMachine();
            });
        };
        decide(
            pReturnerState, [&due, &returner] { return returner.showWhenDue(due.returner); }, "returner");
        decide(
            pEmergencyState, [&due, &emergency] { return emergency.showWhenDue(due.balancing); }, "emergency");
        decide(
            pDuePaymentState, [&due, &duePayment] { return duePayment.showWhenDue(due.payments); }, "payments");
        decide(
            pSurveyState, [&due, &survey] { return survey.showWhenDue(due.survey); }, "survey");
        // start only schedules the first entry. m_Visited is still empty when the constructor
        // returns, and the event loop must run before a notice appears, which is why the tests
        // wait after constructing a chain.
        m_Machine.start();
    }

    bool waitForCharacterList() const
    {
        // The list state has no transitions of its own, so once reached it stays in the
        // configuration and the poll cannot miss it.
        return QTest::qWaitFor([&] { return m_Machine.configuration().contains(m_pCharacterList); });
    }
    QStringList m_Visited;
    // Owns all the states through their parents; the two pointers below only refer to them and
    // must not be deleted.
    QStateMachine m_Machine;
    QState* m_pNotices = nullptr;
    QState* m_pCharacterList = nullptr;

signals:
    // Shared by all four steps. This works because only one notice state is active at a time, so
    // one emission moves the chain by exactly one step.
    void advanceStateMachine();
};

TEST_F(NoticeDialogs, ChainWithNothingDueGoesStraightToTheCharacterList)
{
    TNoticeChain chain(m_Due, *m_pReturner, *m_pEmergency, *m_pDuePayment, *m_pSurvey);
    ASSERT_TRUE(chain.waitForCharacterList());
    // All four steps are entered in their fixed order even though none shows anything. The empty
    // dialog stack confirms that no page was left behind on the way.
    EXPECT_EQ(chain.m_Visited, (QStringList{QStringLiteral("returner"), QStringLiteral("emergency"),
                                            QStringLiteral("payments"), QStringLiteral("survey")}));
    EXPECT_EQ(m_pDialogStack->dialogs().size(), 0u);
}

TEST_F(NoticeDialogs, ChainShowsEachDueNoticeInTurnAndTheReturnersSecondCloseMovesNothing)
{
    // The payment notice appears only when the clock is later than the stored second. SetUp leaves
    // the clock at 0, which is not later than a stored 0, so without this line the payment step
    // could be passed over.
    m_pClock->setSeconds(1700000000);
    // Every notice is made due. The survey options are still at their defaults, so survey 3 counts
    // as new and is shown.
    m_Due = {true, true, twoPayments(), survey(3)};
    TNoticeChain chain(m_Due, *m_pReturner, *m_pEmergency, *m_pDuePayment, *m_pSurvey);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pReturner->isShown(); }));

    m_pReturner->onContinueClicked();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pEmergency->isShown(); }));
    // Gives the machine the chance to handle the returner notice's second dialogClosed. Without
    // this the checks below could run before that signal had any effect and would prove nothing.
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_pEmergency->isShown()) << "the second dialogClosed must not skip the balancing notice";
    EXPECT_FALSE(m_pDuePayment->isShown());

    m_pEmergency->onOKClicked();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDuePayment->isShown(); }));
    // False stands for an unticked box, so no silent period is stored.
    m_pDuePayment->onClosePressed(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pSurvey->isShown(); }));
    // No ends the survey; its abort has no transition, its close moves on.
    m_pSurvey->onNoClicked();
    ASSERT_TRUE(chain.waitForCharacterList());
    // Exactly four entries mean that no state was entered a second time.
    EXPECT_EQ(chain.m_Visited.size(), 4);
}

// --- balancing notice -----------------------------------------------------

TEST_F(NoticeDialogs, BalancingNoticeShowsTheFilesContent)
{
    const QVariantMap notice = m_pEmergency->dialogData().toMap();
    // With an empty notice the comparisons below would match an empty text with an empty text and
    // 0 rows with 0 monsters, so the test stops here instead of passing without content.
    ASSERT_FALSE(notice.isEmpty()) << "the notice file of the login is readable";
    EXPECT_EQ(m_pEmergency->noticeIdentifier(), notice.value(QStringLiteral("id")).toInt());
    // The identifier must differ from 0, since 0 is what a missing file yields and also what the
    // next test reads as "nothing stored".
    EXPECT_GT(m_pEmergency->noticeIdentifier(), 0);

    EXPECT_FALSE(m_pEmergency->showWhenDue(false));
    ASSERT_TRUE(m_pEmergency->showWhenDue(true));
    EXPECT_EQ(item(*m_pEmergency, "prefixText")->property("text").toString(),
              notice.value(QStringLiteral("prefixText")).toString());
    // The expected row count comes from the notice data itself, so the file can gain or lose
    // monsters without a change here.
    const QVariantList monsters = notice.value(QStringLiteral("monsters")).toList();
    EXPECT_EQ(item(*m_pEmergency, "monsterRows")->property("count").toInt(), monsters.size());
}

// Only the state of the box at closing counts, so the outcome follows from whether the number of
// clicks is odd: 1 and 3 store the identifier, 0 and 2 leave the option at 0.
TEST_F(NoticeDialogs, BalancingNoticeStoresItsVersionOnlyWhenClosedWithTheBoxTicked)
{
    struct TCase
    {
        const char* name;
        int clicksOnTheBox;
        bool stored;
    };
    for (const TCase& testCase : {TCase{"untouched", 0, false}, TCase{"ticked", 1, true},
                                  TCase{"ticked then unticked", 2, false}, TCase{"ticked thrice", 3, true}}) {
        // Undoes what the previous pass stored. Otherwise the identifier written by "ticked" would
        // still be there when "ticked then unticked" expects 0.
        m_pOptions->setIntOption(EClientOption::emergencyDialogVersion, 0);
        QSignalSpy closed(m_pEmergency.get(), &TDialogControllerBase::dialogClosed);
        ASSERT_TRUE(m_pEmergency->showWhenDue(true));
        // This matters from the third pass on, because the "ticked" pass closed with showAgain
        // false; showing the notice must set it back to true.
        EXPECT_TRUE(m_pEmergency->showAgain()) << "every display starts unticked";
        QQuickItem* pBox = item(*m_pEmergency, "dontShowAgain");
        for (int click = 0; click < testCase.clicksOnTheBox; ++click)
            clickItem(pBox);
        // The box says "don't show again" while the property says "show again", so the two must
        // always be opposites. Comparing them after the clicks shows that the page writes its
        // state back to the controller.
        EXPECT_EQ(pBox->property("checked").toBool(), !m_pEmergency->showAgain()) << testCase.name;
        clickItem(item(*m_pEmergency, "closeButton"));
        EXPECT_EQ(closed.count(), 1) << testCase.name;
        EXPECT_EQ(m_pOptions->getIntOption(EClientOption::emergencyDialogVersion),
                  testCase.stored ? m_pEmergency->noticeIdentifier() : 0)
            << testCase.name;
    }

    // Writing the value the box already has announces nothing.
    m_pEmergency->setShowAgain(true);
    // The spy is created after the value was forced to true. The last pass ended with the box
    // ticked, so that first write was a real change and must not be counted.
    QSignalSpy changed(m_pEmergency.get(), &TEmergencyDialogController::showAgainChanged);
    m_pEmergency->setShowAgain(true);
    EXPECT_EQ(changed.count(), 0);
    // The first of these two writes changes true to false and is announced, the second repeats
    // false and is not, which gives the count of 1.
    m_pEmergency->setShowAgain(false);
    m_pEmergency->setShowAgain(false);
    EXPECT_EQ(changed.count(), 1);
}

// Uses a second controller with a path that does not exist. A notice that cannot be read is still
// shown when it is due; only its content is missing, so the login chain gets a page that can be
// closed.
TEST_F(NoticeDialogs, BalancingNoticeWithoutItsFileIsEmptyWithIdentifierZero)
{
    TEmergencyDialogController emergency(m_pEngine.get(), root(), m_pOptions,
                                         QStringLiteral(":/no/such/ImportantBalancingMessageData.json"));
    EXPECT_EQ(emergency.noticeIdentifier(), 0);
    EXPECT_TRUE(emergency.dialogData().toMap().isEmpty());
    // The page copes with the empty notice.
    ASSERT_TRUE(emergency.showWhenDue(true));
    EXPECT_EQ(findItem(emergency.dialogItem(), QStringLiteral("monsterRows"))->property("count").toInt(), 0);
}

// Stands in for the cursor service and records the calls in order. QML calls the methods by name,
// which is why they are invokable and why the class needs Q_OBJECT and the moc file included at
// the end.
class TCursorStub : public QObject
{
    Q_OBJECT
public:
    // Switching the hand off is recorded as "off" and not as "default", so the test can tell it
    // apart from a call of setDefaultCursor.
    Q_INVOKABLE void setPointingHand(bool on) { m_Calls << (on ? QStringLiteral("hand") : QStringLiteral("off")); }
    Q_INVOKABLE void setDefaultCursor() { m_Calls << QStringLiteral("default"); }
    QStringList m_Calls;
};

TEST_F(NoticeDialogs, BalancingNoticeLinksUseTheCursorServiceWhenItIsPublished)
{
    // Must live as long as the file is needed, since the folder and its content are deleted with
    // this object.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("notice.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The whole prefix text is one long link, so a point near its left edge lies on the link
    // whatever the exact font metrics are.
    file.write(
        R"({"id":4,"prefixText":"<a href=\"https://example.invalid/\">MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM</a>",)"
        R"("monsters":[{"race":5,"xpChange":"<b>+5</b>"}]})");
    // Closing flushes the buffered text to disk; the controller created below reads the file
    // through its path.
    file.close();

    TCursorStub cursor;
    // Published before the page is created, so the page finds the service when its bindings are
    // first evaluated. The context stores only a pointer to the local stub.
    m_pEngine->rootContext()->setContextProperty(QStringLiteral("orvanMouseCursorController"), &cursor);
    TEmergencyDialogController emergency(m_pEngine.get(), root(), m_pOptions, path);
    ASSERT_TRUE(emergency.showWhenDue(true));
    QQuickItem* pPrefix = findItem(emergency.dialogItem(), QStringLiteral("prefixText"));
    // Until the layout has run the height can be 0, and half of it would place the pointer on the
    // upper edge instead of on the line of text.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pPrefix->isVisible() && pPrefix->height() > 0; }));
    const QPointF onLink = pPrefix->mapToScene(QPointF(10, pPrefix->height() / 2));
    QTest::mouseMove(m_pWindow.get(), onLink.toPoint());
    ASSERT_TRUE(QTest::qWaitFor([&] { return cursor.m_Calls.contains(QStringLiteral("hand")); }));
    QTest::mouseMove(m_pWindow.get(), QPoint(2, 2));
    // Asks for the last call, not just for any call: after the pointer has left the link the
    // default cursor must be what remains.
    EXPECT_TRUE(QTest::qWaitFor([&] { return cursor.m_Calls.endsWith(QStringLiteral("default")); }));
    // The page is closed first and the property cleared afterwards, so no open page sees the
    // service vanish. The property must be cleared because the engine outlives the stub.
    emergency.close();
    m_pEngine->rootContext()->setContextProperty(QStringLiteral("orvanMouseCursorController"), nullptr);
}

// --- due character-trade payments -----------------------------------------

TEST_F(NoticeDialogs, DuePaymentRowsNameAmountAndDate)
{
    TDuePaymentModel model;
    model.setItems(twoPayments());
    ASSERT_EQ(model.rowCount(), 2);
    const QModelIndex first = model.index(0, 0);
    // The model hands the name on unchanged; it neither strips nor escapes the markup. Showing it
    // literally is left to the page.
    EXPECT_EQ(model.data(first, TDuePaymentModel::CharacterNameRole).toString(),
              QStringLiteral("Ansgar <b>the Bold</b>"));
    EXPECT_EQ(model.data(first, TDuePaymentModel::DueAmountStringRole).toString(), QStringLiteral("1,234,567"));
    EXPECT_EQ(model.data(first, TDuePaymentModel::DueDateStringRole).toString(),
              orvan::qmlcomponents::TTextHelperQmlService::formatDateTime(1700100000, true));
    EXPECT_EQ(model.data(model.index(1, 0), TDuePaymentModel::DueAmountStringRole).toString(), QStringLiteral("250"));
    // On an existing row, a role the model does not serve gives the unknown text instead of an
    // invalid value. The loop below shows the opposite for a row that does not exist.
    EXPECT_EQ(model.data(first, Qt::DisplayRole).toString(), qtTrId("dummy_unknown"));
    // Past the rows there is no payment to read, not even the unknown text.
    for (int role :
         {int(Qt::DisplayRole), int(TDuePaymentModel::CharacterNameRole), int(TDuePaymentModel::DueDateStringRole)})
        EXPECT_FALSE(model.data(model.index(2, 0), role).isValid()) << role;
    // The largest amount keeps its digits.
    model.setItems({{QStringLiteral("Rich"), 4294967295u, 1700100000u}});
    // Treated as a signed 32-bit number this amount would come out as -1.
    EXPECT_EQ(model.data(model.index(0, 0), TDuePaymentModel::DueAmountStringRole).toString(),
              QStringLiteral("4,294,967,295"));
    // The delegate in QML reads the value by this name, so renaming the role would leave the date
    // blank without any compile error.
    EXPECT_EQ(model.roleNames().value(TDuePaymentModel::DueDateStringRole), QByteArray("dueDateString"));
}

// The due time is unsigned 32-bit Unix seconds: dates after January 2038
// keep their year up to the last second of 2106.
TEST(DuePaymentModel, TheDueDateIsLocalTimeUpTo2106)
{
    // The texts are local time, so the zone is pinned. Tokyo is nine hours ahead of UTC without
    // daylight saving: 1700100000 is 02:00:00 UTC on 16 November 2023 and becomes 11:00:00.
    const orvan::testsupport::TScopedTimeZone zone{"Asia/Tokyo"};
    // The second and third values are neighbours on either side of the signed 32-bit limit, so
    // their texts must differ by a single second. The last value is the largest the type can hold.
    const std::pair<quint32, const char*> cases[] = {
        {1700100000u, "2023-11-16, 11:00:00"}, {2147483647u, "2038-01-19, 12:14:07"},
        {2147483648u, "2038-01-19, 12:14:08"}, {2208988800u, "2040-01-01, 09:00:00"},
        {4294967295u, "2106-02-07, 15:28:15"},
    };
    TDuePaymentModel model;
    std::vector<orvan::trade::TDuePaymentInformation> rows;
    for (const auto& [seconds, text] : cases)
        rows.push_back({QStringLiteral("Bryn"), 1, seconds});
    model.setItems(rows);
    // Rows are matched to cases by position, so the model has to keep the order in which the items
    // were set.
    for (int row = 0; row < model.rowCount(); ++row) {
        SCOPED_TRACE(cases[row].first);
        EXPECT_EQ(model.data(model.index(row, 0), TDuePaymentModel::DueDateStringRole).toString(),
                  QString::fromLatin1(cases[row].second));
    }
}

// Ticking the box stores the end of the silent period, not the time of closing: 1700000000 plus
// 86400 seconds gives 1700086400. The notice stays away while the clock is at or before that
// second.
TEST_F(NoticeDialogs, DuePaymentReminderIsSilentForADayAfterTheBoxIsTicked)
{
    m_pClock->setSeconds(1700000000);
    // The spy stays in place for the whole test, so its count adds up over both closings: 1 after
    // the first, 2 after the second.
    QSignalSpy closed(m_pDuePayment.get(), &TDialogControllerBase::dialogClosed);

    // Nothing due: no page, and the option stays as it was.
    m_pOptions->setIntOption(EClientOption::charTradePaymentRemindAgain, 77);
    // The 77 is only a recognisable value. Had the call without payments reset or renewed the
    // option, it would be gone.
    EXPECT_FALSE(m_pDuePayment->showWhenDue({}));
    EXPECT_EQ(m_pOptions->getIntOption(EClientOption::charTradePaymentRemindAgain), 77);
    // Back to 0, so that the reminder below starts without a stored time.
    m_pOptions->setIntOption(EClientOption::charTradePaymentRemindAgain, 0);

    ASSERT_TRUE(m_pDuePayment->showWhenDue(twoPayments()));
    QQuickItem* pLines = item(*m_pDuePayment, "paymentLines");
    ASSERT_TRUE(QTest::qWaitFor([&] { return pLines->property("count").toInt() == 2; }));
    clickItem(item(*m_pDuePayment, "doNotRemindAgain"));
    clickItem(item(*m_pDuePayment, "closeButton"));
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(m_pOptions->getIntOption(EClientOption::charTradePaymentRemindAgain), 1700086400);

    // Exactly the stored second is still silent, and one second later the notice is due. Together
    // the two checks fix the comparison as "later than", not "at or later than".
    m_pClock->setSeconds(1700086400);
    EXPECT_FALSE(m_pDuePayment->showWhenDue(twoPayments())) << "silent up to the stored second";
    m_pClock->setSeconds(1700086401);
    ASSERT_TRUE(m_pDuePayment->showWhenDue(twoPayments()));
    ASSERT_TRUE(waitForFocus(*m_pDuePayment));
    QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
    EXPECT_EQ(closed.count(), 2);
    // Escape counts as closing with the box unticked. The second display must therefore start
    // unticked again, or the old tick would have stored a new time here.
    EXPECT_EQ(m_pOptions->getIntOption(EClientOption::charTradePaymentRemindAgain), 0)
        << "closing unticked reminds at every login";
}

TEST_F(NoticeDialogs, DuePaymentReminderComparesUnsignedSeconds)
{
    // A day past early 2038 no longer fits the signed option; it is stored
    // wrapped and still read as the later time.
    m_pClock->setSeconds(2147480000);
    // The handler stores the time even though no page is open. 2147480000 plus 86400 is
    // 2147566400, which is above the signed maximum of 2147483647 and wraps to -2147400896 in the
    // option.
    m_pDuePayment->onClosePressed(true);
    EXPECT_LT(m_pOptions->getIntOption(EClientOption::charTradePaymentRemindAgain), 0);
    m_pClock->setSeconds(2147490000);
    // The clock is now 10000 seconds on, still within the day. A signed comparison would find the
    // negative stored value long past and show the notice too early.
    EXPECT_FALSE(m_pDuePayment->showWhenDue(twoPayments()));
    // One second past the stored time. The LL suffix is needed because the sum does not fit a
    // 32-bit int.
    m_pClock->setSeconds(2147480000LL + 86401);
    EXPECT_TRUE(m_pDuePayment->showWhenDue(twoPayments()));
}

TEST_F(NoticeDialogs, DuePaymentLinesShowLoginServiceNamesAsPlainText)
{
    m_pClock->setSeconds(1700000000);
    ASSERT_TRUE(m_pDuePayment->showWhenDue(twoPayments()));
    QQuickItem* pLines = item(*m_pDuePayment, "paymentLines");
    ASSERT_TRUE(QTest::qWaitFor([&] { return pLines->property("count").toInt() == 2; }));
    // The search starts at the parent of paymentLines, so it also finds lines that are created
    // beside that item rather than below it. The one found is expected to be the first payment.
    QQuickItem* pLine = findItem(pLines->parentItem(), QStringLiteral("paymentLine"));
    ASSERT_NE(pLine, nullptr);
    // The commas inside 1,234,567 belong to the amount; the line has three arguments. The date is
    // built with the same helper that the model test uses, so the check holds in any time zone.
    EXPECT_EQ(pLine->property("text").toString(),
              QStringLiteral("chartrade_duepayment_entry(Ansgar <b>the Bold</b>,1,234,567,%1)")
                  .arg(orvan::qmlcomponents::TTextHelperQmlService::formatDateTime(1700100000, true)));
    // With rich text the tags in the name would be interpreted and disappear from the screen.
    EXPECT_EQ(pLine->property("textFormat").toInt(), 0) << "Text.PlainText";
}

// --- survey invitation ----------------------------------------------------

TEST_F(NoticeDialogs, SurveyIsShownByItsStoredState)
{
    // The options are a survey id followed by a state: 0 for not yet shown, 1 for shown or
    // postponed, 2 for answered. The state counts only for its own id, so {7, 2} silences survey
    // 7, while survey 8 starts over and ends as {8, 1}.
    struct TCase
    {
        const char* name;
        TSurveyInvitationOptions before;
        std::optional<orvan::authentication::TSurveyInvitationData> survey;
        bool shown;
        bool askLater;
        TSurveyInvitationOptions after;
    };
    const std::vector<TCase> cases = {
        {"no survey", {9, 0}, std::nullopt, false, true, {9, 0}},
        {"new survey over the defaults", {}, survey(7), true, true, {7, 1}},
        {"not yet shown", {7, 0}, survey(7), true, true, {7, 1}},
        {"postponed once: no ask-later", {7, 1}, survey(7), true, false, {7, 1}},
        {"answered: never again", {7, 2}, survey(7), false, false, {7, 2}},
        {"a new id starts over", {7, 2}, survey(8), true, true, {8, 1}},
    };
    for (const TCase& testCase : cases) {
        // Each case writes its own starting options, so the cases do not depend on each other's
        // order.
        m_pOptions->setSurveyInvitationOptions(testCase.before);
        const bool shown = m_pSurvey->showWhenDue(testCase.survey);
        EXPECT_EQ(shown, testCase.shown) << testCase.name;
        EXPECT_EQ(m_pSurvey->isShown(), testCase.shown) << testCase.name;
        // Without a survey there is nothing to postpone, so the askLater column of the first case
        // is not checked.
        if (testCase.survey) {
            EXPECT_EQ(m_pSurvey->showAskLater(), testCase.askLater) << testCase.name;
        }
        // Read while the page is still open and unanswered: state 1 is written by showing the
        // survey, not by an answer. Survey 7 shown from {7, 0} is {7, 1} already at this point.
        EXPECT_EQ(m_pOptions->getSurveyInvitationOptions(), testCase.after) << testCase.name;
        if (shown) {
            QQuickItem* pAskLater = item(*m_pSurvey, "askLaterButton");
            EXPECT_EQ(pAskLater->isVisible(), testCase.askLater) << testCase.name;
        }
        // Takes the page away without giving an answer, so nothing more is stored and the next
        // case starts with no survey on screen.
        m_pSurvey->destroyQmlObject();
    }
}

// Three outcomes are told apart: accepting stores 2 and publishes one action, refusing stores 2
// and aborts, postponing leaves 1 and does neither. Whichever way is used, the dialog closes
// exactly once.
TEST_F(NoticeDialogs, SurveyAnswersAreStoredAndYesOpensTheSurveyOnce)
{
    struct TCase
    {
        const char* name;
        // Called only after the page is up and has the focus. The button is therefore looked up
        // inside the function and not when the table is built, when no page exists yet.
        std::function<void()> answer;
        qint32 storedState;
        int actions;
        int aborts;
    };
    const std::vector<TCase> cases = {
        {"yes", [&] { clickItem(item(*m_pSurvey, "yesButton")); }, 2, 1, 0},
        {"return", [&] { QTest::keyClick(m_pWindow.get(), Qt::Key_Return); }, 2, 1, 0},
        {"no", [&] { clickItem(item(*m_pSurvey, "noButton")); }, 2, 0, 1},
        {"ask later", [&] { clickItem(item(*m_pSurvey, "askLaterButton")); }, 1, 0, 0},
        {"escape", [&] { QTest::keyClick(m_pWindow.get(), Qt::Key_Escape); }, 1, 0, 0},
    };
    for (const TCase& testCase : cases) {
        // With default options survey 12 counts as new in every pass, which is also what makes the
        // ask-later button available to click.
        m_pOptions->setSurveyInvitationOptions({});
        ASSERT_TRUE(m_pSurvey->showWhenDue(survey(12)));
        ASSERT_TRUE(waitForFocus(*m_pSurvey)) << testCase.name;
        QSignalSpy actions(m_pSurvey.get(), &TSurveyInvitationDialogController::publishGameAction);
        QSignalSpy closed(m_pSurvey.get(), &TDialogControllerBase::dialogClosed);
        QSignalSpy aborted(m_pSurvey.get(), &TDialogControllerBase::abort);
        testCase.answer();
        EXPECT_EQ(closed.count(), 1) << testCase.name;
        EXPECT_EQ(aborted.count(), testCase.aborts) << testCase.name;
        EXPECT_FALSE(m_pSurvey->isShown()) << testCase.name;
        EXPECT_EQ(m_pOptions->getSurveyInvitationOptions(), (TSurveyInvitationOptions{12, testCase.storedState}))
            << testCase.name;
        // An assertion rather than an expectation, because the first recorded action is taken out
        // by index below.
        ASSERT_EQ(actions.count(), testCase.actions) << testCase.name;
        if (testCase.actions == 1) {
            const auto pAction = actions.at(0).at(0).value<std::shared_ptr<orvan::input::IGameAction>>();
            // pOpen only points into the object that pAction holds, so pAction must stay in scope
            // while it is used.
            const auto* pOpen = dynamic_cast<const orvan::input::TGameActionOpenSurveyUrl*>(pAction.get());
            ASSERT_NE(pOpen, nullptr);
            EXPECT_EQ(pOpen->type(), 179);
            // The action carries both parts that identify the invitation: the survey id as its
            // value and the token as its text.
            EXPECT_EQ(pOpen->getValue(), 12);
            EXPECT_EQ(pOpen->getText(), QStringLiteral("token-12"));
        }
    }
}

TEST_F(NoticeDialogs, SurveyEscapeWithoutTheAskLaterButtonStillPostpones)
{
    // State 1 for the same id means that the survey was postponed before, so the button is hidden.
    // Escape must still not count as a refusal: the state stays 1 rather than becoming 2, and the
    // survey can come up again.
    m_pOptions->setSurveyInvitationOptions({5, 1});
    ASSERT_TRUE(m_pSurvey->showWhenDue(survey(5)));
    EXPECT_FALSE(item(*m_pSurvey, "askLaterButton")->isVisible());
    ASSERT_TRUE(waitForFocus(*m_pSurvey));
    QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
    EXPECT_EQ(m_pOptions->getSurveyInvitationOptions(), (TSurveyInvitationOptions{5, 1}));
    EXPECT_FALSE(m_pSurvey->isShown());
}

TEST_F(NoticeDialogs, SurveyPageShowsTheInvitationAsPlainTextAndTheDateInBritishEnglish)
{
    auto data = survey(2);
    // Built from local noon, so the date shown in local time is 5 March in whatever zone the test
    // runs, with half a day's distance to midnight on either side.
    data.m_EndTimeStamp =
        static_cast<quint32>(QDateTime(QDate(2026, 3, 5), QTime(12, 0), Qt::LocalTime).toSecsSinceEpoch());
    QSignalSpy changed(m_pSurvey.get(), &TSurveyInvitationDialogController::contentChanged);
    ASSERT_TRUE(m_pSurvey->showWhenDue(data));
    // Only a lower bound is checked, so further change signals during one display do not break the
    // test.
    EXPECT_GE(changed.count(), 2);
    EXPECT_EQ(m_pSurvey->dateString(), QStringLiteral("March 5, 2026"));
    QQuickItem* pText = item(*m_pSurvey, "invitationText");
    EXPECT_EQ(pText->property("text").toString(), QStringLiteral("Tell us <i>everything</i>"));
    EXPECT_EQ(pText->property("textFormat").toInt(), 0) << "Text.PlainText";
    // The date is an argument inside a translated sentence, so the text is searched for it and not
    // compared as a whole.
    EXPECT_TRUE(item(*m_pSurvey, "dateText")->property("text").toString().contains(QStringLiteral("March 5, 2026")));
}

// Before a controller is set (as in a designer's preview) the page shows
// its stand-in texts rather than blank lines.
TEST_F(NoticeDialogs, SurveyPageWithoutAControllerShowsItsStandInTexts)
{
    QQmlComponent component(m_pEngine.get(), QUrl(QStringLiteral("qrc:/qml/SurveyInvitatioDialog.qml")));
    // The object made by create belongs to the caller, hence the unique_ptr. If loading fails the
    // pointer is null and the assertion prints the QML errors.
    std::unique_ptr<QQuickItem> pPage(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(pPage) << component.errorString().toStdString();
    // Sets only the visual parent, so the page is part of the scene; it is still the unique_ptr
    // that deletes it.
    pPage->setParentItem(root());
    EXPECT_EQ(findItem(pPage.get(), "invitationText")->property("text").toString(), QStringLiteral("Dummy Invitation"));
    EXPECT_EQ(findItem(pPage.get(), "dateText")->property("text").toString(),
              shownText(QStringLiteral("access_survey_from_website_until")).arg("some point in the future"));
}

} // namespace
} // namespace orvan::gamewindow::test

#include "noticedialogs_test.moc"
