// The forge's fusion, transfer, conversion and history pages: their
// controllers over the session's storage, what their pages show, and each
// hover area's text in both modes.
#include "forgedialogtest.h"

#include "exaltationui/exaltationforgedialogcontroller.h"
#include "exaltationui/exaltationforgepages.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "qmlcomponents/tooltipquickitems.h"

#include <QQmlComponent>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace orvan::gamewindow::test {
namespace {

using exaltation::TExaltationFusionGroups;
using exaltation::TExaltationTransferGroups;
using exaltation::test::rowsOf;
using exaltation::test::tieredOfClass;
using input::EGameActionType;
using TRows = std::vector<std::pair<int, int>>;

// SetUp hands the session to the dialog but does not show it. Tests of the controllers alone leave
// it so; tests that look for items call showDialog first. Filling the storage is how a test gives
// the pages their data.
class ForgePages : public TForgeDialogTest
{
protected:
    exaltation::TExaltationStorage& storage() { return *m_pSession->exaltationStorage; }
    TExaltationForgeFusionPageController& fusion() { return m_pDialog->fusionPage(); }
    TExaltationForgeTransferPageController& transfer() { return m_pDialog->transferPage(); }
    // A missing item gives a marker instead of an empty string, so a test that expects an empty
    // text cannot pass because the item was not found. The search starts at the root, and names
    // such as goldPrice are used for more than one page, so the tab that is open matters.
    QString shownText(const char* objectName) const
    {
        QQuickItem* pItem = findItem(root(), QString::fromLatin1(objectName));
        return pItem ? pItem->property("text").toString() : QStringLiteral("<missing>");
    }
    std::vector<int> publishedTypes() const
    {
        std::vector<int> types;
        for (const auto& pAction : m_Published)
            types.push_back(pAction->type());
        return types;
    }

