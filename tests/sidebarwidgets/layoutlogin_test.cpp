// Every widget kind a character's stored layout can hold, restored at a login
// against the stand-in on real sidebars and fed the world entry's messages,
// then the same character's second login: nothing crashes, each kind opens in
// the sidebar the layout gave it or goes the layout rule's way (a premium kind
// on a free account says so and opens nothing; a container window waits for
// its container until the login's ramp-up ends). Each session stores its
// layout before it ends, so what could not open is gone from the file at the
// second login, which says nothing of it. The sidebars, the container
// windows and the widgets are wired as the client wires them: one client
// router linked with the session's, the client's premium storage, the
// session's frames.
#include "dialogtestfixture.h"
#include "sidebarwidgetsscenetest.h"
#include "standinlivesession.h"
#include "support/visibletexts.h"

#include "config/sidebaroptionrecords.h"
#include "containerui/containercontroller.h"
#include "creatures/vipstorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/premiumtimestorage.h"
#include "gamesession/gameserversession.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "gamewindowbase/sidebarmanager.h"
#include "gamewindowbase/sidebarwidgetcontrollerbase.h"
#include "input/chatgameactions.h"
#include "input/gameactionrouter.h"
#include "prey/preydata.h"
#include "prey/preystorage.h"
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
#include <QMutex>
#include <QMutexLocker>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace orvan::gamewindow::test {
namespace {

using W = config::EWidgetType;
using TLayout = QList<QList<config::TSidebarWidgetEntry>>;

// The stand-in's characters: Bryn Halloway of the premium demo account, Edric
// Holm of the free account.
constexpr char premiumCharacter[] = "Bryn Halloway";
constexpr quint32 premiumCharacterId = 0x10000002;
constexpr char freeCharacter[] = "Edric Holm";
constexpr quint32 freeCharacterId = 0x10000005;
// The layout's instance of the primary battle list.
constexpr qint32 primaryBattleList = 254;
constexpr TSidebarID firstLeftSidebar = 100;

enum class EOutcome {
    // Open in the first right sidebar after each login.
    Opens,
    // Not opened; the sidebars say that it needs premium.
    NeedsPremium,
    // The window waits for a container the server does not open at this
    // login and goes at the end of the login's ramp-up.
    WaitsForItsContainer,
    // Every kind but the container, dealt out in turn to the row's sidebars
    // of a low window: each opens whole in its sidebar, or the sidebar closes
    // it for lack of room and says so once a login; the character's file
    // keeps them all.
    ShareLowSidebars,
};

struct TKindCase
{
    const char* m_Name;
    W m_Kind;
    qint32 m_Instance;
    bool m_bFreeAccount;
    EOutcome m_Outcome;
    // The sidebars the stored layout opens on each side.
    int m_Right = 1;
    int m_Left = 0;
};

// One row per kind a layout stores, the premium kinds again on the free
// account, and every kind at once without room for all: in one sidebar, and
// in the first and second sidebar of either side.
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
    {"everyKindInALowWindow", W::Skills, 0, false, EOutcome::ShareLowSidebars},
    {"everyKindInLowSidebarsOnBothSides", W::Skills, 0, false, EOutcome::ShareLowSidebars, 2, 2},
};

// The height of the low window: a few widgets fit, most do not.
constexpr int lowWindowHeight = 300;

// The sidebar that holds the layout's list: the right ones first.
TSidebarID sidebarOfList(const TKindCase& c, int list)
{
    return static_cast<TSidebarID>(list < c.m_Right ? list : firstLeftSidebar + (list - c.m_Right));
}

// The sidebar as the log names it.
QString sidebarName(TSidebarID sidebar)
{
    static const char* const ordinals[] = {"first", "second", "third"};
    const bool left = sidebar >= firstLeftSidebar;
    return QStringLiteral("%1 %2 sidebar")
        .arg(QLatin1String(ordinals[left ? sidebar - firstLeftSidebar : sidebar]),
             left ? QStringLiteral("left") : QStringLiteral("right"));
}

// The layout a row stores, one list per sidebar.
TLayout layoutLists(const TKindCase& c)
{
    if (c.m_Outcome != EOutcome::ShareLowSidebars)
        return {{{c.m_Kind, c.m_Instance}}};
    TLayout lists;
    for (int list = 0; list < c.m_Right + c.m_Left; ++list)
        lists.append(QList<config::TSidebarWidgetEntry>());
    int next = 0;
    for (const TKindCase& other : kindCases) {
        const config::TSidebarWidgetEntry entry{other.m_Kind, other.m_Instance};
        const bool listed =
            std::any_of(lists.begin(), lists.end(), [&](const auto& list) { return list.contains(entry); });
        if (other.m_Kind != W::Container && other.m_Outcome == EOutcome::Opens && !other.m_bFreeAccount && !listed)
            lists[next++ % lists.size()].append(entry);
    }
    return lists;
}

