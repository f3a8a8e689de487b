// The customise-character dialog: its lists built from the server's data
// (gender pairs, owned entries first, filters), the look it starts from, the
// game action each mode confirms with, the presets and the clipboard
// exchange of looks, and the page in each mode.
#include "graphicsdialogtest.h"

#include "creatures/appearanceinstancefactory.h"
#include "game/outfitdialogdata.h"
#include "game/outfitdialogstorage.h"
#include "gamewindowbase/genericentertextdialogcontroller.h"
#include "input/dialoggameactions.h"
#include "outfitsui/customisecharactermodels.h"
#include "outfitsui/selectoutfitdialogcontroller.h"
#include "qmlcomponents/outfitqmltypes.h"
#include "shared/outfitpalette/outfitpalette.h"
#include "support/fakegamesession.h"
#include "support/generatedappearances.h"
#include "support/generatedrendering.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlListReference>
#include <QQmlProperty>
#include <QSignalSpy>
#include <QTest>

#include <array>
#include <cstdlib>
#include <functional>
#include <limits>
#include <vector>

namespace orvan::gamewindow::test {
namespace {

using game::EOutfitAvailability;
using game::TSelectOutfitDialogData;
using EMode = TSelectOutfitDialogData::EDialogMode;
using qmlcomponents::TOutfitColorQmlType;
using qmlcomponents::TOutfitPresetQmlType;

// Builds one outfit as the server would list it. addOns is a bit mask, bit 0 for the first add-on
// and bit 1 for the second, so 3 means both. An offer of 0 means no store offer.
game::TAvailableOutfitEntry outfitEntry(std::uint16_t id, const char* name, EOutfitAvailability availability,
                                        std::uint8_t addOns = 0, std::int32_t offer = 0)
{
    game::TAvailableOutfitEntry entry;
    entry.m_LookType = id;
    entry.m_Name = QString::fromUtf8(name);
    entry.m_Availability = availability;
    entry.m_Addons = addOns;
    entry.m_StoreOfferID = offer;
    return entry;
}

// The counterpart for mounts and summons, which are given here without add-ons and without an
// offer.
game::TAvailableAppearanceEntry appearanceEntry(std::uint16_t id, const char* name, EOutfitAvailability availability)
{
    game::TAvailableAppearanceEntry entry;
    entry.m_LookType = id;
    entry.m_Name = QString::fromUtf8(name);
    entry.m_Availability = availability;
    return entry;
}

// Drives the dialog the way the game does: data is put into the storage held by the session,
// open() tells the controller to show it, and the actions the controller publishes are collected
// in m_Published. Tests then look at the list models, at the actions or at the items of the page.
class OutfitDialog : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        const auto& generated = orvan::test::TGeneratedAppearances::instance();
        // An ASSERT leaves only this function. A derived set-up has to ask HasFatalFailure()
        // before it goes on, as the preview fixture below does.
        ASSERT_TRUE(generated.error().isEmpty()) << generated.error().toStdString();
        m_pFactory = std::make_shared<appearances::TAppearanceInstanceFactory>(generated.manager());
        // The storage is put into the session before the session is handed to the dialog, so it is
        // already there when the dialog receives it.
        m_pSession->outfitDialogStorage = m_pStorage;
        m_pDialog = std::make_unique<TSelectOutfitDialogController>(m_pFactory, nullptr, m_pEngine.get(), root());
        // The lambda writes into a member of the fixture. That holds because TearDown() releases
        // the dialog while the fixture still exists.
        QObject::connect(m_pDialog.get(), &TSelectOutfitDialogController::publishGameAction,
                         [this](std::shared_ptr<input::IGameAction> p) { m_Published.push_back(p); });
        m_pDialog->setGameSession(m_pSession);
    }
    void TearDown() override
    {
        // The dialog was built with the engine and root item, so it goes before the base tears
        // down.
        m_pDialog.reset();
        TDialogTest::TearDown();
    }

    // The stand-in's own look: current 129, owned 128 and 129, a store
    // outfit, a golden and a token one; mount 1180; summon 1102.
    static TSelectOutfitDialogData standinData(EMode mode)
    {
        // Every test starts from this set and changes just the fields it is about, so a new value
        // here shifts the expected lists, indices and actions in many tests at once.
        TSelectOutfitDialogData data;
        data.m_DialogMode = mode;
        data.m_CurrentLookType = 129;
        data.m_CurrentHead = 10;
        data.m_CurrentTorso = 20;
        data.m_CurrentLegs = 30;
        // The palette has indices 0 to 132. 140 lies outside on purpose, and the starting look is
        // expected to turn it into 0.
        data.m_CurrentDetail = 140;
        data.m_CurrentAddons = 3;
        data.m_CurrentMountLookType = 0;
        data.m_CurrentMountHead = 133;
        data.m_CurrentSummon = 0;
        data.m_Mounted = false;
        data.m_RandomMount = true;
        // Comes back in the hireling action, which is how that test tells this id from anything in
        // the preset.
        data.m_HirelingID = 0x40000123;
        // The male id stands first. Outfit 128 has no entry of its own below and becomes known
        // through this pair with 136.
        data.m_GenderPairs = {{128, 136}};
        // Deliberately not in the order the dialog shows, so the sorting is visible. Positions in
        // this list and rows in the model differ: 4711 is second here and last on screen.
        data.m_Outfits = {outfitEntry(129, "Wanderer", EOutfitAvailability::Owned, 3),
                          outfitEntry(4711, "Store Look", EOutfitAvailability::StoreSold, 3, 4711),
                          outfitEntry(136, "Citizen", EOutfitAvailability::Owned, 1),
                          outfitEntry(4000, "Idle Only", EOutfitAvailability::Owned, 3),
                          outfitEntry(300, "Golden", EOutfitAvailability::UnavailableGoldenOutfit)};
        data.m_Mounts = {appearanceEntry(1180, "Horse", EOutfitAvailability::Owned)};
        data.m_Summons = {appearanceEntry(1102, "Loop Rat", EOutfitAvailability::Owned)};
        // The position, stack position and type id come back unchanged in the socket action.
        data.m_ShowOffSocketPosition = worldmap::TWorldMapCoordinate(1001, 1000, 7);
        data.m_ShowOffSocketStackPosition = 5;
        data.m_ShowOffSocketTypeID = 150;
        data.m_ShowSocket = true;
        data.m_ShowOutfit = false;
        // Used for the show-off socket alone, where 3 is expected as west. The ordinary outfit
        // mode starts facing south in spite of it.
        data.m_ShowOffLookDirection = 3;
        return data;
    }
    void open(const TSelectOutfitDialogData& data)
    {
        // The storage receives its own copy, so a test can go on changing its local data without
        // touching an open dialog.
        m_pStorage->setOutfitDialogData(std::make_shared<TSelectOutfitDialogData>(data));
        m_pDialog->onShowSelectOutfitDialog();
    }
    // Reads the ids through the model in row order, so the result reflects both the sorting and
    // the filters in force.
    static std::vector<int> ids(QAbstractItemModel& model)
    {
        std::vector<int> result;
        for (int row = 0; row < model.rowCount(); ++row)
            result.push_back(model.data(model.index(row, 0), TCustomiseCharacterModel::OutfitIDRole).toInt());
        return result;
    }
    static QVariant role(QAbstractItemModel& model, int row, int role) { return model.data(model.index(row, 0), role); }
    // Builds a preset that the caller owns. The eight colour indices all differ, so a swapped body
    // part or a mix-up of outfit and mount colours shows in the comparison. Both add-ons are on,
    // which the own and socket actions carry as 3.
    std::unique_ptr<TOutfitPresetQmlType> look(int outfit, int mount = 0, int summon = 0) const
    {
        auto pPreset = std::make_unique<TOutfitPresetQmlType>();
        pPreset->setOutfitID(outfit);
        pPreset->outfitColor()->assignIndices(0, 1, 2, 3);
        pPreset->setOutfitFirstAddOn(true);
        pPreset->setOutfitSecondAddOn(true);
        pPreset->setMountID(mount);
        pPreset->mountColor()->assignIndices(4, 5, 6, 7);
        pPreset->setSummonID(summon);
        return pPreset;
    }
    // Looks the item up anew on each call, so no pointer is kept while the page rebuilds its
    // tiles. Tiles can be absent at first; tests wait for a non-null result where that matters.
    QQuickItem* item(const char* pName) const { return findItem(m_pDialog->dialogItem(), QLatin1String(pName)); }
    // Gives the page time to lay out and draw. Each poll asks for another update, because an idle
    // window would swap no further frames. The ASSERT ends only this helper: on a timeout the
    // failure is recorded and the calling test continues.
    void waitForTwoFrames() const
    {
        QSignalSpy frames(m_pWindow.get(), &QQuickWindow::frameSwapped);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            m_pWindow->update();
            return frames.count() > 1;
        }));
    }

    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
    std::shared_ptr<testsupport::TFakeGameSession> m_pSession = std::make_shared<testsupport::TFakeGameSession>();
    std::shared_ptr<game::TOutfitDialogStorage> m_pStorage = std::make_shared<game::TOutfitDialogStorage>();
    std::unique_ptr<TSelectOutfitDialogController> m_pDialog;
    // Grows over all openings within a test, so tests compare its size with the size taken before,
    // or look at the last entry.
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
};

