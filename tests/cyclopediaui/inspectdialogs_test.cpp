// The object and player inspection dialogs on their real pages: the objects
// and their copied texts in order, an object without details, which replies
// open the object dialog, the paper doll's eleven entries with the
// last-record rule and the player's outfit, and the escaping of the server's
// texts.
#include "dialogsession.h"
#include "graphicsdialogtest.h"
#include "tooltipprobe.h"

#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "cyclopediaui/inspectdialogcontrollers.h"
#include "gamewindowbase/mousecursorcontroller.h"
#include "input/chatgameactions.h"
#include "input/creaturegameactions.h"
#include "input/dialoggameactions.h"
#include "input/gameactioncontext.h"
#include "input/objectgameactions.h"
#include "instances/appearanceinstance.h"
#include "instances/objectappearanceinstances.h"
#include "instances/outfitappearanceinstance.h"
#include "qmlservices/imageproviders.h"
#include "support/appearancetypebuilder.h"
#include "support/settableclockservice.h"

#include <QQmlListReference>
#include <QQmlProperty>
#include <QTest>

namespace orvan::gamewindow::test {
namespace {

using orvan::game::TInspectObjectData;

// Builds a bare inspection record without an appearance instance; tests that need a picture set
// one afterwards. The default slot 99 lies outside the paper doll's slots 1 to 10 and equals the
// number that the player entry reports, so player records and records for the object dialog can
// leave it out.
TInspectObjectData record(const QString& name, std::vector<std::pair<QString, QString>> details, std::int32_t slot = 99)
{
    TInspectObjectData data;
    data.m_Name = name;
    data.m_Details = std::move(details);
    data.m_InventoryPosition = slot;
    return data;
}

// Both controllers share one session and one QML engine, and both append what they publish to the
// same m_Published. A test can therefore check the number and order of actions no matter which
// dialog sent them.
class InspectDialogs : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        TGraphicsDialogTest::SetUp();
        m_pSession = std::make_shared<TDialogSession>();
        m_pObjectDialog = std::make_unique<TInspectObjectDialogController>(nullptr, m_pEngine.get(), root());
        m_pPlayerDialog = std::make_unique<TInspectPlayerDialogController>(nullptr, m_pEngine.get(), root());
        // The tests deliver server replies by emitting signals of this session's
        // gameProtocolMessageHandler, so both controllers need the session before the first emit.
        m_pObjectDialog->setGameSession(m_pSession);
        m_pPlayerDialog->setGameSession(m_pSession);
        // The lambda captures the fixture without a context object, so the connection lasts until
        // the controller is destroyed. TearDown destroys both controllers while m_Published still
        // exists.
        QObject::connect(m_pObjectDialog.get(), &TInspectObjectDialogController::publishGameAction,
                         [this](std::shared_ptr<input::IGameAction> pAction) { m_Published.push_back(pAction); });
        QObject::connect(m_pPlayerDialog.get(), &TInspectPlayerDialogController::publishGameAction,
                         [this](std::shared_ptr<input::IGameAction> pAction) { m_Published.push_back(pAction); });
        // The number 130 is read back as the typeid of the outfit drawn beside the doll, so the
        // paper doll test depends on it.
        m_pOutfitType = std::make_unique<appearances::TAppearanceType>(
            orvan::test::TAppearanceTypeBuilder(appearances::EAppearanceKind::Outfit, 130).build());
        m_pObjectType = std::make_unique<appearances::TAppearanceType>(
            orvan::test::TAppearanceTypeBuilder(appearances::EAppearanceKind::Object, 3031).build());
    }
    void TearDown() override
    {
        // The controllers go first, while the base fixture's engine and root item they were built
        // with are still in place. The check for QML warnings comes last so that warnings raised
        // while closing down count too.
        m_pObjectDialog.reset();
        m_pPlayerDialog.reset();
        TGraphicsDialogTest::TearDown();
        EXPECT_TRUE(noQmlWarnings());
    }

