// The cyclopedia's bestiary and charm tabs and the dialog's navigation over
// them, on the real pages: the session's race, charm and tracker storages
// are filled as the replies fill them, and the requests are read from the
// handlers' send signals.

#include "common/idtranslator.h"
#include "graphicsdialogtest.h"
#include "support/logcapture.h"

#include "analysers/itempricestorage.h"
#include "appearances/appearancesmanager.h"
#include "chat/chatcolors.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "creatures/appearanceinstancefactory.h"
#include "cyclopedia/bestiarytrackerprotocolmessagehandler.h"
#include "cyclopedia/creaturetrackerstorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/monsterbonuseffectstorage.h"
#include "cyclopedia/monsterracestorage.h"
#include "cyclopediaui/bestiaryqmldata.h"
#include "cyclopediaui/cyclopediadialogcontroller.h"
#include "cyclopediaui/monsterbonuseffectsdialogcontroller.h"
#include "cyclopediaui/monsterdialogcontroller.h"
#include "game/playerdata.h"
#include "game/premiumtimestorage.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "input/containergameactions.h"
#include "input/dialoggameactions.h"
#include "input/mapgameactions.h"
#include "instances/appearanceinstance.h"
#include "instances/outfitappearanceinstance.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameclient_stash.pb.h"
#include "qmlservices/imageproviders.h"
#include "qmlservices/texthelperqmlservice.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"
#include "sidebarpanels/sidebarbuttoncontrollers.h"
#include "staticdata/staticdata.h"
#include "support/appearancetypebuilder.h"
#include "support/characterconfiguration.h"
#include "support/fakegamesession.h"
#include "support/generatedrendering.h"
#include "support/settableclockservice.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <functional>
#include <tuple>

namespace orvan::gamewindow::test {
namespace {

using cyclopedia::TMonsterBonusEffect;
using cyclopedia::TMonsterClassificationSummary;
using cyclopedia::TMonsterRace;
namespace pp = orvan::protobuf::protocol;

// Makes a race whose name and kills follow from its id, so raceOf(17) is "race 17" with 170 kills
// and two races are told apart in a failed check. The stage number is cast to the unlock state
// without a range check. The default of 4 is the stage the race objects report as fully unlocked,
// so tests that need a partly known race must pass a lower one.
TMonsterRace raceOf(cyclopedia::TMonsterRaceID id, int stage = 4)
{
    TMonsterRace race;
    race.raceId = id;
    race.displayName = QStringLiteral("race %1").arg(id);
    race.unlockState = cyclopedia::EMonsterUnlockState(stage);
    race.totalKills = 10u * id;
    return race;
}

// Makes a charm from the fields that the tabs read. cost is what a locked charm takes in points,
// clearCost the gold for taking it off a race, and assignedRace 0 stands for a charm on no race.
// For example charmOf(6, "six", 10, true, 500, 33) is unlocked, sits on race 33 and costs 500 gold
// to remove. The description stays at its default and is set by the one test that shows it.
TMonsterBonusEffect charmOf(std::uint8_t id, QString name, std::uint16_t cost, bool unlocked,
                            std::uint32_t clearCost = 0, cyclopedia::TMonsterRaceID assignedRace = 0)
{
    TMonsterBonusEffect charm;
    charm.id = id;
    charm.name = std::move(name);
    charm.cost = cost;
    charm.unlocked = unlocked ? 1 : 0;
    charm.clearCost = clearCost;
    charm.assignedRace = assignedRace;
    return charm;
}

// The fixture holds a real dialog over a fake session. A test writes to the session's storages as
// if a reply had come in, drives the dialog or one of its tabs, and then reads two records:
// m_Requests for what would go to the server and m_Published for the game actions. Both records
// grow through the whole test, so a check on their full content needs a clear() just before the
// step it is about.
class Bestiary : public TGraphicsDialogTest
{
protected:
    // The order matters here: the session gets its storages and handlers first, then the recording
    // lambdas are connected, and only then is the dialog built and given the session. Anything the
    // dialog asks for on receiving the session is therefore already recorded, and it finds the
    // storages in place.
    void SetUp() override
    {
        TDialogTest::SetUp();
        ASSERT_TRUE(resizeWindow(1000, 700));
        orvan::shared::registerImageProviders(*m_pEngine);
        // Qt can carry this shared pointer through a queued connection or keep it in a signal spy
        // only if it knows the type, so it is registered before any signal with such an argument
        // is used.
        qRegisterMetaType<std::shared_ptr<input::IGameAction>>();
        // The generated pictures stand in for the game's graphics and need the engine and window
        // that the base set-up made. A failure is reported as text, and the assertion stops the
        // set-up before a test could run without pictures.
        m_pRendering = std::make_unique<orvan::test::TGeneratedRendering>(*m_pEngine, *m_pWindow);
        ASSERT_TRUE(m_pRendering->error().isEmpty()) << m_pRendering->error().toStdString();

        m_pSession->playerData = std::make_shared<orvan::game::TPlayerData>();
        m_pSession->cyclopediaMapStorage = std::make_shared<cyclopedia::TCyclopediaMapStorage>();
        // The handler and the session share one map storage. The button test emits raids on the
        // session's storage, so both have to be the same object.
        m_pSession->cyclopediaProtocolMessageHandler =
            std::make_shared<cyclopedia::TCyclopediaProtocolMessageHandler>(m_pSession->cyclopediaMapStorage);
        m_pSession->monsterRaceStorage = std::make_shared<cyclopedia::TMonsterRaceStorage>();
        m_pSession->monsterBonusEffectStorage = std::make_shared<cyclopedia::TMonsterBonusEffectStorage>();
        m_pSession->creatureTrackerStorage = std::make_shared<cyclopedia::TCreatureTrackerStorage>();
        m_pSession->bestiaryTrackerProtocolMessageHandler =
            std::make_shared<cyclopedia::TBestiaryTrackerProtocolMessageHandler>(m_pSession->creatureTrackerStorage);

        // A plain pointer is enough for the connections below, because the session keeps the
        // handler alive for as long as the fixture lives.
        const auto pHandler = m_pSession->cyclopediaProtocolMessageHandler.get();
        QObject::connect(pHandler, &cyclopedia::TCyclopediaProtocolMessageHandler::sendOpenMonsterCyclopedia,
                         [this](const pp::GameclientMessageOpenMonsterCyclopedia&) { m_Requests << "overview"; });
        // One message serves two kinds of request, which are recorded as different texts. Race ids
        // win over a classification: ids 3 and 5 give "races 3,5", no ids with "class20" give
        // "classification class20". A message with neither is recorded as "races " with nothing
        // after it, so that a search without a match is still visible.
        QObject::connect(pHandler, &cyclopedia::TCyclopediaProtocolMessageHandler::sendOpenMonsterCyclopediaMonsters,
                         [this](const pp::GameclientMessageOpenMonsterCyclopediaMonsters& request) {
                             QStringList ids;
                             for (auto id : request.race_ids())
                                 ids << QString::number(id);
                             m_Requests << (request.race_ids_size() > 0 || request.classification().empty()
                                                ? "races " + ids.join(',')
                                                : "classification " + QString::fromStdString(request.classification()));
                         });
        QObject::connect(pHandler, &cyclopedia::TCyclopediaProtocolMessageHandler::sendOpenMonsterCyclopediaRace,
                         [this](const pp::GameclientMessageOpenMonsterCyclopediaRace& request) {
                             m_Requests << QStringLiteral("race %1").arg(request.race_id());
                         });
        // The action is recorded as its number. In the tests' expectations 0 unlocks a charm, 1
        // assigns it to the race given and 2 takes it off, with race 0 for the two that name no
        // race.
        QObject::connect(pHandler, &cyclopedia::TCyclopediaProtocolMessageHandler::sendMonsterBonusEffectAction,
                         [this](const pp::GameclientMessageMonsterBonusEffectAction& request) {
                             m_Requests << QStringLiteral("charm %1 action %2 race %3")
                                               .arg(request.bonus_effect_id())
                                               .arg(int(request.action()))
                                               .arg(request.race_id());
                         });
        QObject::connect(m_pSession->bestiaryTrackerProtocolMessageHandler.get(),
                         &cyclopedia::TBestiaryTrackerProtocolMessageHandler::sendTrackBestiaryRace,
                         [this](const pp::GameclientMessageTrackBestiaryRace& request) {
                             // The tracked flag turns into a number in the text, so "track 5 1"
                             // starts tracking race 5 and "track 5 0" stops it.
                             m_Requests << QStringLiteral("track %1 %2").arg(request.race_id()).arg(request.tracked());
                         });

        // The three null arguments are services that these tests do without; one test later hands
        // in a premium time storage through its setter.
        m_pDialog = std::make_unique<TCyclopediaDialogController>(m_pEngine.get(), root(), nullptr, nullptr, nullptr);
        QObject::connect(m_pDialog.get(), &TCyclopediaDialogController::publishGameAction,
                         [this](std::shared_ptr<input::IGameAction> pAction) { m_Published.push_back(pAction); });
        m_pDialog->setGameSession(m_pSession);
    }

    // The dialog goes first, while the engine and the window are still there. Items released with
    // deleteLater() are destroyed only when their event is delivered, and no event loop runs here,
    // so the deferred deletions are sent by hand before the base takes its part down. The
    // rendering is released last, after the base.
    void TearDown() override
    {
        m_pDialog.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TDialogTest::TearDown();
        m_pRendering.reset();
    }

    TMonsterDialogController& monsters() const { return *m_pDialog->monstersDialogController(); }
    TMonsterBonusEffectsDialogController& charms() const { return *m_pDialog->bonusEffectsDialogController(); }
    cyclopedia::TMonsterRaceStorage& races() const { return *m_pSession->monsterRaceStorage; }
    cyclopedia::TMonsterBonusEffectStorage& effects() const { return *m_pSession->monsterBonusEffectStorage; }

    // Opens the dialog by the game action that the rest of the client uses, not by a direct tab
    // switch. The selectors seen in these tests are 1 for the monsters, 2 for the character pages,
    // 3 for the charms and 5 for the houses. With selector 1 a value other than 0 names a race to
    // open, so open(1, 7) goes to race 7.
    void open(qint32 selector, qint32 value = 0)
    {
        m_pDialog->handleGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(selector, value));
    }
    // Fills the overview with class00, class01 and so on. The number is padded to two digits so
    // that sorting by name and sorting by number agree; with more than 100 classes "class100"
    // would fall between "class10" and "class11".
    void setClassifications(int count)
    {
        std::vector<TMonsterClassificationSummary> summaries;
        for (int i = 0; i < count; ++i)
            summaries.push_back({QStringLiteral("class%1").arg(i, 2, 10, QLatin1Char('0')), 10, 3});
        races().setClassificationSummaries(summaries);
    }
    // Stores a race list as a reply would, with consecutive ids from firstId and all races at the
    // default stage. An empty classification stands for the answer to a search.
    // setRaceList("class01", 31) gives the races 1 to 31.
    void setRaceList(const QString& classification, int count, int firstId = 1)
    {
        std::vector<TMonsterRace> list;
        for (int i = 0; i < count; ++i)
            list.push_back(raceOf(cyclopedia::TMonsterRaceID(firstId + i)));
        races().setMonsterClassificationMonsters(classification, list);
    }
    // Reads the objects through their Qt properties, which is the way the pages see them, and
    // keeps their order. A property that does not exist yields an empty string here, not an error,
    // so a mistyped name shows up as a list of empty texts.
    QStringList names(const QList<QObject*>& objects, const char* property = "name") const
    {
        QStringList result;
        for (QObject* pObject : objects)
            result << pObject->property(property).toString();
        return result;
    }
    TQmlMonsterRace* single() const { return monsters().singleMonster(); }
    // Picks the balance requests out of all published actions and keeps their order. Other kinds
    // of action are skipped, so a test can check the order of the balances without knowing what
    // else was published in between.
    std::vector<qint32> balancesAsked() const
    {
        std::vector<qint32> resources;
        for (const auto& pAction : m_Published)
            if (const auto* p = dynamic_cast<const input::TGameActionRequestResourceBalance*>(pAction.get()))
                resources.push_back(p->getValue());
        return resources;
    }