TEST_F(OutfitDialog, ListsFromTheServersDataWithGenderPairsAndOwnedFirst)
{
    open(standinData(EMode::SelectOutfit));
    ASSERT_TRUE(m_pDialog->isShown());
    // The reference stays in use after the second opening below, so the dialog must refill this
    // model and not replace it with another object.
    auto& outfits = m_pDialog->outfits();
    // Owned by id, then golden, then the store's.
    EXPECT_EQ(ids(outfits), (std::vector<int>{129, 136, 4000, 300, 4711}));
    // 136 is the female id of the pair: male 128 is its other gender, and
    // both are owned; 129 has no pair.
    EXPECT_EQ(role(outfits, 1, TCustomiseCharacterModel::OutfitGenderRole).toInt(), 1);
    EXPECT_EQ(role(outfits, 1, TCustomiseCharacterModel::OtherGenderOutfitIDRole).toInt(), 128);
    // An outfit without a pair has gender 2 and names itself as its other gender, so 129 answers
    // 129.
    EXPECT_EQ(role(outfits, 0, TCustomiseCharacterModel::OutfitGenderRole).toInt(), 2);
    EXPECT_EQ(role(outfits, 0, TCustomiseCharacterModel::OtherGenderOutfitIDRole).toInt(), 129);
    // 128 is in no entry of the data. It counts as owned because its partner 136 is. The same set
    // also holds the owned mounts, hence 1180.
    EXPECT_TRUE(m_pDialog->ownedIds().contains(128));
    EXPECT_TRUE(m_pDialog->ownedIds().contains(1180));
    EXPECT_FALSE(m_pDialog->ownedIds().contains(4711));
    EXPECT_EQ(role(outfits, 4, TCustomiseCharacterModel::OfferIDRole).toInt(), 4711);
    EXPECT_EQ(role(outfits, 3, TCustomiseCharacterModel::OfferIDRole).toInt(), 0);
    // 300 is a role number here, one the model does not answer. It has nothing to do with the
    // golden outfit of the same id.
    EXPECT_FALSE(role(outfits, 0, 300).isValid());
    // Past the rows there is no outfit, not even outfit 0 or a gender.
    for (int r : {int(TCustomiseCharacterModel::OutfitIDRole), int(TCustomiseCharacterModel::OutfitGenderRole),
                  int(TCustomiseCharacterModel::OtherGenderOutfitIDRole)})
        EXPECT_FALSE(outfits.data(QModelIndex(), r).isValid()) << r;
    // The add-on bits narrow to the add-on rows of the moving sprites: 129
    // has two, the idle-only outfit (its moving group is its idle one) none;
    // the unknown store outfit has no moving group and keeps its bits as
    // sent, and the dialog opened all the same.
    EXPECT_EQ(m_pDialog->dialogData()->m_Outfits[0].m_Addons, 3);
    // The dialog data keep the server's order, unlike the model: index 3 is outfit 4000 and index
    // 1 is the store outfit.
    EXPECT_EQ(m_pDialog->dialogData()->m_Outfits[3].m_Addons, 0);
    EXPECT_EQ(m_pDialog->dialogData()->m_Outfits[1].m_Addons, 3);
    // The list keeps the server's bits.
    EXPECT_TRUE(role(outfits, 2, TCustomiseCharacterModel::SecondAddOnRole).toBool());

    // Filters: case is ignored; only owned rows; an unchanged write changes nothing.
    outfits.setOutfitNameFilter("WANDER");
    // The filter matches a part of the name: "WANDER" finds "Wanderer".
    EXPECT_EQ(ids(outfits), (std::vector<int>{129}));
    // The name filter is cleared first, so the next list shows the effect of the ownership filter
    // alone.
    outfits.resetFilter();
    outfits.setShowOnlyOwnOutfits(true);
    // Golden and store entries drop out; the three owned ones keep their order.
    EXPECT_EQ(ids(outfits), (std::vector<int>{129, 136, 4000}));
    EXPECT_EQ(outfits.numberOfOwnedOutfits(), 3);
    m_pDialog->mounts().setShowOnlyOwnOutfits(true);
    EXPECT_EQ(ids(m_pDialog->mounts()), (std::vector<int>{1180}));
    m_pDialog->summons().setOutfitNameFilter("none such");
    EXPECT_TRUE(ids(m_pDialog->summons()).empty());

    // A new opening replaces the lists and clears the filters.
    TSelectOutfitDialogData other = standinData(EMode::SelectOutfit);
    // Ids run against the expected order, and the token outfit 2 carries an offer of 77 to show
    // that the offer is ignored for anything but a store entry.
    other.m_Outfits = {outfitEntry(5, "a", EOutfitAvailability::StoreSold),
                       outfitEntry(9, "b", EOutfitAvailability::Owned),
                       outfitEntry(7, "c", EOutfitAvailability::UnavailableTokenOutfit),
                       outfitEntry(3, "d", EOutfitAvailability::UnavailableGoldenOutfit),
                       outfitEntry(2, "e", EOutfitAvailability::UnavailableTokenOutfit, 0, 77)};
    // Without pairs every outfit falls back to the gender for none, which the last check reads as
    // 2.
    other.m_GenderPairs.clear();
    open(other);
    EXPECT_FALSE(outfits.showOnlyOwnOutfits());
    EXPECT_FALSE(m_pDialog->mounts().showOnlyOwnOutfits());
    EXPECT_EQ(m_pDialog->summons().outfitNameFilter(), QString());
    // The summon is back although the filter set before matched nothing, so the new opening really
    // cleared it.
    EXPECT_EQ(ids(m_pDialog->summons()), (std::vector<int>{1102}));
    // Golden before token whatever their ids; only a store entry keeps its offer.
    EXPECT_EQ(ids(outfits), (std::vector<int>{9, 3, 2, 7, 5}));
    // The order above comes about by group and then by id: 9 is owned, 3 golden, 2 and 7 token, 5
    // from the store. Row 2 is therefore outfit 2, whose 77 has become 0.
    EXPECT_EQ(role(outfits, 2, TCustomiseCharacterModel::OfferIDRole).toInt(), 0);
    EXPECT_EQ(role(outfits, 0, TCustomiseCharacterModel::OutfitGenderRole).toInt(), 2);
}

