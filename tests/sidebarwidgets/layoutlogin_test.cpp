// Every widget kind a character's stored layout can hold, restored at a login
// against the stand-in on real sidebars and fed the world entry's messages,
// then the same character's second login: nothing crashes, each kind opens in
// the sidebar the layout gave it or goes the layout rule's way (a premium kind
// on a free account says so and opens nothing; a container window waits for
// its container until the login's ramp-up ends). The sidebars, the container
// windows and the widgets are wired as the client wires them: one client
// router linked with the session's, the client's premium storage, the
// session's frames.
#include "dialogtestfixture.h"
#include "sidebarscenetest.h"
#include "standinlivesession.h"

#include "config/clientoptions.h"
#include "config/sidebaroptionrecords.h"
#include "containerui/containercontroller.h"
#include "containerui/containerstoragecontroller.h"
#include "creatures/vipstorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/premiumtimestorage.h"
#include "gamesession/gameserversession.h"
#include "gamewindowbase/mousecursorcontroller.h"
#include "gamewindowbase/sidebarmanager.h"
#include "gamewindowbase/sidebarwidgetcontrollerbase.h"
#include "input/chatgameactions.h"
#include "input/gameactionrouter.h"
#include "input/mouseinputmapping/builtinmousebindings.h"
#include "input/mouseinputmapping/mouseinputtogameactionmapper.h"
#include "prey/preydata.h"
#include "prey/preystorage.h"
#include "qmlservices/imageproviders.h"
#include "shared/clock/clockservice.h"
#include "sidebarwidgets/battlelistcontroller.h"
#include "sidebarwidgets/battlelistcontrollerstorage.h"
#include "sidebarwidgets/sidebarwidgetsmanager.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace orvan::gamewindow::test {
namespace {

using W = config::EWidgetType;

// The stand-in's characters: Bryn Halloway of the premium demo account, Edric
// Holm of the free account.
constexpr char premiumCharacter[] = "Bryn Halloway";
constexpr quint32 premiumCharacterId = 0x10000002;
constexpr char freeCharacter[] = "Edric Holm";
constexpr quint32 freeCharacterId = 0x10000005;
// The layout's instance of the primary battle list.
constexpr qint32 primaryBattleList = 254;

enum class EOutcome {
    // Open in the first right sidebar after each login.
    Opens,
    // Not opened; the sidebars say that it needs premium.
    NeedsPremium,
    // The window waits for a container the server does not open at this
    // login and goes at the end of the login's ramp-up.
    WaitsForItsContainer,
    // Every kind but the container in one sidebar of a low window: each
    // opens or the sidebar closes it for lack of room and says so once a
    // login; the character's file keeps them all.
    ShareALowSidebar,
};

struct TKindCase
{
    const char* m_Name;
    W m_Kind;
    qint32 m_Instance;
    bool m_bFreeAccount;
    EOutcome m_Outcome;
};

// One row per kind a layout stores, the premium kinds again on the free
// account, and every kind at once without room for all.
const TKindCase kindCases[] = {
    {"skills", W::Skills, 0, false, EOutcome::Opens},
    {"primaryBattleList", W::BattleList, primaryBattleList, false, EOutcome::Opens},
    {"secondaryBattleList", W::BattleList, 1, false, EOutcome::Opens},
    {"vip", W::Vip, 0, false, EOutcome::Opens},
    {"unjustifiedPoints", W::UnjustifiedPoints, 0, false, EOutcome::Opens},
    {"prey", W::Prey, 0, false, EOutcome::Opens},
    {"spellList", W::SpellList, 0, false, EOutcome::Opens},
    {"container", W::Container, 0, false, EOutcome::WaitsForItsContainer},
    {"questTracker", W::QuestTracker, 0, false, EOutcome::Opens},
    {"bestiaryTracker", W::BestiaryTracker, 0, false, EOutcome::Opens},
    {"bosstiaryTracker", W::BosstiaryTracker, 0, false, EOutcome::Opens},
    {"bossCooldowns", W::BossCooldowns, 0, false, EOutcome::Opens},
    {"lootTracker", W::LootTracker, 0, false, EOutcome::Opens},
    {"xpAnalyser", W::XpAnalyser, 0, false, EOutcome::Opens},
    {"lootAnalyser", W::LootAnalyser, 0, false, EOutcome::Opens},
    {"wasteAnalyser", W::WasteAnalyser, 0, false, EOutcome::Opens},
    {"impactAnalyser", W::ImpactAnalyser, 0, false, EOutcome::Opens},
    {"damageInputAnalyser", W::DamageInputAnalyser, 0, false, EOutcome::Opens},
    {"huntingSessionAnalyser", W::HuntingSessionAnalyser, 0, false, EOutcome::Opens},
    {"analyticsSelector", W::AnalyticsSelector, 0, false, EOutcome::Opens},
    {"partyHuntAnalyser", W::PartyHuntAnalyser, 0, false, EOutcome::Opens},
    {"imbuementTracker", W::ImbuementTracker, 0, false, EOutcome::Opens},
    {"freeSecondaryBattleList", W::BattleList, 1, true, EOutcome::NeedsPremium},
    {"freeHuntingSessionAnalyser", W::HuntingSessionAnalyser, 0, true, EOutcome::NeedsPremium},
    {"freePrey", W::Prey, 0, true, EOutcome::Opens},
    {"everyKindInALowWindow", W::Skills, 0, false, EOutcome::ShareALowSidebar},
};

// The height of the low window: a few widgets fit, most do not.
constexpr int lowWindowHeight = 300;

// The layout a row stores in the first right sidebar.
QList<config::TSidebarWidgetEntry> layoutEntries(const TKindCase& c)
{
    if (c.m_Outcome != EOutcome::ShareALowSidebar)
        return {{c.m_Kind, c.m_Instance}};
    QList<config::TSidebarWidgetEntry> entries;
    for (const TKindCase& other : kindCases) {
        const config::TSidebarWidgetEntry entry{other.m_Kind, other.m_Instance};
        if (other.m_Kind != W::Container && other.m_Outcome == EOutcome::Opens && !other.m_bFreeAccount &&
            !entries.contains(entry))
            entries.append(entry);
    }
    return entries;
}

// A layout's entries as the sidebars store them: the primary battle list
// under its own id.
QList<config::TSidebarWidgetEntry> asStored(QList<config::TSidebarWidgetEntry> entries)
{
    for (config::TSidebarWidgetEntry& entry : entries) {
        if (entry.widgetType == W::BattleList && entry.instance == primaryBattleList)
            entry.instance = 0;
    }
    return entries;
}

// The first right sidebar's entries of a character file's layout.
QList<config::TSidebarWidgetEntry> storedEntries(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const auto layout =
        config::sidebarWidgetsManagerOptionsFromJson(QJsonDocument::fromJson(file.readAll())
                                                         .object()
                                                         .value(QLatin1String("sidebarWidgetsMangerOptions"))
                                                         .toObject());
    return layout.sidebars.value(0);
}

// The texts an item and its children show.
void collectTexts(const QQuickItem* pItem, QStringList& texts)
{
    if (pItem == nullptr)
        return;
    if (pItem->inherits("QQuickText")) {
        const QString text = pItem->property("text").toString();
        if (!text.isEmpty())
            texts << text;
    }
    for (const QQuickItem* pChild : pItem->childItems())
        collectTexts(pChild, texts);
}

class SidebarLayoutLogin : public TSidebarSceneTest, public ::testing::WithParamInterface<TKindCase>
{
protected:
    static void SetUpTestSuite()
    {
        TSidebarSceneTest::SetUpTestSuite();
        qRegisterMetaType<std::shared_ptr<input::IGameAction>>();
        // One stand-in for the table; its time limit covers every row.
        s_pLive = std::make_unique<orvan::test::TStandinLiveSession>(
            "normal", false, nullptr, QStringList{QStringLiteral("--time-limit"), QStringLiteral("900")});
        s_pLive->keepCharacterFiles();
    }
    static void TearDownTestSuite()
    {
        s_pLive.reset();
        TSidebarSceneTest::TearDownTestSuite();
    }

