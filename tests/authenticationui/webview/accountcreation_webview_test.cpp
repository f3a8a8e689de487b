// The account-creation dialog with its real challenge component: the
// invisible check's page gives its token, the service asks for the visible
// challenge, whose page calls back through the web channel; the account is
// created on the stand-in.
#include "authentication/accountcreationservice.h"
#include "authenticationui/createaccountdialogcontroller.h"

#include "dialogtestfixture.h"
#include "support/graphicsresources.h"
#include "support/standinprocess.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

using namespace orvan::authentication;
using orvan::gamewindow::TCreateAccountDialogController;
using orvan::gamewindow::test::findItem;
using orvan::testsupport::TStandinProcess;

// The page shows the client's own pictures (the marks and the banners).
using AccountCreationWebViewTest = orvan::testsupport::TWithGraphicsResources<orvan::gamewindow::test::TDialogTest>;

TEST_F(AccountCreationWebViewTest, BothChallengePagesHandOverTheirTokensAndTheAccountIsCreated)
{
    TStandinProcess standin(QStringLiteral("normal"));
    ASSERT_TRUE(standin.isRunning()) << standin.errorText().toStdString();
    auto pService =
        std::make_shared<TAccountCreationService>(standin.announcedUrl(QStringLiteral("account_creation_url")));
    TCreateAccountDialogController dialog(m_pEngine.get(), root(), pService,
                                          standin.announcedUrl(QStringLiteral("recaptcha_v2_url")),
                                          standin.announcedUrl(QStringLiteral("recaptcha_v3_url")));
    const auto settled = [&dialog] {
        return QTest::qWaitFor([&dialog] { return !dialog.asyncOperationInProgress(); }, 20000);
    };
    dialog.showDialog();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.dialogItem() != nullptr; }, 20000));
    ASSERT_TRUE(settled());
    QQuickItem* pChallenge = findItem(dialog.dialogItem(), QStringLiteral("challenge"));
    ASSERT_NE(pChallenge, nullptr);
    // The web view loads once the form has been drawn.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pChallenge->property("item").value<QObject*>() != nullptr; }, 20000))
        << "the web view component did not load";
    QObject* pComponent = pChallenge->property("item").value<QObject*>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pComponent->property("v3Ready").toBool(); }, 60000))
        << "the invisible check's page did not load";

    dialog.updateAccountEmail(QStringLiteral("webview.%1@standin.invalid").arg(QCoreApplication::applicationPid()));
    ASSERT_TRUE(settled());
    dialog.updateAccountPasswords(QStringLiteral("Webview-Secret-7"), QStringLiteral("Webview-Secret-7"));
    ASSERT_TRUE(settled());
    dialog.updateCharacterName(QStringLiteral("Web Made"));
    ASSERT_TRUE(settled());
    dialog.setTermsAndServicesAccepted(true);
    ASSERT_TRUE(dialog.allDataValid());

    // A token the service does not take: it asks for the visible challenge,
    // whose page hands its token over through the web channel.
    QSignalSpy created(&dialog, &TCreateAccountDialogController::accountCreated);
    dialog.startPlaying(QString(), QStringLiteral("not-the-token"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.showRecaptchaV2(); }, 20000))
        << dialog.lastErrorShown().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return created.count() == 1; }, 60000)) << dialog.lastErrorShown().toStdString();
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleMock(&argc, argv);
    // As the client's process entry: only the shared OpenGL contexts are set
    // up first; the web engine loads with the page's QML import.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
