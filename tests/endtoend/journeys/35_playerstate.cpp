// A short run of its own against the stand-in's own-character scenario on an
// optional-PvP world: the creature podium the world entry configures, set
// and sent with OK; then the exiva options, which only such a world offers
// in the chat, changed and sent.
#include "endtoend/endtoend_fixture.h"
#include "endtoend/pagesweep.h"

namespace orvan::endtoend::test {

class EndToEndPlayerState : public EndToEnd
{};

namespace {

// The podium the scenario configures: its skin, the Grey Wolf.
constexpr int podiumSkinRace = 17;

// Looked up anew on each call and null while the dialog is not visible, so the same function
// serves to wait for its opening and for its closing.
QQuickItem* podiumDialog()
{
    return findVisibleItem(root(), QStringLiteral("configureCreaturePodiumDialog"));
}

// The stand-in's records of the podium request.
QList<QJsonObject> podiumRequests()
{
    QList<QJsonObject> requests;
    // The records stay for the whole run, so a later test that expects no new request still counts
    // the one sent earlier.
    for (const QJsonObject& request : gameEvents(QStringLiteral("request"))) {
        if (request.value(QLatin1String("name")).toString() == QLatin1String("SetCreaturePodiumConfiguration"))
            requests << request;
    }
    return requests;
}

QQuickItem* exivaDialog()
{
    // The dialog is found through a switch inside it: the frame around that switch is the dialog,
    // and no visible switch means no open dialog.
    QQuickItem* pEveryone = findVisibleItem(root(), QStringLiteral("allowEveryone"));
    return pEveryone != nullptr ? dialogFrameAround(pEveryone) : nullptr;
}

// The world entry's other dialogs closed, as a person closes them.
void closeTheEntrysDialogs()
{
    // The root alone in the list means that no dialog is left. After ten tries the loop ends
    // without reporting anything, so callers check the list themselves.
    for (int escape = 0; escape < 10 && pagesInFront() != QList<QQuickItem*>{root()}; ++escape) {
        const QList<QQuickItem*> shown = pagesInFront();
        QTest::keyClick(&window(), Qt::Key_Escape);
        // Waits for the front to change before the next Escape, so that a dialog slow to close is
        // not sent a second one. The result can be ignored because the loop's condition looks
        // again.
        waitFor([&] { return pagesInFront() != shown; });
    }
}

TEST_F(EndToEndPlayerState, TheDemoCharacterEntersTheOwnCharacterWorld)
{
    QQuickWindow& clientWindow = window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&clientWindow, stepTimeoutMilliseconds));
    clientWindow.requestActivate();
    // Only exposure is required. A window that does not become active in time does not fail the
    // test here.
    static_cast<void>(QTest::qWaitForWindowActive(&clientWindow, stepTimeoutMilliseconds));
    ASSERT_TRUE(waitFor(startScreenShown)) << failure(QStringLiteral("playerstate-startscreen"));
    QQuickItem* pEmail = findVisibleItem(root(), QStringLiteral("emailField"));
    QQuickItem* pPassword = findVisibleItem(root(), QStringLiteral("passwordField"));
    ASSERT_TRUE(pEmail && pPassword) << failure(QStringLiteral("playerstate-loginmask"));
    orvan::endtoend::typeInto(*pEmail, TStandinProcess::demoEMail());
    orvan::endtoend::typeInto(*pPassword, TStandinProcess::demoPassword());
    QTest::keyClick(&window(), Qt::Key_Return);
    // The character's row is the proof that the login was accepted; it also has to exist before it
    // can be double-clicked.
    ASSERT_TRUE(waitFor([] { return characterRow(TStandinProcess::demoCharacter()) != nullptr; }))
        << failure(QStringLiteral("playerstate-characterlist"));
    orvan::endtoend::doubleClickItem(characterRow(TStandinProcess::demoCharacter()));
    expectInGameAs(TStandinProcess::demoCharacter(), 1, QStringLiteral("playerstate-entry"));
    // Being in the game is not enough for the tests that follow: they start at once with what the
    // world entry brings, so its sending is awaited here.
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
        // Either the podium dialog or anything else in front of the root ends the wait. If neither
        // comes, the loop is left and the assertion below reports it.
        if (!waitFor([] { return podiumDialog() != nullptr || pagesInFront() != QList<QQuickItem*>{root()}; }))
            break;
        // Checked before the Escape, which would cancel the podium dialog itself.
        if (podiumDialog() != nullptr)
            break;
        const QList<QQuickItem*> shown = pagesInFront();
        QTest::keyClick(&window(), Qt::Key_Escape);
        waitFor([&] { return pagesInFront() != shown; });
    }
    // The frame and the skin's entry are awaited together, since the dialog may be visible before
    // its entries are. For race 17 the entry is named skin_17.
    ASSERT_TRUE(waitFor([] {
        return podiumDialog() != nullptr &&
               findVisibleItem(podiumDialog(), QStringLiteral("skin_%1").arg(podiumSkinRace)) != nullptr;
    })) << failure(QStringLiteral("podiumdialog"));
    EXPECT_TRUE(podiumRequests().isEmpty()) << "sent before OK";
    saveScreenshot(QStringLiteral("podium.png"));
    expectReadable(QStringLiteral("podium"));

    // The skin chosen, the figure turned once, then OK.
    ASSERT_TRUE(clickWhenPlaced([] {
        // The dialog is checked first so that the search never starts from a null item.
        return podiumDialog() != nullptr
                   ? findVisibleItem(podiumDialog(), QStringLiteral("skin_%1").arg(podiumSkinRace))
                   : nullptr;
    }));
    // The dialog's state is read from its controller, so the checks do not depend on how the
    // figure is drawn.
    QObject* pController = podiumDialog()->property("controller").value<QObject*>();
    ASSERT_NE(pController, nullptr);
    ASSERT_TRUE(waitFor([&] { return pController->property("chosenRace").toInt() == podiumSkinRace; }))
        << failure(QStringLiteral("podiumskin"));
    // Read before the click, because both the wait below and the check of the sent byte are
    // relative to it.
    const int direction = pController->property("direction").toInt();
    ASSERT_TRUE(clickWhenPlaced([] { return findVisibleItem(podiumDialog(), QStringLiteral("turnButton")); }));
    // Four directions in a circle: 2 turns to 3, and 3 turns back to 0.
    ASSERT_TRUE(waitFor([&] { return pController->property("direction").toInt() == (direction + 1) % 4; }))
        << failure(QStringLiteral("podiumturned"));
    // Return presses "ok".
    if (!pressDialogKey(QStringLiteral("podium"), Qt::Key_Return, "ok"))
        ASSERT_TRUE(clickWhenPlaced([] { return findVisibleItem(podiumDialog(), QStringLiteral("okButton")); }));
    ASSERT_TRUE(waitFor([] { return !podiumRequests().isEmpty(); })) << failure(QStringLiteral("podiumsent"));
    // Exactly one, so a Return that also triggered a second sending would be caught. The Escape
    // test below relies on this number too.
    ASSERT_EQ(podiumRequests().size(), 1);
    // The request as sent: the skin's race, the podium's field, object and
    // stack position as configured, the turned direction, the socket shown
    // and the outfit not.
    const QByteArray sent =
        QByteArray::fromHex(podiumRequests().first().value(QLatin1String("message")).toString().toLatin1());
    // One leading byte, four for the race, two each for field and object, one for the stack
    // position, two for the next value, then four single bytes: 1 + 4 + 2 + 2 + 1 + 2 + 1 + 1 + 1
    // + 1 = 16. The size is asserted first because the reads below index up to 15.
    ASSERT_EQ(sent.size(), 16) << sent.toHex().toStdString();
    // The cast keeps bytes above 127 positive where char is signed: 0x96 has to read as 150, not
    // as -106.
    const auto byte = [&](int at) { return int(static_cast<unsigned char>(sent.at(at))); };
    // Low byte first: 1001 is sent as 0xE9 0x03, read back as 233 + 3 * 256.
    const auto u16 = [&](int at) { return byte(at) | byte(at + 1) << 8; };
    // The race takes four bytes, low byte first, so 17 arrives as 17, 0, 0, 0.
    EXPECT_EQ(byte(1) | byte(2) << 8 | byte(3) << 16 | byte(4) << 24, podiumSkinRace);
    EXPECT_EQ((QList<int>{u16(5), u16(7), byte(9), u16(10), byte(12)}), (QList<int>{1001, 1000, 7, 150, 5}));
    // Compared with the direction from before the click, so a request carrying the unturned figure
    // fails.
    EXPECT_EQ(byte(13), (direction + 1) % 4);
    EXPECT_EQ((QList<int>{byte(14), byte(15)}), (QList<int>{1, 0}));
    EXPECT_TRUE(waitFor([] { return podiumDialog() == nullptr; })) << failure(QStringLiteral("podiumclosed"));
}

