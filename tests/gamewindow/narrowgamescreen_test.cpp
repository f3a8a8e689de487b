// The narrowest game screen: two sidebars on each side of a game window
// just wide enough for a stored layout to open all four. The rows of its
// centre (the chat's tab row and input line, the action bars and the
// cooldown bar below the map, the status bar at the map's top or bottom
// edge) are drawn inside their pane, and every control of them can be seen
// and reached. With all six side action bars shown, a stored layout opens
// its four sidebars only in a window wider by the bars, so the map keeps the
// same room beside them.
#include "dialogtestfixture.h"
#include "framewaits.h"
#include "graphicsdialogtest.h"

#include "charactersession.h"
#include "chatui/chatsessionsupport.h"

#include "chatui/chatchanneltabcontroller.h"
#include "chatui/chatcontroller.h"
#include "config/clientoptions.h"
#include "config/sidebaroptionrecords.h"
#include "gamewindow/capslockstate.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindowbase/sidebarmanager.h"
#include "hotkeys/chatmodemanager.h"
#include "hotkeysui/actionbarmanager.h"
#include "input/chatgameactions.h"
#include "input/gameactionrouter.h"
#include "qmlservices/imageproviders.h"
#include "sidebarpanels/statusbarcontroller.h"
#include "sidebarwidgets/sidebarwidgetsmanager.h"
#include "spells/spellinfostorage.h"
#include "support/characterconfiguration.h"
#include "support/gamewindowitem.h"
#include "support/settableclockservice.h"

#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

#include <memory>
#include <string>
#include <vector>

namespace orvan::gamewindow::test {
namespace {

using orvan::config::EClientOption;

constexpr int sidebarsPerSide = 2;
// The least game window in which a stored layout of four sidebars opens
// them all.
constexpr int narrowestWidth = 240 + 176 * 2 * sidebarsPerSide;
// Three vertical bars of 34 pixels, 2 apart, at each side of the map.
constexpr int sideActionBarsWidth = 2 * (3 * 34 + 2 * 2);

class TNarrowScreenCapsLock : public ICapsLockState
{
public:
    bool isCapsLockOn() const override { return false; }
};

const char narrowScreenPlaceholderQml[] = "import QtQuick 2.15\n"
                                          "Item { objectName: \"placeholder\"; anchors.fill: parent\n"
                                          "  property bool backgroundImageVisible: false\n"
                                          "  property bool backgroundImageSmooth: false }\n";

// Where the item draws: a text its painted lines, anything else its box.
QRectF drawnSceneRect(const QQuickItem* pItem)
{
    return pItem->mapRectToScene(pItem->boundingRect());
}

QRectF boxSceneRect(const QQuickItem* pItem)
{
    return pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height()));
}

bool liesWithin(const QRectF& inner, const QRectF& outer)
{
    constexpr qreal slack = 0.5;
    return inner.left() >= outer.left() - slack && inner.top() >= outer.top() - slack &&
           inner.right() <= outer.right() + slack && inner.bottom() <= outer.bottom() + slack;
}

