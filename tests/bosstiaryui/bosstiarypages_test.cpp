// The cyclopedia's bosstiary and boss-slots tabs on the real pages: paging
// and filtering the bosses, opening the tab for one boss, the podium
// notice, the bosstiary button's highlight; the boss slots' values, lists
// and requests.
#include "common/testtranslator.h"
#include "dialogtestfixture.h"
#include "graphicsdialogtest.h"

#include "bosstiaryui/bossslotsdialogcontroller.h"
#include "bosstiaryui/bosstiarydialogcontroller.h"
#include "bosstiaryui/creaturepodiumdialogcontroller.h"
#include "chat/chatcolors.h"
#include "config/clientoptions.h"
#include "cyclopedia/bestiarytrackerprotocolmessagehandler.h"
#include "cyclopedia/bossbestiaryprotocolmessagehandler.h"
#include "cyclopedia/bosstiarystorage.h"
#include "cyclopedia/bosstrackerstorage.h"
#include "cyclopedia/creaturetrackerstorage.h"
#include "cyclopediaui/cyclopediadialogcontroller.h"
#include "game/outfitdialogstorage.h"
#include "game/playerdata.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "input/dialoggameactions.h"
#include "input/mapgameactions.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_bestiary.pb.h"
#include "qmlcomponents/outfitqmltypes.h"
#include "sidebarpanels/sidebarbuttoncontrollers.h"
#include "staticdata/staticdata.h"
#include "support/dialogsession.h"
#include "support/fakegamesession.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <iterator>
#include <stdexcept>

namespace orvan::gamewindow::test {
namespace {

namespace pp = orvan::protobuf::protocol;
using bossbestiary::EBossRarity;
using bossbestiary::TBosstiaryEntry;

// The fake session with the bosstiary's parts.
class TBossSession : public testsupport::TFakeGameSession
{
public:
    // The test writes boss records into this storage directly, and the getters below hand out the
    // same pointer, so the dialog under test sees them without a server message having to be
    // parsed.
    std::shared_ptr<bossbestiary::TBosstiaryStorage> bosstiary = std::make_shared<bossbestiary::TBosstiaryStorage>();
    std::shared_ptr<bossbestiary::TBossTrackerStorage> bossTracker =
        std::make_shared<bossbestiary::TBossTrackerStorage>();
    // Built from the two storages above. Members are initialised in the order they are declared,
    // so both storages must stay above this line, or the handler would be given pointers that do
    // not exist yet.
    std::shared_ptr<bossbestiary::TBossBestiaryProtocolMessageHandler> bossHandler =
        std::make_shared<bossbestiary::TBossBestiaryProtocolMessageHandler>(nullptr, bossTracker, bosstiary);
    std::shared_ptr<cyclopedia::TCreatureTrackerStorage> tracker =
        std::make_shared<cyclopedia::TCreatureTrackerStorage>();
    // Takes the tracker declared just above in its initialiser, so these two must keep their order
    // as well.
    std::shared_ptr<cyclopedia::TBestiaryTrackerProtocolMessageHandler> trackerHandler =
        std::make_shared<cyclopedia::TBestiaryTrackerProtocolMessageHandler>(tracker);

    std::shared_ptr<bossbestiary::TBosstiaryStorage> getBosstiaryStorage() const override { return bosstiary; }
    std::shared_ptr<bossbestiary::TBossTrackerStorage> getBossTrackerStorage() const override { return bossTracker; }
    std::shared_ptr<bossbestiary::TBossBestiaryProtocolMessageHandler>
    getBossBestiaryProtocolMessageHandler() const override
    {
        return bossHandler;
    }
    std::shared_ptr<cyclopedia::TCreatureTrackerStorage> getCreatureTrackerStorage() const override { return tracker; }
    std::shared_ptr<cyclopedia::TBestiaryTrackerProtocolMessageHandler>
    getBestiaryTrackerProtocolMessageHandler() const override
    {
        return trackerHandler;
    }
};

// Builds one storage entry. The rarity defaults to Bane because most tests vary the kills alone,
// and fields not set here keep the defaults of TBosstiaryEntry.
TBosstiaryEntry boss(cyclopedia::TMonsterRaceID raceId, QString name, std::int32_t kills,
                     EBossRarity rarity = EBossRarity::Bane)
{
    TBosstiaryEntry entry;
    entry.raceId = raceId;
    entry.name = std::move(name);
    entry.kills = kills;
    entry.rarity = rarity;
    return entry;
}

// Runs the whole cyclopedia dialog against the fake session. Tests fill the session's storage or
// feed its handler, then read the tab controllers and the QML items they drive. The dialog is
// opened through game actions, as it would be from outside.
class BosstiaryPages : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        // The base comes first, since it provides the engine and the root item that the dialog is
        // constructed with further down.
        TGraphicsDialogTest::SetUp();
        staticdata::TStaticData data;
        // Race 700 is the one boss the static data knows. Tests use it where a race has to resolve
        // to a boss, and 4242 where it must not.
        data.bosses.push_back({700, QStringLiteral("dragon matriarch"), 130, 0, {}, false});
        staticdata::installStaticData(data);
        m_pSession->playerData = std::make_shared<game::TPlayerData>();
        // The braces zero the whole table, then row 0, the Bane row, gets its steps: 5 kills for
        // prowess, 15 for expertise and 30 for mastery. The other rarities keep steps of 0, so a
        // test that depends on their progress has to fill its own rows.
        bossbestiary::TBossGradeTable kills{};
        kills[0] = {5, 15, 30};
        m_pSession->bosstiary->setUnlockKillRequirements(kills);
        m_pDialog = std::make_unique<TCyclopediaDialogController>(m_pEngine.get(), root(), nullptr, nullptr, nullptr);
        // What the dialog publishes is handed straight back to it, so an action that starts inside
        // the dialog takes effect without a dispatcher running in the test.
        QObject::connect(m_pDialog.get(), &TCyclopediaDialogController::publishGameAction,
                         [this](std::shared_ptr<input::IGameAction> pAction) { m_pDialog->handleGameAction(pAction); });
        // The session is handed over last, when the kill steps are stored and the publishing loop
        // is connected, so nothing read or published on connecting is missed.
        m_pDialog->setGameSession(m_pSession);
    }
    void TearDown() override
    {
        // The dialog has to go before the base tears down, because it was built on the engine and
        // root item of the base fixture.
        m_pDialog.reset();
        // No event loop runs at this point, so objects released with deleteLater would linger.
        // Sending the deferred deletions by hand destroys them while the base fixture still
        // stands.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Replaces what SetUp installed with an empty set, so that race 700 does not leak into the
        // next test.
        staticdata::installStaticData({});
        TGraphicsDialogTest::TearDown();
    }