    // The text of a published copy action. at() throws for an index out of range, so callers
    // assert the size first; an action of another type yields a marker text, which makes the
    // comparison fail readably instead of dereferencing null.
    QString copied(std::size_t index) const
    {
        const auto* pCopy =
            dynamic_cast<const input::TGameActionCopyTrustedTextToClipboard*>(m_Published.at(index).get());
        return pCopy ? pCopy->getText() : QStringLiteral("(not a copy)");
    }
    // An instance of the outfit kind. On the last record of a player reply it is what makes that
    // record the player; object() builds the counterpart that does not.
    std::shared_ptr<appearances::TAppearanceInstance> outfit() const
    {
        return std::make_shared<appearances::TOutfitAppearanceInstance>(*m_pOutfitType, 2,
                                                                        appearances::TAnimationInfo());
    }
    std::shared_ptr<appearances::TAppearanceInstance> object() const
    {
        return std::make_shared<appearances::TObjectAppearanceInstance>(*m_pObjectType, appearances::TAnimationInfo());
    }
    // The callers dereference the result directly, so the index must be in range and the element
    // must be a TInspectObjectQMLData; for another type qobject_cast returns null. Tests assert
    // the list's size before they index it.
    TInspectObjectQMLData* entry(const QList<QObject*>& list, int index) const
    {
        return qobject_cast<TInspectObjectQMLData*>(list.at(index));
    }

    std::shared_ptr<TDialogSession> m_pSession;
    std::unique_ptr<TInspectObjectDialogController> m_pObjectDialog;
    std::unique_ptr<TInspectPlayerDialogController> m_pPlayerDialog;
    // Actions of both dialogs in the order they were published. A test that goes on after a first
    // click must clear it or count on from there.
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
    std::unique_ptr<appearances::TAppearanceType> m_pOutfitType;
    std::unique_ptr<appearances::TAppearanceType> m_pObjectType;
};

TEST_F(InspectDialogs, ThreeObjectsAreShownAndCopiedInOrderWithTheServersTextsEscaped)
{
    // The three records cover details in a given order, no details at all, and characters that
    // rich text would read as markup, both in a name and in a detail.
    m_pObjectDialog->showDialog({record("sword", {{"Attack", "12"}, {"Weight", "35 oz"}}), record("plain", {}),
                                 record("<b>odd</b>", {{"A<B", "x & y"}})});
    ASSERT_TRUE(m_pObjectDialog->isShown());
    ASSERT_NE(findItem(m_pObjectDialog->dialogItem(), "inspectedObjects"), nullptr);
    const QList<QObject*> objects = m_pObjectDialog->inspectObjectList();
    ASSERT_EQ(objects.size(), 3);

    // An object without details: the table's two tags and the one line.
    EXPECT_EQ(entry(objects, 1)->objectInformation(), "<table width=\"100%\"></table>");
    // The expected lines are built from the same text resource with the name put into its
    // placeholder, so the test does not depend on the wording.
    const QString inspecting = shownText("inspect_inspecting");
    // Even without details the heading line ends with a newline, which keeps the objects apart
    // when their texts are joined.
    EXPECT_EQ(entry(objects, 1)->clipboardReadyText(), inspecting.arg("plain") + "\n");
    // The first row has no top padding, the next ones five pixels.
    const QString sword = entry(objects, 0)->objectInformation();
    EXPECT_TRUE(
        sword.contains("padding-right:5px; padding-top:0px\">Attack:</td>  <td style=\"padding-top:0px\">12</td>"))
        << sword.toStdString();
    EXPECT_TRUE(sword.contains("padding-top:5px\">Weight:</td>"));
    // The server's texts are escaped in the table and kept in the copy.
    const QString odd = entry(objects, 2)->objectInformation();
    EXPECT_TRUE(odd.contains("A&lt;B:</td>") && odd.contains("x &amp; y")) << odd.toStdString();
    // The clipboard takes plain text, so escaping here would paste entities such as &lt; instead
    // of the characters the server sent.
    EXPECT_EQ(entry(objects, 2)->clipboardReadyText(), inspecting.arg("<b>odd</b>") + "\nA<B: x & y\n");

    QQuickItem* pCopy = findItem(m_pObjectDialog->dialogItem(), "copyButton");
    ASSERT_NE(pCopy, nullptr);
    clickItem(pCopy);
    // One click publishes a single action for the whole list, not one for each object. The joined
    // text has three lines for the sword, one for the plain object and two for the odd one, with
    // no separator beyond the newlines.
    ASSERT_EQ(m_Published.size(), 1u);
    EXPECT_EQ(copied(0), inspecting.arg("sword") + "\nAttack: 12\nWeight: 35 oz\n" + inspecting.arg("plain") + "\n" +
                             inspecting.arg("<b>odd</b>") + "\nA<B: x & y\n");

    clickItem(findItem(m_pObjectDialog->dialogItem(), "closeButton"));
    EXPECT_FALSE(m_pObjectDialog->isShown());
    // Closing also empties the list, so entries fetched earlier are not read after this point.
    EXPECT_TRUE(m_pObjectDialog->inspectObjectList().isEmpty());
}

