// The forge's object lists frame each object by its loot value, as the
// player's colouring style and item prices give it: the fusion objects, the
// resources, and the transfer's sources and targets.
#include "forgedialogtest.h"

#include "analysers/itempricestorage.h"
#include "appearances/appearancesmanager.h"
#include "config/clientoptions.h"
#include "exaltationui/exaltationforgepages.h"
#include "qmlservices/imageproviders.h"
#include "support/appearancetypebuilder.h"
#include "support/characterconfiguration.h"

#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace orvan::gamewindow::test {
namespace {

// Two upgradeable types of classification 1 listed in the cyclopedia: the
// first worth a value of tier 3, the second of none.
constexpr std::uint16_t valuable = 50001;
constexpr std::uint16_t worthless = 50002;

// Stands in for real prices: the tier is answered straight from the id, so no price has to be set
// up. Tier 3 is what the tests later meet as picture 2 in the image addresses, so the frame
// pictures count from 0 while the value tiers that have a frame count from 1.
class TValuablePrices : public cyclopedia::TItemPriceStorage
{
public:
    TValuablePrices()
        : cyclopedia::TItemPriceStorage(nullptr)
    {
    }
    // Tier 0 means no value, and a cell of that tier is expected to stay without a frame in both
    // colouring styles that draw one.
    int getValueTier(std::uint16_t id) override { return id == valuable ? 3 : 0; }
};

// The object cells under an item, at any depth.
QList<QQuickItem*> cellsIn(QQuickItem* pItem)
{
    QList<QQuickItem*> cells;
    for (QQuickItem* pChild : pItem->childItems()) {
        // A cell is known by having the property, not by its content: an empty source still gives
        // a valid variant, so cells without a frame are found too.
        if (pChild->property("lootValueUnderSource").isValid())
            cells.append(pChild);
        // The search goes on below a cell as well; a parent comes before its descendants in the
        // list.
        cells += cellsIn(pChild);
    }
    return cells;
}

// Classification 1 makes the type one the forge lists. The cyclopedia type is the type's own id,
// so a price asked for by either number reaches the same constant.
appearances::TAppearanceType tieredType(std::uint16_t id)
{
    orvan::test::TAppearanceTypeBuilder builder(appearances::EAppearanceKind::Object, id);
    builder.flags().set_take(true);
    builder.flags().mutable_upgradeclassification()->set_upgrade_classification(1);
    builder.flags().mutable_cyclopediaitem()->set_cyclopedia_type(id);
    return builder.build();
}

// Builds its own dialog instead of using the shared forge fixture, because the session's
// appearances and prices must be replaced before the dialog receives it, and the colouring style
// must be in the options passed to the constructor.
class ForgeLootValues : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        TGraphicsDialogTest::SetUp();
        orvan::shared::registerImageProviders(*m_pEngine);
        // A fatal failure here ends SetUp, and the test's body is then not run.
        ASSERT_TRUE(m_Folder.isValid());
        auto pManager = std::make_shared<appearances::TAppearancesManager>();
        for (const std::uint16_t id : {valuable, worthless})
            pManager->addAppearanceType(appearances::EAppearanceKind::Object, id, tieredType(id));
        m_pSession->appearancesManager = pManager;
        // The factory works on the same manager the session exposes, so both know the two types
        // registered above.
        m_pSession->appearanceInstanceFactory = std::make_shared<appearances::TAppearanceInstanceFactory>(pManager);
        // The lists value objects by the session's prices; the character's
        // settings hold a table of their own here, which values nothing.
        m_pSession->itemPriceStorage = std::make_shared<TValuablePrices>();
        testsupport::TCharacterConfigurationParts parts;
        parts.itemPrices = std::make_shared<cyclopedia::TItemPriceStorage>(nullptr);
        m_pSession->characterConfigurationManager =
            testsupport::makeCharacterConfigurationManager(m_Folder.path(), parts);
    }
    void TearDown() override
    {
        // The dialog was built on the raw engine pointer and the root item of the base fixture, so
        // it goes before the base is torn down.
        m_pDialog.reset();
        TGraphicsDialogTest::TearDown();
    }

    // Can be called repeatedly in one test: each call builds a new dialog over the same session,
    // and the assignment destroys the previous dialog once the new one exists. The closing
    // assertion leaves only this helper, not the calling test.
    void open(int colouringStyle)
    {
        auto pOptions = std::make_shared<config::TClientOptions>();
        pOptions->setIntOption(config::colorizeLootStyle, colouringStyle);
        m_pDialog = std::make_unique<TExaltationForgeDialogController>(pOptions, m_pEngine.get(), root());
        m_pDialog->setGameSession(m_pSession);
        m_pDialog->showDialog(false);
        ASSERT_NE(m_pDialog->dialogItem(), nullptr);
    }

    // The frames the grid's cells of a type show: (under, over), each empty
    // when hidden.
    std::pair<QString, QString> framesIn(const char* gridName, std::uint16_t typeId) const
    {
        // The markers in angle brackets keep a missing grid or cell from comparing equal to a cell
        // that shows no frame, which is a pair of empty strings.
        QQuickItem* pGrid = findItem(root(), QString::fromLatin1(gridName));
        if (!pGrid)
            return {QStringLiteral("<no grid>"), QString()};
        // The first cell of the type decides; the tier is not compared, so a type should be listed
        // once per grid.
        for (QQuickItem* pCell : cellsIn(pGrid)) {
            if (pCell->property("typeID").toInt() != typeId)
                continue;
            // Visibility in Qt Quick includes the ancestors, so a frame inside a hidden parent
            // also counts as not shown.
            const auto shown = [pCell](const char* name) {
                QQuickItem* pFrame = findItem(pCell, QString::fromLatin1(name));
                return pFrame && pFrame->isVisible() ? pFrame->property("source").toUrl().toString() : QString();
            };
            return {shown("lootValueUnder"), shown("lootValueOver")};
        }
        return {QStringLiteral("<no cell>"), QString()};
    }

    // Declared first and so destroyed last: the folder is removed after the session whose
    // configuration manager was given its path.
    QTemporaryDir m_Folder;
    std::shared_ptr<exaltation::test::TForgeSession> m_pSession = std::make_shared<exaltation::test::TForgeSession>();
    std::unique_ptr<TExaltationForgeDialogController> m_pDialog;
};

