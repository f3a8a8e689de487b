// The last areas' steps begin where a person meets them: on the start
// screen, then in the world as the demo account's first character. Their
// files follow this one, numbered in the order they run.
#include "endtoend/endtoend_fixture.h"

namespace orvan::endtoend::test {

class EndToEndFeatures : public EndToEnd
{};

namespace {

TEST_F(EndToEndFeatures, TheStartScreenComesFirst)
{
    QQuickWindow& clientWindow = window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&clientWindow, stepTimeoutMilliseconds));
    clientWindow.requestActivate();
    static_cast<void>(QTest::qWaitForWindowActive(&clientWindow, stepTimeoutMilliseconds));
    ASSERT_TRUE(waitFor(startScreenShown)) << failure(QStringLiteral("features-startscreen"));
}

TEST_F(EndToEndFeatures, TheDemoAccountEntersTheWorld)
{
    QQuickItem* pEmail = findVisibleItem(root(), QStringLiteral("emailField"));
    QQuickItem* pPassword = findVisibleItem(root(), QStringLiteral("passwordField"));
    ASSERT_TRUE(pEmail && pPassword) << failure(QStringLiteral("features-loginmask"));
    orvan::endtoend::typeInto(*pEmail, TStandinProcess::demoEMail());
    orvan::endtoend::typeInto(*pPassword, TStandinProcess::demoPassword());
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([] { return characterRow(TStandinProcess::demoCharacter()) != nullptr; }))
        << failure(QStringLiteral("features-characterlist"));
    orvan::endtoend::doubleClickItem(*characterRow(TStandinProcess::demoCharacter()));
    expectInGameAs(TStandinProcess::demoCharacter(), 1, QStringLiteral("features-entry"));
}

} // namespace
} // namespace orvan::endtoend::test
