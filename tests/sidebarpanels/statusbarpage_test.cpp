// The status bar's components on the real controller, as a player sees
// them: the mana shield's bars, the hit points' colour, the frames of the
// four positions and, beside the map, the store button and the skill texts.
#include "charactersession.h"
#include "config/clientoptions.h"
#include "graphicsdialogtest.h"
#include "qmlservices/imageproviders.h"
#include "qmlservices/qmlcomponentcreation.h"
#include "sidebarpanels/statusbarcontroller.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace orvan::gamewindow::test {
namespace {

using orvan::game::EStatusbarPosition;
using orvan::game::EStatusbarProgress;
using orvan::game::EStatusbarStyle;

// Loads the status bar's QML for a position and a style on top of a TStatusBarController and looks
// at the items by their object names. load() writes both settings to the session's m_pStatusbar,
// announces the change and builds a new item in place of the last one, so a pointer found before a
// load is dead after it. Player data reach the controller in batches, so tests that change them
// wait for the result. The controller and its session are shared by all the loads of a test, and a
// setting or value changed in one round is still there in the next.
class StatusBarPage : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        orvan::shared::registerImageProviders(*m_pEngine);
        // The tests count on these values: 20 of 200 hit points is a tenth, and mana 90 of 180 and
        // shield 25 of 50 are both a half.
        auto& player = *m_pSession->playerData;
        player.setMaxHitpoints(200);
        player.setHitpoints(20);
        player.setMaxMana(180);
        player.setMana(90);
        player.setMaxManaShield(50);
        player.setManaShield(25);
        player.setShowManaShield(true);
        player.setPlayerStates({0, 14});
        player.setFoodTime(std::chrono::seconds(60));
        // One skill beside the experience is left without a partner, so the side bars have a
        // remaining skill to show.
        m_pSession->m_pStatusbar->setShowsProgress(EStatusbarProgress::MagicLevel, true);
        m_pBar->setGameSession(m_pSession);
        // Without this wait the first page could be built on the values from before the batch.
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_pBar->showManaShield() && m_pBar->currentHitpoints() == 20; }));
    }
    void TearDown() override
    {
        // The item goes before the controller its bindings read from. Deleting null has no effect
        // when no bar was loaded.
        delete m_pItem;
        m_pItem = nullptr;
        m_pBar->setGameSession(nullptr);
        m_pBar.reset();
        TDialogTest::TearDown();
    }
    // The bar of a position in a style, as the game window loads it.
    QQuickItem* load(EStatusbarPosition position, EStatusbarStyle style)
    {
        // Gone before the settings change, so the old page does not react to them.
        delete m_pItem;
        m_pSession->m_pStatusbar->setPosition(position);
        m_pSession->m_pStatusbar->setStyle(style);
        emit m_pSession->m_pStatusbar->configurationChangedFromUserInput();
        // The sides have a page each; top and bottom share one and differ by what the controller
        // tells it.
        const char* url = position == EStatusbarPosition::Left    ? "qrc:/qmlcomponents/StatusBarLeft.qml"
                          : position == EStatusbarPosition::Right ? "qrc:/qmlcomponents/StatusBarRight.qml"
                                                                  : "qrc:/qmlcomponents/StatusBar.qml";
        // The controller goes in with the creation call, so that the page's bindings have it from
        // the start.
        m_pItem = orvan::qmlcomponents::createQuickItemFromUrlWithProperties(
            QUrl(QString::fromLatin1(url)), m_pEngine.get(), root(), nullptr,
            {{QStringLiteral("statusController"), QVariant::fromValue<QObject*>(m_pBar.get())}});
        const bool side = position == EStatusbarPosition::Left || position == EStatusbarPosition::Right;
        m_pItem->setWidth(side ? 60 : 600);
        // A side bar gets a fixed height, while a horizontal one takes the height its content asks
        // for, once the width is set.
        m_pItem->setHeight(side ? 400 : m_pItem->implicitHeight());
        // Lets pending events run before the caller reads sizes and visibility.
        QCoreApplication::processEvents();
        return m_pItem;
    }
    QQuickItem* item(const char* name) const { return findItem(m_pItem, QString::fromLatin1(name)); }
    // Inner names such as fill and valueText occur in more than one bar, so the search starts at
    // the named bar. The result is null when either is missing.
    QQuickItem* child(const char* parent, const char* name) const
    {
        QQuickItem* pParent = item(parent);
        return pParent ? findItem(pParent, QString::fromLatin1(name)) : nullptr;
    }

    QTemporaryDir m_Base;
    std::shared_ptr<TCharacterSession> m_pSession = std::make_shared<TCharacterSession>(m_Base.path());
    std::shared_ptr<orvan::config::TClientOptions> m_pOptions = std::make_shared<orvan::config::TClientOptions>();
    std::unique_ptr<TStatusBarController> m_pBar = std::make_unique<TStatusBarController>(m_pOptions);
    QQuickItem* m_pItem = nullptr;
};

