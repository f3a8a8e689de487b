// The wheel page over a fake session and a real storage: spending and
// removing points by buttons and right clicks, the corners, the presets that
// follow the wheel, saving, switching, deleting and exporting, and the
// summaries.
#include "dialogtestfixture.h"
#include "skillwheelsession.h"

#include "gamewindowbase/messagedialogcontroller.h"
#include "input/chatgameactions.h"
#include "qmlservices/texthelperqmlservice.h"
#include "skillwheel/perktexts.h"
#include "skillwheel/presetcode.h"
#include "skillwheel/skillwheelgameactions.h"
#include "skillwheel/skillwheelstorage.h"
#include "skillwheelui/skillwheelpagecontroller.h"
#include "skillwheelui/skillwheelpresetdialogcontroller.h"
#include "support/generatedappearances.h"

#include "creatures/appearanceinstancefactory.h"

#include <QJsonArray>
#include <QSignalSpy>

#include <map>

#include <gtest/gtest.h>

namespace orvan::gamewindow::test {
namespace {

using TButton = TMessageDialogButton;
// As the first test checks, these two modifiers together ask for a step of 1000 points, more than
// a tile here can hold, so tests use them to mean "as much as will go in".
constexpr int controlShift = Qt::ControlModifier | Qt::ShiftModifier;
// Handed to the page by makePage(); the export test expects the planner address to be exactly this
// prefix followed by the preset code.
const QString plannerPrefix = QStringLiteral("https://planner.example/?code=");

// Tile 14 (centre, 50), 13 (75) and 12 (100) lead outwards in the top left.
sw::TSkillWheel wheelWith(std::initializer_list<std::pair<int, int>> points, int vocation = 0)
{
    // Starts from the empty wheel of the vocation and writes the points straight into the grid.
    // Neither a tile's maximum nor its connection to the start is checked here, so a test can also
    // build an invalid wheel such as 10 points on tile 12 alone.
    sw::TSkillWheel wheel = sw::emptySkillWheel(vocation);
    for (const auto& [tile, value] : points)
        wheel.grid.points[static_cast<std::size_t>(tile)] = value;
    return wheel;
}

// Holds one session, whose storage keeps the wheel and the presets, and one page working on it.
// Tests act through the page and mostly check the storage, so they see what really arrived there
// and not just what the page shows.
class SkillWheelPage : public TDialogTest
{
protected:
    void SetUp() override
    {
        // The base class goes first because makePage() uses its engine and root item.
        TDialogTest::SetUp();
        makePage();
    }
    // Replaces the page but keeps the session, its stored presets and the recorded actions. A test
    // that calls this midway gets a page with fresh dialogs and selections and must set the
    // presets and clear m_Actions itself.
    void makePage()
    {
        // Without this reset the new page would be built while the old one still exists, since the
        // assignment below destroys the old page only after make_unique has finished.
        m_pPage.reset();
        m_pPage = std::make_unique<TSkillWheelPageController>(plannerPrefix, m_pEngine.get(), root());
        // The lambda writes into m_Actions of this fixture and has no context object, so the
        // connection lasts as long as the page does.
        QObject::connect(m_pPage.get(), &TSkillWheelPageController::publishGameAction,
                         [this](std::shared_ptr<input::IGameAction> pAction) { m_Actions.push_back(pAction); });
    }
    void TearDown() override
    {
        // The page was given the engine and the root of the base class, so it is destroyed before
        // the base class tears down.
        m_pPage.reset();
        TDialogTest::TearDown();
    }

    // The own wheel arrives and the page takes it.
    void open(const sw::TSkillWheel& wheel, int total, int mode = skillwheel::SKILL_WHEEL_OPEN_MODE_EDIT)
    {
        // The storage must hold the wheel before the page is given the session. Passing the same
        // session again is how a test shows the page a new wheel, so open() may be called
        // repeatedly within a test.
        m_Session.receiveOwnWheel(wheel, total, 0, mode);
        m_pPage->setGameSession(m_Session.pSession);
    }
    int points(int tile) const
    {
        // Reads the edited wheel in the storage, not the page's models. The result is dereferenced
        // unchecked, so a wheel must have been received first.
        return m_Session.pStorage->getCurrentSkillWheel()->grid.points[static_cast<std::size_t>(tile)];
    }
    bool asked(int question) const
    {
        // One dialog serves all the questions, so being shown is not enough: the purpose tells
        // which question it is.
        return m_pPage->questionDialog()->isShown() && m_pPage->questionDialog()->purpose() == question;
    }
    void answer(TButton::EMessageDialogButtonIdentifier button)
    {
        // Calls the dialog's own click handler, so the answer takes the path of a real button and
        // the page reacts as it does to the player.
        m_pPage->questionDialog()->onDialogButtonClicked(QVariant(static_cast<int>(button)), false);
    }