    void SetUp() override
    {
        TDialogTest::SetUp();
        loadSidebarScene();
        m_pOptions = std::make_shared<config::TClientOptions>();
        m_pCursor = std::make_shared<TMouseCursorController>(m_pEngine.get(), m_pOptions);
        TMouseCursorController::setInstance(m_pCursor);
        orvan::shared::registerImageProviders(*m_pEngine);
        const auto pMapper = std::make_shared<input::TMouseInputToGameActionMapper>();
        pMapper->addControlScheme(input::EControlScheme::CLASSIC, input::builtinmousebindings::classicTable);
        m_pContainers =
            std::make_shared<TContainerStorageController>(m_pSidebars, pMapper, m_pOptions, item("dialogPlaceholder"));
        m_pWidgets =
            std::make_unique<TSidebarWidgetsManager>(m_pSidebars, m_pContainers, pMapper, m_pEventFilterManager,
                                                     m_pOptions, nullptr, item("dialogPlaceholder"), m_pEngine.get());
        m_pPremium = std::make_shared<game::TPremiumTimeStorage>(std::make_shared<::shared::TClockService>());
        m_pWidgets->setPremiumTimeStorage(m_pPremium);
        m_Router.connectPublisher(m_pWidgets.get());
        m_Router.connectPublisher(m_pContainers.get());
        m_Router.connectReceiver(m_pWidgets.get());
        m_Router.connectReceiver(m_pContainers.get());
        QObject::connect(
            m_Router.getInternalRouter().get(), &game::TInternalGameActionRouter::publishGameActionInternal,
            m_pWidgets.get(),
            [this](const std::shared_ptr<input::IGameAction>& pAction) { m_Published.push_back(pAction); });
        m_pWindow->resize(1200, 800);
        ASSERT_TRUE(QTest::qWaitFor([&] { return item("dialogPlaceholder")->width() == 1200; }));
        ASSERT_TRUE(s_pLive) << "no stand-in";
    }
    void TearDown() override
    {
        if (m_pSession)
            logout();
        m_pWidgets.reset();
        m_pContainers.reset();
        dropSidebarScene();
        TMouseCursorController::setInstance(nullptr);
        m_pCursor.reset();
        TDialogTest::TearDown();
    }