    TBosstiaryDialogController& bosstiary() const
    {
        // The cast is unchecked. It holds because this tab index belongs to the bosstiary
        // controller, so index and type have to change together, here and in slotsPage().
        return *static_cast<TBosstiaryDialogController*>(
            m_pDialog->tabController(TCyclopediaDialogController::Bosstiary));
    }
    TBossSlotsDialogController& slotsPage() const
    {
        return *static_cast<TBossSlotsDialogController*>(
            m_pDialog->tabController(TCyclopediaDialogController::BossSlots));
    }
    // Selector 6 opens the bosstiary and 7 the boss slots. A race of 0 stands for no particular
    // boss. The bosstiary button publishes this same kind of action, with tab 6 and the race it
    // was highlighted for.
    void openTab(qint32 selector, qint32 raceId = 0)
    {
        m_pDialog->handleGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(selector, raceId));
    }
    // Reads the model in its own order, which holds the current page and not the whole result:
    // with 17 bosses stored it gives 8 names on page one.
    QStringList shownNames() const
    {
        QStringList names;
        for (const auto& entry : bosstiary().bossesModel().getItems())
            names << entry.name;
        return names;
    }
    // Replaces the stored list with bosses numbered from 00 and races from 800. The two-digit
    // padding makes alphabetical order equal to numeric order, so Boss 08 opens page two. The
    // default of 3 kills is below the first step of 5 and above zero, which keeps the bosses in
    // one progress class.
    void fillBosses(int count, std::int32_t kills = 3)
    {
        std::vector<TBosstiaryEntry> entries;
        for (int i = 0; i < count; ++i)
            entries.push_back(boss(static_cast<cyclopedia::TMonsterRaceID>(800 + i),
                                   QStringLiteral("Boss %1").arg(i, 2, 10, QLatin1Char('0')), kills));
        m_pSession->bosstiary->setBosstiaryEntries(entries);
    }

    std::shared_ptr<TBossSession> m_pSession = std::make_shared<TBossSession>();
    std::unique_ptr<TCyclopediaDialogController> m_pDialog;
};

} // namespace