TEST_F(OutfitDialog, TheStartingLookMapsColoursThroughThePalette)
{
    open(standinData(EMode::SelectOutfit));
    // The returned preset belongs to the caller, so it goes straight into a smart pointer.
    std::unique_ptr<TOutfitPresetQmlType> pLook(m_pDialog->selectedOutfitPreset());
    EXPECT_EQ(pLook->outfitID(), 129);
    EXPECT_EQ(pLook->outfitColor()->headColorIndex(), 10);
    EXPECT_EQ(pLook->outfitColor()->detailColorIndex(), 0) << "140 is no palette index";
    EXPECT_EQ(pLook->mountColor()->headColorIndex(), 133);
    EXPECT_TRUE(pLook->outfitFirstAddOn() && pLook->outfitSecondAddOn());
    // One entry for each of the palette indices 0 to 132.
    EXPECT_EQ(m_pDialog->hsvColors().size(), 133);
    // The data say 3, but that direction belongs to the socket mode; choosing an outfit starts
    // facing south.
    EXPECT_EQ(m_pDialog->direction(), TSelectOutfitDialogController::ECreatureLookDirection::SOUTH);

    // Add-on bit 0 is the first add-on; a mount colour past the palette is 0.
    TSelectOutfitDialogData other = standinData(EMode::SelectOutfit);
    // Bit 0 alone is set, so the two add-on checks below cannot pass if the bits are swapped.
    other.m_CurrentAddons = 1;
    other.m_CurrentMountHead = 200;
    open(other);
    pLook.reset(m_pDialog->selectedOutfitPreset());
    EXPECT_TRUE(pLook->outfitFirstAddOn());
    EXPECT_FALSE(pLook->outfitSecondAddOn());
    EXPECT_EQ(pLook->mountColor()->headColorIndex(), 0);
}

// The colours of look(): outfit (0, 1, 2, 3), mount (4, 5, 6, 7).
std::array<int, 4> colourIndices(const input::TOutfitColors& colours)
{
    // The order is head, body, legs, feet, the same as the arguments of assignIndices() in look(),
    // so the arrays compare directly and a failure prints all four values.
    return {colours.head, colours.body, colours.legs, colours.feet};
}

