// The amount slider of the trade widget: linear up to 50 over its first
// half, exponential above with coarser steps, and an amount set from outside
// shown as it is.
#include "dialogtestfixture.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace orvan::gamewindow::test {
namespace {

class AmountSlider : public TDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        QQmlComponent component(m_pEngine.get(), QUrl(QStringLiteral("qrc:/qmlcomponents/OrvanAmountSlider.qml")));
        m_pSlider.reset(qobject_cast<QQuickItem*>(component.create(m_pEngine->rootContext())));
        ASSERT_TRUE(m_pSlider) << component.errorString().toStdString();
        m_pSlider->setParentItem(root());
        m_pSlider->setWidth(200);
    }
    void TearDown() override
    {
        m_pSlider.reset();
        TDialogTest::TearDown();
    }
    void range(int minimum, int maximum)
    {
        m_pSlider->setProperty("minimumAmount", minimum);
        m_pSlider->setProperty("maximumAmount", maximum);
    }
    int amountAt(double position)
    {
        QVariant result;
        QMetaObject::invokeMethod(m_pSlider.get(), "amountAt", Q_RETURN_ARG(QVariant, result),
                                  Q_ARG(QVariant, position));
        return result.toInt();
    }
    double positionOf(int amount)
    {
        QVariant result;
        QMetaObject::invokeMethod(m_pSlider.get(), "positionOf", Q_RETURN_ARG(QVariant, result),
                                  Q_ARG(QVariant, amount));
        return result.toDouble();
    }

    std::unique_ptr<QQuickItem> m_pSlider;
};

TEST_F(AmountSlider, PositionsMapToAmountsAndBack)
{
    struct TCase
    {
        int minimum, maximum;
        double position;
        int amount;
    };
    for (const TCase& c : {TCase{1, 10000, 0.0, 1}, TCase{1, 10000, 0.25, 26}, TCase{1, 10000, 0.5, 50},
                           // A quarter past the middle reaches a tenth of the rest, in steps of 100.
                           TCase{1, 10000, 0.75, 1000}, TCase{1, 10000, 1.0, 10000},
                           // Steps of 5 just above 50 (87.5 there), of 25 above 200.
                           TCase{1, 10000, 0.53, 90}, TCase{1, 1000, 0.82, 225},
                           // Up to 50 the whole width is linear.
                           TCase{1, 21, 0.5, 11}, TCase{1, 21, 1.0, 21},
                           // Nothing to trade: 0 everywhere.
                           TCase{0, 0, 0.3, 0}}) {
        range(c.minimum, c.maximum);
        EXPECT_EQ(amountAt(c.position), c.amount) << c.maximum << " at " << c.position;
        EXPECT_EQ(amountAt(positionOf(c.amount)), c.amount) << c.maximum << " back from " << c.amount;
    }
}

TEST_F(AmountSlider, AnAmountSetFromOutsideIsShownAsItIs)
{
    range(1, 10000);
    QMetaObject::invokeMethod(m_pSlider.get(), "setAmount", Q_ARG(QVariant, 137));
    EXPECT_EQ(m_pSlider->property("amount").toInt(), 137);
    // A smaller maximum takes it down.
    range(1, 100);
    EXPECT_EQ(m_pSlider->property("amount").toInt(), 100);
    EXPECT_TRUE(noQmlWarnings());
}

} // namespace
} // namespace orvan::gamewindow::test