TEST_F(BosstiaryPages, SeventeenBossesMakeThreePagesAndNarrowingReturnsToPageOne)
{
    // The tab is opened before there are any entries: an empty list still counts as one page, not
    // as zero pages.
    openTab(6);
    ASSERT_TRUE(m_pDialog->dialogItem());
    EXPECT_EQ(m_pDialog->dialogTab(), TCyclopediaDialogController::Bosstiary);
    EXPECT_EQ(bosstiary().numberOfPages(), 1);
    EXPECT_TRUE(shownNames().isEmpty());

    // Eight bosses fit on a page, so 17 split into 8, 8 and 1.
    fillBosses(17);
    EXPECT_EQ(bosstiary().numberOfPages(), 3);
    EXPECT_EQ(shownNames().size(), 8);
    bosstiary().requestNextPage();
    bosstiary().requestNextPage();
    EXPECT_EQ(bosstiary().currentPage(), 3);
    // Page three begins at index 16, which leaves the last boss alone on it.
    EXPECT_EQ(shownNames(), QStringList({"Boss 16"}));

    // Five bosses match "Boss 1": the page falls back to the first.
    QSignalSpy filterChanged(&bosstiary(), &TBosstiaryDialogController::filterChanged);
    // The search ignores case and matches anywhere it finds the text, here Boss 10 to Boss 16.
    // Boss 01 does not match, because a zero follows the space. Seven names fit on one page, so
    // page three no longer exists and the controller has to move back.
    bosstiary().setSearchString(QStringLiteral("boss 1"));
    EXPECT_EQ(bosstiary().currentPage(), 1);
    EXPECT_EQ(bosstiary().numberOfPages(), 1);
    EXPECT_EQ(shownNames().size(), 7);
    EXPECT_GE(filterChanged.count(), 1);

    bosstiary().setSearchString(QString());
    // Without the search there are three pages again, and the three steps go from 1 to 2, to 3 and
    // round to 1. Stepping backwards does not wrap like this.
    bosstiary().requestNextPage();
    bosstiary().requestNextPage();
    bosstiary().requestNextPage();
    EXPECT_EQ(bosstiary().currentPage(), 1) << "past the last page comes the first";

    // The page shows the grid's bosses without QML warnings.
    ASSERT_TRUE(QTest::qWaitFor([this] { return findItem(m_pDialog->dialogItem(), "boss_800") != nullptr; }));
    // Checked after the wait above, because the grid's items are created while the event loop runs
    // and their bindings can warn no earlier than that.
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(BosstiaryPages, SearchAndProgressFlagsFilterTheBosses)
{
    openTab(6);
    // The kills are picked around the Bane steps of 5 and 15: 4 lies below the first, 0 is no
    // kill, 10 lies within prowess and 15 is exactly where prowess ends.
    m_pSession->bosstiary->setBosstiaryEntries(
        {boss(1, "Dragon Lord", 4), boss(2, "Draken Elder", 0), boss(3, "Rat King", 10), boss(4, "Old Bat", 15)});
    bosstiary().setSearchString(QStringLiteral("DRA"));
    // Draken Elder contains the text as well, but has no kills: while a search is set, a boss that
    // was never killed is left out. It is back in the list once the search is empty.
    EXPECT_EQ(shownNames(), QStringList({"Dragon Lord"}));
    bosstiary().setSearchString(QString());

    // Prowess (5 to 14 kills) off: the boss with 10 kills goes, 15 stays.
    bosstiary().setShowProwessBosses(false);
    // The order shows the sorting: bosses with kills come first, by name, and the one without
    // kills follows them, although Draken would sort before Old.
    EXPECT_EQ(shownNames(), QStringList({"Dragon Lord", "Old Bat", "Draken Elder"}));

    QSignalSpy filterChanged(&bosstiary(), &TBosstiaryDialogController::filterChanged);
    bosstiary().setShowNemesisBosses(false);
    EXPECT_EQ(filterChanged.count(), 1);
    // Writing the value it already has must not signal again, so the count stays at 1.
    bosstiary().setShowNemesisBosses(false);
    EXPECT_EQ(filterChanged.count(), 1);
    EXPECT_FALSE(bosstiary().showNemesisBosses());
    EXPECT_FALSE(bosstiary().baneTooltip().isEmpty());

    // A boss the static data lacks shows the unknown name.
    m_pSession->bosstiary->setBosstiaryEntries({boss(9, QString(), 3)});
    // The entry has an empty name, and the row still exists: the model fills in the fallback text
    // instead of dropping the boss.
    ASSERT_EQ(bosstiary().bossesModel().rowCount(), 1);
    EXPECT_EQ(bosstiary().bossesModel().index(0).data(TBossesModel::NameRole).toString(), qtTrId("dummy_unknown"));
    // Past the rows there is no boss, not even race 0, kills 0 or untracked.
    for (int role = TBossesModel::BossRaceIdRole; role <= TBossesModel::TrackedRole; ++role)
        EXPECT_FALSE(bosstiary().bossesModel().data(bosstiary().bossesModel().index(1), role).isValid()) << role;
}

// Each show flag, written the way the page's check boxes write it, hides its
// own class of bosses and nothing else; the previous-page button stops at the
// first page.
TEST_F(BosstiaryPages, EachShowFlagFromThePageHidesItsClassAndPreviousStopsAtPageOne)
{
    // Every rarity with its own steps, so that no boss without kills meets a
    // step of 0.
    bossbestiary::TBossGradeTable kills{};
    kills[0] = kills[1] = kills[2] = {5, 15, 30};
    m_pSession->bosstiary->setUnlockKillRequirements(kills);
    openTab(6);
    // With steps of 5, 15 and 30 the kills 0, 3, 10, 20 and 40 fall into the five progress
    // classes, one boss in each. Archfoe and Nemesis have no kills, so they belong to a rarity
    // class and to the no-kills class at once.
    m_pSession->bosstiary->setBosstiaryEntries({boss(1, "No Kills", 0), boss(2, "Few Kills", 3), boss(3, "Prowess", 10),
                                                boss(4, "Expertise", 20), boss(5, "Mastery", 40),
                                                boss(6, "Archfoe", 0, EBossRarity::Archfoe),
                                                boss(7, "Nemesis", 0, EBossRarity::Nemesis)});
    // Sorting takes the model's order out of the comparison. It sees the whole filtered list,
    // because seven bosses fit on one page of eight.
    const auto sortedNames = [this] {
        QStringList names = shownNames();
        names.sort();
        return names;
    };
    // The baseline with the flags at their starting values; seven names prove that nothing is
    // hidden to begin with.
    const QStringList all = sortedNames();
    ASSERT_EQ(all.size(), 7);
    // Each row names a property and the bosses that must go when it is off. The Bane row lists
    // five because boss() defaults to that rarity, and the no-kills row lists three because both
    // special rarities have 0 kills.
    const struct
    {
        const char* flag;
        QStringList hidden;
    } cases[] = {
        {"showBaneBosses", {"Expertise", "Few Kills", "Mastery", "No Kills", "Prowess"}},
        {"showArchfoeBosses", {"Archfoe"}},
        {"showNemesisBosses", {"Nemesis"}},
        {"showNoKillBosses", {"Archfoe", "Nemesis", "No Kills"}},
        {"showFewKillsBosses", {"Few Kills"}},
        {"showProwessBosses", {"Prowess"}},
        {"showExpertiseBosses", {"Expertise"}},
        {"showMasteryBosses", {"Mastery"}},
    };
    for (const auto& c : cases) {
        // Created anew for each case, so the count starts at zero and the write that restored the
        // previous flag is not included.
        QSignalSpy filterChanged(&bosstiary(), &TBosstiaryDialogController::filterChanged);
        // QObject::setProperty returns true for a declared property. For an unknown name it would
        // add a dynamic property and return false, so the assertion also catches a misspelt flag.
        ASSERT_TRUE(bosstiary().setProperty(c.flag, false)) << c.flag;
        EXPECT_FALSE(bosstiary().property(c.flag).toBool()) << c.flag;
        EXPECT_EQ(filterChanged.count(), 1) << c.flag;
        QStringList expected = all;
        for (const QString& name : c.hidden)
            expected.removeAll(name);
        EXPECT_EQ(sortedNames(), expected) << c.flag;
        // Switching the flag back on makes the cases independent of each other and shows that
        // hiding a class loses no entries.
        ASSERT_TRUE(bosstiary().setProperty(c.flag, true)) << c.flag;
        EXPECT_EQ(sortedNames(), all) << c.flag;
    }

    // Takes the place of the seven bosses above and gives three pages to step through, with the
    // flags all on again.
    fillBosses(17);
    // Calling by name works for methods the meta-object system knows, which is what a QML page
    // needs too. A failed ASSERT leaves this lambda and not the test body, and it requires the
    // lambda to return void.
    const auto previous = [this] { ASSERT_TRUE(QMetaObject::invokeMethod(&bosstiary(), "requestPreviousPage")); };
    QSignalSpy pagesChanged(&bosstiary(), &TBosstiaryDialogController::pagesChanged);
    previous();
    EXPECT_EQ(bosstiary().currentPage(), 1) << "before the first page stays the first";
    // The step is refused at page one, yet pagesChanged is still signalled once.
    EXPECT_EQ(pagesChanged.count(), 1);
    bosstiary().requestNextPage();
    bosstiary().requestNextPage();
    previous();
    // From page 1 the two steps forward reach 3, and one step back gives 2. That page starts at
    // index 8, hence Boss 08.
    EXPECT_EQ(bosstiary().currentPage(), 2);
    EXPECT_EQ(shownNames().first(), QStringLiteral("Boss 08"));
}

TEST_F(BosstiaryPages, OpeningForOneBossSearchesItAndHidingForgetsList)
{
    // Counts the open requests the handler would send to the server; opening the tab for a boss
    // must produce exactly one.
    int opened = 0;
    QObject::connect(m_pSession->bossHandler.get(),
                     &bossbestiary::TBossBestiaryProtocolMessageHandler::sendOpenBosstiary,
                     [&](const pp::GameclientMessageOpenBosstiary&) { ++opened; });
    m_pSession->bosstiary->setBosstiaryEntries({boss(700, "Dragon Matriarch", 4), boss(2, "Rat King", 3)});
    // The race is turned into the boss's name and put into the search field, so the usual name
    // filter narrows the list and Rat King disappears.
    openTab(6, 700);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(bosstiary().searchString(), "Dragon Matriarch");
    EXPECT_EQ(shownNames(), QStringList({"Dragon Matriarch"}));

    // Another tab's context is refused and changes nothing.
    EXPECT_THROW(bosstiary().restoreContext(TMapInfoCyclopediaContext()), std::invalid_argument);
    EXPECT_EQ(bosstiary().searchString(), "Dragon Matriarch");

    // Leaving the tab empties the shared storage, both entries and filter, and puts the page back
    // to 1. Whoever returns to the bosstiary has to expect an empty list until entries are stored
    // again.
    openTab(7);
    EXPECT_EQ(m_pDialog->dialogTab(), TCyclopediaDialogController::BossSlots);
    EXPECT_TRUE(m_pSession->bosstiary->entries().empty());
    EXPECT_EQ(m_pSession->bosstiary->filter(), bossbestiary::TBosstiaryFilter());
    EXPECT_EQ(bosstiary().currentPage(), 1);

    // Back restores the bosstiary's search.
    m_pDialog->requestBack();
    EXPECT_EQ(m_pDialog->dialogTab(), TCyclopediaDialogController::Bosstiary);
    // The stored filter was reset when the tab was left, so this text can only come from the
    // context kept for going back.
    EXPECT_EQ(bosstiary().searchString(), "Dragon Matriarch");

    // Opening anew starts from the default filter; an unknown race searches
    // nothing and still shows the tab.
    openTab(6, 4242);
    EXPECT_EQ(m_pDialog->dialogTab(), TCyclopediaDialogController::Bosstiary);
    // The search restored a moment ago must not carry over to a fresh opening, even when the new
    // race yields no name to replace it.
    EXPECT_TRUE(bosstiary().searchString().isEmpty());
}

TEST_F(BosstiaryPages, ThePodiumNoticeShowsOnAnyTabAndGoesWithTheSession)
{
    // The session's dialogs begin and end as the client hands sessions over.
    beginDialogSession();
    // The boss-slots tab is open on purpose: the notice belongs to the bosstiary controller, and
    // it has to appear while that controller's tab is not the one shown.
    openTab(7);
    m_pDialog->handleGameAction(std::make_shared<input::TGameActionShowMessageDialog>(
        input::EGameActionType::ShowBosstiaryMessageDialog, QStringLiteral("You received a podium.")));
    ASSERT_TRUE(bosstiary().messageDialog().dialogItem());
    EXPECT_EQ(bosstiary().messageDialog().dialogItem()->property("message").toString(), "You received a podium.");
    EXPECT_EQ(bosstiary().messageDialog().dialogItem()->property("caption").toString(),
              qtTrId("bosstiary_free_podium_received"));

    // The session's end takes it away with the cyclopedia, whichever tab
    // was open.
    endDialogSession();
    m_pDialog->setGameSession(nullptr);
    EXPECT_FALSE(bosstiary().messageDialog().isShown());
    // Being hidden is not enough. The item itself has to be gone, so nothing of the old session's
    // notice stays in the scene.
    EXPECT_EQ(bosstiary().messageDialog().dialogItem(), nullptr);
}

TEST_F(BosstiaryPages, TheButtonLightsUpForTheServerAndOpensThatBoss)
{
    // Tested on its own, without the dialog: what it publishes is collected in a list and not
    // acted on, so the action can be inspected.
    TBosstiaryButtonController button;
    std::vector<std::shared_ptr<input::IGameAction>> published;
    QObject::connect(&button, &TBosstiaryButtonController::publishGameAction,
                     [&](std::shared_ptr<input::IGameAction> pAction) { published.push_back(pAction); });
    button.connectToGameSession(m_pSession);
    // Set up after the session is connected, so a signal caused by connecting would not be
    // counted.
    QSignalSpy changed(&button, &TBosstiaryButtonController::changed);
    pp::GameserverMessageBosstiaryHighlight highlight;
    highlight.set_race_id(700);
    m_pSession->bossHandler->handleBosstiaryHighlightMessage(highlight);
    // The same highlight arrives twice, and the second changes nothing: the button stays lit and
    // changed is signalled once.
    m_pSession->bossHandler->handleBosstiaryHighlightMessage(highlight);
    EXPECT_TRUE(button.highlighted());
    EXPECT_EQ(changed.count(), 1);

    // A click clears the highlight and publishes an action carrying the race the server named, so
    // the cyclopedia opens on that boss.
    button.onOpenBosstiaryButtonClicked();
    EXPECT_FALSE(button.highlighted());
    ASSERT_EQ(published.size(), 1u);
    const auto* pOpen = dynamic_cast<const input::TGameActionOpenCyclopedia*>(published[0].get());
    ASSERT_NE(pOpen, nullptr);
    EXPECT_EQ(pOpen->getTab(), 6);
    EXPECT_EQ(pOpen->getValue(), 700);
}

TEST_F(BosstiaryPages, BossSlotsShowTheRecordAndSendTheirChoices)
{
    // Collects the outgoing edits as pairs of slot and race, in the order they are sent; the whole
    // sequence is compared near the end.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> edits;
    QObject::connect(
        m_pSession->bossHandler.get(), &bossbestiary::TBossBestiaryProtocolMessageHandler::sendEditBossSlot,
        [&](const pp::GameclientMessageEditBossSlot& m) { edits.emplace_back(m.slot(), m.boss_race_id()); });
    openTab(7);
    // The reference is kept across the records below. That works because the page refills its slot
    // objects and does not replace them.
    const auto& first = slotsPage().slot(0);
    EXPECT_FALSE(first.unlocked());
    EXPECT_EQ(first.priceForReset(), "0");
    // Without details a slot has neither rarity icon nor kill steps.
    EXPECT_TRUE(first.property("bossRaritySource").toString().isEmpty());
    EXPECT_EQ(first.property("killsForMastery").toInt(), 0);

    bossbestiary::TBossSlotsMessageData data;
    data.maximumBossPoints = 5000;
    data.firstSlot.unlocked = true;
    data.firstSlot.raceId = 700;
    data.firstSlot.name = QStringLiteral("Dragon Matriarch");
    data.firstSlot.details = bossbestiary::TBossSlotDetails{
        EBossRarity::Bane, 12, 25, 2, bossbestiary::EBossUnlockGrade::Prowess, 1500000, false};
    data.secondSlot.unlocked = true;
    // Listed with Zealot first, so that finding Ancient One in row 0 further down shows the list
    // sorts by name.
    data.assignableBosses = {{11, EBossRarity::Archfoe, QStringLiteral("Zealot")},
                             {12, EBossRarity::Bane, QStringLiteral("Ancient One")}};
    data.hasAssignableBosses = true;
    QSignalSpy changed(&slotsPage(), &TBossSlotsDialogController::dataChanged);
    m_pSession->bosstiary->setBossSlotsMessageData(data);
    // Storing an identical record again must not signal, or the page would refresh for nothing;
    // the count stays at 1.
    m_pSession->bosstiary->setBossSlotsMessageData(data);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(slotsPage().maximumBosspoints(), 5000);
    // The text is grouped in thousands for display, while resetPriceNumber() gives the plain value
    // to calculate with.
    EXPECT_EQ(first.priceForReset(), "1,500,000");
    EXPECT_EQ(first.resetPriceNumber(), 1500000);
    // The kill steps are the unlock-kills row of the slot's rarity, read the
    // way the slot's QML reads them.
    EXPECT_EQ(first.property("killsForProwess").toInt(), 5);
    EXPECT_EQ(first.property("killsForExpertise").toInt(), 15);
    EXPECT_EQ(first.property("killsForMastery").toInt(), 30);
    EXPECT_EQ(first.property("bossRaritySource").toString(), "/images/icon-bosstiary-bane.png");
    EXPECT_EQ(slotsPage().secondList().rowCount(), 2);
    EXPECT_EQ(slotsPage().secondList().index(0, 0).data(TAssignableBossModel::NameRole).toString(), "Ancient One");
    // Past the rows there is no boss to read, not even race 0 or a rarity picture.
    for (int role : {int(TAssignableBossModel::BossRaceIdRole), int(TAssignableBossModel::NameRole),
                     int(TAssignableBossModel::BossRaritySourceRole)})
        EXPECT_FALSE(slotsPage().secondList().data(QModelIndex(), role).isValid()) << role;

    // Each list has its own filter. The text in the first list is there to show that choosing a
    // boss for slot 2 clears the second list's filter and leaves the other alone.
    slotsPage().secondList().setNameFilter(QStringLiteral("zeal"));
    slotsPage().firstList().setNameFilter(QStringLiteral("x"));
    EXPECT_EQ(slotsPage().secondList().rowCount(), 1);
    slotsPage().onSelectClicked(2, 11);
    EXPECT_TRUE(slotsPage().secondList().nameFilter().isEmpty());
    EXPECT_EQ(slotsPage().firstList().nameFilter(), "x");
    slotsPage().onClearClicked(1);
    slotsPage().onClearClicked(5);
    // Choosing sends the race, and clearing sends race 0 for the slot. The call with 5 goes out as
    // slot 2.
    EXPECT_EQ(edits, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{2, 11}, {1, 0}, {2, 0}}));

    // New boss points reach the lists at once, the slots with the next record.
    QSignalSpy listChanged(&slotsPage().firstList().bossModel(), &QAbstractItemModel::dataChanged);
    const QString slotTooltip = first.bossRarityTooltip();
    bossbestiary::TBossGradeTable points{};
    points[1] = {10, 20, 40};
    m_pSession->bosstiary->setBossPointsGranted(points);
    // The spy sits on the model beneath the list, which reports the new points once as changed
    // data.
    EXPECT_EQ(listChanged.count(), 1);
    EXPECT_EQ(first.bossRarityTooltip(), slotTooltip);

    ASSERT_TRUE(QTest::qWaitFor([this] { return findItem(m_pDialog->dialogItem(), "firstSlot") != nullptr; }));
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(BosstiaryPages, TheRarityFiltersAndAFilledSlotExplainTheirBossPoints)
{
    // A fixed template lets the test compare whole sentences. The first placeholder takes the
    // rarity's name and the other three its points, so a swapped argument would show in the text.
    const orvan::testsupport::TScopedTranslator english{
        {{{"", "bosstiary_rarity_tooltip"}, QStringLiteral("%1: %2 at prowess, %3 at expertise, %4 at mastery")},
         {{"", "bosstiary_bane"}, QStringLiteral("Bane")},
         {{"", "bosstiary_archfoe"}, QStringLiteral("Archfoe")},
         {{"", "bosstiary_nemesis"}, QStringLiteral("Nemesis")}}};
    bossbestiary::TBossGradeTable points{};
    // Row 0 is Bane, row 1 Archfoe and row 2 Nemesis. The rows differ in their numbers, so reading
    // the wrong row cannot go unnoticed.
    points[0] = {5, 15, 30};
    points[1] = {10, 30, 60};
    points[2] = {20, 60, 120};
    m_pSession->bosstiary->setBossPointsGranted(points);
    openTab(6);
    // Pairs the name of the page's check box with the text the controller gives, to be compared
    // with what the QML item really shows.
    const std::pair<const char*, QString> filters[] = {{"filter_showBaneBosses", bosstiary().baneTooltip()},
                                                       {"filter_showArchfoeBosses", bosstiary().archfoeTooltip()},
                                                       {"filter_showNemesisBosses", bosstiary().nemesisTooltip()}};
    // Each rarity's own row of the points table, in the order prowess,
    // expertise, mastery.
    EXPECT_EQ(filters[0].second, QStringLiteral("Bane: 5 at prowess, 15 at expertise, 30 at mastery"));
    EXPECT_EQ(filters[1].second, QStringLiteral("Archfoe: 10 at prowess, 30 at expertise, 60 at mastery"));
    EXPECT_EQ(filters[2].second, QStringLiteral("Nemesis: 20 at prowess, 60 at expertise, 120 at mastery"));
    for (const auto& [name, tooltip] : filters) {
        QQuickItem* pFilter = nullptr;
        // Before C++20 a lambda cannot capture a structured binding. This plain reference to it
        // can be captured.
        const auto& filterName = name;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return (pFilter = findItem(m_pDialog->dialogItem(), filterName)) != nullptr;
        })) << name;
        // Searched below the filter and not from the dialog, because each filter has an item of
        // this name and a wider search could return a neighbour's.
        QQuickItem* pTooltip = findItem(pFilter, "tooltip");
        ASSERT_NE(pTooltip, nullptr) << name;
        EXPECT_FALSE(tooltip.isEmpty()) << name;
        EXPECT_EQ(pTooltip->property("text").toString(), tooltip) << name;
    }

    openTab(7);
    bossbestiary::TBossSlotsMessageData data;
    data.firstSlot.unlocked = true;
    data.firstSlot.raceId = 700;
    data.firstSlot.name = QStringLiteral("Dragon Matriarch");
    // The rarity is Archfoe this time, so the slot has to read row 1 of the points table, giving
    // 10, 30 and 60.
    data.firstSlot.details = bossbestiary::TBossSlotDetails{
        EBossRarity::Archfoe, 12, 25, 2, bossbestiary::EBossUnlockGrade::Prowess, 1500000, false};
    m_pSession->bosstiary->setBossSlotsMessageData(data);
    QQuickItem* pSlot = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (pSlot = findItem(m_pDialog->dialogItem(), "firstSlot")) != nullptr; }));
    QQuickItem* pSlotTooltip = findItem(pSlot, "slotRarityTooltip");
    ASSERT_NE(pSlotTooltip, nullptr);
    EXPECT_EQ(pSlotTooltip->property("text").toString(),
              QStringLiteral("Archfoe: 10 at prowess, 30 at expertise, 60 at mastery"));
    EXPECT_EQ(pSlotTooltip->property("text").toString(), slotsPage().slot(0).bossRarityTooltip());
    EXPECT_TRUE(noQmlWarnings());
}