TEST_F(EndToEndPlayerState, EscapeCancelsThePodiumConfiguredAgain)
{
    ASSERT_NO_FATAL_FAILURE(closeTheEntrysDialogs());
    // The closing loop gives up silently, so this makes sure that no dialog is left to take the
    // chat line or the Escape.
    ASSERT_EQ(pagesInFront(), QList<QQuickItem*>{root()}) << failure(QStringLiteral("podium-dialogsclosed"));
    // The configuration once more (the stand-in's line): Escape presses
    // "cancel", and nothing more is sent.
    ASSERT_NO_FATAL_FAILURE(sayInChat(QStringLiteral("!podium")));
    ASSERT_TRUE(waitFor([] { return podiumDialog() != nullptr; })) << failure(QStringLiteral("podiumagain"));
    // If the key press reports failure, the button is clicked instead, so the rest of the test
    // still runs from a closed dialog.
    if (!pressDialogKey(QStringLiteral("podium"), Qt::Key_Escape, "cancel"))
        ASSERT_TRUE(clickWhenPlaced([] { return findVisibleItem(podiumDialog(), QStringLiteral("cancelButton")); }));
    ASSERT_TRUE(waitFor([] { return podiumDialog() == nullptr; })) << failure(QStringLiteral("podiumcancelled"));
    // The one request is the one the test before sent with OK. It is counted only after the dialog
    // has closed, when a wrongly sent one would be more likely to have arrived.
    EXPECT_EQ(podiumRequests().size(), 1) << "Escape sent the podium";
}