TEST_F(OutfitDialog, EachModeConfirmsWithItsAction)
{
    // These two arrays have to match the indices that look() assigns.
    const std::array<int, 4> outfitColours{0, 1, 2, 3};
    const std::array<int, 4> mountColours{4, 5, 6, 7};
    // The own look: 103 with the preset's look, mounted as asked, and the
    // random-mount flag of the opening's data.
    struct TOwnCase
    {
        // In both cases used below the random-mount flag is the opposite of the mounted flag, so
        // an action that confused the two would fail.
        bool randomMount;
        int mount;
        bool mounted;
    };
    for (const TOwnCase& c : {TOwnCase{true, 0, false}, TOwnCase{false, 1180, true}}) {
        SCOPED_TRACE(c.mounted ? "mounted" : "on foot");
        TSelectOutfitDialogData data = standinData(EMode::SelectOutfit);
        data.m_RandomMount = c.randomMount;
        open(data);
        // The list still holds the action of the previous pass, so the check counts from here.
        const std::size_t before = m_Published.size();
        // The arguments after the preset are the direction, whether the socket is shown and
        // whether the mount option is on. The preset is destroyed at the end of this statement, so
        // the action checked below has to carry its own values.
        m_pDialog->setCharacterConfiguration(look(130, c.mount, 1102).get(), 2, false, c.mounted);
        ASSERT_EQ(m_Published.size(), before + 1);
        const auto pOwn = std::dynamic_pointer_cast<input::TGameActionSetPlayerOutfit>(m_Published.back());
        ASSERT_TRUE(pOwn);
        EXPECT_EQ(pOwn->getLookType(), 130);
        EXPECT_EQ(colourIndices(pOwn->getColors()), outfitColours);
        EXPECT_EQ(pOwn->getAddons(), 3);
        // On foot the mount is 0, yet the mount colours are still sent, as the next check expects.
        EXPECT_EQ(pOwn->getMountLookType(), c.mount);
        EXPECT_EQ(colourIndices(pOwn->getMountColors()), mountColours);
        EXPECT_EQ(pOwn->getValueA(), c.mounted ? 1 : 0) << "mounted";
        // The data of the opening name no summon, so 1102 can only come from the preset.
        EXPECT_EQ(pOwn->getValueB(), 1102) << "the summon";
        EXPECT_EQ(pOwn->getValueC(), c.randomMount ? 1 : 0) << "random mount";
        EXPECT_FALSE(m_pDialog->isShown());
    }

    // A hireling: 104 with the data's creature id, not the preset's.
    open(standinData(EMode::HirelingSelectOutfit));
    auto pHirelingLook = look(136);
    // One add-on on and one off, so that the two separate flags of this action can be told apart.
    pHirelingLook->setOutfitSecondAddOn(false);
    m_pDialog->setCharacterConfiguration(pHirelingLook.get(), 2, false, false);
    const auto pHireling = std::dynamic_pointer_cast<input::TGameActionSetHirelingOutfit>(m_Published.back());
    ASSERT_TRUE(pHireling);
    EXPECT_EQ(pHireling->getLookType(), 136);
    EXPECT_EQ(colourIndices(pHireling->getColors()), outfitColours);
    EXPECT_EQ(pHireling->getValue(), 0x40000123U);
    EXPECT_EQ(pHireling->getFirstAddon(), 1);
    EXPECT_EQ(pHireling->getSecondAddon(), 0);

    // A show-off socket: 106 at the data's socket; the mount option off
    // sends mount 0 with the preset's mount colours; the direction is the
    // low byte of what the page passes.
    struct TSocketCase
    {
        // showSocket is the opposite of mountOption in both cases, which keeps the two flags of
        // the action distinguishable.
        bool mountOption;
        bool showSocket;
        int direction;
    };
    // 0x103 does not fit into one byte: masked with 0xFF it becomes 3, and that is what the action
    // must carry.
    for (const TSocketCase& c : {TSocketCase{false, true, 1}, TSocketCase{true, false, 0x103}}) {
        SCOPED_TRACE(c.mountOption ? "mount option on" : "mount option off");
        // Confirming closes the dialog, so each case needs its own opening.
        open(standinData(EMode::ConfigureShowOffSocket));
        EXPECT_EQ(m_pDialog->direction(), TSelectOutfitDialogController::ECreatureLookDirection::WEST);
        EXPECT_TRUE(m_pDialog->showSocket());
        m_pDialog->setCharacterConfiguration(look(129, 1180).get(), c.direction, c.showSocket, c.mountOption);
        const auto pSocket =
            std::dynamic_pointer_cast<input::TGameActionSetShowOffSocketConfiguration>(m_Published.back());
        ASSERT_TRUE(pSocket);
        EXPECT_EQ(pSocket->getCoordinate(), worldmap::TWorldMapCoordinate(1001, 1000, 7));
        EXPECT_EQ(pSocket->getTargetValue1(), 5);
        EXPECT_EQ(pSocket->getTargetValue2(), 150);
        EXPECT_EQ(pSocket->getLookType(), 129);
        EXPECT_EQ(colourIndices(pSocket->getColors()), outfitColours);
        EXPECT_EQ(pSocket->getAddons(), 3);
        // The preset names mount 1180 in both cases; the option alone decides whether it is sent.
        EXPECT_EQ(pSocket->getMountLookType(), c.mountOption ? 1180 : 0);
        EXPECT_EQ(colourIndices(pSocket->getMountColors()), mountColours);
        EXPECT_EQ(pSocket->getValueD1(), c.direction & 0xFF) << "the direction";
        EXPECT_EQ(pSocket->getValueD2(), c.showSocket ? 1 : 0) << "the socket shown";
        EXPECT_FALSE(m_pDialog->isShown());
    }

    // Trying publishes nothing and closes.
    const std::size_t before = m_Published.size();
    // The count is taken before this opening, so an action published while opening would be
    // noticed too.
    open(standinData(EMode::TryOutfit));
    m_pDialog->setCharacterConfiguration(look(129).get(), 2, false, false);
    EXPECT_EQ(m_Published.size(), before);
    EXPECT_FALSE(m_pDialog->isShown());

    // The store button closes first, then opens the offer.
    open(standinData(EMode::SelectOutfit));
    // Records whether the dialog was still shown at the moment an action was published. One entry
    // of false proves both the order and that a single action went out.
    std::vector<bool> shownWhenPublished;
    const QMetaObject::Connection watch = QObject::connect(
        m_pDialog.get(), &TSelectOutfitDialogController::publishGameAction,
        [&](std::shared_ptr<input::IGameAction>) { shownWhenPublished.push_back(m_pDialog->isShown()); });
    m_pDialog->onClickedOpenStoreOffer(42);
    // The lambda refers to local variables, while the dialog lives on until TearDown(), so the
    // connection must not outlast the test body.
    QObject::disconnect(watch);
    EXPECT_EQ(shownWhenPublished, std::vector<bool>{false});
    EXPECT_FALSE(m_pDialog->isShown());
    const auto pStore = std::dynamic_pointer_cast<input::TGameActionOpenStore>(m_Published.back());
    ASSERT_TRUE(pStore);
    EXPECT_EQ(pStore->getParameters().kind, 4);
    EXPECT_EQ(pStore->getParameters().offerId, 42U);
}

TEST_F(OutfitDialog, PresetsAreSavedRenamedAndDeletedPerMode)
{
    open(standinData(EMode::SelectOutfit));
    // The dialog takes presets as JSON objects, the form the storage keeps. The name is inserted
    // afterwards, so "First" can be recognised in the rename dialog.
    QJsonObject preset = look(129, 1180).get()->toJsonObject();
    preset.insert("name", "First");
    // Index -1 appends a new preset; an index from 0 up addresses an existing one.
    m_pDialog->outfitPresetsSaveIndex(preset, -1);
    QJsonObject unowned = look(4711).get()->toJsonObject();
    m_pDialog->outfitPresetsSaveIndex(unowned, -1);
    ASSERT_EQ(m_pStorage->customiseCharacterPresets().size(), 2);
    ASSERT_EQ(m_pDialog->presets().rowCount(), 2);
    EXPECT_TRUE(role(m_pDialog->presets(), 0, TOutfitPresetsModel::EverythingOwnedRole).toBool());
    EXPECT_FALSE(role(m_pDialog->presets(), 1, TOutfitPresetsModel::EverythingOwnedRole).toBool());
    // Ownership is worked out for the list and not written into the stored preset, so it can
    // follow what the character owns later.
    EXPECT_FALSE(m_pStorage->customiseCharacterPresets()[0].contains("everythingOwned"));
    // Past the rows there is no preset, not even an empty one or a false.
    for (int r : {int(TOutfitPresetsModel::JsonDataRole), int(TOutfitPresetsModel::EverythingOwnedRole)})
        EXPECT_FALSE(m_pDialog->presets().data(QModelIndex(), r).isValid()) << r;

    // Out of range: nothing changes, and delete signals nothing.
    QSignalSpy changed(m_pStorage.get(), &game::TOutfitDialogStorage::customizeCharacterPresetsChanged);
    m_pDialog->outfitPresetsDeleteIndex(-1);
    // With two presets the valid indices are 0 and 1, so 2 is the first one past the end.
    m_pDialog->outfitPresetsDeleteIndex(2);
    EXPECT_EQ(changed.count(), 0);
    // Saving behaves differently from deleting: an index out of range leaves the list alone but
    // still sends the change signal, once for 5 and once for -2.
    m_pDialog->outfitPresetsSaveIndex(unowned, 5);
    EXPECT_EQ(changed.count(), 1);
    m_pDialog->outfitPresetsSaveIndex(unowned, -2);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(m_pStorage->customiseCharacterPresets().size(), 2);

    // Renaming to an empty name stores it.
    m_pDialog->outfitPresetsRenameIndex(0);
    // The rename dialog opens filled with the present name of the preset.
    EXPECT_EQ(m_pDialog->renameDialog().enteredText(), "First");
    m_pDialog->renameDialog().onOkClicked(QString());
    EXPECT_EQ(m_pStorage->customiseCharacterPresets()[0].value("name").toString(), QString());

    // Deletes the renamed preset; the unowned one moves up and is the single row left.
    m_pDialog->outfitPresetsDeleteIndex(0);
    ASSERT_EQ(m_pStorage->customiseCharacterPresets().size(), 1);
    EXPECT_EQ(m_pDialog->presets().rowCount(), 1);

    // Trying an outfit has no presets.
    open(standinData(EMode::TryOutfit));
    // The stored preset is still there but is not shown in this mode, and the save that follows is
    // ignored.
    EXPECT_EQ(m_pDialog->presets().rowCount(), 0);
    m_pDialog->outfitPresetsSaveIndex(preset, -1);
    EXPECT_EQ(m_pStorage->customiseCharacterPresets().size(), 1);
}