// Small sizes share one double bar with both values and the shield's icon;
// the large size gives the shield a bar of its own. In every position.
TEST_F(StatusBarPage, TheManaShieldSharesTheManaBarOrHasItsOwnWhenLarge)
{
    for (const auto position :
         {EStatusbarPosition::Top, EStatusbarPosition::Bottom, EStatusbarPosition::Left, EStatusbarPosition::Right}) {
        for (const auto style :
             {EStatusbarStyle::Default, EStatusbarStyle::Compact, EStatusbarStyle::Large, EStatusbarStyle::Parallel}) {
            SCOPED_TRACE(testing::Message()
                         << "position " << static_cast<int>(position) << " style " << static_cast<int>(style));
            load(position, style);
            QQuickItem* pMana = item("statusManaBar");
            QQuickItem* pShield = item("statusManaShieldBar");
            ASSERT_NE(pMana, nullptr);
            ASSERT_NE(pShield, nullptr);
            QQuickItem* pSecond = findItem(pMana, QStringLiteral("secondFill"));
            QQuickItem* pIcon = findItem(pMana, QStringLiteral("valueIcon"));
            const QString manaText = findItem(pMana, QStringLiteral("valueText"))->property("text").toString();
            if (style == EStatusbarStyle::Large) {
                EXPECT_TRUE(pShield->isVisible());
                EXPECT_FALSE(pSecond->isVisible());
                EXPECT_FALSE(pIcon->isVisible());
                EXPECT_EQ(manaText, QStringLiteral("90/180"));
                EXPECT_EQ(findItem(pShield, QStringLiteral("valueText"))->property("text").toString(),
                          QStringLiteral("25/50"));
                // 25 of 50 fills half the bar, rounded to whole pixels: a width of 101 gives 50.5
                // and so 51. Beside the map the bar stands upright and its height counts.
                EXPECT_DOUBLE_EQ(
                    findItem(pShield, QStringLiteral("fill"))->property("span").toDouble(),
                    std::round((position == EStatusbarPosition::Left || position == EStatusbarPosition::Right
                                    ? pShield->height()
                                    : pShield->width()) *
                               0.5));
            } else {
                EXPECT_FALSE(pShield->isVisible());
                EXPECT_TRUE(pSecond->isVisible());
                EXPECT_GT(pSecond->property("span").toDouble(), 0.0);
                EXPECT_EQ(manaText, QStringLiteral("90/180 (25/50"));
                ASSERT_TRUE(pIcon->isVisible());
                EXPECT_EQ(pIcon->property("source").toUrl(), QUrl(QStringLiteral("image://playerstate-flags/4")));
            }
        }
    }
    // Without the shield, one plain mana bar.
    m_pSession->playerData->setShowManaShield(false);
    // The page loaded last, right and parallel, stays in place here, so this covers a running page
    // that loses its shield.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_pBar->showManaShield(); }));
    EXPECT_FALSE(findItem(item("statusManaBar"), QStringLiteral("secondFill"))->isVisible());
    EXPECT_EQ(findItem(item("statusManaBar"), QStringLiteral("valueText"))->property("text").toString(),
              QStringLiteral("90/180"));
}

