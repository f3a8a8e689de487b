// A person's first start: the client, with no options of its own yet, offers
// to create an account when the account service takes new ones. The account
// is made in the client's own dialog (the invisible check's loopback page
// gives its token), logs in at once and lists its new character.
#include "endtoend/endtoend_fixture.h"
#include "endtoend/pagesweep.h"

namespace orvan::endtoend::test {

class EndToEndAccount : public EndToEnd
{};

namespace {

const QString newAccountEMail = QStringLiteral("first.start@standin.invalid");
// Meets every rule of the service's password check.
const QString newAccountPassword = QStringLiteral("Fresh-Start-2718");

// The account-creation dialog's frame while its form shows, or null.
QQuickItem* accountDialog()
{
    return dialogFrameAround(findVisibleItem(root(), QStringLiteral("formStage")));
}

// The form's item with the name; found anew for every use, as the form
// moves its items when the password strength appears.
QQuickItem* inAccountForm(const QString& objectName)
{
    QQuickItem* pDialog = accountDialog();
    return pDialog != nullptr ? findVisibleItem(pDialog, objectName) : nullptr;
}

// A property of the dialog's controller, read as the form's bindings read it.
QVariant formState(const char* name)
{
    QQuickItem* pDialog = accountDialog();
    QObject* pController = pDialog != nullptr ? pDialog->property("controller").value<QObject*>() : nullptr;
    return pController != nullptr ? pController->property(name) : QVariant();
}

// The character the service suggested, once the name field shows one.
QString suggestedCharacterName()
{
    QQuickItem* pName = inAccountForm(QStringLiteral("nameField"));
    return pName != nullptr ? pName->property("text").toString().trimmed() : QString();
}

// The account service's name suggestions so far, and the last one.
QStringList suggestedCharacterNames()
{
    QStringList names;
    for (const QJsonValue& value : transcript()) {
        const QString reply = value.toObject().value(QLatin1String("reply")).toVariant().toString();
        if (value.toObject().value(QLatin1String("kind")).toString() == QLatin1String("account_creation") &&
            reply.startsWith(QLatin1String("suggested ")))
            names << reply.mid(10);
    }
    return names;
}

int suggestionsAnswered()
{
    return suggestedCharacterNames().size();
}

QString lastSuggestedCharacterName()
{
    return suggestedCharacterNames().value(suggestionsAnswered() - 1);
}

TEST_F(EndToEndAccount, TheFirstStartOffersToCreateAnAccountInTheClient)
{
    QQuickWindow& clientWindow = window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&clientWindow, stepTimeoutMilliseconds));
    clientWindow.requestActivate();
    static_cast<void>(QTest::qWaitForWindowActive(&clientWindow, stepTimeoutMilliseconds));
    ASSERT_TRUE(waitFor([] { return findVisibleItem(root(), QStringLiteral("createAccountOption")) != nullptr; }))
        << failure(QStringLiteral("account-option"));
    saveScreenshot(QStringLiteral("account-option.png"));

    ASSERT_TRUE(clickWhenPlaced([] { return findVisibleItem(root(), QStringLiteral("handleCreateNewAccountButton")); }))
        << failure(QStringLiteral("account-optionbutton"));
    ASSERT_TRUE(waitFor([] { return accountDialog() != nullptr && !suggestedCharacterName().isEmpty(); }))
        << failure(QStringLiteral("account-dialog"));

    // Its keys: Return presses "Start Playing", which waits for a filled
    // form and so does nothing yet; Escape cancels, and the start screen's
    // button opens the dialog again.
    pageSweep().noteKeysCheckedInFront();
    QQuickItem* pDialog = accountDialog();
    QTest::keyClick(&clientWindow, Qt::Key_Return);
    waitTwoFrames();
    EXPECT_EQ(accountDialog(), pDialog) << "Return on the empty form left the dialog: "
                                        << failure(QStringLiteral("account-return"));
    QTest::keyClick(&clientWindow, Qt::Key_Escape);
    EXPECT_TRUE(waitFor([] { return accountDialog() == nullptr; })) << failure(QStringLiteral("account-escape"));
    ASSERT_TRUE(clickWhenPlaced([] {
        QQuickItem* pButton = findVisibleItem(root(), QStringLiteral("handleCreateNewAccountButton"));
        return pButton != nullptr ? pButton : findVisibleItem(root(), QStringLiteral("createNewAccountButton"));
    })) << failure(QStringLiteral("account-reopen"));
    // The form asks the service for a name anew: until its answer comes
    // the field may still hold the first one.
    ASSERT_TRUE(waitFor([] {
        return accountDialog() != nullptr && !suggestedCharacterName().isEmpty() &&
               suggestedCharacterName() == lastSuggestedCharacterName() && suggestionsAnswered() == 2;
    })) << failure(QStringLiteral("account-dialogagain"));
}