// A preset shows as everything owned only when each of its outfit, mount and
// summon is either none or one the character owns.
TEST_F(OutfitDialog, APresetIsEverythingOwnedOnlyWithEachOfItsThreeParts)
{
    open(standinData(EMode::SelectOutfit));
    // An id of 0 stands for none and counts as owned. Each of the failing cases has exactly one
    // part the character lacks, so each of the three checks is tested by itself.
    const struct
    {
        const char* name;
        int outfit, mount, summon;
        bool owned;
    } cases[] = {
        {"all three owned", 129, 1180, 1102, true},        {"none of the three", 0, 0, 0, true},
        {"the outfit not owned", 4711, 1180, 1102, false}, {"the mount not owned", 129, 4711, 1102, false},
        {"the summon not owned", 129, 1180, 4711, false},
    };
    // Index -1 appends, so the row numbers equal the positions in the table. The count below is
    // asserted before rows and cases are compared.
    for (const auto& c : cases)
        m_pDialog->outfitPresetsSaveIndex(look(c.outfit, c.mount, c.summon).get()->toJsonObject(), -1);
    ASSERT_EQ(m_pDialog->presets().rowCount(), static_cast<int>(std::size(cases)));
    for (int row = 0; row < static_cast<int>(std::size(cases)); ++row)
        EXPECT_EQ(role(m_pDialog->presets(), row, TOutfitPresetsModel::EverythingOwnedRole).toBool(), cases[row].owned)
            << cases[row].name;
}

// The rename dialog belongs to the outfit dialog: however that closes (its
// buttons, the page's end, the session's end), a rename left open would
// stand alone over the next screen and rename a preset nobody sees.
TEST_F(OutfitDialog, TheRenameDialogClosesWithTheOutfitDialog)
{
    struct TCase
    {
        const char* name;
        // One way of closing the dialog. The preset is passed to all of them so that they share a
        // signature; confirming is the one that uses it.
        std::function<void(TSelectOutfitDialogController&, TOutfitPresetQmlType&)> closeDialog;
    };
    const TCase cases[] = {
        {"confirmed", [](TSelectOutfitDialogController& dialog,
                         TOutfitPresetQmlType& preset) { dialog.setCharacterConfiguration(&preset, 2, false, false); }},
        {"cancelled", [](TSelectOutfitDialogController& dialog, TOutfitPresetQmlType&) { dialog.onCancelClicked(); }},
        {"to the store",
         [](TSelectOutfitDialogController& dialog, TOutfitPresetQmlType&) { dialog.onClickedOpenStoreOffer(4711); }},
        {"the page finished",
         [](TSelectOutfitDialogController& dialog, TOutfitPresetQmlType&) { dialog.onControllerFinished(); }},
        {"closed from outside", [](TSelectOutfitDialogController& dialog, TOutfitPresetQmlType&) { dialog.close(); }},
    };
    // Created once and shared by all cases, which works because it is merely read.
    const std::unique_ptr<TOutfitPresetQmlType> pLook = look(130);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        open(standinData(EMode::SelectOutfit));
        QJsonObject preset = pLook->toJsonObject();
        preset.insert("name", "First");
        // Written straight into the storage, replacing the whole list, so every pass has a single
        // preset at index 0 regardless of the pass before.
        m_pStorage->customiseCharacterPresets() = {preset};
        m_pDialog->outfitPresetsRenameIndex(0);
        // Makes sure the rename dialog is really open with a page, as otherwise the checks after
        // closing would pass without proving anything.
        ASSERT_TRUE(m_pDialog->renameDialog().isShown());
        ASSERT_NE(m_pDialog->renameDialog().dialogItem(), nullptr);

        c.closeDialog(*m_pDialog, *pLook);
        EXPECT_FALSE(m_pDialog->isShown());
        EXPECT_FALSE(m_pDialog->renameDialog().isShown());
        // A hidden dialog is not enough: its page item has to be gone as well.
        EXPECT_EQ(m_pDialog->renameDialog().dialogItem(), nullptr);
    }
}

TEST_F(OutfitDialog, LooksGoThroughTheClipboardAndGarbageIsNoLook)
{
    QClipboard* pClipboard = QGuiApplication::clipboard();
    auto pLook = look(129, 1180, 1102);
    pLook->setName("Shared");
    // A round trip: the look is written as clipboard text and read back as a new object, which
    // must equal the original in all that isEqual() compares.
    m_pDialog->copyToClipboard(pLook.get());
    QObject* pRead = m_pDialog->createFromClipboard();
    // The reader returns a plain QObject, either a whole preset or just a set of colours,
    // depending on the text. The cast tells which one came back.
    auto* pPreset = qobject_cast<TOutfitPresetQmlType*>(pRead);
    ASSERT_TRUE(pPreset);
    EXPECT_TRUE(pPreset->isEqual(pLook.get()));
    EXPECT_EQ(QQmlEngine::objectOwnership(pRead), QQmlEngine::JavaScriptOwnership);
    // JavaScript ownership lets the engine collect the object once a script holds it. Here no
    // script ever gets it, so the test deletes it.
    delete pRead;

    TOutfitColorQmlType colours;
    // 132 is the highest palette index, so the upper end of the range goes through the clipboard
    // too.
    colours.assignIndices(1, 2, 3, 132);
    m_pDialog->copyToClipboard(&colours);
    QObject* pColoursRead = m_pDialog->createFromClipboard();
    ASSERT_TRUE(qobject_cast<TOutfitColorQmlType*>(pColoursRead));
    EXPECT_TRUE(qobject_cast<TOutfitColorQmlType*>(pColoursRead)->isEqual(colours));
    delete pColoursRead;

    // The text of the colours just copied. Its first half serves below as an exchange text that
    // was cut off.
    const QString whole = pClipboard->text();
    const QString nested = QString::fromLatin1(QByteArray(2000, '\x81').append('\x01').toBase64());
    // Four kinds of bad input: ordinary words, a truncated look, base64 text over 2001 bytes, and
    // a run of 1,048,576 letters. Each must give null.
    for (const QString& text :
         {QStringLiteral("not a look"), whole.left(whole.size() / 2), nested, QString(1024 * 1024, QLatin1Char('A'))}) {
        pClipboard->setText(text);
        // The message is limited to 40 characters, as the longest text would otherwise flood the
        // output.
        EXPECT_EQ(m_pDialog->createFromClipboard(), nullptr) << text.left(40).toStdString();
    }
}