// The boss points come after the page is shown: a filter's tooltip says
// the points known when it opens.
TEST_F(BosstiaryPages, ARarityFiltersTooltipSaysThePointsKnownWhenItOpens)
{
    openTab(6);
    QQuickItem* pFilter = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (pFilter = findItem(m_pDialog->dialogItem(), "filter_showNemesisBosses")) != nullptr; }));
    QQuickItem* pTooltip = findItem(pFilter, "tooltip");
    ASSERT_NE(pTooltip, nullptr);
    // Taken before any points are granted, as the text the page could have picked up when it was
    // created.
    const QString before = bosstiary().nemesisTooltip();

    bossbestiary::TBossGradeTable points{};
    points[2] = {20, 60, 120};
    m_pSession->bosstiary->setBossPointsGranted(points);
    // The controller's own text must have changed first. Otherwise the comparison with the tooltip
    // below would pass even if the tooltip kept its old text.
    ASSERT_NE(bosstiary().nemesisTooltip(), before);
    ASSERT_TRUE(QMetaObject::invokeMethod(pTooltip, "showTooltip"));
    EXPECT_EQ(pTooltip->property("text").toString(), bosstiary().nemesisTooltip());
    // 120 is the mastery value of the Nemesis row. Looking for the number rules out that both
    // texts merely agree on something without points.
    EXPECT_TRUE(pTooltip->property("text").toString().contains(QStringLiteral("120")));
    QMetaObject::invokeMethod(pTooltip, "hideTooltip");
    EXPECT_TRUE(noQmlWarnings());
}

