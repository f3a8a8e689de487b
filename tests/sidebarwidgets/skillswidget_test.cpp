// The skills widget on its real page: its 32 rows, the progress-bar choices
// saved per character, its context menu and the experience-boost button.
#include "dialogtestfixture.h"
#include "graphicsdialogtest.h"

#include "analysers/progressstorage.h"
#include "charactersession.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "input/dialoggameactions.h"
#include "qmlservices/imageproviders.h"
#include "sidebarwidgets/skillswidgetcontroller.h"
#include "support/settableclockservice.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace orvan::gamewindow::test {
namespace {

using orvan::game::TSkillsWidgetEntryData;
namespace row = orvan::game::skillsrow;

} // namespace

// The fixture shows the real skills page under the test window's root, with a context menu
// controller installed globally. The session exists from the start but is not handed to the
// widget, so a test can first prepare player data or saved options and then see what
// setGameSession makes of them. Later changes reach the rows through refresh(), through the event
// loop or through the menu entries.
class SkillsWidget : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        // Providers are registered before the page is created, so that image sources naming one of
        // them can be resolved when the page loads.
        orvan::shared::registerImageProviders(*m_pEngine);
        setGlobalContextMenu(std::make_shared<TContextMenuController>(m_pEngine.get(), root(), m_pEventFilterManager));
        m_pWidget = createSkillsWidget(root(), m_pEngine.get());
        m_pWidget->widgetQuickItem()->setParentItem(root());
    }
    void TearDown() override
    {
        // The widget is destroyed before the menu, the session and the engine it was created with.
        m_pWidget.reset();
        setGlobalContextMenu(nullptr);
        m_pSession.reset();
        TDialogTest::TearDown();
    }

    // Fetches the current list on each call. The tests read it again after each menu request and
    // do not go on using entries of the earlier menu.
    QList<QObject*> menuEntries() const { return globalContextMenu()->entries(); }
    // Unchecked cast: it relies on the menu holding only TContextMenuEntryItem objects.
    static TContextMenuEntryItem* entry(QObject* pObject) { return static_cast<TContextMenuEntryItem*>(pObject); }

    QTemporaryDir m_Base;
    // Needs m_Base above it and is needed by m_pSidebarOptions below it, so the declaration order
    // of these members matters.
    std::shared_ptr<TCharacterSession> m_pSession = std::make_shared<TCharacterSession>(m_Base.path());
    // The same options object the session holds, so what the widget saves can be read and spied on
    // here.
    std::shared_ptr<orvan::config::TSidebarOptions> m_pSidebarOptions = m_pSession->m_pSidebarOptions;
    std::unique_ptr<TSkillsWidgetController> m_pWidget;
};

