// The impact analyser on its real page: without a session, the damage types
// refreshed once per pass and sorted, rates rounded up, the target entry,
// the graph bound and the premium rule.
#include "analyserwidgettest.h"

#include "analysers/impactstorage.h"
#include "analysersui/analysersui.h"
#include "analysersui/impactwidgetcontroller.h"
#include "charactersession.h"
#include "game/premiumtimestorage.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "support/settableclockservice.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVector2D>

#include <memory>

namespace orvan::gamewindow::test {

class ImpactWidget : public TAnalyserWidgetTest<TImpactWidgetController>
{
protected:
    ImpactWidget()
        : TAnalyserWidgetTest(createImpactWidget)
    {
    }
    std::shared_ptr<cyclopedia::TImpactStorage> storage() const
    {
        return m_pSession->characterConfigurationManager->impactStorage();
    }
};

TEST_F(ImpactWidget, WithoutSessionEverythingReadsZero)
{
    EXPECT_EQ(m_pWidget->damageSumString(), "0");
    EXPECT_EQ(m_pWidget->dpsString(), "0");
    EXPECT_EQ(m_pWidget->healingAllTimeMaxString(), "0");
    EXPECT_FALSE(m_pWidget->isDpsGaugeVisible());
    EXPECT_EQ(m_pWidget->typedDamageModel().rowCount(), 0);
    EXPECT_TRUE(TImpactWidgetController::rateText(12.01).startsWith("13"));
}

// A damage type's row shows the type's picture and names it on hover.
TEST_F(ImpactWidget, ATypedRowShowsThePictureAndNamesItOnHover)
{
    // Tall enough that the list below the damage figures shows unscrolled.
    m_pWidget->widgetQuickItem()->setProperty("widgetHeight", 500);
    m_pWidget->setGameSession(m_pSession);
    storage()->addDamageImpact(80, 1, 10000);
    const TSortedTypedDamageModel& model = m_pWidget->typedDamageModel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.rowCount() == 1; }));
    QQuickItem* pTypes = itemNamed(m_pWidget->widgetQuickItem(), QStringLiteral("damageTypes"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return itemNamed(pTypes, QStringLiteral("damageTypeImage")) != nullptr; }));
    EXPECT_TRUE(showsTypePictureNamedOnHover(pTypes,
                                             model.index(0, 0).data(TSortedTypedDamageModel::TypeImageRole).toString(),
                                             model.index(0, 0).data(TSortedTypedDamageModel::TypeNameRole).toString()));
}

TEST_F(ImpactWidget, DamageTypesRefreshOncePerPassLargestFirst)
{
    m_pWidget->setGameSession(m_pSession);
    QSignalSpy damage(m_pWidget.get(), &TImpactWidgetController::damageValuesChanged);
    storage()->addDamageImpact(50, 4, 10000);
    storage()->addDamageImpact(80, 1, 10000);
    storage()->addDamageImpact(50, 2, 10000);
    storage()->addDamageImpact(9, 11, 10000);
    EXPECT_EQ(damage.count(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return damage.count() > 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(damage.count(), 1);
    const TSortedTypedDamageModel& model = m_pWidget->typedDamageModel();
    ASSERT_EQ(model.rowCount(), 3);
    std::vector<int> order;
    for (int row = 0; row < 3; ++row)
        order.push_back(model.index(row, 0).data(Qt::UserRole + 6).toInt());
    EXPECT_EQ(order, (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(model.index(0, 0).data(Qt::UserRole + 5).toString(), "42.3"); // 80 of 189
    // Past the rows there is no damage type to read, not even type 0.
    for (int role = Qt::UserRole + 1; role <= Qt::UserRole + 6; ++role)
        EXPECT_FALSE(model.data(QModelIndex(), role).isValid()) << role;

    // Recent values are shares of the last hour, session values of the
    // session: an hour later only the new impact is recent.
    storage()->addDamageImpact(100, 3, 10000 + 3601000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.rowCount() == 1; }));
    EXPECT_EQ(model.index(0, 0).data(Qt::UserRole + 6).toInt(), 3);
    EXPECT_EQ(model.index(0, 0).data(Qt::UserRole + 5).toString(), "100.0");
    storage()->setShowSessionValues(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.rowCount() == 4; }));
    std::vector<QString> shares;
    for (int row = 0; row < model.rowCount(); ++row)
        shares.push_back(model.index(row, 0).data(Qt::UserRole + 5).toString());
    EXPECT_EQ(shares, (std::vector<QString>{"34.6", "27.7", "17.3", "17.3"})) << "100, 80, 50, 50 of 289 with agony";
}