// The page keeps its slot objects; each record refills them, and what the
// page shows of a slot follows.
TEST_F(BosstiaryPages, TheShownSlotsFollowEachRecord)
{
    openTab(7);
    QQuickItem* pFirst = nullptr;
    QQuickItem* pSecond = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // Both items are looked up once and kept, so the later checks read the same QML items
        // after each record and show that those items follow it.
        pFirst = findItem(m_pDialog->dialogItem(), "firstSlot");
        pSecond = findItem(m_pDialog->dialogItem(), "secondSlot");
        return pFirst != nullptr && pSecond != nullptr;
    }));
    // Gives an empty string when the state item is missing, so the comparison fails with a
    // readable message and no null pointer is used. Standard strings print clearly in the test
    // output.
    const auto stateOf = [](QQuickItem* pSlot) {
        QQuickItem* pState = findItem(pSlot, "slotState");
        return pState != nullptr ? pState->property("text").toString().toStdString() : std::string();
    };
    // No record has arrived yet: a slot starts out locked, with 0 points named as its price.
    EXPECT_EQ(stateOf(pFirst), qtTrId("bossslots_locked").arg(0).toStdString());

    bossbestiary::TBossSlotsMessageData data;
    data.firstSlot.unlocked = true;
    data.firstSlot.raceId = 700;
    data.firstSlot.name = QStringLiteral("Dragon Matriarch");
    data.firstSlot.details = bossbestiary::TBossSlotDetails{
        EBossRarity::Bane, 12, 25, 2, bossbestiary::EBossUnlockGrade::Prowess, 1500000, false};
    // Only the points are set and the slot is left locked, so its text has to name the 1500 points
    // still needed.
    data.secondSlot.unlockBossPoints = 1500;
    m_pSession->bosstiary->setBossSlotsMessageData(data);
    // Read without waiting: the text has already followed by the time the storage call returns.
    EXPECT_EQ(stateOf(pFirst), QStringLiteral("Dragon Matriarch").toStdString());
    EXPECT_EQ(stateOf(pSecond), qtTrId("bossslots_locked").arg(1500).toStdString());

    data.secondSlot = {};
    data.secondSlot.unlocked = true;
    // The name stays in the record while race and details go. The slot must then read as empty, so
    // its state does not hang on the name.
    data.firstSlot.raceId = 0;
    data.firstSlot.details.reset();
    m_pSession->bosstiary->setBossSlotsMessageData(data);
    EXPECT_EQ(stateOf(pFirst), qtTrId("bossslots_empty").toStdString());
    EXPECT_EQ(stateOf(pSecond), qtTrId("bossslots_empty").toStdString());
    EXPECT_TRUE(noQmlWarnings());
}