TEST_F(SkillsWidget, ShowsThirtyTwoRowsAndHidesZeroCombatBonuses)
{
    using E = TSkillsWidgetEntryData;
    // The expected rows in page order. A type does not identify a row: experienceGain is both a
    // value and the boost button, criticalHitChance both a caption and a value, and noSkill stands
    // for three spacing rows. Separator type and bar are therefore compared too.
    const struct
    {
        int type;
        E::ESeparatorType separator;
        bool progressBar;
    } layout[] = {
        {row::level, E::NONE, true},
        {row::experience, E::NONE, false},
        {row::experienceGain, E::NONE, false},
        {row::experienceGain, E::XP_BOOST_BUTTON, false},
        {row::hitpoints, E::NONE, false},
        {row::mana, E::NONE, false},
        {row::soulPoints, E::NONE, false},
        {row::capacity, E::NONE, false},
        {row::speed, E::NONE, false},
        {row::food, E::NONE, false},
        {row::stamina, E::NONE, true},
        {row::offlineTraining, E::NONE, true},
        {row::noSkill, E::SEPARATOR, false},
        {row::magicLevel, E::NONE, true},
        {row::fistFighting, E::NONE, true},
        {row::clubFighting, E::NONE, true},
        {row::swordFighting, E::NONE, true},
        {row::axeFighting, E::NONE, true},
        {row::distanceFighting, E::NONE, true},
        {row::shielding, E::NONE, true},
        {row::fishing, E::NONE, true},
        {row::noSkill, E::SEPARATOR, false},
        {row::criticalHitChance, E::CAPTION, false},
        {row::criticalHitChance, E::NONE, false},
        {row::criticalHitExtraDamage, E::NONE, false},
        {row::lifeLeech, E::NONE, false},
        {row::manaLeech, E::NONE, false},
        {row::noSkill, E::BIGGER_SPACE, false},
        {row::onslaught, E::NONE, false},
        {row::ruse, E::NONE, false},
        {row::momentum, E::NONE, false},
        {row::transcendence, E::NONE, false},
    };
    const QList<QObject*> model = m_pWidget->skillsModel();
    ASSERT_EQ(model.size(), 32);
    for (int i = 0; i < model.size(); ++i) {
        // Failures name the row counted from 1, as in the table.
        SCOPED_TRACE(i + 1);
        const auto* pRow = qobject_cast<TSkillsWidgetEntryData*>(model.at(i));
        ASSERT_NE(pRow, nullptr);
        EXPECT_EQ(pRow->type(), layout[i].type);
        EXPECT_EQ(pRow->separatorType(), layout[i].separator);
        EXPECT_EQ(pRow->progressBarVisible(), layout[i].progressBar);
    }
    QQuickItem* pRows = findItem(m_pWidget->widgetQuickItem(), QStringLiteral("skillRows"));
    ASSERT_NE(pRows, nullptr);
    // The column holds the repeater and one delegate per row.
    EXPECT_EQ(pRows->childItems().size(), 33);
    // Before a session is set, the bonus rows are all visible; hiding starts with the player's
    // data.
    for (int type : {row::onslaught, row::ruse, row::momentum, row::transcendence})
        EXPECT_TRUE(m_pWidget->row(type)->entryVisible());

    // Ruse gets the only non-zero value among these four bonuses, so it stays while onslaught and
    // transcendence, still at zero, disappear.
    m_pSession->playerData->setRuse({2.5, 0, 0, 0});
    m_pSession->playerData->setExperienceGainInfo({1.5, 0, 0, 1});
    m_pWidget->setGameSession(m_pSession);
    EXPECT_FALSE(m_pWidget->row(row::onslaught)->entryVisible());
    EXPECT_TRUE(m_pWidget->row(row::ruse)->entryVisible());
    EXPECT_FALSE(m_pWidget->row(row::transcendence)->entryVisible());
    // The page draws exactly the rows the model shows; hidden ones take no room.
    int drawn = 0;
    for (QQuickItem* pDelegate : pRows->childItems()) {
        // The repeater is among the children but has no entryData, so the cast gives null and it
        // is skipped: 33 children, 32 rows.
        const auto* pEntry = qobject_cast<TSkillsWidgetEntryData*>(pDelegate->property("entryData").value<QObject*>());
        if (!pEntry)
            continue;
        ++drawn;
        EXPECT_EQ(pDelegate->isVisible(), pEntry->entryVisible()) << pEntry->type();
        if (!pEntry->entryVisible())
            EXPECT_EQ(pDelegate->height(), 0.0) << pEntry->type();
    }
    EXPECT_EQ(drawn, 32);
    // The tracker starts at 0: the first refresh blinks the gain, an
    // unchanged gain does not.
    EXPECT_TRUE(m_pWidget->row(row::experienceGain)->changeHighlight());
    // The gain is the same as at the previous refresh, so this call has to clear the highlight.
    m_pWidget->refresh();
    EXPECT_FALSE(m_pWidget->row(row::experienceGain)->changeHighlight());

    // A player data change reaches the rows through the batched signal.
    m_pSession->playerData->setLevel(57);
    // The new level arrives only once the event loop runs, so the test waits and does not compare
    // at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pWidget->row(row::level)->valueString() == QStringLiteral("57"); }));

    // Without a session the rows keep their values.
    m_pWidget->setGameSession(nullptr);
    // The player data really changes to 58, and even an explicit refresh must leave 57 in the row
    // of the detached widget.
    m_pSession->playerData->setLevel(58);
    m_pWidget->refresh();
    EXPECT_EQ(m_pWidget->row(row::level)->valueString(), QStringLiteral("57"));
}