    // Declared before the page and so destroyed after it: members go in reverse order of
    // declaration.
    TSkillWheelSession m_Session;
    std::unique_ptr<TSkillWheelPageController> m_pPage;
    // The published actions in their order, collected over the whole test; nothing empties the
    // list between two pages unless the test does.
    std::vector<std::shared_ptr<input::IGameAction>> m_Actions;
};

TEST_F(SkillWheelPage, PointButtonsTakeTheStepTheAvailablePointsAndTheMaximum)
{
    // Control and Shift multiply: 100 x 10 = 1000. The keypad flag and Alt do not count, which
    // leaves 10 for Shift with the keypad and 1 for Alt alone.
    EXPECT_EQ(TSkillWheelPageController::stepSizeForModifiers(controlShift), 1000);
    EXPECT_EQ(TSkillWheelPageController::stepSizeForModifiers(Qt::ControlModifier), 100);
    EXPECT_EQ(TSkillWheelPageController::stepSizeForModifiers(Qt::ShiftModifier | Qt::KeypadModifier), 10);
    EXPECT_EQ(TSkillWheelPageController::stepSizeForModifiers(Qt::AltModifier), 1);

    open(sw::emptySkillWheel(0), 1000);
    // The step of 1000 would fit the 1000 available points, so only the maximum of tile 14 can
    // stop it at 50.
    m_pPage->addToSkill(14, controlShift);
    EXPECT_EQ(points(14), 50) << "limited by the tile's maximum";
    EXPECT_EQ(m_pPage->spentSkillPoints(), 50);

    // 40 of 100 with 30 available: filled to 70.
    open(wheelWith({{14, 50}, {13, 75}, {12, 40}}), 195);
    // 50 + 75 + 40 = 165 of 195 points are spent, which leaves the 30 that go into tile 12,
    // although its maximum of 100 would take 60.
    m_pPage->fillSkill(12);
    EXPECT_EQ(points(12), 70);
    // Now 195 of 195 are spent, so even the largest step adds nothing.
    m_pPage->addToSkill(12, controlShift);
    EXPECT_EQ(points(12), 70) << "no points left";
    // Control removes 100 at most: the 40 go.
    open(wheelWith({{14, 50}, {13, 75}, {12, 40}}), 1000);
    m_pPage->removeFromSkill(12, Qt::ControlModifier);
    EXPECT_EQ(points(12), 0);
    // A tile that others depend on keeps its points.
    m_pPage->clearSkill(14);
    // Tile 13 still holds 75 points and is reached through 14, so emptying 14 would cut it off.
    EXPECT_EQ(points(14), 50);

    // An identifier outside the grid changes nothing and throws nothing.
    m_pPage->addToSkill(36, 0);
    // The grid has 36 tiles with identifiers 0 to 35, so 36 above is the first one past the end
    // and 99 is far beyond it.
    m_pPage->onGridTileSelected(99);
    // What is left are the 50 on tile 14 and the 75 on tile 13; tile 12 was emptied above.
    EXPECT_EQ(m_pPage->spentSkillPoints(), 125);
}

TEST_F(SkillWheelPage, RightClicksFillClearOrStepByTheTileAndThePoints)
{
    // One right click: the wheel and the total before it, the tile and the modifiers of the click,
    // and the points the tile should hold afterwards.
    struct TCase
    {
        sw::TSkillWheel wheel;
        // The points available are this total less those on the wheel: 165 with the wheel of 50 +
        // 75 + 40 leaves none, 1000 leaves 835.
        int total;
        int tile;
        int modifiers;
        int expected;
    };
    for (const TCase& c : {
             // A full tile that may be emptied is cleared.
             TCase{wheelWith({{14, 50}, {13, 75}}), 1000, 13, 0, 0},
             // Partly filled without available points: cleared.
             TCase{wheelWith({{14, 50}, {13, 75}, {12, 40}}), 165, 12, 0, 0},
             // Partly filled with available points: filled, or one step with a modifier.
             TCase{wheelWith({{14, 50}, {13, 75}, {12, 40}}), 1000, 12, 0, 100},
             TCase{wheelWith({{14, 50}, {13, 75}, {12, 40}}), 1000, 12, Qt::ShiftModifier, 50},
             // A full tile others depend on: nothing.
             TCase{wheelWith({{14, 50}, {13, 75}, {12, 40}}), 1000, 14, 0, 50},
         }) {
        // Loads the case's wheel afresh, so a click does not carry over into the next case.
        open(c.wheel, c.total);
        m_pPage->onGridTileRightClicked(c.tile, c.modifiers);
        EXPECT_EQ(points(c.tile), c.expected) << "tile " << c.tile << " total " << c.total;
    }
}

TEST_F(SkillWheelPage, AddingOnlyModeRaisesButNeverLowers)
{
    // All 165 points are spent. In edit mode a right click on tile 12 would clear it in this
    // state, as the test before shows, so this is the case where the mode has to prevent a loss.
    open(wheelWith({{14, 50}, {13, 75}, {12, 40}}), 165, skillwheel::SKILL_WHEEL_OPEN_MODE_ADD_POINTS);
    EXPECT_FALSE(m_pPage->canBeDecreased());
    // True although no point is left: this tells what the mode permits, not whether a point is
    // available.
    EXPECT_TRUE(m_pPage->canBeIncreased());
    m_pPage->clearSkill(12);
    m_pPage->removeFromSkill(12, 0);
    // The three calls are the three ways to lower a tile: clearing, one step down and the right
    // click. None may touch the 40.
    m_pPage->onGridTileRightClicked(12, 0);
    EXPECT_EQ(points(12), 40);
    // The same wheel with 835 points available, so raising is limited only by the step and the
    // tile: 40 + 10 = 50, then filled to 100.
    open(wheelWith({{14, 50}, {13, 75}, {12, 40}}), 1000, skillwheel::SKILL_WHEEL_OPEN_MODE_ADD_POINTS);
    m_pPage->addToSkill(12, Qt::ShiftModifier);
    EXPECT_EQ(points(12), 50);
    m_pPage->fillSkill(12);
    EXPECT_EQ(points(12), 100);
    // Read-only: nothing.
    open(wheelWith({{14, 50}}), 1000, skillwheel::SKILL_WHEEL_OPEN_MODE_READ_ONLY);
    // Tile 13 could be filled, as 14 is full and 950 points are available; only the read-only mode
    // keeps it at 0.
    m_pPage->fillSkill(13);
    EXPECT_EQ(points(13), 0);
}

TEST_F(SkillWheelPage, ResetKeepsTheGemsAndChangedGemNamesTheSocketedGem)
{
    sw::TSkillWheel wheel = wheelWith({{14, 50}, {13, 75}});
    // socketGem() puts the gem into the slot of its own domain, here slot 0, which is why gems[0]
    // is checked after the reset.
    sw::socketGem(wheel.gems, standinGems()[0]);
    open(wheel, 1000);
    // Resets the points only. The gems are kept beside the grid in the wheel and must survive.
    m_pPage->restSkillGrid();
    EXPECT_EQ(m_pPage->spentSkillPoints(), 0);
    EXPECT_TRUE(m_Session.pStorage->getCurrentSkillWheel()->gems[0]);

    // The spy has to exist before the calls, as it records only signals sent after its creation.
    QSignalSpy atelier(m_pPage.get(), &TSkillWheelPageController::requestShowGemAtelier);
    m_pPage->changedGem(0);
    m_pPage->changedGem(1);
    m_pPage->changedGem(-1);
    // Three calls but two signals: slot 0 names its gem, slot 1 is empty and still asks for the
    // atelier without a gem, and -1 is no slot and asks for nothing.
    ASSERT_EQ(atelier.count(), 2);
    EXPECT_EQ(atelier.at(0).at(0).value<std::optional<int>>(), std::optional<int>(1));
    EXPECT_EQ(atelier.at(1).at(0).value<std::optional<int>>(), std::nullopt);
}

TEST_F(SkillWheelPage, CornersShowTheLevelAndProgressOfTheirDomain)
{
    struct TCase
    {
        sw::TSkillWheel wheel;
        int level;
        double fill;
    };
    // Spreads the given points over the tiles of domain 0 in the order of domainTiles(), filling
    // each to its maximum before the next. Whether the tiles are connected does not matter for the
    // level, which goes by the sum.
    const auto domain0 = [](int upTo) {
        sw::TSkillWheel wheel = sw::emptySkillWheel(0);
        int left = upTo;
        for (int tile : sw::domainTiles(0)) {
            // The smaller of the two, so a tile does not exceed its maximum and the rest cannot
            // fall below 0; once it is 0 the remaining tiles get nothing.
            const int value = std::min(left, wheel.configuration().getMaxPoints(tile));
            wheel.grid.points[static_cast<std::size_t>(tile)] = value;
            left -= value;
        }
        return wheel;
    };
    // The levels begin at 250, 500 and 1000 points, and the fill is the way from one to the next.
    // 600 points are level 2 with (600 - 500) / 500 = 0.2; 499 are level 1 with (499 - 250) / 250,
    // one point short of level 2.
    for (const TCase& c : {TCase{domain0(600), 2, 0.2}, TCase{domain0(1000), 3, 1.0}, TCase{domain0(0), 0, 0.0},
                           TCase{domain0(499), 1, 249.0 / 250.0}}) {
        open(c.wheel, 1000);
        const QList<QObject*> corners = m_pPage->cornerParameters();
        // Stops the test here if a corner is missing, since the next lines index the list.
        ASSERT_EQ(corners.size(), 4);
        EXPECT_EQ(corners[0]->property("level").toInt(), c.level);
        EXPECT_NEAR(corners[0]->property("fillPercent").toDouble(), c.fill, 1e-9);
        EXPECT_EQ(m_pPage->skillParameters().size(), 36);
        // Selected again for each case; the panel must show the same level as the corner.
        m_pPage->onLargePerkSelected(0);
        const QObject* pInfo = m_pPage->selectedLargePerkInformation();
        EXPECT_EQ(pInfo->property("currentLevel").toInt(), c.level);
        // The threshold of the next level, indexed by the current one. Level 3 is the last, so its
        // entry repeats 1000.
        EXPECT_EQ(pInfo->property("nextSkillPointThreshold").toInt(),
                  (std::array<int, 4>{250, 500, 1000, 1000}[c.level]));
    }
}

// The top left's vessel tiles by ascending maximum (14: 50, 2: 100, 6: 150)
// show the socketed gem's first, second and supreme mod once full; a mod the
// gem lacks leaves the tile's medium perk.
TEST_F(SkillWheelPage, FullVesselTilesShowTheirGemsModsInTurn)
{
    // 550 points in all, well within the total of 1000, so the wheel reaches the page with each
    // listed tile full.
    const sw::TSkillWheel tiles = wheelWith({{14, 50}, {13, 75}, {12, 100}, {6, 150}, {8, 75}, {2, 100}});
    // Finds a tile's model object by its identifier, not by its place in the list, and gives null
    // if there is none. It is called anew after each open(), so no pointer to an earlier wheel's
    // objects is used.
    const auto tileInfo = [&](int tile) -> const QObject* {
        for (const QObject* pInfo : m_pPage->skillParameters())
            if (pInfo->property("id").toInt() == tile)
                return pInfo;
        return nullptr;
    };
    // The picture a tile shows without a mod: that of its own medium perk. The tile must exist, as
    // the pointer is not checked.
    const auto perkImage = [&](int tile) {
        return QStringLiteral("image://icons-skillwheel-mediumperks/%1")
            .arg(tileInfo(tile)->property("mediumPerkId").toInt());
    };
    const QString basic = QStringLiteral("image://icons-skillwheel-gem-basicmods/%1");
    const QString supreme = QStringLiteral("image://icons-skillwheel-gem-suprememods/%1");
    struct TCase
    {
        sw::gems::TInventoryGem gem;
        QString variant;                             // quality + 3 x domain + 12 x vocation
        // The type expected on each tile: 1 for a basic mod, 2 for a supreme mod, 0 where the gem
        // has no mod for the tile.
        std::array<std::pair<int, int>, 3> modTypes; // tile 14, 2, 6
    };
    // The same gem with three, two and one mods. Each mod less takes the type away from one more
    // tile: first 6, then 2. The variant falls from 2 to 0, as domain and vocation are 0 and only
    // the quality counts.
    for (const TCase& c : {TCase{makeGem(3, 0, 5, 6, 7), QStringLiteral("2"), {{{14, 1}, {2, 1}, {6, 2}}}},
                           TCase{makeGem(2, 0, 5, 6), QStringLiteral("1"), {{{14, 1}, {2, 1}, {6, 0}}}},
                           TCase{makeGem(1, 0, 5), QStringLiteral("0"), {{{14, 1}, {2, 0}, {6, 0}}}}}) {
        // A fresh copy for each case, so the gem of the case before does not stay in the slot.
        sw::TSkillWheel wheel = tiles;
        sw::socketGem(wheel.gems, c.gem);
        open(wheel, 1000);
        SCOPED_TRACE(c.variant.toStdString());
        for (const auto& [tile, modType] : c.modTypes) {
            const QObject* pInfo = tileInfo(tile);
            // An assertion and not an expectation, because the next line uses the pointer.
            ASSERT_NE(pInfo, nullptr) << tile;
            EXPECT_EQ(pInfo->property("modType").toInt(), modType) << tile;
        }
        EXPECT_EQ(tileInfo(14)->property("largeImage").toUrl().toString(), basic.arg(5));
        // The second mod, number 6, belongs to tile 2. The gem with a single mod leaves the tile
        // its perk picture, though the tile is full.
        EXPECT_EQ(tileInfo(2)->property("largeImage").toUrl().toString(),
                  c.gem.secondBasicMod ? basic.arg(6) : perkImage(2));
        EXPECT_EQ(tileInfo(6)->property("largeImage").toUrl().toString(),
                  c.gem.supremeMod ? supreme.arg(7) : perkImage(6));
        EXPECT_EQ(m_pPage->cornerParameters()[0]->property("gemImageSource").toUrl().toString(),
                  QStringLiteral("image://icons-skillwheel-gemvariants/") + c.variant);
    }

    // A tile without points is unlocked while points may go into it; a tile
    // with points always is, also when full.
    open(sw::emptySkillWheel(0), 1000);
    // Tile 14 is next to the start and takes points at once; tile 0 lies further out and has to
    // wait until a tile leading to it is full.
    EXPECT_TRUE(tileInfo(14)->property("unlocked").toBool());
    EXPECT_FALSE(tileInfo(0)->property("unlocked").toBool());
    open(wheelWith({{14, 50}}), 1000);
    // The full tile can take no more points, so the rule for empty tiles would give false here;
    // having points has to be enough.
    EXPECT_TRUE(tileInfo(14)->property("unlocked").toBool());
}

TEST_F(SkillWheelPage, AGreaterGemInAFullVesselGivesTheBonus)
{
    // The three vessel tiles of the top left (14, 6 and 2) and the way to them.
    const sw::TSkillWheel tiles = wheelWith({{14, 50}, {13, 75}, {12, 100}, {6, 150}, {8, 75}, {2, 100}});
    struct TCase
    {
        sw::gems::TInventoryGem gem;
        bool bonus;
        QString text;
    };
    // Looked up the same way as in the page, so the comparison does not depend on which
    // translation is loaded.
    const QString damage = qtTrId("damage_and_healing");
    // Both cases have the same full tiles and differ only in the gem: with a supreme mod the bonus
    // is active and the text says +2, without it +1.
    for (const TCase& c : {TCase{makeGem(3, 0, 5, 6, 7), true, QStringLiteral("+2 ") + damage},
                           TCase{makeGem(2, 0, 5, 6), false, QStringLiteral("+1 ") + damage}}) {
        sw::TSkillWheel wheel = tiles;
        sw::socketGem(wheel.gems, c.gem);
        open(wheel, 1000);
        m_pPage->onVesselSelected(0);
        const QObject* pVessel = m_pPage->selectedVesselInformation();
        // Three for both gems, though the second has only two mods: the count goes by the full
        // vessel tiles.
        EXPECT_EQ(pVessel->property("numberOfActiveMods").toInt(), 3);
        EXPECT_EQ(pVessel->property("hasVesselBonus").toBool(), c.bonus);
        EXPECT_EQ(pVessel->property("vesselBonus").toString(), c.text);
        EXPECT_FALSE(pVessel->property("mod2Info").toString().isEmpty());
        // The text of the third mod is empty exactly when the gem has no supreme mod.
        EXPECT_EQ(pVessel->property("mod3Info").toString().isEmpty(), !c.gem.supremeMod);
    }
}

TEST_F(SkillWheelPage, NamesComeFromTheObjectTypes)
{
    const auto& generated = orvan::test::TGeneratedAppearances::instance();
    // Without the generated appearances there are no names to compare, so the test stops with
    // their error text.
    ASSERT_TRUE(generated.error().isEmpty()) << generated.error().toStdString();
    // The manager and the factory must be in the session before setGameSession() below, since the
    // names are looked up through them.
    m_Session.pSession->appearancesManager = generated.manager();
    m_Session.pSession->appearanceInstanceFactory =
        std::make_shared<appearances::TAppearanceInstanceFactory>(generated.manager());
    const auto light = generated.role(QStringLiteral("assorted_light")).second;
    const auto corpse = generated.role(QStringLiteral("assorted_corpse")).second;
    // The corpse type carries the gem data of a greater druid gem.
    sw::TSkillWheel wheel = wheelWith({{14, 50}}, 3);
    sw::socketGem(wheel.gems, makeGem(3, 0, 5, 6, 7));
    // Fills the storage directly because open() has no argument for the item types that gave bonus
    // points.
    m_Session.pStorage->setServerSkillWheel(skillwheel::SKILL_WHEEL_OPEN_MODE_EDIT, QStringLiteral("Bryn Halloway"),
                                            true, 1000, 0, {light, corpse}, wheel);
    m_Session.pStorage->setCurrentSkillWheel(wheel);
    m_pPage->setGameSession(m_Session.pSession);
    // The names appear in the order the types were handed over, joined by a comma and a space, and
    // as the types spell them.
    EXPECT_EQ(m_pPage->bonusPointItemNames(), generated.roleType(QStringLiteral("assorted_light")).name() +
                                                  QStringLiteral(", ") +
                                                  generated.roleType(QStringLiteral("assorted_corpse")).name());
    m_pPage->onVesselSelected(0);
    // Unlike in the list above, the gem's name has each word capitalised in the vessel panel.
    EXPECT_EQ(m_pPage->selectedVesselInformation()->property("gemName").toString(),
              qmlcomponents::TTextHelperQmlService::capitalizeEachWordInString(
                  generated.roleType(QStringLiteral("assorted_corpse")).name()));
}

// The selected tile's panel: its medium perk counts only when the tile is
// full, and a full tile others hang on cannot be lowered.
TEST_F(SkillWheelPage, TheTilePanelTellsUnlockedAndLowerableApart)
{
    open(wheelWith({{14, 50}, {13, 75}, {12, 40}}), 1000);
    // Fetched once and read after each selection: the page updates this one object and does not
    // replace it.
    const QObject* pTile = m_pPage->selectedTileInformation();
    struct TCase
    {
        int tile;
        bool unlocked, decreasable, increasable;
    };
    // 14 and 13 are full and each supports the next tile; 12 holds 40 of 100 and supports none, so
    // it can go both ways; 7 is empty but within reach; 0 is out of reach and allows nothing.
    for (const TCase& c : {TCase{14, true, false, false}, TCase{13, true, false, false}, TCase{12, false, true, true},
                           TCase{7, false, false, true}, TCase{0, false, false, false}}) {
        m_pPage->onGridTileSelected(c.tile);
        EXPECT_EQ(pTile->property("mediumPerkUnlocked").toBool(), c.unlocked) << c.tile;
        EXPECT_EQ(pTile->property("canBeDecreased").toBool(), c.decreasable) << c.tile;
        EXPECT_EQ(pTile->property("canBeIncreased").toBool(), c.increasable) << c.tile;
    }
}

TEST_F(SkillWheelPage, ClearSelectionKeepsTheVessel)
{
    open(wheelWith({{14, 50}}), 1000);
    m_pPage->onGridTileSelected(14);
    // Selecting a vessel leaves the selected tile alone: the panel still shows the 50 points of
    // tile 14 afterwards.
    m_pPage->onVesselSelected(2);
    EXPECT_EQ(m_pPage->selectedTileInformation()->property("currentSkillPoints").toInt(), 50);
    m_pPage->clearSelection();
    EXPECT_EQ(m_pPage->selectedTileInformation()->property("currentSkillPoints").toInt(), 0);
    // The text is there for vessel 2 although no points are in its corner, so an empty text means
    // that no vessel is selected.
    EXPECT_FALSE(m_pPage->selectedVesselInformation()->property("vesselActivation").toString().isEmpty());
    // clearSelection() drops the tile only; the vessel is deselected by passing -1.
    m_pPage->onVesselSelected(-1);
    EXPECT_TRUE(m_pPage->selectedVesselInformation()->property("vesselActivation").toString().isEmpty());
}

TEST_F(SkillWheelPage, WithoutPresetsTheTabMakesTheDefaultPreset)
{
    open(wheelWith({{14, 50}}), 1000);
    // Showing the tab is what checks the stored presets and picks the one that fits the wheel.
    // With none stored it makes one from the current wheel and reports that.
    m_pPage->showDialogTab();
    EXPECT_EQ(m_pPage->currentPresetName(), QStringLiteral("Default-Preset"));
    EXPECT_EQ(m_Session.pStorage->getPreset(QStringLiteral("Default-Preset")), wheelWith({{14, 50}}));
    EXPECT_TRUE(asked(TSkillWheelPageController::PresetsAdjusted));
    // The new preset equals the wheel, so there is nothing to save.
    EXPECT_FALSE(m_pPage->isPresetDirty());
    EXPECT_EQ(m_pPage->presets()->rowCount(), 1);
    EXPECT_EQ(m_pPage->presets()->index(0).data(TPresetInfoModel::NameRole).toString(),
              QStringLiteral("Default-Preset"));
    // Past the rows there is no preset, not even the points still free.
    for (int role : {int(TPresetInfoModel::NameRole), int(TPresetInfoModel::AvailablePointsRole)})
        EXPECT_FALSE(m_pPage->presets()->data(m_pPage->presets()->index(1), role).isValid()) << role;
}

TEST_F(SkillWheelPage, ValidationCutsNamesDropsOtherVocationsAndGemsThatAreGone)
{
    const sw::TSkillWheel current = wheelWith({{14, 50}});
    sw::TSkillWheel withLostGem = current;
    // A gem with identifier 9 in the slot of domain 1, which the inventory does not have.
    sw::socketGem(withLostGem.gems, makeGem(9, 1, 5));
    m_Session.pStorage->addPreset(QString(35, QLatin1Char('x')), current);
    // A wheel of vocation 3, while the current one has vocation 0.
    m_Session.pStorage->addPreset(QStringLiteral("Druid"), grownWheel(3, 50));
    m_Session.pStorage->addPreset(QStringLiteral("Lost gem"), withLostGem);
    open(current, 1000);
    m_pPage->showDialogTab();
    const auto presets = m_Session.pStorage->getPresets();
    // The name of 35 characters comes back with 29.
    EXPECT_EQ(presets.count(QString(29, QLatin1Char('x'))), 1u);
    EXPECT_EQ(presets.count(QStringLiteral("Druid")), 0u);
    // Has to hold before at() below, which throws for a missing name.
    ASSERT_EQ(presets.count(QStringLiteral("Lost gem")), 1u);
    // Only the lost gem is taken out of its slot; the preset itself stays.
    EXPECT_FALSE(presets.at(QStringLiteral("Lost gem")).gems[1]);
    EXPECT_TRUE(asked(TSkillWheelPageController::PresetsAdjusted));
}

TEST_F(SkillWheelPage, TwelveValidPresetsKeepTheFirstTenWithoutAReport)
{
    // All twelve presets equal the current wheel, so nothing in them needs adjusting. Their names
    // are padded to two digits, P00 to P11, so that name order is also number order.
    const sw::TSkillWheel current = wheelWith({{14, 50}});
    for (int i = 0; i < 12; ++i)
        m_Session.pStorage->addPreset(QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')), current);
    open(current, 1000);
    m_pPage->showDialogTab();
    const auto presets = m_Session.pStorage->getPresets();
    ASSERT_EQ(presets.size(), 10u);
    // The last name left is P09, so P10 and P11 were dropped, and the next line checks that this
    // happens without a question.
    EXPECT_EQ(presets.rbegin()->first, QStringLiteral("P09"));
    EXPECT_FALSE(m_pPage->questionDialog()->isShown());
    // Among equal presets the first name wins. With ten stored, the limit is reached and no more
    // can be made.
    EXPECT_EQ(m_pPage->currentPresetName(), QStringLiteral("P00"));
    EXPECT_FALSE(m_pPage->morePresetsPossible());
}

TEST_F(SkillWheelPage, AGrownServerWheelOverwritesTheContainedPreset)
{
    m_Session.pStorage->addPreset(QStringLiteral("Mine"), wheelWith({{14, 50}}));
    m_Session.pStorage->addPreset(QStringLiteral("Other"), wheelWith({{15, 50}}));
    // This wheel contains all the points of "Mine" and 75 more on tile 13, so it counts as that
    // preset grown. "Other" has points on tile 15, which the wheel lacks, and is no match.
    open(wheelWith({{14, 50}, {13, 75}}), 1000);
    m_pPage->showDialogTab();
    EXPECT_EQ(m_pPage->currentPresetName(), QStringLiteral("Mine"));
    EXPECT_EQ(m_Session.pStorage->getPreset(QStringLiteral("Mine")), wheelWith({{14, 50}, {13, 75}}));
    EXPECT_TRUE(asked(TSkillWheelPageController::PresetsAdjusted));
}

TEST_F(SkillWheelPage, TenPresetsWithoutAFitLoseTheSmallestForTheDefault)
{
    // The sums run from 60 for P0 to 69 for P9, and all have points on 15 and 16 that the wheel
    // does not have. So none fits and P0 is the smallest.
    for (int i = 0; i < 10; ++i)
        m_Session.pStorage->addPreset(QStringLiteral("P%1").arg(i), wheelWith({{15, 50}, {16, 10 + i}}));
    open(wheelWith({{14, 50}}), 1000);
    m_pPage->showDialogTab();
    const auto presets = m_Session.pStorage->getPresets();
    // Still ten: one preset was removed to make room for the default.
    EXPECT_EQ(presets.size(), 10u);
    EXPECT_EQ(presets.count(QStringLiteral("P0")), 0u);
    EXPECT_EQ(presets.count(QStringLiteral("Default-Preset")), 1u);
    EXPECT_EQ(m_pPage->currentPresetName(), QStringLiteral("Default-Preset"));
}

// What validation and the choice of the matching preset decide beyond names
// and vocations: points fitted into the total are reported; a socketed gem
// takes the inventory's current mods, silently; of two equally close
// presets the one whose gems match wins; of ten presets with equal sums the
// first in name order gives way to the default.
TEST_F(SkillWheelPage, ValidationFitsPointsAndRefreshesGemsAndTiesGoByGems)
{
    const auto adjustedShown = [&] { return asked(TSkillWheelPageController::PresetsAdjusted); };
    {
        SCOPED_TRACE("points fitted into the total");
        // Each block starts with a fresh page, so a dialog or a current preset of the block before
        // cannot influence it.
        makePage();
        const sw::TSkillWheel big = wheelWith({{14, 50}, {15, 50}});
        sw::TSkillWheel fitted = big;
        // Cuts the 100 points down to 60 in place and returns whether anything changed. The
        // assertion makes sure that the preset really is too large for the total.
        ASSERT_TRUE(sw::limitTotalPoints(fitted, 60));
        m_Session.pStorage->setPresets({{QStringLiteral("Big"), big}});
        // The server's wheel is the cut one, so the preset equals it once validation has made the
        // same cut, and is then chosen.
        open(fitted, 60);
        m_pPage->showDialogTab();
        EXPECT_EQ(m_Session.pStorage->getPreset(QStringLiteral("Big")), fitted);
        EXPECT_EQ(m_pPage->currentPresetName(), QStringLiteral("Big"));
        EXPECT_TRUE(adjustedShown());
    }
    {
        SCOPED_TRACE("a socketed gem with old mods");
        makePage();
        sw::TSkillWheel current = wheelWith({{14, 50}});
        sw::TSkillWheel stale = current;
        // The same identifier 3 and domain 2 as the inventory's gem, but with the mods 1, 2 and 3.
        sw::socketGem(stale.gems, makeGem(3, 2, 1, 2, 3));
        sw::socketGem(current.gems, standinGems()[2]); // id 3 with mods 5, 6, 7
        m_Session.pStorage->setPresets({{QStringLiteral("Gem"), stale}});
        open(current, 1000);
        m_pPage->showDialogTab();
        // The preset's gem was found by its identifier and took the mods 5, 6 and 7. This alone is
        // not worth a report, so no dialog opens.
        EXPECT_EQ(m_Session.pStorage->getPreset(QStringLiteral("Gem")), current);
        EXPECT_EQ(m_pPage->currentPresetName(), QStringLiteral("Gem"));
        EXPECT_FALSE(m_pPage->questionDialog()->isShown());
    }
    {
        SCOPED_TRACE("equally close presets");
        makePage();
        const sw::TSkillWheel plain = wheelWith({{14, 50}});
        sw::TSkillWheel withGem = plain;
        sw::socketGem(withGem.gems, standinGems()[0]);
        // Both presets have the same points, and by name "A plain" would come first. Only the gem
        // can make "B gem" win.
        m_Session.pStorage->setPresets({{QStringLiteral("A plain"), plain}, {QStringLiteral("B gem"), withGem}});
        open(withGem, 1000);
        m_pPage->showDialogTab();
        EXPECT_EQ(m_pPage->currentPresetName(), QStringLiteral("B gem"));
        EXPECT_EQ(m_Session.pStorage->getPreset(QStringLiteral("A plain")), plain);
        EXPECT_FALSE(m_pPage->questionDialog()->isShown());
    }
    {
        SCOPED_TRACE("the current preset, equal to the wheel, before an equal earlier one");
        makePage();
        const sw::TSkillWheel wheel = wheelWith({{14, 50}});
        m_Session.pStorage->setPresets({{QStringLiteral("A copy"), wheel}, {QStringLiteral("B"), wheel}});
        open(wheel, 1000);
        m_pPage->showDialogTab();
        ASSERT_EQ(m_pPage->currentPresetName(), QStringLiteral("A copy"));
        // With true the page switches without asking about unsaved changes.
        m_pPage->selectPresetByName(QStringLiteral("B"), true);
        ASSERT_EQ(m_pPage->currentPresetName(), QStringLiteral("B"));
        // Both presets still equal the wheel. Choosing by name alone would jump back to "A copy"
        // whenever the tab is shown, so the current preset is preferred.
        m_pPage->showDialogTab();
        EXPECT_EQ(m_pPage->currentPresetName(), QStringLiteral("B"));
    }
    {
        SCOPED_TRACE("ten presets of equal sums");
        makePage();
        skillwheel::TSkillWheelStorage::TPresets ten;
        for (int i = 0; i < 10; ++i)
            ten[QStringLiteral("P%1").arg(i)] = wheelWith({{15, 50}});
        // Each has 50 points, so the size does not decide which one goes, and the first name, P0,
        // is taken.
        m_Session.pStorage->setPresets(ten);
        open(wheelWith({{14, 50}}), 1000);
        m_pPage->showDialogTab();
        const auto presets = m_Session.pStorage->getPresets();
        EXPECT_EQ(presets.count(QStringLiteral("P0")), 0u);
        EXPECT_EQ(presets.count(QStringLiteral("P9")), 1u);
        EXPECT_EQ(m_pPage->currentPresetName(), QStringLiteral("Default-Preset"));
    }
}

TEST_F(SkillWheelPage, SwitchingWithUnsavedChangesAsksFirst)
{
    const sw::TSkillWheel a = wheelWith({{14, 50}});
    const sw::TSkillWheel b = wheelWith({{15, 50}});
    // Runs once for each answer. The presets are set anew each time, because the run that saves
    // changes preset A.
    for (bool save : {false, true}) {
        makePage();
        // makePage() keeps the recorded actions, and the count below must cover this run only.
        m_Actions.clear();
        m_Session.pStorage->setPresets({{QStringLiteral("A"), a}, {QStringLiteral("B"), b}});
        open(a, 1000);
        m_pPage->showDialogTab();
        ASSERT_EQ(m_pPage->currentPresetName(), QStringLiteral("A"));
        // One point on tile 13, which is open because 14 is full; this is enough to make the
        // preset dirty.
        m_pPage->addToSkill(13, 0);
        ASSERT_TRUE(m_pPage->isPresetDirty());
        // Selecting the current preset again reloads it without a question.
        m_pPage->selectPresetByName(QStringLiteral("A"), false);
        EXPECT_FALSE(m_pPage->isPresetDirty());
        // The reload took the point away, so it is added again for the switch that must ask.
        m_pPage->addToSkill(13, 0);

        m_pPage->selectPresetByName(QStringLiteral("B"), false);
        ASSERT_TRUE(asked(TSkillWheelPageController::SwitchPresetWithoutSaving));
        // The switch waits for the answer; until then the old preset stays current.
        EXPECT_EQ(m_pPage->currentPresetName(), QStringLiteral("A"));
        // Both answers switch to B. OK saves A first, and CANCEL drops the change; it does not
        // cancel the switch.
        answer(save ? TButton::OK : TButton::CANCEL);
        EXPECT_EQ(m_pPage->currentPresetName(), QStringLiteral("B"));
        EXPECT_EQ(*m_Session.pStorage->getCurrentSkillWheel(), b);
        const sw::TSkillWheel storedA = *m_Session.pStorage->getPreset(QStringLiteral("A"));
        EXPECT_EQ(storedA.grid.points[13], save ? 1 : 0) << save;
        // Only saving sends something to the server, and exactly one action.
        ASSERT_EQ(m_Actions.size(), save ? 1u : 0u);
        if (save) {
            // The wheel sent is that of A, the preset being left, although B is the current one by
            // now.
            EXPECT_EQ(std::dynamic_pointer_cast<input::TGameActionSaveSkillWheel>(m_Actions[0])->wheel(), storedA);
        }
    }
}

// A switch still asked about when the tab is shown again: the presets are
// brought in line with the wheel, then the preset asked for is shown.
TEST_F(SkillWheelPage, ShowingTheTabAgainTakesTheSwitchAskedFor)
{
    const sw::TSkillWheel a = wheelWith({{14, 50}});
    const sw::TSkillWheel b = wheelWith({{15, 50}});
    m_Session.pStorage->setPresets({{QStringLiteral("A"), a}, {QStringLiteral("B"), b}});
    open(a, 1000);
    m_pPage->showDialogTab();
    m_pPage->addToSkill(13, 0);
    m_pPage->selectPresetByName(QStringLiteral("B"), false);
    ASSERT_TRUE(asked(TSkillWheelPageController::SwitchPresetWithoutSaving));
    // No answer was given. Showing the tab settles the pending switch, so B becomes current
    // without a click.
    m_pPage->showDialogTab();
    EXPECT_EQ(m_pPage->currentPresetName(), QStringLiteral("B"));
    EXPECT_EQ(*m_Session.pStorage->getCurrentSkillWheel(), b);
    // The current wheel with the extra point contains preset A, so A was brought up to it before B
    // was shown. The change is kept though nobody pressed save.
    EXPECT_EQ(m_Session.pStorage->getPreset(QStringLiteral("A"))->grid.points[13], 1) << "kept as the matching preset";
}

// The presets belong to the own wheel while it may be edited: an inspected
// wheel or one that may only be raised lists none and names none.
TEST_F(SkillWheelPage, PresetsListOnlyWhileTheOwnWheelMayBeEdited)
{
    const sw::TSkillWheel a = wheelWith({{14, 50}});
    m_Session.pStorage->setPresets({{QStringLiteral("A"), a}});
    open(a, 1000);
    m_pPage->showDialogTab();
    ASSERT_EQ(m_pPage->currentPresetName(), QStringLiteral("A"));
    ASSERT_EQ(m_pPage->presets()->getItems().size(), 1u);

    // Another player's wheel in read-only mode. It goes straight into the storage, so the page
    // learns of it only when the tab is shown.
    m_Session.pStorage->setServerSkillWheel(skillwheel::SKILL_WHEEL_OPEN_MODE_READ_ONLY, QStringLiteral("Party Lumen"),
                                            false, 1000, 0, {}, a);
    m_pPage->showDialogTab();
    // The stored preset equals the inspected wheel, yet it is not named: whose wheel it is and the
    // mode decide, not the contents.
    EXPECT_EQ(m_pPage->currentPresetName(), QString());
    EXPECT_TRUE(m_pPage->presets()->getItems().empty());

    // The player's own wheel again, but one that can only be raised, which hides the presets just
    // the same.
    m_Session.receiveOwnWheel(a, 1000, 0, skillwheel::SKILL_WHEEL_OPEN_MODE_ADD_POINTS);
    m_pPage->showDialogTab();
    EXPECT_TRUE(m_pPage->presets()->getItems().empty());
}

TEST_F(SkillWheelPage, SavingAPresetStoresItsNameAndWheelForTheNextReader)
{
    m_Session.pStorage->setPresets(
        {{QStringLiteral("Marrow Keep"), wheelWith({{14, 50}})}, {QStringLiteral("Ashfall"), wheelWith({{14, 20}})}});
    open(wheelWith({{14, 50}}), 1000);
    m_pPage->showDialogTab();
    // Selected by name so that the save below is certain to go to this preset.
    m_pPage->selectPresetByName(QStringLiteral("Marrow Keep"), true);
    ASSERT_EQ(m_pPage->currentPresetName(), QStringLiteral("Marrow Keep"));
    // The step of 1000 stops at the tile's maximum of 75, which gives the wheel expected below.
    m_pPage->addToSkill(13, controlShift);
    const sw::TSkillWheel changed = wheelWith({{14, 50}, {13, 75}});
    ASSERT_EQ(*m_Session.pStorage->getCurrentSkillWheel(), changed);
    m_pPage->requestSaveCurrentPreset();

    // The record written for the character: each preset by its name and code.
    const QJsonObject saved = m_Session.pStorage->toJson();
    // A map, so that the comparison does not depend on the order in which the record lists the
    // presets.
    std::map<QString, QString> codes;
    for (const QJsonValue& entry : saved.value(QStringLiteral("presets")).toArray())
        codes[entry.toObject().value(QStringLiteral("name")).toString()] =
            entry.toObject().value(QStringLiteral("exportString")).toString();
    const std::map<QString, QString> expected{
        {QStringLiteral("Marrow Keep"), QString::fromStdString(sw::exportPresetCode(changed))},
        {QStringLiteral("Ashfall"), QString::fromStdString(sw::exportPresetCode(wheelWith({{14, 20}})))}};
    // Comparing the whole map also shows that "Ashfall" kept its old code and that no third preset
    // was written.
    EXPECT_EQ(codes, expected);

    // A new storage reading the record gets the saved preset back.
    skillwheel::TSkillWheelStorage reader;
    // The reader knows nothing but the record, so whatever it returns must have passed through the
    // names and codes.
    reader.fromJson(saved);
    ASSERT_TRUE(reader.hasPreset(QStringLiteral("Marrow Keep")));
    EXPECT_EQ(reader.getPreset(QStringLiteral("Marrow Keep")), changed);
    EXPECT_EQ(reader.getPreset(QStringLiteral("Ashfall")), wheelWith({{14, 20}}));
}

TEST_F(SkillWheelPage, DeletingTheCurrentPresetSelectsTheFirstInCollationOrder)
{
    // All three presets share one wheel, so their contents cannot decide which is selected next;
    // only the order can.
    const sw::TSkillWheel w = wheelWith({{14, 50}});
    m_Session.pStorage->setPresets(
        {{QStringLiteral("preset 10"), w}, {QStringLiteral("Preset 2"), w}, {QStringLiteral("Zed"), w}});
    open(w, 1000);
    m_pPage->showDialogTab();
    // Moves away from the first preset; otherwise the deletion would not show that the selection
    // returns to the front of the list.
    m_pPage->selectPresetByName(QStringLiteral("Zed"), true);
    ASSERT_EQ(m_pPage->currentPresetName(), QStringLiteral("Zed"));
    EXPECT_EQ(m_pPage->presets()->getItems().front().name, QStringLiteral("Preset 2"));
    m_pPage->requestDeletePresetClicked();
    ASSERT_TRUE(asked(TSkillWheelPageController::DeletePreset));
    answer(TButton::YES);
    EXPECT_FALSE(m_Session.pStorage->hasPreset(QStringLiteral("Zed")));
    EXPECT_EQ(m_pPage->currentPresetName(), QStringLiteral("Preset 2"));
}

TEST_F(SkillWheelPage, SavingSendsOnlyAValidWheelAndClosingAsksWhenDirty)
{
    open(wheelWith({{14, 50}}), 1000);
    m_pPage->showDialogTab();
    QSignalSpy skip(m_pPage.get(), &TSkillWheelPageController::preapareToSkipNextOpenForOwnPlayer);
    QSignalSpy closed(m_pPage.get(), &TSkillWheelPageController::closeConfirmed);
    // Without changes the page confirms at once and asks nothing.
    m_pPage->requestClose();
    EXPECT_EQ(closed.count(), 1) << "nothing changed";
    m_pPage->addToSkill(13, 0);
    m_pPage->requestClose();
    ASSERT_TRUE(asked(TSkillWheelPageController::CloseWithoutSaving));
    answer(TButton::OK);
    // A running count: one from the clean close and one after the answer. OK also saved the wheel,
    // which is the single action checked below.
    EXPECT_EQ(closed.count(), 2);
    EXPECT_EQ(skip.count(), 1);
    ASSERT_EQ(m_Actions.size(), 1u);
    EXPECT_EQ(m_Actions[0]->type(), input::toNumber(input::EGameActionType::SaveSkillWheel));

    // An invalid wheel is neither stored nor sent.
    m_Session.pStorage->setCurrentSkillWheel(wheelWith({{12, 10}}));
    // The 10 points on tile 12 have no full tiles 13 and 14 leading to them, which makes the wheel
    // invalid. The count of actions stays at the one from the close above.
    m_pPage->requestSaveCurrentPreset();
    EXPECT_EQ(m_Actions.size(), 1u);
}

TEST_F(SkillWheelPage, ExportCopiesTheCodeOrThePlannerAddress)
{
    const sw::TSkillWheel wheel = grownWheel(0, 300);
    open(wheel, 1000);
    const QString code = QString::fromStdString(sw::exportPresetCode(wheel));
    m_pPage->requestExportPresetClicked();
    ASSERT_TRUE(m_pPage->exportDialog()->isShown());
    m_pPage->exportDialog()->onDialogButtonClicked(QVariant(static_cast<int>(TButton::USER_DEFINED)), false);
    m_pPage->requestCopyExportCodeOrUrlToClipboardClicked(TButton::OK, true);
    m_pPage->requestCopyExportCodeOrUrlToClipboardClicked(TButton::CANCEL, false);
    // Three requests but only two copies to the clipboard; the address comes first and the bare
    // code second.
    ASSERT_EQ(m_Actions.size(), 2u);
    const auto text = [&](int i) {
        return std::dynamic_pointer_cast<input::TGameActionCopyTextToClipboard>(m_Actions[i])->getText();
    };
    EXPECT_EQ(text(0), plannerPrefix + code);
    EXPECT_EQ(text(1), code);
    // The copied code must lead back to the same wheel when it is imported.
    EXPECT_EQ(sw::importPresetCode(text(1).toStdString()), wheel);
}

TEST_F(SkillWheelPage, SummariesAndInformationTexts)
{
    // Five mitigation points on the centre tile 15.
    open(wheelWith({{15, 5}}), 1000);
    const TPerkInfoModel& small = m_pPage->summary(0);
    // Guards the access to row 3, the mitigation row.
    ASSERT_EQ(small.rowCount(), 4);
    // Five points give 0.15, so each is worth 0.03. Only the number is searched for, as the text
    // around it may vary.
    EXPECT_TRUE(small.getItems()[3].effect.contains(QStringLiteral("0.15")))
        << small.getItems()[3].effect.toStdString();
    EXPECT_EQ(small.getItems()[3].additionalInformation, qtTrId("skill_wheel_dialog_mitigation_perk_info"));
    open(sw::emptySkillWheel(0), 1000);
    EXPECT_EQ(m_pPage->summary(0).rowCount(), 4) << "also without points";
    // Points on a health-and-mana tile count for hit points and for mana.
    sw::TSkillWheel both = sw::emptySkillWheel(0);
    // Looks for the first tile whose small perk gives both values instead of naming a tile, so the
    // test holds if the layout changes; -1 means none was found.
    int bothTile = -1;
    for (int tile = 0; tile < sw::tileCount && bothTile < 0; ++tile)
        if (both.configuration().getSmallPerk(tile, 0) == sw::ESmallPerkType::HealthAndMana)
            bothTile = tile;
    // Must come before the cast below, which would turn -1 into a huge index.
    ASSERT_GE(bothTile, 0);
    both.grid.points[static_cast<std::size_t>(bothTile)] = 10;
    open(both, 1000);
    const auto& rows = m_pPage->summary(0).getItems();
    ASSERT_EQ(rows.size(), 4u);
    // The same 10 points count in two rows: 3 hit points each make 30, and 1 mana each makes 10.
    EXPECT_EQ(rows[0].effect, skillwheel::formatPerkValue(skillwheel::EPerkValueFormat::SignedNumber, 30))
        << "hit points";
    EXPECT_EQ(rows[1].effect, skillwheel::formatPerkValue(skillwheel::EPerkValueFormat::SignedNumber, 10)) << "mana";
    EXPECT_EQ(m_pPage->summary(1).rowCount(), 5);

    // The full summary never starts or ends with a separator, nor doubles one.
    sw::TSkillWheel big = grownWheel(0, 1500);
    sw::socketGem(big.gems, standinGems()[0]);
    open(big, 1500);
    const auto& full = m_pPage->summary(4).getItems();
    // Needed before front() and back(), which are undefined on an empty list.
    ASSERT_FALSE(full.empty());
    EXPECT_FALSE(full.front().isSeparator);
    EXPECT_FALSE(full.back().isSeparator);
    for (std::size_t i = 1; i < full.size(); ++i)
        EXPECT_FALSE(full[i].isSeparator && full[i - 1].isSeparator);

    // The augmentable perk 10 sits on tile 15 for a knight: one completed
    // tile gives the first line its active prefix and the second its
    // inactive one.
    open(wheelWith({{15, 50}}), 1000);
    // Tile 15 holds 50 points, which completes it. One completed tile with this perk is enough for
    // the first augmentation but not for the second.
    m_pPage->onGridTileSelected(15);
    const QObject* pTile = m_pPage->selectedTileInformation();
    EXPECT_TRUE(
        pTile->property("aug1InfoHover").toString().startsWith(qtTrId("skill_wheel_dialog_augmentation1_active")));
    EXPECT_TRUE(
        pTile->property("aug2InfoHover").toString().startsWith(qtTrId("skill_wheel_dialog_augmentation2_inactive")));
    EXPECT_TRUE(pTile->property("mediumPerkHover")
                    .toString()
                    .contains(qtTrId("skill_wheel_dialog_how_augmentatios_unlock_info")));
    // A tile whose perk augments nothing: its first line, no prefix.
    m_pPage->onGridTileSelected(14);
    EXPECT_TRUE(pTile->property("aug1Info").toString().isEmpty());
    EXPECT_TRUE(pTile->property("mediumPerkHover")
                    .toString()
                    .contains(qtTrId("skill_wheel_dialog_medim_perk_more_than_once_info")));
}

// The vessels summary lists the basic mods' stats as hit points, mana,
// capacity and mitigation, whatever their names' order; one row per stat,
// however many mods give it, and the resistances under their own header.
TEST_F(SkillWheelPage, TheVesselsSummaryOrdersTheBasicStatsByKind)
{
    // Every tile full: each vessel holds its gem's mods.
    sw::TSkillWheel wheel = grownWheel(0, 100000);
    // Mitigation and mana with capacity in domain 0; hit points with
    // capacity and hit points with fire resistance in domain 1.
    const std::vector<sw::gems::TInventoryGem> gems = {makeGem(1, 0, 30, 39), makeGem(2, 1, 37, 32)};
    for (const auto& gem : gems)
        sw::socketGem(wheel.gems, gem);
    // Not done through open(), because the inventory with these gems must be in the storage before
    // the page takes the session.
    m_Session.receiveOwnWheel(wheel, 100000);
    m_Session.pStorage->setGemInventory(std::vector<sw::gems::TInventoryGem>(gems));
    m_pPage->setGameSession(m_Session.pSession);

    std::vector<QString> labels;
    QString mitigationInfo;
    for (const TEffectInfo& row : m_pPage->summary(3).getItems()) {
        labels.push_back(row.label);
        if (row.label == skillwheel::bonusStatName(sw::EBonusStat::MitigationMultiplier, true))
            mitigationInfo = row.additionalInformation;
    }
    // Six rows for four mods: four stats in their fixed order, then the header and the one
    // resistance below it.
    const std::vector<QString> expected = {
        skillwheel::bonusStatName(sw::EBonusStat::HitPoints, true),
        skillwheel::bonusStatName(sw::EBonusStat::Mana, true),
        skillwheel::bonusStatName(sw::EBonusStat::Capacity, true),
        skillwheel::bonusStatName(sw::EBonusStat::MitigationMultiplier, true),
        qtTrId("skill_wheel_dialog_resistance") + QLatin1Char(':'),
        qtTrId("subentry_prefix").arg(skillwheel::bonusStatDamageTypeName(sw::EBonusStat::FireResistance)),
    };
    // Compares the whole list at once, so a doubled row, a missing one or a wrong order all fail.
    EXPECT_EQ(labels, expected);
    EXPECT_EQ(mitigationInfo, qtTrId("skill_wheel_dialog_mitigation_perk_info"));
}

} // namespace
} // namespace orvan::gamewindow::test