namespace {

// Sets just the look type and the head colour, which is enough to tell two skins apart; the rest
// keeps its defaults.
game::TOutfitRecord look(std::uint16_t lookType, std::uint8_t head)
{
    game::TOutfitRecord outfit;
    outfit.m_LookType = lookType;
    outfit.m_Configuration.m_Head = head;
    return outfit;
}

// Drives the podium dialog on its own. open() plays the server's part by filling the session's
// storage and signalling, and what the dialog publishes is collected in m_Published for the tests
// to inspect.
class PodiumDialog : public TDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        // The storage has to be in the session before the dialog is given it, since open() and the
        // dialog exchange their data through it.
        m_pSession->outfitDialogStorage = std::make_shared<game::TOutfitDialogStorage>();
        m_pDialog =
            std::make_unique<TConfigureCreaturePodiumDialogController>(nullptr, m_pOptions, m_pEngine.get(), root());
        QObject::connect(m_pDialog.get(), &TConfigureCreaturePodiumDialogController::publishGameAction,
                         [this](std::shared_ptr<input::IGameAction> p) { m_Published.push_back(p); });
        m_pDialog->setGameSession(m_pSession);
    }
    void TearDown() override
    {
        m_pDialog.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TDialogTest::TearDown();
    }
    // A podium at (100, 200, 7) with two skins; the first is on it when asked.
    void open(bool withOutfit, bool showOutfit, bool showSocket)
    {
        auto pData = std::make_shared<game::TConfigureCreaturePodiumData>();
        // Zealot is stored first although it sorts last, so a position in the server's order
        // differs from a row in the sorted list.
        pData->m_Creatures = {{QStringLiteral("Zealot Skin"), 1234, look(300, 5)},
                              {QStringLiteral("Ancient Skin"), 77, look(301, 6)}};
        // Left out, the podium's outfit and race keep their defaults, which is how the dialog is
        // told that nothing stands on it.
        if (withOutfit) {
            pData->m_PodiumOutfit = look(300, 5);
            pData->m_PodiumRaceID = 1234;
        }
        pData->m_ShowOutfit = showOutfit;
        pData->m_ShowSocket = showSocket;
        pData->m_ShowOffSocketPosition = worldmap::TWorldMapCoordinate(100, 200, 7);
        pData->m_ShowOffSocketStackPosition = 3;
        pData->m_ShowOffSocketTypeID = 150;
        pData->m_ShowOffLookDirection = 1;
        // Must come before the signal. The signal carries no data, so the dialog takes the
        // configuration from the storage when it arrives.
        m_pSession->outfitDialogStorage->setPodiumDialogData(pData);
        emit m_pSession->playerProtocolMessageHandler->showConfigureCreaturePodiumDialog();
    }

    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>();
    // The server's podium message reaches the dialog through its player handler.
    std::shared_ptr<TDialogSession> m_pSession = std::make_shared<TDialogSession>();
    std::unique_ptr<TConfigureCreaturePodiumDialogController> m_pDialog;
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
};

} // namespace

