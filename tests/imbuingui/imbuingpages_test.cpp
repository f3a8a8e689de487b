// The imbuing dialog and the imbuement tracker on their real pages: the
// server's refresh opens the dialog, real clicks choose slots and imbue or
// clear through the confirmations, Escape closes; the tracker lists the
// imbued equipment with its cells.
#include "graphicsdialogtest.h"

#include "appearances/appearancesmanager.h"
#include "config/clientoptions.h"
#include "config/sidebaroptions.h"
#include "creatures/appearanceinstancefactory.h"
#include "game/playerdata.h"
#include "game/premiumtimestorage.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "imbuing/imbuingprotocolmessagehandler.h"
#include "imbuing/imbuingstorage.h"
#include "imbuingui/imbuedobjectsmodel.h"
#include "imbuingui/imbuementtrackerwidgetcontroller.h"
#include "imbuingui/imbuingdialogcontroller.h"
#include "input/dialoggameactions.h"
#include "qmlservices/imageproviders.h"
#include "support/appearancetypebuilder.h"
#include "support/characterconfiguration.h"
#include "support/fakegamesession.h"
#include "support/settableclockservice.h"

#include <QQmlProperty>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace orvan::gamewindow::test {
namespace {

namespace pp = orvan::protobuf::protocol;

// SetUp registers an appearance type for each of these two ids, and the tracker test later creates
// its piece of equipment from the sword id. An object id used in a message here needs the same
// registration before a picture can be built for it.
constexpr std::uint32_t sword = 183;
constexpr std::uint32_t vial = 140;

// Fills one imbuement in the server's format. The id is also the icon id and the end of the name,
// so id 2 becomes "Strike 2" in the confirmation texts. The chance is in whole percent, so 60
// shows as "60%". The 5,000 gold and the 10,000 for protection add up to the 15,000 that is
// expected once the charm is chosen.
void fill(pp::ImbuementData& data, std::uint32_t id, std::uint32_t chance)
{
    data.set_imbuement_id(id);
    data.set_name("Strike " + std::to_string(id));
    data.set_description("Strike for twenty hours.");
    data.set_category("Strike");
    data.set_icon_id(id);
    data.set_duration(12000);
    // The pointer leads into the message, which keeps ownership, so filling the entry in place is
    // enough and nothing has to be freed or added again.
    auto* pSource = data.add_astral_sources();
    pSource->mutable_object()->set_type_id(vial);
    pSource->mutable_object()->set_count(5);
    pSource->set_name("vial");
    data.set_gold_cost(5000);
    data.set_success_rate(chance);
    data.set_protection_gold_cost(10000);
}

// Slot 0 carries strike 1 with 90 of its 200 minutes left; slot 1 is empty;
// strike 2 (60 %) is on offer; the player holds 10 vials.
pp::GameserverMessageImbuingDialogRefresh refresh()
{
    pp::GameserverMessageImbuingDialogRefresh message;
    message.set_object_type_id(sword);
    auto* pImbued = message.add_imbuement_slots();
    fill(*pImbued->mutable_imbuement(), 1, 100);
    // 5400 seconds against the 12000 that fill() sets is a fraction of 0.45, so the bar of the
    // first slot is neither full nor empty.
    pImbued->set_remaining_time(5400);
    // The clearing price equals the price of imbuing with the charm, 5,000 plus 10,000. A "15,000"
    // on the page therefore has to be read together with the slot that is selected.
    pImbued->set_clearing_gold_cost(15000);
    // The entry is added without an imbuement in it, and that alone makes slot 1 an empty slot
    // that can be imbued.
    message.add_imbuement_slots();
    fill(*message.add_imbuements(), 2, 60);
    auto* pAmount = message.add_astral_source_counts();
    pAmount->set_type_id(vial);
    // 10 vials are held and 5 are needed, so the material does not stand in the way of imbuing.
    // The material test lowers this count to 3 to get the opposite case.
    pAmount->set_count(10);
    return message;
}

// Runs the real protocol handler, storage and dialog controller over a fake session. A test puts a
// server message into m_pHandler, acts on the page, and then reads the outgoing requests from
// m_Applies, m_Clears and m_Closes, where they are recorded and not sent.
class ImbuingPages : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        // The engine, the window and the root() item come from the base fixture, so its set-up has
        // to run before the lines below use them.
        TGraphicsDialogTest::SetUp();
        orvan::shared::registerImageProviders(*m_pEngine);
        auto pManager = std::make_shared<appearances::TAppearancesManager>();
        for (std::uint16_t id : {std::uint16_t(sword), std::uint16_t(vial)})
            pManager->addAppearanceType(
                appearances::EAppearanceKind::Object, id,
                orvan::test::TAppearanceTypeBuilder(appearances::EAppearanceKind::Object, id).build());
        m_pFactory = std::make_shared<appearances::TAppearanceInstanceFactory>(pManager);
        m_pSession->playerData = std::make_shared<game::TPlayerData>();
        // 100,000 covers the highest price in these tests, 15,000, so gold is not what keeps a
        // button from working.
        m_pSession->playerData->setBankGold(100000);
        // The session gets the same storage and handler objects that the fixture keeps. What a
        // test feeds into m_pHandler is thus what the dialog reads through its session.
        m_pSession->imbuingStorage = m_pStorage;
        m_pSession->imbuementDurationsStorage = m_pDurations;
        m_pSession->imbuingProtocolMessageHandler = m_pHandler;
        m_pSession->appearanceInstanceFactory = m_pFactory;
        QObject::connect(m_pHandler.get(), &imbuing::TImbuingProtocolMessageHandler::sendApplyImbuement,
                         [this](const auto& request) { m_Applies.push_back(request); });
        QObject::connect(m_pHandler.get(), &imbuing::TImbuingProtocolMessageHandler::sendApplyClearingCharm,
                         [this](const auto& request) { m_Clears.push_back(request); });
        QObject::connect(m_pHandler.get(), &imbuing::TImbuingProtocolMessageHandler::sendCloseImbuingDialog,
                         [this] { ++m_Closes; });
        // The dialog is built without client options here; the antialiasing test replaces it with
        // one that has them. The session follows in a separate call and must be filled by then,
        // since the dialog takes its storage and handler from it.
        m_pDialog = std::make_unique<TImbuingDialogController>(m_pEngine.get(), root(), nullptr, m_pFactory);
        m_pDialog->onGameSessionChanged(m_pSession);
        // Nothing sets premium time on this storage, so the player counts as having no premium.
        // The test of the premium picture depends on that.
        m_pDialog->setPremiumTimeStorage(std::make_shared<game::TPremiumTimeStorage>(m_pClock));
        // Counting begins once the dialog is wired up, so a close request sent during set-up would
        // not be mistaken for one that a test caused.
        m_Closes = 0;
    }
    void TearDown() override
    {
        // The dialog was built on the base fixture's engine and root item, so it is destroyed
        // before the base class begins its own tear-down.
        m_pDialog.reset();
        TGraphicsDialogTest::TearDown();
    }

    // Searches from the current dialog item at each call, so it finds the right item again after
    // the dialog was closed and reopened. The dialog must have an item by then, which is why the
    // tests wait for dialogItem() first.
    QQuickItem* item(const char* pName) const { return findItem(m_pDialog->dialogItem(), QLatin1String(pName)); }
    // Waits for two finished frames, as the first may have been under way before the last change.
    // Each poll asks for an update, because an idle window draws nothing and the count would stand
    // still. A failed assertion leaves only this helper, and the calling test goes on.
    void waitForFrames() const
    {
        QSignalSpy frames(m_pWindow.get(), &QQuickWindow::frameSwapped);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            m_pWindow->update();
            return frames.count() > 1;
        }));
    }
    // Sends a real mouse click to the place where the item is drawn. The wait comes before the
    // lookup, so that the item and its position belong to the settled page.
    void click(const char* pName) const
    {
        waitForFrames();
        clickItem(item(pName));
    }
    // Reads the text from the item on the page and not from the controller, so a text that never
    // reached the page is noticed.
    QString confirmationText(TMessageDialogController& dialog) const
    {
        return QQmlProperty::read(findItem(dialog.dialogItem(), QStringLiteral("message")), "text").toString();
    }
    // The pointer comes onto the item from off it, and the hover text frame
    // then shows the text of the id. The page is laid out first: a click
    // before can show or hide rows, which moves the item.
    bool hoverShows(const char* pName, const char* pId) const
    {
        const QString expected = qtTrId(pId);
        // qtTrId returns the id itself when no translation is found. Without this check an
        // untranslated id on the page would equal the expected text, and the test would pass.
        EXPECT_NE(expected, QLatin1String(pId)) << "no text for " << pId;
        return hoverShowsText(pName, expected);
    }
    bool hoverShowsText(const char* pName, const QString& expected) const
    {
        waitForFrames();
        QQuickItem* pItem = item(pName);
        // An ASSERT macro cannot be used in a function that returns a value, so the failure is
        // recorded here and the null pointer is caught by the return below.
        EXPECT_NE(pItem, nullptr) << pName;
        if (pItem == nullptr)
            return false;
        // If the pointer already rests on the item, for instance after a click on it, moving to
        // its centre would not count as entering it. Going to the corner of the window first makes
        // sure that it enters.
        QTest::mouseMove(m_pWindow.get(), QPoint(1, 1));
        const QPointF centre = pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2));
        QTest::mouseMove(m_pWindow.get(), centre.toPoint());
        // The text is polled because it may appear some time after the pointer arrives. When the
        // wait runs out the result is false, and the caller's EXPECT names the item and the id.
        return QTest::qWaitFor([&] { return QQmlProperty::read(item("hoverText"), "text").toString() == expected; });
    }

    std::shared_ptr<testsupport::TSettableClockService> m_pClock = testsupport::TSettableClockService::atSeconds(1000);
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
    std::shared_ptr<testsupport::TFakeGameSession> m_pSession = std::make_shared<testsupport::TFakeGameSession>();
    std::shared_ptr<imbuing::TImbuingStorage> m_pStorage = std::make_shared<imbuing::TImbuingStorage>();
    std::shared_ptr<imbuing::TImbuementDurationsStorage> m_pDurations =
        std::make_shared<imbuing::TImbuementDurationsStorage>();
    // Members are initialised in the order of their declaration. The handler takes the storage,
    // the durations and the clock, so all three have to stay declared above it.
    std::shared_ptr<imbuing::TImbuingProtocolMessageHandler> m_pHandler =
        std::make_shared<imbuing::TImbuingProtocolMessageHandler>(m_pStorage, m_pDurations, nullptr, m_pClock);
    std::unique_ptr<TImbuingDialogController> m_pDialog;
    std::vector<pp::GameclientMessageApplyImbuement> m_Applies;
    std::vector<pp::GameclientMessageApplyClearingCharm> m_Clears;
    int m_Closes = 0;
};