TEST_F(ForgeLootValues, FusionObjectsAndResourcesAreFramedByTheirLootValue)
{
    using TFrames = std::pair<QString, QString>;
    // Style 0 draws nothing, style 1 a glowing border under the object, style 2 a coloured edge
    // over it. Both halves are compared, so a frame in the wrong layer fails too.
    const struct
    {
        int style;
        TFrames valuableFrames;
    } cases[] = {
        {0, {}},
        {1, {QStringLiteral("image://containerslot-glowingborders/2"), QString()}},
        {2, {QString(), QStringLiteral("image://containerslot-coloredges/2")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        // An entry is type, tier and number of pieces.
        m_pSession->exaltationStorage->setFusionGroups({{{valuable, 1, 1}, {worthless, 1, 1}}});
        open(c.style);
        ASSERT_TRUE(QTest::qWaitFor([&] { return framesIn("fusionGrid", worthless).first != "<no cell>"; }));
        EXPECT_EQ(framesIn("fusionGrid", valuable), c.valuableFrames);
        EXPECT_EQ(framesIn("fusionGrid", worthless), TFrames()) << "no value, no frame";
        // Convergence lists the resources in a grid of their own.
        m_pDialog->fusionPage().setConvergenceFusionEnabled(true);
        m_pSession->exaltationStorage->setConvergenceFusionGroups({{{valuable, 1, 1}, {worthless, 1, 1}}});
        // With the worthless type chosen, the valuable one is the other type of the same tier and
        // so the resource to look for.
        m_pDialog->fusionPage().fusionObjectSelected(worthless, 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return framesIn("resourceGrid", valuable).first != "<no cell>"; }));
        EXPECT_EQ(framesIn("resourceGrid", valuable), c.valuableFrames);
        m_pDialog->close();
    }
}

TEST_F(ForgeLootValues, TransferSourcesAndTargetsAreFramedByTheirLootValue)
{
    // The worthless type is the source and the valuable one the target, so one test sees a grid
    // without a frame and a grid with one.
    m_pSession->exaltationStorage->setTransferGroups({{{{worthless, 2, 1}}, {{valuable, 0, 1}}}});
    open(1);
    m_pDialog->requestTabSwitch(TExaltationForgeDialogController::Transfer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return framesIn("sourceGrid", worthless).first != "<no cell>"; }));
    EXPECT_EQ(framesIn("sourceGrid", worthless), (std::pair<QString, QString>()));
    // The targets depend on the chosen source, so the target grid is looked at only after this
    // selection.
    m_pDialog->transferPage().sourceSelected(worthless, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return framesIn("targetGrid", valuable).first != "<no cell>"; }));
    EXPECT_EQ(framesIn("targetGrid", valuable),
              std::make_pair(QStringLiteral("image://containerslot-glowingborders/2"), QString()));
}

} // namespace
} // namespace orvan::gamewindow::test