TEST_F(InspectDialogs, AnUpgradedObjectShowsItsTierOnItsPicture)
{
    orvan::shared::registerImageProviders(*m_pEngine);
    TInspectObjectData upgraded = record("axe", {});
    upgraded.m_pAppearanceInstance = std::make_shared<appearances::TUpgradeableObjectAppearanceInstance>(
        *m_pObjectType, 2, appearances::TAnimationInfo());
    TInspectObjectData plain = record("plain", {});
    plain.m_pAppearanceInstance = object();
    m_pObjectDialog->showDialog({upgraded, plain});
    ASSERT_TRUE(m_pObjectDialog->isShown());

    QQuickItem* pTier = nullptr;
    QQuickItem* pNoTier = nullptr;
    // The items of the list may appear only after showDialog has returned, so the wait keeps
    // processing events and looks both up again on each round until they exist.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        pTier = findItem(m_pObjectDialog->dialogItem(), "inspectTier_0");
        pNoTier = findItem(m_pObjectDialog->dialogItem(), "inspectTier_1");
        return pTier && pNoTier;
    }));
    EXPECT_TRUE(pTier->isVisible());
    // The picture number is one less than the tier: tier 2 here gives picture 1, and tier 3 in the
    // next test gives picture 2.
    EXPECT_EQ(pTier->property("source").toUrl(), QUrl("image://upgrade-tiers/1"));
    // The tier item exists for an object without a tier as well, so the check is on its visibility
    // and not on its absence.
    EXPECT_FALSE(pNoTier->isVisible());
}

// A liquid is drawn in its colour and a hangable object on its hook, in the
// object dialog and on the paper doll; an upgraded object on the doll shows
// its tier there too.
TEST_F(InspectDialogs, PicturesShowTheLiquidHookAndTierOfTheirObjects)
{
    orvan::shared::registerImageProviders(*m_pEngine);
    // Slot 6 matters only for the paper doll further down. The object dialog goes by position in
    // the list, so the same record is inspectPicture_0 there.
    TInspectObjectData flask = record("flask", {}, 6);
    flask.m_pAppearanceInstance = std::make_shared<appearances::TLiquidObjectAppearanceInstance>(
        *m_pObjectType, appearances::ELiquidType::WINE, appearances::TAnimationInfo());
    TInspectObjectData picture = record("picture", {});
    auto pHangable =
        std::make_shared<appearances::THangableObjectAppearanceInstance>(*m_pObjectType, appearances::TAnimationInfo());
    pHangable->setHookDirection(2);
    picture.m_pAppearanceInstance = pHangable;
    m_pObjectDialog->showDialog({flask, picture});
    QQuickItem* pFlask = nullptr;
    QQuickItem* pPicture = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        pFlask = findItem(m_pObjectDialog->dialogItem(), "inspectPicture_0");
        pPicture = findItem(m_pObjectDialog->dialogItem(), "inspectPicture_1");
        return pFlask && pPicture;
    }));
    EXPECT_EQ(pFlask->property("liquidType").toInt(), int(appearances::ELiquidType::WINE));
    EXPECT_EQ(pPicture->property("hookDirection").toInt(), 2);
    m_pObjectDialog->close();

    TInspectObjectData helmet = record("helmet", {}, 1);
    helmet.m_pAppearanceInstance = std::make_shared<appearances::TUpgradeableObjectAppearanceInstance>(
        *m_pObjectType, 3, appearances::TAnimationInfo());
    // The player's record has to come last in the reply, because only the last record is
    // considered for the player entry.
    TInspectObjectData player = record("Knight", {});
    player.m_pAppearanceInstance = outfit();
    // The signal stands in for the server's reply. The dialog is expected to be open as soon as
    // the emit returns, hence no wait before the assertion.
    emit m_pSession->gameProtocolMessageHandler->requestOpenInspectPlayerDialog({helmet, flask, player}, 77);
    ASSERT_TRUE(m_pPlayerDialog->isShown());
    QQuickItem* pPage = m_pPlayerDialog->dialogItem();
    // Slot 6, the left hand, is entry 5; slot 1, the head, entry 0.
    ASSERT_NE(findItem(pPage, "slotPicture_5"), nullptr);
    EXPECT_EQ(findItem(pPage, "slotPicture_5")->property("liquidType").toInt(), int(appearances::ELiquidType::WINE));
    QQuickItem* pTier = findItem(pPage, "slotTier_0");
    ASSERT_NE(pTier, nullptr);
    EXPECT_TRUE(pTier->isVisible());
    EXPECT_EQ(pTier->property("source").toUrl(), QUrl("image://upgrade-tiers/2"));
    // The flask carries no tier, so its tier item is present on the doll but hidden.
    EXPECT_FALSE(findItem(pPage, "slotTier_5")->isVisible());
}