QString describeDrawn(const QQuickItem* pItem)
{
    const QRectF rect = drawnSceneRect(pItem);
    QString name =
        pItem->objectName().isEmpty() ? QString::fromLatin1(pItem->metaObject()->className()) : pItem->objectName();
    const QString text = pItem->property("text").toString();
    if (!text.isEmpty())
        name += QStringLiteral(" \"") + text + QLatin1Char('"');
    return name + QStringLiteral(" at %1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// The shown items below pItem whose drawing leaves the pane: a text by its
// painted lines, anything else by its box. What a clipping item holds is
// drawn within it, so the clipping item stands for its children.
void collectItemsDrawnOutside(const QQuickItem* pItem, const QRectF& pane, QStringList& outside)
{
    if (!pItem->isVisible() || pItem->opacity() <= 0.0)
        return;
    const QRectF rect = drawnSceneRect(pItem);
    if (rect.width() > 0 && rect.height() > 0 && !liesWithin(rect, pane))
        outside << describeDrawn(pItem);
    if (pItem->clip())
        return;
    for (const QQuickItem* pChild : pItem->childItems())
        collectItemsDrawnOutside(pChild, pane, outside);
}

// Those items, "; "-separated; empty when all is drawn inside.
std::string drawnOutside(const QQuickItem* pItem, const QQuickItem* pPane)
{
    QStringList outside;
    collectItemsDrawnOutside(pItem, boxSceneRect(pPane), outside);
    return outside.join(QLatin1String("; ")).toStdString();
}

// A control can be reached when it is shown whole inside the pane and is
// not too small to hit.
::testing::AssertionResult reachableInPane(const QQuickItem* pControl, const QQuickItem* pPane, qreal leastSide = 10)
{
    if (pControl == nullptr)
        return ::testing::AssertionFailure() << "missing";
    if (!pControl->isVisible())
        return ::testing::AssertionFailure() << pControl->objectName().toStdString() << " is hidden";
    const QRectF rect = boxSceneRect(pControl);
    if (!liesWithin(rect, boxSceneRect(pPane)) || rect.width() < leastSide || rect.height() < leastSide)
        return ::testing::AssertionFailure() << describeDrawn(pControl).toStdString() << " outside or too small in "
                                             << describeDrawn(pPane).toStdString();
    return ::testing::AssertionSuccess();
}

class NarrowGameScreen : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        showGameScreen(narrowestWidth);
        if (HasFatalFailure())
            return;
        m_pSidebars->setNumberOfSidebars(TSidebarManager::RIGHT, sidebarsPerSide);
        m_pSidebars->setNumberOfSidebars(TSidebarManager::LEFT, sidebarsPerSide);
        // The placeholders lay their sidebars out on the next polish.
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return item("gamewindowLowerPane")->width() < narrowestWidth - 2 * sidebarsPerSide * 176 + 1; }));
    }
    // The game screen in a window of that width, with one right sidebar.
    void showGameScreen(int width)
    {
        TDialogTest::SetUp();
        if (HasFatalFailure())
            return;
        orvan::shared::registerImageProviders(*m_pEngine);
        QQmlComponent component(m_pEngine.get());
        component.setData(narrowScreenPlaceholderQml, QUrl());
        m_pPlaceholder.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_NE(m_pPlaceholder, nullptr) << component.errorString().toStdString();
        m_pPlaceholder->setParentItem(root());
        m_pController = std::make_unique<TGameWindowController>(
            std::make_shared<orvan::game::TGameActionRouter>(), nullptr, m_pEngine.get(), m_pOptions,
            m_pPlaceholder.get(), m_pEventFilterManager, QUrl(), QUrl(), std::make_shared<QNetworkAccessManager>(),
            m_pClock, std::make_shared<TNarrowScreenCapsLock>());
        m_pController->createGameWindow();
        m_pController->showGameScreen();
        m_pWindow->resize(width, 768);
        m_pWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
        ASSERT_TRUE(QTest::qWaitFor([this, width] { return qRound(gameWindow()->width()) == width; }));

        m_pSidebars = std::make_shared<TSidebarManager>(m_pEngine.get(), item("rightSidebarPlaceholder"),
                                                        item("rightSidebarManager"), item("leftSidebarPlaceholder"),
                                                        item("leftSidebarManager"));
    }
    void TearDown() override
    {
        m_pWidgets.reset();
        m_pChat.reset();
        m_pActionBars.reset();
        m_SideActionBars.clear();
        if (m_pStatusBarSession)
            m_pController->statusBarController()->setGameSession(nullptr);
        m_pSidebars.reset();
        orvan::testsupport::releaseGameWindowItem(m_pController.get());
        m_pController.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_pPlaceholder.reset();
        TDialogTest::TearDown();
    }

    QQuickItem* gameWindow() const { return m_pController->gameWindowItem(); }
    QQuickItem* item(const char* name) const { return findItem(gameWindow(), QString::fromLatin1(name)); }

    void attachChat()
    {
        m_pChat =
            std::make_unique<TChatController>(1000, root(), item("chat"), m_pEngine.get(), m_pOptions, nullptr, nullptr,
                                              nullptr, nullptr, std::make_shared<orvan::chat::TChatModeManager>());
        QObject::connect(
            m_pChat.get(), &TChatController::publishGameAction,
            [this](std::shared_ptr<orvan::input::IGameAction> pAction) { m_Published.push_back(pAction); });
        m_pChat->setGameSession(m_pChatSession);
    }

    // The tab lies whole in the tab list's view.
    ::testing::AssertionResult tabInView(int row) const
    {
        const QQuickItem* pTabs = item("chatTabs");
        const QQuickItem* pTab = item(QStringLiteral("chatTab_%1").arg(row).toLatin1().constData());
        if (pTab == nullptr)
            return ::testing::AssertionFailure() << "no tab " << row;
        if (!liesWithin(boxSceneRect(pTab), boxSceneRect(pTabs)))
            return ::testing::AssertionFailure()
                   << describeDrawn(pTab).toStdString() << " not whole in " << describeDrawn(pTabs).toStdString();
        return ::testing::AssertionSuccess();
    }

    std::shared_ptr<orvan::config::TClientOptions> m_pOptions = std::make_shared<orvan::config::TClientOptions>();
    std::shared_ptr<orvan::testsupport::TSettableClockService> m_pClock =
        std::make_shared<orvan::testsupport::TSettableClockService>();
    std::unique_ptr<QQuickItem> m_pPlaceholder;
    std::unique_ptr<TGameWindowController> m_pController;
    std::shared_ptr<TSidebarManager> m_pSidebars;
    std::shared_ptr<orvan::testsupport::TFakeGameSession> m_pChatSession = makeChatSession(100, m_pClock);
    std::unique_ptr<TChatController> m_pChat;
    std::vector<std::shared_ptr<orvan::input::IGameAction>> m_Published;
    orvan::game::TSpellInfoStorage m_Spells;
    orvan::game::TPassiveAbilityInfoStorage m_Passives;
    std::shared_ptr<TActionBarManager> m_pActionBars;
    std::vector<std::shared_ptr<TActionBarManager>> m_SideActionBars;
    std::unique_ptr<TSidebarWidgetsManager> m_pWidgets;
    QTemporaryDir m_Base;
    std::shared_ptr<TCharacterSession> m_pStatusBarSession;
};

