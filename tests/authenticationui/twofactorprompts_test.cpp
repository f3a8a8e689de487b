// The two-factor prompts on their real pages: the token prompt, and the
// e-mail code prompt wired to the login uploader as the login flow wires it,
// answering new-code requests from a local HTTP server.
#include "dialogtestfixture.h"
#include "framewaits.h"

#include "authentication/authenticationjsondocumenthelper.h"
#include "authentication/logincredentials.h"
#include "authentication/loginrequestuploader.h"
#include "authenticationui/twofactoremailcodeentertextdialogcontroller.h"
#include "authenticationui/twofactortokendialog.h"
#include "config/clientoptions.h"
#include "gamewindowbase/genericentertextdialogcontroller.h"
#include "shared/clock/clockservice.h"
#include "shared/jsonwebrequest/jsondocumenthttppostsender.h"
#include "shared/support/httptestserver.h"
#include "support/settableclockservice.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace orvan::gamewindow::test {
namespace {

using ENewCodeReply = TTwoFactorEMailCodeEnterTextDialogController::ENewCodeReply;

// Holds the prompts as members so that they outlive the test body and are destroyed at a fixed
// point in TearDown. A test creates only the prompt it needs; resetting the other one, still null,
// does nothing.
class TwoFactorPrompts : public TDialogTest
{
protected:
    void TearDown() override
    {
        // The prompts were given plain pointers to the engine and the root item, so they must be
        // released before the base fixture takes those down.
        m_pEMailPrompt.reset();
        m_pTokenPrompt.reset();
        TDialogTest::TearDown();
    }

    // Sends one key click per character to the window, which passes it to whichever item has the
    // focus. Callers must first wait until the text field has it, or the characters are lost. Only
    // Latin-1 characters can be typed this way.
    void typeText(const QString& text)
    {
        for (const QChar character : text)
            QTest::keyClick(m_pWindow.get(), character.toLatin1());
    }
    // Accepts null, so it can be polled while the page or the field does not exist yet.
    static bool hasFocus(QQuickItem* pItem) { return pItem != nullptr && pItem->hasActiveFocus(); }
    // Searches the page that is open at the time of the call. Each display has a new page, so
    // items are fetched again after showPrompt instead of being kept.
    QQuickItem* emailItem(const char* name) const
    {
        return findItem(m_pEMailPrompt->dialogItem(), QString::fromLatin1(name));
    }

    std::shared_ptr<TGenericEnterTextDialogController> m_pTokenPrompt;
    std::shared_ptr<TTwoFactorEMailCodeEnterTextDialogController> m_pEMailPrompt;
};

TEST_F(TwoFactorPrompts, TokenPromptTakesAtMostEightCharactersAndAbortsOnCancel)
{
    m_pTokenPrompt = createTwoFactorTokenDialog(m_pEngine.get(), root());
    EXPECT_EQ(m_pTokenPrompt->caption(), qtTrId("request_two_factor_token_caption"));
    EXPECT_EQ(m_pTokenPrompt->description(), qtTrId("request_two_factor_token_text"));
    QSignalSpy entered(m_pTokenPrompt.get(), &TGenericEnterTextDialogController::textEntered);
    QSignalSpy aborted(m_pTokenPrompt.get(), &TDialogControllerBase::abort);

    m_pTokenPrompt->showWithText(QString());
    QQuickItem* pField = findItem(m_pTokenPrompt->dialogItem(), QStringLiteral("textField"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hasFocus(pField); }));
    // Ten characters are typed and the last two must be dropped, leaving AB345678. The letters
    // show that the field is not limited to digits.
    typeText(QStringLiteral("AB34567890"));
    QTest::keyClick(m_pWindow.get(), Qt::Key_Return);
    ASSERT_EQ(entered.count(), 1);
    EXPECT_EQ(entered.at(0).at(0).toString(), QStringLiteral("AB345678"));