    // The argument is the classification: a has 1, b has 2 and d has 4. The expected row orders
    // and gold prices below rest on these numbers. The ids are ints, hence the casts in the group
    // lists: braces do not allow narrowing to 16 bits.
    const int a = tieredOfClass(1);
    const int b = tieredOfClass(2);
    const int d = tieredOfClass(4);
    // A type without a classification: it may stand in the storage's groups, but the fusion list
    // leaves it out.
    const int plain = exaltation::test::generatedType("table:bag");
};

// ---- fusion -----------------------------------------------------------------------------

TEST_F(ForgePages, FusionRowsAreOrderedByTierClassificationAndTypeAndSkipUnclassifiedTypes)
{
    storage().setFusionGroups({{{std::uint16_t(a), 1, 1}, {std::uint16_t(d), 1, 1}, {std::uint16_t(plain), 0, 5}},
                               {{std::uint16_t(b), 3, 2}, {std::uint16_t(a), 3, 1}}});
    // Higher tiers come first, and within a tier the higher classification: b (2) before a (1) at
    // tier 3, then d (4) before a (1) at tier 1. The order in which the groups were stored does
    // not matter.
    EXPECT_EQ(rowsOf(fusion().fusionObjects()), (TRows{{b, 3}, {a, 3}, {d, 1}, {a, 1}}));
    // Counted all the same.
    fusion().fusionObjectSelected(plain, 0);
    // The count is looked up in the stored groups and not in the listed rows, so the unclassified
    // type still gives its 5 pieces at tier 0.
    fusion().resourceObjectSelected(plain);
    EXPECT_EQ(fusion().resourceObjectCount(), 5u) << "counted, though not listed";
    fusion().fusionObjectSelected(a, 1);
    fusion().resourceObjectSelected(d);
    // The count follows the selected resource at the fusion object's tier: d at tier 1 has one
    // piece.
    EXPECT_EQ(fusion().resourceObjectCount(), 1u);
}

TEST_F(ForgePages, ASingleCandidateIsTakenAtOnceOnlyInNormalMode)
{
    // Both modes get the same groups, so the mode is the only thing that can make the results
    // differ.
    const TExaltationFusionGroups groups = {{{std::uint16_t(a), 2, 1}, {std::uint16_t(b), 2, 1}}};
    storage().setFusionGroups(groups);
    storage().setConvergenceFusionGroups(groups);
    fusion().fusionObjectSelected(a, 2);
    // There is one piece of a, so a cannot be its own resource; b remains as the single candidate
    // and is selected without a call from the test.
    EXPECT_EQ(fusion().resourceObjectTypeId(), b);

    // Switching the mode clears the selection, which is why the fusion object is selected again
    // afterwards.
    fusion().setConvergenceFusionEnabled(true);
    fusion().fusionObjectSelected(a, 2);
    EXPECT_EQ(rowsOf(fusion().resourceObjects()), (TRows{{b, 2}}));
    EXPECT_EQ(fusion().resourceObjectTypeId(), 0) << "the player picks in convergence mode";
}

TEST_F(ForgePages, TheFusionObjectIsItsOwnResourceOnlyFromTwoPieces)
{
    // A fusion takes two objects. With one piece of a there is none left to serve as the resource,
    // so only b is offered.
    storage().setFusionGroups({{{std::uint16_t(a), 0, 1}, {std::uint16_t(b), 0, 1}}});
    fusion().fusionObjectSelected(a, 0);
    EXPECT_EQ(rowsOf(fusion().resourceObjects()), (TRows{{b, 0}}));
    storage().setFusionGroups({{{std::uint16_t(a), 0, 2}, {std::uint16_t(b), 0, 1}}});
    // The same object is selected again after the groups have changed, so the resources are now
    // judged by two pieces of a.
    fusion().fusionObjectSelected(a, 0);
    EXPECT_EQ(rowsOf(fusion().resourceObjects()), (TRows{{b, 0}, {a, 0}})) << "classification 2 first";
    EXPECT_EQ(fusion().resourceObjectTypeId(), 0) << "two candidates: none taken";
}

TEST_F(ForgePages, ConvergenceListsOnlyResourcesOfTheFusionObjectsTier)
{
    // b at tier 1 is another type, but of another tier.
    storage().setConvergenceFusionGroups(
        {{{std::uint16_t(d), 2, 1}, {std::uint16_t(d), 1, 3}, {std::uint16_t(a), 2, 1}, {std::uint16_t(b), 1, 1}}});
    // The tier is compared as well as the type. Of the four entries, d at tier 2 is the chosen
    // single piece, and d and b at tier 1 are of another tier.
    fusion().setConvergenceFusionEnabled(true);
    fusion().fusionObjectSelected(d, 2);
    // The three pieces of d at tier 1 do not help d become its own resource at tier 2: pieces
    // count per tier.
    EXPECT_EQ(rowsOf(fusion().resourceObjects()), (TRows{{a, 2}}));
}

TEST_F(ForgePages, RepeatingASelectionIsSilentAndSwitchingModesSignalsInOrder)
{
    storage().setFusionGroups({{{std::uint16_t(a), 2, 1}, {std::uint16_t(b), 2, 1}}});
    fusion().fusionObjectSelected(a, 2);
    // The spies are created after the first selection, so they record only what the repeated calls
    // emit.
    QSignalSpy fusionChanged(&fusion(), &TExaltationForgeFusionPageController::fusionObjectChanged);
    QSignalSpy resourceChanged(&fusion(), &TExaltationForgeFusionPageController::resourceObjectChanged);
    fusion().fusionObjectSelected(a, 2);
    // This is a repetition too: b was the single candidate and was already taken when a was
    // selected.
    fusion().resourceObjectSelected(b);
    // Counts cannot be negative, so a sum of 0 means that neither signal was emitted.
    EXPECT_EQ(fusionChanged.count() + resourceChanged.count(), 0);

    // One list shared by three handlers records the order across different signals, which separate
    // spies would not show.
    std::vector<std::string> order;
    QObject::connect(&fusion(), &TExaltationForgeFusionPageController::convergenceFusionEnabledChanged,
                     [&] { order.push_back("convergence"); });
    QObject::connect(&fusion(), &TExaltationForgeFusionPageController::fusionObjectChanged,
                     [&] { order.push_back("fusion"); });
    QObject::connect(&fusion(), &TExaltationForgeFusionPageController::resourceObjectChanged,
                     [&] { order.push_back("resource"); });
    // The selection made above matters here: there is an object and a resource for the switch to
    // clear.
    fusion().setConvergenceFusionEnabled(true);
    // The clearing's pair, then the switch's three.
    EXPECT_EQ(order, (std::vector<std::string>{"fusion", "resource", "convergence", "fusion", "resource"}));
    // After the switch the page starts without a fusion object, as the groups of the two modes are
    // separate.
    EXPECT_EQ(fusion().fusionObjectTypeId(), 0);
}

TEST_F(ForgePages, TheFusionPageShowsNoPriceBeforeASelectionAndClearsItAfterARequest)
{
    storage().setFusionGroups({{{std::uint16_t(b), 1, 1}, {std::uint16_t(d), 1, 1}}});
    m_pDialog->showDialog(false);
    // The controller reports a missing price as 0, and the page turns that into question marks
    // instead of showing a price of nothing.
    EXPECT_EQ(fusion().fusionGoldCost(), 0u);
    EXPECT_EQ(shownText("goldPrice"), "???");
    QQuickItem* pButton = findItem(root(), QStringLiteral("fusionButton"));
    ASSERT_NE(pButton, nullptr);
    EXPECT_FALSE(pButton->isEnabled());

    // Selecting b also takes d, the single other candidate, as the resource. The request below
    // therefore carries d as its second type although the test does not select it.
    fusion().fusionObjectSelected(b, 1);
    EXPECT_EQ(fusion().fusionGoldCost(), 50000u) << "classification 2 at tier 1";
    // The controller's number is there at once; the page's text, with its thousands separator, is
    // waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownText("goldPrice") == "50,000"; }));
    // The first argument is the raised success chance, the second the reduced tier loss. They
    // differ so that swapped flags would be noticed below.
    fusion().requestFusion(true, false);
    // Taking the last element of an empty vector is undefined, so this check must stop the test.
    ASSERT_FALSE(m_Published.empty());
    // The actions are kept by their interface. The cast checks the kind, giving null for any other
    // action, and opens the getters.
    const auto pFusion = std::dynamic_pointer_cast<input::TGameActionExaltationForgeFusion>(m_Published.back());
    ASSERT_TRUE(pFusion);
    EXPECT_EQ(pFusion->getFirstTypeId(), b);
    EXPECT_EQ(pFusion->getSecondTypeId(), d);
    EXPECT_TRUE(pFusion->isSuccessChanceIncreased());
    EXPECT_FALSE(pFusion->isTierLossImproved());
    // The selection is dropped as soon as the request is out, without waiting for new data. This
    // keeps the same pair from being requested again by a second press.
    EXPECT_EQ(fusion().fusionObjectTypeId(), 0);
    EXPECT_EQ(fusion().resourceObjectTypeId(), 0);
    EXPECT_EQ(rowsOf(fusion().fusionObjects()).size(), 2u) << "the lists wait for the refresh";
}

// The fusion button shows the chosen object at its tier and at the next;
// with none chosen, question marks stand in their place.
TEST_F(ForgePages, TheFusionButtonShowsTheTierItGives)
{
    storage().setFusionGroups({{{std::uint16_t(b), 1, 1}, {std::uint16_t(d), 1, 1}}});
    m_pDialog->showDialog(false);
    // Filled in by the wait's condition, so the item found there is the one used afterwards.
    QQuickItem* pButton = nullptr;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return (pButton = findItem(root(), QStringLiteral("fusionButton"))) != nullptr; }));
    // Both sides of the button have children of the same names, so the side is found first and the
    // part is searched inside it.
    const auto part = [&](const char* side, const char* name) {
        return findItem(findItem(pButton, QString::fromLatin1(side)), QString::fromLatin1(name));
    };
    // All later steps dereference these items, so their presence is asserted before their
    // visibility is looked at.
    ASSERT_TRUE(part("fusionButtonFrom", "questionMark") && part("fusionButtonTo", "questionMark"));
    EXPECT_TRUE(part("fusionButtonFrom", "questionMark")->isVisible());
    EXPECT_TRUE(part("fusionButtonTo", "questionMark")->isVisible());
    fusion().fusionObjectSelected(b, 1);
    // The tier text becomes visible once the selection has reached the page; the values below are
    // read after that.
    ASSERT_TRUE(QTest::qWaitFor([&] { return part("fusionButtonFrom", "tierText")->isVisible(); }));
    // The object was chosen at tier 1, so the left side says T1 and the right side, one tier up,
    // T2.
    EXPECT_EQ(part("fusionButtonFrom", "tierText")->property("text").toString(), QStringLiteral("T1"));
    EXPECT_EQ(part("fusionButtonTo", "tierText")->property("text").toString(), QStringLiteral("T2"));
    // A fusion raises the tier and keeps the type, so the result side shows b as well.
    EXPECT_EQ(part("fusionButtonTo", "object")->property("typeid").toInt(), b);
    EXPECT_FALSE(part("fusionButtonTo", "questionMark")->isVisible());
    // Errors in QML bindings are only logged and would not fail the checks above; this makes them
    // fail the test.
    EXPECT_TRUE(noQmlWarnings());
}

