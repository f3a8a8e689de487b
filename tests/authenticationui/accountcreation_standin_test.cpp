// The account creation against the stand-in's loopback account service with
// the stand-in's fixed challenge token, then the login of the new account.
#include "authentication/accountcreationservice.h"
#include "authentication/authenticationjsondocumenthelper.h"
#include "authentication/logincredentials.h"
#include "authentication/loginrequestuploader.h"
#include "authenticationui/createaccountdialogcontroller.h"
#include "shared/jsonwebrequest/jsondocumenthttppostsender.h"

#include "dialogtestfixture.h"
#include "support/graphicsresources.h"
#include "support/settableclockservice.h"
#include "support/standinprocess.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

using namespace orvan::authentication;
using orvan::gamewindow::TCreateAccountDialogController;
using orvan::testsupport::TStandinProcess;

// The page shows the client's own pictures (the marks and the banners).
using AccountCreationStandinTest = orvan::testsupport::TWithGraphicsResources<orvan::gamewindow::test::TDialogTest>;

// The dialog is driven in the order a player fills it: page, e-mail, password, name, terms,
// creation. After a field is set the test waits for the reply before it looks at the result, since
// the checks go over HTTP. What the accountCreated signal carries is then used to log in, so the
// two halves meet in the reported data and not in the test's own constants.
TEST_F(AccountCreationStandinTest, TheCreatedAccountLogsIn)
{
    // Declared first, so it is destroyed last: the dialog and the uploader below are gone before
    // the process they talk to.
    TStandinProcess standin(QStringLiteral("normal"));
    ASSERT_TRUE(standin.isRunning()) << standin.errorText().toStdString();
    // The addresses are asked of the running process, so the test holds no port or path of its
    // own.
    TCreateAccountDialogController dialog(
        m_pEngine.get(), root(),
        std::make_shared<TAccountCreationService>(standin.announcedUrl(QStringLiteral("account_creation_url"))),
        standin.announcedUrl(QStringLiteral("recaptcha_v2_url")),
        standin.announcedUrl(QStringLiteral("recaptcha_v3_url")), QUrl());
    // Gives true once no operation is in progress, or false after ten seconds. With nothing in
    // progress it returns at once, so it belongs directly after the call that starts a request.
    const auto settled = [&dialog] {
        return QTest::qWaitFor([&dialog] { return !dialog.asyncOperationInProgress(); }, 10000);
    };
    dialog.showDialog();
    // The page does not exist when showDialog returns; it appears later, hence the wait. If it
    // never comes, the failure prints the last error the dialog showed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.dialogItem() != nullptr; }, 10000))
        << dialog.lastErrorShown().toStdString();
    ASSERT_TRUE(settled());
    EXPECT_EQ(dialog.selectedWorld(), QStringLiteral("Standin"));
    EXPECT_FALSE(dialog.characterName().isEmpty()) << "a suggested name";

    const QString email = QStringLiteral("fresh.%1@standin.invalid").arg(QCoreApplication::applicationPid());
    const QString password = QStringLiteral("Fresh-Secret-42");
    dialog.updateAccountEmail(email);
    ASSERT_TRUE(settled());
    EXPECT_TRUE(dialog.eMailDataValid());
    dialog.updateAccountPasswords(password, password);
    ASSERT_TRUE(settled());
    EXPECT_TRUE(dialog.passwordValid());
    dialog.updateCharacterName(QStringLiteral("Newly Made"));
    ASSERT_TRUE(settled());
    EXPECT_TRUE(dialog.characterNameValid()) << dialog.characterNameError().toStdString();
    dialog.setTermsAndServicesAccepted(true);
    // Stops the test here if one of the inputs was refused, so that a bad field is not reported as
    // a creation that timed out ten seconds later.
    ASSERT_TRUE(dialog.allDataValid());

    // The spy has to be connected before startPlaying, because it records nothing that was emitted
    // earlier.
    QSignalSpy created(&dialog, &TCreateAccountDialogController::accountCreated);
    // The first argument stays empty; the fixed token goes in the second.
    dialog.startPlaying(QString(), QStringLiteral("standin-v3-token"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return created.count() == 1; }, 10000)) << dialog.lastErrorShown().toStdString();
    EXPECT_EQ(created.at(0).at(0).toString(), email);

    // QSignalSpy keeps signal arguments as QVariant, which needs the types known to the meta-type
    // system. The registration therefore comes before the spies on the uploader.
    registerLoginWebServiceMetaTypes();
    auto pClock = orvan::testsupport::TSettableClockService::atSeconds(0);
    TLoginRequestUploader login(standin.loginUrl(), std::make_shared<::shared::TJsonDocumentHttpPostSender>(),
                                std::make_shared<TAuthenticationJsonDocumentHelper>(), pClock, nullptr);
    QSignalSpy loggedIn(&login, &TLoginRequestUploader::loginSuccessful);
    QSignalSpy failed(&login, &TLoginRequestUploader::loginFailed);
    TLoginCredentials credentials;
    // Address and password come from the signal's arguments, not from the local constants. A
    // password altered on its way through the dialog would show up as a failed login.
    credentials.m_EMailAddress = created.at(0).at(0).toString();
    credentials.m_Password = created.at(0).at(1).toString();
    login.uploadLoginRequest(credentials);
    // Either outcome ends the wait, so a refused login is reported at once and not after the full
    // ten seconds. The next check tells which of the two it was.
    ASSERT_TRUE(QTest::qWaitFor([&] { return loggedIn.count() + failed.count() > 0; }, 10000));
    // The list of failures may be empty here, and at(0) on an empty list is out of range, hence
    // the test before the message is read.
    ASSERT_EQ(loggedIn.count(), 1) << (failed.isEmpty() ? "" : failed.at(0).at(0).toString().toStdString());
    const auto characters = loggedIn.at(0).at(0).value<TCharacterList>();
    // One entry is the character made together with the account.
    ASSERT_EQ(characters.size(), 1u);
}

