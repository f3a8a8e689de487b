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