// Imbues slot 1 twice, first without and then with the protection charm. No refresh is sent in
// between, so the chosen slot and imbuement must survive the first request for the second one to
// work.
TEST_F(ImbuingPages, TheRefreshOpensTheDialogAndClicksImbueTheEmptySlot)
{
    m_pHandler->handleImbuingDialogRefreshMessage(refresh());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->isShown() && m_pDialog->dialogItem(); }));
    // The imbued first slot shows its time left and its clearing price.
    EXPECT_EQ(QQmlProperty::read(item("price"), "text").toString(), "15,000");
    EXPECT_TRUE(QQmlProperty::read(item("clearButton"), "visible").toBool());

    click("slotButton1");
    // The checks below read the page of the empty slot, so the test stops here if the click did
    // not select it.
    ASSERT_EQ(m_pDialog->selectedSlotIndex(), 1);
    EXPECT_EQ(QQmlProperty::read(item("successRate"), "text").toString(), "60%");
    click("imbueButton");
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->imbueConfirmationDialog().isShown(); }));
    EXPECT_EQ(confirmationText(m_pDialog->imbueConfirmationDialog()),
              qtTrId("imbuing_confirm_imbuing_text").arg("Strike 2", "60", "5,000"));
    // The answer goes straight to the controller of the confirmation. The request must have been
    // recorded when this call returns, because the next line does not wait for it.
    m_pDialog->imbueConfirmationDialog().onDialogButtonClicked(TMessageDialogButton::YES, false);
    ASSERT_EQ(m_Applies.size(), 1u);
    EXPECT_EQ(m_Applies[0].slot(), 1u);
    // The request names the imbuement by its id 2, not by its position in the offer, which would
    // be 0. The slot above is an index counted from 0.
    EXPECT_EQ(m_Applies[0].imbuement_id(), 2u);
    EXPECT_FALSE(m_Applies[0].use_protection_charm());

    // With the charm: 100 % and both prices, and the charm's picture lit.
    auto charmPicture = [&] { return QQmlProperty::read(item("protectionCharmIcon"), "source").toUrl().path(); };
    // Only the path of the address is compared, so the scheme through which the picture is loaded
    // does not matter.
    EXPECT_EQ(charmPicture(), QStringLiteral("/images/imbuing/imbuing-icon-useprotection-disabled.png"));
    click("protectionCharm");
    // The charm lifts the shown chance from 60 to 100 percent. The confirmation below has to name
    // the new chance and the sum of both prices, 5,000 plus 10,000.
    EXPECT_EQ(QQmlProperty::read(item("successRate"), "text").toString(), "100%");
    EXPECT_EQ(charmPicture(), QStringLiteral("/images/imbuing/imbuing-icon-useprotection-active.png"));
    click("imbueButton");
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->imbueConfirmationDialog().isShown(); }));
    EXPECT_EQ(confirmationText(m_pDialog->imbueConfirmationDialog()),
              qtTrId("imbuing_confirm_imbuing_text").arg("Strike 2", "100", "15,000"));
    m_pDialog->imbueConfirmationDialog().onDialogButtonClicked(TMessageDialogButton::YES, false);
    ASSERT_EQ(m_Applies.size(), 2u);
    EXPECT_TRUE(m_Applies[1].use_protection_charm());
}

