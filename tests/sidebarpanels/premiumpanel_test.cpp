// The premium panel: who sees it at a session start, its highlight rules and
// the toggle and tutorial actions.
#include "game/premiumtimestorage.h"
#include "input/dialoggameactions.h"
#include "sidebarpanels/premiumpanelcontroller.h"
#include "support/nullgamesession.h"
#include "support/settableclockservice.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace orvan::gamewindow::test {
namespace {

using orvan::game::EPremiumFeature;

// Checks TPremiumPanelController twice: one fixture gives it a bare QQuickItem and a settable
// clock, the other loads its page and clicks the buttons. Premium data go into the storage first
// and setGameSession() follows, because the start of a session is when the panel decides whether
// to show itself. Feature lists, deeplinks and actions are handed straight to the controller's
// methods. The outcome is read from the item's visibility, the controller's getters and, on the
// page, the texts in the list.
constexpr std::uint32_t day = 24 * 3600;

} // namespace

class PremiumPanel : public ::testing::Test
{
protected:
    PremiumPanel()
    {
        // The clock takes milliseconds. nowSeconds is widened first, because 1800000000 * 1000
        // does not fit in 32 bits and would wrap before the call.
        m_pClock->set(qint64(nowSeconds) * 1000);
        m_Panel.setPanelQuickItem(m_pItem);
        m_Panel.setPremiumTimeStorage(m_pStorage);
    }
    // Makes a new session object on every call, so a second call in one test is a real change of
    // session and not the same pointer again.
    void startSession() { m_Panel.setGameSession(std::make_shared<orvan::testsupport::TNullGameSession>()); }
    bool shown() const { return m_pItem->isVisible(); }

    static constexpr std::uint32_t nowSeconds = 1800000000;
    std::shared_ptr<orvan::testsupport::TSettableClockService> m_pClock =
        std::make_shared<orvan::testsupport::TSettableClockService>();
    // Must stay declared after m_pClock: members are initialised in declaration order, and this
    // one is built from the clock.
    std::shared_ptr<orvan::game::TPremiumTimeStorage> m_pStorage =
        std::make_shared<orvan::game::TPremiumTimeStorage>(m_pClock);
    TPremiumPanelController m_Panel{nullptr};
    QQuickItem* m_pItem = new QQuickItem;
};

TEST_F(PremiumPanel, WhoSeesItAtASessionStart)
{
    struct TCase
    {
        const char* name;
        bool hasStorage;
        bool premium;
        std::uint32_t endTime;
        bool expected;
    };
    // The limit lies between 259210 seconds left (3 * 86400 + 10, shown) and 345610 (4 * 86400 +
    // 10, hidden). The extra 10 seconds keep both rows just past a whole day. An end time of 0
    // with the flag set counts as unlimited, and an end time a day ahead hides the panel when the
    // flag is missing.
    const std::vector<TCase> cases = {
        {"no storage", false, false, 0, true},
        {"free account", true, false, 0, true},
        {"3 days left", true, true, nowSeconds + 3 * day + 10, true},
        {"4 days left", true, true, nowSeconds + 4 * day + 10, false},
        {"unlimited", true, true, 0, false},
        {"end time without the flag", true, false, nowSeconds + day, false},
    };
    for (const TCase& c : cases) {
        // Ending the session hides the panel, so no row can pass on the visibility the row before
        // it left.
        m_Panel.setGameSession(nullptr);
        EXPECT_FALSE(shown()) << c.name;
        m_Panel.setPremiumTimeStorage(c.hasStorage ? m_pStorage : nullptr);
        // Filled before startSession(), since the start is when the panel decides. In the first
        // row the panel has no storage, so these values do not reach it.
        m_pStorage->setPremiumTime(c.premium, c.endTime);
        startSession();
        EXPECT_EQ(shown(), c.expected) << c.name;
        EXPECT_FALSE(m_Panel.isMaximized());
    }
}