TEST_F(EndToEndAccount, ANewAccountLogsInAndListsItsCharacter)
{
    const QString character = suggestedCharacterName();
    ASSERT_FALSE(character.isEmpty());
    // Each field once the answer to the one before came: the form shows
    // and hides its notes as the service answers, moving what is below.
    const std::pair<QString, std::function<bool()>> fields[] = {
        {QStringLiteral("emailField"), [] { return formState("eMailDataValid").toBool(); }},
        {QStringLiteral("passwordField"), [] { return inAccountForm(QStringLiteral("passwordStrength")) != nullptr; }},
        {QStringLiteral("repeatField"), [] { return formState("passwordValid").toBool(); }}};
    for (const auto& entry : fields) {
        // Named apart, not bound as a pair: C++17 lambdas cannot capture bindings.
        const QString& field = entry.first;
        const std::function<bool()>& answered = entry.second;
        const QString text = field == QLatin1String("emailField") ? newAccountEMail : newAccountPassword;
        ASSERT_TRUE(clickWhenPlaced([&] { return inAccountForm(field); }))
            << failure(QStringLiteral("account-") + field);
        orvan::endtoend::typeInto(*inAccountForm(field), text);
        ASSERT_EQ(inAccountForm(field)->property("text").toString(), text) << field.toStdString();
        ASSERT_TRUE(waitFor(answered)) << failure(QStringLiteral("account-") + field + QStringLiteral("-answered"));
    }
    ASSERT_TRUE(clickWhenPlaced([] { return inAccountForm(QStringLiteral("termsCheckBox")); }))
        << failure(QStringLiteral("account-terms"));
    ASSERT_TRUE(waitFor([] { return inAccountForm(QStringLiteral("termsCheckBox"))->property("checked").toBool(); }))
        << failure(QStringLiteral("account-termschecked"));

    // Start Playing waits for the address check, the password check and the
    // invisible check's page.
    const auto startButton = [] {
        QQuickItem* pDialog = accountDialog();
        return pDialog != nullptr ? findVisibleItem(pDialog, QStringLiteral("startPlayingButton")) : nullptr;
    };
    ASSERT_TRUE(waitFor([&] { return startButton() != nullptr && startButton()->property("enabled").toBool(); }))
        << failure(QStringLiteral("account-startenabled"));
    grabNewDialog(QStringLiteral("account-form"));
    ASSERT_TRUE(clickWhenPlaced(startButton)) << failure(QStringLiteral("account-start"));

    ASSERT_TRUE(waitFor([&] { return characterRow(character) != nullptr; }))
        << character.toStdString() << ": " << failure(QStringLiteral("account-characterlist"));
    EXPECT_EQ(accountDialog(), nullptr) << "the account dialog stayed";
    EXPECT_EQ(shownCharacters().size(), 1) << shownCharacters().join(QStringLiteral(", ")).toStdString();
    grabNewDialog(QStringLiteral("account"));

    // The service made it from what the form held, with the token of the
    // invisible check's loopback page, and the login that followed was the
    // new account's.
    const auto requestBody = [](const QString& path, const QString& reply) {
        for (const QJsonValue& value : transcript()) {
            const QJsonObject event = value.toObject();
            if (event.value(QLatin1String("path")).toString() == path &&
                event.value(QLatin1String("reply")).toVariant().toString() == reply)
                return event.value(QLatin1String("body")).toObject();
        }
        return QJsonObject();
    };
    const QJsonObject creation =
        requestBody(QStringLiteral("/clientservices/accountcreation"), QStringLiteral("created ") + character);
    EXPECT_EQ(creation.value(QLatin1String("EMail")).toString(), newAccountEMail);
    EXPECT_EQ(creation.value(QLatin1String("ReCaptcha3Token")).toString(), QStringLiteral("standin-v3-token"));
    EXPECT_EQ(creation.value(QLatin1String("SelectedWorld")).toString(), QStringLiteral("Standin"));
    EXPECT_EQ(requestBody(QStringLiteral("/login"), QStringLiteral("0")).value(QLatin1String("email")).toString(),
              newAccountEMail);
}

// The transcript and the log keep the exchange, each password only masked.
TEST_F(EndToEndAccount, NeitherPasswordIsWrittenDownUnmasked)
{
    expectPasswordNowhere(newAccountPassword);
    expectPasswordNowhere(TStandinProcess::demoPassword());
}

// The character list is no game: the window's close ends the client at once.
TEST_F(EndToEndAccount, ClosingTheWindowAtTheCharacterListEndsTheClient)
{
    QSignalSpy readyToClose(application().gameClient(), SIGNAL(clientReadyToClose()));
    QQuickWindow& clientWindow = window();
    clientWindow.close();
    ASSERT_TRUE(waitFor([&] { return readyToClose.count() > 0 && !clientWindow.isVisible(); }))
        << failure(QStringLiteral("account-exit"));
}

} // namespace
} // namespace orvan::endtoend::test
