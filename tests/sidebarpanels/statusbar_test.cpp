// The status bar's model: where it sits per character, its skill entries
// in pairs, its percentages and its context menu.
#include "dialogtestfixture.h"

#include "charactersession.h"
#include "config/clientoptions.h"
#include "game/skillswidgetentry.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "sidebarpanels/statusbarcontroller.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace orvan::gamewindow::test {
namespace {

using orvan::game::EStatusbarPosition;
using orvan::game::EStatusbarProgress;
using orvan::game::EStatusbarStyle;
using orvan::game::TSkillsWidgetEntryData;
namespace row = orvan::game::skillsrow;

} // namespace

// Drives TStatusBarController with a TCharacterSession kept in a temporary folder and reads the
// model back without loading the bar's page. Settings run in a circle: a test or a menu entry's
// triggered signal changes the session's m_pStatusbar, and the controller follows with its anchor,
// style and skill lists. The anchor stays Invalid until the character's configuration is loaded or
// a position is chosen. Menu tests request a new menu before they look for a changed offer,
// because a menu reflects the state at its request. The context menu is global, so it is installed
// and removed around each test.
class StatusBar : public TDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        // Made after the base's SetUp, since it is built from the base's engine and root.
        setGlobalContextMenu(std::make_shared<TContextMenuController>(m_pEngine.get(), root(), m_pEventFilterManager));
    }
    void TearDown() override
    {
        // Taken down in reverse: the bar, then the menu, then the base whose engine and root the
        // menu was built from.
        m_pBar.reset();
        setGlobalContextMenu(nullptr);
        TDialogTest::TearDown();
    }
    QStringList menuTexts() const
    {
        QStringList texts;
        // An entry without a text adds an empty string, so the indexes match those of entries().
        for (QObject* pEntry : globalContextMenu()->entries())
            texts << pEntry->property("text").toString();
        return texts;
    }
    TContextMenuEntryItem* menuEntry(const char* id) const
    {
        // Compares shown texts, not ids, and returns null when the current menu has no such entry.
        // Tests look their entry up again after each requestContextMenu().
        for (QObject* pEntry : globalContextMenu()->entries())
            if (pEntry->property("text").toString() == shownText(QString::fromLatin1(id)))
                return static_cast<TContextMenuEntryItem*>(pEntry);
        return nullptr;
    }

    // Declared before the session, which is built from its path, and so removed after the session
    // is gone.
    QTemporaryDir m_Base;
    std::shared_ptr<TCharacterSession> m_pSession = std::make_shared<TCharacterSession>(m_Base.path());
    std::shared_ptr<orvan::config::TClientOptions> m_pOptions = std::make_shared<orvan::config::TClientOptions>();
    std::unique_ptr<TStatusBarController> m_pBar = std::make_unique<TStatusBarController>(m_pOptions);
};

TEST_F(StatusBar, AnOffPositionTurnsIntoTheTopWhenTheBarIsOnAndIsWrittenBack)
{
    m_pOptions->setBoolOption(orvan::config::EClientOption::statusBarEnabled, true);
    QSignalSpy anchors(m_pBar.get(), &TStatusBarController::dialogAnchorChanged);
    m_pBar->setGameSession(m_pSession);
    // Setting the session alone does not place the bar; here the character's configuration has to
    // be loaded first.
    EXPECT_EQ(m_pBar->dialogAnchor(), TStatusBarController::Invalid);
    emit m_pSession->characterConfigurationManager->configurationLoadedForCharacter();
    EXPECT_EQ(m_pBar->dialogAnchor(), TStatusBarController::Top);
    EXPECT_EQ(m_pSession->m_pStatusbar->position(), EStatusbarPosition::Top);
    // Only the experience is shown for a new character.
    ASSERT_NE(m_pBar->xpSkill(), nullptr);
    EXPECT_TRUE(m_pBar->skillList().isEmpty());

    // A refresh with the same position passes through Invalid.
    anchors.clear();
    // Records the anchor at each signal, because a count would not show which values it passed
    // through.
    std::vector<TStatusBarController::DialogAnchor> seen;
    QObject::connect(m_pBar.get(), &TStatusBarController::dialogAnchorChanged,
                     [&] { seen.push_back(m_pBar->dialogAnchor()); });
    m_pSession->m_pStatusbar->setStyle(EStatusbarStyle::Large);
    EXPECT_EQ(seen, (std::vector<TStatusBarController::DialogAnchor>{TStatusBarController::Invalid,
                                                                     TStatusBarController::Top}));
    EXPECT_EQ(m_pBar->dialogStyle(), TStatusBarController::Large);

    m_pSession->m_pStatusbar->setShowsProgress(EStatusbarProgress::Experience, false);
    EXPECT_EQ(m_pBar->xpSkill(), nullptr);
    m_pBar->setGameSession(nullptr);
    EXPECT_EQ(m_pBar->dialogAnchor(), TStatusBarController::Invalid);
}