TEST_F(EndToEndPlayerState, TheChatsExivaOptionsAreChangedAndSent)
{
    ASSERT_NO_FATAL_FAILURE(closeTheEntrysDialogs());
    ASSERT_EQ(pagesInFront(), QList<QQuickItem*>{root()}) << failure(QStringLiteral("exiva-dialogsclosed"));

    // The optional-PvP world's chat offers the exiva options.
    ASSERT_TRUE(clickWhenPlaced([] { return findVisibleItem(root(), QStringLiteral("chatExivaOptionsButton")); }))
        << failure(QStringLiteral("exivabutton"));
    ASSERT_TRUE(waitFor([] { return exivaDialog() != nullptr; })) << failure(QStringLiteral("exivadialog"));
    // Escape presses "close", and nothing is sent; the dialog opens again.
    const int sentBeforeEscape = int(areaEvents(QStringLiteral("prey"), QStringLiteral("UpdateExivaOptions")).size());
    if (!pressDialogKey(QStringLiteral("exiva options"), Qt::Key_Escape, "close"))
        orvan::endtoend::clickItem(findVisibleItem(exivaDialog(), QStringLiteral("closeButton")));
    ASSERT_TRUE(waitFor([] { return exivaDialog() == nullptr; })) << failure(QStringLiteral("exivaclosed"));
    EXPECT_EQ(int(areaEvents(QStringLiteral("prey"), QStringLiteral("UpdateExivaOptions")).size()), sentBeforeEscape)
        << "Escape sent the options";
    ASSERT_TRUE(clickWhenPlaced([] { return findVisibleItem(root(), QStringLiteral("chatExivaOptionsButton")); }))
        << failure(QStringLiteral("exivabutton"));
    ASSERT_TRUE(waitFor([] { return exivaDialog() != nullptr; })) << failure(QStringLiteral("exivadialog"));
    // Taken from the dialog opened the second time, not from the one that Escape closed.
    QObject* pController = exivaDialog()->property("controller").value<QObject*>();
    ASSERT_NE(pController, nullptr);
    saveScreenshot(QStringLiteral("exiva.png"));
    expectReadable(QStringLiteral("exiva"));

    // The selected groups, the guild's switch turned over, then OK.
    const bool guild = pController->property("allowGuild").toBool();
    const int updatesBefore = int(areaEvents(QStringLiteral("prey"), QStringLiteral("UpdateExivaOptions")).size());
    ASSERT_TRUE(clickWhenPlaced([] { return findVisibleItem(exivaDialog(), QStringLiteral("allowSelectedGroups")); }));
    // Choosing the selected groups has to switch off the permission for everyone. This is awaited
    // before the guild's switch is clicked.
    ASSERT_TRUE(waitFor([&] { return !pController->property("allowEveryone").toBool(); }))
        << failure(QStringLiteral("exivagroups"));
    ASSERT_TRUE(clickWhenPlaced([] { return findVisibleItem(exivaDialog(), QStringLiteral("allowGuild")); }));
    ASSERT_TRUE(waitFor([&] { return pController->property("allowGuild").toBool() != guild; }))
        << failure(QStringLiteral("exivaguild"));
    // Both changes must stay in the dialog until OK; a switch that sent at once would raise the
    // count here.
    EXPECT_EQ(int(areaEvents(QStringLiteral("prey"), QStringLiteral("UpdateExivaOptions")).size()), updatesBefore)
        << "sent before OK";
    // The six switches as the dialog shows them, in the request's order.
    QJsonArray shownFlags;
    // Read before OK, while the dialog and its controller are still there. The order has to match
    // the request's, as the arrays are compared position by position: 0 is everyone, 1 the guild,
    // 4 the character whitelist.
    for (const char* flag :
         {"allowEveryone", "allowGuild", "allowParty", "allowVIPs", "allowCharacterWhitelist", "allowGuildWhitelist"})
        shownFlags << pController->property(flag).toBool();
    // Return presses "ok".
    if (!pressDialogKey(QStringLiteral("exiva options"), Qt::Key_Return, "ok"))
        ASSERT_TRUE(clickWhenPlaced([] { return findVisibleItem(exivaDialog(), QStringLiteral("okButton")); }));
    ASSERT_TRUE(waitFor([&] {
        return areaEvents(QStringLiteral("prey"), QStringLiteral("UpdateExivaOptions")).size() > updatesBefore;
    })) << failure(QStringLiteral("exivasent"));
    // The newest update is the one OK has just caused; older ones stay in the list before it.
    const QJsonArray flags = areaEvents(QStringLiteral("prey"), QStringLiteral("UpdateExivaOptions"))
                                 .last()
                                 .value(QLatin1String("flags"))
                                 .toArray();
    // Asserted before the flags are read, because a missing entry of a JSON array reads as false
    // and would pass the check for everyone.
    ASSERT_EQ(flags.size(), 6);
    EXPECT_FALSE(flags.at(0).toBool()) << "everyone";
    EXPECT_EQ(flags.at(1).toBool(), !guild) << "guild";
    // A difference in any of the six flags is added to the sweep's findings with both arrays in
    // it; it does not fail the test at this point.
    if (flags != shownFlags)
        pageSweep().findings().sent << QStringLiteral("exiva options: %1 shown, %2 sent")
                                           .arg(QString::fromUtf8(
                                                    QJsonDocument(shownFlags).toJson(QJsonDocument::Compact)),
                                                QString::fromUtf8(QJsonDocument(flags).toJson(QJsonDocument::Compact)));
    EXPECT_TRUE(waitFor([] { return exivaDialog() == nullptr; })) << failure(QStringLiteral("exivaclosed"));
}