TEST_F(OutfitDialog, OnThePageEachModeConfirmsAndAPresetIsKept)
{
    struct TCase
    {
        EMode mode;
        input::EGameActionType action;
    };
    const TCase cases[] = {{EMode::SelectOutfit, input::EGameActionType::SetPlayerOutfit},
                           {EMode::HirelingSelectOutfit, input::EGameActionType::SetHirelingOutfit},
                           {EMode::ConfigureShowOffSocket, input::EGameActionType::SetShowOffSocketConfiguration}};
    for (const TCase& c : cases) {
        TSelectOutfitDialogData data = standinData(c.mode);
        // The common data leave the outfit hidden; here it is switched on for the page.
        data.m_ShowOutfit = true;
        open(data);
        ASSERT_TRUE(m_pDialog->isShown());
        waitForTwoFrames();
        EXPECT_EQ(QQmlProperty::read(m_pDialog->dialogItem(), "caption").toString(),
                  shownText(c.mode == EMode::SelectOutfit           ? "select_outfit_caption"
                            : c.mode == EMode::HirelingSelectOutfit ? "hireling_select_outfit_caption"
                                                                    : "configure_show_off_socket_caption"));
        const std::size_t before = m_Published.size();
        // The page may allow confirming only some time after it opens, so this polls. The details
        // after it are put together only when the wait fails.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QQmlProperty::read(m_pDialog->dialogItem(), "canConfirm").toBool(); }))
            << QQmlProperty::read(m_pDialog->dialogItem(), "outfitId").toInt() << " "
            << QQmlProperty::read(m_pDialog->dialogItem(), "mode").toInt()
            << takeQmlWarnings().join("\n").toStdString();
        ASSERT_TRUE(item("okButton")->isEnabled() && item("okButton")->isVisible());
        clickItem(item("okButton"));
        ASSERT_EQ(m_Published.size(), before + 1)
            << static_cast<int>(c.mode) << takeQmlWarnings().join("\n").toStdString();
        // The test goes through the button, so this covers the way from the page to the
        // controller, which the tests calling setCharacterConfiguration() skip.
        EXPECT_TRUE(m_Published.back()->hasType(c.action));
        EXPECT_FALSE(m_pDialog->isShown());
        // The data say unmounted: the page passes its mount option off, and
        // the socket gets no mount though the page preselected one.
        if (const auto pSocket =
                std::dynamic_pointer_cast<input::TGameActionSetShowOffSocketConfiguration>(m_Published.back()))
            EXPECT_EQ(pSocket->getMountLookType(), 0);
        if (const auto pOwn = std::dynamic_pointer_cast<input::TGameActionSetPlayerOutfit>(m_Published.back()))
            EXPECT_EQ(pOwn->getValueA(), 0) << "not mounted";
    }

    // A preset made on the page, renamed and deleted.
    open(standinData(EMode::SelectOutfit));
    waitForTwoFrames();
    clickItem(item("type_presets"));
    waitForTwoFrames();
    // Saves the current look as a new preset. It gets the default name "Preset" and holds the
    // outfit the dialog started from, 129.
    clickItem(item("presetNewButton"));
    ASSERT_EQ(m_pStorage->customiseCharacterPresets().size(), 1);
    EXPECT_EQ(m_pStorage->customiseCharacterPresets()[0].value("name").toString(), "Preset");
    EXPECT_EQ(m_pStorage->customiseCharacterPresets()[0].value("outfit").toObject().value("id").toInt(), 129);
    waitForTwoFrames();
    // Selects the new preset, so that renaming and deleting have something to act on.
    clickItem(item("tile0"));
    waitForTwoFrames();
    clickItem(item("presetRenameButton"));
    ASSERT_TRUE(m_pDialog->renameDialog().isShown());
    // The answer is given to the rename controller directly, without typing into its page.
    m_pDialog->renameDialog().onOkClicked("Evening");
    EXPECT_EQ(m_pStorage->customiseCharacterPresets()[0].value("name").toString(), "Evening");
    waitForTwoFrames();
    // The tile is not clicked again: the preset has to stay selected through the rename for this
    // button to find it.
    clickItem(item("presetDeleteButton"));
    EXPECT_TRUE(m_pStorage->customiseCharacterPresets().isEmpty());

    // Escape closes without a look.
    const std::size_t before = m_Published.size();
    QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
    // Closing is waited for, and the count after it shows that Escape published no action.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_pDialog->isShown(); }));
    EXPECT_EQ(m_Published.size(), before);
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(OutfitDialog, OnThePageTheSearchAndOnlyMineFilterTheShownList)
{
    open(standinData(EMode::SelectOutfit));
    waitForTwoFrames();
    // The golden outfit's tile carries its help marker; owned tiles none.
    ASSERT_TRUE(item("helpMarker3"));
    // The number in the item name is the row counted from 0, so 3 is the golden outfit 300 and 0
    // is the owned 129.
    EXPECT_TRUE(item("helpMarker3")->isVisible());
    EXPECT_FALSE(item("helpMarker0")->isVisible());
    // Setting the text property is enough to make the page pass the filter on to the model; "wand"
    // finds "Wanderer" regardless of case.
    QQmlProperty::write(item("searchField"), "text", QStringLiteral("wand"));
    EXPECT_EQ(ids(m_pDialog->outfits()), (std::vector<int>{129}));
    // The search is emptied first, so the checks that follow see the ownership option alone.
    QQmlProperty::write(item("searchField"), "text", QString());
    clickItem(item("onlyMineOption"));
    EXPECT_TRUE(m_pDialog->outfits().showOnlyOwnOutfits());
    EXPECT_EQ(ids(m_pDialog->outfits()), (std::vector<int>{129, 136, 4000}));
    // Another list type starts unfiltered, and its box says so.
    clickItem(item("type_mounts"));
    // Going to the mounts and back makes two switches, after which the outfits must be shown in
    // full again.
    clickItem(item("type_outfits"));
    EXPECT_FALSE(m_pDialog->outfits().showOnlyOwnOutfits());
    EXPECT_FALSE(item("onlyMineOption")->property("checked").toBool()) << "the box shows the filter that holds";
    EXPECT_EQ(ids(m_pDialog->outfits()), (std::vector<int>{129, 136, 4000, 300, 4711}));
    // New rows come unfiltered, and the box follows; a list without owned
    // rows leaves it unchecked.
    for (const auto outfitType : {TCustomiseCharacterOutfitData::EOutfitType::OutfitTypeOwned,
                                  TCustomiseCharacterOutfitData::EOutfitType::OutfitTypeStoreSold}) {
        clickItem(item("onlyMineOption"));
        // Confirms that the filter was on before the refill, so that the cleared state afterwards
        // is really a result of it.
        ASSERT_TRUE(item("onlyMineOption")->property("checked").toBool());
        TCustomiseCharacterOutfitData row;
        row.outfitID = 128;
        row.outfitName = QStringLiteral("Citizen");
        row.outfitType = outfitType;
        // Refills the model behind the page's back. The page has to notice and update its box,
        // with one owned row in the first pass and none in the second.
        m_pDialog->outfits().fill({row});
        EXPECT_FALSE(m_pDialog->outfits().showOnlyOwnOutfits());
        EXPECT_FALSE(item("onlyMineOption")->property("checked").toBool()) << int(outfitType);
    }
    EXPECT_TRUE(noQmlWarnings());
}

// The list types are radio buttons, one checked, each naming its current
// entry (or what stands for none); a click on another one shows its list
// unfiltered, a click on the checked one changes nothing.
TEST_F(OutfitDialog, OnThePageTheListTypesAreRadioButtonsNamingTheirEntries)
{
    open(standinData(EMode::SelectOutfit));
    waitForTwoFrames();
    const QStringList types{"outfits", "mounts", "summons", "presets"};
    // Collects every checked type and not just the first, so comparing with a list of one also
    // proves that the other three are unchecked.
    const auto checkedTypes = [&] {
        QStringList checked;
        for (const QString& type : types)
            if (item(qPrintable("type_" + type))->property("checked").toBool())
                checked.append(type);
        return checked;
    };
    const auto name = [&](const char* type) {
        return item(qPrintable(QStringLiteral("typeName_") + QLatin1String(type)))->property("text").toString();
    };
    for (const QString& type : types)
        ASSERT_TRUE(item(qPrintable("type_" + type))) << type.toStdString();
    EXPECT_EQ(checkedTypes(), QStringList{"outfits"});
    EXPECT_EQ(name("outfits"), "Wanderer");
    // The data name no current mount, so the page falls back to the first of the list, 1180.
    EXPECT_EQ(name("mounts"), "Horse") << "the first mount stands in for none";
    EXPECT_EQ(name("summons"), qtTrId("dummy_unknown")) << "no summon chosen";
    EXPECT_EQ(name("presets"), qtTrId("outfit_no_preset"));

    QQmlProperty::write(item("searchField"), "text", QStringLiteral("wand"));
    // The filter is set before the click. Were the click treated as a change of type, the list
    // would come back with all five rows.
    clickItem(item("type_outfits"));
    EXPECT_EQ(ids(m_pDialog->outfits()), (std::vector<int>{129})) << "the checked type stays as it is";

    struct TCase
    {
        const char* type;
        const char* tile0;
    };
    // The round starts from outfits and ends there, so each click moves to a type that is not
    // checked, and the last one shows that the "wand" filter from before is gone.
    for (const TCase& c : {TCase{"mounts", "Horse"}, TCase{"summons", "Loop Rat"}, TCase{"outfits", "Wanderer"}}) {
        clickItem(item(qPrintable(QStringLiteral("type_") + QLatin1String(c.type))));
        EXPECT_EQ(checkedTypes(), QStringList{c.type});
        EXPECT_EQ(QQmlProperty::read(m_pDialog->dialogItem(), "selectionType").toString(), c.type);
        EXPECT_TRUE(item("searchField")->property("text").toString().isEmpty()) << c.type;
    }
    EXPECT_EQ(ids(m_pDialog->outfits()), (std::vector<int>{129, 136, 4000, 300, 4711})) << "shown unfiltered";

    // Choosing a summon names it on its button.
    clickItem(item("type_summons"));
    // The tiles of a newly chosen list appear with a delay, so the first one is awaited before it
    // is clicked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("tile0") != nullptr && item("tile0")->isVisible(); }));
    clickItem(item("tile0"));
    EXPECT_EQ(name("summons"), "Loop Rat");
    EXPECT_EQ(name("outfits"), "Wanderer") << "the other types keep theirs";
    EXPECT_TRUE(noQmlWarnings());
}

// A store offer's tile becomes current and the name line turns into the
// store button; the preview draws the mount under the rider and the summon
// beside while their options are on, and the floor while its option is.
TEST_F(OutfitDialog, OnThePageAStoreTileOffersTheStoreAndThePreviewFollowsTheOptions)
{
    // The opposite of the common data: the look starts mounted and with a summon, so the preview
    // has three figures to draw.
    TSelectOutfitDialogData data = standinData(EMode::SelectOutfit);
    data.m_CurrentMountLookType = 1180;
    data.m_Mounted = true;
    data.m_CurrentSummon = 1102;
    open(data);
    waitForTwoFrames();
    QObject* pPreview = item("outfitPreview");
    ASSERT_TRUE(pPreview);
    // Only what is shown is drawn: an instance of type 0 would draw a
    // picture of its own.
    const auto instances = [&] {
        std::vector<int> typeIds;
        QQmlListReference list(pPreview, "appearanceInstances");
        for (int at = 0; at < list.count(); ++at)
            typeIds.push_back(list.at(at)->property("typeid").toInt());
        return typeIds;
    };
    // Looks for outfit 129 in the current list on each call, because toggling an option can change
    // the entries. Null means the rider is not drawn.
    const auto rider = [&]() -> QObject* {
        QQmlListReference list(pPreview, "appearanceInstances");
        for (int at = 0; at < list.count(); ++at)
            if (list.at(at)->property("typeid").toInt() == 129)
                return list.at(at);
        return nullptr;
    };
    // Set directly to get a known state; the mount is already on from the data. The clicks below
    // then turn both off.
    QQmlProperty::write(m_pDialog->dialogItem(), "optionSummon", true);
    EXPECT_EQ(instances(), (std::vector<int>{1180, 129, 1102}));
    ASSERT_TRUE(rider());
    EXPECT_TRUE(rider()->property("mounted").toBool());
    EXPECT_EQ(rider()->property("movementSpeedInMillisecondsPerField").toInt(), 600);
    clickItem(item("mountOption"));
    clickItem(item("summonOption"));
    EXPECT_EQ(instances(), (std::vector<int>{129}));
    ASSERT_TRUE(rider());
    // Taking the mount away must also change the rider's pose, not just remove the figure beneath.
    EXPECT_FALSE(rider()->property("mounted").toBool());
    EXPECT_TRUE(item("previewFloor")->isVisible());
    clickItem(item("floorOption"));
    EXPECT_FALSE(item("previewFloor")->isVisible());

    // Owned first: the store offer is the fourth tile.
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("tile4") != nullptr; }));
    EXPECT_FALSE(item("storeOffer_outfits")->isVisible());
    // Tile names count from 0, so tile4 is the last of 129, 136, 4000, 300 and 4711. The click
    // selects it, swaps the name for the store button and blocks confirming, as it is not owned.
    clickItem(item("tile4"));
    EXPECT_EQ(QQmlProperty::read(m_pDialog->dialogItem(), "outfitId").toInt(), 4711);
    EXPECT_TRUE(m_pDialog->isShown()) << "a tile only chooses";
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("storeOffer_outfits")->isVisible(); }));
    EXPECT_FALSE(item("typeName_outfits")->isVisible());
    EXPECT_FALSE(QQmlProperty::read(m_pDialog->dialogItem(), "canConfirm").toBool());
    // The first click on the tile had to leave the dialog open; this one closes it and publishes
    // the store action with the outfit's offer.
    clickItem(item("storeOffer_outfits"));
    EXPECT_FALSE(m_pDialog->isShown());
    const auto pStore = std::dynamic_pointer_cast<input::TGameActionOpenStore>(m_Published.back());
    ASSERT_TRUE(pStore);
    EXPECT_EQ(pStore->getParameters().offerId, 4711U);
    EXPECT_TRUE(noQmlWarnings());
}

