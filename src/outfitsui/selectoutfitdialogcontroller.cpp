/*
 * Runs the customise-character dialog, from the session's request to open it to the game action
 * that answers it. A session supplies the message handler and the storage; the show signal makes
 * the controller take the storage's data, build the three lists together with the set of owned
 * ids, and create the QML item. Presets live in the storage: an edit changes its list in place and
 * emits the storage's signal, which in turn refills the preset model. The dialog mode decides
 * which preset list and which game action apply.
 */
#include "outfitsui/selectoutfitdialogcontroller.h"

#include "appearances/appearancetype.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "creatures/appearanceinstancefactory.h"
#include "game/gamesession.h"
#include "game/outfitdialogdata.h"
#include "game/outfitdialogstorage.h"
#include "game/playerprotocolmessagehandler.h"
#include "gamewindowbase/genericentertextdialogcontroller.h"
#include "input/dialoggameactions.h"
#include "input/storeopenparameters.h"
#include "outfitsui/customisecharactermodels.h"
#include "qmlcomponents/outfitqmltypes.h"
#include "shared/clipboard/clipboardhelper.h"
#include "shared/logging/slotborder.h"
#include "shared/outfitpalette/outfitpalette.h"

#include <QLoggingCategory>
#include <QQmlEngine>

namespace orvan::gamewindow {
namespace {

Q_LOGGING_CATEGORY(lcOutfitDialog, "orvan.gamewindow.outfitdialog")

using TData = game::TSelectOutfitDialogData;
using EOutfitType = TCustomiseCharacterOutfitData::EOutfitType;

constexpr int presetNameLength = 60;
// Colours drawn by the palette grid: the last index is never offered.
constexpr int drawnPaletteColours = 133;
constexpr qint32 storeOfferDeepLink = 4;

// Casts by number, so both enumerations must keep the same values in the same order. A value
// inserted in one of them alone would give entries the wrong type, and with it the wrong rank and
// ownership.
EOutfitType outfitTypeOf(game::EOutfitAvailability availability)
{
    return static_cast<EOutfitType>(static_cast<int>(availability));
}

// The two types name the same four parts differently: torso becomes body and detail becomes feet.
input::TOutfitColors coloursOf(const qmlcomponents::TOutfitColorQmlType& colour)
{
    input::TOutfitColors colours;
    colours.head = static_cast<quint8>(colour.headColorIndex());
    colours.body = static_cast<quint8>(colour.torsoColorIndex());
    colours.legs = static_cast<quint8>(colour.legsColorIndex());
    colours.feet = static_cast<quint8>(colour.detailColorIndex());
    return colours;
}

// Normalises while the index is still an int and narrows it to a byte afterwards. Narrowing first
// would turn 300 into 44, a valid-looking but different colour.
void setPaletteColours(qmlcomponents::TOutfitColorQmlType& colour, int head, int torso, int legs, int detail)
{
    using orvan::shared::normalizedPaletteIndex;
    colour.assignIndices(static_cast<std::uint8_t>(normalizedPaletteIndex(head)),
                         static_cast<std::uint8_t>(normalizedPaletteIndex(torso)),
                         static_cast<std::uint8_t>(normalizedPaletteIndex(legs)),
                         static_cast<std::uint8_t>(normalizedPaletteIndex(detail)));
}

// Id 0 stands for nothing chosen, so a preset without a mount or summon is not held back by the
// missing part.
bool ownedOrNone(const QSet<quint16>& owned, int id)
{
    return id == 0 || owned.contains(static_cast<quint16>(id));
}

} // namespace

TSelectOutfitDialogController::TSelectOutfitDialogController(
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine* pEngine, QQuickItem* pParentItem,
    QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pOutfits(std::make_unique<TCustomizeCharacterSortProxyModel>())
    , m_pMounts(std::make_unique<TCustomizeCharacterSortProxyModel>())
    , m_pSummons(std::make_unique<TCustomizeCharacterSortProxyModel>())
    , m_pPresets(std::make_unique<TOutfitPresetsModel>())
    , m_pRenameDialog(std::make_unique<TGenericEnterTextDialogController>(
          qtTrId("outfit_preset_rename_dialog_caption"), QString(), presetNameLength, pEngine, pParentItem))
{
    setSessionBound(true);
    m_pRenameDialog->setOwner(this);
    // Lets the player clear a preset's name; the empty text then arrives in onPresetNameEntered()
    // like any other.
    m_pRenameDialog->setAcceptEmptyText(true);
    connect(m_pRenameDialog.get(), &TGenericEnterTextDialogController::textEntered, this,
            &TSelectOutfitDialogController::onPresetNameEntered);
}

TSelectOutfitDialogController::~TSelectOutfitDialogController()
{
    // Runs before the members are destroyed. QObject's own disconnecting comes later, in the base
    // destructor, when the models used by the slots are already gone.
    m_Connections.disconnectAll();
}

void TSelectOutfitDialogController::createQmlObject()
{
    // One item at a time: a second request to open reuses the existing one, and the smoothing
    // option is then not read again.
    if (dialogItem())
        return;
    createQmlObjectFromUrl(QUrl(qmlUrl));
    if (QQuickItem* pItem = dialogItem()) {
        // Without client options the filtering stays off.
        const bool smooth =
            m_pClientOptions && m_pClientOptions->getIntOption(config::EClientOption::antialiasingMode) == 1;
        pItem->setProperty("clientSettingSmoothFiltering", smooth);
    }
}

void TSelectOutfitDialogController::setGameSession(std::shared_ptr<game::IGameSession> pSession)
{
    ::shared::runLoggingExceptions(lcOutfitDialog, "the outfit dialog's new session", [&] {
        // The old connections go first; otherwise the previous session's handler could still open
        // the dialog, and its storage could still refill the presets, after the switch.
        m_Connections.disconnectAll();
        m_pSession = std::move(pSession);
        m_pStorage.reset();
        if (!m_pSession)
            return;
        if (const auto pHandler = m_pSession->getPlayerProtocolMessageHandler())
            m_Connections.add(connect(pHandler.get(), &game::TPlayerProtocolMessageHandler::showSelectOutfitDialog,
                                      this, &TSelectOutfitDialogController::onShowSelectOutfitDialog));
        m_pStorage = m_pSession->getOutfitDialogStorage();
        if (m_pStorage) {
            // Both signals lead to the same slot, which picks the list by the current mode. A
            // change in the other mode's list therefore just reads the current one again.
            m_Connections.add(connect(m_pStorage.get(), &game::TOutfitDialogStorage::customizeCharacterPresetsChanged,
                                      this, &TSelectOutfitDialogController::onCharacterPresetsChanged));
            m_Connections.add(connect(m_pStorage.get(),
                                      &game::TOutfitDialogStorage::configureShowOffSocketPresetsChanged, this,
                                      &TSelectOutfitDialogController::onCharacterPresetsChanged));
        }
        // Lists the new storage's presets at once, without waiting for a change signal.
        onCharacterPresetsChanged();
    });
}

void TSelectOutfitDialogController::onShowSelectOutfitDialog()
{
    ::shared::runLoggingExceptions(lcOutfitDialog, "opening the outfit dialog", [&] {
        // Both the storage and its data are needed, since the steps below read m_pData without a
        // further test.
        if (!m_pStorage || !m_pStorage->outfitDialogData()) {
            qCWarning(lcOutfitDialog) << "The outfit dialog was asked to open without its data";
            return;
        }
        // Has to come first: the lists, the dialog mode and the random mount flag are read from
        // it.
        m_pData = m_pStorage->outfitDialogData();
        buildLists();
        // Confirming the dialog sends this member and not the value in the data, so it is set
        // afresh at each opening.
        m_bRandomMount = m_pData->m_RandomMount;
        narrowAddOns();
        createQmlObject();
        show();
        // Must follow buildLists(), because the presets' ownership flags are computed from
        // m_OwnedIds. The mode may also differ from the last opening, which selects another preset
        // list.
        onCharacterPresetsChanged();
    });
}

void TSelectOutfitDialogController::finishDialog()
{
    destroyQmlObject();
}

// Looks at the idle frames and falls back to the moving ones when the appearance has no idle
// group. One layer gives false, two give true; without the factory or either group the answer is
// false.
bool TSelectOutfitDialogController::canBeColorized(quint16 outfitId) const
{
    if (!m_pAppearanceInstanceFactory)
        return false;
    const appearances::TAppearanceType& type =
        m_pAppearanceInstanceFactory->getAppearanceType(appearances::EAppearanceKind::Outfit, outfitId);
    const auto& groups = type.frameGroups();
    auto group = groups.find(appearances::EFrameGroup::Idle);
    if (group == groups.end())
        group = groups.find(appearances::EFrameGroup::Moving);
    return group != groups.end() && group->second.layers() > 1;
}

void TSelectOutfitDialogController::buildLists()
{
    // Refilled from scratch at each call, so ids from an earlier opening do not count as owned.
    // Outfits, mounts and summons go into this one set.
    m_OwnedIds.clear();
    const auto& pairs = m_pData->m_GenderPairs;
    std::vector<TCustomiseCharacterOutfitData> outfits;
    outfits.reserve(m_pData->m_Outfits.size());
    for (const game::TAvailableOutfitEntry& entry : m_pData->m_Outfits) {
        TCustomiseCharacterOutfitData item;
        item.outfitID = entry.m_LookType;
        item.outfitName = entry.m_Name;
        item.outfitType = outfitTypeOf(entry.m_Availability);
        item.addOns = entry.m_Addons;
        item.offerID = entry.m_Availability == game::EOutfitAvailability::StoreSold ? entry.m_StoreOfferID : 0;
        // The default for an outfit without a pair is its own id. With the pair (128, 136), outfit
        // 128 gets 136 and outfit 136 gets 128; the first matching pair wins.
        item.otherGenderOutfitID = item.outfitID;
        for (const auto& [male, female] : pairs) {
            if (male == item.outfitID) {
                item.otherGenderOutfitID = female;
                break;
            }
            if (female == item.outfitID) {
                item.otherGenderOutfitID = male;
                break;
            }
        }
        // An id found on the male side of some pair is Male even if it is also on a female side.
        // Outfits without a pair come through here too, since their partner is their own id, and
        // end as Unknown.
        if (item.otherGenderOutfitID != 0) {
            const bool male =
                std::any_of(pairs.begin(), pairs.end(), [&](const auto& p) { return p.first == item.outfitID; });
            const bool female =
                std::any_of(pairs.begin(), pairs.end(), [&](const auto& p) { return p.second == item.outfitID; });
            item.outfitGender = male     ? ECustomiseCharacterGender::Male
                                : female ? ECustomiseCharacterGender::Female
                                         : ECustomiseCharacterGender::Unknown;
        }
        item.canBeColorized = canBeColorized(item.outfitID);
        // The partner of an owned outfit counts as owned as well, so a preset saved with the other
        // gender's look is still shown as complete.
        if (item.outfitType == EOutfitType::OutfitTypeOwned) {
            m_OwnedIds.insert(item.outfitID);
            if (item.otherGenderOutfitID != 0)
                m_OwnedIds.insert(item.otherGenderOutfitID);
        }
        outfits.push_back(item);
    }
    m_pOutfits->fill(outfits);

    // Shared by mounts and summons, which have no add-ons or gender pairs. Besides returning the
    // rows it adds the owned ids to m_OwnedIds, so it must run after the clear() above.
    const auto listOf = [this](const std::vector<game::TAvailableAppearanceEntry>& entries) {
        std::vector<TCustomiseCharacterOutfitData> items;
        items.reserve(entries.size());
        for (const game::TAvailableAppearanceEntry& entry : entries) {
            TCustomiseCharacterOutfitData item;
            item.outfitID = entry.m_LookType;
            item.outfitName = entry.m_Name;
            item.outfitType = outfitTypeOf(entry.m_Availability);
            item.offerID = entry.m_Availability == game::EOutfitAvailability::StoreSold ? entry.m_StoreOfferID : 0;
            // Mounts and summons are looked up under the same Outfit appearance kind as the
            // outfits themselves.
            item.canBeColorized = canBeColorized(item.outfitID);
            if (item.outfitType == EOutfitType::OutfitTypeOwned)
                m_OwnedIds.insert(item.outfitID);
            items.push_back(item);
        }
        return items;
    };
    m_pMounts->fill(listOf(m_pData->m_Mounts));
    m_pSummons->fill(listOf(m_pData->m_Summons));
}

// Drops add-on bits for which the appearance has no pattern row, by masking the entries in m_pData
// in place. Without the factory the entries stay as they are.
void TSelectOutfitDialogController::narrowAddOns()
{
    if (!m_pAppearanceInstanceFactory)
        return;
    for (game::TAvailableOutfitEntry& entry : m_pData->m_Outfits) {
        const appearances::TAppearanceType& type =
            m_pAppearanceInstanceFactory->getAppearanceType(appearances::EAppearanceKind::Outfit, entry.m_LookType);
        const auto& groups = type.frameGroups();
        const auto moving = groups.find(appearances::EFrameGroup::Moving);
        if (moving == groups.end()) {
            // Its add-on bits stay as the server sent them.
            static QSet<quint16> reported;
            // The set is static, so an outfit is logged once per run of the program and not at
            // each opening.
            if (!reported.contains(entry.m_LookType)) {
                reported.insert(entry.m_LookType);
                qCWarning(lcOutfitDialog)
                    << "Outfit" << entry.m_LookType << "has no moving frame group; its add-ons are taken as sent";
            }
            continue;
        }
        const std::uint32_t height = moving->second.patternHeight();
        // One row is the bare outfit and each further row is one add-on: height 1 gives mask 0,
        // height 3 gives (1 << 2) - 1 = 3. Height 0 is handled apart because 0 - 1 would wrap
        // around. The cap of 9 gives 255, the full byte, and keeps the shift within the type's
        // width.
        const std::uint32_t mask = height == 0 ? 0 : ((1U << (std::min<std::uint32_t>(height, 9) - 1)) - 1);
        entry.m_Addons = static_cast<std::uint8_t>(entry.m_Addons & mask);
    }
}

TSelectOutfitDialogController::EDialogMode TSelectOutfitDialogController::dialogMode() const
{
    if (!m_pData)
        return SelectOutfit;
    const int mode = static_cast<int>(m_pData->m_DialogMode);
    // The number comes with the dialog data, so it is checked before the cast. Values outside 1 to
    // 6, for example 9, fall back to SelectOutfit, as does a dialog without data.
    return mode >= 1 && mode <= 6 ? static_cast<EDialogMode>(mode) : SelectOutfit;
}

bool TSelectOutfitDialogController::showOutfit() const
{
    if (!m_pData)
        return false;
    // For a show-off socket the server's data decides; in the other modes it is the dialog's own
    // flag.
    return dialogMode() == ConfigureShowOffSocket ? m_pData->m_ShowOutfit : m_bShowOutfit;
}

bool TSelectOutfitDialogController::showSocket() const
{
    return m_pData && dialogMode() == ConfigureShowOffSocket && m_pData->m_ShowSocket;
}

TSelectOutfitDialogController::ECreatureLookDirection TSelectOutfitDialogController::direction() const
{
    using TDir = qmlcomponents::TOutfitAppearanceInstanceQmlType;
    if (!m_pData || dialogMode() != ConfigureShowOffSocket)
        return TDir::SOUTH;
    const int direction = m_pData->m_ShowOffLookDirection;
    // Values 0 to 3 are directions; a larger one, such as 6, falls back to SOUTH.
    return direction < 4 ? static_cast<ECreatureLookDirection>(direction) : TDir::SOUTH;
}

QObject* TSelectOutfitDialogController::outfitsModel() const
{
    return m_pOutfits.get();
}

QObject* TSelectOutfitDialogController::mountsModel() const
{
    return m_pMounts.get();
}

QObject* TSelectOutfitDialogController::summonsModel() const
{
    return m_pSummons.get();
}

QObject* TSelectOutfitDialogController::presetsModel() const
{
    return m_pPresets.get();
}

// Creates a new object on each call, so the page can edit its copy without touching m_pData.
// Without data the preset is returned with its defaults and not as null, which spares the page a
// null test.
qmlcomponents::TOutfitPresetQmlType* TSelectOutfitDialogController::selectedOutfitPreset() const
{
    auto* pPreset = new qmlcomponents::TOutfitPresetQmlType();
    // Hands the object to the QML garbage collector. It has no parent, so nothing else here would
    // delete it.
    QQmlEngine::setObjectOwnership(pPreset, QQmlEngine::JavaScriptOwnership);
    if (!m_pData)
        return pPreset;
    const TData& data = *m_pData;
    pPreset->setOutfitID(data.m_CurrentLookType);
    const appearances::TOutfitConfiguration outfit = data.toOutfitColours();
    pPreset->outfitColor()->assignIndices(outfit.m_Head, outfit.m_Torso, outfit.m_Legs, outfit.m_Detail);
    pPreset->setOutfitFirstAddOn(outfit.m_FirstAddon);
    pPreset->setOutfitSecondAddOn(outfit.m_SecondAddon);
    pPreset->setMountID(data.m_CurrentMountLookType);
    setPaletteColours(*pPreset->mountColor(), data.m_CurrentMountHead, data.m_CurrentMountTorso,
                      data.m_CurrentMountLegs, data.m_CurrentMountDetail);
    pPreset->setSummonID(data.m_CurrentSummon);
    return pPreset;
}

QVariantList TSelectOutfitDialogController::hsvColors() const
{
    // Built on the first call and shared afterwards, since the palette is fixed. The position in
    // the list is the palette index: entry 0 is colour 0 and the last entry is colour 132.
    static const QVariantList colours = [] {
        QVariantList list;
        for (int index = 0; index < drawnPaletteColours; ++index)
            list.append(orvan::shared::colorFromPaletteIndex(index));
        return list;
    }();
    return colours;
}

bool TSelectOutfitDialogController::isMounted() const
{
    return m_pData && m_pData->m_Mounted;
}

void TSelectOutfitDialogController::setFlag(bool& flag, bool value)
{
    // An unchanged value emits nothing, which stops a two-way binding from setting off the signal
    // again and again.
    if (flag == value)
        return;
    flag = value;
    emit showChanged();
}

void TSelectOutfitDialogController::setCharacterConfiguration(qmlcomponents::TOutfitPresetQmlType* pOutfitPreset,
                                                              int LookDirectionRaw, bool ShowSocket,
                                                              bool MountCharacter)
{
    // Turns the page's preset into the action for the current mode and then closes. The dialog
    // also closes when there is no preset or data, or when the mode has no action here; nothing is
    // published in those cases.
    answer("confirming the outfit dialog", [&] {
        if (pOutfitPreset && m_pData) {
            const auto outfitId = static_cast<quint16>(pOutfitPreset->outfitID());
            const input::TOutfitColors colours = coloursOf(*pOutfitPreset->outfitColor());
            // Packs the two switches into the bits used by the lists: the first alone gives 1, the
            // second alone 2, both 3.
            const quint8 addOns = static_cast<quint8>((pOutfitPreset->outfitFirstAddOn() ? 1 : 0) |
                                                      (pOutfitPreset->outfitSecondAddOn() ? 2 : 0));
            const auto mountId = static_cast<quint16>(pOutfitPreset->mountID());
            const input::TOutfitColors mountColours = coloursOf(*pOutfitPreset->mountColor());
            const auto summonId = static_cast<quint16>(pOutfitPreset->summonID());
            switch (dialogMode()) {
            case SelectOutfit:
                // The mount id is sent even when the character is not mounted; a separate 1 or 0
                // says whether to ride.
                publishAnswer("the outfit", std::make_shared<input::TGameActionSetPlayerOutfit>(
                                                outfitId, colours, addOns, mountId, mountColours,
                                                MountCharacter ? 1 : 0, summonId, m_bRandomMount ? 1 : 0));
                break;
            case HirelingSelectOutfit:
                // A hireling takes the add-ons as two separate values and gets no mount or summon.
                publishAnswer("the outfit", std::make_shared<input::TGameActionSetHirelingOutfit>(
                                                outfitId, colours, pOutfitPreset->outfitFirstAddOn() ? 1 : 0,
                                                pOutfitPreset->outfitSecondAddOn() ? 1 : 0, m_pData->m_HirelingID));
                break;
            case ConfigureShowOffSocket:
                // This action has no flag for riding, so an unmounted figure is expressed by mount
                // id 0. Position, stack position and type id come from the dialog data, because
                // they name the socket being configured.
                publishAnswer("the outfit", std::make_shared<input::TGameActionSetShowOffSocketConfiguration>(
                                                m_pData->m_ShowOffSocketPosition, m_pData->m_ShowOffSocketStackPosition,
                                                m_pData->m_ShowOffSocketTypeID, outfitId, colours, addOns,
                                                static_cast<quint16>(MountCharacter ? mountId : 0), mountColours,
                                                static_cast<quint8>(LookDirectionRaw & 0xFF), ShowSocket ? 1 : 0));
                break;
            default:
                break;
            }
        }
        close();
    });
}

void TSelectOutfitDialogController::onCancelClicked()
{
    ::shared::runLoggingExceptions(lcOutfitDialog, "cancelling the outfit dialog", [&] { close(); });
}

void TSelectOutfitDialogController::onClickedOpenStoreOffer(int offerID)
{
    answer("opening the store at an outfit", [&] {
        close();
        store::TStoreOpenParameters parameters;
        parameters.kind = storeOfferDeepLink;
        // Here the target is given by offerId alone, so the two other values are set to -1.
        parameters.kind1Value = -1;
        parameters.kind3Value = -1;
        parameters.offerId = static_cast<quint32>(offerID);
        publishAnswer("a store offer", std::make_shared<input::TGameActionOpenStore>(parameters));
    });
}

void TSelectOutfitDialogController::onControllerFinished()
{
    finishDialog();
}

// Returns a pointer into the storage and not a copy, so changes through it are changes to the
// stored presets. Callers must test for null, which stands for no storage or a mode without
// presets, and call emitPresetsChanged() after an edit.
QVector<QJsonObject>* TSelectOutfitDialogController::modePresets() const
{
    if (!m_pStorage)
        return nullptr;
    switch (dialogMode()) {
    case SelectOutfit:
        return &m_pStorage->customiseCharacterPresets();
    case ConfigureShowOffSocket:
        return &m_pStorage->configureShowOffSocketPresets();
    default:
        return nullptr;
    }
}

// Emits the storage's own signal on its behalf, because the storage cannot notice an edit made
// through the pointer from modePresets(). The preset model is refilled through the connection made
// in setGameSession().
void TSelectOutfitDialogController::emitPresetsChanged() const
{
    if (!m_pStorage)
        return;
    if (dialogMode() == ConfigureShowOffSocket)
        emit m_pStorage->configureShowOffSocketPresetsChanged();
    else if (dialogMode() == SelectOutfit)
        emit m_pStorage->customizeCharacterPresetsChanged();
}

void TSelectOutfitDialogController::onCharacterPresetsChanged()
{
    ::shared::runLoggingExceptions(lcOutfitDialog, "the outfit presets", [&] {
        std::vector<QJsonObject> items;
        // With no list for the mode, items stays empty and the model is cleared.
        if (const QVector<QJsonObject>* pPresets = modePresets()) {
            qmlcomponents::TOutfitPresetQmlType probe;
            // Taken by value on purpose: the ownership flag goes into the copy for display and not
            // into the stored preset.
            for (QJsonObject preset : *pPresets) {
                if (probe.canBeFilledFromJsonObject(preset)) {
                    probe.fromJsonObject(preset);
                    // A preset with outfit 128, mount 0 and summon 0 is complete as soon as 128 is
                    // owned.
                    preset.insert(QStringLiteral("everythingOwned"), ownedOrNone(m_OwnedIds, probe.outfitID()) &&
                                                                         ownedOrNone(m_OwnedIds, probe.mountID()) &&
                                                                         ownedOrNone(m_OwnedIds, probe.summonID()));
                }
                // A preset that could not be read is listed as well, without the flag. Leaving it
                // out would shift the rows after it, and a delete or rename would then hit the
                // wrong stored preset.
                items.push_back(preset);
            }
        }
        m_pPresets->setItems(items);
    });
}

void TSelectOutfitDialogController::outfitPresetsSaveIndex(QJsonObject JsonObject, int Index)
{
    answer("saving an outfit preset", [&] {
        QVector<QJsonObject>* pPresets = modePresets();
        if (!pPresets)
            return;
        // Index -1 asks for a new preset at the end; 0 to size - 1 replaces the one at that place.
        if (Index == -1)
            pPresets->append(JsonObject);
        else if (Index >= 0 && Index < pPresets->size())
            (*pPresets)[Index] = JsonObject;
        emitPresetsChanged();
    });
}

void TSelectOutfitDialogController::outfitPresetsDeleteIndex(int Index)
{
    answer("deleting an outfit preset", [&] {
        QVector<QJsonObject>* pPresets = modePresets();
        // removeAt() requires a valid index, so the range is checked here, before anything is
        // changed or announced.
        if (!pPresets || Index < 0 || Index >= pPresets->size())
            return;
        pPresets->removeAt(Index);
        emitPresetsChanged();
    });
}

void TSelectOutfitDialogController::outfitPresetsRenameIndex(int Index)
{
    answer("renaming an outfit preset", [&] {
        QVector<QJsonObject>* pPresets = modePresets();
        if (!pPresets || Index < 0 || Index >= pPresets->size())
            return;
        // The rename dialog returns nothing but a text, so the preset it belongs to is remembered
        // here until onPresetNameEntered() runs.
        m_RenameIndex = static_cast<unsigned>(Index);
        qmlcomponents::TOutfitPresetQmlType probe;
        // A preset that cannot be read opens the dialog with the name of a fresh preset object.
        if (probe.canBeFilledFromJsonObject(pPresets->at(Index)))
            probe.fromJsonObject(pPresets->at(Index));
        m_pRenameDialog->showWithText(probe.name());
    });
}

void TSelectOutfitDialogController::onPresetNameEntered(QString PlayerName)
{
    ::shared::runLoggingExceptions(lcOutfitDialog, "the outfit preset's new name", [&] {
        QVector<QJsonObject>* pPresets = modePresets();
        // Checked again because the list may have become shorter, or the mode may have changed,
        // while the rename dialog was open.
        if (!pPresets || m_RenameIndex >= static_cast<unsigned>(pPresets->size()))
            return;
        (*pPresets)[static_cast<int>(m_RenameIndex)].insert(QStringLiteral("name"), PlayerName);
        emitPresetsChanged();
    });
}

void TSelectOutfitDialogController::copyToClipboard(QObject* pData)
{
    ::shared::runLoggingExceptions(lcOutfitDialog, "copying a look", [&] {
        QJsonObject object;
        // The page may pass a colour set or a whole preset. Another type, or null, makes both
        // casts fail and leaves the clipboard as it was.
        if (const auto* pColour = qobject_cast<qmlcomponents::TOutfitColorQmlType*>(pData))
            object = pColour->toJsonObject();
        else if (const auto* pPreset = qobject_cast<qmlcomponents::TOutfitPresetQmlType*>(pData))
            object = pPreset->toJsonObject();
        else
            return;
        ::shared::TClipboardHelper().writeJsonObject(object);
    });
}

// The counterpart of copyToClipboard(): returns a colour set or a preset, owned by QML, or null
// when the text is empty, too long or holds neither of them. The caller has to look at the type it
// gets.
QObject* TSelectOutfitDialogController::createFromClipboard()
{
    QObject* pResult = nullptr;
    ::shared::runLoggingExceptions(lcOutfitDialog, "reading a look from the clipboard", [&] {
        ::shared::TClipboardHelper clipboard;
        const QString text = clipboard.text();
        // The length is checked before decoding, so a huge clipboard text is not parsed.
        if (text.isEmpty() || text.size() > maximumClipboardTextLength)
            return;
        const QJsonObject object = clipboard.decodeJsonObject(QString::fromLocal8Bit(text.toLocal8Bit()));
        if (object.isEmpty())
            return;
        auto pColour = std::make_unique<qmlcomponents::TOutfitColorQmlType>();
        // The colour set is tried first, and an object it accepts is not tested as a preset.
        if (pColour->canBeFilledFromJsonObject(object)) {
            pColour->fromJsonObject(object);
            // Until this release the unique_ptr owns the object, so leaving early or by an
            // exception deletes it.
            pResult = pColour.release();
        } else {
            auto pPreset = std::make_unique<qmlcomponents::TOutfitPresetQmlType>();
            if (!pPreset->canBeFilledFromJsonObject(object))
                return;
            pPreset->fromJsonObject(object);
            pResult = pPreset.release();
        }
        // Reached by both kinds; the early returns above leave pResult null and skip it.
        QQmlEngine::setObjectOwnership(pResult, QQmlEngine::JavaScriptOwnership);
    });
    return pResult;
}

} // namespace orvan::gamewindow