// A premium-only imbuement shows the premium picture by the player's
// premium; without premium it says so on hover and a click opens the store.
TEST_F(ImbuingPages, APremiumOnlyImbuementShowsThePremiumPicture)
{
    auto message = refresh();
    // Index 0 is strike 2, the one imbuement on offer. The imbuement already in slot 0 stays
    // without the premium flag.
    message.mutable_imbuements(0)->set_premium_only(true);
    std::vector<std::shared_ptr<input::IGameAction>> published;
    QObject::connect(m_pDialog.get(), &TImbuingDialogController::publishGameAction,
                     [&](std::shared_ptr<input::IGameAction> pAction) { published.push_back(pAction); });
    m_pHandler->handleImbuingDialogRefreshMessage(message);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->isShown() && m_pDialog->dialogItem(); }));
    EXPECT_FALSE(item("premiumRequirement")->isVisible()) << "not while the imbued slot is shown";
    click("slotButton1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("premiumRequirement")->isVisible(); }));
    EXPECT_EQ(QQmlProperty::read(item("premiumRequirement"), "source").toUrl().path(),
              QStringLiteral("/images/imbuing/imbuing-icon-nopremium.png"));
    // 1 is the Ready value of Qt Quick's image status. The path alone would also match a picture
    // that could not be loaded.
    EXPECT_EQ(QQmlProperty::read(item("premiumRequirement"), "status").toInt(), 1);
    EXPECT_TRUE(hoverShows("premiumRequirement", "imbuing_time_premium_only_tooltip"));
    click("premiumRequirement");
    // The click does not open the store by itself: the dialog publishes one game action, and
    // acting on it is left to whoever listens.
    ASSERT_EQ(published.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<input::TGameActionOpenStore>(published[0]) != nullptr);
}