// Each core option names its price, one exalted core, beside its label.
TEST_F(ForgePages, TheCoreOptionsArePricedOneCore)
{
    storage().setFusionGroups({{{std::uint16_t(b), 1, 1}, {std::uint16_t(d), 1, 1}}});
    m_pDialog->showDialog(false);
    // The two options are built alike, so the same checks run for both and the trace names the one
    // that failed.
    for (const char* name : {"successChanceButton", "tierLossButton"}) {
        SCOPED_TRACE(name);
        QQuickItem* pButton = nullptr;
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return (pButton = findItem(root(), QString::fromLatin1(name))) != nullptr; }));
        // The price parts have the same names in both buttons, so the search starts at the button
        // and not at the root.
        QQuickItem* pAmount = findItem(pButton, QStringLiteral("optionPriceAmount"));
        QQuickItem* pObject = findItem(pButton, QStringLiteral("optionPriceObject"));
        ASSERT_TRUE(pAmount && pObject);
        EXPECT_EQ(pAmount->property("text").toString(), QStringLiteral("1"));
        EXPECT_EQ(pObject->property("typeid").toInt(), 37110) << "the exalted core";
        EXPECT_TRUE(pAmount->isVisible() && pObject->isVisible());
        // The price is measured in the button's coordinates, so its own offset inside the button
        // is included. Only the right edge is compared; the height given here plays no part.
        const QRectF price =
            findItem(pButton, QStringLiteral("optionPrice"))
                ->mapRectToItem(pButton, QRectF(0, 0, findItem(pButton, QStringLiteral("optionPrice"))->width(),
                                                pButton->height()));
        EXPECT_LE(price.right(), pButton->width()) << "inside the button";
    }
    EXPECT_TRUE(noQmlWarnings());
}

// ---- transfer ---------------------------------------------------------------------------

