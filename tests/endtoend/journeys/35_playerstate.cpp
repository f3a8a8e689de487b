// A short run of its own against the stand-in's own-character scenario on an
// optional-PvP world: the creature podium the world entry configures, set
// and sent with OK; then the exiva options, which only such a world offers
// in the chat, changed and sent.
#include "endtoend/endtoend_fixture.h"

namespace orvan::endtoend::test {

class EndToEndPlayerState : public EndToEnd
{};

namespace {

// The podium the scenario configures: its skin, the Grey Wolf.
constexpr int podiumSkinRace = 17;

QQuickItem* podiumDialog()
{
    return findVisibleItem(root(), QStringLiteral("configureCreaturePodiumDialog"));
}

// The stand-in's records of the podium request.
QList<QJsonObject> podiumRequests()
{
    QList<QJsonObject> requests;
    for (const QJsonObject& request : gameEvents(QStringLiteral("request"))) {
        if (request.value(QLatin1String("name")).toString() == QLatin1String("SetCreaturePodiumConfiguration"))
            requests << request;
    }
    return requests;
}

QQuickItem* exivaDialog()
{
    QQuickItem* pEveryone = findVisibleItem(root(), QStringLiteral("allowEveryone"));
    return pEveryone != nullptr ? dialogFrameAround(pEveryone) : nullptr;
}

TEST_F(EndToEndPlayerState, TheDemoCharacterEntersTheOwnCharacterWorld)
{
    QQuickWindow& clientWindow = window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&clientWindow, stepTimeoutMilliseconds));
    clientWindow.requestActivate();
    static_cast<void>(QTest::qWaitForWindowActive(&clientWindow, stepTimeoutMilliseconds));
    ASSERT_TRUE(waitFor(startScreenShown)) << failure(QStringLiteral("playerstate-startscreen"));
    QQuickItem* pEmail = findVisibleItem(root(), QStringLiteral("emailField"));
    QQuickItem* pPassword = findVisibleItem(root(), QStringLiteral("passwordField"));
    ASSERT_TRUE(pEmail && pPassword) << failure(QStringLiteral("playerstate-loginmask"));
    orvan::endtoend::typeInto(*pEmail, TStandinProcess::demoEMail());
    orvan::endtoend::typeInto(*pPassword, TStandinProcess::demoPassword());
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([] { return characterRow(TStandinProcess::demoCharacter()) != nullptr; }))
        << failure(QStringLiteral("playerstate-characterlist"));
    orvan::endtoend::doubleClickItem(*characterRow(TStandinProcess::demoCharacter()));
    expectInGameAs(TStandinProcess::demoCharacter(), 1, QStringLiteral("playerstate-entry"));
    ASSERT_TRUE(waitFor([] { return !gameEvents(QStringLiteral("player_state_sent")).isEmpty(); }))
        << failure(QStringLiteral("playerstate-sent"));
}

TEST_F(EndToEndPlayerState, TheConfiguredPodiumOpensItsDialogAndOkSendsTheChoice)
{
    // The world entry's podium configuration opens the dialog with the
    // character's boss skin; nothing is sent before OK. The dialogs the
    // entry opened after it (the hireling's name, the ferry's question) lie
    // over it: a person closes them first.
    for (int escape = 0; escape < 6 && podiumDialog() == nullptr; ++escape) {
        if (!waitFor([] { return podiumDialog() != nullptr || pagesInFront() != QList<QQuickItem*>{root()}; }))
            break;
        if (podiumDialog() != nullptr)
            break;
        const QList<QQuickItem*> shown = pagesInFront();
        QTest::keyClick(&window(), Qt::Key_Escape);
        waitFor([&] { return pagesInFront() != shown; });
    }
    ASSERT_TRUE(waitFor([] {
        return podiumDialog() != nullptr &&
               findVisibleItem(podiumDialog(), QStringLiteral("skin_%1").arg(podiumSkinRace)) != nullptr;
    })) << failure(QStringLiteral("podiumdialog"));
    EXPECT_TRUE(podiumRequests().isEmpty()) << "sent before OK";
    saveScreenshot(QStringLiteral("podium.png"));
    expectReadable(QStringLiteral("podium"));

    // The skin chosen, the figure turned once, then OK.
    ASSERT_TRUE(clickWhenPlaced([] {
        return podiumDialog() != nullptr
                   ? findVisibleItem(podiumDialog(), QStringLiteral("skin_%1").arg(podiumSkinRace))
                   : nullptr;
    }));
    QObject* pController = podiumDialog()->property("controller").value<QObject*>();
    ASSERT_NE(pController, nullptr);
    ASSERT_TRUE(waitFor([&] { return pController->property("chosenRace").toInt() == podiumSkinRace; }))
        << failure(QStringLiteral("podiumskin"));
    const int direction = pController->property("direction").toInt();
    ASSERT_TRUE(clickWhenPlaced([] { return findVisibleItem(podiumDialog(), QStringLiteral("turnButton")); }));
    ASSERT_TRUE(waitFor([&] { return pController->property("direction").toInt() == (direction + 1) % 4; }))
        << failure(QStringLiteral("podiumturned"));
    ASSERT_TRUE(clickWhenPlaced([] { return findVisibleItem(podiumDialog(), QStringLiteral("okButton")); }));
    ASSERT_TRUE(waitFor([] { return !podiumRequests().isEmpty(); })) << failure(QStringLiteral("podiumsent"));
    ASSERT_EQ(podiumRequests().size(), 1);
    // The request as sent: the skin's race, the podium's field, object and
    // stack position as configured, the turned direction, the socket shown
    // and the outfit not.
    const QByteArray sent = QByteArray::fromHex(podiumRequests().first().value(QLatin1String("message")).toString().toLatin1());
    ASSERT_EQ(sent.size(), 16) << sent.toHex().toStdString();
    const auto byte = [&](int at) { return int(static_cast<unsigned char>(sent.at(at))); };
    const auto u16 = [&](int at) { return byte(at) | byte(at + 1) << 8; };
    EXPECT_EQ(byte(1) | byte(2) << 8 | byte(3) << 16 | byte(4) << 24, podiumSkinRace);
    EXPECT_EQ((QList<int>{u16(5), u16(7), byte(9), u16(10), byte(12)}), (QList<int>{1001, 1000, 7, 150, 5}));
    EXPECT_EQ(byte(13), (direction + 1) % 4);
    EXPECT_EQ((QList<int>{byte(14), byte(15)}), (QList<int>{1, 0}));
    EXPECT_TRUE(waitFor([] { return podiumDialog() == nullptr; })) << failure(QStringLiteral("podiumclosed"));
}