// The item shows its tier as the object slots do; an item without tiers
// shows none.
TEST_F(ImbuingPages, TheItemShowsItsTier)
{
    pp::GameserverMessageImbuingDialogRefresh message = refresh();
    // Tier 2 is expected to ask the provider for picture 1 below, so the number in the picture
    // address is one less than the tier.
    message.set_upgrade_tier(2);
    m_pHandler->handleImbuingDialogRefreshMessage(message);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->isShown() && m_pDialog->dialogItem(); }));
    QQuickItem* pTier = item("imbuedItemTier");
    ASSERT_NE(pTier, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pTier->property("status").toInt() == 1; }));
    EXPECT_TRUE(pTier->isVisible());
    EXPECT_EQ(pTier->property("source").toUrl(), QUrl(QStringLiteral("image://upgrade-tiers/1")));

    // The second refresh carries no tier. The picture of the first must disappear and not stay on
    // the page that is still open.
    m_pHandler->handleImbuingDialogRefreshMessage(refresh());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !item("imbuedItemTier")->isVisible(); }));
    EXPECT_TRUE(noQmlWarnings());
}

// The item is drawn smoothly exactly when the client antialiases.
TEST_F(ImbuingPages, TheItemIsDrawnSmoothOnlyWithAntialiasing)
{
    auto pOptions = std::make_shared<config::TClientOptions>();
    // The options are handed over in the constructor, so each mode gets a dialog of its own. Of
    // the three modes only Antialiasing may give a smooth item; Retro has to behave like None.
    for (const auto mode :
         {config::EAntialiasingMode::Antialiasing, config::EAntialiasingMode::None, config::EAntialiasingMode::Retro}) {
        SCOPED_TRACE(static_cast<int>(mode));
        pOptions->setAntialiasingMode(mode);
        // The new controller is built before the assignment destroys the old one, but it gets the
        // session only afterwards. The refresh below is thus shown by one dialog.
        m_pDialog = std::make_unique<TImbuingDialogController>(m_pEngine.get(), root(), pOptions, m_pFactory);
        m_pDialog->onGameSessionChanged(m_pSession);
        m_pHandler->handleImbuingDialogRefreshMessage(refresh());
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->isShown() && m_pDialog->dialogItem(); }));
        QQuickItem* pItem = item("imbuedItem");
        ASSERT_NE(pItem, nullptr);
        EXPECT_EQ(pItem->smooth(), mode == config::EAntialiasingMode::Antialiasing);
    }
}