TEST_F(PremiumPanel, HighlightsRestartExtendAndEndOnMaximise)
{
    QSignalSpy highlight(&m_Panel, &TPremiumPanelController::highlightMaximizeButtonChanged);
    m_Panel.onNewPremiumFeatureList({EPremiumFeature(1), EPremiumFeature(14), EPremiumFeature(200)});
    EXPECT_EQ(m_Panel.premiumMessages().size(), 2) << "a feature without a message is skipped";
    EXPECT_TRUE(m_Panel.highlightMaximizeButton());
    EXPECT_LE(m_Panel.highlightRemainingMs(), 5000);

    // A deeplink extends to ten minutes; a feature list then leaves it.
    orvan::store::TStoreOpenParameters deeplink(0, 2);
    m_Panel.onStoreDeeplinkChanged(deeplink);
    // 5000 ms is the most a feature list gives, so a longer time must come from the deeplink. The
    // same bound after the next list shows that a shorter highlight does not replace a longer one.
    EXPECT_GT(m_Panel.highlightRemainingMs(), 5000);
    m_Panel.onNewPremiumFeatureList({EPremiumFeature(2)});
    EXPECT_GT(m_Panel.highlightRemainingMs(), 5000);
    // A deeplink to the first enumeration's value 1 does not highlight.
    m_Panel.stopHighlight();
    // The highlight was stopped first; otherwise the one still running would be seen here whatever
    // this deeplink did.
    m_Panel.onStoreDeeplinkChanged(orvan::store::TStoreOpenParameters(0, 1));
    EXPECT_FALSE(m_Panel.highlightMaximizeButton());

    m_Panel.onNewPremiumFeatureList({EPremiumFeature(2)});
    // Cleared after the new highlight began, so the count of 1 below covers just its end.
    highlight.clear();
    m_Panel.maximizePanel();
    EXPECT_FALSE(m_Panel.highlightMaximizeButton());
    EXPECT_EQ(highlight.count(), 1);
    EXPECT_EQ(m_Panel.highlightRemainingMs(), -1);
    // Maximised, a feature list does not highlight.
    m_Panel.onNewPremiumFeatureList({EPremiumFeature(3)});
    EXPECT_FALSE(m_Panel.highlightMaximizeButton());
}

TEST_F(PremiumPanel, TheToggleAndTheTutorialMode)
{
    const auto toggle = std::make_shared<orvan::input::gameactions::TGameActionSimple>(
        TPremiumPanelController::togglePremiumPanelActionType);
    // Without any premium the toggle only ends a highlight.
    startSession();
    ASSERT_TRUE(shown());
    m_Panel.onNewPremiumFeatureList({EPremiumFeature(2)});
    m_Panel.handleGameAction(toggle);
    EXPECT_TRUE(shown());
    EXPECT_FALSE(m_Panel.highlightMaximizeButton());

    // Unlimited premium: hidden at the start, the toggle shows and hides.
    m_pStorage->setPremiumTime(true, 0);
    startSession();
    m_Panel.handleGameAction(toggle);
    EXPECT_FALSE(shown());
    m_Panel.handleGameAction(toggle);
    EXPECT_TRUE(shown());

    m_Panel.handleGameAction(std::make_shared<orvan::input::TGameActionChangeTutorialModeEnabled>(true));
    EXPECT_FALSE(shown());
    // Leaving the mode decides afresh and does not bring back what was there before: the toggle
    // had shown the panel, yet it stays hidden.
    m_Panel.handleGameAction(std::make_shared<orvan::input::TGameActionChangeTutorialModeEnabled>(false));
    EXPECT_FALSE(shown()) << "unlimited premium: not wanted";
    m_pStorage->setPremiumTime(false, 0);
    m_Panel.handleGameAction(std::make_shared<orvan::input::TGameActionChangeTutorialModeEnabled>(false));
    EXPECT_TRUE(shown());
}

} // namespace orvan::gamewindow::test

#include "dialogtestfixture.h"
#include "graphicsdialogtest.h"
#include "qmlservices/imageproviders.h"
#include "qmlservices/qmlcomponentcreation.h"

#include <QPointer>
#include <QtTest/QTest>

#include <functional>