// A layout's entries as the sidebars store them: the primary battle list
// under its own id.
config::TSidebarWidgetEntry asStored(config::TSidebarWidgetEntry entry)
{
    if (entry.widgetType == W::BattleList && entry.instance == primaryBattleList)
        entry.instance = 0;
    return entry;
}
TLayout asStored(TLayout lists)
{
    for (auto& list : lists) {
        for (config::TSidebarWidgetEntry& entry : list)
            entry = asStored(entry);
    }
    return lists;
}

// The lists of a character file's layout.
TLayout storedLists(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const auto layout =
        config::sidebarWidgetsManagerOptionsFromJson(QJsonDocument::fromJson(file.readAll())
                                                         .object()
                                                         .value(QLatin1String("sidebarWidgetsMangerOptions"))
                                                         .toObject());
    return layout.sidebars;
}

// The sidebars' log lines while it lives; every message still reaches the
// handler before it.
class TSidebarLog
{
public:
    TSidebarLog() { s_pPrevious = qInstallMessageHandler(&TSidebarLog::collect); }
    ~TSidebarLog() { qInstallMessageHandler(s_pPrevious); }
    TSidebarLog(const TSidebarLog&) = delete;
    TSidebarLog& operator=(const TSidebarLog&) = delete;

    QStringList take()
    {
        QMutexLocker locker(&s_Mutex);
        QStringList lines;
        lines.swap(s_Lines);
        return lines;
    }

private:
    static void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (context.category != nullptr &&
            QLatin1String(context.category) == QLatin1String(lcSidebars().categoryName())) {
            QMutexLocker locker(&s_Mutex);
            s_Lines << message;
        }
        if (s_pPrevious != nullptr)
            s_pPrevious(type, context, message);
    }

    static inline QMutex s_Mutex;
    static inline QStringList s_Lines;
    static inline QtMessageHandler s_pPrevious = nullptr;
};

class SidebarLayoutLogin : public TSidebarWidgetsSceneTest, public ::testing::WithParamInterface<TKindCase>
{
protected:
    static void SetUpTestSuite()
    {
        TSidebarWidgetsSceneTest::SetUpTestSuite();
        // One stand-in for the table; its time limit covers every row.
        s_pLive = std::make_unique<orvan::test::TStandinLiveSession>(
            "normal", false, nullptr, QStringList{QStringLiteral("--time-limit"), QStringLiteral("900")});
        s_pLive->keepCharacterFiles();
    }
    static void TearDownTestSuite()
    {
        s_pLive.reset();
        TSidebarWidgetsSceneTest::TearDownTestSuite();
    }

    void SetUp() override
    {
        TDialogTest::SetUp();
        loadSidebarWidgets();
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
        followTheCaptions();
        ASSERT_TRUE(resizeWindow(1200, 800));
        ASSERT_TRUE(s_pLive) << "no stand-in";
    }
    void TearDown() override
    {
        if (m_pSession)
            logout();
        dropSidebarWidgets();
        TDialogTest::TearDown();
    }

    quint32 characterId() const { return GetParam().m_bFreeAccount ? freeCharacterId : premiumCharacterId; }

    QString layoutFile() const
    {
        return s_pLive->userFolder() + QStringLiteral("/characterdata/") + QString::number(characterId()) +
               QStringLiteral("/sidebars.json");
    }

    // The character's layout file as a player leaves it: the row's widgets
    // in the row's sidebars, nothing else of the character's.
    void storeLayoutOfTheKind() const
    {
        QDir folder = QFileInfo(layoutFile()).dir();
        ASSERT_TRUE(folder.removeRecursively() || !folder.exists());
        ASSERT_TRUE(QDir().mkpath(folder.path()));
        QJsonArray sidebars;
        for (const auto& list : layoutLists(GetParam())) {
            QJsonArray sidebar;
            for (const config::TSidebarWidgetEntry& stored : list) {
                QJsonObject entry{{QStringLiteral("type"), config::widgetTypeName(stored.widgetType)}};
                if (config::widgetTypeHasInstance(stored.widgetType))
                    entry.insert(QStringLiteral("instance"), stored.instance);
                sidebar.append(entry);
            }
            sidebars.append(sidebar);
        }
        const QJsonObject layout{{QStringLiteral("openWidgetsOrderPerSidebar"), sidebars},
                                 {QStringLiteral("leftSidebarCount"), GetParam().m_Left}};
        QFile file(layoutFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(QJsonObject{{QStringLiteral("sidebarWidgetsMangerOptions"), layout}}).toJson());
    }