    m_pTokenPrompt->showWithText(QString());
    // The first page is gone after Return, so the field must be looked up again on the new one.
    pField = findItem(m_pTokenPrompt->dialogItem(), QStringLiteral("textField"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hasFocus(pField); }));
    QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
    // The spy has been watching since before the first display, so a count of 1 also shows that
    // confirming with Return did not abort. The entered count is likewise still the one from the
    // first display.
    EXPECT_EQ(aborted.count(), 1);
    EXPECT_EQ(entered.count(), 1);
    EXPECT_FALSE(m_pTokenPrompt->isShown());
}

TEST_F(TwoFactorPrompts, EMailPromptEntersACodeAndAbortsOnEmptyOrCancel)
{
    m_pEMailPrompt = TTwoFactorEMailCodeEnterTextDialogController::createLoginPrompt(m_pEngine.get(), root());
    QSignalSpy entered(m_pEMailPrompt.get(), &TTwoFactorEMailCodeEnterTextDialogController::textEntered);
    // Both signals write to one list, because their order is part of what is tested; two separate
    // spies would give only their counts.
    std::vector<QString> events;
    QObject::connect(m_pEMailPrompt.get(), &TDialogControllerBase::dialogClosed, m_pEMailPrompt.get(),
                     [&] { events.push_back(QStringLiteral("closed")); });
    QObject::connect(m_pEMailPrompt.get(), &TDialogControllerBase::abort, m_pEMailPrompt.get(),
                     [&] { events.push_back(QStringLiteral("abort")); });

    // False shows the prompt without the new-code button, and no answer line is visible either.
    m_pEMailPrompt->showPrompt(false);
    EXPECT_EQ(emailItem("caption")->property("text").toString(), qtTrId("request_two_factor_email_code_caption"));
    EXPECT_FALSE(emailItem("newCodeButton")->isVisible());
    EXPECT_FALSE(emailItem("additionalInfo")->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return hasFocus(emailItem("textField")); }));
    typeText(QStringLiteral("12345678"));
    // Enter on the keypad is a different key from Return, which the token prompt test uses.
    QTest::keyClick(m_pWindow.get(), Qt::Key_Enter);
    ASSERT_EQ(entered.count(), 1);
    EXPECT_EQ(entered.at(0).at(0).toString(), QStringLiteral("123456")) << "six characters at most";
    // The text can still be read from the controller after the page has closed.
    EXPECT_EQ(m_pEMailPrompt->enteredText(), QStringLiteral("123456"));

    // Every display starts from an empty field on a new page.
    m_pEMailPrompt->showPrompt(false);
    EXPECT_EQ(emailItem("textField")->property("text").toString(), QString());
    // Confirming with an empty field is treated like a cancel: the prompt closes and aborts, and
    // textEntered is not sent.
    clickItem(emailItem("confirmButton"));
    EXPECT_EQ(m_pEMailPrompt->enteredText(), QString());

    m_pEMailPrompt->showPrompt(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return hasFocus(emailItem("textField")); }));
    QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
    // Entered; confirmed empty; cancelled.
    EXPECT_EQ(events, (std::vector<QString>{QStringLiteral("closed"), QStringLiteral("closed"), QStringLiteral("abort"),
                                            QStringLiteral("closed"), QStringLiteral("abort")}));
    // Five events come from three displays: the entered code only closes, while the empty
    // confirmation and the cancel each close first and then abort. Only the first display
    // delivered a text, so the count is still 1.
    EXPECT_EQ(entered.count(), 1);
}