// The preview draws the generated outfit's masked pixels in the palette
// colour chosen: against the same look in white, the torso colour changes
// the torso band, and every pixel it changes is the white look's pixel
// times the palette colour.
class OutfitPreview : public OutfitDialog
{
protected:
    void SetUp() override
    {
        OutfitDialog::SetUp();
        // A failed ASSERT in the base set-up returns only from there, so without this check the
        // rendering would be set up on an incomplete fixture.
        if (HasFatalFailure())
            return;
        m_pRendering = std::make_unique<orvan::test::TGeneratedRendering>(*m_pEngine, *m_pWindow);
        ASSERT_TRUE(m_pRendering->error().isEmpty()) << m_pRendering->error().toStdString();
    }
    void TearDown() override
    {
        OutfitDialog::TearDown();
        // Released after the dialog, whose preview draws with it.
        m_pRendering.reset();
    }
    // The preview's pixels as the window shows them.
    QImage grabPreview() const
    {
        // The preview's rectangle in scene coordinates is used directly as a rectangle of the
        // grabbed image, which fits at a device pixel ratio of 1. toAlignedRect() rounds outwards,
        // so no edge pixel is lost.
        const QRectF area = item("outfitPreview")->mapRectToScene(item("outfitPreview")->boundingRect());
        return m_pWindow->grabWindow().copy(area.toAlignedRect());
    }
    // The palette index nearest to a colour.
    static int paletteIndexNear(const QColor& wanted)
    {
        int best = 0;
        int bestDistance = std::numeric_limits<int>::max();
        for (int index = 0; index <= 132; ++index) {
            const QColor colour = orvan::shared::colorFromPaletteIndex(index);
            const int distance = std::abs(colour.red() - wanted.red()) + std::abs(colour.green() - wanted.green()) +
                                 std::abs(colour.blue() - wanted.blue());
            if (distance < bestDistance) {
                best = index;
                bestDistance = distance;
            }
        }
        return best;
    }

