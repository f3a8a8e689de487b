// The imbuing dialog's value objects and controller over a fake session (no
// page is loaded, so the page calls go nowhere), and the imbuement tracker's
// list and filter models counted down on a fake clock.
#include "appearances/appearancesmanager.h"
#include "config/sidebaroptions.h"
#include "creatures/appearanceinstancefactory.h"
#include "game/premiumtimestorage.h"
#include "imbuing/imbuingprotocolmessagehandler.h"
#include "imbuing/imbuingstorage.h"
#include "imbuingui/imbuedobjectsmodel.h"
#include "imbuingui/imbuingdialogcontroller.h"
#include "imbuingui/imbuingqmlobjects.h"
#include "input/dialoggameactions.h"
#include "qmlservices/orvanenums.h"
#include "support/appearancetypebuilder.h"
#include "support/fakegamesession.h"
#include "support/settableclockservice.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>

namespace orvan::gamewindow {
namespace {

using imbuing::TAstralSourceInfo;
using imbuing::TImbuementInfo;
using imbuing::TImbuementSlotInfo;

// Loads the translations for the tests below. Without them qtTrId would return bare ids, which
// have no places for arguments, and the expected texts would not be the ones that users see.
class Catalogue : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Translator.load(QStringLiteral(ORVAN_TRANSLATION_FILE)));
        QCoreApplication::installTranslator(&m_Translator);
    }
    // The translator is installed on the application, which outlives the test, so it is taken out
    // again before the member is destroyed.
    void TearDown() override { QCoreApplication::removeTranslator(&m_Translator); }

private:
    QTranslator m_Translator;
};

// --- value objects ------------------------------------------------------------------------------

using ImbuingValueObjects = Catalogue;