    std::unique_ptr<orvan::test::TGeneratedRendering> m_pRendering;
    // Made together with the fixture, so that it exists before the set-up fills it. Tests may
    // exchange single parts of it later, as they do with the appearances and the character
    // configuration.
    std::shared_ptr<testsupport::TFakeGameSession> m_pSession = std::make_shared<testsupport::TFakeGameSession>();
    std::unique_ptr<TCyclopediaDialogController> m_pDialog;
    // Shared ownership keeps the actions alive after the signal has returned, so a test can cast
    // and read them at any later point.
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
    QStringList m_Requests;
};

// ---- the dialog ----------------------------------------------------------

// The boss slots keep no state of their own: leaving them pushes their
// context, and back returns to them with it.
TEST_F(Bestiary, backReturnsToTheBossSlotsWithTheirOwnContext)
{
    // Starting on the monsters tab matters for the count below: leaving it pushes one context, and
    // leaving the boss slots pushes the second.
    open(1);
    m_pDialog->requestTabSwitch(TCyclopediaDialogController::BossSlots);
    ASSERT_EQ(m_pDialog->dialogTab(), TCyclopediaDialogController::BossSlots);
    m_pDialog->requestTabSwitch(TCyclopediaDialogController::Monsters);
    ASSERT_EQ(m_pDialog->backlog().size(), 2u);
    EXPECT_TRUE(std::holds_alternative<TBossSlotsCyclopediaContext>(m_pDialog->backlog().back()));

    // The spy is created after both pushes, so the one signal it counts comes from going back
    // alone.
    QSignalSpy backlogChanged(m_pDialog.get(), &TCyclopediaDialogController::navigationBacklogChanged);
    m_pDialog->requestBack();
    EXPECT_EQ(m_pDialog->dialogTab(), TCyclopediaDialogController::BossSlots);
    EXPECT_EQ(backlogChanged.count(), 1) << "the context was taken";
    EXPECT_EQ(m_pDialog->backlog().size(), 1u);
}

// Walks monsters, charms, monsters and then back twice. Each context has to bring back what its
// tab showed when it was left, so the test changes a tab's state after leaving it: a value that is
// right after going back can then only have come from the context.
TEST_F(Bestiary, tabBarSwitchesAndBackRestoresEachEarlierTabOnce)
{
    open(1);
    ASSERT_EQ(m_pDialog->dialogTab(), TCyclopediaDialogController::Monsters);
    // With fifteen classifications to a page, 31 make three pages, so page 2 exists and differs
    // from the page shown at first.
    setClassifications(31);
    monsters().requestClassificationPageSwitch(2);
    ASSERT_EQ(monsters().monsterClassificationCurrentPage(), 2);

    QSignalSpy backlogChanged(m_pDialog.get(), &TCyclopediaDialogController::navigationBacklogChanged);
    m_pDialog->requestTabSwitch(TCyclopediaDialogController::BonusEffects);
    charms().setTemporarySelectedMonsterIndex(4);
    m_pDialog->requestTabSwitch(TCyclopediaDialogController::Monsters);
    // Overwrites the index after the charms tab was left with 4. If going back did not restore the
    // context, the later check would find this 0.
    charms().setTemporarySelectedMonsterIndex(0);
    ASSERT_EQ(m_pDialog->backlog().size(), 2u);
    EXPECT_EQ(backlogChanged.count(), 2);
    // The front of the backlog is the oldest context, the one from the monsters tab left on page
    // 2. The back is the next one to be taken.
    EXPECT_EQ(std::get<TMonsterInfoCyclopediaContext>(m_pDialog->backlog().front()).classificationPage, 2);

    // The same tab again changes nothing; an unchanged context is not pushed
    // twice in a row.
    m_pDialog->requestTabSwitch(TCyclopediaDialogController::Monsters);
    EXPECT_EQ(m_pDialog->backlog().size(), 2u);
    // Pushes the very context that is on top already. The signal count stays at 2, which covers
    // both this call and the switch to the tab that was open anyway.
    m_pDialog->pushContext(m_pDialog->backlog().back());
    EXPECT_EQ(backlogChanged.count(), 2);

    m_pDialog->requestBack();
    EXPECT_EQ(m_pDialog->dialogTab(), TCyclopediaDialogController::BonusEffects);
    EXPECT_EQ(charms().temporarySelectedMonsterIndex(), 4);
    // Moves the monsters tab, which is not on screen at this point, away from page 2, so that the
    // second step back has something to restore.
    monsters().requestClassificationPageSwitch(1);
    m_pDialog->requestBack();
    EXPECT_EQ(m_pDialog->dialogTab(), TCyclopediaDialogController::Monsters);
    EXPECT_EQ(monsters().monsterClassificationCurrentPage(), 2);
    EXPECT_FALSE(m_pDialog->backPossible());

    // An empty backlog: back does nothing.
    backlogChanged.clear();
    m_pDialog->requestBack();
    EXPECT_EQ(backlogChanged.count(), 0);
    EXPECT_EQ(m_pDialog->dialogTab(), TCyclopediaDialogController::Monsters);

    // A tab given another tab's context refuses it.
    EXPECT_THROW(monsters().restoreContext(TBossSlotsCyclopediaContext{}), std::invalid_argument);
    // The context is a variant with one alternative per kind of tab. A tab handed the wrong
    // alternative throws, so mixing up tab and context surfaces at once and does not leave a half
    // restored page.
    EXPECT_THROW(charms().restoreContext(TMonsterInfoCyclopediaContext{}), std::invalid_argument);
    EXPECT_TRUE(noQmlWarnings());
}

// Opening a race while another tab is shown is a navigation like a click on the tab bar: the tab
// left behind goes into the backlog. It also makes a new page and asks for the balances and the
// race.
TEST_F(Bestiary, openingARaceFromAnotherTabPushesItAndAsksTheBalancesFirst)
{
    open(3);
    ASSERT_EQ(m_pDialog->dialogTab(), TCyclopediaDialogController::BonusEffects);
    // A QPointer turns null when its item is destroyed. This is how the test tells a page made
    // anew from the old one being reused, without comparing addresses that could be handed out
    // twice.
    QPointer<QQuickItem> pFirstPage = m_pDialog->dialogItem();
    ASSERT_TRUE(pFirstPage);
    // Opening the charms tab has left its own actions and requests in both records. They are
    // dropped so that the exact list of balances below belongs to opening the race.
    m_Published.clear();
    m_Requests.clear();

    open(1, 7);
    EXPECT_EQ(m_pDialog->dialogTab(), TCyclopediaDialogController::Monsters);
    ASSERT_EQ(m_pDialog->backlog().size(), 1u);
    // The context is identified by its place in the variant, counted from 0. Reordering the
    // alternatives of TCyclopediaDialogContext would break this check although the navigation
    // still worked.
    EXPECT_EQ(m_pDialog->backlog().back().index(), 2u) << "the charms tab's context";
    EXPECT_EQ(balancesAsked(), (std::vector<qint32>{30, 0, 1}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pFirstPage.isNull(); })) << "the page is made anew";
    EXPECT_TRUE(m_pDialog->dialogItem());
    EXPECT_EQ(m_Requests.last(), QStringLiteral("race 7"));

    // The character pages' selector opens their tab.
    open(2);
    EXPECT_EQ(m_pDialog->dialogTab(), TCyclopediaDialogController::CharacterInfo);
    EXPECT_TRUE(m_pDialog->dialogItem());
    // The houses' selector opens its tab, also in a session without houses.
    open(5);
    EXPECT_EQ(m_pDialog->dialogTab(), TCyclopediaDialogController::Houses);
    EXPECT_TRUE(noQmlWarnings());
}

// Three ways of closing are compared: the server's request, the dialog's own close request and the
// general close of any dialog. The first one clears the loaded races, charms and points but leaves
// the way back; the player's own request also empties the backlog.
TEST_F(Bestiary, closingDropsTheRaceDetailsAndCharmsButKeepsTheBacklogUnlessAsked)
{
    open(1);
    // Switching the tab leaves one context in the backlog. Without it the later check that going
    // back is still possible would have nothing to find.
    m_pDialog->requestTabSwitch(TCyclopediaDialogController::BonusEffects);
    setRaceList(QStringLiteral("class00"), 3);
    effects().setBonusEffects({charmOf(1, QStringLiteral("a"), 10, true)});
    effects().setBonusPoints(50);

    // The server's request to close keeps the way back.
    emit m_pSession->cyclopediaProtocolMessageHandler->requestCloseCyclopediaDialog();
    EXPECT_EQ(m_pDialog->dialogTab(), TCyclopediaDialogController::NoTabInitialState);
    EXPECT_FALSE(m_pDialog->dialogItem());
    // The storages belong to the session and outlive the dialog's pages, so closing has to empty
    // them explicitly. Opening again then starts from new replies and not from old details.
    EXPECT_TRUE(races().monsterRaces().empty());
    EXPECT_TRUE(effects().bonusEffects().empty());
    EXPECT_EQ(effects().bonusPoints(), 0);
    EXPECT_TRUE(m_pDialog->backPossible());

    open(3);
    m_pDialog->requestClose();
    EXPECT_FALSE(m_pDialog->backPossible());

    // Closed the way the dialog stack closes any dialog, it forgets the same.
    open(3);
    effects().setBonusEffects({charmOf(1, QStringLiteral("a"), 10, true)});
    QSignalSpy closed(m_pDialog.get(), &TDialogControllerBase::dialogClosed);
    // The call goes through the base type, as code that knows only dialogs in general would make
    // it. It has to reach the same clean-up as the cyclopedia's own way of closing and also report
    // dialogClosed once.
    static_cast<TDialogControllerBase&>(*m_pDialog).close();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(m_pDialog->dialogTab(), TCyclopediaDialogController::NoTabInitialState);
    EXPECT_FALSE(m_pDialog->dialogItem());
    EXPECT_TRUE(effects().bonusEffects().empty());
}