TEST_F(PodiumDialog, OpensOnTheStoredConfigurationAndSelectsTheSkinOnThePodium)
{
    open(true, false, true);
    ASSERT_TRUE(m_pDialog->dialogItem());
    EXPECT_FALSE(m_pDialog->showOutfit());
    EXPECT_TRUE(m_pDialog->showSocket());
    EXPECT_EQ(m_pDialog->direction(), 1);
    // Counts in the stored order: Zealot Skin is entry 0 there, although the sorted list below has
    // it in row 1.
    EXPECT_EQ(m_pDialog->selectedIndex(), 0);
    EXPECT_EQ(m_pDialog->chosenRace(), 1234);
    EXPECT_EQ(m_pDialog->chosenOutfit(), 300);
    EXPECT_EQ(m_pDialog->outfitPreset()->outfitID(), 300);
    // Sorted by name.
    EXPECT_EQ(m_pDialog->skins().index(0, 0).data(TBossSkinModel::OutfitNameRole).toString(), "Ancient Skin");
    ASSERT_TRUE(QTest::qWaitFor([this] { return findItem(m_pDialog->dialogItem(), "skin_77") != nullptr; }));
    EXPECT_TRUE(noQmlWarnings());

    // Without an outfit on it the figure shows whatever the server says.
    m_pDialog->close();
    open(false, false, false);
    // The message said to hide the figure, but with no outfit on the podium the dialog turns it
    // on, and no skin is selected.
    EXPECT_TRUE(m_pDialog->showOutfit());
    EXPECT_EQ(m_pDialog->selectedIndex(), -1);

    QSignalSpy showChanged(m_pDialog.get(), &TConfigureCreaturePodiumDialogController::showChanged);
    m_pDialog->setShowFloor(false);
    m_pDialog->setShowFloor(false);
    EXPECT_EQ(showChanged.count(), 1);
}

TEST_F(PodiumDialog, ARowWithoutSkinEmptiesThePresetAndOkNeedsARaceOrThePodium)
{
    open(false, true, false);
    m_pDialog->onIndexChanged(3, 999);
    // Race 999 has no skin here, so the choice falls back to 0 instead of keeping the unknown
    // number.
    EXPECT_EQ(m_pDialog->chosenRace(), 0);
    EXPECT_EQ(m_pDialog->outfitPreset()->outfitID(), 0);

    // Podium hidden, figure shown: race 0 is refused and the dialog stays.
    m_pDialog->onOkClicked();
    EXPECT_TRUE(m_Published.empty());
    EXPECT_TRUE(m_pDialog->dialogItem());

    // Row 1 of the sorted list is Zealot Skin, race 1234. With a valid race the same OK goes
    // through.
    m_pDialog->onIndexChanged(1, 1234);
    EXPECT_EQ(m_pDialog->outfitPreset()->outfitID(), 300);
    m_pDialog->onOkClicked();
    ASSERT_EQ(m_Published.size(), 1u);
    EXPECT_TRUE(m_Published[0]->hasType(input::EGameActionType::SetCreaturePodiumConfiguration));
    const auto* pAction = dynamic_cast<const input::TGameActionSetCreaturePodiumConfiguration*>(m_Published[0].get());
    ASSERT_NE(pAction, nullptr);
    EXPECT_EQ(pAction->getValue(), 1234u);
    // Coordinate, stack position 3 and type 150 are returned just as the podium message gave them,
    // so the server can tell which podium is meant.
    EXPECT_EQ(pAction->getCoordinate(), worldmap::TWorldMapCoordinate(100, 200, 7));
    EXPECT_EQ(pAction->getTargetValue1(), 3);
    EXPECT_EQ(pAction->getTargetValue2(), 150);
    EXPECT_EQ(pAction->getValueE1(), 1);
    EXPECT_EQ(pAction->getValueE2(), 0);
    EXPECT_EQ(pAction->getValueE3(), 1);
    EXPECT_FALSE(m_pDialog->dialogItem());
}

// What the skin list's page reads of each row, by role.
TEST_F(PodiumDialog, EachSkinRowGivesItsOutfitByRoleAndTheFilterIgnoresCase)
{
    game::TBossSkinData skin{QStringLiteral("Zealot Skin"), 1234, look(300, 5)};
    // The four colours get different numbers and the two add-ons different values, so a role wired
    // to the wrong field gives a wrong result.
    skin.m_Outfit.m_Configuration = {5, 6, 7, 8, true, false};
    skin.m_Outfit.m_LookTypeIsObject = true;
    TBossSkinModel model;
    model.setItems({skin});
    const QModelIndex row = model.index(0, 0);
    // Pins the role numbers along with their names. They start at 257, one above Qt::UserRole, so
    // inserting a role in the middle would shift the rest and fail here.
    const struct
    {
        int role;
        const char* name;
        QVariant value;
    } roles[] = {
        {257, "outfitID", 300},
        {258, "outfitName", QStringLiteral("Zealot Skin")},
        {259, "outfitType", 0},
        {260, "firstAddOn", true},
        {261, "secondAddOn", false},
        {262, "headColor", chat::outfitColorFromIndex(5)},
        {263, "torsoColor", chat::outfitColorFromIndex(6)},
        {264, "legsColor", chat::outfitColorFromIndex(7)},
        {265, "detailColor", chat::outfitColorFromIndex(8)},
        {266, "isObjectOutfit", true},
        {267, "race", 1234},
    };
    for (const auto& r : roles) {
        // QML delegates reach a role by its name, so a changed name would break the page even with
        // the data intact.
        EXPECT_EQ(model.roleNames().value(r.role), QByteArray(r.name)) << r.role;
        EXPECT_EQ(row.data(r.role), r.value) << r.name;
        // Past the rows there is no skin, not even outfit 0 or a black colour.
        EXPECT_FALSE(model.data(model.index(1, 0), r.role).isValid()) << r.name;
    }
    // One past the last role: an unknown role must give an invalid value.
    EXPECT_FALSE(row.data(268).isValid());
    EXPECT_NE(chat::outfitColorFromIndex(5), chat::outfitColorFromIndex(6)) << "the colours tell the roles apart";

    open(true, true, true);
    QSignalSpy filterChanged(&m_pDialog->skins(), &TBossSkinSortProxyModel::filterChanged);
    // The text matches Ancient Skin in spite of its odd capitals. The second, equal write must not
    // signal again.
    m_pDialog->skins().setOutfitNameFilter(QStringLiteral("aNCI"));
    m_pDialog->skins().setOutfitNameFilter(QStringLiteral("aNCI"));
    EXPECT_EQ(filterChanged.count(), 1);
    ASSERT_EQ(m_pDialog->skins().rowCount(), 1);
    EXPECT_EQ(m_pDialog->skins().index(0, 0).data(TBossSkinModel::RaceRole), 77);
    m_pDialog->skins().resetFilter();
    EXPECT_EQ(m_pDialog->skins().rowCount(), 2);
}