TEST_F(NarrowGameScreen, IsTheNarrowestAStoredLayoutOfFourSidebarsOpens)
{
    orvan::config::TSidebarWidgetsManagerOptions layout;
    for (int list = 0; list < 2 * sidebarsPerSide; ++list)
        layout.sidebars.append(QList<orvan::config::TSidebarWidgetEntry>());
    layout.leftSidebarCount = sidebarsPerSide;
    EXPECT_EQ(TSidebarWidgetsManager::sidebarCountsForLayout(layout, narrowestWidth),
              std::make_pair(sidebarsPerSide, sidebarsPerSide));
    EXPECT_EQ(TSidebarWidgetsManager::sidebarCountsForLayout(layout, narrowestWidth - 1), std::make_pair(1, 0));
    // What the four sidebars and their buttons leave.
    EXPECT_LT(item("gamewindowLowerPane")->width(), 240);
    EXPECT_GT(item("gamewindowLowerPane")->width(), 200);
}

TEST_F(NarrowGameScreen, TheChatRowsStayInTheConsoleAndEveryTabCanBeReached)
{
    attachChat();
    QQuickItem* pPane = item("gamewindowLowerPane");
    QQuickItem* pChat = item("chat");
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("chatTab_1") != nullptr; }));
    EXPECT_EQ(drawnOutside(pChat, pPane), "");
    for (const char* name : {"chatTabsScrollLeft", "chatTabsScrollRight", "chatSecondaryTab", "chatOpenChannelButton",
                             "chatIgnoreListButton", "chatSpeechVolumeButton", "chatInput", "chatModeButton"})
        EXPECT_TRUE(reachableInPane(item(name), pPane)) << name;
    // Room for a whole tab.
    EXPECT_GE(item("chatTabs")->width(), 80);

    // The second tab is out of view until ">" brings it, and "<" takes the
    // view back to the first.
    TChatChannelTabController* pTabs = m_pChat->tabs();
    ASSERT_NE(pTabs, nullptr);
    EXPECT_EQ(pTabs->currentRowId(), 0);
    EXPECT_TRUE(tabInView(0));
    EXPECT_FALSE(tabInView(1)) << "the row is too narrow for both tabs";
    clickItem(item("chatTabsScrollRight"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return tabInView(1); })) << tabInView(1).message();
    clickItem(item("chatTabsScrollLeft"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return tabInView(0); })) << tabInView(0).message();

    // The next-channel key makes the second tab current and shows it; a
    // click on the shown tab makes it current too.
    m_pChat->handleGameAction(std::make_shared<orvan::input::TGameActionDisplayNextChatChannelTab>());
    EXPECT_EQ(pTabs->currentRowId(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return tabInView(1); })) << tabInView(1).message();
    clickItem(item("chatTabsScrollLeft"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tabInView(0); }));
    clickItem(item("chatTab_0"));
    EXPECT_EQ(pTabs->currentRowId(), 0);

    // A squeezed button still answers its click.
    m_Published.clear();
    clickItem(item("chatOpenChannelButton"));
    ASSERT_EQ(m_Published.size(), 1u);
    EXPECT_EQ(m_Published[0]->type(), static_cast<qint32>(orvan::input::EGameActionType::GetChatChannelList));
}