// The text the exiva dialog's character whitelist shows.
QString shownCharacterWhitelist()
{
    QQuickItem* pList =
        exivaDialog() != nullptr ? findVisibleItem(exivaDialog(), QStringLiteral("characterWhitelist")) : nullptr;
    if (pList != nullptr) {
        for (QQuickItem* pItem : findItems(pList, QString())) {
            // The named item is not itself asked for the text: the first text edit found inside it
            // holds the names.
            if (pItem->inherits("QQuickTextEdit"))
                return pItem->property("text").toString();
        }
    }
    // A closed dialog or a list without its text edit gives an empty text, which contains no name,
    // so callers that wait simply go on waiting.
    return {};
}

TEST_F(EndToEndPlayerState, AWhitelistNameAppliedComesBackFromTheServer)
{
    // The whitelist as the world entry brought it.
    ASSERT_TRUE(clickWhenPlaced([] { return findVisibleItem(root(), QStringLiteral("chatExivaOptionsButton")); }))
        << failure(QStringLiteral("exivabutton-whitelist"));
    ASSERT_TRUE(waitFor([] { return exivaDialog() != nullptr; })) << failure(QStringLiteral("exivadialog-whitelist"));
    QObject* pController = exivaDialog()->property("controller").value<QObject*>();
    ASSERT_NE(pController, nullptr);
    // The name from the world entry has to be there before typing starts; otherwise the later
    // check that both names are kept would prove nothing.
    ASSERT_TRUE(waitFor([] { return shownCharacterWhitelist().contains(secondPlayer); }))
        << shownCharacterWhitelist().toStdString() << ": " << failure(QStringLiteral("exivawhitelist-entry"));
    // The name to be added must be absent now, so that finding it later can only come from this
    // test.
    EXPECT_FALSE(shownCharacterWhitelist().contains(secondCharacter));

    // The whitelist's switch on, a name typed on a line of its own below the
    // one there, then OK.
    if (!pController->property("allowCharacterWhitelist").toBool())
        ASSERT_TRUE(
            clickWhenPlaced([] { return findVisibleItem(exivaDialog(), QStringLiteral("allowCharacterWhitelist")); }));
    // The switch was clicked only if it was off, since a click on one already on would turn it
    // off. Either way it has to be on from here.
    ASSERT_TRUE(waitFor([&] { return pController->property("allowCharacterWhitelist").toBool(); }))
        << failure(QStringLiteral("exivawhitelist-allowed"));
    QQuickItem* pList = findVisibleItem(exivaDialog(), QStringLiteral("characterWhitelist"));
    ASSERT_NE(pList, nullptr);
    // The click gives the list the keyboard, which the key presses below need.
    orvan::endtoend::clickItem(pList);
    // Moves the cursor to the very end of the text. Each name there ends with a line break, as the
    // comparison at the end shows, so the typed name starts on a new line.
    QTest::keyClick(&window(), Qt::Key_End, Qt::ControlModifier);
    // Typed key by key as Latin-1. A character outside that range would become a null character,
    // so the name has to stay within it.
    for (const QChar character : secondCharacter)
        QTest::keyClick(&window(), character.toLatin1());
    ASSERT_TRUE(waitFor([] { return shownCharacterWhitelist().contains(secondCharacter); }))
        << shownCharacterWhitelist().toStdString() << ": " << failure(QStringLiteral("exivawhitelist-typed"));
    const int updatesBefore = int(areaEvents(QStringLiteral("prey"), QStringLiteral("UpdateExivaOptions")).size());
    // Clicked, not confirmed with Return, because the text edit has the keyboard and would take
    // Return as a new line.
    ASSERT_TRUE(clickWhenPlaced([] { return findVisibleItem(exivaDialog(), QStringLiteral("okButton")); }));
    ASSERT_TRUE(waitFor([&] {
        return areaEvents(QStringLiteral("prey"), QStringLiteral("UpdateExivaOptions")).size() > updatesBefore;
    })) << failure(QStringLiteral("exivawhitelist-sent"));
    // Only the new name travels as added; the server keeps both.
    const QJsonObject update = areaEvents(QStringLiteral("prey"), QStringLiteral("UpdateExivaOptions")).last();
    // The first list holds just the typed name, although the text shown in the dialog contains
    // both; the second one has to stay empty.
    EXPECT_EQ(update.value(QLatin1String("lists")).toArray().at(0).toArray(), QJsonArray{secondCharacter});
    EXPECT_EQ(update.value(QLatin1String("lists")).toArray().at(1).toArray(), QJsonArray{});
    // The kept names come in the server's order: the new one stands first although it was typed
    // below the other.
    EXPECT_EQ(update.value(QLatin1String("characters")).toArray(), (QJsonArray{secondCharacter, secondPlayer}));
    EXPECT_TRUE(update.value(QLatin1String("flags")).toArray().at(4).toBool()) << "character whitelist allowed";
    ASSERT_TRUE(waitFor([] { return exivaDialog() == nullptr; })) << failure(QStringLiteral("exivawhitelist-closed"));

    // Opened again: the name as the server sent it back.
    ASSERT_TRUE(clickWhenPlaced([] { return findVisibleItem(root(), QStringLiteral("chatExivaOptionsButton")); }));
    // Both names visible also means that the dialog is open, so its controller can be read right
    // after.
    ASSERT_TRUE(waitFor([] {
        return shownCharacterWhitelist().contains(secondCharacter) && shownCharacterWhitelist().contains(secondPlayer);
    })) << shownCharacterWhitelist().toStdString()
        << ": " << failure(QStringLiteral("exivawhitelist-back"));
    // The pointer from the first opening is replaced, as that dialog has been closed.
    pController = exivaDialog()->property("controller").value<QObject*>();
    // One name to a line, each with its line break, in the order the server keeps them and not in
    // the order typed.
    EXPECT_EQ(pController->property("characterWhitelist").toString(),
              QStringLiteral("%1\n%2\n").arg(secondCharacter, secondPlayer));
    EXPECT_TRUE(pController->property("allowCharacterWhitelist").toBool());
    saveScreenshot(QStringLiteral("exivawhitelist.png"));
    expectReadable(QStringLiteral("exivawhitelist"));
    ASSERT_TRUE(clickWhenPlaced([] { return findVisibleItem(exivaDialog(), QStringLiteral("closeButton")); }));
    EXPECT_TRUE(waitFor([] { return exivaDialog() == nullptr; }))
        << failure(QStringLiteral("exivawhitelist-closedagain"));
}