// A balance is offered to the page as several texts in one string, from the full number down to
// the shortest form, and the page shows one that fits its width.
TEST_F(Bestiary, balancesRenderEveryLengthLongestFirst)
{
    // Qt's text items treat U+009C as the separator between alternative texts and take the first
    // that fits when eliding. This is why the order is longest first: a short form in front would
    // be chosen even where there is room for the full number.
    const QChar st(0x9c);
    // The short forms begin at 1,000 and those with kk at 1,000,000, so 999 has one form, 1000 has
    // three and a million has five. The thousands are cut and not rounded: -1500 becomes "-1 k",
    // not "-2 k". The sign stands in each form, and a plus appears only when it is asked for.
    struct
    {
        qint32 value;
        bool plus;
        QString expected;
    } cases[] = {
        {999, false, QStringLiteral("999")},
        {1000, false, QStringLiteral("1,000") + st + "1 k" + st + "1k"},
        {-1500, false, QStringLiteral("-1,500") + st + "-1 k" + st + "-1k"},
        {1500, true, QStringLiteral("+1,500") + st + "+1 k" + st + "+1k"},
        {-1000000, false, QStringLiteral("-1,000,000") + st + "-1,000 k" + st + "-1,000k" + st + "-1 kk" + st + "-1kk"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TCyclopediaDialogController::lengthVariantString(c.value, c.plus), c.expected) << c.value;

    QSignalSpy pointsChanged(m_pDialog.get(), &TCyclopediaDialogController::monsterBonusPointsChanged);
    effects().setBonusPoints(-1500);
    EXPECT_EQ(pointsChanged.count(), 1);
    EXPECT_EQ(m_pDialog->monsterBonusPointsString(), cases[2].expected);
    // 600 in the bank and 400 carried make 1000, the smallest total with short forms, so the
    // expected text is the one of the second case above.
    m_pSession->playerData->setBankGold(600);
    m_pSession->playerData->setInventoryGold(400);
    EXPECT_EQ(m_pDialog->totalGoldBalance(), 1000u);
    EXPECT_EQ(m_pDialog->totalGoldBalanceString(), cases[1].expected);
    // The two balances the balance view lists, each on its own, grouped.
    m_pSession->playerData->setBankGold(1234567);
    // These two are plain grouped numbers without shorter variants, unlike the total. The bank
    // amount was just replaced while the carried 400 stayed, which shows that neither is mixed
    // into the other.
    EXPECT_EQ(m_pDialog->property("bankGoldBalanceString").toString(), "1,234,567");
    EXPECT_EQ(m_pDialog->property("inventoryGoldBalanceString").toString(), "400");

    // Without a session the two kinds of balance differ: the charm points fall back to "0", while
    // each gold balance says that it is unknown.
    m_pDialog->setGameSession(nullptr);
    EXPECT_EQ(m_pDialog->monsterBonusPointsString(), QStringLiteral("0"));
    EXPECT_EQ(m_pDialog->totalGoldBalanceString(), qtTrId("dummy_unknown"));
    EXPECT_EQ(m_pDialog->property("bankGoldBalanceString").toString(), qtTrId("dummy_unknown"));
    EXPECT_EQ(m_pDialog->property("inventoryGoldBalanceString").toString(), qtTrId("dummy_unknown"));
}

// ---- the button ------------------------------------------------------------

// The highlight timer's end puts the light out and forgets the reason, so a
// later click opens the cyclopedia's first tab.
TEST_F(Bestiary, theHighlightTimersEndForgetsTheReason)
{
    // The timer runs ten minutes; its end is called as the timer would.
    struct TButton : TCyclopediaButtonController
    {
        using TCyclopediaButtonController::onHighlightTimeout;
    };
    // The derived type does nothing but make onHighlightTimeout callable from the test. The button
    // gets no session, so the new details are reported to it by a direct call.
    TButton button;
    std::vector<std::shared_ptr<input::IGameAction>> published;
    QObject::connect(&button, &TSidebarButtonControllerBase::publishGameAction,
                     [&](std::shared_ptr<input::IGameAction> pAction) { published.push_back(pAction); });
    button.onMonsterCyclopediaNewDetailsMessage(12);
    ASSERT_TRUE(button.highlighted());
    QSignalSpy changed(&button, &TSidebarButtonControllerBase::changed);
    button.onHighlightTimeout(false);
    EXPECT_FALSE(button.highlighted());
    EXPECT_GE(changed.count(), 1);
    // The reason is a variant whose first alternative means that there is none. Checking it as
    // well as the light matters, because a reason left behind would still steer the next click.
    EXPECT_EQ(button.highlightReason().index(), 0u);
    button.onCyclopediaButtonClicked();
    ASSERT_EQ(published.size(), 1u);
    const auto* pOpen = dynamic_cast<const input::TGameActionOpenCyclopedia*>(published[0].get());
    ASSERT_TRUE(pOpen);
    EXPECT_EQ(pOpen->getTab(), 0);
    EXPECT_EQ(pOpen->getValue(), 0);
}

// Each source of a highlight is reported through the signal that the session's handler or storage
// emits, and the click that follows has to publish an open action aimed at that source: the race
// for new details, the place for a raid.
TEST_F(Bestiary, theButtonLightsForNewDetailsAndRaidsAndItsClickOpensTheReason)
{
    TCyclopediaButtonController button;
    button.connectToGameSession(m_pSession);
    std::vector<std::shared_ptr<input::IGameAction>> published;
    QObject::connect(&button, &TSidebarButtonControllerBase::publishGameAction,
                     [&](std::shared_ptr<input::IGameAction> pAction) { published.push_back(pAction); });
    const worldmap::TWorldMapCoordinate raid(1000, 1010, 7);
    // The first row reports nothing and so checks the plain click, which opens selector 0. New
    // details carry race 12 as the value under selector 1, and raids carry their coordinate under
    // selector 4. Only the imminent raid brings a scale of its own.
    struct
    {
        const char* what;
        std::function<void()> report;
        qint32 selector;
        qint32 value;
        worldmap::TWorldMapCoordinate at;
        float scale; // NaN: left at its default
    } cases[] = {
        {"nothing", [] {}, 0, 0, {0, 0, 0}, NAN},
        {"new details",
         [&] { emit m_pSession->cyclopediaProtocolMessageHandler->monsterCyclopediaNewDetailsForMonster(12); },
         1,
         12,
         {0, 0, 0},
         NAN},
        {"an active raid", [&] { emit m_pSession->cyclopediaMapStorage->activeRaidAdded(raid); }, 4, 0, raid, NAN},
        {"an imminent raid", [&] { emit m_pSession->cyclopediaMapStorage->imminentRaidAnnouncement(raid, 0.0625f); }, 4,
         0, raid, 0.0625f},
    };
    for (const auto& c : cases) {
        published.clear();
        c.report();
        EXPECT_EQ(button.highlighted(), c.selector != 0) << c.what;
        button.onCyclopediaButtonClicked();
        ASSERT_EQ(published.size(), 1u) << c.what;
        const auto* pOpen = dynamic_cast<const input::TGameActionOpenCyclopedia*>(published[0].get());
        ASSERT_TRUE(pOpen) << c.what;
        EXPECT_EQ(pOpen->getTab(), c.selector) << c.what;
        EXPECT_EQ(pOpen->getValue(), c.value) << c.what;
        EXPECT_EQ(pOpen->getCoordinate(), c.at) << c.what;
        // NaN is unequal to itself, so the scale cannot be compared directly. First both sides
        // must agree on whether it is NaN, and only a real number such as 0.0625 is compared
        // afterwards.
        EXPECT_EQ(std::isnan(pOpen->getFloatValue()), std::isnan(c.scale)) << c.what;
        if (!std::isnan(c.scale))
            EXPECT_FLOAT_EQ(pOpen->getFloatValue(), c.scale) << c.what;
        // The click uses up the highlight and its reason. The next row therefore starts with a
        // dark button, and the rows do not depend on each other.
        EXPECT_FALSE(button.highlighted()) << c.what;
        EXPECT_EQ(button.highlightReason().index(), 0u) << c.what;
    }

    // The timer's end and a session change each put the light out.
    for (const auto& end : std::vector<std::function<void()>>{[&] { button.onHighlightCyclopediaButtonEnds(); },
                                                              [&] { button.connectToGameSession(nullptr); }}) {
        button.onMonsterCyclopediaNewDetailsMessage(3);
        ASSERT_TRUE(button.highlighted());
        QSignalSpy changed(&button, &TSidebarButtonControllerBase::changed);
        end();
        EXPECT_FALSE(button.highlighted());
        // At least one signal is required and not exactly one, since putting the light out and
        // dropping the reason may each report a change.
        EXPECT_GE(changed.count(), 1);
        EXPECT_EQ(button.highlightReason().index(), 0u);
    }
}

// ---- the monsters tab --------------------------------------------------------

TEST_F(Bestiary, classificationsPageByFifteen)
{
    open(1);
    EXPECT_TRUE(m_Requests.contains(QStringLiteral("overview")));
    // 31 is chosen to leave a last page with a single entry: 15 on page 1, 15 on page 2 and
    // class30 alone on page 3.
    setClassifications(31);
    EXPECT_EQ(monsters().dialogState(), TMonsterDialogController::MonsterClassification);
    EXPECT_EQ(monsters().monsterClassificationTotalPages(), 3);
    EXPECT_EQ(monsters().monsterClassificationCurrentPage(), 1);
    EXPECT_EQ(monsters().monsterClassificationSummary().size(), 15);

    monsters().requestClassificationPageSwitch(3);
    EXPECT_EQ(names(monsters().monsterClassificationSummary()), QStringList{QStringLiteral("class30")});
    // One page past the end and the page before the first are both tried. The summary becomes
    // empty, yet the current page stays at 3, so page number and shown entries do not match until
    // a valid page is requested.
    for (int outside : {4, 0}) {
        monsters().requestClassificationPageSwitch(outside);
        EXPECT_TRUE(monsters().monsterClassificationSummary().isEmpty()) << outside;
        EXPECT_EQ(monsters().monsterClassificationCurrentPage(), 3) << outside;
    }

    // The page shows on screen.
    monsters().requestClassificationPageSwitch(2);
    QQuickItem* pPage = findItem(m_pDialog->dialogItem(), QStringLiteral("monsterDialog"));
    ASSERT_TRUE(pPage);
    // Page 2 holds class15 to class29. The items are created over later frames, so the test waits
    // for the last of them before it looks for class20 and clicks it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return findItem(pPage, QStringLiteral("classification_class29")) != nullptr; }));
    QQuickItem* pCell = findItem(pPage, QStringLiteral("classification_class20"));
    ASSERT_TRUE(pCell);
    clickItem(pCell);
    EXPECT_EQ(m_Requests.last(), QStringLiteral("classification class20"));
    EXPECT_TRUE(noQmlWarnings());
}

// Follows a search from the request over the reply to a single race and back. A context does not
// hold the races themselves but what is needed to ask again: the search text or the
// classification, and the page to show once the new list has come in.
TEST_F(Bestiary, aSearchAndGoingBackToItShowsTheCapturedRacePage)
{
    open(1);
    const auto& table = staticdata::monsterTable();
    ASSERT_FALSE(table.empty());
    // The text comes from the table itself, so there is at least one match, and it is put in upper
    // case so that a search which minds the case would fail. The expected ids are gathered in the
    // table's order, which the request has to keep.
    const QString text = table.front().name.left(2).toUpper();
    QStringList expected;
    for (const auto& monster : table)
        if (monster.name.toLower().contains(text.toLower()))
            expected << QString::number(monster.raceId);
    monsters().requestMonsterSearch(text);
    EXPECT_EQ(m_Requests.last(), "races " + expected.join(','));

    // The reply: 20 races, shown on page 2; then one race opened.
    setRaceList(QString(), 20);
    EXPECT_EQ(monsters().dialogState(), TMonsterDialogController::MonsterRaces);
    EXPECT_EQ(monsters().monsterRacesTotalPages(), 2);
    monsters().requestMonsterPageSwitch(2);
    EXPECT_EQ(monsters().monsterRaceSummary().size(), 5);
    // The context is taken on page 2 before a race is opened, so it describes the list and not the
    // single race that is on screen when it is restored.
    const TCyclopediaDialogContext onPage2 = monsters().captureContext();
    monsters().onMonsterRaceClicked(17);
    EXPECT_EQ(m_Requests.last(), QStringLiteral("race 17"));
    // The click only sends the request. The tab moves on to the single race when the details
    // arrive in the storage.
    races().setRaceDetails(raceOf(17));
    EXPECT_EQ(monsters().dialogState(), TMonsterDialogController::SingleMonster);

    m_Requests.clear();
    monsters().restoreContext(onPage2);
    EXPECT_EQ(m_Requests, QStringList{"races " + expected.join(',')}) << "the search is made again";
    // Restoring sent the search but has no races yet; the captured page 2 is applied when this
    // reply comes. With 20 races in the list the page exists.
    setRaceList(QString(), 20);
    EXPECT_EQ(monsters().monsterRacesCurrentPage(), 2);

    // A captured page beyond the new list's pages shows the last page.
    auto beyond = std::get<TMonsterInfoCyclopediaContext>(onPage2);
    // Turns the captured search into a context of a classification by clearing the text and naming
    // class01. The page 5 is out of reach on purpose: the 31 races that follow make three pages,
    // so the tab ends on page 3 with the one race left over.
    beyond.racePage = 5;
    beyond.searchText.clear();
    beyond.classificationIdentifier = QStringLiteral("class01");
    monsters().restoreContext(beyond);
    EXPECT_EQ(m_Requests.last(), QStringLiteral("classification class01"));
    setRaceList(QStringLiteral("class01"), 31);
    EXPECT_EQ(monsters().monsterRacesCurrentPage(), 3);
    EXPECT_EQ(monsters().monsterRaceSummary().size(), 1);

    // A context of a state the tab does not know asks for nothing, keeps the
    // tab as it is, and is logged in the tab's category.
    {
        auto unknown = beyond;
        unknown.state = 7;
        m_Requests.clear();
        QStringList logged;
        {
            // The log is captured only while this object lives, hence the inner block. The
            // messages have to be copied out before the block ends, and the checks on them come
            // after it.
            const orvan::testsupport::TLogCapture log;
            monsters().restoreContext(unknown);
            logged = log.messagesOf(QStringLiteral("orvan.gamewindow.monsterdialog"));
        }
        EXPECT_TRUE(m_Requests.isEmpty());
        EXPECT_EQ(monsters().dialogState(), TMonsterDialogController::MonsterRaces);
        EXPECT_EQ(monsters().monsterRacesCurrentPage(), 3);
        // The size is asserted before the message is read, because first() on an empty list is not
        // allowed.
        ASSERT_EQ(logged.size(), 1);
        EXPECT_EQ(logged.first(), QStringLiteral("A monsters context of the unknown state 7 was ignored"));
    }

    // A race reply the player did not ask for opens that race.
    races().setRaceDetails(raceOf(44));
    EXPECT_EQ(monsters().dialogState(), TMonsterDialogController::SingleMonster);
    EXPECT_EQ(single()->raceID(), 44u);
    EXPECT_TRUE(noQmlWarnings());
}

// Works on the race objects directly, without a page: each is built from a race and turns its
// numbers into the texts, flags and rows that the page binds to.
TEST_F(Bestiary, raceObjectsRenderStagesSensitivitiesAndLoot)
{
    // The stage is one ahead of the number shown: stage 1 reads 0 of 3 and stage 4 reads 3 of 3,
    // while stage 0 is an unknown race. The first details open at stage 2, and only stage 4 counts
    // as fully unlocked.
    struct
    {
        int stage;
        QString unlock;
        bool unknown, details1, full;
    } stages[] = {
        {0, qtTrId("monsters_unknown_data"), true, false, false},
        {1, qtTrId("monsters_unlock_state").arg(0).arg(3).arg(QString()), false, false, false},
        {2, qtTrId("monsters_unlock_state").arg(1).arg(3).arg(QString()), false, true, false},
        {3, qtTrId("monsters_unlock_state").arg(2).arg(3).arg(QString()), false, true, false},
        {4, qtTrId("monsters_unlock_state").arg(3).arg(3).arg(QString()), false, true, true},
    };
    for (const auto& s : stages) {
        TQmlMonsterRace race(raceOf(1, s.stage));
        EXPECT_EQ(race.unlockState(), s.unlock) << s.stage;
        EXPECT_EQ(race.isUnknown(), s.unknown) << s.stage;
        EXPECT_EQ(race.hasDetails1(), s.details1) << s.stage;
        EXPECT_EQ(race.isFullyUnlocked(), s.full) << s.stage;
        // Without summary details: trivial, common, no loot.
        EXPECT_EQ(race.monsterDifficulty(), 1);
        EXPECT_EQ(race.monsterRarityString(), qtTrId("monsters_rarity_tooltip").arg(qtTrId("monsters_rarity_common")));
        EXPECT_TRUE(race.monsterLoot().isEmpty());
    }

    // Sensitivities: the eight rows in their order, the values clamped.
    TMonsterRace race = raceOf(2);
    race.sensitivitiesAndLocations = cyclopedia::TMonsterSensitivitiesAndLocations{};
    // Six elements are given in an order that is not the order of the rows, and two rows get no
    // value at all. This shows that the rows keep their own order and that a missing element still
    // has its row.
    race.sensitivitiesAndLocations->sensitivities = {
        {cyclopedia::EMonsterElement::Fire, 150},  {cyclopedia::EMonsterElement::Earth, -100},
        {cyclopedia::EMonsterElement::Death, 250}, {cyclopedia::EMonsterElement::Energy, -300},
        {cyclopedia::EMonsterElement::Holy, 100},  {cyclopedia::EMonsterElement::Ice, 0}};
    TQmlMonsterRace withSensitivities(race);
    std::vector<std::pair<qint32, double>> fills;
    for (QObject* pObject : withSensitivities.monsterSensitivities()) {
        auto* p = static_cast<TQmlMonsterSensitivity*>(pObject);
        fills.emplace_back(p->damageType(), p->fillPercentage());
    }
    // Read as damage type and filled share. A value of 0 fills a third, 100 two thirds and 150
    // lies halfway from there to full, while -100 fills half of the first third. 250 stops at 1.0,
    // and -300 is expected at the same fill as 0. The first and the last row have no value and
    // stay empty.
    const std::vector<std::pair<qint32, double>> expectedFills = {{0, 0.0},     {2, 0.166665}, {1, 0.83333}, {6, 1.0},
                                                                  {3, 0.33333}, {5, 0.66666},  {4, 0.33333}, {7, 0.0}};
    // Asserted and not just expected, since the loop reads both lists by the same index.
    ASSERT_EQ(fills.size(), expectedFills.size());
    for (std::size_t i = 0; i < fills.size(); ++i) {
        EXPECT_EQ(fills[i].first, expectedFills[i].first) << i;
        EXPECT_NEAR(fills[i].second, expectedFills[i].second, 1e-9) << i;
    }
    // Each revealed row names its value as sent and its class.
    const std::vector<std::tuple<int, const char*, const char*>> readable = {
        {1, "-100", "monsters_sensitivity_healing"}, {2, "150", "monsters_sensitivity_weak"},
        {3, "250", "monsters_sensitivity_weak"},     {4, "-300", "monsters_sensitivity_healing"},
        {5, "100", "monsters_sensitivity_neutral"},  {6, "0", "monsters_sensitivity_immune"}};
    // The text keeps the number as it was sent even where the bar was limited, so 250 and -300
    // appear unchanged. Below 0 the element heals, 0 is immune, 100 is neutral, and 150 and 250
    // are weak.
    for (const auto& [row, value, kind] : readable) {
        auto* pRow = static_cast<TQmlMonsterSensitivity*>(withSensitivities.monsterSensitivities().at(row));
        EXPECT_EQ(
            pRow->readableSensitivity(),
            qtTrId("monsters_sensitivity").arg(pRow->elementName().toLower(), QString::fromLatin1(value), qtTrId(kind)))
            << row;
    }
    // The physical row was not among the values sent, so it says that the data is unknown and does
    // not show a 0, which would read as immune.
    EXPECT_EQ(
        static_cast<TQmlMonsterSensitivity*>(withSensitivities.monsterSensitivities().at(0))->readableSensitivity(),
        qtTrId("monsters_unknown_data"));

    // Loot: a group of 30 fills two rows; one of 1 gets 14 empty cells.
    race.summaryDetails = cyclopedia::TMonsterSummaryDetails{};
    // Thirty entries of one rarity are exactly two rows of fifteen, so this group needs no empty
    // cells. The single rare entry added after it is the other extreme.
    for (int i = 0; i < 30; ++i)
        race.summaryDetails->loot.push_back({std::uint16_t(100 + i), QStringLiteral("loot"),
                                             cyclopedia::ELootDropKind::One, cyclopedia::ELootRarity::Common, false,
                                             nullptr});
    race.summaryDetails->loot.push_back({200, QStringLiteral("rare"), cyclopedia::ELootDropKind::Several,
                                         cyclopedia::ELootRarity::Rare, true, nullptr});
    TQmlMonsterRace withLoot(race);
    // Only rarities with loot get a group, so there are two and not one for each rarity. They are
    // told apart by position here: common first, then rare.
    ASSERT_EQ(withLoot.monsterLoot().size(), 2);
    auto* pCommon = static_cast<TQmlLootOfRarity*>(withLoot.monsterLoot().at(0));
    auto* pRare = static_cast<TQmlLootOfRarity*>(withLoot.monsterLoot().at(1));
    EXPECT_EQ(pCommon->lootRows(), 2);
    EXPECT_EQ(pCommon->lootItems().size(), 30);
    EXPECT_EQ(pRare->rarityString(), qtTrId("monsters_object_rarity_rare"));
    // One real entry and fourteen empty ones complete the row of fifteen. The empty ones are
    // objects too and say so through isEmpty(), which the loop below checks from position 1 on.
    ASSERT_EQ(pRare->lootItems().size(), 15);
    EXPECT_EQ(static_cast<TQmlLoot*>(pRare->lootItems().at(0))->dropCountString(),
              qtTrId("monsters_dropcount_several"));
    EXPECT_TRUE(static_cast<TQmlLoot*>(pRare->lootItems().at(0))->isSpecialEventOnly());
    for (int i = 1; i < 15; ++i)
        EXPECT_TRUE(static_cast<TQmlLoot*>(pRare->lootItems().at(i))->isEmpty()) << i;

    // Mitigation without decimals at 0, with two otherwise.
    race.combatDetails = cyclopedia::TMonsterCombatDetails{};
    EXPECT_EQ(TQmlMonsterRace(race).mitigationString(), QStringLiteral("0%"));
    race.combatDetails->mitigation = 12.5;
    EXPECT_EQ(TQmlMonsterRace(race).mitigationString(), QStringLiteral("12.50%"));
}

// A race's picture wears the colours and add-ons of its outfit, each in its
// own property; without an appearance there is no outfit to show.
// Every rarity's caption and tooltip, and the fallback of any other number.
TEST(BestiaryLoot, EveryRarityHasItsOwnCaptionAndTooltip)
{
    // The numbers 0 to 4 are the known rarities. 5 and -1 lie just outside on either side and have
    // to give the text for unknown data both as caption and as tooltip.
    struct
    {
        qint32 rarity;
        const char* caption;
        const char* tooltip;
    } const rows[] = {
        {0, "monsters_object_rarity_common", "monsters_object_rarity_common_tooltip"},
        {1, "monsters_object_rarity_uncommon", "monsters_object_rarity_uncommon_tooltip"},
        {2, "monsters_object_rarity_semirare", "monsters_object_rarity_semirare_tooltip"},
        {3, "monsters_object_rarity_rare", "monsters_object_rarity_rare_tooltip"},
        {4, "monsters_object_rarity_veryrare", "monsters_object_rarity_veryrare_tooltip"},
        {5, "monsters_unknown_data", "monsters_unknown_data"},
        {-1, "monsters_unknown_data", "monsters_unknown_data"},
    };
    // Collects the text ids the rows use. The id for unknown data occurs several times, which does
    // no harm because a repeated insert replaces the earlier entry.
    QHash<QString, int> ids;
    for (const auto& row : rows) {
        ids.insert(QString::fromLatin1(row.caption), 0);
        ids.insert(QString::fromLatin1(row.tooltip), 0);
    }
    // While this translator lives, a text id comes back as the id followed by "()". The check thus
    // sees which id was asked for and does not depend on the translated wording. It has to exist
    // before the groups are read.
    const orvan::testsupport::TIdTranslator translator(ids);
    for (const auto& row : rows) {
        const TQmlLootOfRarity group(row.rarity, {});
        EXPECT_EQ(group.rarityString(), QString::fromLatin1(row.caption) + QStringLiteral("()")) << row.rarity;
        EXPECT_EQ(group.rarityTooltip(), QString::fromLatin1(row.tooltip) + QStringLiteral("()")) << row.rarity;
    }
}

TEST_F(Bestiary, aRacePictureWearsTheColoursAndAddOnsOfItsOutfit)
{
    // Four different colour numbers and one add-on of the two are used, so that an exchange of
    // head and legs or of the two add-ons changes a result.
    const appearances::TOutfitConfiguration look{3, 40, 77, 110, true, false};
    std::shared_ptr<appearances::TAppearanceInstance> pOutfit;
    // Looks for the first monster in the table that is drawn as an outfit and whose outfit can be
    // coloured. Monsters with an object type are skipped because they are shown as an object. The
    // cast decides whether the instance is of the kind that has colours and add-ons at all.
    for (const auto& monster : staticdata::monsterTable()) {
        if (monster.objectTypeId != 0)
            continue;
        auto pCandidate = m_pRendering->factory()->createOutfit(monster.lookType, creatures::SOUTH, look,
                                                                appearances::TAnimationInfo{0});
        if (dynamic_cast<const appearances::TCustomizableOutfitAppearanceInstance*>(pCandidate.get())) {
            pOutfit = pCandidate;
            break;
        }
    }
    // If no monster qualifies, the test has to stop here, since the type id is read from this
    // pointer below.
    ASSERT_TRUE(pOutfit) << "the generated set has a customizable monster outfit";
    TMonsterRace race = raceOf(1);
    race.appearance = pOutfit;
    const TQmlMonsterRace dressed(race);
    EXPECT_EQ(dressed.property("creatureOutfitId").toUInt(), pOutfit->typeId());
    EXPECT_EQ(dressed.property("creatureHeadColor").value<QColor>(), chat::outfitColorFromIndex(3));
    EXPECT_EQ(dressed.property("creatureTorsoColor").value<QColor>(), chat::outfitColorFromIndex(40));
    EXPECT_EQ(dressed.property("creatureLegsColor").value<QColor>(), chat::outfitColorFromIndex(77));
    EXPECT_EQ(dressed.property("creatureDetailColor").value<QColor>(), chat::outfitColorFromIndex(110));
    EXPECT_TRUE(dressed.property("creatureFirstAddOn").toBool());
    EXPECT_FALSE(dressed.property("creatureSecondAddOn").toBool());

    // A race without an appearance must give an outfit id of 0 and no add-on, and reading it must
    // not need an instance.
    const TQmlMonsterRace bare(raceOf(2));
    EXPECT_EQ(bare.property("creatureOutfitId").toUInt(), 0u);
    EXPECT_FALSE(bare.property("creatureFirstAddOn").toBool());
    EXPECT_TRUE(bare.property("isFullyUnlocked").toBool()) << "stage 4";
    EXPECT_FALSE(TQmlMonsterRace(raceOf(3, 3)).property("isFullyUnlocked").toBool()) << "stage 3";
}

// Goes through what one race page allows: which charms can be chosen, what an assignment sends,
// when tracking is full and when a removal can be paid.
TEST_F(Bestiary, trackingStopsAtFiftyAndTheCharmSelectorPicksTheLowestAssignable)
{
    open(1);
    // Of the four charms two can be chosen. "two" is still locked and "six" already sits on race
    // 33, so only "nine" and "four" remain, and they are listed as four, nine although they were
    // stored the other way round.
    effects().setBonusEffects(
        {charmOf(9, QStringLiteral("nine"), 10, true), charmOf(4, QStringLiteral("four"), 10, true),
         charmOf(2, QStringLiteral("two"), 10, false), charmOf(6, QStringLiteral("six"), 10, true, 500, 33)});
    TMonsterRace race = raceOf(5);
    // The first flag says whether the race carries a charm. Here it has none, so charms are
    // offered; further down the same race comes back with a charm and the flags reversed.
    race.charmDetails = cyclopedia::TMonsterCharmDetails{false, true, {}};
    races().setRaceDetails(race);
    ASSERT_TRUE(single());
    EXPECT_EQ(single()->availableBonusEffects(), (QStringList{QStringLiteral("four"), QStringLiteral("nine")}));
    // The argument is a position in the list of available charms, not an id: position 0 is "four"
    // with id 4. There are two entries, so position 2 is outside and leaves 0, which means no
    // charm.
    monsters().requestBonusEffectSwitch(0);
    EXPECT_EQ(monsters().selectedBonusEffect(), 4);
    monsters().requestBonusEffectSwitch(2);
    EXPECT_EQ(monsters().selectedBonusEffect(), 0) << "outside the list";

    // Assigning asks first, then sends and asks for the race again.
    monsters().requestBonusEffectSwitch(1);
    monsters().requestAssignBonusEffect();
    m_Requests.clear();
    // Emits the dialog's signal directly in place of a click on its button. Nothing may be sent
    // before this point. Afterwards the assignment goes first and the request for the race second,
    // so that the answer already shows the new charm.
    emit monsters().confirmationDialog().acceptClicked(false);
    EXPECT_EQ(m_Requests, (QStringList{QStringLiteral("charm 9 action 1 race 5"), QStringLiteral("race 5")}));

    // Fifty tracked races: no more, but the tracked one can still stop.
    std::vector<cyclopedia::TCreatureTrackerEntry> tracked;
    // The entries get the ids 1 to 50, so the open race 5 is one of them. This is the case that
    // matters: the list is full, yet the race on the page is tracked and must still be removable.
    for (int i = 0; i < 50; ++i)
        tracked.push_back(
            cyclopedia::TCreatureTrackerEntry::fromWire(std::uint32_t(i + 1), QString(), 0, 1, 2, 3, false));
    QSignalSpy canTrack(&monsters(), &TMonsterDialogController::qmlCanTrackMoreMonstersChanged);
    m_pSession->creatureTrackerStorage->setTrackedMonsters(tracked);
    EXPECT_GE(canTrack.count(), 1);
    EXPECT_FALSE(monsters().canTrackMoreMonsters());
    EXPECT_TRUE(monsters().isMonsterTracked());
    monsters().requestToggleBestiaryTracking();
    EXPECT_EQ(m_Requests.last(), QStringLiteral("track 5 0"));
    tracked.pop_back();
    // With an empty list race 5 is no longer tracked, so the same toggle now asks to start
    // tracking.
    m_pSession->creatureTrackerStorage->setTrackedMonsters({});
    EXPECT_TRUE(monsters().canTrackMoreMonsters());
    monsters().requestToggleBestiaryTracking();
    EXPECT_EQ(m_Requests.last(), QStringLiteral("track 5 1"));
    // The toggle follows the race's own state, not the room left.
    m_pSession->creatureTrackerStorage->setTrackedMonsters(
        {cyclopedia::TCreatureTrackerEntry::fromWire(5, QString(), 0, 1, 2, 3, false)});
    EXPECT_TRUE(monsters().canTrackMoreMonsters());
    monsters().requestToggleBestiaryTracking();
    EXPECT_EQ(m_Requests.last(), QStringLiteral("track 5 0"));

    // A race with a charm: removal affordable by the total gold.
    race.charmDetails =
        cyclopedia::TMonsterCharmDetails{true, false, charmOf(6, QStringLiteral("six"), 10, true, 500, 5)};
    // The removal costs 500. 499 in the bank are one short, and the single coin carried makes up
    // the difference further down, which shows that both balances count and that an exact match is
    // enough.
    m_pSession->playerData->setBankGold(499);
    races().setRaceDetails(race);
    EXPECT_EQ(monsters().selectedBonusEffect(), 6);
    EXPECT_FALSE(single()->canAffordCurrentlySelectedEffectUnassignment());
    m_pSession->playerData->setInventoryGold(1);
    monsters().requestBonusEffectSwitch(0);
    EXPECT_TRUE(single()->canAffordCurrentlySelectedEffectUnassignment());
    EXPECT_TRUE(noQmlWarnings());
}

// From the race page: taking its charm off asks with the name and the cost
// and then sends the removal; the loot opens an item's page only for an
// item the cyclopedia lists, and its menu puts it on or off the quick-loot
// list; the back buttons lead to the races and the classifications.
TEST_F(Bestiary, theRacePageRemovesItsCharmOpensLootItemsAndGoesBack)
{
    open(1);
    effects().setBonusEffects({charmOf(6, QStringLiteral("six"), 10, true, 1234567, 5)});
    TMonsterRace race = raceOf(5);
    race.classification = QStringLiteral("class03");
    race.charmDetails =
        cyclopedia::TMonsterCharmDetails{true, false, charmOf(6, QStringLiteral("six"), 10, true, 1234567, 5)};
    races().setRaceDetails(race);
    ASSERT_TRUE(single());

    monsters().requestUnassignBonusEffect();
    ASSERT_TRUE(monsters().confirmationDialog().isShown());
    QQuickItem* pConfirm = monsters().confirmationDialog().dialogItem();
    ASSERT_TRUE(pConfirm);
    // The cost in the question is grouped, so 1234567 appears as "1,234,567". A charm with a
    // smaller cost would not show whether the grouping is done.
    EXPECT_EQ(pConfirm->property("message").toString(),
              qtTrId("monsters_confirm_unassign_charm").arg(QStringLiteral("six"), QStringLiteral("1,234,567")));
    EXPECT_EQ(pConfirm->property("caption").toString(), qtTrId("monsters_confirm_unassign_charm_caption"));
    m_Requests.clear();
    emit monsters().confirmationDialog().acceptClicked(false);
    // The removal names no race, as a charm sits on one race at most, so its race is 0. The race
    // page still asks for race 5 again to show the state after the removal.
    EXPECT_EQ(m_Requests, (QStringList{QStringLiteral("charm 6 action 2 race 0"), QStringLiteral("race 5")}));

    // Back to the race's classification, then to the classifications.
    monsters().requestSwitchBackToRaceSummary();
    EXPECT_EQ(m_Requests.last(), QStringLiteral("classification class03"));
    monsters().requestSwitchBackToClassificationSummary();
    EXPECT_EQ(monsters().dialogState(), TMonsterDialogController::MonsterClassification);

    // Object 3031 is listed in the cyclopedia as type 77; 3032 is not.
    auto pAppearances = std::make_shared<appearances::TAppearancesManager>();
    // Only this type carries the entry that lists it in the cyclopedia, and the page it leads to
    // has the number 77 and not its own 3031. Types 3032 and 77 are added below without such an
    // entry.
    orvan::test::TAppearanceTypeBuilder listed(appearances::EAppearanceKind::Object, 3031);
    listed.flags().mutable_cyclopediaitem()->set_cyclopedia_type(77);
    pAppearances->addAppearanceType(appearances::EAppearanceKind::Object, 3031, listed.build());
    for (std::uint16_t plain : {3032, 77})
        pAppearances->addAppearanceType(
            appearances::EAppearanceKind::Object, plain,
            orvan::test::TAppearanceTypeBuilder(appearances::EAppearanceKind::Object, plain).build());
    m_pSession->appearancesManager = pAppearances;
    std::vector<std::uint16_t> itemPages;
    QObject::connect(&monsters(), &TMonsterDialogController::itemInfoDialogRequested,
                     [&](std::uint16_t id) { itemPages.push_back(id); });
    // Three cases are asked in a row: a known object that is not listed, an object that does not
    // exist and the listed one. Only the last may open a page, and the signal carries the number
    // of the page.
    for (uint id : {3032u, 4000u, 3031u})
        monsters().requestSwitchToItemInfo(id);
    EXPECT_EQ(itemPages, std::vector<std::uint16_t>{77});

    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    testsupport::TCharacterConfigurationParts parts;
    parts.lootLists = std::make_shared<quickloot::TQuickLootBlackWhitelistStorage>();
    // Object 3031 is on the list from the start and 3032 is not, so the two menus offer opposite
    // entries.
    parts.lootLists->add(3031);
    m_pSession->characterConfigurationManager = testsupport::makeCharacterConfigurationManager(base.path(), parts);
    // The tab opens its menu through the global context menu and not through a member, so the test
    // installs one of its own to read the entries.
    auto pMenu = std::make_shared<TContextMenuController>(m_pEngine.get(), root(), m_pEventFilterManager);
    setGlobalContextMenu(pMenu);
    const struct
    {
        std::uint16_t id;
        QString entry;
        input::EGameActionType type;
    } menus[] = {
        {3031, qtTrId("context_remove_from_loot_blackwhitelist"), input::EGameActionType::RemoveFromLootBlackWhitelist},
        {3032, qtTrId("context_add_to_loot_blackwhitelist"), input::EGameActionType::AddToLootBlackWhitelist},
    };
    for (const auto& menu : menus) {
        monsters().requestContextMenuForItem(menu.id);
        ASSERT_EQ(pMenu->entries().size(), 1) << menu.id;
        auto* pEntry = qobject_cast<TContextMenuEntryItem*>(pMenu->entries().front());
        ASSERT_TRUE(pEntry);
        EXPECT_EQ(pEntry->text(), menu.entry);
        // Cleared after the menu was opened and before its entry is triggered, so the one action
        // counted below is the one from the entry.
        m_Published.clear();
        emit pEntry->triggered();
        ASSERT_EQ(m_Published.size(), 1u) << menu.id;
        const auto* pToggle = dynamic_cast<const input::TGameActionToggleBlackWhitelistStatus*>(m_Published[0].get());
        ASSERT_TRUE(pToggle);
        EXPECT_TRUE(pToggle->hasType(menu.type)) << menu.id;
        EXPECT_EQ(pToggle->getObjectTypeId(), menu.id);
        // Closes the menu so that the next round starts from a new one with a single entry.
        pMenu->onRequestClose();
    }
    // The global setting would outlive this test, and the menu refers to the engine that the
    // tear-down takes away, so it is taken out again here.
    setGlobalContextMenu(nullptr);
    EXPECT_TRUE(noQmlWarnings());
}

// Without a session the tabs ask nothing and show nothing; only the
// tracker widget, which needs no session, still opens.
TEST_F(Bestiary, withoutASessionTheTabsAskAndShowNothing)
{
    // A tab of its own, without client options and without a session. The calls that follow are
    // the slots a page could trigger, and the accepted confirmation is emitted although no
    // question was asked. The point is that none of them may crash, ask or publish.
    TMonsterDialogController monsterTab(nullptr, m_pEngine.get(), root());
    std::vector<std::shared_ptr<input::IGameAction>> published;
    QObject::connect(&monsterTab, &TMonsterDialogController::publishGameAction,
                     [&](std::shared_ptr<input::IGameAction> pAction) { published.push_back(pAction); });
    monsterTab.showDialogTab();
    monsterTab.requestClassificationSelection(QStringLiteral("class01"));
    monsterTab.requestMonsterSearch(QStringLiteral("a"));
    monsterTab.onMonsterRaceClicked(5);
    monsterTab.requestBonusEffectSwitch(0);
    monsterTab.requestAssignBonusEffect();
    monsterTab.requestUnassignBonusEffect();
    emit monsterTab.confirmationDialog().acceptClicked(false);
    monsterTab.requestToggleBestiaryTracking();
    monsterTab.requestSwitchToItemInfo(3031);
    monsterTab.requestContextMenuForItem(3031);
    EXPECT_FALSE(monsterTab.confirmationDialog().isShown());
    EXPECT_TRUE(monsterTab.monsterClassificationSummary().isEmpty());
    EXPECT_EQ(monsterTab.monsterClassificationTotalPages(), 0);
    EXPECT_FALSE(monsterTab.singleMonster());
    EXPECT_FALSE(monsterTab.isMonsterTracked());
    EXPECT_FALSE(monsterTab.canTrackMoreMonsters());
    EXPECT_TRUE(published.empty());
    monsterTab.requestOpenBestiaryTrackerWidget();
    EXPECT_EQ(published.size(), 1u);

    TMonsterBonusEffectsDialogController charmsTab(m_pEngine.get(), root());
    charmsTab.showDialogTab();
    charmsTab.unlockBonusEffect(1);
    charmsTab.assignBonusEffectToMonster(1, 5);
    charmsTab.clearBonusEffect(1);
    EXPECT_FALSE(charmsTab.confirmationDialog().isShown());
    charmsTab.setTemporarySelectedMonsterRaceID(5);
    EXPECT_FALSE(charmsTab.hasTemporarySelectedMonsterAppearanceInstance());
    EXPECT_TRUE(charmsTab.monsterBonusEffects().isEmpty());
    EXPECT_TRUE(charmsTab.monsterInfos().isEmpty());
    // The race exists in the static table, so an unknown id is not the reason for the empty name;
    // it is the missing session. With a session an unknown id gives a text instead.
    EXPECT_TRUE(charmsTab.findMonsterNameByRaceID(staticdata::monsterTable().front().raceId).isEmpty());
    EXPECT_FALSE(charmsTab.canAssignMoreBonusEffects());
    EXPECT_TRUE(charmsTab.storeButtonTooltip().isEmpty());
    // Without a session no charm can be assigned, and the flag for the tooltip is set although the
    // tooltip's text is empty. A page that binds to both has to cope with that pair.
    EXPECT_TRUE(charmsTab.showStoreButtonTooltip());
}

// Prices that put object 3031 in value tier 3 and every other object in 0.
class TTierThreePrices : public cyclopedia::TItemPriceStorage
{
public:
    // The base gets no collaborator. This works for the test because the one method it relies on
    // is replaced below and returns fixed tiers.
    TTierThreePrices()
        : cyclopedia::TItemPriceStorage(nullptr)
    {
    }
    int getValueTier(std::uint16_t id) override { return id == 3031 ? 3 : 0; }
};

// The frame around a loot item depends on two things: the client option decides whether it is
// drawn under or over the item, and the item's value tier decides which picture is used.
TEST_F(Bestiary, lootValueFramesFollowTheColourStyleAndTheTier)
{
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    testsupport::TCharacterConfigurationParts parts;
    parts.itemPrices = std::make_shared<TTierThreePrices>();
    m_pSession->characterConfigurationManager = testsupport::makeCharacterConfigurationManager(
        std::make_shared<orvan::shared::TOrvanFileSystemHelper>(QDir(base.path()),
                                                                std::make_shared<::shared::TFileSystemHelper>()),
        parts);
    TMonsterRace race = raceOf(3);
    race.summaryDetails = cyclopedia::TMonsterSummaryDetails{};
    // Both items are common, so they share one group and sit at positions 0 and 1. Apart from the
    // name only their object id differs, and with it the tier.
    race.summaryDetails->loot = {{3031, QStringLiteral("valued"), cyclopedia::ELootDropKind::One,
                                  cyclopedia::ELootRarity::Common, false, nullptr},
                                 {3032, QStringLiteral("plain"), cyclopedia::ELootDropKind::One,
                                  cyclopedia::ELootRarity::Common, false, nullptr}};
    // Style 0 draws no frame, style 1 one under the item and style 2 one over it. The picture
    // number is one below the tier, so tier 3 ends in "/2".
    struct
    {
        qint32 style;
        QString under, over;
    } cases[] = {
        {0, QString(), QString()},
        {1, QStringLiteral("image://containerslot-glowingborders/2"), QString()},
        {2, QString(), QStringLiteral("image://containerslot-coloredges/2")},
    };
    for (const auto& c : cases) {
        // Each case gets new options and a new tab, with the style set before the race arrives.
        // The loot objects are thus built under that style and nothing is left over from the case
        // before.
        auto pOptions = std::make_shared<config::TClientOptions>();
        pOptions->setIntOption(config::colorizeLootStyle, c.style);
        TMonsterDialogController tab(pOptions, m_pEngine.get(), root());
        tab.setGameSession(m_pSession);
        races().setRaceDetails(race);
        ASSERT_TRUE(tab.singleMonster()) << c.style;
        const auto items = static_cast<TQmlLootOfRarity*>(tab.singleMonster()->monsterLoot().at(0))->lootItems();
        const auto* pValued = static_cast<TQmlLoot*>(items.at(0));
        const auto* pPlain = static_cast<TQmlLoot*>(items.at(1));
        EXPECT_EQ(pValued->lootvalueImageSourceUnderItem(), c.under) << c.style;
        EXPECT_EQ(pValued->lootvalueImageSourceOverItem(), c.over) << c.style;
        EXPECT_TRUE(pPlain->lootvalueImageSourceUnderItem().isEmpty() &&
                    pPlain->lootvalueImageSourceOverItem().isEmpty())
            << "tier 0 gets no frame, style " << c.style;
    }
}

// ---- the charms tab -----------------------------------------------------------

TEST_F(Bestiary, charmsListUnlockedFirstThenByCostThenByName)
{
    open(3);
    // 100 points and 299 gold sit right at the limits of the charms below: one price is met
    // exactly in each currency, and one removal is a single coin too dear.
    effects().setBonusPoints(100);
    m_pSession->playerData->setBankGold(299);
    effects().setBonusEffects(
        {charmOf(1, QStringLiteral("A"), 100, false), charmOf(2, QStringLiteral("B"), 300, true, 300),
         charmOf(3, QStringLiteral("C"), 200, true, 299), charmOf(4, QStringLiteral("0D"), 100, false)});
    // C and B are unlocked and come first, C being the cheaper one. The locked pair costs 100
    // each, so the name decides, and the digit in "0D" sorts before "A". The positions used from
    // here on refer to this order.
    EXPECT_EQ(names(charms().monsterBonusEffects()),
              (QStringList{QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("0D"), QStringLiteral("A")}));
    const auto notEnough = [&](int position) {
        return static_cast<TQmlMonsterBonusEffect*>(charms().monsterBonusEffects().at(position))->notEnoughResource();
    };
    EXPECT_FALSE(notEnough(3)) << "a locked charm at exactly the points";
    // B is unlocked, so its removal cost of 300 is held against the 299 gold. Its price in points,
    // which is also above what the player has, no longer matters.
    EXPECT_TRUE(notEnough(1)) << "a removal one gold over the balance";
    EXPECT_FALSE(notEnough(0));

    // A position outside the list is ignored; selection reads as a position.
    charms().setSelectedBonusEffectId(1);
    EXPECT_EQ(charms().selectedBonusEffect(), 2);
    charms().setSelectedBonusEffectId(4);
    EXPECT_EQ(charms().selectedBonusEffect(), 2);
    EXPECT_EQ(charms().selectedBonusEffectId(), 1);

    // Other player data leaving the gold as it is rebuilds nothing.
    QSignalSpy rebuilt(&charms(), &TMonsterBonusEffectsDialogController::qmlMonsterBonusEffectsChanged);
    m_pSession->playerData->setInventoryGold(0);
    // The signal reports a change in the player data in general. The tab has to compare the gold
    // itself, since rebuilding the list on each of these signals would replace the tiles on the
    // page for no reason.
    emit m_pSession->playerData->playerDataChanged();
    EXPECT_EQ(rebuilt.count(), 0);
    m_pSession->playerData->setInventoryGold(1);
    // The rebuild may come only when the event loop runs, so the test waits for it. The total is
    // then 300, exactly the removal cost of B.
    EXPECT_TRUE(QTest::qWaitFor([&] { return rebuilt.count() >= 1; }));
    EXPECT_FALSE(static_cast<TQmlMonsterBonusEffect*>(charms().monsterBonusEffects().at(1))->notEnoughResource());

    // Unlocking asks first and sends the unlock.
    charms().unlockBonusEffect(1);
    EXPECT_TRUE(charms().confirmationDialog().isShown());
    m_Requests.clear();
    emit charms().confirmationDialog().acceptClicked(false);
    EXPECT_EQ(m_Requests, QStringList{QStringLiteral("charm 1 action 0 race 0")});
    EXPECT_TRUE(noQmlWarnings());
}

// A tile's bare number is charm points while the charm is locked and gold
// to take it off once unlocked: its tooltip says which, in full digits.
TEST_F(Bestiary, eachCharmTileSaysWhatItsCostIsIn)
{
    open(3);
    effects().setBonusPoints(100);
    // Each charm has one amount that must show and, for the unlocked one, another that must not:
    // its unlock cost of 100 is past, so only the 1,250,000 gold for removal may appear.
    effects().setBonusEffects({charmOf(1, QStringLiteral("Locked"), 1500, false),
                               charmOf(2, QStringLiteral("Unlocked"), 100, true, 1250000)});
    QQuickItem* pPage = findItem(m_pDialog->dialogItem(), QStringLiteral("monsterBonusEffectsDialog"));
    ASSERT_TRUE(pPage);
    // The tiles are created over time. Waiting for the one with id 2 ensures that the tooltips can
    // be read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(pPage, QStringLiteral("charmCostTooltip_2")) != nullptr; }));
    EXPECT_TRUE(showsText(pPage, QStringLiteral("charmCostTooltip_1"), "text",
                          QStringLiteral("monster_bonus_effects_unlock_cost_tooltip"), {QStringLiteral("1,500")}));
    EXPECT_TRUE(showsText(pPage, QStringLiteral("charmCostTooltip_2"), "text",
                          QStringLiteral("monster_bonus_effects_removal_cost_tooltip"), {QStringLiteral("1,250,000")}));
    // The checks before compare text ids and arguments. This one pins the finished sentence as
    // well, so that the unit is really named in the translation.
    EXPECT_EQ(findItem(pPage, QStringLiteral("charmCostTooltip_2"))->property("text").toString(),
              QStringLiteral("Removal cost: 1,250,000 gold"));
    EXPECT_TRUE(noQmlWarnings());
}

// The tooltip has two lines: how many charms can still be assigned, and what would raise that
// number. The same condition picks the offer in the store, premium time first and the charm
// expansion once the player has premium.
TEST_F(Bestiary, theStoreTooltipFollowsTheRemainingCharmsAndPremium)
{
    open(3);
    auto pPremium =
        std::make_shared<orvan::game::TPremiumTimeStorage>(std::make_shared<testsupport::TSettableClockService>());
    m_pDialog->setPremiumTimeStorage(pPremium);
    std::vector<std::shared_ptr<input::IGameAction>> published;
    QObject::connect(&charms(), &TMonsterBonusEffectsDialogController::publishGameAction,
                     [&](std::shared_ptr<input::IGameAction> pAction) { published.push_back(pAction); });
    // Reads the kind of the last store request, or -1 if the last action was something else. It
    // takes the last element without a check for an empty list, so the button must have been
    // clicked before it is called.
    const auto storeKind = [&] {
        const auto* pStore = dynamic_cast<const input::TGameActionOpenStore*>(published.back().get());
        return pStore ? pStore->getParameters().kind : -1;
    };

    // 255 stands for no limit and not for a count. There is nothing to warn about then, so the
    // tooltip is hidden and the store offers the expansion even without premium.
    effects().setRemainingNumberOfAssignableBonusEffects(255);
    EXPECT_FALSE(charms().showStoreButtonTooltip());
    EXPECT_TRUE(charms().storeButtonTooltip().isEmpty());
    charms().onStoreButtonClicked();
    EXPECT_EQ(storeKind(), 3) << "the charm expansion offer";

    effects().setRemainingNumberOfAssignableBonusEffects(0);
    EXPECT_TRUE(charms().showStoreButtonTooltip());
    EXPECT_FALSE(charms().canAssignMoreBonusEffects());
    EXPECT_EQ(charms().storeButtonTooltip(),
              qtTrId("monster_bonus_effects_no_more_remaining_unassigned_bonus_effects") + "\n" +
                  qtTrId("monster_bonus_effects_no_premium_tooltip"));
    charms().onStoreButtonClicked();
    // Without premium and with a limit in force the button leads to premium time, in line with the
    // second line of the tooltip.
    EXPECT_EQ(storeKind(), 1) << "premium time";

    effects().setRemainingNumberOfAssignableBonusEffects(2);
    EXPECT_EQ(charms().storeButtonTooltip(), qtTrId("monster_bonus_effects_remaining_unassigned_bonus_effects").arg(2) +
                                                 "\n" + qtTrId("monster_bonus_effects_no_premium_tooltip"));

    // With premium the store offers the expansion, and no limit still hides
    // the tooltip.
    pPremium->setPremiumTime(true, 0);
    ASSERT_TRUE(pPremium->isPremium());
    EXPECT_EQ(charms().storeButtonTooltip(), qtTrId("monster_bonus_effects_remaining_unassigned_bonus_effects").arg(2) +
                                                 "\n" + qtTrId("monster_bonus_effects_no_cyclopedia_improved_charms"));
    charms().onStoreButtonClicked();
    EXPECT_EQ(storeKind(), 3) << "the charm expansion offer";
    // Back to no limit, this time with premium, because the first check of this case was made
    // without it.
    effects().setRemainingNumberOfAssignableBonusEffects(255);
    EXPECT_FALSE(charms().showStoreButtonTooltip());
    EXPECT_TRUE(charms().storeButtonTooltip().isEmpty());
}

// The list of races that can receive a charm comes from the storage, is sorted by name and leaves
// out races that carry a charm already.
TEST_F(Bestiary, theRaceFilterMatchesNamesIgnoringCase)
{
    open(3);
    const auto& table = staticdata::monsterTable();
    // Two monsters are needed, since the first one is given a charm and drops out. With a single
    // one the expected list would be empty and last() could not be used.
    ASSERT_GE(table.size(), 2u);
    std::vector<TMonsterRace> unlocked;
    for (const auto& monster : table)
        unlocked.push_back(raceOf(monster.raceId));
    // One of them carries a charm and is not offered.
    unlocked.front().charmDetails = cyclopedia::TMonsterCharmDetails{true, false, charmOf(1, "x", 1, true)};
    races().setBonusEffectRaces(unlocked);
    QStringList expected;
    for (std::size_t i = 1; i < table.size(); ++i)
        expected << staticdata::getMonsterName(table[i].raceId);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names(charms().monsterInfos()), expected);

    // Three letters from the second one on, in lower case. The match therefore lies inside a name
    // and not at its start, and it would miss letters written as capitals if the filter minded the
    // case.
    const QString filter = expected.last().mid(1, 3).toLower();
    charms().setUnassignedMonstersNameFilter(filter);
    QStringList filtered;
    for (const QString& name : expected)
        if (name.contains(filter, Qt::CaseInsensitive))
            filtered << name;
    EXPECT_EQ(names(charms().monsterInfos()), filtered);
    // Guards the comparison above: two empty lists would be equal as well, so the name that the
    // filter was taken from must be among the results.
    EXPECT_TRUE(filtered.contains(expected.last()));
}