    std::unique_ptr<orvan::test::TGeneratedRendering> m_pRendering;
};

TEST_F(OutfitPreview, ThePreviewShowsTheOutfitInThePaletteColours)
{
    // The colours are looked up, so the test does not depend on where the palette keeps them or on
    // an exact match.
    const int white = paletteIndexNear(Qt::white);
    const int red = paletteIndexNear(QColor(220, 40, 40));
    const QColor redColour = orvan::shared::colorFromPaletteIndex(red);
    ASSERT_NE(white, red);
    // Without floor and movement, the chosen colour is what should make two grabs differ. A
    // walking figure would change pixels from one frame to the next.
    m_pDialog->setShowFloor(false);
    m_pDialog->setShowMovement(false);
    TSelectOutfitDialogData data = standinData(EMode::SelectOutfit);
    data.m_CurrentHead = data.m_CurrentTorso = data.m_CurrentLegs = data.m_CurrentDetail = std::uint8_t(white);
    data.m_CurrentAddons = 0;
    data.m_Summons.clear();
    // The page lets the first mount stand in when none is chosen, so the list is emptied to keep
    // any mount out of the preview.
    data.m_Mounts.clear();
    open(data);
    waitForTwoFrames();

    // The white look, once its sprite shows (its probe lies outside the mask).
    const auto [probe, probeColours] = orvan::test::probesOf("outfit", 129).at("2,0,0", "0");
    // With no colours to look for, the wait below could only run into its limit, so this fails at
    // once instead.
    ASSERT_FALSE(probeColours.empty());
    // Kept outside the lambda: the grab in which the outfit was found stays as the reference for
    // the comparison.
    QImage whiteLook;
    // Looks for any pixel with one of the probe's colours. Alpha is forced to opaque before the
    // lookup, so transparency plays no part. The colours are captured through an initialiser
    // because they come from a structured binding, which a lambda could not capture directly
    // before C++20.
    ASSERT_TRUE(QTest::qWaitFor(
        [&, &wanted = probeColours] {
            whiteLook = grabPreview();
            for (int y = 0; y < whiteLook.height(); ++y)
                for (int x = 0; x < whiteLook.width(); ++x)
                    if (wanted.count(whiteLook.pixel(x, y) | 0xff000000u) != 0)
                        return true;
            return false;
        },
        20000))
        << "the outfit never showed";

    // The torso colour from the grid's second tab: the torso band lies
    // wholly inside the outfit's drawn box (the head band mostly above it).
    clickItem(item("colourTab1"));
    // The items of the colour grid are named by palette index. The temporary string lives until
    // the end of the statement, long enough for the lookup.
    clickItem(item(("colour" + std::to_string(red)).c_str()));
    // Asserted before the pixels are compared, so a click on the wrong tab or colour is not
    // mistaken for a drawing fault.
    ASSERT_EQ(QQmlProperty::read(m_pDialog->dialogItem(), "editedColours")
                  .value<QObject*>()
                  ->property("torsoColorIndex")
                  .toInt(),
              red);
    // The counters live outside the lambda, so after a timeout the message reports the last
    // attempt.
    int changed = 0;
    int wrong = 0;
    std::string firstWrong;
    const bool matched = QTest::qWaitFor(
        [&] {
            const QImage redLook = grabPreview();
            // The loops index both images with the same coordinates, so grabs of different size
            // are not compared and the wait goes on.
            if (redLook.size() != whiteLook.size())
                return false;
            // Each attempt counts from zero; a frame caught before the new colour was drawn must
            // not spoil a later one.
            changed = wrong = 0;
            for (int y = 0; y < redLook.height(); ++y)
                for (int x = 0; x < redLook.width(); ++x) {
                    const QRgb before = whiteLook.pixel(x, y);
                    const QRgb after = redLook.pixel(x, y);
                    if (before == after)
                        continue;
                    ++changed;
                    // Colouring multiplies: a white-look value of 200 and a palette value of 220
                    // give 200 * 220 / 255 = 172 in whole numbers, so 170 to 174 is accepted. The
                    // margin of 2 allows for rounding in the drawing.
                    const auto near = [](int got, int base, int colour) {
                        return std::abs(got - base * colour / 255) <= 2;
                    };
                    if (!near(qRed(after), qRed(before), redColour.red()) ||
                        !near(qGreen(after), qGreen(before), redColour.green()) ||
                        !near(qBlue(after), qBlue(before), redColour.blue())) {
                        // Only the first mismatch of an attempt is described, with its old and new
                        // colour and position; the others are merely counted.
                        if (wrong++ == 0)
                            firstWrong = QColor(before).name().toStdString() + " became " +
                                         QColor(after).name().toStdString() + " at " + std::to_string(x) + "," +
                                         std::to_string(y);
                    }
                }
            // The minimum of 200 changed pixels is essential: a frame still showing the white look
            // has no wrong pixels either and would otherwise pass at once.
            return changed >= 200 && wrong == 0;
        },
        20000);
    EXPECT_TRUE(matched) << changed << " pixels changed, " << wrong << " not in the palette colour "
                         << redColour.name().toStdString() << "; first: " << firstWrong;
    EXPECT_TRUE(noQmlWarnings());
}

} // namespace
} // namespace orvan::gamewindow::test
