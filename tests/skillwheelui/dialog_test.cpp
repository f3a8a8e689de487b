// The skill wheel dialog controller: opening on the game actions that
// announce a wheel, the short window after a save in which the own wheel does
// not pop the dialog up, tab switches, reset per tab, the store button and
// closing.
#include "graphicsdialogtest.h"
#include "skillwheelsession.h"

#include "creatures/creature.h"
#include "game/premiumtimestorage.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "input/dialoggameactions.h"
#include "qmlservices/imageproviders.h"
#include "skillwheel/skillwheelgameactions.h"
#include "skillwheelui/gematelierpagecontroller.h"
#include "skillwheelui/gemmodels.h"
#include "skillwheelui/skillwheeldialogcontroller.h"
#include "skillwheelui/skillwheelpagecontroller.h"
#include "support/settableclockservice.h"

#include <QQmlContext>
#include <QQmlPropertyMap>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace orvan::gamewindow::test {
namespace {

using input::EGameActionType;
using TDialog = TSkillWheelDialogController;

// Wraps a bare action type for the actions that carry no further data. An action with an argument,
// such as selecting gem 3 in the atelier, is built in its own test.
std::shared_ptr<input::IGameAction> action(EGameActionType type)
{
    return std::make_shared<input::gameactions::TGameActionSimple>(type);
}

// The controller runs here on a real QML engine, with m_Session in the server's place. A test puts
// a wheel into the storage and announces it through arrive(), acts on the dialog or its pages, and
// then reads the storage, the dialog's state and m_Actions. That list keeps what the dialog
// published in order, so back() is the latest action.
class SkillWheelDialog : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        // The base comes first, because the engine and the root item used below are taken from it.
        TGraphicsDialogTest::SetUp();
        shared::registerImageProviders(*m_pEngine);
        m_pDialog =
            std::make_unique<TDialog>(QStringLiteral("https://planner.example/?code="), m_pEngine.get(), root());
        // Both pages and the dialog share one session and so one storage. That is how a gem
        // socketed on the atelier page turns up in the wheel the wheel page edits.
        m_pDialog->wheelPage()->setGameSession(m_Session.pSession);
        m_pDialog->gemAtelierPage()->setGameSession(m_Session.pSession);
        m_pDialog->setGameSession(m_Session.pSession);
        // The client routes what the dialog publishes back to it.
        QObject::connect(m_pDialog.get(), &TDialog::publishGameAction, [this](std::shared_ptr<input::IGameAction> p) {
            // Recorded before it is handled: the handler runs inside the emit, and anything it
            // publishes in turn then lands behind this action.
            m_Actions.push_back(p);
            m_pDialog->handleGameAction(p);
        });
    }
    void TearDown() override
    {
        // The dialog was built on the base's engine and root item, so it is destroyed while they
        // still exist. This also ends the connection whose lambda captures the fixture.
        m_pDialog.reset();
        TGraphicsDialogTest::TearDown();
    }
    // Plays the server's part: the storage is filled first and the action follows, since the
    // action itself carries no wheel. The current wheel, the one being edited, is left alone on
    // purpose; whether it follows the server's wheel is the dialog's decision and is what the
    // tests look at.
    void arrive(const sw::TSkillWheel& wheel, bool own = true)
    {
        m_Session.pStorage->setServerSkillWheel(skillwheel::SKILL_WHEEL_OPEN_MODE_EDIT,
                                                own ? QStringLiteral("Aldo Vance") : QStringLiteral("Party Lumen"), own,
                                                1000, 0, {}, wheel);
        m_Session.pStorage->setGemInventory(standinGems());
        m_pDialog->handleGameAction(action(EGameActionType::ShowSkillWheel));
    }

    TSkillWheelSession m_Session;
    std::unique_ptr<TDialog> m_pDialog;
    std::vector<std::shared_ptr<input::IGameAction>> m_Actions;
};