// One dialog goes through four defective replies in turn. Its page never opens, yet the
// controller's update methods still send their requests and keep the results, which are read
// straight from the controller.
TEST_F(AccountCreationStandinTest, TheEdgeScenariosRepliesFailThroughTheErrorPath)
{
    TStandinProcess standin(QStringLiteral("web-services-edge"));
    ASSERT_TRUE(standin.isRunning()) << standin.errorText().toStdString();
    auto pService =
        std::make_shared<TAccountCreationService>(standin.announcedUrl(QStringLiteral("account_creation_url")));
    // The challenge addresses stay empty, as no page gets far enough to use them.
    TCreateAccountDialogController dialog(m_pEngine.get(), root(), pService, QUrl(), QUrl(), QUrl());
    const auto settled = [&dialog] {
        return QTest::qWaitFor([&dialog] { return !dialog.asyncOperationInProgress(); }, 10000);
    };
    // HTTP 500 for the status: no page.
    bool enabled = true;
    // The flag starts as true, so the wait further down can end only when the callback has really
    // delivered false. A callback that never comes fails the test.
    dialog.checkIfAccountCreationEnabled([&enabled](bool value) { enabled = value; });
    dialog.showDialog();
    ASSERT_TRUE(settled());
    EXPECT_EQ(dialog.dialogItem(), nullptr);
    EXPECT_EQ(dialog.lastErrorShown(), qtTrId("create_account_dialog_error_account_creation_disabled"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !enabled; }, 10000));

    // A cut password reply is a failure, not an empty success.
    dialog.updateAccountPasswords(QStringLiteral("Fresh-Secret-42"), QStringLiteral("Fresh-Secret-42"));
    ASSERT_TRUE(settled());
    // The field must not be left valid because the reply could not be read.
    EXPECT_FALSE(dialog.passwordValid());
    EXPECT_EQ(dialog.lastErrorShown(), qtTrId("create_account_dialog_error_invalid_reply"));

    // Error 3 with an array of ids for the name being checked.
    dialog.updateCharacterName(QStringLiteral("Edge Case"));
    ASSERT_TRUE(settled());
    EXPECT_FALSE(dialog.characterNameValid());
    // The two ids in the array come out as one text, joined by a comma and a space.
    EXPECT_EQ(dialog.characterNameError(),
              QStringLiteral("create_account_dialog_name_taken, create_account_dialog_name_invalid"));

    // Error 2 with an array text.
    dialog.updateAccountEmail(QStringLiteral("edge@standin.invalid"));
    ASSERT_TRUE(settled());
    EXPECT_FALSE(dialog.eMailDataValid());
}