// The time left, both buttons and the protection charm explain themselves in
// the hover text frame, as texts, not ids, also while they are disabled.
TEST_F(ImbuingPages, TheTimeLeftAndTheButtonsExplainThemselvesOnHover)
{
    m_pHandler->handleImbuingDialogRefreshMessage(refresh());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->dialogItem() != nullptr; }));
    waitForFrames();
    EXPECT_TRUE(hoverShows("remainingBar", "imbuing_time_remaining_tooltip"));
    EXPECT_TRUE(hoverShows("clearButton", "imbuing_clear_button_tooltip"));
    // The imbue button belongs to an empty slot, whereas the two items hovered before it belong to
    // the imbued slot that is selected at the start.
    click("slotButton1");
    EXPECT_TRUE(hoverShows("imbueButton", "imbuing_imbue_button_tooltip"));
    // With a sure success the charm is disabled and still explains itself.
    pp::GameserverMessageImbuingDialogRefresh sure = refresh();
    sure.mutable_imbuements(0)->set_success_rate(100);
    m_pHandler->handleImbuingDialogRefreshMessage(sure);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // The page is already open and its charm is enabled while the chance is 60 percent.
        // Waiting until it is visible and disabled keeps the hover from testing the state before
        // the second refresh.
        return item("protectionCharm") && item("protectionCharm")->isVisible() && !item("protectionCharm")->isEnabled();
    }));
    EXPECT_TRUE(hoverShows("protectionCharm", "imbuing_protection_charm_tooltip"));
}

// A material names itself on hover, and says whether the player holds
// enough of it.
TEST_F(ImbuingPages, AMaterialSaysOnHoverWhetherThereIsEnoughOfIt)
{
    const struct
    {
        std::uint32_t held;
        const char* id;
    } cases[] = {{10, "imbuing_time_resource_available_tooltip"}, {3, "imbuing_time_resource_unavailable_tooltip"}};
    // In the second round the dialog is still open from the first, so the wait for its item passes
    // at once. It is waitForFrames() that gives the new count time to reach the page.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto message = refresh();
        message.mutable_astral_source_counts(0)->set_count(c.held);
        m_pHandler->handleImbuingDialogRefreshMessage(message);
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->dialogItem() != nullptr; }));
        waitForFrames();
        click("slotButton1");
        // The text of the id takes the name of the material as its argument. With 5 vials needed,
        // 10 held gives the first text and 3 held gives the second.
        EXPECT_TRUE(hoverShowsText("material0", qtTrId(c.id).arg(QStringLiteral("vial"))));
    }
}

// The bare amounts of gold, the price and the balance, say on hover what
// they are.
TEST_F(ImbuingPages, ThePriceAndTheGoldBalanceSayWhatTheyAreOnHover)
{
    m_pHandler->handleImbuingDialogRefreshMessage(refresh());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->dialogItem() != nullptr; }));
    waitForFrames();
    // The imbued slot: the price is what clearing it costs.
    EXPECT_TRUE(hoverShows("price", "imbuing_clear_button_tooltip"));
    EXPECT_TRUE(hoverShows("goldBalance", "imbuing_gold_balance_tooltip"));
    click("slotButton1");
    // The same item now stands for something else: on the empty slot it is the price of imbuing,
    // so its hover text must change with the selected slot.
    EXPECT_TRUE(hoverShows("price", "imbuing_price_tooltip"));
    EXPECT_TRUE(noQmlWarnings());
}