TEST_F(ForgePages, TheTargetTierFollowsTheModeAndTheOwnTypeIsNeverATarget)
{
    // Two groups have the same source, d at tier 3, to show that their targets are joined. The
    // first also lists d as a target, which must not be offered for itself.
    const TExaltationTransferGroups groups = {
        {{{std::uint16_t(d), 3, 1}}, {{std::uint16_t(d), 0, 1}, {std::uint16_t(b), 0, 1}}},
        {{{std::uint16_t(d), 3, 1}}, {{std::uint16_t(a), 0, 1}}}};
    // Both modes hold the same groups, so the difference in the target tier at the end comes from
    // the mode alone.
    storage().setTransferGroups(groups);
    storage().setConvergenceTransferGroups(groups);
    transfer().sourceSelected(d, 3);
    // In normal mode the target gets one tier less than the source has: 3 gives 2.
    EXPECT_EQ(transfer().targetObjectUpgradeTier(), 2);
    EXPECT_EQ(rowsOf(transfer().targetObjects()), (TRows{{b, 0}, {a, 0}})) << "both groups, the source's type left out";
    EXPECT_EQ(transfer().transferCoreCost(), 2);
    EXPECT_EQ(transfer().transferGoldCost(), 180000u) << "the fusion price of classification 4 at tier 2";

    transfer().targetSelected(a);
    // Selecting the same type at the same tier is no change of source, so the target chosen a line
    // earlier must survive it.
    transfer().sourceSelected(d, 3);
    EXPECT_EQ(transfer().targetObjectTypeId(), a) << "the same source keeps the target";
    // Now d is a source at tiers 3 and 2, and a is a valid target for both. The target is
    // therefore cleared because the source changed and not because a is no longer offered.
    storage().setTransferGroups({{{{std::uint16_t(d), 3, 1}, {std::uint16_t(d), 2, 1}}, {{std::uint16_t(a), 0, 1}}}});
    transfer().sourceSelected(d, 3);
    transfer().targetSelected(a);
    transfer().sourceSelected(d, 2);
    EXPECT_EQ(transfer().targetObjectTypeId(), 0) << "another source clears it";
    // A group of the source's type at another tier offers none of its targets.
    storage().setTransferGroups({{{{std::uint16_t(d), 3, 1}}, {{std::uint16_t(b), 0, 1}}},
                                 {{{std::uint16_t(d), 2, 1}}, {{std::uint16_t(a), 0, 1}}}});
    // A group counts only if it lists the source with its tier. At tier 3 that is the first group
    // with b; the second has d at tier 2, so a stays out.
    transfer().sourceSelected(d, 3);
    EXPECT_EQ(rowsOf(transfer().targetObjects()), (TRows{{b, 0}}));

    // The convergence groups are still the ones stored at the start; the calls since then replaced
    // only the normal ones.
    transfer().setConvergenceTransferEnabled(true);
    transfer().sourceSelected(d, 3);
    // Convergence keeps the tier: a source of tier 3 gives a target of tier 3, where normal mode
    // gave 2.
    EXPECT_EQ(transfer().targetObjectUpgradeTier(), 3);
}

// The source count is the source type's at the source's own tier; every
// other pairing of the selected types and tiers holds a count of its own.
TEST_F(ForgePages, TheSourceCountIsTheSourceTypesAtItsOwnTierAndTheRequestCarriesTheSelection)
{
    // The four source counts all differ, so a wrong lookup shows by its number: 4 would be the
    // source type at the target's tier, 9 the target type at the source's tier and 5 the target
    // type at the target's tier.
    storage().setTransferGroups(
        {{{{std::uint16_t(d), 3, 7}, {std::uint16_t(d), 2, 4}, {std::uint16_t(a), 3, 9}, {std::uint16_t(a), 2, 5}},
          {{std::uint16_t(a), 0, 1}, {std::uint16_t(b), 0, 1}}}});
    transfer().sourceSelected(d, 3);
    transfer().targetSelected(a);
    // Makes sure that the two tiers really differ, 3 against 2; otherwise the count below could
    // not tell them apart.
    ASSERT_EQ(transfer().targetObjectUpgradeTier(), 2);
    EXPECT_EQ(transfer().sourceObjectCount(), 7u);
    transfer().sourceSelected(d, 2);
    // The count moves with the source: at tier 2 it is the 4 pieces and no longer the 7.
    EXPECT_EQ(transfer().sourceObjectCount(), 4u);

    // The change to tier 2 cleared the target, so source and target are both chosen anew before
    // the request.
    transfer().sourceSelected(d, 3);
    transfer().targetSelected(b);
    // Emptied so that the sizes below count the requests of this test exactly.
    m_Published.clear();
    transfer().requestTransfer();
    ASSERT_EQ(m_Published.size(), 1u);
    const auto pTransfer = std::dynamic_pointer_cast<input::TGameActionExaltationForgeTransfer>(m_Published.back());
    ASSERT_TRUE(pTransfer);
    EXPECT_EQ(pTransfer->getFirstTypeId(), d);
    // The request carries the source's own tier, 3, and not the tier 2 that the target will get.
    EXPECT_EQ(pTransfer->getFirstTier(), 3);
    EXPECT_EQ(pTransfer->getSecondTypeId(), b);
    EXPECT_FALSE(pTransfer->isConvergence());

    storage().setConvergenceTransferGroups(
        {{{{std::uint16_t(d), 3, 7}, {std::uint16_t(d), 2, 4}}, {{std::uint16_t(a), 0, 1}}}});
    // From here the convergence groups count. The source and target are selected again in this
    // mode before the second request.
    transfer().setConvergenceTransferEnabled(true);
    transfer().sourceSelected(d, 2);
    transfer().targetSelected(a);
    // Source and target tier are equal in this mode, so the count is that of d at tier 2.
    EXPECT_EQ(transfer().sourceObjectCount(), 4u);
    transfer().requestTransfer();
    // The list was not emptied after the first request, so the second action makes two.
    ASSERT_EQ(m_Published.size(), 2u);
    const auto pConvergence = std::dynamic_pointer_cast<input::TGameActionExaltationForgeTransfer>(m_Published.back());
    ASSERT_TRUE(pConvergence);
    EXPECT_EQ(pConvergence->getFirstTypeId(), d);
    EXPECT_EQ(pConvergence->getFirstTier(), 2);
    EXPECT_EQ(pConvergence->getSecondTypeId(), a);
    // The mode travels with the request; apart from it, both modes use the same kind of action.
    EXPECT_TRUE(pConvergence->isConvergence());
}