// Large amounts are shortened for display only: 12,345 becomes "12k" and 70,000 becomes "65k+".
// Whether there is enough follows from the amounts themselves, and holding exactly the 5 that are
// needed is enough. A material of which 0 are needed has no text and counts as enough.
TEST_F(ImbuingValueObjects, MaterialTextsUseTheShortCount)
{
    const struct
    {
        std::uint32_t required;
        std::uint32_t available;
        QString text;
        bool enough;
    } cases[] = {
        {0, 0, QString(), true},
        {10, 12345, qtTrId("imbuing_resource_count").arg("12k", "10"), true},
        {10, 70000, qtTrId("imbuing_resource_count").arg("65k+", "10"), true},
        {5, 3, qtTrId("imbuing_resource_count").arg("3", "5"), false},
        {5, 5, qtTrId("imbuing_resource_count").arg("5", "5"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.available);
        // The source is built without an object, so its object id has to be 0 and its object count
        // 1 in each case.
        imbuing::TQmlAstralSource source(QStringLiteral("vial"), c.required, c.available, nullptr);
        EXPECT_EQ(source.resourceString(), c.text);
        EXPECT_EQ(source.hasEnoughToImbue(), c.enough);
        EXPECT_EQ(source.objectID(), 0u);
        EXPECT_EQ(source.objectCount(), 1u);
    }
}

// The chance is stored as a fraction and shown in whole percent. 0.55 times 100 is not exactly 55
// in floating point, so the text must not show the remainder. The prices 150,000 and 50,000 are
// added to 200,000 before the thousands are grouped.
TEST_F(ImbuingValueObjects, PricesAndChancesAreGroupedAndWhole)
{
    TImbuementInfo info(3);
    info.goldCost = 150000;
    info.protectionGoldCost = 50000;
    const std::pair<double, const char*> rates[] = {{1.0, "100%"}, {0.9, "90%"}, {0.55, "55%"}, {0.0, "0%"}};
    for (const auto& [rate, text] : rates) {
        info.successRate = rate;
        imbuing::TQmlImbuementData data(info, {}, true, false);
        EXPECT_EQ(data.successRateString(), text);
        EXPECT_EQ(data.goldPlusProtectionGoldCost(), 200000);
        EXPECT_EQ(data.goldPlusProtectionGoldCostString(), "200,000");
        EXPECT_EQ(data.goldCostString(), "150,000");
    }
}

TEST_F(ImbuingValueObjects, ASlotObjectAnnouncesOnlyChanges)
{
    imbuing::TQmlImbuementSlots slot;
    QSignalSpy changes(&slot, &imbuing::TQmlImbuementSlots::changed);
    // 0 and the empty string are the values a new object already has, so setting them must stay
    // silent. The two real changes below each give one signal.
    slot.setSlotId(0);
    slot.setImageSource(QString());
    EXPECT_EQ(changes.count(), 0);
    slot.setSlotId(2);
    slot.setIsActiveInUi(true);
    EXPECT_EQ(changes.count(), 2);
}

// 5400 of 12000 seconds is 0.45. With a duration of 0 the result has to be 0 as well, where a
// plain division would give infinity or, for 0 by 0, not a number.
TEST(ImbuingRemainingFraction, ADurationOfZeroLeavesNothing)
{
    EXPECT_DOUBLE_EQ(imbuing::remainingFraction(5400, 12000), 0.45);
    EXPECT_DOUBLE_EQ(imbuing::remainingFraction(5400, 0), 0.0);
    EXPECT_DOUBLE_EQ(imbuing::remainingFraction(0, 0), 0.0);
}

// --- dialog controller --------------------------------------------------------------------------

constexpr std::uint16_t sword = 183;
constexpr std::uint16_t vial = 140;

// Builds an imbuement as the storage holds it, with the success rate as the fraction 0.6 and not
// as a percentage. Besides the vials it needs two light runes, so a test that gives the player no
// runes never has enough material.
TImbuementInfo strike(std::uint32_t id, const QString& category, std::uint32_t vials, std::uint64_t duration = 12000)
{
    TImbuementInfo info(id);
    info.name = QStringLiteral("Strike %1").arg(id);
    info.category = category;
    info.iconId = id;
    info.durationSeconds = duration;
    info.astralSources = {{vial, vials, QStringLiteral("vial")}, {189, 2, QStringLiteral("light rune")}};
    info.goldCost = 5000;
    info.successRate = 0.6;
    return info;
}

// A default slot counts as empty, so the flag must be cleared here along with setting the
// imbuement; the tests use an unchanged TImbuementSlotInfo as their empty slot.
TImbuementSlotInfo imbuedSlot(const TImbuementInfo& imbuement, std::uint64_t remaining)
{
    TImbuementSlotInfo slot;
    slot.imbuement = imbuement;
    slot.remainingSeconds = remaining;
    slot.clearingGoldCost = 15000;
    slot.isEmpty = false;
    return slot;
}

// Drives the controller by writing to the storage, as the protocol handler would after a refresh.
// The controller rebuilds its objects during setImbuingData, so the tests read the result at once
// and need no event loop.
class ImbuingDialog : public Catalogue
{
protected:
    void SetUp() override
    {
        Catalogue::SetUp();
        auto pManager = std::make_shared<appearances::TAppearancesManager>();
        // 189 is the light rune that strike() lists as its second material, so it needs an
        // appearance type just like the sword and the vial.
        for (std::uint16_t id : {sword, vial, std::uint16_t(189)})
            pManager->addAppearanceType(
                appearances::EAppearanceKind::Object, id,
                orvan::test::TAppearanceTypeBuilder(appearances::EAppearanceKind::Object, id).build());
        m_pFactory = std::make_shared<appearances::TAppearanceInstanceFactory>(pManager);
        m_pSession->imbuingStorage = m_pStorage;
        m_pSession->imbuingProtocolMessageHandler = m_pHandler;
        m_pController = std::make_unique<TImbuingDialogController>(nullptr, nullptr, nullptr, m_pFactory);
        // The session already holds the storage and the handler at this point, and the controller
        // starts to follow them from here on.
        m_pController->onGameSessionChanged(m_pSession);
    }

    // The index has to be within the list, which is empty before the first data and after closing.
    // The tests check the size of three first or set data before they call this.
    imbuing::TQmlImbuementSlots* slotObject(int i) const
    {
        return qobject_cast<imbuing::TQmlImbuementSlots*>(m_pController->imbuementSlots().at(i));
    }
    // Fetches the object at each call, because a refresh replaces it and a kept pointer would be
    // outdated. It is null for an imbued slot and for an item without slots.
    imbuing::TQmlImbuementData* data() const
    {
        return qobject_cast<imbuing::TQmlImbuementData*>(m_pController->currentImbuementData());
    }
    // The counterpart of data(): set when the selected slot carries an imbuement, null when it is
    // empty.
    imbuing::TQmlExistingImbuement* existing() const
    {
        return qobject_cast<imbuing::TQmlExistingImbuement*>(m_pController->existingImbuement());
    }

    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
    std::shared_ptr<testsupport::TFakeGameSession> m_pSession = std::make_shared<testsupport::TFakeGameSession>();
    std::shared_ptr<imbuing::TImbuingStorage> m_pStorage = std::make_shared<imbuing::TImbuingStorage>();
    std::shared_ptr<imbuing::TImbuingProtocolMessageHandler> m_pHandler =
        std::make_shared<imbuing::TImbuingProtocolMessageHandler>(
            m_pStorage, std::make_shared<imbuing::TImbuementDurationsStorage>(), nullptr, nullptr);
    std::unique_ptr<TImbuingDialogController> m_pController;
};

TEST_F(ImbuingDialog, AnItemWithTwoSlotsShowsThreeButtonsTheLastLocked)
{
    TImbuementSlotInfo empty;
    // The button shows the imbuement's icon, which need not share its id.
    TImbuementInfo imbued = strike(2, "b", 1);
    // With the icon id different from the id 2, the picture address checked below shows which of
    // the two numbers is used.
    imbued.iconId = 37;
    m_pStorage->setImbuingData(sword, std::nullopt, {empty, imbuedSlot(imbued, 60)},
                               {strike(1, "b", 5), strike(2, "b", 5)}, {{vial, 3, {}}});
    // The page has three buttons however many slots the item has, and a missing slot is shown as
    // locked.
    ASSERT_EQ(m_pController->imbuementSlots().size(), 3);
    EXPECT_EQ(m_pController->imbuedItemObjectID(), sword);
    EXPECT_TRUE(slotObject(0)->isActiveInUi());
    EXPECT_EQ(slotObject(0)->imageSource(), "/images/imbuing/imbuing-slot-empty.png");
    EXPECT_EQ(slotObject(1)->imageSource(), "image://imbuement-icons/37");
    EXPECT_FALSE(slotObject(2)->isAvailableForImbuement());
    EXPECT_EQ(slotObject(2)->imageSource(), "/images/imbuing/imbuing-slot-locked.png");
    // The empty slot offers the first imbuement of the first category; 3 of
    // 5 vials and no light runes are not enough.
    ASSERT_NE(data(), nullptr);
    EXPECT_EQ(data()->name(), "Strike 1");
    EXPECT_FALSE(data()->enoughAstralSourcesForImbuement());
    const auto sources = data()->astralSources();
    // Three sources are handed out although the imbuement needs two. The third is a filler without
    // text, so that the page can fill its rows.
    ASSERT_EQ(sources.size(), 3);
    const auto* pVials = qobject_cast<imbuing::TQmlAstralSource*>(sources[0]);
    const auto* pRunes = qobject_cast<imbuing::TQmlAstralSource*>(sources[1]);
    const auto* pNone = qobject_cast<imbuing::TQmlAstralSource*>(sources[2]);
    EXPECT_FALSE(pVials->hasEnoughToImbue());
    EXPECT_EQ(pVials->objectID(), vial);
    // The player's amounts do not mention runes at all, and a missing entry counts as holding
    // none.
    EXPECT_FALSE(pRunes->hasEnoughToImbue());
    EXPECT_TRUE(pNone->resourceString().isEmpty());
    EXPECT_EQ(m_pController->existingImbuement(), nullptr);
}

// The four cases give 5400 / 12000 = 0.45, 1800 / 12000 = 0.15, 90000 / 720000 = 0.125 and, for an
// imbuement without a duration, 0. 90000 seconds are one day of 86400 and one hour of 3600, so the
// text names a day, an hour and 0 minutes. The last case still shows its ten minutes as text.
TEST_F(ImbuingDialog, AnImbuedSlotShowsItsTimeLeftAsFractionAndText)
{
    TImbuementInfo charm = strike(9, "c", 1, 0);
    const struct
    {
        TImbuementSlotInfo slot;
        double fraction;
        QString text;
    } cases[] = {
        {imbuedSlot(strike(1, "a", 1, 12000), 5400), 0.45, qtTrId("time_hours_and_minutes_short").arg(1).arg(30)},
        {imbuedSlot(strike(1, "a", 1, 12000), 1800), 0.15, qtTrId("time_minutes_short").arg(30)},
        {imbuedSlot(strike(1, "a", 1, 720000), 90000), 0.125,
         qtTrId("time_days_hours_and_minutes_short").arg(1).arg(1).arg(0)},
        {imbuedSlot(charm, 600), 0.0, qtTrId("time_minutes_short").arg(10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        m_pStorage->setImbuingData(sword, 2, {c.slot}, {}, {});
        ASSERT_NE(existing(), nullptr);
        EXPECT_DOUBLE_EQ(existing()->remainingDurationPercentage(), c.fraction);
        EXPECT_EQ(existing()->remainingDuration(), c.text);
        EXPECT_EQ(existing()->clearingGoldCostString(), "15,000");
        // Nothing is on offer here, so the category shown comes from the imbuement in the slot.
        EXPECT_EQ(m_pController->imbuementCategories(), QStringList{c.slot.imbuement.category});
    }
    EXPECT_EQ(m_pController->imbuedItemObjectUpgradeTier(), 2u);
}

TEST_F(ImbuingDialog, ARefreshKeepsTheSelectionWhileItIsOffered)
{
    TImbuementSlotInfo empty;
    m_pStorage->setImbuingData(sword, std::nullopt, {empty}, {strike(1, "b", 1), strike(2, "a", 1), strike(3, "b", 1)},
                               {});
    // The categories are sorted and not kept in the order of the offer, where "b" comes first. The
    // selection starts with the first imbuement of "a", which is Strike 2.
    EXPECT_EQ(m_pController->imbuementCategories(), (QStringList{"a", "b"}));
    EXPECT_EQ(data()->name(), "Strike 2");
    m_pController->requestSelectImbuementCategory(1);
    EXPECT_EQ(data()->name(), "Strike 1");
    // The index counts within the chosen category: "b" holds strikes 1 and 3, so index 1 means
    // Strike 3 and not the second of all offers.
    m_pController->requestSelectImbuement(1);
    EXPECT_EQ(data()->name(), "Strike 3");
    EXPECT_EQ(m_pController->imbuementNamesForCategory(), (QStringList{"Strike 1", "Strike 3"}));
    // Still offered: kept.
    m_pStorage->setImbuingData(sword, std::nullopt, {empty}, {strike(3, "b", 1), strike(2, "a", 1)}, {});
    // Strike 3 has moved from index 1 to index 0 of its category. Keeping it shows that the
    // selection follows the imbuement and not its position.
    EXPECT_EQ(data()->name(), "Strike 3");
    // Gone: the first of the first category.
    m_pStorage->setImbuingData(sword, std::nullopt, {empty}, {strike(4, "c", 1), strike(2, "a", 1)}, {});
    // The new categories are "a" and "c", so the selection lands on Strike 2 although Strike 4
    // comes first in the offer.
    EXPECT_EQ(data()->name(), "Strike 2");
}

// A category index past the list falls back to the storage's first category;
// choosing the imbuement already chosen rebuilds nothing.
TEST_F(ImbuingDialog, ChoosingACategoryOrAnImbuementAgain)
{
    TImbuementSlotInfo empty;
    m_pStorage->setImbuingData(sword, std::nullopt, {empty}, {strike(1, "b", 1), strike(2, "a", 1), strike(3, "b", 1)},
                               {});
    m_pController->requestSelectImbuementCategory(1);
    ASSERT_EQ(data()->name(), "Strike 1");
    // Only the indexes 0 and 1 exist. The list of names has to follow the fallback too, so that
    // the page does not offer the names of "b" under "a".
    m_pController->requestSelectImbuementCategory(5);
    EXPECT_EQ(data()->name(), "Strike 2");
    EXPECT_EQ(m_pController->imbuementNamesForCategory(), QStringList{"Strike 2"});

    QSignalSpy changes(m_pController.get(), &TImbuingDialogController::imbuingQmlDataChanged);
    const QObject* pBefore = m_pController->currentImbuementData();
    m_pController->requestSelectImbuement(0);
    EXPECT_EQ(changes.count(), 0);
    // A rebuild would have created a new object, so the same pointer shows that the data was left
    // alone.
    EXPECT_EQ(m_pController->currentImbuementData(), pBefore);
}

// Only the dialog's own stand-in, named and filed under "-", is the
// placeholder; an offered imbuement that happens to be named "-" is not.
TEST_F(ImbuingDialog, OnlyThePlaceholderNamedAndFiledUnderADashIsOne)
{
    TImbuementInfo dashed = strike(7, "x", 1);
    // The name alone matches the placeholder while the category is "x", and that difference has to
    // be enough to tell them apart.
    dashed.name = "-";
    m_pStorage->setImbuingData(sword, std::nullopt, {TImbuementSlotInfo()}, {dashed}, {});
    ASSERT_NE(data(), nullptr);
    EXPECT_EQ(data()->name(), "-");
    EXPECT_FALSE(data()->isDummyWhenNoImbuementAvailable());
}

// The dialog follows the premium time storage it is handed, once, and
// lets go of the one it had.
TEST_F(ImbuingDialog, ThePremiumStatusFollowsTheHandedOverStorage)
{
    auto pClock = std::make_shared<testsupport::TSettableClockService>();
    auto pFirst = std::make_shared<game::TPremiumTimeStorage>(pClock);
    auto pSecond = std::make_shared<game::TPremiumTimeStorage>(pClock);
    QSignalSpy premium(m_pController.get(), &TImbuingDialogController::premiumStatusChanged);
    m_pController->setPremiumTimeStorage(pFirst);
    // The same storage is handed over twice on purpose. If the dialog connected itself again, the
    // single change below would arrive as two signals.
    m_pController->setPremiumTimeStorage(pFirst);
    EXPECT_FALSE(m_pController->isPremium());
    // Drops the signals of the handing over itself, so that the count shows just the change in the
    // storage.
    premium.clear();
    pFirst->setPremiumTime(true, 0);
    EXPECT_EQ(premium.count(), 1);
    EXPECT_TRUE(m_pController->isPremium());

    m_pController->setPremiumTimeStorage(pSecond);
    // The status changes with the storage at once, without waiting for the new storage to announce
    // anything.
    EXPECT_FALSE(m_pController->isPremium());
    premium.clear();
    pFirst->setPremiumTime(false, 0);
    EXPECT_EQ(premium.count(), 0) << "the old storage is no longer heard";
}

// Without premium the premium button opens the store at premium time.
TEST_F(ImbuingDialog, ThePremiumButtonOpensTheStoreAtPremiumTime)
{
    std::vector<std::shared_ptr<input::IGameAction>> published;
    QObject::connect(m_pController.get(), &TImbuingDialogController::publishGameAction,
                     [&published](std::shared_ptr<input::IGameAction> p) { published.push_back(p); });
    // No premium time storage was handed over in this test, so the dialog treats the player as one
    // without premium.
    m_pController->requestOpenStoreWithPremiumCategory();
    ASSERT_EQ(published.size(), 1u);
    const auto pStore = std::dynamic_pointer_cast<input::TGameActionOpenStore>(published.front());
    ASSERT_TRUE(pStore);
    EXPECT_EQ(pStore->type(), 219);
    store::TStoreOpenParameters premium;
    premium.kind = 1;
    premium.kind1Value = 0;
    // The parameters are compared as one record, so a field that is not set here is expected to
    // have its default value.
    EXPECT_TRUE(pStore->getParameters() == premium);
}

TEST_F(ImbuingDialog, WithoutAnOfferThePlaceholderIsShown)
{
    m_pStorage->setImbuingData(sword, std::nullopt, {TImbuementSlotInfo()}, {}, {});
    // Even without an offer an empty slot has a data object, so the page has a name and a
    // description to show. It is null only when there is no empty slot to describe.
    ASSERT_NE(data(), nullptr);
    EXPECT_TRUE(data()->isDummyWhenNoImbuementAvailable());
    EXPECT_EQ(data()->description(), qtTrId("imbuing_nothing_available"));
    EXPECT_EQ(m_pController->imbuementCategories(), QStringList{"-"});
}

TEST_F(ImbuingDialog, AnItemWithoutSlotsShowsLockedButtonsAndNoSlotData)
{
    m_pStorage->setImbuingData(sword, std::nullopt, {}, {strike(1, "a", 1)}, {});
    ASSERT_EQ(m_pController->imbuementSlots().size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(slotObject(i)->isAvailableForImbuement());
    // An imbuement is on offer, but without a slot to put it in there is nothing to show for it.
    EXPECT_EQ(m_pController->currentImbuementData(), nullptr);
    EXPECT_EQ(m_pController->existingImbuement(), nullptr);
    // A locked slot cannot stay selected: the refresh goes back to the first.
    m_pController->requestSelectImbuementSlot(1);
    EXPECT_EQ(m_pController->selectedSlotIndex(), 0);
    EXPECT_EQ(m_pController->currentImbuementData(), nullptr);
}

TEST_F(ImbuingDialog, ChoosingAnotherSlotClearsTheSelectionAndTheSameSlotDoesNothing)
{
    TImbuementSlotInfo empty;
    m_pStorage->setImbuingData(sword, std::nullopt, {empty, imbuedSlot(strike(2, "a", 1), 100)},
                               {strike(1, "a", 1), strike(2, "a", 1)}, {});
    QSignalSpy changes(m_pController.get(), &TImbuingDialogController::imbuingQmlDataChanged);
    // Slot 0 is selected from the start, so this request must not rebuild anything.
    m_pController->requestSelectImbuementSlot(0);
    EXPECT_EQ(changes.count(), 0);
    m_pController->requestSelectImbuementSlot(1);
    EXPECT_EQ(m_pController->selectedSlotIndex(), 1);
    ASSERT_NE(existing(), nullptr);
    EXPECT_TRUE(slotObject(1)->isActiveInUi());
    EXPECT_FALSE(slotObject(0)->isActiveInUi());
    // There is no button with index 3, so the request is ignored and slot 1 stays selected. A
    // locked slot within the three buttons is treated differently: there the selection goes back
    // to the first.
    m_pController->requestSelectImbuementSlot(3);
    EXPECT_EQ(m_pController->selectedSlotIndex(), 1);
}

TEST_F(ImbuingDialog, ClosingSendsOneCloseRequestAndResets)
{
    int closes = 0;
    QObject::connect(m_pHandler.get(), &imbuing::TImbuingProtocolMessageHandler::sendCloseImbuingDialog,
                     [&] { ++closes; });
    m_pStorage->setImbuingData(sword, std::nullopt, {TImbuementSlotInfo(), TImbuementSlotInfo()}, {strike(1, "a", 1)},
                               {});
    // Slot 1 is chosen first so that the return to slot 0 after closing can be seen.
    m_pController->requestSelectImbuementSlot(1);
    m_pController->close();
    // The dialog has no page in this fixture, and the player's close still has to reach the server
    // exactly once.
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(m_pController->imbuementSlots().isEmpty());
    EXPECT_EQ(m_pController->currentImbuementData(), nullptr);
    EXPECT_EQ(m_pController->selectedSlotIndex(), 0);
}

// The server's close of a dialog not shown is not answered with a close
// request: the server would answer that with its close again, and so on.
TEST_F(ImbuingDialog, TheServersCloseOfAClosedDialogResetsWithoutAskingBack)
{
    int closes = 0;
    QObject::connect(m_pHandler.get(), &imbuing::TImbuingProtocolMessageHandler::sendCloseImbuingDialog,
                     [&] { ++closes; });
    m_pStorage->setImbuingData(sword, std::nullopt, {TImbuementSlotInfo(), TImbuementSlotInfo()}, {strike(1, "a", 1)},
                               {});
    m_pController->requestSelectImbuementSlot(1);
    // Emits the signal as the handler does when the server closes the dialog. The controller
    // resets itself within the call, so the checks follow directly.
    emit m_pHandler->requestCloseImbuingDialog();
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(m_pController->imbuementSlots().isEmpty());
    EXPECT_EQ(m_pController->selectedSlotIndex(), 0);
    // The player's close still tells the server.
    m_pController->requestClose();
    EXPECT_EQ(closes, 1);
}

// --- tracker models -----------------------------------------------------------------------------

using TVisualization = qmlcomponents::TOrvanEnumsQmlType::EVisualizationType;

// Leaves the object itself unset, since these tests look only at the position and the cells.
imbuing::TImbuedObjectInformation trackedObject(int position, std::vector<imbuing::TImbuementDurationInformation> cells)
{
    imbuing::TImbuedObjectInformation object;
    object.inventoryPosition = position;
    object.imbuements = std::move(cells);
    return object;
}

// An active cell with the given milliseconds left. With runs set to false its time stands still,
// and the countdown has to pass it over.
imbuing::TImbuementDurationInformation running(std::int64_t ms, bool runs = true)
{
    return {true, QStringLiteral("Strike"), 1, ms, runs};
}

// Tests the list and its filter without a widget. The fixture connects the options to the filter
// itself, so every setFlags() that changes something filters again before the next line reads the
// row count.
class ImbuementTracker : public ::testing::Test
{
protected:
    ImbuementTracker()
    {
        m_Filter.setSidebarOptions(m_pOptions);
        QObject::connect(m_pOptions.get(), &config::TSidebarOptions::imbuementTrackerWidgetOptionsChanged, &m_Filter,
                         &TImbuedObjectsSortFilterProxyModel::onOptionsChanged);
    }

    // Changes a copy of the record and writes it back as a whole, so the other fields keep their
    // values and the four flags arrive as one change.
    void setFlags(bool almostGone, bool used, bool almostNew, bool empty)
    {
        auto options = m_pOptions->getImbuementTrackerWidgetOptions();
        options.showAlmostGone = almostGone;
        options.showUsed = used;
        options.showAlmostNew = almostNew;
        options.showEmptySlots = empty;
        m_pOptions->setImbuementTrackerWidgetOptions(options);
    }

    // The roles of the cells lie one after another in blocks of equal size, so cell 2 starts two
    // blocks after the first. The value is read from the list model and not from the filter, so a
    // row that is filtered out can still be checked.
    qulonglong remaining(int row, int cell)
    {
        return m_Filter.objectsModel()
            .data(m_Filter.objectsModel().index(row), TImbuedObjectsModel::FirstImbuementRole +
                                                          cell * TImbuedObjectsModel::imbuementRoleCount +
                                                          TImbuedObjectsModel::RemainingTimeMsRole)
            .toULongLong();
    }

    std::shared_ptr<config::TSidebarOptions> m_pOptions = std::make_shared<config::TSidebarOptions>();
    TImbuedObjectsSortFilterProxyModel m_Filter;
};

// Each lower bound belongs to the band above it: exactly one hour is used and exactly three hours
// is almost new. An object is shown as soon as one of its cells fits a flag that is set, so five
// hours beside an empty slot fit two flags.
TEST_F(ImbuementTracker, TheFourFlagsMeetAtOneAndThreeHoursExactly)
{
    const std::int64_t hour = 3600000;
    struct TCase
    {
        const char* name;
        std::vector<imbuing::TImbuementDurationInformation> cells;
        // The order has to match the order in which the loop below passes the flags to setFlags().
        std::array<bool, 4> shownBy; // almost gone, used, almost new, without imbuements
    };
    const TCase cases[] = {
        {"30 minutes", {running(hour / 2)}, {true, false, false, false}},
        {"one hour exactly", {running(hour)}, {false, true, false, false}},
        {"just under three hours", {running(3 * hour - 1)}, {false, true, false, false}},
        {"three hours exactly", {running(3 * hour)}, {false, false, true, false}},
        {"one slot empty", {running(5 * hour), {}}, {false, false, true, true}},
        {"expired", {running(0)}, {false, false, false, true}},
        {"no slots", {}, {false, false, false, false}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // An expired imbuement, with 0 ms left, counts as an empty slot and not as almost gone. An
        // object without any slots is not shown by any flag, not even with all four set.
        m_Filter.objectsModel().setItems({trackedObject(6, c.cells)});
        for (int flag = 0; flag < 4; ++flag) {
            setFlags(flag == 0, flag == 1, flag == 2, flag == 3);
            EXPECT_EQ(m_Filter.rowCount(), c.shownBy[static_cast<std::size_t>(flag)] ? 1 : 0) << "flag " << flag;
        }
        setFlags(true, true, true, true);
        EXPECT_EQ(m_Filter.rowCount(), c.cells.empty() ? 0 : 1);
    }
    // Past the one row there is no object: no slot count, no remaining time.
    const auto& objects = m_Filter.objectsModel();
    for (int role : {int(TImbuedObjectsModel::FirstObjectRole), int(TImbuedObjectsModel::SlotCountRole),
                     TImbuedObjectsModel::FirstImbuementRole + TImbuedObjectsModel::RemainingTimeMsRole})
        EXPECT_FALSE(objects.data(objects.index(1), role).isValid()) << role;
    // Without options the filter shows nothing, even though the list still has its row. The change
    // is not announced by a signal, so the filter is told by hand.
    m_Filter.setSidebarOptions(nullptr);
    m_Filter.onOptionsChanged();
    EXPECT_EQ(m_Filter.rowCount(), 0);
}

TEST_F(ImbuementTracker, VisualizationFollowsWholeHours)
{
    const std::int64_t hour = 3600000;
    EXPECT_EQ(TImbuedObjectsModel::visualizationOf(hour - 1), static_cast<int>(TVisualization::AlmostGone));
    EXPECT_EQ(TImbuedObjectsModel::visualizationOf(hour), static_cast<int>(TVisualization::Used));
    // One millisecond short of three hours is two whole hours, which is still used.
    EXPECT_EQ(TImbuedObjectsModel::visualizationOf(3 * hour - 1), static_cast<int>(TVisualization::Used));
    EXPECT_EQ(TImbuedObjectsModel::visualizationOf(3 * hour), static_cast<int>(TVisualization::AlmostNew));
}

TEST_F(ImbuementTracker, TheCountdownRunsPerWholeSecondAndStopsAtZero)
{
    auto& model = m_Filter.objectsModel();
    // The first row mixes running and stopped cells, while the second has only a stopped one and
    // so must not be announced as changed.
    model.setItems({trackedObject(6, {running(1500), running(7000, false), running(10000)}),
                    trackedObject(2, {running(4000, false)})});
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    model.updateRemainingTimes(100000); // starts the clock
    // The 999 ms are not lost: the call leaves the starting time at 100000, so the next one counts
    // the full 2000 ms.
    model.updateRemainingTimes(100999); // under a second: nothing
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(remaining(0, 0), 1500u);
    model.updateRemainingTimes(102000); // two seconds since the last countdown that ran
    // 1500 minus 2000 would be negative, so the time stops at 0. The third cell goes from 10000 to
    // 8000 and the stopped one keeps its 7000.
    EXPECT_EQ(remaining(0, 0), 0u);
    EXPECT_EQ(remaining(0, 1), 7000u);
    EXPECT_EQ(remaining(0, 2), 8000u);
    EXPECT_EQ(remaining(1, 0), 4000u);
    // Only the row that changed, only with its time roles.
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).value<QModelIndex>().row(), 0);
    // The signal names its roles. In Qt an empty list would mean that all roles changed, and the
    // page would read the whole row again.
    EXPECT_EQ(changes.at(0).at(2).value<QVector<int>>().size(), 9);
    model.updateRemainingTimes(110000);
    EXPECT_EQ(remaining(0, 2), 0u);
    changes.clear();
    model.updateRemainingTimes(120000);
    // Ten more seconds have passed, but each cell is at zero or stopped, so there is nothing to
    // announce.
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(ImbuementTracker, ACountdownAcrossAnHourFiltersAgainAndShownRowsPassOnTheirChanges)
{
    const std::int64_t hour = 3600000;
    setFlags(false, true, false, false);
    auto& model = m_Filter.objectsModel();
    // The first row is 500 ms above the hour, so one countdown of a second takes it below. The
    // second stays in the same band throughout.
    model.setItems({trackedObject(6, {running(hour + 500)}), trackedObject(2, {running(2 * hour)})});
    ASSERT_EQ(m_Filter.rowCount(), 2);
    QSignalSpy shownChanges(&m_Filter, &QAbstractItemModel::dataChanged);
    // The first call only notes the time, and the one after it takes off the first second.
    model.updateRemainingTimes(50000);
    model.updateRemainingTimes(51000);
    // The first row fell under an hour and is no longer "used".
    ASSERT_EQ(m_Filter.rowCount(), 1);
    // With the first row gone, row 0 of the filter is row 1 of the list, which the position 2
    // proves.
    EXPECT_EQ(m_Filter.data(m_Filter.index(0, 0), TImbuedObjectsModel::InventoryPositionRole).toInt(), 2);
    shownChanges.clear();
    model.updateRemainingTimes(52000);
    // Both rows were counted down in the list, but the hidden one is not passed on. The change of
    // the shown row arrives with its row number in the filter, 0, and not with its number in the
    // list, 1.
    ASSERT_EQ(shownChanges.count(), 1);
    EXPECT_EQ(shownChanges.at(0).at(0).value<QModelIndex>().row(), 0);
}

TEST_F(ImbuementTracker, ANewListOfTheSameLengthPassesOnTheChangeOfTheShownRows)
{
    const std::int64_t hour = 3600000;
    setFlags(false, true, false, false);
    auto& model = m_Filter.objectsModel();
    model.setItems({trackedObject(6, {running(2 * hour)}), trackedObject(2, {running(10 * hour)})});
    ASSERT_EQ(m_Filter.rowCount(), 1);
    QSignalSpy shownChanges(&m_Filter, &QAbstractItemModel::dataChanged);
    // The list keeps its length and each row its band, so the filter shows the same row as before.
    // The new position 7 has to arrive as a change of data, which a view can apply without
    // building its rows again.
    model.setItems({trackedObject(7, {running(2 * hour)}), trackedObject(2, {running(10 * hour)})});
    ASSERT_EQ(shownChanges.count(), 1);
    EXPECT_EQ(shownChanges.at(0).at(0).value<QModelIndex>().row(), 0);
    EXPECT_EQ(m_Filter.data(m_Filter.index(0, 0), TImbuedObjectsModel::InventoryPositionRole).toInt(), 7);
}

TEST_F(ImbuementTracker, RolesOutsideTheTableAreInvalid)
{
    m_Filter.objectsModel().setItems({trackedObject(6, {running(60000), {}})});
    const QModelIndex at = m_Filter.objectsModel().index(0);
    // Qt::UserRole lies below the first role of the table and RoleAfterLast just past its end, so
    // both edges are tested.
    EXPECT_FALSE(m_Filter.objectsModel().data(at, Qt::UserRole).isValid());
    EXPECT_FALSE(m_Filter.objectsModel().data(at, TImbuedObjectsModel::RoleAfterLast).isValid());
    EXPECT_EQ(m_Filter.objectsModel().data(at, TImbuedObjectsModel::InventoryPositionRole).toInt(), 6);
    EXPECT_EQ(m_Filter.objectsModel().data(at, TImbuedObjectsModel::SlotCountRole).toUInt(), 2u);
    // An inactive cell reads as empty.
    const int second = TImbuedObjectsModel::FirstImbuementRole + TImbuedObjectsModel::imbuementRoleCount;
    // The second slot was given as an empty cell. Its roles still exist one block further on and
    // return 0, unlike the roles outside the table, which return nothing valid.
    EXPECT_EQ(m_Filter.objectsModel().data(at, second + TImbuedObjectsModel::IconIdRole).toUInt(), 0u);
    EXPECT_EQ(m_Filter.objectsModel().data(at, TImbuedObjectsModel::FirstObjectRole + 7).toString(), QString());
}

} // namespace
} // namespace orvan::gamewindow