// Covers both answers to an arriving wheel: a closed dialog takes it over as the current wheel, an
// open one on the atelier tab leaves the player's edit alone.
TEST_F(SkillWheelDialog, AWheelOpensTheClosedDialogOnTheWheelTabWithTheServersWheel)
{
    EXPECT_EQ(m_pDialog->dialogTab(), TDialog::NoTabInitialState);
    arrive(grownWheel(0, 100));
    EXPECT_TRUE(m_pDialog->isShown());
    // Opened from closed, the wheel tab takes its presets in: none stored,
    // the wheel becomes the default preset.
    EXPECT_EQ(m_pDialog->wheelPage()->currentPresetName(), QStringLiteral("Default-Preset"));
    ASSERT_TRUE(m_pDialog->dialogItem());
    EXPECT_EQ(m_pDialog->dialogTab(), TDialog::Wheel);
    EXPECT_EQ(m_Session.pStorage->getCurrentSkillWheel(), grownWheel(0, 100));
    // Waits with the event loop running, because the page's item need not be in the tree yet when
    // the opening call returns.
    ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(root(), QStringLiteral("skillWheelPage")) != nullptr; }));

    // On the atelier tab a new wheel keeps the tab and the item, and does not
    // replace the wheel being edited.
    QQuickItem* pItem = m_pDialog->dialogItem();
    m_pDialog->requestTabSwitch(TDialog::GemAtelier);
    // The three wheels have 100, 50 and 200 points, so the comparison at the end tells which one
    // was kept: 50 is the edit, 200 would be the server's new wheel.
    m_Session.pStorage->setCurrentSkillWheel(grownWheel(0, 50));
    arrive(grownWheel(0, 200));
    EXPECT_EQ(m_pDialog->dialogTab(), TDialog::GemAtelier);
    EXPECT_EQ(m_pDialog->dialogItem(), pItem);
    EXPECT_EQ(m_Session.pStorage->getCurrentSkillWheel(), grownWheel(0, 50));
    ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(root(), QStringLiteral("gemAtelierPage")) != nullptr; }));
}

// Follows skipNextOpen() through its ways to end: used up by the own wheel's arrival, ended by the
// player's request for the own wheel, or run out by the timer.
TEST_F(SkillWheelDialog, AfterASaveTheOwnWheelDoesNotPopUpWithinTheWindow)
{
    arrive(grownWheel(0, 100));
    // An edit comes before OK, so that there is a change to save and the last action published is
    // the save.
    m_pDialog->wheelPage()->addToSkill(13, 0);
    m_pDialog->onOkClicked();
    EXPECT_FALSE(m_pDialog->isShown());
    EXPECT_TRUE(m_pDialog->skipNextOpen());
    ASSERT_EQ(m_Actions.back()->type(), input::toNumber(EGameActionType::SaveSkillWheel));

    // The server's answer within the window is taken without showing.
    arrive(grownWheel(0, 101));
    EXPECT_FALSE(m_pDialog->isShown());
    // The flag is used up by the wheel it held back, so one save silences one arrival.
    EXPECT_FALSE(m_pDialog->skipNextOpen());

    // Another character's wheel always shows.
    m_pDialog->close();
    // The page's signal is emitted directly, which opens the window without another edit and save.
    emit m_pDialog->wheelPage()->preapareToSkipNextOpenForOwnPlayer();
    ASSERT_TRUE(m_pDialog->skipNextOpen());
    // With own set to false the wheel belongs to another character, and the dialog shows although
    // the window is still open.
    arrive(grownWheel(0, 100), false);
    EXPECT_TRUE(m_pDialog->isShown());
    m_pDialog->close();

    // 305 ends the window; so does the timer.
    arrive(grownWheel(0, 100));
    m_pDialog->wheelPage()->addToSkill(13, 0);
    m_pDialog->onOkClicked();
    ASSERT_TRUE(m_pDialog->skipNextOpen());
    // Without this the player's own request would be swallowed: its answer is an own wheel too,
    // just like the answer to a save.
    m_pDialog->handleGameAction(action(EGameActionType::OpenOwnSkillWheel));
    EXPECT_FALSE(m_pDialog->skipNextOpen());
    arrive(grownWheel(0, 100));
    m_pDialog->wheelPage()->addToSkill(13, 0);
    m_pDialog->onOkClicked();
    ASSERT_TRUE(m_pDialog->skipNextOpen());
    // 5000 is how many milliseconds the test waits at most, not the length of the window. The wait
    // ends as soon as the flag drops.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_pDialog->skipNextOpen(); }, 5000));
    arrive(grownWheel(0, 100));
    EXPECT_TRUE(m_pDialog->isShown());
}