    // The caption each kind's widget shows when a sidebar takes it in: what
    // the player is told of a widget closed for room.
    void followTheCaptions()
    {
        const auto watchThePanes = [this] {
            for (const auto& entry : m_pSidebars->sidebars()) {
                QQuickItem* pPane = entry.second->widgetPane();
                QObject::connect(
                    pPane, &QQuickItem::childrenChanged, m_pWidgets.get(),
                    [this, pPane] {
                        for (QQuickItem* pChild : pPane->childItems())
                            noteTheCaption(pChild);
                    },
                    Qt::UniqueConnection);
            }
        };
        watchThePanes();
        QObject::connect(m_pSidebars.get(), &TSidebarManager::numberOfSidebarsChanged, m_pWidgets.get(), watchThePanes);
    }
    void noteTheCaption(QQuickItem* pItem)
    {
        const QObject* pController = pItem->property("widgetController").value<QObject*>();
        if (pController == nullptr)
            return;
        m_OpeningHeights.emplace(pItem, pItem->property("widgetHeight").toInt());
        const QString caption = pItem->property("caption").toString();
        // The battle lists share theirs while none is named.
        if (qobject_cast<const TBattleListController*>(pController) != nullptr)
            m_Captions[W::BattleList] = caption;
        for (const TKindCase& c : kindCases) {
            if (m_pWidgets->widget(c.m_Kind) == pController)
                m_Captions[c.m_Kind] = caption;
        }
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
    // the burst show theirs and the ramp-up is over; the layout is restored
    // once the character's files are read, inside that signal.
    bool worldEntryHandled() const
    {
        const auto pTasks = m_pSession->getPreyHuntingTaskStorage();
        const auto pVips = m_pSession->getVipStorage();
        const auto pFiles = m_pSession->getCharacterConfigurationManager();
        if (!pTasks || !pVips || !pFiles || !pFiles->isConfigurationLoaded() || !m_pSession->isLoginRampUpFinished() ||
            m_pWidgets->isRestoring())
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
        // The game screen, and with it the sidebars, shows only once the
        // player's creature is in; the window has its final size then and
        // each sidebar makes its contents fit.
        m_pScene->setVisible(false);
        QObject::connect(m_pSession.get(), &game::IGameSession::playerCreatureAddedToCreatureStorage, m_pWidgets.get(),
                         [this] {
                             for (const auto& [id, pSidebar] : m_pSidebars->sidebars())
                                 emit pSidebar->checkBounds();
                             QTimer::singleShot(0, m_pWidgets.get(), [this] { m_pScene->setVisible(true); });
                         });
        m_Published.clear();
        m_OpeningHeights.clear();
        m_Log.take();
        m_pSession->connectToGameserver();
        ASSERT_TRUE(frameUntil([&] { return worldEntryHandled(); })) << "the world entry did not come in";
        // What the views queued while the burst came in.
        frame();
        QCoreApplication::processEvents();
    }

    // A widget of the session moves or changes its size, as a player's
    // session does sooner or later: the sidebars store the layout a moment
    // later, and what they could not open leaves it.
    void storeTheLayout() const
    {
        QSignalSpy stored(m_pSidebars.get(), &TSidebarManager::widgetConfigurationChanged);
        m_pSidebars->enqueueWidgetConfigurationChangedToBeEmitted();
        EXPECT_TRUE(frameUntil([&] { return !stored.isEmpty(); })) << "the layout was not stored";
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

    // The published texts that end as the text of id does after its
    // placeholder (the caption or sidebar it names).
    QStringList toldAfter(const char* id, const QString& placeholder) const
    {
        const QString told = qtTrId(id).section(placeholder, 1);
        QStringList texts;
        for (const auto& pAction : m_Published) {
            if (const auto pText = std::dynamic_pointer_cast<input::TGameActionAddTextMessage>(pAction))
                if (pText->getText().endsWith(told))
                    texts << pText->getText();
        }
        return texts;
    }
    QStringList toldClosedForRoom() const { return toldAfter("sidebar_widget_closed_for_room", QStringLiteral("%1")); }

    QStringList statusLines() const
    {
        QStringList lines;
        for (const auto& pAction : m_Published) {
            if (const auto pStatus = std::dynamic_pointer_cast<input::TGameActionSetStatusLine>(pAction))
                lines << pStatus->getText();
        }
        return lines;
    }

    // A sidebar is narrow: a text that runs past the widget's side is cut
    // mid-word ("7 days le"). Elided texts fit by their own means.
    static void expectEveryTextWithinTheWidgetsWidth(QQuickItem* pWidget)
    {
        QCoreApplication::processEvents();
        orvan::testsupport::detail::findVisibleText(pWidget, [pWidget](QQuickItem* pText, const QString& text) {
            if (text.isEmpty() || !pText->inherits("QQuickText"))
                return false;
            const qreal painted = pText->property("paintedWidth").toReal();
            qreal left = 0;
            const int alignment = pText->property("horizontalAlignment").toInt();
            if (alignment == Qt::AlignRight)
                left = pText->width() - painted;
            else if (alignment == Qt::AlignHCenter)
                left = (pText->width() - painted) / 2;
            const QRectF shown = pText->mapRectToItem(pWidget, QRectF(left, 0, painted, pText->height()));
            EXPECT_GE(shown.left(), -0.5) << "runs past the widget's left side: " << text.toStdString();
            EXPECT_LE(shown.right(), pWidget->width() + 0.5)
                << "runs past the widget's right side: " << text.toStdString();
            return false;
        });
    }

    // What the player sees of the case's kind after a login; listed: the
    // character's file still holds the kind.
    void expectTheKindAsTheLayoutRuleSays(bool listed)
    {
        const TKindCase& c = GetParam();
        TSidebarWidgetControllerBase* pWidget = shownWidget();
        switch (c.m_Outcome) {
        case EOutcome::Opens: {
            ASSERT_NE(pWidget, nullptr) << "not open; status lines: " << statusLines().join(u'|').toStdString();
            EXPECT_EQ(pWidget->parentSidebarId(), 0);
            ASSERT_NE(pWidget->widgetQuickItem(), nullptr);
            EXPECT_TRUE(QTest::qWaitFor([&] { return pWidget->widgetQuickItem()->isVisible(); }));
            EXPECT_FALSE(statusLines().contains(qtTrId("battlelist_need_premium")));
            expectEveryTextWithinTheWidgetsWidth(pWidget->widgetQuickItem());
            break;
        }
        case EOutcome::NeedsPremium:
            EXPECT_EQ(pWidget, nullptr);
            EXPECT_EQ(statusLines().contains(qtTrId("battlelist_need_premium")), listed)
                << statusLines().join(u'|').toStdString();
            break;
        case EOutcome::WaitsForItsContainer:
            EXPECT_EQ(pWidget, nullptr);
            EXPECT_TRUE(m_pContainers->isLoginRampUpFinished());
            break;
        case EOutcome::ShareLowSidebars:
            expectTheLowSidebarsShared();
            break;
        }
    }

    // Each sidebar holds what fits, each widget whole at the height it
    // opened with; each widget a sidebar closed is told once, by the caption
    // its header showed, and logged with the sidebar it stood in.
    void expectTheLowSidebarsShared()
    {
        const TLayout lists = layoutLists(GetParam());
        std::vector<std::pair<config::TSidebarWidgetEntry, TSidebarID>> closed;
        const auto settled = [&] {
            closed.clear();
            if (!m_pScene->isVisible())
                return false;
            for (int list = 0; list < lists.size(); ++list) {
                QQuickItem* pSidebar = m_pSidebars->sidebar(sidebarOfList(GetParam(), list))->rootItem();
                if (pSidebar->property("contentsHeight").toInt() > pSidebar->height())
                    return false;
                for (const config::TSidebarWidgetEntry& entry : lists[list]) {
                    if (shownWidget(entry) == nullptr)
                        closed.emplace_back(entry, sidebarOfList(GetParam(), list));
                }
            }
            return !m_pWidgets->isRestoring() && !closed.empty() &&
                   toldClosedForRoom().size() >= static_cast<int>(closed.size());
        };
        // The closes come queued: settled once every closed widget is told.
        EXPECT_TRUE(frameUntil(settled)) << closed.size()
                                         << " closed, told: " << toldClosedForRoom().join(u'|').toStdString();
        QStringList expectedTold;
        QStringList expectedLog;
        std::set<TSidebarID> closingSidebars;
        for (const auto& [entry, sidebar] : closed) {
            expectedTold << qtTrId("sidebar_widget_closed_for_room").arg(m_Captions[entry.widgetType]);
            expectedLog << QStringLiteral("The sidebar widget %1 (instance %2) was closed for lack of room in the %3; "
                                          "the stored layout keeps it.")
                               .arg(config::widgetTypeName(entry.widgetType))
                               .arg(asStored(entry).instance)
                               .arg(sidebarName(sidebar));
            closingSidebars.insert(sidebar);
        }
        // The row is meant to fill every sidebar it opens.
        EXPECT_EQ(closingSidebars.size(), static_cast<std::size_t>(lists.size()));
        QStringList told = toldClosedForRoom();
        told.sort();
        expectedTold.sort();
        EXPECT_EQ(told.join(u'\n').toStdString(), expectedTold.join(u'\n').toStdString());
        QStringList logged = m_Log.take().filter(QStringLiteral("was closed for lack of room"));
        logged.sort();
        expectedLog.sort();
        EXPECT_EQ(logged.join(u'\n').toStdString(), expectedLog.join(u'\n').toStdString());

        for (int list = 0; list < lists.size(); ++list) {
            const TSidebarID sidebar = sidebarOfList(GetParam(), list);
            const QQuickItem* pSidebar = m_pSidebars->sidebar(sidebar)->rootItem();
            for (const config::TSidebarWidgetEntry& entry : lists[list]) {
                const TSidebarWidgetControllerBase* pWidget = shownWidget(entry);
                if (pWidget == nullptr)
                    continue;
                SCOPED_TRACE(config::widgetTypeName(entry.widgetType).toStdString());
                EXPECT_EQ(pWidget->parentSidebarId(), sidebar);
                const QQuickItem* pItem = pWidget->widgetQuickItem();
                const QRectF inSidebar = pItem->mapRectToItem(pSidebar, QRectF(0, 0, pItem->width(), pItem->height()));
                EXPECT_LE(inSidebar.bottom(), pSidebar->height()) << "cut by the sidebar's bottom edge";
                // A widget's content may ask for more once it shows; the
                // sharing of the room never takes it below either.
                const auto opening = m_OpeningHeights.find(pItem);
                ASSERT_NE(opening, m_OpeningHeights.end());
                EXPECT_GE(pItem->property("widgetHeight").toInt(),
                          std::max(opening->second, pItem->property("minHeight").toInt()))
                    << "below the height it opened with";
            }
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
            EXPECT_TRUE(QTest::qWaitFor([&] {
                return findItem(pPrey, QStringLiteral("preyRow_%1").arg(slot)) != nullptr &&
                       findItem(pPrey, QStringLiteral("huntingTaskRow_%1").arg(slot)) != nullptr;
            })) << slot;
        }
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return orvan::testsupport::visibleTexts(pPrey).contains(QStringLiteral("Loop Rat"));
        })) << orvan::testsupport::visibleTexts(pPrey).join(u'|').toStdString();
        // The tasks: choosing from the list, running, exhausted.
        const auto tooltip = [pPrey](int slot) {
            const QQuickItem* pRow = findItem(pPrey, QStringLiteral("huntingTaskRow_%1").arg(slot));
            return pRow ? pRow->property("tooltipText").toString() : QString();
        };
        // Each task's row follows its own message of the burst.
        EXPECT_TRUE(QTest::qWaitFor([&] { return tooltip(0) == qtTrId("preyhuntingtask_widget_tooltip_inactive"); }))
            << tooltip(0).toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return tooltip(1).endsWith(qtTrId("preyhuntingtask_widget_tooltip_click_widget"));
        })) << tooltip(1).toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return tooltip(2) == qtTrId("preyhuntingtask_widget_tooltip_exhausted"); }))
            << tooltip(2).toStdString();
    }

    static std::unique_ptr<orvan::test::TStandinLiveSession> s_pLive;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremium;
    game::TGameActionRouter m_Router;
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
    std::map<W, QString> m_Captions;
    // Each widget item's height when its sidebar took it in.
    std::map<const QQuickItem*, int> m_OpeningHeights;
    TSidebarLog m_Log;
    std::shared_ptr<game::TGameserverGameSession> m_pSession;
};