// The race under consideration shows the outfit that the storage's entry
// holds, also once that entry arrives; each action asks first and sends the
// race it was asked for, not the one under consideration.
TEST_F(Bestiary, assigningAndRemovingACharmAskFirstAndTheRaceConsideredShowsItsOutfit)
{
    open(3);
    const auto& table = staticdata::monsterTable();
    ASSERT_GE(table.size(), 2u);
    // Two different races keep the roles apart. One is only looked at in the tab, the other is
    // named in the actions, so a request with the wrong id is noticed.
    const auto considered = table[0].raceId;
    const auto receiver = table[1].raceId;
    effects().setBonusEffects({charmOf(1, QStringLiteral("Cut"), 10, true, 2500),
                               charmOf(2, QStringLiteral("Burn"), 10, true, 9999999, receiver)});
    TMonsterRace race = raceOf(considered);
    race.appearance = staticdata::createOutfitInstanceForRaceID(considered, *m_pRendering->factory());
    ASSERT_TRUE(race.appearance);

    QSignalSpy outfit(&charms(), &TMonsterBonusEffectsDialogController::qmlTemporarySelectedMonsterOutfitChanged);
    charms().setTemporarySelectedMonsterRaceID(considered);
    EXPECT_FALSE(charms().hasTemporarySelectedMonsterAppearanceInstance()) << "not in the storage yet";
    races().setBonusEffectRaces({race});
    EXPECT_TRUE(charms().hasTemporarySelectedMonsterAppearanceInstance());
    EXPECT_EQ(charms().temporarySelectedMonsterOutfitId(), race.appearance->typeId());
    // One signal came from choosing the race, when no outfit was known, and the second from the
    // storage entry that supplied it. Without the second the page would keep the empty picture.
    EXPECT_EQ(outfit.count(), 2);
    charms().setTemporarySelectedMonsterRaceID(considered);
    EXPECT_EQ(outfit.count(), 2) << "the same race again";
    ASSERT_EQ(charms().monsterInfos().size(), 1);
    EXPECT_EQ(charms().monsterInfos().front()->property("id").toInt(), considered);

    // A charm on a race of the storage's entries shows that race's outfit.
    effects().setBonusEffects({charmOf(1, QStringLiteral("Cut"), 10, true, 2500),
                               charmOf(2, QStringLiteral("Burn"), 10, true, 9999999, receiver),
                               charmOf(3, QStringLiteral("Ice"), 10, true, 0, considered)});
    // Finds a charm by its id, because its position depends on the sorting by state, cost and
    // name. The list is read anew on each call, so no object from before a rebuild is used.
    const auto charmTile = [this](int id) -> QObject* {
        for (QObject* pCharm : charms().monsterBonusEffects())
            if (pCharm->property("id").toInt() == id)
                return pCharm;
        return nullptr;
    };
    ASSERT_TRUE(charmTile(1) && charmTile(2) && charmTile(3));
    EXPECT_FALSE(charmTile(1)->property("assigned").toBool());
    EXPECT_EQ(charmTile(2)->property("assignedMonsterRaceID").toInt(), receiver);
    EXPECT_FALSE(charmTile(2)->property("hasAppearanceInstance").toBool()) << "its race is no entry";
    EXPECT_EQ(charmTile(3)->property("assignedMonsterRaceID").toInt(), considered);
    EXPECT_TRUE(charmTile(3)->property("hasAppearanceInstance").toBool());
    EXPECT_EQ(charmTile(3)->property("creatureOutfitId").toUInt(), race.appearance->typeId());
    QSignalSpy index(&charms(), &TMonsterBonusEffectsDialogController::qmlTemporarySelectedMonsterIndexChanged);
    QSignalSpy filter(&charms(), &TMonsterBonusEffectsDialogController::qmlUnassignedMonstersNameFilterChanged);
    QSignalSpy infos(&charms(), &TMonsterBonusEffectsDialogController::qmlMonsterInfosChanged);
    // The second round sets the same index and the same filter again. Each spy may count one
    // change only, which keeps a binding that writes its own value back from starting a loop.
    for (int twice = 0; twice < 2; ++twice) {
        charms().setTemporarySelectedMonsterIndex(3);
        charms().setUnassignedMonstersNameFilter(QStringLiteral("x"));
    }
    EXPECT_EQ(index.count(), 1);
    EXPECT_EQ(charms().temporarySelectedMonsterIndex(), 3);
    EXPECT_EQ(filter.count(), 1);
    EXPECT_EQ(infos.count(), 1) << "an unchanged filter rebuilds nothing";

    // Reads the question from the item on screen and gives an empty text if there is none, so a
    // dialog that did not open fails the comparison and does not crash the test.
    const auto shown = [this](const char* property) {
        QQuickItem* pItem = charms().confirmationDialog().dialogItem();
        return pItem ? pItem->property(property).toString() : QString();
    };
    charms().assignBonusEffectToMonster(1, receiver);
    EXPECT_EQ(shown("caption"), qtTrId("monsters_confirm_assign_charm_caption"));
    EXPECT_EQ(shown("message"), qtTrId("monsters_confirm_assign_charm").arg(QStringLiteral("Cut")));
    m_Requests.clear();
    emit charms().confirmationDialog().acceptClicked(false);
    // The request names the receiver although the other race is still the one under consideration.
    // Unlike the race page, this tab does not ask for a race afterwards, so the assignment is the
    // only request.
    EXPECT_EQ(m_Requests, QStringList{QStringLiteral("charm 1 action 1 race %1").arg(receiver)});

    charms().clearBonusEffect(2);
    EXPECT_EQ(shown("caption"), qtTrId("monsters_confirm_unassign_charm_caption"));
    EXPECT_EQ(shown("message"),
              qtTrId("monsters_confirm_unassign_charm").arg(QStringLiteral("Burn"), QStringLiteral("9,999,999")));
    m_Requests.clear();
    emit charms().confirmationDialog().acceptClicked(false);
    EXPECT_EQ(m_Requests, QStringList{QStringLiteral("charm 2 action 2 race 0")});

    // A charm's race is named as the list names it; an unknown race says so.
    EXPECT_EQ(charms().findMonsterNameByRaceID(receiver),
              qmlcomponents::TTextHelperQmlService::capitalizeEachWordInString(table[1].name));
    // 65535 is the largest 16-bit id and not a race in the table, so the text for an unknown name
    // is expected.
    EXPECT_EQ(charms().findMonsterNameByRaceID(65535), qtTrId("monsters_unknown_name"));
    EXPECT_TRUE(noQmlWarnings());
}