// Answers the confirmation first with no, which must send nothing, and then with yes. This also
// shows that the dialog can ask again after a refusal.
TEST_F(ImbuingPages, TheImbuedSlotIsClearedAfterItsConfirmation)
{
    m_pHandler->handleImbuingDialogRefreshMessage(refresh());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->dialogItem() != nullptr; }));
    click("clearButton");
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->clearConfirmationDialog().isShown(); }));
    // This text takes the price first and the name second, the reverse of the text that confirms
    // imbuing.
    EXPECT_EQ(confirmationText(m_pDialog->clearConfirmationDialog()),
              qtTrId("imbuing_confirm_clearing_text").arg("15,000", "Strike 1"));
    m_pDialog->clearConfirmationDialog().onDialogButtonClicked(TMessageDialogButton::NO, false);
    EXPECT_TRUE(m_Clears.empty());
    click("clearButton");
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->clearConfirmationDialog().isShown(); }));
    m_pDialog->clearConfirmationDialog().onDialogButtonClicked(TMessageDialogButton::YES, false);
    ASSERT_EQ(m_Clears.size(), 1u);
    EXPECT_EQ(m_Clears[0].slot(), 0u);
}

TEST_F(ImbuingPages, EscapeAndTheServerCloseItOnceEach)
{
    m_pHandler->handleImbuingDialogRefreshMessage(refresh());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->dialogItem() != nullptr; }));
    waitForFrames();
    // Qt Quick delivers keys to the item with active focus, so an Escape sent before the dialog
    // has it would be lost.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->dialogItem()->hasActiveFocus(); }));
    QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->dialogItem() == nullptr; }));
    EXPECT_EQ(m_Closes, 1);
    m_pHandler->handleImbuingDialogRefreshMessage(refresh());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->dialogItem() != nullptr; }));
    // The player's death closes the dialog within this call, so nothing is waited for. As the
    // dialog was open, its closing sends a close request like Escape did, which brings the count
    // to 2.
    m_pHandler->handleDeadMessage(pp::GameserverMessageDead());
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr);
    EXPECT_EQ(m_Closes, 2);
}

// The result dialog appears without a refresh having opened the imbuing dialog first.
TEST_F(ImbuingPages, TheServersResultIsShownAsPlainText)
{
    pp::GameserverMessageShowMessageDialog message;
    message.set_dialog_type(pp::MESSAGE_IMBUEMENT_CHANCE_FAILED);
    message.set_text("<b>The imbuement failed.</b>");
    m_pHandler->handleShowMessageDialogMessage(message);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->resultDialog().isShown(); }));
    EXPECT_EQ(confirmationText(m_pDialog->resultDialog()), "<b>The imbuement failed.</b>");
    // The comparison above would hold for rich text too, because the text property keeps its tags
    // either way. The format is what makes the page show the tags as characters.
    EXPECT_EQ(m_pDialog->resultDialog().messageDialogTextFormat(), TMessageDialogController::PLAIN_TEXT);
}

// --- the tracker --------------------------------------------------------------------------------

// The tracker's tests over a session whose character configuration lives in
// a folder of the test and holds the given tracker options.
class ImbuementTrackerPage : public ImbuingPages
{
protected:
    // Puts a new configuration manager into the session and returns the very options object that
    // the manager holds, so a test can read what the tracker writes. Call it before the tracker
    // gets the session.
    std::shared_ptr<config::TSidebarOptions> sidebarOptionsWith(const config::TImbuementTrackerWidgetOptions& options)
    {
        testsupport::TCharacterConfigurationParts parts;
        parts.sidebarOptions = std::make_shared<config::TSidebarOptions>();
        parts.sidebarOptions->setImbuementTrackerWidgetOptions(options);
        m_pSession->characterConfigurationManager =
            testsupport::makeCharacterConfigurationManager(m_Folder.path(), parts);
        return parts.sidebarOptions;
    }

    // The folder is deleted together with the fixture, so one test's saved configuration cannot
    // reach another.
    QTemporaryDir m_Folder;
};