TEST_F(ForgePages, ATierZeroSourceShowsNoPriceAndCannotTransfer)
{
    // A source of tier 0 has no tier to give away, yet the storage can list it, so the page has to
    // cope with it.
    storage().setTransferGroups({{{{std::uint16_t(b), 0, 1}}, {{std::uint16_t(a), 0, 1}}}});
    m_pDialog->showDialog(false);
    m_pDialog->requestTabSwitch(TExaltationForgeDialogController::Transfer);
    // The transfer page is waited for after the tab switch, because the price texts below are
    // searched by name and must be those of this page.
    EXPECT_TRUE(QTest::qWaitFor([&] { return findItem(root(), QStringLiteral("transferPage")) != nullptr; }));
    EXPECT_EQ(shownText("corePrice"), "???") << "before a source";
    transfer().sourceSelected(b, 0);
    transfer().targetSelected(a);
    // Target tier 255 and a fusion price at tier 255: neither exists.
    EXPECT_EQ(transfer().targetObjectUpgradeTier(), 255);
    // One less than tier 0 comes out as 255, the wrap of an unsigned byte. No price is found for
    // that tier, so both costs stay at 0.
    EXPECT_EQ(transfer().transferGoldCost(), 0u);
    EXPECT_EQ(transfer().transferCoreCost(), 0);
    // The page treats a cost of 0 as no price and shows the same question marks as before a
    // selection.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownText("goldPrice") == "???"; }));
    QQuickItem* pButton = findItem(root(), QStringLiteral("transferButton"));
    ASSERT_NE(pButton, nullptr);
    // The button stays disabled although a source and a target are both chosen: the missing price
    // alone is enough to block it.
    EXPECT_FALSE(pButton->isEnabled());
    // The request goes out as chosen: only the page gates it.
    transfer().requestTransfer();
    ASSERT_FALSE(m_Published.empty());
    EXPECT_EQ(m_Published.back()->type(), input::toNumber(EGameActionType::ExaltationForgeTransfer));
    // Unlike a fusion request, a transfer request leaves its selection in place.
    EXPECT_EQ(transfer().sourceObjectTypeId(), b) << "the selection waits for the refresh";
}

// "???" stands for a price the forge does not name: its tip says whether no
// object is chosen yet or the chosen one has none. The dust price is always
// a number, 0 included.
TEST_F(ForgePages, AMissingPriceSaysWhyAndTheDustPriceIsAlwaysANumber)
{
    storage().setFusionGroups({{{std::uint16_t(b), 1, 1}, {std::uint16_t(d), 1, 1}}});
    // The only source is of tier 0, the case in which an object is chosen and there is still no
    // price.
    storage().setTransferGroups({{{{std::uint16_t(b), 0, 1}}, {{std::uint16_t(a), 0, 1}}}});
    m_pDialog->showDialog(false);
    const QString noObject = QStringLiteral("exaltation_forge_no_item_selected_hover_text");
    const QString noPrice = QStringLiteral("exaltation_forge_no_price_tooltip");
    EXPECT_TRUE(showsText(root(), QStringLiteral("goldPriceTooltip"), "text", noObject));
    // The balances below are bare numbers too: each tip names its currency.
    EXPECT_TRUE(showsText(root(), QStringLiteral("balanceTooltip_Dust"), "text",
                          QStringLiteral("currency_view_exalted_dust_tooltip")));
    EXPECT_TRUE(showsText(root(), QStringLiteral("balanceTooltip_Slivers"), "text",
                          QStringLiteral("currency_view_exalted_slivers_tooltip")));
    EXPECT_TRUE(showsText(root(), QStringLiteral("balanceTooltip_ExaltedCore"), "text",
                          QStringLiteral("currency_view_exalted_cores_tooltip")));
    fusion().fusionObjectSelected(b, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownText("goldPrice") == "50,000"; }));
    // The tip's text goes back to empty once the price is known, so the explanation does not
    // outlive its reason.
    EXPECT_EQ(shownText("goldPriceTooltip"), QString()) << "a named price needs no tip";

    m_pDialog->requestTabSwitch(TExaltationForgeDialogController::Transfer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(root(), QStringLiteral("transferPage")) != nullptr; }));
    EXPECT_TRUE(showsText(root(), QStringLiteral("corePriceTooltip"), "text", noObject));
    EXPECT_TRUE(showsText(root(), QStringLiteral("goldPriceTooltip"), "text", noObject));
    // With a source chosen, the reason changes from no object to no price, while the price itself
    // still shows question marks.
    transfer().sourceSelected(b, 0);
    // The tip is waited for until it has left its first text; the checks after it then see the new
    // state.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return shownText("corePriceTooltip") == qtTrId("exaltation_forge_no_price_tooltip"); }));
    EXPECT_TRUE(showsText(root(), QStringLiteral("corePriceTooltip"), "text", noPrice));
    EXPECT_TRUE(showsText(root(), QStringLiteral("goldPriceTooltip"), "text", noPrice));

    // Base data with a dust cost of 0. For dust this is a real amount, so it must appear as a
    // number and not as question marks.
    exaltation::TExaltationBaseData free;
    free.transferDustCost = 0;
    storage().setBaseData(free);
    transfer().sourceSelected(b, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownText("dustPrice") == "0"; })) << shownText("dustPrice").toStdString();
    // A dust price of 0 is a named price too, so its tip has no text.
    EXPECT_EQ(shownText("dustPriceTooltip"), QString());
    EXPECT_TRUE(noQmlWarnings());
}

