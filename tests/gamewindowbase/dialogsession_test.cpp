// The dialogs' one rule of sessions and owners on real pages: a dialog bound
// to a session closes when it ends, one shown between two sessions belongs
// to the next, a question closes with the dialog or page that opened it, and
// an answer given after that sends nothing until the dialog is shown again.
#include "dialogtestfixture.h"

#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/dialogtabpage.h"
#include "gamewindowbase/genericentertextdialogcontroller.h"
#include "gamewindowbase/messagedialogcontroller.h"

#include <QSignalSpy>

#include <functional>
#include <memory>
#include <vector>

namespace orvan::gamewindow::test {
namespace {

using TButton = TMessageDialogButton;

class TStubPage : public IDialogTabPage
{
public:
    using IDialogTabPage::IDialogTabPage;
    void showDialogTab() override {}
    int hidden = 0;

protected:
    void onDialogTabHidden() override { ++hidden; }
};

class DialogSession : public TDialogTest
{
protected:
    void TearDown() override
    {
        // The session's state is the process's: no test leaves one running.
        endDialogSession();
        TDialogTest::TearDown();
    }

    std::unique_ptr<TMessageDialogController> makeQuestion()
    {
        return std::make_unique<TMessageDialogController>(m_pEngine.get(), root());
    }

    static void ask(TMessageDialogController& question)
    {
        question.showMessage(QStringLiteral("Sure?"), QStringLiteral("Spend it?"), TButton::yesNoButtons());
    }