    quint32 characterId() const { return GetParam().m_bFreeAccount ? freeCharacterId : premiumCharacterId; }

    QString layoutFile() const
    {
        return s_pLive->userFolder() + QStringLiteral("/characterdata/") + QString::number(characterId()) +
               QStringLiteral("/sidebars.json");
    }

    // The character's layout file as a player leaves it: the row's widgets
    // in the first right sidebar, nothing else of the character's.
    void storeLayoutOfTheKind() const
    {
        QDir folder = QFileInfo(layoutFile()).dir();
        ASSERT_TRUE(folder.removeRecursively() || !folder.exists());
        ASSERT_TRUE(QDir().mkpath(folder.path()));
        QJsonArray firstSidebar;
        for (const config::TSidebarWidgetEntry& stored : layoutEntries(GetParam())) {
            QJsonObject entry{{QStringLiteral("type"), config::widgetTypeName(stored.widgetType)}};
            if (config::widgetTypeHasInstance(stored.widgetType))
                entry.insert(QStringLiteral("instance"), stored.instance);
            firstSidebar.append(entry);
        }
        QJsonArray sidebars;
        sidebars.append(firstSidebar);
        const QJsonObject layout{{QStringLiteral("openWidgetsOrderPerSidebar"), sidebars},
                                 {QStringLiteral("leftSidebarCount"), 0}};
        QFile file(layoutFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(QJsonObject{{QStringLiteral("sidebarWidgetsMangerOptions"), layout}}).toJson());
    }

