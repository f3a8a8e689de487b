// The premium panel on its page hears the store's button deeplink: a
// deeplink from the server lights the maximise button for ten minutes,
// unless it leads nowhere or to the experience boosts.
#include "graphicsdialogtest.h"

#include "protobuf/protocol/gameserver_store.pb.h"
#include "qmlservices/qmlcomponentcreation.h"
#include "sidebarpanels/premiumpanelcontroller.h"
#include "store/storeprotocolmessagehandler.h"
#include "store/storestorage.h"
#include "support/fakegamesession.h"

#include <QTest>

namespace orvan::gamewindow::test {
namespace {

namespace pp = orvan::protobuf::protocol;

// Sends protobuf deeplink messages through the session's store handler and watches the maximise
// button on the loaded page. The path runs from the handler to the controller, which learns of it
// through setGameSession(), and from the controller to the image the button shows. The button's
// state is read as the path of that image, so these two paths are the values compared. The
// controller's own flag and remaining time are checked beside it, since the page follows them with
// a delay.
const QString lit = QStringLiteral("/images/skin/classic/max-button-small-highlight-up.png");
const QString unlit = QStringLiteral("/images/skin/classic/max-button-small-up.png");

class PremiumPanelDeeplink : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        TGraphicsDialogTest::SetUp();
        // In place before the panel gets the session, since setGameSession() is where the panel
        // meets the handler.
        m_pSession->storeProtocolMessageHandler =
            std::make_shared<store::TStoreProtocolMessageHandler>(std::make_shared<store::TStoreStorage>(), nullptr);
        QQuickItem* pItem = qmlcomponents::createQuickItemFromUrl(QUrl(TPremiumPanelController::panelUrl),
                                                                  m_pEngine.get(), root(), nullptr);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // page that did not load.
        ASSERT_NE(pItem, nullptr);
        m_pPanel->setPanelQuickItem(pItem);
        m_pPanel->setGameSession(m_pSession);
        ASSERT_TRUE(pItem->isVisible()) << "an account without premium sees the panel";
    }
    void TearDown() override
    {
        m_pPanel.reset();
        TGraphicsDialogTest::TearDown();
    }

    void receiveDeeplink(pp::EStoreOpenType type, int category)
    {
        pp::GameserverMessageSetStoreButtonDeeplink message;
        message.mutable_storeopenparameters()->set_type(type);
        // The category counts for this type alone. The named deeplink sends a fixed name and the
        // other types send neither, so a 0 in their rows has no effect.
        if (type == pp::STORE_CATEGORY_DEEPLINK)
            message.mutable_storeopenparameters()->set_category_deeplink(pp::EStoreCategoryDeeplink(category));
        else if (type == pp::STORE_CATEGORY_NAME_DEEPLINK)
            message.mutable_storeopenparameters()->mutable_category_and_filter()->set_category_name("Runes");
        m_pSession->storeProtocolMessageHandler->handleSetStoreButtonDeeplinkMessage(message);
    }
    QString maximiseButton() const
    {
        QQuickItem* pButton = findItem(m_pPanel->panelQuickItem(), QStringLiteral("premiumMaximizeButton"));
        // path() drops the scheme, so the URL compares with the plain paths above; the fallback
        // text equals neither of them.
        return pButton ? pButton->property("source").toUrl().path() : QStringLiteral("<no button>");
    }

    std::shared_ptr<testsupport::TFakeGameSession> m_pSession = std::make_shared<testsupport::TFakeGameSession>();
    std::unique_ptr<TPremiumPanelController> m_pPanel = std::make_unique<TPremiumPanelController>(nullptr);
};

TEST_F(PremiumPanelDeeplink, AStoreDeeplinkLightsTheMaximiseButtonForTenMinutes)
{
    // The boosts and the potions share one type, so the category decides between them. A lighting
    // row has to stay last, as the checks after the loop use its highlight.
    const struct
    {
        const char* what;
        pp::EStoreOpenType type;
        int category;
        bool lights;
    } cases[] = {
        {"the main page", pp::STORE_MAIN_PAGE, 0, false},
        {"the experience boosts", pp::STORE_CATEGORY_DEEPLINK, pp::STORE_CATEGORY_DEEPLINK_XP_BOOST, false},
        {"the runes by name", pp::STORE_CATEGORY_NAME_DEEPLINK, 0, true},
        {"the potions", pp::STORE_CATEGORY_DEEPLINK, pp::STORE_CATEGORY_DEEPLINK_POTIONS, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_pPanel->stopHighlight();
        ASSERT_TRUE(QTest::qWaitFor([&] { return maximiseButton() == unlit; }));
        receiveDeeplink(c.type, c.category);
        // A row that must stay dark passes this wait at once, because the button is already unlit;
        // the check of the controller's flag carries it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return maximiseButton() == (c.lights ? lit : unlit); }));
        EXPECT_EQ(m_pPanel->highlightMaximizeButton(), c.lights);
        if (c.lights)
            EXPECT_GT(m_pPanel->highlightRemainingMs(), TPremiumPanelController::featureListHighlightMs);
    }
    // A feature list does not cut the ten minutes short; maximising ends them.
    m_pPanel->onNewPremiumFeatureList({});
    EXPECT_TRUE(m_pPanel->highlightMaximizeButton());
    EXPECT_GT(m_pPanel->highlightRemainingMs(), TPremiumPanelController::featureListHighlightMs);
    clickItem(findItem(m_pPanel->panelQuickItem(), QStringLiteral("premiumMaximizeButton")));
    EXPECT_TRUE(m_pPanel->isMaximized());
    EXPECT_FALSE(m_pPanel->highlightMaximizeButton());
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(PremiumPanelDeeplink, AfterTheSessionEndsADeeplinkLightsNothing)
{
    // This is the handler the panel was given with its session, so a dark button after the message
    // means that the panel no longer follows it.
    const auto pHandler = m_pSession->storeProtocolMessageHandler;
    m_pPanel->setGameSession(nullptr);
    pp::GameserverMessageSetStoreButtonDeeplink message;
    message.mutable_storeopenparameters()->set_type(pp::STORE_OFFER_DEEPLINK);
    pHandler->handleSetStoreButtonDeeplinkMessage(message);
    EXPECT_FALSE(m_pPanel->highlightMaximizeButton());
}

} // namespace
} // namespace orvan::gamewindow::test