TEST_F(StatusBar, AnOffPositionStaysOffWhileTheBarIsOff)
{
    // Only the option differs from the test before: the same load leaves the stored position Off,
    // and Off reads as Invalid.
    m_pOptions->setBoolOption(orvan::config::EClientOption::statusBarEnabled, false);
    m_pBar->setGameSession(m_pSession);
    emit m_pSession->characterConfigurationManager->configurationLoadedForCharacter();
    EXPECT_EQ(m_pBar->dialogAnchor(), TStatusBarController::Invalid);
    EXPECT_EQ(m_pSession->m_pStatusbar->position(), EStatusbarPosition::Off) << "nothing is written back";
}

TEST_F(StatusBar, EachPositionAndStyleEntryWritesItsOwnValue)
{
    m_pBar->setGameSession(m_pSession);
    // A new character starts at Off, and the menu leaves out the current position, so each row
    // finds its entry. The last row has to be the bottom, which the check after the loop counts
    // on. No configuration is loaded here: choosing an entry is enough to place the bar.
    const struct
    {
        const char* text;
        EStatusbarPosition position;
        TStatusBarController::DialogAnchor anchor;
    } positions[] = {
        {"statusbar_position_top", EStatusbarPosition::Top, TStatusBarController::Top},
        {"statusbar_position_left", EStatusbarPosition::Left, TStatusBarController::Left},
        {"statusbar_position_right", EStatusbarPosition::Right, TStatusBarController::Right},
        {"statusbar_position_bottom", EStatusbarPosition::Bottom, TStatusBarController::Bottom},
    };
    for (const auto& c : positions) {
        m_pBar->requestContextMenu();
        ASSERT_NE(menuEntry(c.text), nullptr) << c.text;
        emit menuEntry(c.text)->triggered();
        EXPECT_EQ(m_pSession->m_pStatusbar->position(), c.position) << c.text;
        EXPECT_EQ(m_pBar->dialogAnchor(), c.anchor) << c.text;
    }
    // With the bar at the bottom the other three, in their order.
    m_pBar->requestContextMenu();
    EXPECT_EQ(menuTexts().mid(0, 3), QStringList({shownText(QStringLiteral("statusbar_position_top")),
                                                  shownText(QStringLiteral("statusbar_position_left")),
                                                  shownText(QStringLiteral("statusbar_position_right"))}));

    // Default comes last, because it is the style at the start and is not on offer until another
    // one is chosen.
    const struct
    {
        const char* text;
        EStatusbarStyle style;
        TStatusBarController::DialogStyle dialogStyle;
    } styles[] = {
        {"statusbar_style_compact", EStatusbarStyle::Compact, TStatusBarController::Compact},
        {"statusbar_style_large", EStatusbarStyle::Large, TStatusBarController::Large},
        {"statusbar_style_parallel", EStatusbarStyle::Parallel, TStatusBarController::Parallel},
        {"statusbar_style_default", EStatusbarStyle::Default, TStatusBarController::Default},
    };
    for (const auto& c : styles) {
        m_pBar->requestContextMenu();
        ASSERT_NE(menuEntry(c.text), nullptr) << c.text;
        emit menuEntry(c.text)->triggered();
        EXPECT_EQ(m_pSession->m_pStatusbar->style(), c.style) << c.text;
        EXPECT_EQ(m_pBar->dialogStyle(), c.dialogStyle) << c.text;
    }
}

// Each show entry of the menu, in its order, turns its own skill on and
// leaves the other eight as they were.
TEST_F(StatusBar, EachShowEntryTogglesItsOwnSkillOnly)
{
    m_pBar->setGameSession(m_pSession);
    const std::pair<const char*, EStatusbarProgress> rows[] = {
        {"statusbar_show_level", EStatusbarProgress::Experience},
        {"statusbar_show_magic_level", EStatusbarProgress::MagicLevel},
        {"statusbar_show_axe_fighting", EStatusbarProgress::AxeFighting},
        {"statusbar_show_club_fighting", EStatusbarProgress::ClubFighting},
        {"statusbar_show_distance_fighting", EStatusbarProgress::DistanceFighting},
        {"statusbar_show_fist_fighting", EStatusbarProgress::FistFighting},
        {"statusbar_show_shielding", EStatusbarProgress::Shielding},
        {"statusbar_show_sword_fighting", EStatusbarProgress::SwordFighting},
        {"statusbar_show_fishing", EStatusbarProgress::Fishing},
    };
    // Takes one flag per value from 0 up to statusbarProgressCount, so a flag's index is the
    // enumeration's number.
    const auto shown = [this] {
        std::vector<bool> flags;
        for (std::size_t i = 0; i < orvan::game::statusbarProgressCount; ++i)
            flags.push_back(m_pSession->m_pStatusbar->showsProgress(static_cast<EStatusbarProgress>(i)));
        return flags;
    };
    m_pBar->requestContextMenu();
    QStringList expectedOrder;
    for (const auto& [id, progress] : rows)
        expectedOrder << shownText(QString::fromLatin1(id));
    const QStringList texts = menuTexts();
    // Looks for where the block begins, so the number of entries above it does not matter; -1
    // means the first row is missing.
    const int first = int(texts.indexOf(expectedOrder.first()));
    ASSERT_GE(first, 0);
    EXPECT_EQ(texts.mid(first, int(std::size(rows))), expectedOrder);
    for (const auto& [id, progress] : rows) {
        // Flips the flag and does not just set it: the experience is on from the start, so its
        // entry turns it off, while the others go on. Comparing all flags catches an entry that
        // touches a second skill.
        std::vector<bool> expected = shown();
        expected[static_cast<std::size_t>(progress)] = !expected[static_cast<std::size_t>(progress)];
        m_pBar->requestContextMenu();
        ASSERT_NE(menuEntry(id), nullptr) << id;
        emit menuEntry(id)->triggered();
        EXPECT_EQ(shown(), expected) << id;
    }
}