TEST_F(InspectDialogs, OneInspectActionOpensAtMostOneDialogAndOnlyForTheInspectionWindow)
{
    // Hands the controller an inspect action, which makes it wait for one reply. The tests below
    // vary the context to show when that waiting starts.
    const auto inspect = [this](input::TGameActionContextPtr pContext) {
        m_pObjectDialog->handleGameAction(std::make_shared<input::TGameActionInspectObject>(std::move(pContext)));
    };
    // Delivers a reply with a single named record for the given window, so the name tells which
    // reply the dialog took.
    const auto reply = [this](const char* name, game::EInspectionListWindow window) {
        emit m_pSession->gameProtocolMessageHandler->inspectObjectDataReceived({record(name, {})}, window);
    };
    inspect(std::make_shared<input::TLocationInventoryGameActionContext>(1));
    // A reply for the cyclopedia's item information opens nothing.
    reply("for the cyclopedia", game::EInspectionListWindow::CyclopediaItemInformation);
    EXPECT_FALSE(m_pObjectDialog->isShown());
    // The cyclopedia's reply did not use up the waiting: this one still opens the dialog without a
    // new inspect action.
    reply("first", game::EInspectionListWindow::InspectionWindow);
    ASSERT_TRUE(m_pObjectDialog->isShown());
    // A second reply is ignored until the next inspect action.
    reply("second", game::EInspectionListWindow::InspectionWindow);
    // The list still holds only the first reply's object, so the second one was neither appended
    // nor put in its place.
    ASSERT_EQ(m_pObjectDialog->inspectObjectList().size(), 1);
    EXPECT_EQ(entry(m_pObjectDialog->inspectObjectList(), 0)->objectName(), "first");

    // A trade's object whose trade the session lacks is not asked about:
    // nothing is awaited.
    m_pObjectDialog->close();
    inspect(std::make_shared<input::TLocationPlayerTradeGameActionContext>(0, 0));
    reply("trade", game::EInspectionListWindow::InspectionWindow);
    EXPECT_FALSE(m_pObjectDialog->isShown());

    // Without a session an inspect action is ignored.
    m_pObjectDialog->setGameSession(nullptr);
    inspect(std::make_shared<input::TLocationInventoryGameActionContext>(1));
    reply("no session", game::EInspectionListWindow::InspectionWindow);
    EXPECT_FALSE(m_pObjectDialog->isShown());
}