namespace orvan::gamewindow::test {
namespace {

// The panel on its real page, clicked as a player would: a session shows
// only the caption line; the maximise button opens the list of the features
// the server advertised, in its order, and the minimise button closes it.
class PremiumPanelPage : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        // The features' icons are cells of a picture strip.
        orvan::shared::registerImageProviders(*m_pEngine);
        // The image providers are registered before the page is made, because its images are
        // looked up by provider name as they load, and a failed lookup would be a QML warning.
        m_pPanel = std::make_unique<TPremiumPanelController>(nullptr);
        m_pPanel->setPanelQuickItem(orvan::qmlcomponents::createQuickItemFromUrl(
            QUrl(TPremiumPanelController::panelUrl), m_pEngine.get(), root(), nullptr));
    }
    void TearDown() override
    {
        m_pPanel.reset();
        TDialogTest::TearDown();
    }
    QQuickItem* item(const char* name) const { return findItem(m_pPanel->panelQuickItem(), QString::fromLatin1(name)); }
    // The texts the opened list shows, top to bottom.
    QStringList listedTexts() const
    {
        QStringList texts;
        // Walks childItems() depth first, parent before children, so the texts come in the order
        // of the item tree. It is a std::function because the lambda has to call itself.
        // QQuickText is matched by name, as it is a private class of Qt Quick.
        const std::function<void(QQuickItem*)> collect = [&](QQuickItem* pItem) {
            if (pItem->inherits("QQuickText") && pItem->isVisible())
                texts.append(pItem->property("text").toString());
            for (QQuickItem* pChild : pItem->childItems())
                collect(pChild);
        };
        if (QQuickItem* pList = item("premiumFeatureList"))
            collect(pList);
        return texts;
    }

    std::unique_ptr<TPremiumPanelController> m_pPanel;
};

TEST_F(PremiumPanelPage, TheMaximiseButtonOpensTheAdvertisedFeaturesAndMinimiseClosesThem)
{
    ASSERT_NE(m_pPanel->panelQuickItem(), nullptr);
    m_pPanel->setGameSession(std::make_shared<orvan::testsupport::TNullGameSession>());
    ASSERT_TRUE(m_pPanel->panelQuickItem()->isVisible()) << "a free account sees the panel";
    m_pPanel->onNewPremiumFeatureList({EPremiumFeature(5), EPremiumFeature(2)});
    const auto messageAt = [this](int row) {
        return m_pPanel->premiumMessages().at(row)->property("message").toString();
    };
    const QStringList expected{messageAt(0), messageAt(1)};
    // property() gives an empty string for a missing property, and two empty sides could match
    // below for the wrong reason.
    ASSERT_FALSE(expected.contains(QString()));

    QQuickItem* pList = item("premiumFeatureList");
    ASSERT_NE(pList, nullptr);
    EXPECT_FALSE(pList->isVisible()) << "one line at first";
    EXPECT_FALSE(item("premiumMinimizeButton")->isVisible());

    clickItem(item("premiumMaximizeButton"));
    // The height comes with a later layout, so visibility alone is not enough before the texts and
    // sizes are read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pList->isVisible() && pList->height() > 0; }));
    EXPECT_TRUE(m_pPanel->isMaximized());
    EXPECT_FALSE(m_pPanel->highlightMaximizeButton()) << "opening ends the highlight";
    EXPECT_EQ(listedTexts(), expected);
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_pPanel->panelQuickItem()->height() > pList->height(); }))
        << "the panel grows with its list";

    clickItem(item("premiumMinimizeButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pList->isVisible(); }));
    EXPECT_FALSE(m_pPanel->isMaximized());
    EXPECT_TRUE(item("premiumMaximizeButton")->isVisible());
    EXPECT_TRUE(noQmlWarnings());
    m_pPanel->setGameSession(nullptr);
}

// When its sidebar goes, the panel lets its item go without reporting the
// item's last visibility change as its own.
TEST_F(PremiumPanelPage, ItsSidebarGoingReleasesTheItemQuietly)
{
    m_pPanel->setGameSession(std::make_shared<orvan::testsupport::TNullGameSession>());
    // A QPointer turns null when its object is deleted, which shows that the panel's item is
    // destroyed and not just forgotten.
    QPointer<QQuickItem> pItem = m_pPanel->panelQuickItem();
    ASSERT_TRUE(pItem && pItem->isVisible());
    QSignalSpy visible(m_pPanel.get(), &TPremiumPanelController::isVisibleChanged);
    QSignalSpy close(m_pPanel.get(), &TSidebarPanelControllerBase::requestClose);
    m_pPanel->onSidebarDestroyed();
    EXPECT_TRUE(pItem.isNull());
    EXPECT_EQ(m_pPanel->panelQuickItem(), nullptr);
    EXPECT_EQ(close.count(), 1);
    EXPECT_EQ(visible.count(), 0);
    m_pPanel->setGameSession(nullptr);
}

} // namespace
} // namespace orvan::gamewindow::test