// Each side control of the chat row that the narrow row shortens names
// itself in full under the resting pointer: the drop place for a secondary
// channel showed "Drop ..." and nothing else, beside buttons that did.
TEST_F(NarrowGameScreen, EveryShortenedChatRowControlNamesItselfInFull)
{
    attachChat();
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("chatTab_1") != nullptr; }));
    waitForTwoFrames(m_pWindow.get());
    // The shown shared tooltip's text, empty while none shows.
    const auto shownTip = [&]() -> QString {
        const std::function<QQuickItem*(QQuickItem*)> popup = [&](QQuickItem* pItem) -> QQuickItem* {
            if (!pItem || !pItem->isVisible())
                return nullptr;
            if (pItem->inherits("QQuickPopupItem"))
                return pItem;
            for (QQuickItem* pChild : pItem->childItems())
                if (QQuickItem* pFound = popup(pChild))
                    return pFound;
            return nullptr;
        };
        QQuickItem* pBox = popup(m_pWindow->contentItem());
        if (!pBox || pBox->opacity() < 1)
            return QString();
        const QObject* pPopup = pBox->parent();
        return pPopup ? pPopup->property("text").toString() : QString();
    };
    int shortened = 0;
    for (const char* name : {"chatSecondaryTab", "chatOpenChannelButton", "chatIgnoreListButton"}) {
        SCOPED_TRACE(name);
        QQuickItem* pControl = item(name);
        ASSERT_NE(pControl, nullptr);
        const QQuickItem* pLabel = nullptr;
        for (QQuickItem* pChild : pControl->childItems())
            if (pChild->inherits("QQuickText"))
                pLabel = pChild;
        ASSERT_NE(pLabel, nullptr);
        if (!pLabel->property("truncated").toBool())
            continue;
        ++shortened;
        QTest::mouseMove(m_pWindow.get(), QPoint(1, 1));
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownTip().isEmpty(); }));
        QTest::mouseMove(m_pWindow.get(), pControl->mapToScene(QPointF(pControl->width() / 2, 2)).toPoint());
        QTest::mouseMove(m_pWindow.get(),
                         pControl->mapToScene(QPointF(pControl->width() / 2, pControl->height() / 2)).toPoint());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !shownTip().isEmpty(); })) << "no tooltip";
        EXPECT_EQ(shownTip(), pLabel->property("text").toString());
    }
    EXPECT_GE(shortened, 2) << "the row no longer shortens its controls";
    QTest::mouseMove(m_pWindow.get(), QPoint(1, 1));
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(NarrowGameScreen, TheBarsBelowTheMapKeepTheirControlsInside)
{
    m_pActionBars =
        std::make_shared<TActionBarManager>(item("bottomActionBars"), m_pEngine.get(), gameWindow(), m_pOptions,
                                            nullptr, nullptr, &m_Spells, &m_Passives, TActionBarManager::Bottom);
    m_pOptions->setBoolOption(EClientOption::actionBarShowBottom2, true);
    m_pOptions->setBoolOption(EClientOption::actionBarShowBottom3, true);
    QQuickItem* pContainer = item("bottomActionBars");
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pActionBars->actionBarCount() == 3 && pContainer->height() > 0; }));
    QQuickItem* pPane = item("gamewindowUpperPane");
    ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(pContainer, QStringLiteral("scrollEnd")) != nullptr; }));
    EXPECT_EQ(drawnOutside(pContainer, pPane), "");
    EXPECT_TRUE(reachableInPane(findItem(pContainer, QStringLiteral("actionBarLockButton")), pPane));
    for (QQuickItem* pBar : findItem(pContainer, QStringLiteral("actionBarContainer"))->childItems()) {
        for (const char* name : {"scrollBegin", "scrollBack", "scrollForward", "scrollEnd"})
            EXPECT_TRUE(reachableInPane(findItem(pBar, QString::fromLatin1(name)), pPane)) << name;
        QQuickItem* pButtons = findItem(pBar, QStringLiteral("actionButtonList"));
        ASSERT_NE(pButtons, nullptr);
        EXPECT_GE(pButtons->width(), 34) << "room for a whole button";
        // The far end of the bar comes into view.
        clickItem(findItem(pBar, QStringLiteral("scrollEnd")));
        EXPECT_TRUE(QTest::qWaitFor([&] { return pButtons->property("atXEnd").toBool(); }));
    }

    // Below them the cooldown bar with every spell group and many spells
    // cooling down.
    QQuickItem* pCooldowns = item("cooldownBar");
    ASSERT_TRUE(pCooldowns->isVisible());
    const auto icons = [](int count) {
        QVariantList list;
        for (int icon = 0; icon < count; ++icon)
            list.append(QVariant::fromValue<QObject*>(nullptr));
        return list;
    };
    pCooldowns->setProperty("spellGroupCooldowns", icons(8));
    pCooldowns->setProperty("spellCooldowns", icons(20));
    // The row lays its icons out on the next polish.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pCooldowns->childrenRect().width() >= 28 * 22; }));
    EXPECT_EQ(drawnOutside(pCooldowns, pPane), "");
}