TEST_F(InspectDialogs, ThePaperDollHasElevenEntriesAndTheLastOutfitRecordIsThePlayer)
{
    TInspectObjectData helmet = record("helmet", {{"Armor", "5"}}, 1);
    helmet.m_pAppearanceInstance = object();
    TInspectObjectData ring = record("ring", {}, 9);
    TInspectObjectData betterHelmet = record("better helmet", {}, 1);
    // Slot 11 has no place on the doll, so this record adds no entry and the count stays at
    // eleven.
    TInspectObjectData inbox = record("inbox", {}, 11);
    TInspectObjectData player = record("Knight", {{"Level", "20"}});
    player.m_pAppearanceInstance = outfit();
    emit m_pSession->gameProtocolMessageHandler->requestOpenInspectPlayerDialog(
        {helmet, ring, betterHelmet, inbox, player}, 77);
    ASSERT_TRUE(m_pPlayerDialog->isShown());
    ASSERT_NE(findItem(m_pPlayerDialog->dialogItem(), "paperDoll"), nullptr);
    EXPECT_EQ(m_pPlayerDialog->inspectedPlayerId(), 77u);

    const QList<QObject*> entries = m_pPlayerDialog->inspectObjectList();
    ASSERT_EQ(entries.size(), 11);
    // Entry index and slot differ by one: the ring in slot 9 is found at entry 8, and entries 0 to
    // 9 cover slots 1 to 10.
    for (int index = 0; index < 10; ++index)
        EXPECT_EQ(entry(entries, index)->inventorySlot(), index + 1) << index;
    EXPECT_EQ(entry(entries, 10)->inventorySlot(), 99);
    // A later record of the same slot wins; an empty slot shows its picture.
    EXPECT_EQ(entry(entries, 0)->objectName(), "better helmet");
    EXPECT_EQ(entry(entries, 8)->objectName(), "ring");
    EXPECT_EQ(entry(entries, 1)->objectName(), QString());
    EXPECT_EQ(entry(entries, 1)->backgroundImageUrl(), "/images/inventory-neck.png");
    // The player entry has no slot picture to fall back on, unlike the empty neck slot above.
    EXPECT_EQ(entry(entries, 10)->backgroundImageUrl(), QString());
    EXPECT_EQ(entry(entries, 10)->objectName(), "Knight");
    EXPECT_TRUE(entry(entries, 10)->isOutfit());
    // Beside the doll the player as he looks: his outfit record's type.
    const auto shownOutfit = [this]() -> int {
        QQuickItem* pOutfit = findItem(m_pPlayerDialog->dialogItem(), "playerOutfit");
        if (!pOutfit || !pOutfit->isVisible())
            return -1;
        // The property is a QML list, and QQmlListReference gives its length and elements from
        // C++.
        QQmlListReference instances(pOutfit, "appearanceInstances");
        return instances.count() == 1 ? instances.at(0)->property("typeid").toInt() : -2;
    };
    EXPECT_EQ(shownOutfit(), 130);

    // The character information only for the own character.
    EXPECT_FALSE(m_pPlayerDialog->showCharacterInfoButton());
    // The creature has id 1 while the inspected player has id 77, so it is the matching name and
    // not the id that makes the button appear.
    m_pSession->playerCreature = creatures::TCreature::create(1u);
    m_pSession->playerCreature->setName("Knight");
    EXPECT_TRUE(m_pPlayerDialog->showCharacterInfoButton());

    // The selected entry (the player at first) is what the copy button takes.
    clickItem(findItem(m_pPlayerDialog->dialogItem(), "copyButton"));
    ASSERT_EQ(m_Published.size(), 1u);
    EXPECT_EQ(copied(0), shownText("inspect_inspecting").arg("Knight") + "\nLevel: 20\n");

    // A last record that is no outfit leaves the player entry empty.
    emit m_pSession->gameProtocolMessageHandler->requestOpenInspectPlayerDialog({player, helmet}, 78);
    ASSERT_EQ(m_pPlayerDialog->inspectObjectList().size(), 11);
    EXPECT_EQ(entry(m_pPlayerDialog->inspectObjectList(), 10)->objectName(), QString());
    EXPECT_EQ(entry(m_pPlayerDialog->inspectObjectList(), 0)->objectName(), "helmet");
    EXPECT_EQ(shownOutfit(), -1);

    // An empty list still opens the (empty) dialog and keeps the player id.
    emit m_pSession->gameProtocolMessageHandler->requestOpenInspectPlayerDialog({}, 79);
    EXPECT_TRUE(m_pPlayerDialog->isShown());
    // An empty reply gives no entries at all, not eleven empty ones, so code that indexes the list
    // must allow for size zero.
    EXPECT_TRUE(m_pPlayerDialog->inspectObjectList().isEmpty());
    EXPECT_EQ(m_pPlayerDialog->inspectedPlayerId(), 79u);
    m_pPlayerDialog->okButtonClicked();
    EXPECT_FALSE(m_pPlayerDialog->isShown());
}