// The stand-in's town with a house in auction: its highest bid, and the
// rival's hidden limit a bid must top to win it; a house of the other town.
const QString auctionTown = QStringLiteral("Oakford");
constexpr int auctionedHouse = 100;
// The page shows it grouped as 5,000. The refused bid is 1000 below it, 4000.
constexpr int highestBid = 5000;
// The accepted bid is 1000 above it, 9000, and so above the highest bid as well.
constexpr int rivalLimit = 8000;
// Used only to show that the town filter leaves it out.
constexpr int houseOfTheOtherTown = 410;
constexpr int housesTab = 6;
// House actions of several kinds may share one event name; this value picks out the bids.
constexpr int bidAction = 1;

QQuickItem* housesPage()
{
    return cyclopedia() != nullptr ? findVisibleItem(cyclopedia(), QStringLiteral("housesPage")) : nullptr;
}

QQuickItem* houseRow(int house)
{
    return housesPage() != nullptr ? findVisibleItem(housesPage(), QStringLiteral("house_%1").arg(house)) : nullptr;
}

// The rows the houses list shows, by house id.
QList<QQuickItem*> houseRows()
{
    QList<QQuickItem*> rows;
    if (housesPage() != nullptr) {
        for (QQuickItem* pItem : findItems(housesPage(), QString())) {
            // The underscore matters: without it the page itself and its auction panel, whose
            // names also begin with "house", would count as rows.
            if (pItem->objectName().startsWith(QLatin1String("house_")))
                rows << pItem;
        }
    }
    return rows;
}