TEST_F(SkillsWidget, ProgressBarChoicesAreSavedOncePerChangeAndKeepForeignTypes)
{
    orvan::config::TSkillsWidgetOptions saved;
    // Stamina has a progress bar, mana has none in this layout. The mana entry matches nothing the
    // widget can show and must still survive the next save.
    saved.hiddenProgressBars = {row::mana, row::stamina};
    // Saved before the session is set, because setGameSession is what applies the stored choices
    // to the rows.
    m_pSidebarOptions->setSkillsWidgetOptions(saved);
    m_pWidget->setGameSession(m_pSession);
    EXPECT_FALSE(m_pWidget->row(row::stamina)->progressBarVisible());
    EXPECT_TRUE(m_pWidget->row(row::magicLevel)->progressBarVisible());

    // Created after the test's own write above, so only saves made by the widget are counted.
    QSignalSpy saves(m_pSidebarOptions.get(), &orvan::config::TSidebarOptions::skillsWidgetOptionsChanged);
    m_pWidget->setProgressBarShown(row::magicLevel, false);
    // Repeating the same choice changes nothing and must not save again: two calls, one signal.
    m_pWidget->setProgressBarShown(row::magicLevel, false);
    EXPECT_EQ(saves.count(), 1);
    // The result is the old set {mana, stamina} plus magicLevel, not a set rebuilt from the bars
    // on the page.
    EXPECT_EQ(m_pSidebarOptions->getSkillsWidgetOptions().hiddenProgressBars,
              (std::set<qint32>{row::magicLevel, row::mana, row::stamina}));
    EXPECT_FALSE(m_pWidget->row(row::magicLevel)->progressBarVisible());
}

TEST_F(SkillsWidget, TheMenuListsTheElevenBarsAndShowAllIsCheckedOnlyWhenAllAre)
{
    m_pWidget->setGameSession(m_pSession);
    // Called by name through the meta-object, so it must remain a slot or invokable method with
    // this spelling.
    QMetaObject::invokeMethod(m_pWidget.get(), "onRequestContextMenu");
    QList<QObject*> entries = menuEntries();
    // Reset entry, separator, 11 bars, separator and show-all: 1 + 1 + 11 + 1 + 1 = 15.
    ASSERT_EQ(entries.size(), 15);
    EXPECT_EQ(entry(entries[0])->text(), shownText(QStringLiteral("rest_exp_counter")));
    EXPECT_TRUE(entry(entries[1])->isSeparator());
    // The bar rows in layout order.
    const int barRows[] = {row::level,         row::stamina,      row::offlineTraining,
                           row::magicLevel,    row::fistFighting, row::clubFighting,
                           row::swordFighting, row::axeFighting,  row::distanceFighting,
                           row::shielding,     row::fishing};
    // The bars take entries 2 to 12, so bar i is entry 2 + i. Captions come from captionForType,
    // which keeps the menu and the rows in the same words.
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(entry(entries[2 + i])->text().toStdString(),
                  TSkillsWidgetEntryData::captionForType(barRows[i]).toStdString())
            << i;
    EXPECT_TRUE(entry(entries[13])->isSeparator());
    // No bar is hidden yet, so show-all starts checked.
    EXPECT_TRUE(entry(entries[14])->checked());
    // The reset does nothing without the progress analyser.
    emit entry(entries[0])->triggered();

    QSignalSpy saves(m_pSidebarOptions.get(), &orvan::config::TSidebarOptions::skillsWidgetOptionsChanged);
    // Unchecking show-all hides each of the 11 bars as a separate change, and each change saves
    // once, which makes 11 signals.
    emit entry(entries[14])->toggled(false);
    EXPECT_EQ(saves.count(), 11);
    for (int type : {row::level, row::magicLevel, row::fishing, row::stamina, row::offlineTraining})
        EXPECT_FALSE(m_pWidget->row(type)->progressBarVisible()) << type;

    QMetaObject::invokeMethod(m_pWidget.get(), "onRequestContextMenu");
    entries = menuEntries();
    EXPECT_FALSE(entry(entries[14])->checked());
    // Entry 2 is the level bar. With it back on, ten bars are still hidden, so the rebuilt menu
    // checks that entry but leaves show-all unchecked.
    emit entry(entries[2])->toggled(true);
    QMetaObject::invokeMethod(m_pWidget.get(), "onRequestContextMenu");
    EXPECT_FALSE(entry(menuEntries()[14])->checked());
    EXPECT_TRUE(entry(menuEntries()[2])->checked());
}