// The hit points' fill takes the colour of how hurt the character is.
TEST_F(StatusBarPage, TheHitpointFillFollowsTheHealthThresholds)
{
    // These are 10, 50 and 100 percent of 200: one point for each colour, not the exact limits
    // between them.
    const struct
    {
        int hitpoints;
        QColor colour;
    } cases[] = {{20, QColor(192, 48, 48)}, {100, QColor(192, 192, 0)}, {200, QColor(0, 192, 0)}};
    for (const auto position : {EStatusbarPosition::Top, EStatusbarPosition::Left}) {
        load(position, EStatusbarStyle::Default);
        // All rows change one loaded page, so the fill has to follow and not just start right. The
        // second page begins at 200, left by the last row of the first.
        for (const auto& c : cases) {
            m_pSession->playerData->setHitpoints(c.hitpoints);
            // The bar follows the player data's batched change.
            QQuickItem* pFill = child("statusHitpointsBar", "fill");
            ASSERT_NE(pFill, nullptr);
            EXPECT_TRUE(QTest::qWaitFor([&] { return pFill->property("color").value<QColor>() == c.colour; }))
                << c.hitpoints << " shows " << pFill->property("color").value<QColor>().name().toStdString();
        }
    }
}

// In the compact and large styles the state icons sit between the bars,
// each with its tooltip as in the states row.
TEST_F(StatusBarPage, TheStateIconsBetweenTheBarsHaveTheirTooltips)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pBar->playerStates().size() == 2; }));
    for (const auto style : {EStatusbarStyle::Compact, EStatusbarStyle::Large}) {
        load(EStatusbarPosition::Top, style);
        // The search starts at this item, so state icons elsewhere in the bar are not counted.
        QQuickItem* pDisplay = item("statusHealthMana");
        ASSERT_NE(pDisplay, nullptr);
        QStringList tooltips;
        // Takes the text of each child that has a text property; isValid() tells a missing
        // property from an empty text. Hidden icons add nothing, but their children are still
        // walked.
        const std::function<void(QQuickItem*)> collect = [&](QQuickItem* pItem) {
            if (pItem->objectName() == QLatin1String("stateIcon") && pItem->isVisible())
                for (QQuickItem* pChild : pItem->childItems())
                    if (pChild->property("text").isValid())
                        tooltips << pChild->property("text").toString();
            for (QQuickItem* pChild : pItem->childItems())
                collect(pChild);
        };
        collect(pDisplay);
        QStringList expected;
        for (QObject* pState : m_pBar->playerStates())
            expected << pState->property("tooltip").toString();
        EXPECT_EQ(tooltips, expected) << static_cast<int>(style);
        // Empty tooltips on both sides would compare equal, so they are ruled out here.
        EXPECT_FALSE(expected.contains(QString()));
    }
}

// At the top the bar has a lower strip; elsewhere a frame on all four sides.
TEST_F(StatusBarPage, OnlyTheTopBarHasTheLowerStrip)
{
    for (const auto position :
         {EStatusbarPosition::Top, EStatusbarPosition::Bottom, EStatusbarPosition::Left, EStatusbarPosition::Right}) {
        load(position, EStatusbarStyle::Default);
        // One flag serves both checks: the strip and the left side exclude each other, while the
        // top piece is there in every position.
        const bool top = position == EStatusbarPosition::Top;
        EXPECT_EQ(child("statusBarFrame", "frameLowerStrip")->isVisible(), top) << static_cast<int>(position);
        EXPECT_EQ(child("statusBarFrame", "frameLeft")->isVisible(), !top) << static_cast<int>(position);
        EXPECT_TRUE(child("statusBarFrame", "frameTop")->isVisible());
    }
}