// The texts a row shows: the house's name and its state.
QStringList rowTexts(QQuickItem* pRow)
{
    QStringList texts;
    for (QQuickItem* pItem : findItems(pRow, QString())) {
        // An item without a text property gives an empty string here and is skipped.
        const QString text = pItem->property("text").toString();
        if (!text.isEmpty())
            texts << text;
    }
    return texts;
}

// Chooses an entry of a combo box from its drop-down list, as a person does.
bool chooseInComboBox(QQuickItem& comboBox, const QString& text)
{
    orvan::endtoend::clickItem(comboBox);
    QQuickItem* pEntry = nullptr;
    const bool listed = waitFor([&] {
        // The search covers the whole window, because an open drop-down list is not placed inside
        // its combo box.
        for (QQuickItem* pItem : findItems(window().contentItem(), QString())) {
            // The text has to match in full, and an entry without a width is passed over, as it is
            // not laid out yet and cannot be clicked.
            if (pItem->inherits("QQuickItemDelegate") && pItem->property("text").toString() == text &&
                pItem->width() > 0) {
                pEntry = pItem;
                return true;
            }
        }
        return false;
    });
    if (!listed)
        return false;
    orvan::endtoend::clickItem(pEntry);
    // The click alone is not trusted: the choice counts once the combo box itself shows it.
    return waitFor([&] { return comboBox.property("currentText").toString() == text; });
}

QList<QJsonObject> bids()
{
    QList<QJsonObject> found;
    for (const QJsonObject& event : areaEvents(QStringLiteral("cyclopedia"), QStringLiteral("CyclopediaHouseAction"))) {
        if (event.value(QLatin1String("action")).toInt() == bidAction)
            found << event;
    }
    return found;
}

// The bid button, the limit typed, the submit button: the confirmation that
// asks, once its buttons are placed.
std::optional<TShownMessageDialog> bidAndAwaitConfirmation(int limit)
{
    if (!clickWhenPlaced([] { return findVisibleItem(housesPage(), QStringLiteral("bidButton")); }))
        return std::nullopt;
    QQuickItem* pAmount = nullptr;
    // The assignment inside the condition keeps the field that ended the wait for the typing
    // below.
    if (!waitFor([&] { return (pAmount = findVisibleItem(housesPage(), QStringLiteral("amountField"))) != nullptr; }))
        return std::nullopt;
    orvan::endtoend::typeInto(*pAmount, QString::number(limit));
    if (!clickWhenPlaced([] { return findVisibleItem(housesPage(), QStringLiteral("submitActionButton")); }))
        return std::nullopt;
    // The question shows the amount with English grouping, 9000 as "9,000". Matching on it makes
    // sure the question is about the limit just typed.
    const QString grouped = QLocale(QLocale::English).toString(limit);
    const auto question = [&](const TShownMessageDialog& dialog) {
        return dialog.caption == qtTrId("houses_action_confirm_caption") && dialog.message.contains(grouped);
    };
    if (!waitFor([&] {
            const std::optional<TShownMessageDialog> asked = messageDialog(question);
            return asked && orvan::endtoend::dialogButtonsPlaced(*asked);
        }))
        return std::nullopt;
    // Fetched again, since the dialog seen in the wait was local to it. The result is empty if the
    // question has gone in the meantime.
    return messageDialog(question);
}