TEST_F(StatusBar, SkillsComeInPairsWithTheOddOneOnItsOwnRow)
{
    m_pSession->playerData->setSkill(row::magicLevel, 12, 12, 12, 45.5);
    m_pBar->setGameSession(m_pSession);
    m_pSession->m_pStatusbar->setShowsProgress(EStatusbarProgress::MagicLevel, true);
    m_pSession->m_pStatusbar->setShowsProgress(EStatusbarProgress::Shielding, true);
    m_pSession->m_pStatusbar->setShowsProgress(EStatusbarProgress::Fishing, true);
    // Three skills make one pair and a remainder; the experience is kept apart in xpSkill() and
    // not counted.
    ASSERT_EQ(m_pBar->skillList().size(), 2);
    ASSERT_NE(m_pBar->remainingSkill(), nullptr);
    const auto* pMagic = static_cast<TSkillsWidgetEntryData*>(m_pBar->skillList()[0]);
    EXPECT_EQ(pMagic->type(), row::magicLevel);
    // 45.5 percent becomes 0.455 for the bar, and the tooltip names what is missing: 100 - 45.5 =
    // 54.50.
    EXPECT_DOUBLE_EQ(pMagic->progressBarValue(), 0.455);
    EXPECT_TRUE(pMagic->tooltip().contains(QStringLiteral("54.50"))) << pMagic->tooltip().toStdString();
    EXPECT_EQ(static_cast<TSkillsWidgetEntryData*>(m_pBar->remainingSkill())->type(), row::fishing);

    // The fourth skill completes the second pair, so nothing remains.
    m_pSession->m_pStatusbar->setShowsProgress(EStatusbarProgress::AxeFighting, true);
    EXPECT_EQ(m_pBar->skillList().size(), 4);
    EXPECT_EQ(m_pBar->remainingSkill(), nullptr);

    // The experience entry carries the level as its extra text.
    m_pSession->playerData->setLevel(1234);
    // The player data report changes in batches, so the text has to be waited for.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return static_cast<TSkillsWidgetEntryData*>(m_pBar->xpSkill())->additionalValueString() == "1,234"; }));
}

TEST_F(StatusBar, PercentagesStayWithinZeroAndOne)
{
    EXPECT_EQ(m_pBar->hitpointsPercent(), 0.0F);
    m_pBar->setGameSession(m_pSession);
    m_pSession->playerData->setHitpoints(50);
    m_pSession->playerData->setMaxHitpoints(0);
    // There is no division by a maximum of 0: the share is 0 even with 50 hit points.
    EXPECT_EQ(m_pBar->hitpointsPercent(), 0.0F);
    m_pSession->playerData->setMaxHitpoints(40);
    // 50 / 40 = 1.25 is cut to 1.
    EXPECT_EQ(m_pBar->hitpointsPercent(), 1.0F);
    m_pSession->playerData->setMana(45);
    m_pSession->playerData->setMaxMana(180);
    EXPECT_FLOAT_EQ(m_pBar->manaPercent(), 0.25F);
}

TEST_F(StatusBar, TheMenuNeverOffersTheCurrentPositionOrStyle)
{
    m_pBar->requestContextMenu();
    EXPECT_TRUE(globalContextMenu()->entries().isEmpty()) << "no menu without a session";
    m_pBar->setGameSession(m_pSession);
    m_pBar->requestContextMenu();
    // Position off: all four positions; style default: the other three.
    EXPECT_EQ(globalContextMenu()->entries().size(), 4 + 1 + 3 + 1 + 9 + 1 + 2);
    ASSERT_NE(menuEntry("statusbar_position_left"), nullptr);
    emit menuEntry("statusbar_position_left")->triggered();
    EXPECT_EQ(m_pBar->dialogAnchor(), TStatusBarController::Left);
    m_pBar->requestContextMenu();
    EXPECT_EQ(menuEntry("statusbar_position_left"), nullptr);
    EXPECT_NE(menuEntry("statusbar_position_top"), nullptr);
    EXPECT_EQ(menuEntry("statusbar_style_default"), nullptr);
    EXPECT_TRUE(menuEntry("statusbar_show_level")->checked());
    emit menuEntry("statusbar_show_fishing")->triggered();
    EXPECT_TRUE(m_pSession->m_pStatusbar->showsProgress(EStatusbarProgress::Fishing));
    // A single skill makes no pair and so becomes the remaining one.
    ASSERT_NE(m_pBar->remainingSkill(), nullptr);
}

} // namespace orvan::gamewindow::test