// Goes from the wheel tab to the atelier and back, and checks that the refresh is skipped for that
// one return.
TEST_F(SkillWheelDialog, TabSwitchesHideAndShowThePagesAndSkipTheRefreshComingBack)
{
    arrive(grownWheel(0, 100));
    // Created after the dialog has opened, so the switch from the initial state to the wheel tab
    // is not counted.
    QSignalSpy tabChanged(m_pDialog.get(), &TDialog::dialogTabChanged);
    // Asking for the tab already shown is no switch and sends no signal.
    m_pDialog->requestTabSwitch(TDialog::Wheel);
    EXPECT_EQ(tabChanged.count(), 0);

    m_pDialog->requestTabSwitch(TDialog::GemAtelier);
    EXPECT_FALSE(m_pDialog->wheelPage()->skipNextRefresh());
    // A socketed gem changes the wheel; back on the wheel tab the presets are
    // not re-synchronised, so nothing is reported as adjusted.
    m_pDialog->gemAtelierPage()->socketOrUnsocketGem(1);
    // Closed beforehand, so that a question seen after the switch can only come from the switch
    // itself.
    m_pDialog->wheelPage()->questionDialog()->close();
    m_pDialog->requestTabSwitch(TDialog::Wheel);
    // One signal for going to the atelier and one for coming back.
    EXPECT_EQ(tabChanged.count(), 2);
    EXPECT_FALSE(m_pDialog->wheelPage()->questionDialog()->isShown());
    // The gem socketed on the other tab is still there, so coming back did not put an older wheel
    // over the edited one.
    EXPECT_TRUE(m_Session.pStorage->getCurrentSkillWheel()->gems[0]);
    // The skip has been used up by this return and does not reach a later refresh.
    EXPECT_FALSE(m_pDialog->wheelPage()->skipNextRefresh());
}

// The same button clears a different half of the wheel on each tab. The wheel therefore starts
// with both 300 points and a gem, and each reset must leave the other half as it was.
TEST_F(SkillWheelDialog, ResetClearsPointsOnTheWheelTabAndGemsOnTheAtelierTab)
{
    sw::TSkillWheel wheel = grownWheel(0, 300);
    sw::socketGem(wheel.gems, standinGems()[0]);
    arrive(wheel);
    m_pDialog->requestTabSwitch(TDialog::GemAtelier);
    m_pDialog->onResetClicked();
    // A copy, not a view: it does not follow the storage and has to be read again after the second
    // reset.
    auto current = *m_Session.pStorage->getCurrentSkillWheel();
    EXPECT_FALSE(current.gems[0]);
    EXPECT_EQ(sw::getTotalPoints(current), 300);
    // Puts the gem back that the first reset took out. Otherwise the second reset could not show
    // that it spares gems.
    m_Session.pStorage->setCurrentSkillWheel(wheel);
    m_pDialog->requestTabSwitch(TDialog::Wheel);
    m_pDialog->onResetClicked();
    current = *m_Session.pStorage->getCurrentSkillWheel();
    EXPECT_TRUE(current.gems[0]);
    EXPECT_EQ(sw::getTotalPoints(current), 0);
}