// A status bar of every style with all it can show: many state icons,
// a mana shield and large values, the experience and all eight skills.
TEST_F(NarrowGameScreen, TheStatusBarAtTheMapsTopOrBottomStaysInTheMapSide)
{
    using orvan::game::EStatusbarPosition;
    using orvan::game::EStatusbarProgress;
    using orvan::game::EStatusbarStyle;
    m_pStatusBarSession = std::make_shared<TCharacterSession>(m_Base.path());
    auto& player = *m_pStatusBarSession->playerData;
    player.setMaxHitpoints(123456);
    player.setHitpoints(123456);
    player.setMaxMana(987654);
    player.setMana(987654);
    player.setShowManaShield(true);
    player.setMaxManaShield(654321);
    player.setManaShield(654321);
    player.setLevel(54321);
    player.setExperience(9876543210LL);
    std::vector<qint32> states;
    for (qint32 state = 0; state < 24; ++state)
        states.push_back(state);
    player.setPlayerStates(states);
    auto& storage = *m_pStatusBarSession->m_pStatusbar;
    for (const auto progress :
         {EStatusbarProgress::Experience, EStatusbarProgress::MagicLevel, EStatusbarProgress::AxeFighting,
          EStatusbarProgress::ClubFighting, EStatusbarProgress::DistanceFighting, EStatusbarProgress::FistFighting,
          EStatusbarProgress::Shielding, EStatusbarProgress::SwordFighting, EStatusbarProgress::Fishing})
        storage.setShowsProgress(progress, true);
    TStatusBarController* pController = m_pController->statusBarController();
    pController->setGameSession(m_pStatusBarSession);
    QQuickItem* pLoader = item("statusBarLoader");
    QQuickItem* pPane = item("gamewindowUpperPane");

    for (const auto position : {EStatusbarPosition::Top, EStatusbarPosition::Bottom}) {
        for (const auto style :
             {EStatusbarStyle::Default, EStatusbarStyle::Compact, EStatusbarStyle::Large, EStatusbarStyle::Parallel}) {
            SCOPED_TRACE(testing::Message()
                         << "position " << static_cast<int>(position) << " style " << static_cast<int>(style));
            storage.setPosition(position);
            storage.setStyle(style);
            emit storage.configurationChangedFromUserInput();
            QQuickItem* pBar = nullptr;
            ASSERT_TRUE(QTest::qWaitFor([&] {
                pBar = qobject_cast<QQuickItem*>(pLoader->property("item").value<QObject*>());
                return pBar != nullptr && pBar->width() > 0 && pBar->height() > 0 &&
                       static_cast<int>(pController->dialogStyle()) == static_cast<int>(style);
            }));
            QCoreApplication::processEvents();
            EXPECT_EQ(drawnOutside(pBar, pPane), "");
            for (const char* name : {"statusHitpointsBar", "statusManaBar"})
                EXPECT_TRUE(reachableInPane(findItem(pBar, QString::fromLatin1(name)), pPane, 6)) << name;
        }
    }
}