// Each figure setting signals a change once; cancelling closes the dialog
// and sends nothing; the page's end takes the dialog's object away.
// The podium's OK counts in the session that asked: given after it ended,
// with the next one running, it sends nothing and the dialog stays closed.
TEST_F(PodiumDialog, AnOkAfterItsSessionEndedSendsNothing)
{
    beginDialogSession();
    open(true, true, true);
    // A normal OK first, as a baseline: it shows that publishing works here, so an unchanged count
    // at the end has a meaning.
    m_pDialog->onOkClicked();
    ASSERT_EQ(m_Published.size(), 1u);

    // The OK above closed the dialog, so it is opened again to have it showing when the session
    // ends.
    open(true, true, true);
    ASSERT_TRUE(m_pDialog->isShown());
    endDialogSession();
    EXPECT_FALSE(m_pDialog->isShown());
    beginDialogSession();
    m_pDialog->onOkClicked();
    EXPECT_EQ(m_Published.size(), 1u);
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr);
    endDialogSession();
}

TEST_F(PodiumDialog, SettingsSignalOnceAndCancelClosesWithoutSending)
{
    // Chosen before opening, because the check below reads the setting from the freshly opened
    // dialog item.
    m_pOptions->setAntialiasingMode(config::EAntialiasingMode::Antialiasing);
    open(true, true, false);
    ASSERT_TRUE(m_pDialog->dialogItem());
    EXPECT_TRUE(m_pDialog->dialogItem()->property("clientSettingSmoothFiltering").toBool());
    EXPECT_EQ(m_pDialog->socketTypeID(), 150);

    QSignalSpy showChanged(m_pDialog.get(), &TConfigureCreaturePodiumDialogController::showChanged);
    // Every entry differs from the state open() has just set up, for instance type 150 to 151 and
    // direction 1 to 3, so the first write of each is a real change.
    const std::function<void()> writes[] = {
        [&] { m_pDialog->setShowSocket(true); }, [&] { m_pDialog->setSocketTypeID(151); },
        [&] { m_pDialog->setDirection(3); },     [&] { m_pDialog->setShowOutfit(false); },
        [&] { m_pDialog->setShowFloor(false); },
    };
    for (std::size_t i = 0; i < std::size(writes); ++i) {
        writes[i]();
        writes[i]();
        // Both writes have happened by now. The first adds one signal and the repeat adds none, so
        // after the third setting the count is 3.
        EXPECT_EQ(showChanged.count(), int(i + 1)) << "write " << i;
    }
    EXPECT_TRUE(m_pDialog->showSocket());
    EXPECT_EQ(m_pDialog->socketTypeID(), 151);
    EXPECT_EQ(m_pDialog->direction(), 3);

    // The chosen outfit follows the chosen race; a race without skin has none.
    m_pDialog->setChosenRace(77);
    // Nothing set the outfit directly: it is looked up from race 77, whose skin has look type 301.
    EXPECT_EQ(m_pDialog->chosenOutfit(), 301);
    m_pDialog->setChosenRace(5);
    EXPECT_EQ(m_pDialog->chosenOutfit(), 0);

    m_pDialog->onCancelClicked();
    EXPECT_TRUE(m_Published.empty());
    EXPECT_FALSE(m_pDialog->isShown());
    // Cancelling ends the showing; the test then makes the closing call itself, after which the
    // item must be gone.
    m_pDialog->onControllerFinished();
    EXPECT_FALSE(m_pDialog->dialogItem());

    // Before any podium message there is nothing to choose or to confirm.
    TConfigureCreaturePodiumDialogController fresh(nullptr, nullptr, m_pEngine.get(), root());
    // This controller has neither options nor a session, so the calls below also show that it
    // copes without them.
    QObject::connect(&fresh, &TConfigureCreaturePodiumDialogController::publishGameAction,
                     [this](std::shared_ptr<input::IGameAction> p) { m_Published.push_back(p); });
    fresh.setChosenRace(1234);
    EXPECT_EQ(fresh.chosenOutfit(), 0);
    fresh.onOkClicked();
    EXPECT_TRUE(m_Published.empty());

    // Only antialiasing smooths the preview; the retro look keeps it sharp.
    for (const auto mode : {config::EAntialiasingMode::Retro, config::EAntialiasingMode::None}) {
        m_pOptions->setAntialiasingMode(mode);
        open(true, true, false);
        ASSERT_TRUE(m_pDialog->dialogItem());
        EXPECT_FALSE(m_pDialog->dialogItem()->property("clientSettingSmoothFiltering").toBool()) << int(mode);
        m_pDialog->onCancelClicked();
        // Finishes the closing, so that the next mode is checked on a newly opened dialog and not
        // on a left-over item.
        m_pDialog->onControllerFinished();
    }

    // Once the session has gone its podium messages open nothing.
    m_pDialog->setGameSession(nullptr);
    // The test still holds the old session, so its handler can signal, and the storage still has
    // the data of the last opening. The dialog stays closed because it no longer listens.
    emit m_pSession->playerProtocolMessageHandler->showConfigureCreaturePodiumDialog();
    EXPECT_FALSE(m_pDialog->dialogItem());
}

} // namespace orvan::gamewindow::test