// Leaving for the store with an unsaved edit: the store action goes out at once, while the dialog
// stays open until its question is answered.
TEST_F(SkillWheelDialog, ClosingClearsTheWheelsAndTheStoreComesBeforeTheQuestion)
{
    arrive(grownWheel(0, 100));
    m_pDialog->wheelPage()->addToSkill(13, 0);
    m_pDialog->getPremiumClicked();
    ASSERT_FALSE(m_Actions.empty());
    EXPECT_EQ(m_Actions.back()->type(), input::toNumber(EGameActionType::OpenStore));
    EXPECT_TRUE(m_pDialog->wheelPage()->questionDialog()->isShown());
    EXPECT_TRUE(m_pDialog->isShown());
    // Cancel in this question does not mean staying: the dialog closes without keeping the edit,
    // and both wheels leave the storage.
    m_pDialog->wheelPage()->questionDialog()->onDialogButtonClicked(QVariant(int(TMessageDialogButton::CANCEL)), false);
    EXPECT_FALSE(m_pDialog->isShown());
    EXPECT_EQ(m_pDialog->dialogTab(), TDialog::NoTabInitialState);
    EXPECT_FALSE(m_Session.pStorage->getServerSkillWheel());
    EXPECT_FALSE(m_Session.pStorage->getCurrentSkillWheel());
}

TEST_F(SkillWheelDialog, NoWheelAndThePreview)
{
    // Reads the text from the item on screen, so the binding in QML is tested too. Without an item
    // it gives an empty string, and the comparison fails instead of the test crashing.
    const auto shownMessage = [&] {
        QQuickItem* pItem = m_pDialog->messageDialog()->dialogItem();
        return pItem ? pItem->property("message").toString() : QString();
    };
    // Both notices begin with this sentence; the preview offer adds a second part that names the
    // OK button.
    const QString noWheel = qtTrId("skill_wheel_warning_no_skill_wheel").arg(51);
    // Declining the preview leaves an open dialog as it is; the notice's
    // only button closes it.
    arrive(grownWheel(0, 100));
    m_pDialog->handleGameAction(action(EGameActionType::ShowSkillWheelPreview));
    EXPECT_EQ(shownMessage(),
              noWheel + qtTrId("skill_wheel_warning_no_skill_wheel_show_preview_part").arg(qtTrId("ok")));
    m_pDialog->messageDialog()->onDialogButtonClicked(QVariant(int(TMessageDialogButton::CANCEL)), false);
    EXPECT_TRUE(m_pDialog->isShown());
    m_pDialog->handleGameAction(action(EGameActionType::SkillWheelNotAvailable));
    EXPECT_TRUE(m_pDialog->messageDialog()->isShown());
    EXPECT_EQ(m_pDialog->messageDialog()->purpose(), TDialog::NoWheel);
    EXPECT_EQ(shownMessage(), noWheel);
    // The same button as above with another effect: the purpose decides. Under NoWheel it closes
    // the whole dialog, while under the preview offer it closed just the message.
    m_pDialog->messageDialog()->onDialogButtonClicked(QVariant(int(TMessageDialogButton::CANCEL)), false);
    EXPECT_FALSE(m_pDialog->isShown());

    // Accepting the preview shows an empty, read-only wheel of the own
    // creature's vocation.
    m_Session.pSession->playerCreature = creatures::TCreature::create(0x10000001u);
    // The preview takes its vocation from this creature, so it is set before the offer is
    // accepted.
    m_Session.pSession->playerCreature->setVocation(4);
    m_pDialog->handleGameAction(action(EGameActionType::ShowSkillWheelPreview));
    ASSERT_EQ(m_pDialog->messageDialog()->purpose(), TDialog::NoWheelPreviewOffered);
    m_pDialog->messageDialog()->onDialogButtonClicked(QVariant(int(TMessageDialogButton::OK)), false);
    EXPECT_TRUE(m_pDialog->isShown());
    // The creature's vocation 4 is vocation 3 in the wheel's own count, which is why the two
    // numbers differ.
    EXPECT_EQ(m_Session.pStorage->getServerSkillWheel(), sw::emptySkillWheel(3));
    EXPECT_TRUE(m_pDialog->wheelPage()->isPreview());
    EXPECT_FALSE(m_pDialog->wheelPage()->canBeIncreased());

    // A creature without a wheel vocation: logged, nothing shown.
    m_pDialog->close();
    m_Session.pSession->playerCreature->setVocation(0);
    // Asked for directly, without the offer and its answer. The dialog was closed before, so it
    // would be seen if this opened it.
    m_pDialog->requestSkillWheelPreview();
    EXPECT_FALSE(m_pDialog->isShown());
}