TEST_F(ImbuementTrackerPage, TheTrackerListsTheImbuedEquipmentWithItsCells)
{
    auto pOptions = std::make_shared<config::TSidebarOptions>();
    TImbuementTrackerWidgetController tracker(root(), m_pEngine.get());
    tracker.filterModel().setSidebarOptions(pOptions);
    // No session is set here and nothing connects the options to the filter, so it has to be told
    // by hand to filter again. Without options it would show no rows at all.
    tracker.filterModel().onOptionsChanged();
    // Qt Quick list views create rows only for the area they cover, so the widget needs a place in
    // the window and a size before a row can be found.
    tracker.widgetQuickItem()->setParentItem(root());
    tracker.widgetQuickItem()->setSize(QSizeF(200, 300));
    imbuing::TImbuedObjectInformation object;
    object.inventoryPosition = 6;
    object.object = m_pFactory->createObject(sword, {}, {});
    // The first cell is active with two hours left, 7,200,000 ms, and its time is running. The
    // second slot exists but is empty, and there is no third.
    object.imbuements = {{true, "Strike 1", 1, 2 * 3600000, true}, {false, {}, 0, 0, false}};
    tracker.listModel().setItems({object});
    ASSERT_EQ(tracker.filterModel().rowCount(), 1);
    QQuickItem* pRow = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        pRow = findItem(tracker.widgetQuickItem(), QStringLiteral("imbuedObjectRow0"));
        return pRow != nullptr;
    }));
    QQuickItem* pFirst = findItem(pRow, QStringLiteral("imbuementCell1"));
    QQuickItem* pSecond = findItem(pRow, QStringLiteral("imbuementCell2"));
    QQuickItem* pThird = findItem(pRow, QStringLiteral("imbuementCell3"));
    ASSERT_TRUE(pFirst && pSecond && pThird);
    EXPECT_TRUE(pFirst->isVisible());
    EXPECT_EQ(QQmlProperty::read(pFirst, "iconId").toInt(), 1);
    // Two hours lie in the middle band, from one hour up to three, and the cell receives that band
    // as 1.
    EXPECT_EQ(QQmlProperty::read(pFirst, "visualization").toInt(), 1);
    EXPECT_TRUE(pSecond->isVisible());
    // An empty slot still shows its cell, only not in use, while a slot that the object lacks
    // hides its cell.
    EXPECT_FALSE(QQmlProperty::read(pSecond, "inUse").toBool());
    EXPECT_FALSE(pThird->isVisible());
    EXPECT_EQ(QQmlProperty::read(findItem(pFirst, QStringLiteral("remainingTime")), "color").value<QColor>(),
              QColor("#e0c040"));
}

// Minimising and maximising save the tracker's state and height in its
// options record, one save per toggle.
TEST_F(ImbuementTrackerPage, MinimisingAndMaximisingSaveTheStateAndHeight)
{
    ASSERT_TRUE(m_Folder.isValid());
    config::TImbuementTrackerWidgetOptions options;
    options.contentHeight = 70;
    options.contentMaximized = true;
    const auto pOptions = sidebarOptionsWith(options);
    TImbuementTrackerWidgetController tracker(root(), m_pEngine.get());
    tracker.setGameSession(m_pSession);
    // Reads the record anew at each call, so the waits below see what the tracker has stored in
    // the meantime.
    const auto stored = [&] { return pOptions->getImbuementTrackerWidgetOptions(); };
    tracker.minimize();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stored().contentMaximized; }));
    EXPECT_EQ(stored().contentHeight, 70) << "a minimised tracker keeps its height";
    tracker.maximize();
    ASSERT_TRUE(QTest::qWaitFor([&] { return stored().contentMaximized; }));
    EXPECT_EQ(stored().contentHeight, tracker.maximizedContentHeight());
    // Together with the line above, this shows that the height used while minimised was not stored
    // as the content height.
    EXPECT_EQ(stored().contentHeight, 70);
}