TEST_F(ImpactWidget, TargetsAndPremiumRule)
{
    m_pWidget->setGameSession(m_pSession);
    storage()->setDpsGaugeTargetValue(5);
    m_pWidget->onDpsTargetValueSelected("abc");
    EXPECT_EQ(storage()->dpsGaugeTargetValue(), 5.0);
    m_pWidget->onDpsTargetValueSelected("-3");
    EXPECT_EQ(storage()->dpsGaugeTargetValue(), 0.0);
    m_pWidget->onHpsTargetValueSelected("250");
    EXPECT_EQ(storage()->hpsGaugeTargetValue(), 250.0);

    QSignalSpy actions(m_pWidget.get(), &TSidebarWidgetControllerBase::publishGameAction);
    m_pWidget->onShowDpsGaugeContextMenu();
    QList<QObject*> entries = globalContextMenu()->entries();
    ASSERT_EQ(entries.size(), 1);
    emit static_cast<TContextMenuEntryItem*>(entries[0])->toggled(false);
    EXPECT_EQ(actions.count(), 1);
    EXPECT_TRUE(storage()->desiredDpsGaugeVisible());

    auto pPremium =
        std::make_shared<game::TPremiumTimeStorage>(testsupport::TSettableClockService::atSeconds(1700000000));
    pPremium->setPremiumTime(true, 0);
    m_pWidget->setPremiumTimeStorage(pPremium);
    m_pWidget->onShowDpsGaugeContextMenu();
    entries = globalContextMenu()->entries();
    ASSERT_EQ(entries.size(), 2);
    emit static_cast<TContextMenuEntryItem*>(entries[1])->toggled(false);
    EXPECT_FALSE(storage()->desiredDpsGaugeVisible());
    EXPECT_EQ(actions.count(), 1);
}

// Both graphs' x axes span what their points span: four minutes of recent
// values, the hour of session values; the first point lies at the left end.
TEST_F(ImpactWidget, TheGraphsSpanTheRecentMinutesOrTheHour)
{
    m_pWidget->setGameSession(m_pSession);
    QQuickItem* pDamage = itemNamed(itemNamed(m_pWidget->widgetQuickItem(), "damageView"), "graphView");
    QQuickItem* pHealing = itemNamed(itemNamed(m_pWidget->widgetQuickItem(), "healingView"), "graphView");
    ASSERT_NE(pDamage, nullptr);
    ASSERT_NE(pHealing, nullptr);
    storage()->addDamageImpact(800, 0, 100000);
    storage()->update(100000);
    for (QQuickItem* pGraph : {pDamage, pHealing})
        EXPECT_FLOAT_EQ(pGraph->property("minX").toFloat(), -4.0F);
    EXPECT_FLOAT_EQ(m_pWidget->dpsGraphData().front().value<QVector2D>().x(), -4.0F);

    // Session values: the graphs are recomputed on the next update after
    // their half-minute step.
    storage()->setShowSessionValues(true);
    storage()->update(140000);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return pDamage->property("minX").toFloat() == -60.0F && pHealing->property("minX").toFloat() == -60.0F;
    }));
    EXPECT_FLOAT_EQ(m_pWidget->dpsGraphData().front().value<QVector2D>().x(), -60.0F);
    EXPECT_FLOAT_EQ(m_pWidget->hpsGraphData().front().value<QVector2D>().x(), -60.0F);
}