// The dust price names its amount from the start, so its tip never had a
// text: resting on it must not show an empty box.
TEST_F(ForgePages, ANamedPriceShowsNoTipBox)
{
    storage().setFusionGroups({{{std::uint16_t(b), 1, 1}, {std::uint16_t(d), 1, 1}}});
    m_pDialog->showDialog(false);
    // The cast gives null both for a missing item and for one of another class, so one assertion
    // on the result covers both cases.
    const auto tip = [&](const char* name) {
        return qobject_cast<qmlcomponents::TTooltipQuickItem*>(findItem(root(), QString::fromLatin1(name)));
    };
    auto* pDust = tip("dustPriceTooltip");
    auto* pGold = tip("goldPriceTooltip");
    ASSERT_NE(pDust, nullptr);
    ASSERT_NE(pGold, nullptr);
    // The dust price is known before any object is chosen, while the gold price is not. One page
    // thus offers a tip without a text and a tip with one.
    ASSERT_EQ(shownText("dustPrice"), QStringLiteral("100"));
    // What the area's delay timer runs once the pointer rests.
    pDust->showTooltip();
    // With no text to show, the call must leave the box closed; an empty frame would appear
    // otherwise.
    EXPECT_FALSE(pDust->tooltipVisible());
    pGold->showTooltip();
    ASSERT_TRUE(pGold->tooltipVisible()) << "\"???\" explains itself";
    // The text is read from the item that is shown, so this checks that the area's text has
    // reached the box.
    EXPECT_EQ(pGold->tooltipItem()->property("text").toString(),
              qtTrId("exaltation_forge_no_item_selected_hover_text"));
    // The box is closed here so that the last check starts from a hidden tip. Left open, it could
    // still be visible from the first call.
    pGold->hideTooltip();

    fusion().fusionObjectSelected(b, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownText("goldPrice") == "50,000"; }));
    // The tip has had a text before, which is a different case from the dust tip: a text that was
    // emptied must keep the box closed as well.
    pGold->showTooltip();
    EXPECT_FALSE(pGold->tooltipVisible()) << "a named price needs no tip";
    EXPECT_TRUE(noQmlWarnings());
}

// ---- conversion and history --------------------------------------------------------------

TEST_F(ForgePages, TheConversionPricesFollowTheBaseDataAndTheLimit)
{
    // Different factors, 3 dust for a sliver and 2 slivers for a conversion, give a cost of 3 * 2
    // = 6 and a result of 2, so the two values cannot be confused.
    exaltation::TExaltationBaseData data;
    data.dustPerSliver = 3;
    data.sliversPerConversion = 2;
    storage().setBaseData(data);
    auto& conversion = m_pDialog->conversionPage();
    EXPECT_EQ(conversion.convertDustToSliversCost(), 6);
    EXPECT_EQ(conversion.convertDustToSliversResult(), 2);
    // Set before the spy exists, so that only the change to 225 is counted below.
    storage().setCurrentDustLimit(100);
    QSignalSpy limit(&conversion, &TExaltationForgeConversionPageController::increaseDustLimitValueChanged);
    EXPECT_EQ(conversion.increaseDustLimitCost(), 25);
    // One step raises the limit by one, from 100 to 101.
    EXPECT_EQ(conversion.increaseDustLimitResult(), 101);
    EXPECT_FALSE(conversion.maxDustLimitReached());
    // At this limit the controller reports the maximum as reached, and one change of the limit
    // gives one signal.
    storage().setCurrentDustLimit(225);
    EXPECT_EQ(limit.count(), 1);
    EXPECT_TRUE(conversion.maxDustLimitReached());

    // Each conversion asks for its own action.
    std::vector<int> actions;
    QObject::connect(m_pSession->exaltationProtocolMessageHandler.get(),
                     &exaltation::TExaltationProtocolMessageHandler::sendExaltationAction,
                     [&](const protobuf::protocol::GameclientMessageExaltationAction& request) {
                         actions.push_back(request.action());
                     });
    conversion.convertDust();
    conversion.convertSlivers();
    // The limit is already at its maximum here, and the request still goes out: the controller
    // does not stop it. The page does, by disabling the button as checked below.
    conversion.increaseDustLimit();
    EXPECT_EQ(actions, (std::vector<int>{protobuf::protocol::EXALTATION_ACTION_CREATE_SLIVERS,
                                         protobuf::protocol::EXALTATION_ACTION_CREATE_CORE,
                                         protobuf::protocol::EXALTATION_ACTION_INCREASE_DUST_LIMIT}));

    // The dialog is shown only now, so its panels are built with the changed base data and the
    // reached limit.
    m_pDialog->showDialog(false);
    m_pDialog->requestTabSwitch(TExaltationForgeDialogController::Conversion);
    EXPECT_TRUE(QTest::qWaitFor([&] { return findItem(root(), QStringLiteral("limitPanel")) != nullptr; }));
    QQuickItem* pLimit = findItem(root(), QStringLiteral("limitPanel"));
    // The three panels name their children alike, so each child is searched inside its own panel.
    EXPECT_EQ(findItem(pLimit, QStringLiteral("actionText"))->property("text").toString(),
              qtTrId("exaltation_forge_conversion_increase_dust_limit_maximum_action"));
    EXPECT_FALSE(findItem(pLimit, QStringLiteral("button"))->isEnabled());
    EXPECT_TRUE(findItem(pLimit, QStringLiteral("disabledOverlay"))->isVisible());

    // Each panel names what it pays with; the dust panel asks for six dust.
    QQuickItem* pDust = findItem(root(), QStringLiteral("dustPanel"));
    QQuickItem* pSliver = findItem(root(), QStringLiteral("sliverPanel"));
    ASSERT_TRUE(pDust && pSliver);
    // The amount is the conversion's full cost from above, 3 * 2, and not the dust for one sliver.
    EXPECT_EQ(findItem(pDust, QStringLiteral("amount"))->property("text").toString(), QStringLiteral("6"));
    // Only the end of the address is compared, so the test does not depend on where the pictures
    // are kept.
    EXPECT_TRUE(findItem(pDust, QStringLiteral("payIcon"))->property("source").toString().endsWith("dust.png"));
    EXPECT_TRUE(findItem(pSliver, QStringLiteral("payIcon"))->property("source").toString().endsWith("sliver.png"));
}