    // One session's frame as the client runs it.
    void frame() const
    {
        m_pSession->tick();
        m_pSession->onFrameHook();
        m_pWidgets->updateWithTimestamp(m_pSession->getClockService()->getMilliseconds());
    }
    bool frameUntil(const std::function<bool()>& condition) const
    {
        return QTest::qWaitFor(
            [&] {
                frame();
                return condition();
            },
            20000);
    }

    // The world entry's messages are in once the areas that come last in
    // the burst show theirs and the ramp-up is over.
    bool worldEntryHandled() const
    {
        const auto pTasks = m_pSession->getPreyHuntingTaskStorage();
        const auto pVips = m_pSession->getVipStorage();
        if (!pTasks || !pVips || !m_pSession->isLoginRampUpFinished() || m_pWidgets->isRestoring())
            return false;
        const auto tasks = pTasks->getPreyHuntingTaskDataList();
        return !tasks.empty() && !tasks.front()->getRaces().empty() && pVips->vipCount() > 0;
    }

    // The login as the client makes it: the session is handed to the
    // window's receivers before it connects.
    void login()
    {
        // The login service's reply told the client the account's premium.
        if (GetParam().m_bFreeAccount)
            m_pPremium->setPremiumTime(false, 0);
        else
            m_pPremium->setPremiumTime(true,
                                       static_cast<std::uint32_t>(QDateTime::currentSecsSinceEpoch() + 30 * 86400));
        s_pLive->setCharacter(QString::fromLatin1(GetParam().m_bFreeAccount ? freeCharacter : premiumCharacter));
        ASSERT_TRUE(s_pLive->start()) << s_pLive->errorText().toStdString();
        m_pSession = s_pLive->sessionPointer();
        game::TGameActionRouter::link(m_Router, *m_pSession->getGameActionRouter());
        m_pSession->setPremiumTimeStorage(m_pPremium);
        m_pContainers->setGameSession(m_pSession);
        m_pWidgets->setGameSession(m_pSession);
        // The window has its final size once the player's creature is in:
        // each sidebar makes its contents fit.
        QObject::connect(m_pSession.get(), &game::IGameSession::playerCreatureAddedToCreatureStorage, m_pWidgets.get(),
                         [this] {
                             for (const auto& [id, pSidebar] : m_pSidebars->sidebars())
                                 emit pSidebar->checkBounds();
                         });
        m_Published.clear();
        m_pSession->connectToGameserver();
        ASSERT_TRUE(frameUntil([&] { return worldEntryHandled(); })) << "the world entry did not come in";
        // What the views queued while the burst came in.
        frame();
        QCoreApplication::processEvents();
    }