TEST_F(ImpactWidget, GraphBoundFollowsTheLargestPoint)
{
    m_pWidget->setGameSession(m_pSession);
    EXPECT_EQ(m_pWidget->dpsGraphMaxY(), 1.0);
    // Recent mode: the newest point is the second's amount weighted 15/120.
    storage()->addDamageImpact(800, 0, 100000);
    storage()->update(100000);
    EXPECT_EQ(m_pWidget->dpsGraphMaxY(), 120.0);
    ASSERT_EQ(m_pWidget->dpsGraphData().size(), 60);
    EXPECT_FLOAT_EQ(m_pWidget->dpsGraphData().front().value<QVector2D>().x(), -4.0F);
    // Four seconds on the point moves one step back; the bound stays.
    storage()->update(104001);
    EXPECT_EQ(m_pWidget->dpsGraphMaxY(), 120.0);
    // The menu's reset puts the bounds back at once.
    m_pWidget->onShowContextMenu();
    emit static_cast<TContextMenuEntryItem*>(globalContextMenu()->entries().front())->triggered();
    EXPECT_EQ(m_pWidget->dpsGraphMaxY(), 1.0);
    EXPECT_EQ(storage()->sessionDamage(), 0U);
    // The session's reset keeps the all-time maxima; the next entry clears them.
    EXPECT_EQ(storage()->maxDamageImpact(), 800U);
    m_pWidget->onShowContextMenu();
    emit static_cast<TContextMenuEntryItem*>(globalContextMenu()->entries()[1])->triggered();
    EXPECT_EQ(storage()->maxDamageImpact(), 0U);
}

} // namespace orvan::gamewindow::test

namespace orvan::gamewindow::test {

// Each of the four premium switches, from its own menu and as a direct call:
// with premium status only its own option follows; without, the store opens
// and the option stays.
TEST_F(ImpactWidget, EachGaugeAndGraphSwitchKeepsToItsOwnOptionAndThePremiumRule)
{
    using TStorage = cyclopedia::TImpactStorage;
    struct TCase
    {
        const char* name;
        void (TImpactWidgetController::*showMenu)();
        void (TImpactWidgetController::*setSlot)(bool);
        bool (TStorage::*flag)() const;
        int entryWithPremium; // the gauge menus lead with their target entry
    };
    const TCase cases[] = {
        {"dps gauge", &TImpactWidgetController::onShowDpsGaugeContextMenu,
         &TImpactWidgetController::setDesiredIsDpsGaugeVisible, &TStorage::desiredDpsGaugeVisible, 1},
        {"hps gauge", &TImpactWidgetController::onShowHpsGaugeContextMenu,
         &TImpactWidgetController::setDesiredIsHpsGaugeVisible, &TStorage::desiredHpsGaugeVisible, 1},
        {"dps graph", &TImpactWidgetController::onShowDpsGraphContextMenu,
         &TImpactWidgetController::setDesiredIsDpsGraphVisible, &TStorage::desiredDpsGraphVisible, 0},
        {"hps graph", &TImpactWidgetController::onShowHpsGraphContextMenu,
         &TImpactWidgetController::setDesiredIsHpsGraphVisible, &TStorage::desiredHpsGraphVisible, 0},
    };
    m_pWidget->setGameSession(m_pSession);
    const auto flags = [&] {
        std::vector<bool> all;
        for (const TCase& c : cases)
            all.push_back(((*storage()).*c.flag)());
        return all;
    };
    auto pPremium =
        std::make_shared<game::TPremiumTimeStorage>(testsupport::TSettableClockService::atSeconds(1700000000));
    m_pWidget->setPremiumTimeStorage(pPremium);
    QSignalSpy actions(m_pWidget.get(), &TSidebarWidgetControllerBase::publishGameAction);

    // Without premium status: the hint, unchecked, and the store instead.
    for (const TCase& c : cases) {
        const std::vector<bool> before = flags();
        const int opened = actions.count();
        ((*m_pWidget).*c.showMenu)();
        const QList<QObject*> entries = globalContextMenu()->entries();
        ASSERT_EQ(entries.size(), 1) << c.name;
        auto* pEntry = static_cast<TContextMenuEntryItem*>(entries[0]);
        EXPECT_EQ(pEntry->shortcutString(), qtTrId("context_premium_feature")) << c.name;
        EXPECT_FALSE(pEntry->checked()) << c.name;
        emit pEntry->toggled(!((*storage()).*c.flag)());
        ((*m_pWidget).*c.setSlot)(!((*storage()).*c.flag)());
        EXPECT_EQ(actions.count(), opened + 2) << c.name << ": the menu and the slot open the store";
        EXPECT_EQ(flags(), before) << c.name;
    }

    pPremium->setPremiumTime(true, 0);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const TCase& c = cases[i];
        for (const bool on : {true, false}) {
            ((*m_pWidget).*c.showMenu)();
            const QList<QObject*> entries = globalContextMenu()->entries();
            ASSERT_EQ(entries.size(), c.entryWithPremium + 1) << c.name;
            auto* pEntry = static_cast<TContextMenuEntryItem*>(entries[c.entryWithPremium]);
            EXPECT_TRUE(pEntry->shortcutString().isEmpty()) << c.name;
            EXPECT_EQ(pEntry->checked(), ((*storage()).*c.flag)()) << c.name;
            std::vector<bool> expected = flags();
            expected[i] = on;
            emit pEntry->toggled(on);
            EXPECT_EQ(flags(), expected) << c.name << " from the menu, " << on;
            ((*m_pWidget).*c.setSlot)(!on);
            expected[i] = !on;
            EXPECT_EQ(flags(), expected) << c.name << " as a call, " << !on;
        }
    }
    EXPECT_EQ(actions.count(), 8) << "no store with premium status";
}