TEST_F(SkillsWidget, TheHeaderButtonShowsItsPicturesAndOpensTheMenu)
{
    m_pWidget->setGameSession(m_pSession);
    QQuickItem* pButton = findItem(m_pWidget->widgetQuickItem(), QStringLiteral("skillsContextMenuButton"));
    ASSERT_NE(pButton, nullptr);
    // Looks up the source on every call, so it gives the picture shown at that moment. With no
    // image child it returns an empty string, which fails the checks below.
    const auto picture = [pButton] {
        for (QQuickItem* pChild : pButton->childItems()) {
            if (pChild->inherits("QQuickImage"))
                return pChild->property("source").toUrl().toString();
        }
        return QString();
    };
    EXPECT_TRUE(picture().endsWith(QLatin1String("/button-contextmenu-12x12-idle.png"))) << picture().toStdString();
    // Mouse events are sent to the window, so the button's centre is converted from item to scene
    // coordinates.
    const QPoint centre = pButton->mapToScene(QPointF(pButton->width() / 2, pButton->height() / 2)).toPoint();
    // Press and release are sent separately because the pressed picture can be seen only between
    // them.
    QTest::mousePress(m_pWindow.get(), Qt::LeftButton, {}, centre);
    EXPECT_TRUE(picture().endsWith(QLatin1String("/button-contextmenu-12x12-pressed.png"))) << picture().toStdString();
    QTest::mouseRelease(m_pWindow.get(), Qt::LeftButton, {}, centre);
    // The complete click must build the same 15-entry menu as a direct request.
    EXPECT_EQ(menuEntries().size(), 15);
}

TEST_F(SkillsWidget, TheBoostButtonFollowsTheOfferAndOpensTheStore)
{
    // Both rows share their type with an ordinary value row, so they are found by separator type
    // and not through row(type).
    TSkillsWidgetEntryData* pButtonRow = nullptr;
    TSkillsWidgetEntryData* pCaptionRow = nullptr;
    for (QObject* pObject : m_pWidget->skillsModel()) {
        auto* pRow = static_cast<TSkillsWidgetEntryData*>(pObject);
        if (pRow->separatorType() == TSkillsWidgetEntryData::XP_BOOST_BUTTON)
            pButtonRow = pRow;
        if (pRow->separatorType() == TSkillsWidgetEntryData::CAPTION)
            pCaptionRow = pRow;
    }
    ASSERT_TRUE(pButtonRow && pCaptionRow);
    // The skill is set before the session, so the first refresh already has a value for the
    // tooltip that the caption shares with the value row.
    m_pSession->playerData->setSkill(row::criticalHitChance, 5, 5, 5, 0);
    m_pWidget->setGameSession(m_pSession);
    // As long as no boost is offered, the row stays in the model but shows neither button nor
    // tooltip.
    EXPECT_FALSE(pButtonRow->showButton());
    EXPECT_EQ(pButtonRow->tooltip(), QString());
    EXPECT_EQ(pCaptionRow->tooltip(), m_pWidget->row(row::criticalHitChance)->tooltip());
    EXPECT_FALSE(pCaptionRow->tooltip().isEmpty());

    m_pSession->playerData->setXpBoostOffered(true);
    // The explicit refresh applies the offer at once, without waiting for the batched signal.
    m_pWidget->refresh();
    EXPECT_TRUE(pButtonRow->showButton());

    std::vector<std::shared_ptr<orvan::input::IGameAction>> published;
    QObject::connect(m_pWidget.get(), &TSidebarWidgetControllerBase::publishGameAction,
                     [&](std::shared_ptr<orvan::input::IGameAction> pAction) { published.push_back(pAction); });
    QQuickItem* pButton = findItem(m_pWidget->widgetQuickItem(), QStringLiteral("xpBoostButton"));
    ASSERT_NE(pButton, nullptr);
    // Calls the page's own method, so the test covers the way from the page through the controller
    // to the published action.
    QMetaObject::invokeMethod(m_pWidget->widgetQuickItem(), "openStoreWithXpBoost");
    ASSERT_EQ(published.size(), 1u);
    const auto pOpen = std::dynamic_pointer_cast<orvan::input::TGameActionOpenStore>(published[0]);
    ASSERT_TRUE(pOpen);
    // The parameters are compared as a whole: the two fields set here must match, and the others
    // must have kept their defaults.
    orvan::store::TStoreOpenParameters expected;
    expected.kind = 1;
    expected.kind1Value = 1;
    EXPECT_EQ(pOpen->getParameters(), expected);
}