// The login flow's wiring of the e-mail prompt to the uploader.
class EMailCodeRequests : public TwoFactorPrompts
{
protected:
    void SetUp() override
    {
        TwoFactorPrompts::SetUp();
        orvan::authentication::registerLoginWebServiceMetaTypes();
        // A real uploader that talks to the local test server, so the answers pass through the
        // same sending and parsing as in a login. The clock is fixed.
        m_pUploader = std::make_shared<orvan::authentication::TLoginRequestUploader>(
            m_Server.url(QStringLiteral("/login")), std::make_shared<::shared::TJsonDocumentHttpPostSender>(),
            std::make_shared<orvan::authentication::TAuthenticationJsonDocumentHelper>(),
            orvan::testsupport::TSettableClockService::atSeconds(1700000000),
            std::make_shared<orvan::config::TClientOptions>());
        m_pEMailPrompt = TTwoFactorEMailCodeEnterTextDialogController::createLoginPrompt(m_pEngine.get(), root());
        // The connections capture a plain pointer and also use the prompt as their context object.
        // They end when the prompt is destroyed and do not keep it alive, as a captured shared_ptr
        // would.
        auto* pPrompt = m_pEMailPrompt.get();
        QObject::connect(pPrompt, &TTwoFactorEMailCodeEnterTextDialogController::buttonClicked, pPrompt, [this] {
            orvan::authentication::TLoginCredentials credentials;
            credentials.m_EMailAddress = QStringLiteral("player@example.invalid");
            credentials.m_Password = QStringLiteral("secret");
            m_pUploader->uploadEMailCodeRequest(credentials);
        });
        // This signal covers two replies: true and false both mean that the server handled the
        // request, and the flag says whether a code was sent. The two refusals have signals of
        // their own.
        QObject::connect(
            m_pUploader.get(), &orvan::authentication::TLoginRequestUploader::emailCodeRequestSuccessful, pPrompt,
            [pPrompt](bool sent) { pPrompt->showNewCodeReply(sent ? ENewCodeReply::Sent : ENewCodeReply::NotSent); });
        QObject::connect(m_pUploader.get(), &orvan::authentication::TLoginRequestUploader::tooManyEmailCodeRequests,
                         pPrompt, [pPrompt] { pPrompt->showNewCodeReply(ENewCodeReply::TooManyRequests); });
        QObject::connect(m_pUploader.get(),
                         &orvan::authentication::TLoginRequestUploader::alreadyRequestedEMailCodeRecently, pPrompt,
                         [pPrompt] { pPrompt->showNewCodeReply(ENewCodeReply::AlreadyRequestedRecently); });
    }
    void TearDown() override
    {
        // The uploader goes before the prompt, so it can no longer report an answer while the
        // prompt is being taken down.
        m_pUploader.reset();
        TwoFactorPrompts::TearDown();
    }

    // Clicks the new-code button and waits until the server was asked.
    bool requestNewCode(const QByteArray& answer)
    {
        // The answer is captured by value because the handler stays in the server after this
        // function has returned.
        m_Server.setHandler([answer](const orvan::testsupport::THttpTestRequest&) {
            return orvan::testsupport::THttpTestResponse::ok(answer);
        });
        // Both values are read before the click, since the waits below look for a difference from
        // them.
        const std::size_t before = m_Server.requests().size();
        const QString infoBefore = m_pEMailPrompt->additionalInfo();
        clickItem(emailItem("newCodeButton"));
        // First the request must arrive, exactly one more than before, then the line must change.
        // The second wait needs a text that differs from the one already shown: asking for the
        // same answer twice in a row would run into the timeout and return false.
        return QTest::qWaitFor([&] { return m_Server.requests().size() == before + 1; }) &&
               QTest::qWaitFor([&] { return m_pEMailPrompt->additionalInfo() != infoBefore; });
    }

    // Declared before the uploader, so it is constructed first and is still there when the
    // uploader is destroyed.
    orvan::testsupport::THttpTestServer m_Server;
    std::shared_ptr<orvan::authentication::TLoginRequestUploader> m_pUploader;
};