// The target entries open their own dialog with the current target, whole,
// and what is confirmed there becomes that target.
TEST_F(ImpactWidget, TheTargetDialogsStartAtTheTargetAndSetIt)
{
    m_pWidget->setGameSession(m_pSession);
    auto pPremium =
        std::make_shared<game::TPremiumTimeStorage>(testsupport::TSettableClockService::atSeconds(1700000000));
    pPremium->setPremiumTime(true, 0);
    m_pWidget->setPremiumTimeStorage(pPremium);
    storage()->setDpsGaugeTargetValue(1234.9);
    storage()->setHpsGaugeTargetValue(56);
    struct TCase
    {
        void (TImpactWidgetController::*showMenu)();
        const char* description;
        const char* initial;
        double (cyclopedia::TImpactStorage::*target)() const;
        double (cyclopedia::TImpactStorage::*other)() const;
    };
    for (const TCase& c :
         {TCase{&TImpactWidgetController::onShowDpsGaugeContextMenu, "impact_dps_target_input_description", "1234",
                &cyclopedia::TImpactStorage::dpsGaugeTargetValue, &cyclopedia::TImpactStorage::hpsGaugeTargetValue},
          TCase{&TImpactWidgetController::onShowHpsGaugeContextMenu, "impact_hps_target_input_description", "56",
                &cyclopedia::TImpactStorage::hpsGaugeTargetValue, &cyclopedia::TImpactStorage::dpsGaugeTargetValue}}) {
        ((*m_pWidget).*c.showMenu)();
        const QList<QObject*> entries = globalContextMenu()->entries();
        ASSERT_EQ(entries.size(), 2) << c.description;
        emit static_cast<TContextMenuEntryItem*>(entries[0])->triggered();
        ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(root(), QStringLiteral("description")); }));
        EXPECT_TRUE(showsText(root(), QStringLiteral("description"), "text", QString::fromLatin1(c.description)))
            << c.description;
        const double other = ((*storage()).*c.other)();
        ASSERT_TRUE(enterInOpenDialog(QString::fromLatin1(c.initial), QStringLiteral("777"))) << c.description;
        ASSERT_TRUE(QTest::qWaitFor([&] { return ((*storage()).*c.target)() == 777.0; })) << c.description;
        EXPECT_EQ(((*storage()).*c.other)(), other) << c.description;
    }
}

} // namespace orvan::gamewindow::test

namespace orvan::gamewindow::test {

// The maxima read the recent rates, or the session's in session mode, of
// their own series; the session maxima stay while the rates fall.
TEST_F(ImpactWidget, TheMaximaFollowTheChosenValues)
{
    m_pWidget->setGameSession(m_pSession);
    storage()->addDamageImpact(300, 1, 50000);
    storage()->addHealingImpact(120, 50000);
    const auto first = [](const QString& text) { return text.section(QChar(0x9c), 0, 0); };
    // Recent: a fifteenth-of-120 weight on the newest second, rounded up.
    EXPECT_EQ(first(m_pWidget->maxDpsString()), "38");
    EXPECT_EQ(first(m_pWidget->maxHpsString()), "15");
    storage()->setShowSessionValues(true);
    storage()->update(53500);
    EXPECT_EQ(first(m_pWidget->hpsString()), "35") << "120 over 3.5 seconds";
    EXPECT_EQ(first(m_pWidget->maxDpsString()), "300");
    EXPECT_EQ(first(m_pWidget->maxHpsString()), "120");
}

} // namespace orvan::gamewindow::test
