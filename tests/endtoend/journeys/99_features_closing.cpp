// The features' client ends as a person ends it: the window's close, then
// the confirmation's exit key.
#include "endtoend/endtoend_fixture.h"

namespace orvan::endtoend::test {
namespace {

TEST_F(EndToEndFeatures, ClosingTheWindowAndExitEndsTheClient)
{
    QSignalSpy readyToClose(application().gameClient(), SIGNAL(clientReadyToClose()));
    QQuickWindow& clientWindow = window();
    const std::optional<TShownMessageDialog> dialog = askToCloseTheWindow(QStringLiteral("features-exitconfirmation"));
    ASSERT_TRUE(dialog.has_value());
    QTest::keyClick(&clientWindow, Qt::Key_E);
    ASSERT_TRUE(waitFor([&] { return readyToClose.count() > 0 && !clientWindow.isVisible(); }))
        << failure(QStringLiteral("features-exit"));
}

} // namespace
} // namespace orvan::endtoend::test