// Side action bars shown once the four sidebars are open leave the centre a
// few pixels (the window stays below its minimum without a window manager):
// its rows are cut off at its edges, drawn over neither the bars nor the
// sidebars, and a click on a bar is not taken by a row of the centre.
TEST_F(NarrowGameScreen, SideActionBarsShownLaterCoverNoneOfTheCentresRows)
{
    attachChat();
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("chatTab_1") != nullptr; }));
    m_pActionBars =
        std::make_shared<TActionBarManager>(item("bottomActionBars"), m_pEngine.get(), gameWindow(), m_pOptions,
                                            nullptr, nullptr, &m_Spells, &m_Passives, TActionBarManager::Bottom);
    m_pActionBars->restoreLastAktionBarConfiguration();
    for (const auto place : {TActionBarManager::Left, TActionBarManager::Right})
        m_SideActionBars.push_back(std::make_shared<TActionBarManager>(
            item(place == TActionBarManager::Left ? "leftActionBars" : "rightActionBars"), m_pEngine.get(),
            gameWindow(), m_pOptions, nullptr, nullptr, &m_Spells, &m_Passives, place));
    for (const auto option :
         {EClientOption::actionBarShowLeft1, EClientOption::actionBarShowLeft2, EClientOption::actionBarShowLeft3,
          EClientOption::actionBarShowRight1, EClientOption::actionBarShowRight2, EClientOption::actionBarShowRight3})
        m_pOptions->setBoolOption(option, true);
    QQuickItem* pLower = item("gamewindowLowerPane");
    QQuickItem* pCentre = pLower->parentItem();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return pCentre->width() < narrowestWidth - 2 * sidebarsPerSide * 176 - 24 - sideActionBarsWidth + 1; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(item("bottomActionBars"), QStringLiteral("scrollEnd")); }));
    EXPECT_EQ(drawnOutside(pCentre, pCentre), "");

    // The speech button is wider than the centre; its right part lies over
    // the right side's action bars.
    QQuickItem* pSpeech = item("chatSpeechVolumeButton");
    ASSERT_TRUE(pSpeech->isVisible());
    const QPointF overBars = pSpeech->mapToScene(QPointF(pSpeech->width() - 5, pSpeech->height() / 2));
    ASSERT_TRUE(boxSceneRect(item("rightActionBars")).contains(overBars));
    QTest::mouseClick(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, overBars.toPoint());
    QCoreApplication::processEvents();
    EXPECT_EQ(pSpeech->state().toStdString(), "") << "the click on the bars changed the speech volume";
}

// All three bars at both sides of the map, and the widgets manager that
// restores a stored layout as the client wires it: beside the side action
// bars of the game window.
class NarrowGameScreenWithSideActionBars : public NarrowGameScreen
{
protected:
    static constexpr int narrowestWithBars = narrowestWidth + sideActionBarsWidth;