// Beside the map the experience has its store button, and the skills show
// their texts but in the compact style.
TEST_F(StatusBarPage, TheSideBarsHaveTheStoreButtonAndHideTextsOnlyWhenCompact)
{
    for (const auto position : {EStatusbarPosition::Left, EStatusbarPosition::Right}) {
        for (const auto style : {EStatusbarStyle::Default, EStatusbarStyle::Compact}) {
            SCOPED_TRACE(testing::Message()
                         << "position " << static_cast<int>(position) << " style " << static_cast<int>(style));
            load(position, style);
            QQuickItem* pStore = item("statusStoreButton");
            ASSERT_NE(pStore, nullptr);
            ASSERT_TRUE(pStore->isVisible());
            int published = 0;
            const auto connection =
                QObject::connect(m_pBar.get(), &TStatusBarController::publishGameAction, [&published] { ++published; });
            clickItem(pStore);
            // Disconnected in the same round, because the lambda holds a reference to a variable
            // that ends with it.
            QObject::disconnect(connection);
            EXPECT_EQ(published, 1);
            QQuickItem* pSkill = item("statusRemainingSkill");
            ASSERT_NE(pSkill, nullptr);
            ASSERT_TRUE(pSkill->isVisible());
            QQuickItem* pText = findItem(pSkill, QStringLiteral("skillText"));
            EXPECT_EQ(pText->isVisible(), style != EStatusbarStyle::Compact);
            QQuickItem* pProgress = findItem(pSkill, QStringLiteral("skillBar"));
            EXPECT_GT(pProgress->width(), pSkill->width() / 2) << "the progress bar keeps its room";
            // A text can be visible and still be squeezed to no width, which the visibility check
            // would miss.
            if (style != EStatusbarStyle::Compact)
                EXPECT_GT(pText->width(), 0.0);
        }
    }
    // Without the experience shown, no row and no button.
    m_pSession->m_pStatusbar->setShowsProgress(EStatusbarProgress::Experience, false);
    emit m_pSession->m_pStatusbar->configurationChangedFromUserInput();
    EXPECT_FALSE(item("statusExperienceRow")->isVisible());
}

// Beside a short map the rows of every skill take more room than the bar
// has: they are cut at its end, not drawn below it.
TEST_F(StatusBarPage, ASideBarKeepsItsRowsWithinItself)
{
    // With the magic level from SetUp this makes eight skills beside the experience, enough to
    // overfill a bar 200 high.
    for (const auto progress :
         {EStatusbarProgress::AxeFighting, EStatusbarProgress::ClubFighting, EStatusbarProgress::DistanceFighting,
          EStatusbarProgress::FistFighting, EStatusbarProgress::Shielding, EStatusbarProgress::SwordFighting,
          EStatusbarProgress::Fishing})
        m_pSession->m_pStatusbar->setShowsProgress(progress, true);
    QQuickItem* pBar = load(EStatusbarPosition::Left, EStatusbarStyle::Default);
    // Shrunk from 400 to 200 after loading, so the rows have to give way to a resize.
    pBar->setHeight(200);
    QCoreApplication::processEvents();
    QQuickItem* pRows = item("statusExperienceRow")->parentItem();
    ASSERT_NE(pRows, nullptr);
    // Proves the case first: the rows' own height has to pass 100, or there might be nothing to
    // cut.
    EXPECT_GT(pRows->childrenRect().height(), pBar->height() / 2) << "the rows need more than their half";
    // This is the container's rectangle in the bar's coordinates, so its lower edge compares with
    // the bar's height.
    const QRectF shown = pRows->mapRectToItem(pBar, QRectF(0, 0, pRows->width(), pRows->height()));
    EXPECT_LE(shown.bottom(), pBar->height());
    // A container within the bar is not enough: an item's children are drawn beyond its edges
    // unless it clips.
    EXPECT_TRUE(pRows->clip());
}

} // namespace
} // namespace orvan::gamewindow::test
