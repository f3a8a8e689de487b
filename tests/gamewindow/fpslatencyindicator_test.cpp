// The frame-rate and latency indicator's values, states and item, without a
// window.
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "gamewindow/fpslatencyindicatorcontroller.h"

#include <QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace orvan::gamewindow::test {
namespace {

// Checks the free function behind the state text, without a controller. The state depends on two
// inputs, and "not measured" wins over the number.
TEST(FpsLatencyIndicator, LatencyStatesByThreshold)
{
    struct TCase
    {
        qint64 latency;
        bool measured;
        const char* state;
    };
    // The values sit on both sides of each limit: 199 is still low and 200 medium, 499 still
    // medium and 500 high. A negative latency counts as low. The last case has a latency of 10,
    // which would be low had it been measured.
    for (const TCase& testCase :
         {TCase{0, true, "low"}, TCase{-5, true, "low"}, TCase{199, true, "low"}, TCase{200, true, "medium"},
          TCase{499, true, "medium"}, TCase{500, true, "high"}, TCase{10, false, "measuring"}})
        EXPECT_EQ(latencyStateName(testCase.latency, testCase.measured), QLatin1String(testCase.state))
            << testCase.latency;
}

// The spies are connected before the first update, so the counts below run on from it and are
// totals, not counts per call.
TEST(FpsLatencyIndicator, TheUpdateSignalsOnlyChanges)
{
    auto pOptions = std::make_shared<config::TClientOptions>();
    TFPSLatencyIndicatorController indicator(pOptions);
    QSignalSpy rate(&indicator, &TFPSLatencyIndicatorController::currentFrameRateChanged);
    QSignalSpy latency(&indicator, &TFPSLatencyIndicatorController::currentLatencyChanged);
    QSignalSpy state(&indicator, &TFPSLatencyIndicatorController::currentLatencyStateChanged);
    QSignalSpy stability(&indicator, &TFPSLatencyIndicatorController::optimizedConnectionStabilityChanged);
    QSignalSpy count(&indicator, &TFPSLatencyIndicatorController::currentFrameCountChanged);

    // Before the first measurement: measuring, the stored latency still shown.
    indicator.update(59.5, 10, 0, false);
    // The rate is shown with two decimals, so 59.5 becomes "59.50".
    EXPECT_EQ(indicator.currentFrameRate(), QStringLiteral("59.50"));
    EXPECT_EQ(indicator.currentLatencyState(), QStringLiteral("measuring"));
    EXPECT_EQ(indicator.currentLatency(), 0);
    EXPECT_EQ(latency.count(), 0);
    EXPECT_TRUE(indicator.optimizedConnectionStability()) << "the option is on by default";
    // The first update announces the stability once. The count is still 1 after two more updates,
    // as the value does not change again.
    EXPECT_EQ(stability.count(), 1);

    // The latency goes from 0 to 250, its first change, and the state from measuring to medium,
    // its second. The rate is the same 59.5, so its count stays at 1.
    indicator.update(59.5, 11, 250, true);
    EXPECT_EQ(rate.count(), 1);
    EXPECT_EQ(latency.count(), 1);
    EXPECT_EQ(indicator.currentLatencyState(), QStringLiteral("medium"));
    EXPECT_EQ(state.count(), 2);
    EXPECT_EQ(indicator.currentFrameCount(), QStringLiteral("11"));
    // Only the frame count differs from the call before, 12 instead of 11, so no spy may count
    // further.
    indicator.update(59.5, 12, 250, true);
    EXPECT_EQ(latency.count(), 1);
    EXPECT_EQ(state.count(), 2);
    EXPECT_EQ(stability.count(), 1);
    EXPECT_EQ(indicator.currentFrameCount(), QStringLiteral("12"));
    EXPECT_EQ(count.count(), 0) << "the frame count is replaced without a signal";
}

TEST(FpsLatencyIndicator, ItemsAttachDetachAndVisibilityFollowsTheOption)
{
    auto pOptions = std::make_shared<config::TClientOptions>();
    TFPSLatencyIndicatorController indicator(pOptions);
    QSignalSpy visibility(&indicator, &TFPSLatencyIndicatorController::visibilityChanged);
    // The option is off by default, so the change below is a real one and brings a signal.
    EXPECT_FALSE(indicator.isVisible());
    pOptions->setBoolOption(config::EClientOption::showFpsLagIndicator, true);
    // The options announce their groups from the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return visibility.count() >= 1; }));
    EXPECT_TRUE(indicator.isVisible());

    auto pFirst = std::make_unique<QObject>();
    // A plain QObject stands in for the QML item. It gets a null "controller" property first, so
    // that the value read below can only come from setWidgetItem.
    pFirst->setProperty("controller", QVariant::fromValue(static_cast<QObject*>(nullptr)));
    indicator.setWidgetItem(pFirst.get());
    EXPECT_EQ(pFirst->property("controller").value<QObject*>(), &indicator);
    // The item dies while still attached. The controller must notice this by itself, or it would
    // keep a dangling pointer.
    pFirst.reset();
    EXPECT_EQ(indicator.widgetItem(), nullptr) << "a destroyed item is let go";

    QObject second;
    indicator.setWidgetItem(&second);
    EXPECT_EQ(second.property("controller").value<QObject*>(), &indicator);
    // Letting go works in the other direction too: the item outlives the attachment and must not
    // keep pointing to the controller.
    indicator.releaseWidgetItem();
    EXPECT_EQ(second.property("controller").value<QObject*>(), nullptr);
}

} // namespace
} // namespace orvan::gamewindow::test