TEST_F(EndToEndPlayerState, TheChatsExivaOptionsAreChangedAndSent)
{
    // The world entry's other dialogs closed, as a person closes them.
    for (int escape = 0; escape < 10 && pagesInFront() != QList<QQuickItem*>{root()}; ++escape) {
        const QList<QQuickItem*> shown = pagesInFront();
        QTest::keyClick(&window(), Qt::Key_Escape);
        waitFor([&] { return pagesInFront() != shown; });
    }
    ASSERT_EQ(pagesInFront(), QList<QQuickItem*>{root()}) << failure(QStringLiteral("exiva-dialogsclosed"));

    // The optional-PvP world's chat offers the exiva options.
    ASSERT_TRUE(clickWhenPlaced([] { return findVisibleItem(root(), QStringLiteral("chatExivaOptionsButton")); }))
        << failure(QStringLiteral("exivabutton"));
    ASSERT_TRUE(waitFor([] { return exivaDialog() != nullptr; })) << failure(QStringLiteral("exivadialog"));
    QObject* pController = exivaDialog()->property("controller").value<QObject*>();
    ASSERT_NE(pController, nullptr);
    saveScreenshot(QStringLiteral("exiva.png"));
    expectReadable(QStringLiteral("exiva"));

    // The selected groups, the guild's switch turned over, then OK.
    const bool guild = pController->property("allowGuild").toBool();
    const int updatesBefore = int(areaEvents(QStringLiteral("prey"), QStringLiteral("UpdateExivaOptions")).size());
    ASSERT_TRUE(clickWhenPlaced([] { return findVisibleItem(exivaDialog(), QStringLiteral("allowSelectedGroups")); }));
    ASSERT_TRUE(waitFor([&] { return !pController->property("allowEveryone").toBool(); }))
        << failure(QStringLiteral("exivagroups"));
    ASSERT_TRUE(clickWhenPlaced([] { return findVisibleItem(exivaDialog(), QStringLiteral("allowGuild")); }));
    ASSERT_TRUE(waitFor([&] { return pController->property("allowGuild").toBool() != guild; }))
        << failure(QStringLiteral("exivaguild"));
    EXPECT_EQ(int(areaEvents(QStringLiteral("prey"), QStringLiteral("UpdateExivaOptions")).size()), updatesBefore)
        << "sent before OK";
    ASSERT_TRUE(clickWhenPlaced([] { return findVisibleItem(exivaDialog(), QStringLiteral("okButton")); }));
    ASSERT_TRUE(waitFor([&] {
        return areaEvents(QStringLiteral("prey"), QStringLiteral("UpdateExivaOptions")).size() > updatesBefore;
    })) << failure(QStringLiteral("exivasent"));
    const QJsonArray flags =
        areaEvents(QStringLiteral("prey"), QStringLiteral("UpdateExivaOptions")).last().value(QLatin1String("flags")).toArray();
    ASSERT_EQ(flags.size(), 6);
    EXPECT_FALSE(flags.at(0).toBool()) << "everyone";
    EXPECT_EQ(flags.at(1).toBool(), !guild) << "guild";
    EXPECT_TRUE(waitFor([] { return exivaDialog() == nullptr; })) << failure(QStringLiteral("exivaclosed"));
}

TEST_F(EndToEndPlayerState, ClosingTheWindowAndExitEndsTheClient)
{
    QSignalSpy readyToClose(application().gameClient(), SIGNAL(clientReadyToClose()));
    QQuickWindow& clientWindow = window();
    ASSERT_TRUE(askToCloseTheWindow(QStringLiteral("playerstate-exitconfirmation")).has_value());
    QTest::keyClick(&clientWindow, Qt::Key_E);
    ASSERT_TRUE(waitFor([&] { return readyToClose.count() > 0 && !clientWindow.isVisible(); }))
        << failure(QStringLiteral("playerstate-exit"));
}

} // namespace
} // namespace orvan::endtoend::test