// The questions of the wheel, its pages and its notices act on one
// session's wheel and gems: the session's end closes them, and an answer
// given afterwards changes and sends nothing.
TEST_F(SkillWheelDialog, TheSessionsEndClosesItsQuestionsAndTheirLateAnswersSendNothing)
{
    // Yes is the answer that would delete the preset or destroy the gem, so a late one that still
    // counted would leave a trace.
    const QVariant yes(static_cast<int>(TMessageDialogButton::YES));
    beginDialogSession();
    arrive(grownWheel(0, 100));
    TSkillWheelPageController* pPage = m_pDialog->wheelPage();
    const QString preset = pPage->currentPresetName();
    // A real preset name is needed, or the check that the preset survives would prove nothing.
    ASSERT_FALSE(preset.isEmpty());
    pPage->requestDeletePresetClicked();
    ASSERT_TRUE(pPage->questionDialog()->isShown());
    // Puts the dialog's own notice up beside the page's question, so the session's end has two
    // controllers to close.
    m_pDialog->handleGameAction(action(EGameActionType::SkillWheelNotAvailable));
    ASSERT_TRUE(m_pDialog->messageDialog()->isShown());
    endDialogSession();
    EXPECT_FALSE(pPage->questionDialog()->isShown());
    EXPECT_FALSE(m_pDialog->messageDialog()->isShown());
    pPage->questionDialog()->onDialogButtonClicked(yes, false);
    EXPECT_TRUE(m_Session.pStorage->hasPreset(preset));

    // The gems from the first arrival are still in the storage, so gem 1 can be asked about
    // without sending a new wheel.
    beginDialogSession();
    m_pDialog->requestTabSwitch(TDialog::GemAtelier);
    TGemAtelierPageController* pAtelier = m_pDialog->gemAtelierPage();
    pAtelier->destroyGem(1);
    ASSERT_TRUE(pAtelier->messageDialog()->isShown());
    endDialogSession();
    EXPECT_FALSE(pAtelier->messageDialog()->isShown());
    pAtelier->messageDialog()->onDialogButtonClicked(yes, false);
    // A destroy request that got through would be recorded here; nothing else in this test sends
    // one.
    EXPECT_TRUE(m_Session.gemRequests.empty());
}

// Closed, the wheel takes its own questions and those of the page it shows
// with it, by the one rule: their late answers count no more.
TEST_F(SkillWheelDialog, ClosingTakesItsQuestionsAndThoseOfItsPagesWithIt)
{
    arrive(grownWheel(0, 100));
    TSkillWheelPageController* pPage = m_pDialog->wheelPage();
    pPage->requestDeletePresetClicked();
    ASSERT_TRUE(pPage->questionDialog()->isShown());
    m_pDialog->handleGameAction(action(EGameActionType::SkillWheelNotAvailable));
    ASSERT_TRUE(m_pDialog->messageDialog()->isShown());
    m_pDialog->close();
    // Being hidden is not enough: answerCounts() must be false as well, or an answer already on
    // its way would still be carried out.
    for (TDialogControllerBase* pQuestion :
         std::initializer_list<TDialogControllerBase*>{pPage->questionDialog(), m_pDialog->messageDialog()}) {
        EXPECT_FALSE(pQuestion->isShown());
        EXPECT_FALSE(pQuestion->answerCounts());
    }

    // Closing cleared the wheels, so the dialog needs a fresh one before the atelier's question
    // can be tried.
    arrive(grownWheel(0, 100));
    m_pDialog->requestTabSwitch(TDialog::GemAtelier);
    TGemAtelierPageController* pAtelier = m_pDialog->gemAtelierPage();
    pAtelier->destroyGem(1);
    ASSERT_TRUE(pAtelier->messageDialog()->isShown());
    m_pDialog->close();
    EXPECT_FALSE(pAtelier->messageDialog()->isShown());
    EXPECT_FALSE(pAtelier->messageDialog()->answerCounts());
}

