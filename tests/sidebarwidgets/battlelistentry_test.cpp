// A battle-list row draws the creature's look: its outfit with the row's
// colours and add-ons, the object an object outfit shows, nothing without
// an outfit.
#include "dialogtestfixture.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"
#include "qmlservices/qmlcomponentcreation.h"
#include "shared/outfitpalette/outfitpalette.h"

#include <QQmlListReference>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace orvan::gamewindow::test {
namespace {

// One row is built per test in m_pRow, whose owner is this fixture. The pointer stays null until a
// test has created its row.
class BattleListEntryPage : public TDialogTest
{
protected:
    void TearDown() override
    {
        // The row goes before the base class tears down, since it was created with that fixture's
        // engine and under its root item. Deleting null is harmless when a test stopped before
        // making a row.
        delete m_pRow;
        TDialogTest::TearDown();
    }
    QQuickItem* m_pRow = nullptr;
};

TEST_F(BattleListEntryPage, TheRowDrawsTheOutfitOrTheObjectItShows)
{
    // Outfit colours are palette entries.
    const QColor head = orvan::shared::colorFromPaletteIndex(5);
    const QColor legs = orvan::shared::colorFromPaletteIndex(77);
    // With two equal colours a row that swapped head and legs would still pass the checks below.
    ASSERT_NE(head, legs);
    m_pRow = orvan::qmlcomponents::createQuickItemFromUrlWithProperties(
        QUrl(QStringLiteral("qrc:/qmlcomponents/BattleListEntry.qml")), m_pEngine.get(), root(), nullptr,
        {{QStringLiteral("outfitId"), 130},
         {QStringLiteral("headColor"), head},
         {QStringLiteral("legsColor"), legs},
         {QStringLiteral("secondAddOn"), true},
         {QStringLiteral("creatureName"), QStringLiteral("Rat")}});
    m_pRow->setSize(QSizeF(160, 22));
    QQuickItem* pLook = findItem(m_pRow, QStringLiteral("battleListOutfit"));
    ASSERT_NE(pLook, nullptr);
    // The list is read anew at each call, so later checks see what a property change made of it.
    // Each pair holds the type id and whether the instance is the object kind.
    const auto drawn = [pLook] {
        std::vector<std::pair<int, bool>> instances;
        QQmlListReference list(pLook, "appearanceInstances");
        for (int at = 0; at < list.count(); ++at)
            instances.emplace_back(list.at(at)->property("typeid").toInt(),
                                   qobject_cast<qmlcomponents::TObjectAppearanceInstanceInfoQmlType*>(list.at(at)) !=
                                       nullptr);
        return instances;
    };
    using TDrawn = std::vector<std::pair<int, bool>>;
    EXPECT_EQ(drawn(), (TDrawn{{130, false}}));
    QObject* pOutfit = QQmlListReference(pLook, "appearanceInstances").at(0);
    EXPECT_EQ(pOutfit->property("headColor").value<QColor>(), head);
    EXPECT_EQ(pOutfit->property("legsColor").value<QColor>(), legs);
    // Only secondAddOn was passed, so a row that mixed up the two add-ons fails here.
    EXPECT_FALSE(pOutfit->property("firstAddOn").toBool());
    EXPECT_TRUE(pOutfit->property("secondAddOn").toBool());
    EXPECT_LE(pLook->width(), 18.0);

    m_pRow->setProperty("outfitIsObject", true);
    m_pRow->setProperty("outfitId", 3031);
    EXPECT_EQ(drawn(), (TDrawn{{3031, true}}));
    // The object flag is still set here: id 0 must empty the list and not draw an object of type
    // 0.
    m_pRow->setProperty("outfitId", 0);
    EXPECT_EQ(drawn(), TDrawn{});
}

} // namespace
} // namespace orvan::gamewindow::test