TEST_F(ForgePages, HistoryPagesStepThroughTheGameActionsAndShowTheNewestFirst)
{
    m_pDialog->showDialog(true);
    // Passing true opens the dialog on the history tab, and doing so already publishes the request
    // for the entries, as the next check shows.
    EXPECT_EQ(m_pDialog->dialogTab(), TExaltationForgeDialogController::History);
    EXPECT_EQ(m_Published.back()->type(), input::toNumber(EGameActionType::ExaltationForgeHistoryRequest));
    storage().setHistory(0, 2,
                         {{100, QStringLiteral("old"), QStringLiteral("first"), false},
                          {300, QStringLiteral("new"), QStringLiteral("second"), true},
                          {200, QStringLiteral("mid"), QStringLiteral("third"), false}});
    // The reference stays valid to the end of the test: closing the dialog empties the model but
    // does not destroy the controller that holds it.
    auto& model = m_pDialog->historyPage().historyModel();
    ASSERT_EQ(model.rowCount(), 3);
    // The rows were stored with the times 100, 300 and 200 and must come out as 300, 200, 100, so
    // the text second stands first and the text first stands last.
    EXPECT_EQ(model.index(0).data(259).toString(), "second");
    EXPECT_EQ(model.index(2).data(259).toString(), "first");
    // The entry whose flag is set has its text coloured by markup; an entry without the flag is
    // left without a font tag.
    EXPECT_TRUE(model.index(0).data(258).toString().contains("#3fbbca", Qt::CaseInsensitive));
    EXPECT_FALSE(model.index(1).data(258).toString().contains("font"));
    // Past the rows there is no entry, not even a time of 0.
    for (int role = 257; role <= 259; ++role)
        EXPECT_FALSE(model.data(model.index(3), role).isValid()) << role;

    EXPECT_TRUE(QTest::qWaitFor([&] { return findItem(root(), QStringLiteral("nextPageButton")) != nullptr; }));
    // The first of two pages has a successor but no predecessor, so just one of the two buttons
    // shows.
    EXPECT_TRUE(findItem(root(), QStringLiteral("nextPageButton"))->isVisible());
    EXPECT_FALSE(findItem(root(), QStringLiteral("previousPageButton"))->isVisible());
    // A real click is used, so the path from the button through the controller to the published
    // action is covered.
    clickItem(findItem(root(), QStringLiteral("nextPageButton")));
    EXPECT_EQ(m_Published.back()->type(), input::toNumber(EGameActionType::ExaltationForgeHistoryNextPage));
    // One page of one: no buttons and no page text.
    storage().setHistory(0, 1, {});
    // The buttons stay in the page and are only hidden, which is why the item is looked up again
    // and asked for its visibility.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !findItem(root(), QStringLiteral("nextPageButton"))->isVisible(); }));
    EXPECT_FALSE(findItem(root(), QStringLiteral("pageText"))->isVisible());

    // Closing the forge forgets the page's entries.
    storage().setHistory(0, 1, {{400, QStringLiteral("late"), QStringLiteral("fourth"), false}});
    // One entry must be there before the close, or the empty model afterwards would prove nothing.
    ASSERT_EQ(model.rowCount(), 1);
    m_pDialog->closeDialog();
    EXPECT_EQ(model.rowCount(), 0);
}

} // namespace
} // namespace orvan::gamewindow::test