    // The logout as the client makes it: the session ends and is written,
    // then the window's receivers let go of it.
    void logout()
    {
        game::TGameActionRouter::unlink(m_Router, *m_pSession->getGameActionRouter());
        m_pSession->setPremiumTimeStorage(nullptr);
        s_pLive->endSession();
        m_pContainers->setGameSession(nullptr);
        m_pWidgets->setGameSession(nullptr);
        m_pSession.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The controller of a layout entry's widget, or null.
    TSidebarWidgetControllerBase* shownWidget(const config::TSidebarWidgetEntry& entry) const
    {
        if (entry.widgetType == W::BattleList) {
            const auto& lists = m_pWidgets->battleListStorage().battleLists();
            const config::TBattleListID id = entry.instance == primaryBattleList ? 0 : entry.instance;
            const auto found = lists.find(id);
            return found != lists.end() ? found->second.get() : nullptr;
        }
        if (entry.widgetType == W::Container) {
            const auto& windows = m_pContainers->containerControllers();
            const auto found = windows.find(static_cast<container::TContainerID>(entry.instance));
            return found != windows.end() ? found->second.get() : nullptr;
        }
        return m_pWidgets->widget(entry.widgetType);
    }
    TSidebarWidgetControllerBase* shownWidget() const
    {
        return shownWidget({GetParam().m_Kind, GetParam().m_Instance});
    }

    QStringList toldClosedForRoom() const
    {
        // The text after the widget's caption.
        const QString told = qtTrId("sidebar_widget_closed_for_room").section(QStringLiteral("%1"), 1);
        QStringList texts;
        for (const auto& pAction : m_Published) {
            if (const auto pText = std::dynamic_pointer_cast<input::TGameActionAddTextMessage>(pAction))
                if (pText->getText().endsWith(told))
                    texts << pText->getText();
        }
        return texts;
    }

    QStringList statusLines() const
    {
        QStringList lines;
        for (const auto& pAction : m_Published) {
            if (const auto pStatus = std::dynamic_pointer_cast<input::TGameActionSetStatusLine>(pAction))
                lines << pStatus->getText();
        }
        return lines;
    }

    // What the player sees of the case's kind after a login.
    void expectTheKindAsTheLayoutRuleSays(const char* which)
    {
        SCOPED_TRACE(which);
        const TKindCase& c = GetParam();
        TSidebarWidgetControllerBase* pWidget = shownWidget();
        switch (c.m_Outcome) {
        case EOutcome::Opens: {
            ASSERT_NE(pWidget, nullptr) << "not open; status lines: " << statusLines().join(u'|').toStdString();
            EXPECT_EQ(pWidget->parentSidebarId(), 0);
            ASSERT_NE(pWidget->widgetQuickItem(), nullptr);
            EXPECT_TRUE(QTest::qWaitFor([&] { return pWidget->widgetQuickItem()->isVisible(); }));
            EXPECT_FALSE(statusLines().contains(qtTrId("battlelist_need_premium")));
            break;
        }
        case EOutcome::NeedsPremium:
            EXPECT_EQ(pWidget, nullptr);
            EXPECT_TRUE(statusLines().contains(qtTrId("battlelist_need_premium")))
                << statusLines().join(u'|').toStdString();
            break;
        case EOutcome::WaitsForItsContainer:
            EXPECT_EQ(pWidget, nullptr);
            EXPECT_TRUE(m_pContainers->isLoginRampUpFinished());
            break;
        case EOutcome::ShareALowSidebar:
            expectTheLowSidebarShared();
            break;
        }
    }

    // The sidebar holds what fits; each widget it closed is told once.
    void expectTheLowSidebarShared()
    {
        QQuickItem* pSidebar = m_pSidebars->sidebar(0)->rootItem();
        const QList<config::TSidebarWidgetEntry> entries = layoutEntries(GetParam());
        const auto closedCount = [&] {
            return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                                  [&](const auto& entry) { return shownWidget(entry) == nullptr; }));
        };
        // The closes come queued: settled once every closed widget is told.
        EXPECT_TRUE(frameUntil([&] {
            return pSidebar->property("contentsHeight").toInt() <= pSidebar->height() && !m_pWidgets->isRestoring() &&
                   closedCount() > 0 && toldClosedForRoom().size() == closedCount();
        })) << closedCount()
            << " closed, told: " << toldClosedForRoom().join(u'|').toStdString();
        for (const config::TSidebarWidgetEntry& entry : entries) {
            if (const TSidebarWidgetControllerBase* pWidget = shownWidget(entry))
                EXPECT_EQ(pWidget->parentSidebarId(), 0) << config::widgetTypeName(entry.widgetType).toStdString();
        }
        EXPECT_FALSE(statusLines().contains(qtTrId("battlelist_need_premium")));
    }