// Giving the dialog the same storage twice must not connect it twice. With two connections the
// single change below would be reported as 2.
TEST_F(SkillWheelDialog, ThePremiumLinkIsKeptOnce)
{
    auto pPremium = std::make_shared<game::TPremiumTimeStorage>(std::make_shared<testsupport::TSettableClockService>());
    QSignalSpy premium(m_pDialog.get(), &TDialog::premiumStatusChanged);
    m_pDialog->setPremiumTimeStorage(pPremium);
    m_pDialog->setPremiumTimeStorage(pPremium);
    // Setting the storage may report a status of its own; from here on just the change counts.
    premium.clear();
    emit pPremium->premiumTimeChanged();
    EXPECT_EQ(premium.count(), 1);
}

TEST_F(SkillWheelDialog, AnAtelierGemActionOpensTheAtelierOnTheGem)
{
    arrive(grownWheel(0, 100));
    m_pDialog->close();
    // Closing has emptied the storage's wheels, and arrive() would open the dialog itself, on the
    // wheel tab. The storage is therefore filled by hand, including the current wheel that opening
    // normally takes over.
    m_Session.pStorage->setServerSkillWheel(skillwheel::SKILL_WHEEL_OPEN_MODE_EDIT, QStringLiteral("Aldo Vance"), true,
                                            1000, 0, {}, grownWheel(0, 100));
    m_Session.pStorage->setCurrentSkillWheel(grownWheel(0, 100));
    m_Session.pStorage->setGemInventory(standinGems());
    m_pDialog->handleGameAction(std::make_shared<input::gameactions::TSelectAtelierGemGameAction>(3));
    EXPECT_EQ(m_pDialog->dialogTab(), TDialog::GemAtelier);
    const QPersistentModelIndex selected = m_pDialog->gemAtelierPage()->selectedGemIndex();
    ASSERT_TRUE(selected.isValid());
    EXPECT_EQ(selected.data(skillwheel::TInventoryGemListModel::GemIdRole).toInt(), 3);
}

// A vessel's gem button opens the atelier on the gem in that vessel; an
// empty vessel's opens the atelier as it is.
TEST_F(SkillWheelDialog, AVesselsGemButtonOpensTheAtelierOnItsGem)
{
    // The gem is in the wheel before it arrives, so vessel 0 is filled and vessel 1 is empty.
    sw::TSkillWheel wheel = grownWheel(0, 100);
    sw::socketGem(wheel.gems, standinGems()[0]);
    arrive(wheel);
    ASSERT_EQ(m_pDialog->dialogTab(), TDialog::Wheel);
    // The argument is the vessel's index, not a gem id; the gem is looked up from the vessel.
    m_pDialog->wheelPage()->changedGem(0);
    EXPECT_EQ(m_pDialog->dialogTab(), TDialog::GemAtelier);
    const QPersistentModelIndex selected = m_pDialog->gemAtelierPage()->selectedGemIndex();
    ASSERT_TRUE(selected.isValid());
    EXPECT_EQ(selected.data(skillwheel::TInventoryGemListModel::GemIdRole).toInt(), int(standinGems()[0].id));

    m_pDialog->requestTabSwitch(TDialog::Wheel);
    // Drops the selection left by vessel 0. Otherwise a valid index at the end would not tell
    // whether the empty vessel had selected something.
    m_pDialog->gemAtelierPage()->setSelectedGemIndex(QPersistentModelIndex());
    m_pDialog->wheelPage()->changedGem(1);
    EXPECT_EQ(m_pDialog->dialogTab(), TDialog::GemAtelier);
    EXPECT_FALSE(m_pDialog->gemAtelierPage()->selectedGemIndex().isValid());
}

} // namespace
} // namespace orvan::gamewindow::test