    static void answerYes(TMessageDialogController& question)
    {
        question.onDialogButtonClicked(int(TButton::YES), false);
    }
};

// Each kind of binding, shown in a session that then ends: whether it is
// still up, and whether its Yes still reports.
TEST_F(DialogSession, TheSessionsEndClosesWhatIsBoundToItAndDropsTheirLateAnswers)
{
    QObject owner;
    struct TCase
    {
        const char* name;
        std::function<void(TMessageDialogController&)> bind;
        bool staysOpen;
        bool answerCounts;
    } cases[] = {
        {"bound to no session", [](TMessageDialogController&) {}, true, true},
        {"session-bound", [](TMessageDialogController& dialog) { dialog.setSessionBound(true); }, false, false},
        {"owned by a controller", [&owner](TMessageDialogController& dialog) { dialog.setOwner(&owner); }, false,
         false},
        {"owned, its owner's data outliving sessions",
         [&owner](TMessageDialogController& dialog) {
             dialog.setOwner(&owner);
             dialog.setSessionBound(false);
         },
         true, true},
        {"kept open past the end by its own flag",
         [](TMessageDialogController& dialog) {
             dialog.setSessionBound(true);
             dialog.setKeptOpenPastSessionEnd(true);
         },
         true, false},
    };
    for (const TCase& bindingCase : cases) {
        SCOPED_TRACE(bindingCase.name);
        auto pQuestion = makeQuestion();
        bindingCase.bind(*pQuestion);
        QSignalSpy accepted(pQuestion.get(), &TMessageDialogController::acceptClicked);
        QSignalSpy clicked(pQuestion.get(), &TMessageDialogController::buttonClicked);
        beginDialogSession();
        ask(*pQuestion);
        ASSERT_TRUE(pQuestion->isShown());

        endDialogSession();
        EXPECT_EQ(pQuestion->isShown(), bindingCase.staysOpen);
        EXPECT_EQ(pQuestion->dialogItem() != nullptr, bindingCase.staysOpen);
        // The next session runs when the late answer comes.
        beginDialogSession();
        answerYes(*pQuestion);
        EXPECT_EQ(accepted.count(), bindingCase.answerCounts ? 1 : 0);
        EXPECT_EQ(clicked.count(), bindingCase.answerCounts ? 1 : 0);
        EXPECT_EQ(pQuestion->answerCounts(), bindingCase.answerCounts);
        endDialogSession();
    }
}

// The binding is the same whichever order its calls come in: an owner and
// an explicit "not bound" in either order, an owner or a binding given once
// the dialog is up, an owner given before any session ran.
TEST_F(DialogSession, TheBindingHoldsWhateverTheOrderOfItsCalls)
{
    QObject owner;
    using TCall = std::function<void(TMessageDialogController&)>;
    const TCall nothing = [](TMessageDialogController&) {};
    const TCall own = [&owner](TMessageDialogController& dialog) { dialog.setOwner(&owner); };
    const TCall unbind = [](TMessageDialogController& dialog) { dialog.setSessionBound(false); };
    const TCall bind = [](TMessageDialogController& dialog) { dialog.setSessionBound(true); };
    struct TCase
    {
        const char* name;
        std::vector<TCall> beforeAsking;
        bool askedBeforeTheSession;
        std::vector<TCall> onceUp;
        bool staysOpen;
    } cases[] = {
        {"owner, then not bound", {own, unbind}, false, {}, true},
        {"not bound, then owner", {unbind, own}, false, {}, true},
        {"owner once up", {}, false, {own}, false},
        {"bound once up", {}, false, {bind}, false},
        {"not bound once up, owner before", {own}, false, {unbind}, true},
        {"owner before any session, asked then", {own}, true, {}, false},
        {"asked before any session, owner once up", {}, true, {own}, false},
        {"not owned, not bound", {nothing}, false, {}, true},
    };
    for (const TCase& orderCase : cases) {
        SCOPED_TRACE(orderCase.name);
        auto pQuestion = makeQuestion();
        QSignalSpy accepted(pQuestion.get(), &TMessageDialogController::acceptClicked);
        for (const TCall& call : orderCase.beforeAsking)
            call(*pQuestion);
        if (orderCase.askedBeforeTheSession)
            ask(*pQuestion);
        beginDialogSession();
        if (!orderCase.askedBeforeTheSession)
            ask(*pQuestion);
        for (const TCall& call : orderCase.onceUp)
            call(*pQuestion);
        EXPECT_EQ(pQuestion->isSessionBound(), !orderCase.staysOpen);

        endDialogSession();
        EXPECT_EQ(pQuestion->isShown(), orderCase.staysOpen);
        beginDialogSession();
        answerYes(*pQuestion);
        EXPECT_EQ(accepted.count(), orderCase.staysOpen ? 1 : 0);
        endDialogSession();
    }
}

// The connecting dialog's case: shown while no session runs, it answers
// then, belongs to the session that begins next and goes when that one ends.
TEST_F(DialogSession, ADialogShownBetweenSessionsBelongsToTheNextOne)
{
    auto pQuestion = makeQuestion();
    pQuestion->setSessionBound(true);
    ask(*pQuestion);
    EXPECT_TRUE(pQuestion->answerCounts());

    beginDialogSession();
    EXPECT_TRUE(pQuestion->isShown());
    EXPECT_TRUE(pQuestion->answerCounts());
    endDialogSession();
    EXPECT_FALSE(pQuestion->isShown());
    EXPECT_FALSE(pQuestion->answerCounts());

    // Shown again in a later session, it belongs to that one and answers.
    beginDialogSession();
    QSignalSpy accepted(pQuestion.get(), &TMessageDialogController::acceptClicked);
    ask(*pQuestion);
    answerYes(*pQuestion);
    EXPECT_EQ(accepted.count(), 1);
}

// A question closes with the dialog that opened it (however that closes) and
// with the page that opened it as the page is hidden; its Yes then reports
// nothing, and a question of another page stays.
TEST_F(DialogSession, AQuestionGoesWithTheDialogOrPageThatOpenedIt)
{
    auto pOwnerDialog = makeQuestion();
    auto pDialogsQuestion = makeQuestion();
    pDialogsQuestion->setOwner(pOwnerDialog.get());
    TStubPage page;
    TStubPage otherPage;
    auto pPagesQuestion = makeQuestion();
    pPagesQuestion->setOwner(&page);
    auto pOtherPagesQuestion = makeQuestion();
    pOtherPagesQuestion->setOwner(&otherPage);
    TGenericEnterTextDialogController entry(QStringLiteral("Name"), QString(), 20, m_pEngine.get(), root());
    entry.setOwner(&page);
    QSignalSpy accepted(pDialogsQuestion.get(), &TMessageDialogController::acceptClicked);
    QSignalSpy pageAccepted(pPagesQuestion.get(), &TMessageDialogController::acceptClicked);
    QSignalSpy entered(&entry, &TGenericEnterTextDialogController::textEntered);

    ask(*pOwnerDialog);
    ask(*pDialogsQuestion);
    ask(*pPagesQuestion);
    ask(*pOtherPagesQuestion);
    entry.showWithText(QStringLiteral("Evening"));
    ASSERT_TRUE(entry.isShown());

    pOwnerDialog->close();
    EXPECT_FALSE(pDialogsQuestion->isShown());
    EXPECT_EQ(pDialogsQuestion->dialogItem(), nullptr);
    answerYes(*pDialogsQuestion);
    EXPECT_EQ(accepted.count(), 0);

    page.hideDialogTab();
    EXPECT_EQ(page.hidden, 1) << "the page's own hiding runs first";
    EXPECT_FALSE(pPagesQuestion->isShown());
    EXPECT_FALSE(entry.isShown());
    EXPECT_TRUE(pOtherPagesQuestion->isShown());
    answerYes(*pPagesQuestion);
    entry.onOkClicked(QStringLiteral("Morning"));
    EXPECT_EQ(pageAccepted.count(), 0);
    EXPECT_EQ(entered.count(), 0);

    // Asked again, it answers again.
    ask(*pPagesQuestion);
    answerYes(*pPagesQuestion);
    EXPECT_EQ(pageAccepted.count(), 1);
}

} // namespace
} // namespace orvan::gamewindow::test
