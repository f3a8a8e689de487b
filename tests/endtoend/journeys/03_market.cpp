// The market beside the spawn: using it opens the market dialog with the
// stand-in's categories and the character's objects; closing leaves the
// market.
#include "endtoend/endtoend_fixture.h"

namespace orvan::endtoend::test {
namespace {

TEST_F(EndToEnd, TheMarketBesideTheSpawnOpensAndLeaves)
{
    // The usable object four fields east and one north of the spawn; the
    // default scheme's left click uses what it can.
    const std::optional<TOwnCharacter> own = ownCharacterInTranscript();
    ASSERT_TRUE(own.has_value());
    clickField(own->m_Position.getX() + 4, own->m_Position.getY() - 1);
    QQuickItem* pMarket = nullptr;
    ASSERT_TRUE(waitFor([&] { return (pMarket = findVisibleItem(root(), QStringLiteral("marketDialog"))) != nullptr; }))
        << failure(QStringLiteral("market"));
    QQuickItem* pObjects = findVisibleItem(pMarket, QStringLiteral("objectList"));
    ASSERT_NE(pObjects, nullptr);
    QQuickItem* pCategories = findVisibleItem(pMarket, QStringLiteral("categoryList"));
    ASSERT_NE(pCategories, nullptr);
    EXPECT_EQ(pCategories->property("count").toInt(), 25);
    expectReadable(QStringLiteral("market"));
    saveScreenshot(QStringLiteral("market.png"));

    orvan::endtoend::clickItem(findVisibleItem(pMarket, QStringLiteral("closeButton")));
    ASSERT_TRUE(waitFor([] { return findVisibleItem(root(), QStringLiteral("marketDialog")) == nullptr; }))
        << failure(QStringLiteral("marketclosed"));
    EXPECT_TRUE(waitFor([] {
        for (const QJsonObject& event : gameEvents(QStringLiteral("request")))
            if (event.value(QLatin1String("name")).toString() == QLatin1String("MarketLeave"))
                return true;
        return false;
    })) << failure(QStringLiteral("marketleave"));
}

} // namespace
} // namespace orvan::endtoend::test