TEST_F(EMailCodeRequests, EachAnswerShowsItsLineAndOnlyTooManyRequestsRemovesTheButton)
{
    struct TCase
    {
        const char* answer;
        const char* infoId;
        bool buttonAfter;
    };
    // The first two answers differ only in the flag, the other two only in the error code: 9 means
    // too many requests and takes the button away, 10 means a request was made recently and leaves
    // it.
    const std::vector<TCase> cases = {
        {R"({"emailcoderequestsuccessful":true})", "request_two_factor_email_code_new_request_reply_success", true},
        {R"({"emailcoderequestsuccessful":false})", "request_two_factor_email_code_new_request_reply_fail", true},
        {R"({"errorCode":9,"errorMessage":"too many"})",
         "request_two_factor_email_code_new_request_reply_too_many_requests", false},
        {R"({"errorCode":10,"errorMessage":"recently"})",
         "request_two_factor_email_code_new_request_reply_already_requested_recently", true},
    };
    for (const TCase& testCase : cases) {
        QSignalSpy closed(m_pEMailPrompt.get(), &TDialogControllerBase::dialogClosed);
        // Clears the answer of the previous case, so requestNewCode compares the new one with an
        // empty line.
        m_pEMailPrompt->setAdditionalInfo(QString());
        m_pEMailPrompt->showPrompt(true);
        // In the last case this also shows that a new display brings the button back after "too
        // many requests" had removed it.
        ASSERT_TRUE(emailItem("newCodeButton")->isVisible()) << testCase.infoId;
        ASSERT_TRUE(requestNewCode(testCase.answer)) << testCase.infoId;

        EXPECT_TRUE(m_pEMailPrompt->isShown()) << "the prompt stays open: " << testCase.infoId;
        // Asking for a new code is not an answer to the prompt, so the user can still type a code
        // afterwards. The spy belongs to this pass, so ending the display below does not affect
        // the count.
        EXPECT_EQ(closed.count(), 0) << testCase.infoId;
        QQuickItem* pInfo = emailItem("additionalInfo");
        EXPECT_TRUE(pInfo->isVisible()) << testCase.infoId;
        EXPECT_EQ(pInfo->property("text").toString(), qtTrId(testCase.infoId));
        EXPECT_EQ(emailItem("newCodeButton")->isVisible(), testCase.buttonAfter) << testCase.infoId;
        m_pEMailPrompt->onControllerFinished();
    }
    // The address comes from the credentials that the buttonClicked handler fills in, so finding
    // it in the last body shows that the click went all the way to the server.
    const QJsonObject request = QJsonDocument::fromJson(m_Server.requests().back().body).object();
    EXPECT_EQ(request.value(QLatin1String("email")).toString(), QStringLiteral("player@example.invalid"));
}

// The new-code button's tooltip, shown under the pointer, leaves the dialog's
// buttons and the answer to the last request (two lines) free, inside the
// dialog.
TEST_F(EMailCodeRequests, TheNewCodeTooltipCoversNeitherTheAnswerNorTheDialogsButtons)
{
    m_pEMailPrompt->showPrompt(true);
    // This answer is chosen for its length: it has to wrap to a second line, which the lineCount
    // check below makes sure of. With a single line the tooltip would have more room and the test
    // would say little.
    ASSERT_TRUE(requestNewCode(R"({"errorCode":10,"errorMessage":"recently"})"));
    QQuickItem* pButton = emailItem("newCodeButton");
    ASSERT_TRUE(pButton->isVisible());
    // The items have different parents and so different coordinate systems. Their rectangles can
    // be compared only after mapping them to the scene.
    const auto sceneRect = [](QQuickItem* pItem) {
        return pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height()));
    };
    QQuickItem* pInfo = emailItem("additionalInfo");
    ASSERT_TRUE(QTest::qWaitFor([&] { return pInfo->isVisible(); }));
    ASSERT_GT(pInfo->property("lineCount").toInt(), 1) << "the answer that shows the fault wraps";
    const QPointF centre = pButton->mapToScene(QPointF(pButton->width() / 2, pButton->height() / 2));
    // The tooltip depends on the pointer hovering over the button, so the pointer is moved there
    // and the test then waits for the tooltip to become visible.
    QTest::mouseMove(m_pWindow.get(), centre.toPoint());
    QQuickItem* pTooltip = emailItem("newCodeTooltip");
    ASSERT_TRUE(QTest::qWaitFor([&] { return pTooltip->isVisible(); }));
    const QRectF tooltip = sceneRect(pTooltip);
    for (const char* pOther : {"additionalInfo", "confirmButton", "cancelButton", "textField"}) {
        const QRectF other = sceneRect(emailItem(pOther));
        // Rectangles that only share an edge do not intersect, so the tooltip may touch its
        // neighbours. The positions are printed to show by how much they overlap.
        EXPECT_FALSE(tooltip.intersects(other)) << pOther << ": tooltip " << tooltip.y() << "+" << tooltip.height()
                                                << ", it " << other.y() << "+" << other.height();
    }
    // The full rectangle must lie inside the dialog, so a tooltip that sticks out on any side
    // fails.
    EXPECT_TRUE(sceneRect(m_pEMailPrompt->dialogItem()).contains(tooltip))
        << "tooltip " << tooltip.x() << "+" << tooltip.width();
}