    void SetUp() override
    {
        showGameScreen(narrowestWithBars);
        if (HasFatalFailure())
            return;
        for (const auto place : {TActionBarManager::Left, TActionBarManager::Right})
            m_SideActionBars.push_back(std::make_shared<TActionBarManager>(
                item(place == TActionBarManager::Left ? "leftActionBars" : "rightActionBars"), m_pEngine.get(),
                gameWindow(), m_pOptions, nullptr, nullptr, &m_Spells, &m_Passives, place));
        for (const auto option : {EClientOption::actionBarShowLeft1, EClientOption::actionBarShowLeft2,
                                  EClientOption::actionBarShowLeft3, EClientOption::actionBarShowRight1,
                                  EClientOption::actionBarShowRight2, EClientOption::actionBarShowRight3})
            m_pOptions->setBoolOption(option, true);
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return m_pController->leftAndRightStatusActionBarWidth() == sideActionBarsWidth; }));

        m_pWidgets = std::make_unique<TSidebarWidgetsManager>(m_pSidebars, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                              item("dialogPlaceholder"), m_pEngine.get());
        m_pWidgets->onLeftAndRightStatusActionBarWidthChanged(m_pController->leftAndRightStatusActionBarWidth());
        QObject::connect(m_pController.get(), &TGameWindowController::newLeftAndRightStatusActionBarWidth,
                         m_pWidgets.get(), &TSidebarWidgetsManager::onLeftAndRightStatusActionBarWidthChanged);
        m_pLayoutSession->characterConfigurationManager =
            orvan::testsupport::makeCharacterConfigurationManager(m_Base.path());
        m_pWidgets->setGameSession(m_pLayoutSession);
    }

    void resizeWindow(int width)
    {
        m_pWindow->resize(width, 768);
        ASSERT_TRUE(QTest::qWaitFor([this, width] { return qRound(gameWindow()->width()) == width; }));
    }
    // Restores four empty stored lists, two of them left, as at login.
    void restoreFourSidebars()
    {
        orvan::config::TSidebarWidgetsManagerOptions layout;
        for (int list = 0; list < 2 * sidebarsPerSide; ++list)
            layout.sidebars.append(QList<orvan::config::TSidebarWidgetEntry>());
        layout.leftSidebarCount = sidebarsPerSide;
        auto& options = *m_pLayoutSession->characterConfigurationManager->sidebarOptions();
        if (options.getSidebarWidgetsManagerOptions() == layout)
            m_pWidgets->restoreSidebarConfigurationFromOptions();
        else
            options.setSidebarWidgetsManagerOptions(layout);
    }
    std::pair<int, int> openSidebars() const
    {
        return {m_pSidebars->sidebarCount(TSidebarManager::RIGHT), m_pSidebars->sidebarCount(TSidebarManager::LEFT)};
    }
    // The width between the innermost sidebars, less the sidebar buttons.
    qreal widthBetweenSidebars() const
    {
        return item("rightSidebarManager")->mapToScene(QPointF(0, 0)).x() -
               item("leftSidebarManager")->mapToScene(QPointF(item("leftSidebarManager")->width(), 0)).x();
    }

    std::shared_ptr<orvan::testsupport::TFakeGameSession> m_pLayoutSession =
        std::make_shared<orvan::testsupport::TFakeGameSession>();
};