// The toggle switches the details between the player and his equipment and
// says which it shows next; the character information button says what it
// opens.
TEST_F(InspectDialogs, TheDetailsToggleAndTheCharacterInformationButtonSayWhatTheyDo)
{
    TInspectObjectData helmet = record("helmet", {{"Armor", "5"}}, 1);
    TInspectObjectData player = record("Knight", {{"Level", "20"}});
    player.m_pAppearanceInstance = outfit();
    emit m_pSession->gameProtocolMessageHandler->requestOpenInspectPlayerDialog({helmet, player}, 77);
    ASSERT_TRUE(m_pPlayerDialog->isShown());
    QQuickItem* pPage = m_pPlayerDialog->dialogItem();
    QQuickItem* pToggle = findItem(pPage, "detailsToggle");
    ASSERT_NE(pToggle, nullptr);
    // The player's details first; the toggle offers the equipment's.
    EXPECT_TRUE(showsText(pPage, "detailsToggle", "tooltip", "inspect_equipment_details_tooltip"));
    // The helmet is the only equipment in the reply, so switching to the equipment must select it
    // and put its name in the heading line.
    clickItem(pToggle);
    EXPECT_EQ(findItem(pPage, "inspectingLine")->property("text").toString(),
              shownText("inspect_inspecting").arg("helmet"));
    EXPECT_TRUE(showsText(pPage, "detailsToggle", "tooltip", "inspect_player_details_toolitp"));
    clickItem(pToggle);
    EXPECT_EQ(findItem(pPage, "inspectingLine")->property("text").toString(),
              shownText("inspect_inspecting").arg("Knight"));
    EXPECT_TRUE(showsText(pPage, "characterInfoButton", "tooltip", "inspect_open_charinfo_tooltip"));
    EXPECT_TRUE(noQmlWarnings());

    // The skill wheel button is a picture whose tooltip says what it opens.
    EXPECT_TRUE(hoverUntilToolTipShows(findItem(pPage, "skillWheelButton")));
    EXPECT_TRUE(showsText(pPage, "skillWheelButton", "tooltip", "inspect_character_skillwheel_tooltip"));

    // The skill wheel button asks for the inspected player's wheel.
    m_Published.clear();
    clickItem(findItem(pPage, "skillWheelButton"));
    ASSERT_EQ(m_Published.size(), 1u);
    const auto* pWheel = dynamic_cast<const input::TGameActionCreature*>(m_Published[0].get());
    ASSERT_NE(pWheel, nullptr);
    // The cast alone is not enough, since a creature action carries its kind as a type value; both
    // the kind and the player id from the reply are checked.
    EXPECT_TRUE(pWheel->hasType(input::EGameActionType::InspectPlayerByCreature));
    EXPECT_EQ(pWheel->getCreatureId(), 77u);

    // The own character's information button opens its page and closes.
    m_pSession->playerCreature = creatures::TCreature::create(1u);
    m_pSession->playerCreature->setName("Knight");
    emit m_pSession->gameProtocolMessageHandler->requestOpenInspectPlayerDialog({helmet, player}, 77);
    // Looked up after the second reply instead of reusing an earlier pointer, then awaited,
    // because a click has to land on a visible item.
    QQuickItem* pInfo = findItem(m_pPlayerDialog->dialogItem(), "characterInfoButton");
    ASSERT_NE(pInfo, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pInfo->isVisible(); }));
    clickItem(pInfo);
    // The skill wheel's action is still at index 0, so the button's own action is the second one.
    ASSERT_EQ(m_Published.size(), 2u);
    const auto* pOpen = dynamic_cast<const input::TGameActionOpenCyclopedia*>(m_Published[1].get());
    ASSERT_NE(pOpen, nullptr);
    EXPECT_EQ(pOpen->getTab(), 2);
    EXPECT_FALSE(m_pPlayerDialog->isShown());
}

TEST_F(InspectDialogs, ClosingThePlayerDialogPutsThePointingHandAway)
{
    const auto pCursor =
        std::make_shared<TMouseCursorController>(m_pEngine.get(), std::make_shared<orvan::config::TClientOptions>(),
                                                 std::make_shared<testsupport::TSettableClockService>());
    // The controller is reached through a global instance, so it is installed before the dialog
    // opens and removed at the end; otherwise later tests would find this one.
    TMouseCursorController::setInstance(pCursor);
    TInspectObjectData player = record("Knight", {{"Level", "20"}});
    player.m_pAppearanceInstance = outfit();
    emit m_pSession->gameProtocolMessageHandler->requestOpenInspectPlayerDialog({player}, 77);
    ASSERT_TRUE(m_pPlayerDialog->isShown());
    // A link of the page turned the hand on; closing turns it off.
    pCursor->setPointingHand(true);
    // A closed page no longer gets the event of the mouse leaving its link, so closing itself has
    // to reset the cursor.
    m_pPlayerDialog->close();
    EXPECT_FALSE(pCursor->isPointingHand());
    EXPECT_TRUE(m_pPlayerDialog->inspectObjectList().isEmpty());
    TMouseCursorController::setInstance(nullptr);
}

} // namespace
} // namespace orvan::gamewindow::test