// The new-code button stays where it was when an answer shows, one line or
// two: a second click at the same place asks again. The answer stood above
// the button and pushed it down, so the second click hit the answer.
TEST_F(EMailCodeRequests, TheNewCodeButtonStaysInPlaceUnderEachAnswer)
{
    m_pEMailPrompt->showPrompt(true);
    QQuickItem* pButton = emailItem("newCodeButton");
    ASSERT_TRUE(QTest::qWaitFor([&] { return pButton->isVisible() && pButton->width() > 0; }));
    // A function and not a value, so every call gives the button's position at that moment.
    const auto place = [&] { return pButton->mapToScene(QPointF(0, 0)); };
    // Lets the layout settle before the reference position is taken; a position read too early
    // would make the later comparison fail although the button never moved because of an answer.
    waitForTwoFrames(m_pWindow.get());
    const QPointF before = place();
    // Computed once and never updated. Every click in the loop goes to this point, which is why
    // requestNewCode, which clicks the button wherever it is, is not used here.
    const QPointF centre = pButton->mapToScene(QPointF(pButton->width() / 2, pButton->height() / 2));
    QQuickItem* pInfo = emailItem("additionalInfo");
    // No two neighbouring answers are alike, so each one changes the line and the wait for a
    // change can end. The longest comes first, so the following clicks are made with the wrapped
    // text already on the page.
    for (const QByteArray& answer : {QByteArray(R"({"errorCode":10,"errorMessage":"recently"})"),
                                     QByteArray(R"({"emailcoderequestsuccessful":true})"),
                                     QByteArray(R"({"emailcoderequestsuccessful":false})")}) {
        SCOPED_TRACE(answer.toStdString());
        m_Server.setHandler([answer](const orvan::testsupport::THttpTestRequest&) {
            return orvan::testsupport::THttpTestResponse::ok(answer);
        });
        const std::size_t asked = m_Server.requests().size();
        const QString infoBefore = m_pEMailPrompt->additionalInfo();
        // A click where the button was at first.
        QTest::mouseClick(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        // If the button had moved away from the clicked point, no request would arrive and this
        // wait would time out.
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_Server.requests().size() == asked + 1; }))
            << "the click hit something else";
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_pEMailPrompt->additionalInfo() != infoBefore; }));
        ASSERT_TRUE(QTest::qWaitFor([&] { return pInfo->isVisible(); }));
        EXPECT_EQ(place(), before) << "moved to " << place().y() << " from " << before.y();
        const QRectF info = pInfo->mapRectToScene(QRectF(0, 0, pInfo->width(), pInfo->height()));
        // Besides staying in place, the button must not be covered: an answer lying over it would
        // take the next click.
        EXPECT_FALSE(info.intersects(pButton->mapRectToScene(QRectF(0, 0, pButton->width(), pButton->height()))));
    }
}

TEST_F(EMailCodeRequests, ASecondRequestShowsOnlyItsOwnAnswerAndANewPromptHidesTheLine)
{
    m_pEMailPrompt->showPrompt(true);
    ASSERT_TRUE(requestNewCode(R"({"errorCode":10,"errorMessage":"recently"})"));
    // The line already holds the first answer here. The check below compares the whole text, so an
    // answer appended to the old one would fail.
    ASSERT_TRUE(requestNewCode(R"({"emailcoderequestsuccessful":true})"));
    EXPECT_EQ(emailItem("additionalInfo")->property("text").toString(),
              qtTrId("request_two_factor_email_code_new_request_reply_success"));

    // The next reply that asks for a code shows the prompt afresh.
    m_pEMailPrompt->onControllerFinished();
    m_pEMailPrompt->showPrompt(false);
    // The controller received two answers during the last display, yet neither the line nor the
    // button may appear on the new page.
    EXPECT_FALSE(emailItem("additionalInfo")->isVisible());
    EXPECT_FALSE(emailItem("newCodeButton")->isVisible());
}

} // namespace
} // namespace orvan::gamewindow::test