namespace orvan::gamewindow::test {
namespace {

// Each hover area of the fusion, transfer and conversion pages, shown on its
// own (no selection, no balances), in both modes: outside read-only mode the
// area's text; in it the notice naming the page's action, alone where the
// area's text is for acting only, after the text where the text is a price
// or a chance; every button says the forge only looks.
TEST_F(ForgePages, EveryForgeAreaCarriesTheReadOnlyNoticeItsPageNames)
{
    // One row of the table: where to hover and what the page must then say in each mode. The name
    // with a slash exists because the conversion panels use the same area names.
    struct TArea
    {
        const char* name; // the area, or "panel/area" of a conversion panel
        QString normal;
        QString readOnly;
    };
    struct TPage
    {
        const char* url;
        std::vector<TArea> areas;
    };
    // The read-only text for buttons names no action, so one string serves all three pages.
    const QString button = qtTrId("exaltation_forge_readonly_mode_hover_button");
    // Two texts are joined: the translated name of the action is put into the general notice.
    const auto notice = [](const char* action) {
        return qtTrId("exaltation_forge_readonly_mode_hover_area").arg(qtTrId(action));
    };
    const QString fusion = notice("exaltation_forge_fusion");
    const QString transfer = notice("exaltation_forge_transfer");
    const QString conversion = notice("exaltation_forge_conversion");
    // Many of the pages' texts end in a line break, which leaves room for a notice after them; it
    // is part of the expected string.
    const auto br = [](const char* id) { return qtTrId(id) + "<br>"; };
    // The numbers in the expected texts are those the pages show when created on their own, with
    // no selection made.
    const QString fusionDust = qtTrId("exaltation_forge_fusion_dust_cost_to_expensive_hover_text").arg(100);
    // Each call of arg fills the lowest numbered place still open, so 50 goes in first and 65
    // second.
    const QString chance = qtTrId("exaltation_forge_fusion_improve_success_chance_hover_text").arg(50).arg(65);
    const QString loss = qtTrId("exaltation_forge_fusion_improve_loss_chance_hover_text").arg(50);
    const QString transferDust = qtTrId("exaltation_forge_transfe_dust_cost_to_expensive_hover_text").arg(100);
    const QString noSource = br("exaltation_forge_select_transfer_no_source_item_to_select_hover_area");
    const QString limitPanel = qtTrId("exaltation_forge_conversion_increase_dust_limit_panel_hover").arg(100);
    // Three patterns appear in the table: selection areas swap their text for the notice, price
    // and chance areas keep theirs and add it, and buttons change to the common button text.
    const std::vector<TPage> pages{
        {"qrc:/qml/ExaltationForgeFusionPage.qml",
         {{"hover_fusionSelection", br("exaltation_forge_fusion_not_item_to_select_hover_text"), fusion},
          {"hover_convergence", br("exaltation_forge_fusion_convergence_fusion_checkbox_info"), fusion},
          {"hover_resource", br("exaltation_forge_fusion_not_item_to_select_hover_text"), fusion},
          {"hover_dustPrice", fusionDust + "<br>", fusionDust + "<br>" + fusion},
          {"hover_successChance", chance + "<br>", chance + "<br>" + fusion},
          {"hover_tierLoss", loss + "<br>", loss + "<br>" + fusion},
          {"hover_fusionButtons", qtTrId("exaltation_forge_fusion_need_to_select_items_hover_text"), button}}},
        {"qrc:/qml/ExaltationForgeTransferPage.qml",
         {{"hover_sourceGrid", noSource, transfer},
          {"hover_convergence", br("exaltation_forge_transfer_convergence_transfer_checkbox_info"), transfer},
          {"hover_targetGrid", br("exaltation_forge_select_transfer_not_source_item_select_hover_area"), transfer},
          {"hover_sourceObject", noSource, transfer},
          {"hover_dustPrice", transferDust + "<br>", transferDust + "<br>" + transfer},
          {"hover_corePrice", noSource, transfer},
          {"hover_transferButton", qtTrId("exaltation_forge_select_source_and_target_transfer_objects_hover_area"),
           button}}},
        // Without a controller nothing costs anything, and the dust limit
        // reads as reached, which counts as read-only.
        {"qrc:/qml/ExaltationForgeConversionPage.qml",
         {{"dustPanel/hover_panel", qtTrId("exaltation_forge_conversion_convert_dust_panel_hover"),
           qtTrId("exaltation_forge_conversion_convert_dust_panel_hover") + " " + conversion},
          {"dustPanel/hover_button", qtTrId("exaltation_forge_conversion_convert_dust_button_hover").arg(0).arg(0),
           button},
          {"sliverPanel/hover_panel", qtTrId("exaltation_forge_conversion_convert_slivers_panel_hover"),
           qtTrId("exaltation_forge_conversion_convert_slivers_panel_hover") + " " + conversion},
          {"sliverPanel/hover_button", qtTrId("exaltation_forge_conversion_convert_slivers_button_hover").arg(0),
           button},
          {"limitPanel/hover_panel", limitPanel + " " + conversion, limitPanel + " " + conversion},
          {"limitPanel/hover_button", button, button}}}};

    for (const TPage& page : pages) {
        // The page is created directly from its QML, outside the dialog, so no controller is
        // handed to it.
        QQmlComponent component(m_pEngine.get(), QUrl(QString::fromLatin1(page.url)));
        // If the page fails to load, create returns null, the cast passes that on, and the
        // assertion below prints the component's errors.
        std::unique_ptr<QQuickItem> pPage(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_TRUE(pPage) << component.errorString().toStdString();
        // This sets the visual parent only. The page still belongs to the unique pointer and is
        // destroyed at the end of each round.
        pPage->setParentItem(root());
        // Both modes run on the same page object, so the texts must follow a change of the
        // property and not just its first value.
        for (const bool readOnly : {false, true}) {
            pPage->setProperty("readOnlyMode", readOnly);
            for (const TArea& area : page.areas) {
                SCOPED_TRACE(std::string(page.url) + " " + area.name + (readOnly ? " read-only" : ""));
                // A plain name gives one step; dustPanel/hover_panel gives two, first the panel
                // and then the area inside it.
                const QStringList path = QString::fromLatin1(area.name).split('/');
                QQuickItem* pArea = pPage.get();
                // A step that finds nothing carries null through the remaining steps, so the
                // assertion after the loop reports it and no search starts from a missing item.
                for (const QString& name : path)
                    pArea = pArea ? findItem(pArea, name) : nullptr;
                ASSERT_TRUE(pArea);
                // Emptied first, so a text left by an earlier area cannot pass as this one's.
                pPage->setProperty("hoverText", QString());
                // The area's own signal is raised by name, which needs no pointer movement or
                // layout. The call returns false if the area has no such member, and the assertion
                // then stops the test.
                ASSERT_TRUE(QMetaObject::invokeMethod(pArea, "entered"));
                EXPECT_EQ(pPage->property("hoverText").toString(), readOnly ? area.readOnly : area.normal);
                ASSERT_TRUE(QMetaObject::invokeMethod(pArea, "exited"));
                EXPECT_TRUE(pPage->property("hoverText").toString().isEmpty()) << "leaving empties the frame";
            }
        }
    }
    // Checked once after all pages and modes, so a warning from any of them fails the test.
    EXPECT_TRUE(noQmlWarnings());
}

} // namespace
} // namespace orvan::gamewindow::test