TEST_F(SkillsWidget, ExperiencePerHourComesFromTheProgressStorage)
{
    m_pSession->playerData->setLevel(8);
    m_pSession->playerData->setExperience(4200);
    m_pWidget->setGameSession(m_pSession);
    const auto pStorage = m_pSession->characterConfigurationManager->progressStorage();
    // The times are passed in by the test and not read from a clock, so the result does not depend
    // on how fast the test runs.
    const qint64 start = 1700000000000;
    pStorage->update(start);
    pStorage->onExperienceGained(0, 9000, start);
    // Not before the second is over; then 9000 weighted as a second old.
    pStorage->update(start + 1000);
    // The tooltip follows the storage through the event loop, hence the wait. The number is
    // matched as shown text, with its thousands separator.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pWidget->row(row::experience)->tooltip().contains("71,920"); }))
        << m_pWidget->row(row::experience)->tooltip().toStdString();
    // The reset entry of the menu clears the counter.
    QMetaObject::invokeMethod(m_pWidget.get(), "onRequestContextMenu");
    // The first entry is the reset. The tooltip is checked right after it without waiting, so the
    // reset has to refresh the row within the same call.
    emit entry(menuEntries().front())->triggered();
    EXPECT_EQ(pStorage->actualExperienceTracker()->getTotalExperience(), 0);
    EXPECT_FALSE(m_pWidget->row(row::experience)->tooltip().contains("71,920"));
}

// A row's tooltip is the shared tooltip: it refreshes the rows through the
// widget just before it opens and wraps at the style's restricted width.
TEST_F(SkillsWidget, ARowsTooltipRefreshesTheRowsBeforeItOpens)
{
    m_pSession->playerData->setLevel(8);
    m_pSession->playerData->setExperience(4200);
    m_pWidget->setGameSession(m_pSession);
    QQuickItem* pRows = findItem(m_pWidget->widgetQuickItem(), QStringLiteral("skillRows"));
    ASSERT_NE(pRows, nullptr);
    QQuickItem* pArea = nullptr;
    // Finds the delegate through the entry it shows and not by position. The repeater yields a
    // null entry and is passed over, and the type experience occurs only once in the layout.
    for (QQuickItem* pDelegate : pRows->childItems()) {
        const auto* pEntry = qobject_cast<TSkillsWidgetEntryData*>(pDelegate->property("entryData").value<QObject*>());
        if (pEntry && pEntry->type() == row::experience)
            pArea = findItem(pDelegate, QStringLiteral("skillTooltipArea"));
    }
    ASSERT_NE(pArea, nullptr);
    // The width limit has to reach the tooltip area itself, since that is where the text is
    // wrapped.
    EXPECT_EQ(pArea->property("maxWidth").toInt(), 240);
    EXPECT_EQ(pArea->property("text").toString(), m_pWidget->row(row::experience)->tooltip());
    EXPECT_FALSE(pArea->property("text").toString().isEmpty());

    // The signal is looked up by name at run time, so renaming it on the page breaks this test
    // when it runs and not when it is compiled.
    QSignalSpy before(m_pWidget->widgetQuickItem(), SIGNAL(beforeTooltipShow()));
    // The signal is counted immediately after this call, so the refresh request must be sent while
    // the tooltip opens, not later from the event loop.
    QMetaObject::invokeMethod(pArea, "showTooltip");
    EXPECT_EQ(before.count(), 1);
    EXPECT_TRUE(pArea->property("tooltipVisible").toBool());
    // Closes the shared tooltip again so that it is not still open when the widget is destroyed.
    QMetaObject::invokeMethod(pArea, "hideTooltip");
}

} // namespace orvan::gamewindow::test