// The result dialog the stand-in's answer brings, once its button is placed.
std::optional<TShownMessageDialog> houseResult(const QString& text)
{
    const auto result = [&](const TShownMessageDialog& dialog) {
        return dialog.caption == qtTrId("houses_actions_result_caption") && dialog.message.contains(text);
    };
    // Caption and text must both match, so neither the confirmation nor another result is taken
    // for this one.
    if (!waitFor([&] {
            const std::optional<TShownMessageDialog> shown = messageDialog(result);
            return shown && orvan::endtoend::dialogButtonsPlaced(*shown);
        }))
        return std::nullopt;
    return messageDialog(result);
}

// Yes to the confirmation; true once the stand-in has the bid.
bool confirmBid(const TShownMessageDialog& asked)
{
    const int before = int(bids().size());
    // An expectation and not an assertion, because the fatal kind cannot be used in a function
    // that returns a value.
    EXPECT_EQ(asked.buttonLabels.size(), 2) << asked.buttonLabels.join(QLatin1Char('|')).toStdString();
    // The first label is taken as the yes, so this depends on the order of the buttons.
    orvan::endtoend::clickItem(orvan::endtoend::dialogButton(asked, asked.buttonLabels.first()));
    return waitFor([&] { return int(bids().size()) > before; });
}