// Under Xvfb: the race page draws the race's picture and the sensitivity
// bars as long as their values say.
TEST_F(Bestiary, theRacePageShowsGradesAttacksLootTipsAndTheCharmAndOpensTheTracker)
{
    open(1);
    QQuickItem* pPage = findItem(m_pDialog->dialogItem(), QStringLiteral("monsterDialog"));
    ASSERT_TRUE(pPage);
    // A missing item gives "(missing)" and not an empty text, so a failed check shows whether the
    // item was absent or just had nothing to say.
    const auto textOf = [](QQuickItem* pRoot, const char* name) {
        QQuickItem* pItem = pRoot ? findItem(pRoot, QString::fromLatin1(name)) : nullptr;
        return pItem ? pItem->property("text").toString() : QStringLiteral("(missing)");
    };

    TMonsterRace race = raceOf(7);
    // The three kill counts differ, so the text also shows that they are put in the right order.
    race.killsForGrade1 = 25;
    race.killsForGrade2 = 250;
    race.killsForGrade3 = 1000;
    race.combatDetails = cyclopedia::TMonsterCombatDetails{};
    race.combatDetails->bonusPointsOnUnlock = 1500;
    race.summaryDetails = cyclopedia::TMonsterSummaryDetails{};
    race.summaryDetails->loot = {
        {100, QStringLiteral("gem"), cyclopedia::ELootDropKind::One, cyclopedia::ELootRarity::Rare, true, nullptr},
        {101, QStringLiteral("coin"), cyclopedia::ELootDropKind::Several, cyclopedia::ELootRarity::Common, false,
         nullptr}};
    TMonsterBonusEffect charm = charmOf(3, QStringLiteral("Cut"), 10, true, 0, 7);
    charm.description = QStringLiteral("bleeds");
    race.charmDetails = cyclopedia::TMonsterCharmDetails{true, false, charm};

    // How the race attacks, from its combat details.
    const QString melee = qtTrId("monsters_attack_melee");
    const struct
    {
        cyclopedia::EMonsterAttackType type;
        bool spellcaster;
        QString shown;
    } attacks[] = {
        {cyclopedia::EMonsterAttackType::Melee, true, melee + ", " + qtTrId("monsters_attack_spellcaster")},
        {cyclopedia::EMonsterAttackType::Ranged, false, qtTrId("monsters_attack_ranged")},
        {cyclopedia::EMonsterAttackType::None, false, qtTrId("monsters_attack_none")},
    };
    // The same race is stored again with another attack each time while its page stays open. The
    // page must follow the new details, and the wait gives it time to do so. A race that casts
    // spells has this added after a comma.
    for (const auto& attack : attacks) {
        race.combatDetails->attackType = attack.type;
        race.combatDetails->spellcaster = attack.spellcaster;
        races().setRaceDetails(race);
        EXPECT_TRUE(QTest::qWaitFor([&] { return textOf(pPage, "raceAttack") == attack.shown; }))
            << textOf(pPage, "raceAttack").toStdString();
    }
    EXPECT_EQ(textOf(pPage, "raceKillGrades"), qtTrId("monsters_kill_grades").arg(25).arg(250).arg(1000));
    EXPECT_EQ(textOf(pPage, "raceBonusPoints"), qtTrId("monsters_bonus_points_on_unlock").arg(QStringLiteral("1,500")));

    // The loot: each heading explains its rarity, each item names itself,
    // how it drops and whether only special events bring it.
    QQuickItem* pCommon = findItem(pPage, QStringLiteral("lootGroup_0"));
    // The number in the name is the position of the group and not its rarity: common is 0 and rare
    // is 1, although the rare gem was stored first.
    QQuickItem* pRare = findItem(pPage, QStringLiteral("lootGroup_1"));
    ASSERT_TRUE(pCommon && pRare);
    EXPECT_EQ(textOf(pRare, "lootRarityTooltip"), qtTrId("monsters_object_rarity_rare_tooltip"));
    // The tooltip has one line each for the name, the way the item drops and the special event.
    // The coin below has no event, so its third line is left out entirely.
    EXPECT_EQ(textOf(pRare, "lootTooltip"), QStringLiteral("gem\n") + qtTrId("monsters_dropcount_one") + "\n" +
                                                qtTrId("monsters_loot_special_event"));
    EXPECT_EQ(textOf(pCommon, "lootTooltip"), QStringLiteral("coin\n") + qtTrId("monsters_dropcount_several"));

    // The assigned charm: its icon, its name and its description.
    QQuickItem* pCharm = findItem(pPage, QStringLiteral("raceCharm"));
    ASSERT_TRUE(pCharm);
    EXPECT_TRUE(pCharm->isVisible());
    EXPECT_EQ(textOf(pCharm, "raceCharmName"), QStringLiteral("Cut"));
    EXPECT_EQ(textOf(pCharm, "raceCharmTooltip"), QStringLiteral("bleeds"));
    EXPECT_EQ(findItem(pCharm, QStringLiteral("raceCharmIcon"))->property("source").toUrl(),
              QUrl(QStringLiteral("image://monster-bonus-effects/3")));
    // The race comes again without a charm. The item stays in the page but must be hidden, so the
    // test looks for it anew and checks that it is invisible, not that it is gone.
    race.charmDetails = cyclopedia::TMonsterCharmDetails{false, true, {}};
    races().setRaceDetails(race);
    pCharm = findItem(pPage, QStringLiteral("raceCharm"));
    ASSERT_TRUE(pCharm);
    EXPECT_FALSE(pCharm->isVisible());

    // The tracker button opens the bestiary tracker widget.
    m_Published.clear();
    QQuickItem* pOpenTracker = findItem(pPage, QStringLiteral("openTracker"));
    ASSERT_TRUE(pOpenTracker);
    clickItem(pOpenTracker);
    // Other actions may be published as well, so only the widget toggles are gathered. Exactly one
    // is expected, with the widget's type and value as a pair.
    std::vector<std::pair<qint32, int>> toggled;
    for (const auto& pAction : m_Published)
        if (const auto* p = dynamic_cast<const input::TGameActionToggleWidget*>(pAction.get()))
            toggled.emplace_back(p->getWidgetType(), p->getValue());
    EXPECT_EQ(toggled, (std::vector<std::pair<qint32, int>>{{11, 255}}));
    EXPECT_TRUE(noQmlWarnings());
}