std::unique_ptr<orvan::test::TStandinLiveSession> SidebarLayoutLogin::s_pLive;

TEST_P(SidebarLayoutLogin, theStoredKindComesBackAtEachLoginAsTheLayoutRuleSays)
{
    if (GetParam().m_Outcome == EOutcome::ShareLowSidebars) {
        ASSERT_TRUE(resizeWindow(1200, lowWindowHeight));
    }
    storeLayoutOfTheKind();
    // The second login finds the files the first session left: the session
    // stored its layout, which drops what could not open.
    bool listed = true;
    for (const char* which : {"first login", "second login"}) {
        SCOPED_TRACE(which);
        login();
        if (HasFatalFailure())
            return;
        expectThePreySlots();
        expectTheKindAsTheLayoutRuleSays(listed);
        storeTheLayout();
        logout();
        const TLayout stored = storedLists(layoutFile());
        switch (GetParam().m_Outcome) {
        case EOutcome::Opens:
        case EOutcome::ShareLowSidebars:
            // What the sidebars closed for room stays in the character's file.
            EXPECT_EQ(stored, asStored(layoutLists(GetParam())));
            break;
        case EOutcome::NeedsPremium:
        case EOutcome::WaitsForItsContainer:
            EXPECT_EQ(stored, TLayout{{}});
            listed = false;
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, SidebarLayoutLogin, ::testing::ValuesIn(kindCases),
                         [](const ::testing::TestParamInfo<TKindCase>& info) {
                             return std::string(info.param.m_Name);
                         });

// A window too narrow for the stored sidebars opens the first right one only;
// the character's file keeps every other sidebar's list through the
// session's stores, the player is told once of each sidebar left closed,
// and the next login with room opens them all.
class SidebarLayoutNarrowLogin : public SidebarLayoutLogin
{
protected:
    void resizeWidth(int width) { ASSERT_TRUE(resizeWindow(width, 800)); }
    QStringList toldNotOpened() const { return toldAfter("sidebar_right_not_opened_for_room", QStringLiteral("%2")); }
};

TEST_P(SidebarLayoutNarrowLogin, theSidebarsWithoutRoomStayInTheFileUntilALoginWithRoom)
{
    const TLayout lists = layoutLists(GetParam());
    ASSERT_EQ(lists.size(), 4);
    // Four sidebars need 240 + 4 x 176 = 944 pixels.
    resizeWidth(900);
    storeLayoutOfTheKind();
    login();
    if (HasFatalFailure())
        return;
    EXPECT_EQ(m_pSidebars->sidebarCount(TSidebarManager::RIGHT), 1);
    EXPECT_EQ(m_pSidebars->sidebarCount(TSidebarManager::LEFT), 0);
    const QStringList expectedTold{qtTrId("sidebar_right_not_opened_for_room").arg(2).arg(lists[1].size()),
                                   qtTrId("sidebar_left_not_opened_for_room").arg(1).arg(lists[2].size()),
                                   qtTrId("sidebar_left_not_opened_for_room").arg(2).arg(lists[3].size())};
    EXPECT_EQ(toldNotOpened(), expectedTold);
    // The store after the restore and a later one keep every list, those
    // of the sidebars not opened as the file gave them.
    storeTheLayout();
    EXPECT_EQ(toldNotOpened(), expectedTold);
    logout();
    TLayout kept = lists;
    kept[0] = asStored(TLayout{lists[0]}).front();
    EXPECT_EQ(storedLists(layoutFile()), kept);

    resizeWidth(1200);
    login();
    if (HasFatalFailure())
        return;
    EXPECT_EQ(m_pSidebars->sidebarCount(TSidebarManager::RIGHT), 2);
    EXPECT_EQ(m_pSidebars->sidebarCount(TSidebarManager::LEFT), 2);
    EXPECT_TRUE(toldNotOpened().isEmpty());
    // The top widget of each list opens in its sidebar.
    for (int list = 0; list < lists.size(); ++list) {
        const TSidebarWidgetControllerBase* pTop = shownWidget(lists[list].front());
        ASSERT_NE(pTop, nullptr) << list;
        EXPECT_EQ(pTop->parentSidebarId(), sidebarOfList(GetParam(), list));
    }
    storeTheLayout();
    logout();
    EXPECT_EQ(storedLists(layoutFile()), asStored(lists));
}

INSTANTIATE_TEST_SUITE_P(
    FourSidebars, SidebarLayoutNarrowLogin,
    ::testing::Values(TKindCase{"everyKindOnFourSidebars", W::Skills, 0, false, EOutcome::ShareLowSidebars, 2, 2}),
    [](const ::testing::TestParamInfo<TKindCase>& info) { return std::string(info.param.m_Name); });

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