TEST_F(EndToEndPlayerState, AnAuctionedHouseIsBidForAfterAConfirmation)
{
    // Nothing is closed here: the exiva tests have to leave the game with no dialog in front.
    ASSERT_EQ(pagesInFront(), QList<QQuickItem*>{root()}) << failure(QStringLiteral("houses-dialogsclosed"));
    ASSERT_TRUE(clickControlButton(cyclopediaButton)) << failure(QStringLiteral("houses-cyclopediabutton"));
    ASSERT_TRUE(waitFor([] { return cyclopedia() != nullptr; })) << failure(QStringLiteral("houses-cyclopedia"));
    ASSERT_TRUE(showCyclopediaTab(housesTab, QStringLiteral("housesPage"))) << failure(QStringLiteral("housestab"));

    // The town's houses with their states, none left updating; the other
    // town's are not listed.
    QQuickItem* pTowns = findVisibleItem(housesPage(), QStringLiteral("townFilter"));
    ASSERT_NE(pTowns, nullptr);
    ASSERT_TRUE(chooseInComboBox(*pTowns, auctionTown)) << failure(QStringLiteral("housestown"));
    const QString updating = qtTrId("updating");
    QStringList shown;
    // The list is built anew on each try, because rows may appear or change as answers arrive. The
    // last state tried remains in the list for the failure text.
    ASSERT_TRUE(waitFor([&] {
        shown.clear();
        for (QQuickItem* pRow : houseRows())
            shown << rowTexts(pRow).join(QLatin1Char('|'));
        return houseRow(auctionedHouse) != nullptr && houseRow(houseOfTheOtherTown) == nullptr &&
               rowTexts(houseRow(auctionedHouse)).join(QString()).contains(qtTrId("houses_state_auctioned")) &&
               !shown.join(QString()).contains(updating);
    })) << shown.join(QStringLiteral(", ")).toStdString()
        << ": " << failure(QStringLiteral("houseslist"));
    ASSERT_TRUE(clickWhenPlaced([] { return houseRow(auctionedHouse); }));
    ASSERT_TRUE(waitFor([] {
        // The panel's texts are joined first, so the amount is found whichever of them holds it.
        return shownTexts(housesPage(), QStringLiteral("houseAuction"))
            .join(QString())
            .contains(QStringLiteral("5,000"));
    })) << failure(QStringLiteral("houseauction"));
    saveScreenshot(QStringLiteral("houses.png"));
    expectReadable(QStringLiteral("houses"));

    // A limit below the highest bid: asked first, sent only on yes, refused
    // by the stand-in with its reason.
    std::optional<TShownMessageDialog> asked = bidAndAwaitConfirmation(highestBid - 1000);
    ASSERT_TRUE(asked) << failure(QStringLiteral("housebidlow"));
    // No bid has been made earlier in the run, so the question alone must leave the record empty.
    EXPECT_TRUE(bids().isEmpty()) << "sent before the answer";
    ASSERT_TRUE(confirmBid(*asked)) << failure(QStringLiteral("housebidlowsent"));
    EXPECT_EQ(bids().last().value(QLatin1String("house")).toInt(), auctionedHouse);
    EXPECT_EQ(bids().last().value(QLatin1String("amount")).toInt(), highestBid - 1000);
    // Any value but 0 is a refusal; the accepted bid below has to give 0.
    EXPECT_NE(bids().last().value(QLatin1String("result")).toInt(), 0);
    std::optional<TShownMessageDialog> result = houseResult(qtTrId("houses_error_message_bid5"));
    ASSERT_TRUE(result) << failure(QStringLiteral("housebidrefused"));
    EXPECT_TRUE(result->message.contains(qtTrId("houses_actions_bid_failed")));
    saveScreenshot(QStringLiteral("housebidrefused.png"));
    expectReadable(QStringLiteral("housebidrefused"));
    orvan::endtoend::clickItem(orvan::endtoend::dialogButton(*result, result->buttonLabels.first()));
    // The matcher accepts every message dialog, so this waits until none is left. Only then can
    // the bid button be clicked again.
    ASSERT_TRUE(waitFor([] {
        return housesPage() != nullptr && !messageDialog([](const TShownMessageDialog&) { return true; });
    })) << failure(QStringLiteral("housebidrefusedclosed"));

    // A limit above the rival's: confirmed, taken; the page names the
    // player as the highest bidder and the limit.
    asked = bidAndAwaitConfirmation(rivalLimit + 1000);
    ASSERT_TRUE(asked) << failure(QStringLiteral("housebid"));
    saveScreenshot(QStringLiteral("housebidconfirmation.png"));
    expectReadable(QStringLiteral("housebidconfirmation"));
    ASSERT_TRUE(confirmBid(*asked)) << failure(QStringLiteral("housebidsent"));
    EXPECT_EQ(bids().last().value(QLatin1String("amount")).toInt(), rivalLimit + 1000);
    EXPECT_EQ(bids().last().value(QLatin1String("result")).toInt(), 0);
    result = houseResult(qtTrId("houses_actions_bid_success"));
    ASSERT_TRUE(result) << failure(QStringLiteral("housebidtaken"));
    saveScreenshot(QStringLiteral("housebidtaken.png"));
    orvan::endtoend::clickItem(orvan::endtoend::dialogButton(*result, result->buttonLabels.first()));
    // The panel is read again on each try, because it still shows the old bidder until the new
    // state arrives.
    EXPECT_TRUE(waitFor([] {
        const QString auction = shownTexts(housesPage(), QStringLiteral("houseAuction")).join(QString());
        return auction.contains(TStandinProcess::demoCharacter()) && auction.contains(QStringLiteral("9,000"));
    })) << shownTexts(housesPage(), QStringLiteral("houseAuction")).join(QString()).toStdString()
        << ": " << failure(QStringLiteral("housebidshown"));
    saveScreenshot(QStringLiteral("housebidshown.png"));
    // Leaves the game without a page in front for the closing test.
    closeCyclopedia();
}

TEST_F(EndToEndPlayerState, ClosingTheWindowAndExitEndsTheClient)
{
    // Created before the window is asked to close, since a spy counts only signals emitted after
    // it exists.
    QSignalSpy readyToClose(application().gameClient(), SIGNAL(clientReadyToClose()));
    QQuickWindow& clientWindow = window();
    ASSERT_TRUE(askToCloseTheWindow(QStringLiteral("playerstate-exitconfirmation")).has_value());
    QTest::keyClick(&clientWindow, Qt::Key_E);
    // Both are needed: the signal says the client is ready to close, the hidden window that it has
    // gone from the screen. No test can follow this one in the same session.
    ASSERT_TRUE(waitFor([&] { return readyToClose.count() > 0 && !clientWindow.isVisible(); }))
        << failure(QStringLiteral("playerstate-exit"));
}

} // namespace
} // namespace orvan::endtoend::test