namespace orvan::gamewindow::test {
namespace {

// With the client's balance helper the footer shows the gold, and the atelier
// holds back what the gold does not cover (the reason in the button's hover
// text).
TEST_F(SkillWheelDialog, TheAtelierReadsTheGoldOfTheBalanceHelper)
{
    // Takes the helper's place under the name the QML looks up. It is set before the dialog opens,
    // so the bindings find it when the pages are created.
    QQmlPropertyMap balances;
    // Chosen to lie between two prices: 200000 covers revealing a lesser gem but not a regular
    // one, and the 2000000 set later covers the regular one too.
    balances.insert(QStringLiteral("totalGoldBalance"), 200000.0);
    m_pEngine->rootContext()->setContextProperty(QStringLiteral("storeAndResourceBalanceHelper"), &balances);
    arrive(grownWheel(0, 100));
    EXPECT_NE(findItem(root(), QStringLiteral("goldBalance")), nullptr);
    m_pDialog->requestTabSwitch(TDialog::GemAtelier);
    QQuickItem* pPage = nullptr;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return (pPage = findItem(root(), QStringLiteral("gemAtelierPage"))) != nullptr; }));

    // Keeps the text after the first placeholder, so the comparison does not depend on the amount
    // filled in. It must not be empty, because every string contains the empty one.
    const QString tooShort = qtTrId("skill_wheel_atelier_reveal_insufficient_money").section(QStringLiteral("%1"), 1);
    ASSERT_FALSE(tooShort.isEmpty());
    const auto hover = [&](const char* pButton) {
        QQuickItem* pItem = findItem(pPage, QString::fromLatin1(pButton));
        return pItem ? pItem->property("tooltip").toString() : QStringLiteral("<no button>");
    };
    EXPECT_FALSE(hover("revealLesserButton").contains(tooShort)) << hover("revealLesserButton").toStdString();
    EXPECT_TRUE(hover("revealRegularButton").contains(tooShort)) << hover("revealRegularButton").toStdString();
    // Each quality's row counts its own unrevealed gems.
    m_Session.pStorage->setUnrevealedGemCount(0, 4);
    m_Session.pStorage->setUnrevealedGemCount(1, 5);
    m_Session.pStorage->setUnrevealedGemCount(2, 6);
    TGemAtelierPageController* pAtelier = m_pDialog->gemAtelierPage();
    const std::pair<const char*, QString> rows[] = {
        {"unrevealedLesserGemText", pAtelier->unrevealedLesserGemName()},
        {"unrevealedRegularGemText", pAtelier->unrevealedRegularGemName()},
        {"unrevealedGreaterGemText", pAtelier->unrevealedGreaterGemName()},
    };
    // The counts 4, 5 and 6 all differ, so a row bound to the wrong quality is noticed: the
    // regular row, quality 1, must read 4 + 1 = 5.
    for (int quality = 0; quality < 3; ++quality) {
        const QString expected =
            qtTrId("skill_wheel_atelier_reveal_name_count").arg(rows[quality].second).arg(4 + quality);
        QQuickItem* pText = findItem(pPage, QString::fromLatin1(rows[quality].first));
        ASSERT_NE(pText, nullptr) << rows[quality].first;
        EXPECT_TRUE(QTest::qWaitFor([&] { return pText->property("text").toString() == expected; }))
            << rows[quality].first << ": " << pText->property("text").toString().toStdString();
    }

    // More gold lifts the reason without reopening the page.
    balances.insert(QStringLiteral("totalGoldBalance"), 2000000.0);
    // insert() does not emit valueChanged, which Qt keeps for changes made from QML, so it is
    // emitted here for whoever listens to it.
    emit balances.valueChanged(QStringLiteral("totalGoldBalance"), 2000000.0);
    EXPECT_FALSE(hover("revealRegularButton").contains(tooShort)) << hover("revealRegularButton").toStdString();
    m_pDialog->closeDialog();
    // The map is a local variable, so the context lets go of it before it is destroyed.
    m_pEngine->rootContext()->setContextProperty(QStringLiteral("storeAndResourceBalanceHelper"), nullptr);
}

} // namespace
} // namespace orvan::gamewindow::test