    // The prey widget's rows: the three prey slots and the three hunting
    // tasks of the stand-in, the active prey named, each task in its state.
    void expectThePreySlots() const
    {
        if (GetParam().m_Kind != W::Prey)
            return;
        QQuickItem* pPrey = m_pWidgets->widget(W::Prey) ? m_pWidgets->widget(W::Prey)->widgetQuickItem() : nullptr;
        ASSERT_NE(pPrey, nullptr);
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_NE(findItem(pPrey, QStringLiteral("preyRow_%1").arg(slot)), nullptr) << slot;
            EXPECT_NE(findItem(pPrey, QStringLiteral("huntingTaskRow_%1").arg(slot)), nullptr) << slot;
        }
        QStringList texts;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            texts.clear();
            collectTexts(pPrey, texts);
            return texts.contains(QStringLiteral("Loop Rat"));
        })) << texts.join(u'|').toStdString();
        // The tasks: choosing from the list, running, exhausted.
        const auto tooltip = [pPrey](int slot) {
            const QQuickItem* pRow = findItem(pPrey, QStringLiteral("huntingTaskRow_%1").arg(slot));
            return pRow ? pRow->property("tooltipText").toString() : QString();
        };
        EXPECT_EQ(tooltip(0), qtTrId("preyhuntingtask_widget_tooltip_inactive"));
        EXPECT_TRUE(tooltip(1).endsWith(qtTrId("preyhuntingtask_widget_tooltip_click_widget")))
            << tooltip(1).toStdString();
        EXPECT_EQ(tooltip(2), qtTrId("preyhuntingtask_widget_tooltip_exhausted"));
    }

    static std::unique_ptr<orvan::test::TStandinLiveSession> s_pLive;
    std::shared_ptr<config::TClientOptions> m_pOptions;
    std::shared_ptr<TMouseCursorController> m_pCursor;
    std::shared_ptr<TContainerStorageController> m_pContainers;
    std::unique_ptr<TSidebarWidgetsManager> m_pWidgets;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremium;
    game::TGameActionRouter m_Router;
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
    std::shared_ptr<game::TGameserverGameSession> m_pSession;
};

std::unique_ptr<orvan::test::TStandinLiveSession> SidebarLayoutLogin::s_pLive;

TEST_P(SidebarLayoutLogin, theStoredKindComesBackAtEachLoginAsTheLayoutRuleSays)
{
    if (GetParam().m_Outcome == EOutcome::ShareALowSidebar) {
        m_pWindow->resize(1200, lowWindowHeight);
        ASSERT_TRUE(QTest::qWaitFor([&] { return item("dialogPlaceholder")->height() == lowWindowHeight; }));
    }
    storeLayoutOfTheKind();
    login();
    if (HasFatalFailure())
        return;
    expectTheKindAsTheLayoutRuleSays("first login");
    expectThePreySlots();
    logout();
    // What the sidebar closed for room stays in the character's file.
    if (GetParam().m_Outcome == EOutcome::ShareALowSidebar)
        EXPECT_EQ(storedEntries(layoutFile()), asStored(layoutEntries(GetParam())));

    // The same character again, with the files the first session left.
    login();
    if (HasFatalFailure())
        return;
    expectTheKindAsTheLayoutRuleSays("second login");
    expectThePreySlots();
    logout();
    if (GetParam().m_Outcome == EOutcome::ShareALowSidebar)
        EXPECT_EQ(storedEntries(layoutFile()), asStored(layoutEntries(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, SidebarLayoutLogin, ::testing::ValuesIn(kindCases),
                         [](const ::testing::TestParamInfo<TKindCase>& info) {
                             return std::string(info.param.m_Name);
                         });

// The table has a row for every kind a layout can store.
TEST(SidebarLayoutLoginTable, namesEveryStoredKind)
{
    std::set<int> covered;
    for (const TKindCase& c : kindCases)
        covered.insert(static_cast<int>(c.m_Kind));
    for (const config::TWidgetKind& kind : config::widgetKinds()) {
        if (kind.name != nullptr)
            EXPECT_EQ(covered.count(kind.type), 1u) << kind.name;
    }
}

} // namespace
} // namespace orvan::gamewindow::test