// This test looks at the pixels of the window. It takes screenshots again until the picture and
// the bar are drawn, because setting the values and showing them are separated by at least one
// frame.
TEST_F(Bestiary, theRacePageDrawsThePictureAndTheSensitivityBars)
{
    open(1);
    TMonsterRace race = raceOf(1);
    race.sensitivitiesAndLocations = cyclopedia::TMonsterSensitivitiesAndLocations{};
    race.sensitivitiesAndLocations->sensitivities = {{cyclopedia::EMonsterElement::Physical, 150}};
    races().setRaceDetails(race);
    QQuickItem* pPage = findItem(m_pDialog->dialogItem(), QStringLiteral("monsterDialog"));
    ASSERT_TRUE(pPage);
    QQuickItem* pPicture = nullptr;
    QQuickItem* pBar = nullptr;
    // A race page is built over several frames. The picture must be visible and the bar must have
    // its width before their positions are turned into window coordinates, or the wrong pixels
    // would be read.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        pPicture = findItem(pPage, QStringLiteral("racePicture"));
        pBar = findItem(pPage, QStringLiteral("sensitivityBar_0"));
        return pPicture && pBar && pPicture->isVisible() && pBar->width() > 0;
    }));

    const auto colours = orvan::test::probesOf("race", 1).at("2,0,0").second;
    ASSERT_FALSE(colours.empty());
    // Searches the picture's rectangle for a pixel in one of the colours known for this race. One
    // hit is enough, so neither the position nor the size of the creature inside the picture
    // matters. The alpha bits are set on the grabbed pixel to make it comparable with the opaque
    // colours.
    const auto pictureShowsRace = [&] {
        const QImage grab = m_pWindow->grabWindow();
        const QRect area = pPicture->mapRectToScene(QRectF(0, 0, pPicture->width(), pPicture->height())).toRect();
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (grab.valid(x, y) && colours.count(grab.pixel(x, y) | 0xff000000u))
                    return true;
        return false;
    };
    EXPECT_TRUE(QTest::qWaitFor(pictureShowsRace));

    // 150 fills 0.83333 of the 150 pixels inside the one-pixel frame: the
    // fill's last pixel and the one after it.
    const int filled = int(std::lround(0.83333 * 150));
    // The frame takes the pixel at 0, so the fill covers the pixels 1 to 125. Position 125 is the
    // last filled one and 126 the first empty one, and together they fix the length of the fill to
    // the pixel.
    const QPointF lastFilled = pBar->mapToScene(QPointF(filled, 6));
    const QPointF firstEmpty = pBar->mapToScene(QPointF(filled + 1, 6));
    QString seen;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        const QImage grab = m_pWindow->grabWindow();
        // Keeps the two colours of the latest screenshot, so that a failure reports what was there
        // when the wait ran out.
        seen = QColor(grab.pixel(lastFilled.toPoint())).name() + " " + QColor(grab.pixel(firstEmpty.toPoint())).name();
        return (grab.pixel(lastFilled.toPoint()) | 0xff000000u) == qRgb(0xc8, 0xa0, 0x40) &&
               (grab.pixel(firstEmpty.toPoint()) | 0xff000000u) == qRgb(0x20, 0x20, 0x20);
    })) << seen.toStdString()
        << " at " << lastFilled.x() << "," << lastFilled.y();
    EXPECT_TRUE(noQmlWarnings());
}

} // namespace
} // namespace orvan::gamewindow::test