// The options menu lists the four filters with their hours and states, and
// an entry flips only its own flag.
TEST_F(ImbuementTrackerPage, TheOptionsMenuFlipsOneFilterEach)
{
    ASSERT_TRUE(m_Folder.isValid());
    config::TImbuementTrackerWidgetOptions options;
    // Only this flag is switched off, so the check marks come out as true, false, true, true and
    // show that the second entry reads its own flag.
    options.showUsed = false;
    testsupport::TCharacterConfigurationParts parts;
    parts.sidebarOptions = sidebarOptionsWith(options);
    setGlobalContextMenu(std::make_shared<TContextMenuController>(m_pEngine.get(), root(), m_pEventFilterManager));
    TImbuementTrackerWidgetController tracker(root(), m_pEngine.get());
    // The tracker has no session yet and so no options; the call must leave the menu empty.
    tracker.optionsContextMenu();
    EXPECT_TRUE(globalContextMenu()->entries().isEmpty()) << "no menu without the sidebar options";

    tracker.setGameSession(m_pSession);
    // The header's context-menu button opens the menu.
    QQuickItem* pOptions = findItem(tracker.widgetQuickItem(), QStringLiteral("imbuementTrackerOptions"));
    ASSERT_TRUE(pOptions);
    EXPECT_EQ(QQmlProperty::read(pOptions, "source").toUrl().path(),
              QStringLiteral("/images/skin/classic/button-contextmenu-12x12-idle.png"));
    EXPECT_EQ(QQmlProperty::read(pOptions, "tooltip").toString(), qtTrId("imbuementtrackerwidget_configure_tooltip"));
    // Triggers the signal by its name, without a mouse event. The menu must be filled when the
    // call returns, as the entries are read at once.
    QMetaObject::invokeMethod(pOptions, "clicked");
    const QList<QObject*> entries = globalContextMenu()->entries();
    QStringList texts;
    QList<bool> checked;
    for (QObject* pEntry : entries) {
        const auto* pItem = static_cast<TContextMenuEntryItem*>(pEntry);
        EXPECT_TRUE(pItem->checkable());
        texts << pItem->text();
        checked << pItem->checked();
    }
    // The order of the texts matters, because the code below picks entries by index. The hours 1
    // and 3 are filled in as arguments, and the second text takes both.
    EXPECT_EQ(texts, (QStringList{qtTrId("imbuementtrackerwidget_show_almoste_gone").arg(1),
                                  qtTrId("imbuementtrackerwidget_show_used").arg(1).arg(3),
                                  qtTrId("imbuementtrackerwidget_show_almost_new").arg(3),
                                  qtTrId("imbuementtrackerwidget_show_without_imbuements")}));
    EXPECT_EQ(checked, (QList<bool>{true, false, true, true}));
    ASSERT_EQ(entries.size(), 4);

    emit static_cast<TContextMenuEntryItem*>(entries[1])->triggered();
    options = parts.sidebarOptions->getImbuementTrackerWidgetOptions();
    EXPECT_TRUE(options.showUsed);
    EXPECT_TRUE(options.showAlmostGone && options.showAlmostNew && options.showEmptySlots);
    // The entries from the first opening are used again, so an entry has to work on the current
    // options and must not bring back the flags from when the menu was built.
    emit static_cast<TContextMenuEntryItem*>(entries[3])->triggered();
    EXPECT_FALSE(parts.sidebarOptions->getImbuementTrackerWidgetOptions().showEmptySlots);

    // Each flip reaches the save: the manager's next save writes it, and a
    // fresh load of the character reads it back.
    m_pSession->characterConfigurationManager->loadConfigurationForCharacter(7);
    const bool almostGone = parts.sidebarOptions->getImbuementTrackerWidgetOptions().showAlmostGone;
    QSignalSpy announced(parts.sidebarOptions.get(), &config::TSidebarOptions::configurationChangedFromUserInput);
    emit static_cast<TContextMenuEntryItem*>(entries[0])->triggered();
    EXPECT_EQ(announced.count(), 1);
    m_pSession->characterConfigurationManager->saveConfiguration();
    // A second manager with fresh options reads the same folder, so the flipped flag can only have
    // come from what was saved.
    testsupport::TCharacterConfigurationParts reread;
    reread.sidebarOptions = std::make_shared<config::TSidebarOptions>();
    testsupport::makeCharacterConfigurationManager(m_Folder.path(), reread)->loadConfigurationForCharacter(7);
    EXPECT_EQ(reread.sidebarOptions->getImbuementTrackerWidgetOptions().showAlmostGone, !almostGone);
    // The menu is global and was built on this test's engine, so it is taken out before the
    // fixture goes away.
    setGlobalContextMenu(nullptr);
}

} // namespace
} // namespace orvan::gamewindow::test