TEST_F(NarrowGameScreenWithSideActionBars, AStoredLayoutLeavesTheMapItsRoomBesideTheBars)
{
    // One pixel short of the bars' width and the map's room: one right
    // sidebar, the centre as wide as without the bars in the narrowest
    // screen. The stored layout keeps the four, so the next login, at the
    // next width, restores them again.
    const struct
    {
        int width;
        std::pair<int, int> sidebars;
    } cases[] = {{narrowestWithBars - 1, {1, 0}}, {narrowestWithBars, {sidebarsPerSide, sidebarsPerSide}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "window " << c.width);
        resizeWindow(c.width);
        // A login of its own: the sidebars start as one right sidebar.
        m_pWidgets->setGameSession(m_pLayoutSession);
        ASSERT_EQ(openSidebars(), std::make_pair(1, 0));
        restoreFourSidebars();
        EXPECT_EQ(openSidebars(), c.sidebars);
        const int sidebars = openSidebars().first + openSidebars().second;
        ASSERT_TRUE(QTest::qWaitFor([&] { return qRound(widthBetweenSidebars()) == c.width - 176 * sidebars - 24; }))
            << widthBetweenSidebars();
        // The bars stand between the sidebar buttons and the map; the
        // centre keeps what four sidebars leave without bars.
        QQuickItem* pLeftBars = item("leftActionBars");
        QQuickItem* pRightBars = item("rightActionBars");
        const QRectF between(item("leftSidebarManager")->mapToScene(QPointF(item("leftSidebarManager")->width(), 0)),
                             item("rightSidebarManager")->mapToScene(QPointF(0, gameWindow()->height())));
        for (QQuickItem* pBars : {pLeftBars, pRightBars}) {
            EXPECT_EQ(qRound(pBars->width()), sideActionBarsWidth / 2);
            EXPECT_EQ(drawnOutside(pBars, pBars), "");
            EXPECT_TRUE(liesWithin(boxSceneRect(pBars), between)) << describeDrawn(pBars).toStdString();
            EXPECT_TRUE(reachableInPane(findItem(pBars, QStringLiteral("actionBarLockButton")), pBars));
        }
        EXPECT_GE(item("gamewindowLowerPane")->width(), narrowestWidth - 2 * sidebarsPerSide * 176 - 24);
        EXPECT_LE(boxSceneRect(pLeftBars).right(), item("gamewindowLowerPane")->mapToScene(QPointF(0, 0)).x() + 0.5);
        EXPECT_GE(boxSceneRect(pRightBars).left() + 0.5,
                  item("gamewindowLowerPane")->mapToScene(QPointF(item("gamewindowLowerPane")->width(), 0)).x());
        // The map takes the centre's whole width: no more sidebar beside it.
        EXPECT_LE(item("mapWindowPane")->property("unusedWidth").toInt(), 175);
    }
}

// The centre's rows at that width beside the bars: the chat's controls and
// the action bars below the map stay in their panes.
TEST_F(NarrowGameScreenWithSideActionBars, TheCentresRowsStayInsideBesideTheBars)
{
    restoreFourSidebars();
    ASSERT_EQ(openSidebars(), std::make_pair(sidebarsPerSide, sidebarsPerSide));
    ASSERT_TRUE(QTest::qWaitFor([this] { return widthBetweenSidebars() < narrowestWithBars - 4 * 176 - 23; }));
    attachChat();
    QQuickItem* pLower = item("gamewindowLowerPane");
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("chatTab_1") != nullptr; }));
    EXPECT_EQ(drawnOutside(item("chat"), pLower), "");
    for (const char* name : {"chatTabsScrollLeft", "chatTabsScrollRight", "chatInput", "chatModeButton"})
        EXPECT_TRUE(reachableInPane(item(name), pLower)) << name;

    m_pActionBars =
        std::make_shared<TActionBarManager>(item("bottomActionBars"), m_pEngine.get(), gameWindow(), m_pOptions,
                                            nullptr, nullptr, &m_Spells, &m_Passives, TActionBarManager::Bottom);
    m_pActionBars->restoreLastAktionBarConfiguration();
    QQuickItem* pBottom = item("bottomActionBars");
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return m_pActionBars->actionBarCount() == 1 && findItem(pBottom, QStringLiteral("scrollEnd")) != nullptr;
    }));
    QQuickItem* pUpper = item("gamewindowUpperPane");
    EXPECT_EQ(drawnOutside(pBottom, pUpper), "");
    for (const char* name : {"scrollBegin", "scrollBack", "scrollForward", "scrollEnd"})
        EXPECT_TRUE(reachableInPane(findItem(pBottom, QString::fromLatin1(name)), pUpper)) << name;
}

} // namespace
} // namespace orvan::gamewindow::test
