/*
 * Runs the imbuing dialog: it turns the imbuing storage's data into QML objects and sends the
 * player's confirmed choices to the protocol handler. The handler's and the storage's signals lead
 * to refresh, which rebuilds the item and slot buttons and then shows the selected slot as either
 * empty, with a choice of imbuements, or filled, with the one it holds. Imbuing and clearing first
 * ask in a message dialog, and only the accept signal sends the request. m_SelectedSlot,
 * m_Selection and m_ExistingSlot carry the choice between these steps, and closeAndReset clears
 * them.
 */
#include "imbuingui/imbuingdialogcontroller.h"

#include "config/clientoptions.h"
#include "creatures/appearanceinstancefactory.h"
#include "game/gamesession.h"
#include "game/playerdata.h"
#include "game/premiumtimestorage.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "imbuing/imbuingprotocolmessagehandler.h"
#include "imbuing/imbuingstorage.h"
#include "imbuingui/imbuingqmlobjects.h"
#include "input/dialoggameactions.h"
#include "instances/objectappearanceinstances.h"
#include "qmlservices/imageproviders.h"
#include "shared/logging/slotborder.h"
#include "shared/text/numberformatting.h"
#include "shared/text/textformatting.h"

#include <QLoggingCategory>
#include <QQmlEngine>

Q_LOGGING_CATEGORY(lcImbuingDialog, "orvan.gamewindow.imbuingdialog")

namespace orvan::gamewindow {
namespace {

using TInfoQmlType = qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

// Serves both the slot buttons and the astral source places of an imbuement; each is filled up to
// three.
constexpr int visibleSlotCount = 3;
const QString lockedSlotImage = QStringLiteral("/images/imbuing/imbuing-slot-locked.png");
const QString emptySlotImage = QStringLiteral("/images/imbuing/imbuing-slot-empty.png");
const QString placeholderText = QStringLiteral("-");

// Keeps the QML engine from garbage collecting an object that C++ code owns. Without it, QML could
// delete an object that a unique_ptr here still holds and would delete again.
template <class T>
void giveToNative(T* pObject)
{
    QQmlEngine::setObjectOwnership(pObject, QQmlEngine::CppOwnership);
}

// Objects QML may still read in the binding pass that replaces them go later.
template <class T>
void releaseLater(std::unique_ptr<T>& pObject)
{
    // release() also sets the pointer to null, so a second call does nothing. showEmptySlot relies
    // on this: it releases the objects and then calls buildImbuementQmlData, which releases them
    // again.
    if (pObject)
        pObject.release()->deleteLater();
}

} // namespace

TImbuingDialogController::TImbuingDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                                   std::shared_ptr<config::TClientOptions> pClientOptions,
                                                   std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pFactory(std::move(pFactory))
    , m_pResultDialog(std::make_unique<TMessageDialogController>(pEngine, pParentItem))
    , m_pImbueDialog(std::make_unique<TMessageDialogController>(pEngine, pParentItem))
    , m_pClearDialog(std::make_unique<TMessageDialogController>(pEngine, pParentItem))
{
    // The slots are one session's object; its questions and result go with
    // the dialog.
    setSessionBound(true);
    for (auto* pDialog : {m_pResultDialog.get(), m_pImbueDialog.get(), m_pClearDialog.get()})
        pDialog->setOwner(this);
    for (auto* pDialog : {m_pResultDialog.get(), m_pImbueDialog.get(), m_pClearDialog.get()})
        pDialog->setCloseOnClick(true);
    // Only accepting is connected, so a declined question sends nothing and leaves the selection
    // as it was.
    connect(m_pImbueDialog.get(), &TMessageDialogController::acceptClicked, this,
            &TImbuingDialogController::onImbueSlotConfirmed);
    connect(m_pClearDialog.get(), &TMessageDialogController::acceptClicked, this,
            &TImbuingDialogController::onClearSlotConfirmed);
}

TImbuingDialogController::~TImbuingDialogController()
{
    m_SessionConnections.disconnectAll();
    m_PremiumConnections.disconnectAll();
}

// Replaces the session's connections but leaves the premium ones alone, since that storage is set
// on its own through setPremiumTimeStorage.
void TImbuingDialogController::onGameSessionChanged(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    if (const auto pHandler = m_pGameSession->getImbuingProtocolMessageHandler()) {
        using THandler = imbuing::TImbuingProtocolMessageHandler;
        m_SessionConnections.add(connect(pHandler.get(), &THandler::requestShowOrRefreshImbuingDialog, this,
                                         &TImbuingDialogController::showDialog));
        m_SessionConnections.add(connect(pHandler.get(), &THandler::requestCloseImbuingDialog, this,
                                         &TImbuingDialogController::closeDialog));
        m_SessionConnections.add(connect(pHandler.get(), &THandler::requestShowResultDialog, this,
                                         &TImbuingDialogController::onDisplayResultMessage));
    }
    if (const auto pStorage = m_pGameSession->getImbuingStorage())
        m_SessionConnections.add(connect(pStorage.get(), &imbuing::TImbuingStorage::imbuingDataChanged, this,
                                         &TImbuingDialogController::onImbuingStorageDataChanged));
    if (const auto pPlayerData = m_pGameSession->getPlayerData())
        m_SessionConnections.add(connect(pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
                                         &TImbuingDialogController::goldBalanceChanged));
    // No signal has come from the new player data yet, so the balance is announced once by hand.
    emit goldBalanceChanged();
}

void TImbuingDialogController::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_PremiumConnections.disconnectAll();
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage)
        m_PremiumConnections.add(connect(m_pPremiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged,
                                         this, &TImbuingDialogController::premiumStatusChanged));
    emit premiumStatusChanged();
}

void TImbuingDialogController::createQmlObject()
{
    if (!dialogItem())
        createQmlObjectFromUrl(QUrl(qmlUrl));
}

uint TImbuingDialogController::imbuedItemObjectID() const
{
    return m_pItemInstance ? m_pItemInstance->typeId() : 0;
}

uint TImbuingDialogController::imbuedItemObjectCount() const
{
    // A dynamic_cast of a null pointer gives null, so a missing item is covered as well: it counts
    // as 1, like an object that does not stack.
    const auto* pCumulative =
        dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance*>(m_pItemInstance.get());
    return pCumulative ? pCumulative->count() : 1;
}

uint TImbuingDialogController::imbuedItemObjectUpgradeTier() const
{
    const auto* pUpgradeable =
        dynamic_cast<const appearances::TUpgradeableObjectAppearanceInstance*>(m_pItemInstance.get());
    return pUpgradeable ? pUpgradeable->tier() : 0;
}

TInfoQmlType::ELiquidType TImbuingDialogController::imbuedItemLiquidType() const
{
    // These getters are read by QML, and Qt does not support exceptions passing through its
    // meta-call code, so a failed conversion is shown as EMPTY.
    try {
        return m_pItemInstance ? TInfoQmlType::getQmlLiquidType(m_pItemInstance) : TInfoQmlType::EMPTY;
    } catch (const std::exception&) {
        return TInfoQmlType::EMPTY;
    }
}

TInfoQmlType::EHookDirection TImbuingDialogController::imbuedItemHookDirection() const
{
    try {
        return m_pItemInstance ? TInfoQmlType::getQmlHookDirection(m_pItemInstance) : TInfoQmlType::NONE;
    } catch (const std::exception&) {
        return TInfoQmlType::NONE;
    }
}

QStringList TImbuingDialogController::imbuementNamesForCategory() const
{
    // The names stay in the order of m_CategoryImbuements, because requestSelectImbuement takes a
    // position in this list as an index into that vector. Leaving one out or sorting them here
    // would select the wrong imbuement.
    QStringList names;
    for (const imbuing::TImbuementInfo& imbuement : m_CategoryImbuements)
        names.append(imbuement.premiumOnly ? imbuement.name + qtTrId("imbuing_premium_mark") : imbuement.name);
    return names;
}

QObject* TImbuingDialogController::currentImbuementData() const
{
    return m_pCurrentImbuementData.get();
}

QObject* TImbuingDialogController::existingImbuement() const
{
    return m_pExistingImbuement.get();
}

bool TImbuingDialogController::isPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

bool TImbuingDialogController::clientSettingSmoothFiltering() const
{
    return m_pClientOptions && m_pClientOptions->getAntialiasingMode() == config::EAntialiasingMode::Antialiasing;
}

qlonglong TImbuingDialogController::totalGoldBalance() const
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    return pPlayerData ? pPlayerData->getBankGold() + pPlayerData->getInventoryGold() : 0;
}

void TImbuingDialogController::showDialog()
{
    ::shared::runLoggingExceptions(lcImbuingDialog, "showing the imbuing dialog", [this] {
        // An open dialog is only refreshed, which keeps its selected slot. A new one has to exist
        // before refresh runs, as callPage does nothing without a page.
        if (!dialogItem()) {
            createQmlObject();
            show();
        }
        refresh();
    });
}

void TImbuingDialogController::closeDialog()
{
    // The server hears of an open dialog closing (on a death, say), but an
    // answer to its close of a dialog already closed would only bring that
    // close back again.
    ::shared::runLoggingExceptions(lcImbuingDialog, "closing the imbuing dialog at the server's request",
                                   [this] { closeAndReset(dialogItem() != nullptr); });
}

void TImbuingDialogController::requestClose()
{
    ::shared::runLoggingExceptions(lcImbuingDialog, "closing the imbuing dialog", [this] { close(); });
}

void TImbuingDialogController::onImbuingStorageDataChanged()
{
    ::shared::runLoggingExceptions(lcImbuingDialog, "new imbuing data", [this] { refresh(); });
}

void TImbuingDialogController::refresh()
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getImbuingStorage() : nullptr;
    if (!pStorage)
        return;
    // Has to run before the slot is looked up, as it sets a selected slot that no longer exists
    // back to 0. After it, the index is out of range only if the item has no slots at all.
    updateItemAndSlots();
    const auto& slotInfos = pStorage->imbuementSlots();
    // An item without slots shows its locked buttons and no slot data.
    if (m_SelectedSlot < slotInfos.size()) {
        if (slotInfos[m_SelectedSlot].isEmpty)
            showEmptySlot();
        else
            showExistingImbuement(slotInfos[m_SelectedSlot]);
    } else {
        releaseImbuementObjects();
        m_Categories.clear();
        m_CategoryImbuements.clear();
        m_Selection.reset();
        m_ExistingSlot.reset();
        emit imbuingCategoriesChanged();
    }
    // Sent once everything is in place, so the bindings read a matching set of item, slots and
    // imbuement. The objects they held until now were released with deleteLater and still exist at
    // this point.
    emit imbuingQmlDataChanged();
}

void TImbuingDialogController::updateItemAndSlots()
{
    // Expects a session with an imbuing storage, which refresh has checked.
    const auto pStorage = m_pGameSession->getImbuingStorage();
    const std::size_t slotCount = pStorage->imbuementSlots().size();
    if (m_SelectedSlot >= slotCount)
        m_SelectedSlot = 0;
    m_pItemInstance.reset();
    if (m_pFactory) {
        if (const auto tier = pStorage->upgradeTier())
            m_pItemInstance = m_pFactory->createUpgradeableObject(pStorage->itemTypeId(), *tier, {});
        else
            m_pItemInstance = m_pFactory->createObject(pStorage->itemTypeId(), {}, {});
    }
    // The three slot objects are made once and then updated in place, so QML keeps the same
    // objects over a refresh. Both lists need the same order and have to be emptied together, as
    // the one for QML holds plain pointers into the other.
    while (m_SlotObjects.size() < visibleSlotCount) {
        auto pSlot = std::make_unique<imbuing::TQmlImbuementSlots>();
        giveToNative(pSlot.get());
        m_SlotObjectsForQml.append(pSlot.get());
        m_SlotObjects.push_back(std::move(pSlot));
    }
    // With two slots on the item, button 2 shows the locked image, while buttons 0 and 1 show
    // their imbuement's icon or, where its id is 0, the empty image.
    for (std::size_t i = 0; i < m_SlotObjects.size(); ++i) {
        imbuing::TQmlImbuementSlots& slot = *m_SlotObjects[i];
        slot.setSlotId(static_cast<uint>(i));
        slot.setIsActiveInUi(i == m_SelectedSlot);
        const bool available = i < slotCount;
        slot.setIsAvailableForImbuement(available);
        if (!available)
            slot.setImageSource(lockedSlotImage);
        else if (const auto& imbuement = pStorage->imbuementSlots()[i].imbuement; imbuement.id != 0)
            slot.setImageSource(orvan::shared::imbuementIconImageUrl(imbuement.iconId));
        else
            slot.setImageSource(emptySlotImage);
    }
}

// Offers the imbuements for a free slot. A selection that the storage still offers is kept, so a
// refresh does not throw away the player's choice; otherwise the first imbuement of the first
// category is taken, and failing that a placeholder. No existing slot remains afterwards, so
// nothing can be cleared.
void TImbuingDialogController::showEmptySlot()
{
    const auto pStorage = m_pGameSession->getImbuingStorage();
    m_Categories = pStorage->imbuementCategories();
    // Keeps the list from being empty, as first() is called on it below.
    if (m_Categories.isEmpty())
        m_Categories = QStringList{placeholderText};
    m_ExistingSlot.reset();
    if (m_Selection) {
        const auto& offer = pStorage->availableImbuements();
        const auto found = std::find_if(offer.begin(), offer.end(), [&](const imbuing::TImbuementInfo& info) {
            return info.id == m_Selection->id;
        });
        if (found != offer.end()) {
            // Taken anew from the offer and not just kept, so a changed price or success rate
            // reaches the dialog.
            m_Selection = *found;
            m_CategoryImbuements = pStorage->imbuementsForCategory(found->category);
        } else {
            m_Selection.reset();
        }
    }
    if (!m_Selection) {
        m_CategoryImbuements = pStorage->imbuementsForCategory(m_Categories.first());
        if (!m_CategoryImbuements.empty()) {
            m_Selection = m_CategoryImbuements.front();
        } else {
            // Stands in when nothing is on offer, so the combo boxes and the imbuement data still
            // have an entry to show, with a text that says so.
            imbuing::TImbuementInfo placeholder(0);
            placeholder.name = placeholderText;
            placeholder.category = placeholderText;
            placeholder.description = qtTrId("imbuing_nothing_available");
            m_CategoryImbuements.push_back(placeholder);
            m_Selection = placeholder;
        }
    }
    if (m_Selection && !m_CategoryImbuements.empty())
        updateComboBoxes();
    releaseImbuementObjects();
    if (m_Selection)
        buildImbuementQmlData();
    emit imbuingCategoriesChanged();
}

// Replaces the player's choice with the imbuement in the slot. Both lists get this single entry,
// so both combo box indexes come out as 0. m_ExistingSlot has to be set before
// buildImbuementQmlData, which makes the object for remaining time and clearing cost only if it is
// there.
void TImbuingDialogController::showExistingImbuement(const imbuing::TImbuementSlotInfo& slot)
{
    m_Selection = slot.imbuement;
    m_ExistingSlot = slot;
    m_Categories = QStringList{slot.imbuement.category};
    m_CategoryImbuements = {slot.imbuement};
    updateComboBoxes();
    buildImbuementQmlData();
    emit imbuingCategoriesChanged();
}

void TImbuingDialogController::updateComboBoxes()
{
    if (!m_Selection || m_CategoryImbuements.empty())
        return;
    // The distance from the start is the index: in categories A, B and C, a selection from B gives
    // 1. A category that is not in the list gives the list's size, one past its last index.
    const int categoryIndex = static_cast<int>(
        std::find(m_Categories.begin(), m_Categories.end(), m_Selection->category) - m_Categories.begin());
    const int imbuementIndex =
        static_cast<int>(std::find_if(m_CategoryImbuements.begin(), m_CategoryImbuements.end(),
                                      [&](const imbuing::TImbuementInfo& info) { return info.id == m_Selection->id; }) -
                         m_CategoryImbuements.begin());
    callPage("updateImbuementComboBoxes", categoryIndex, imbuementIndex);
}

void TImbuingDialogController::releaseImbuementObjects()
{
    releaseLater(m_pCurrentImbuementData);
    releaseLater(m_pExistingImbuement);
}

void TImbuingDialogController::buildImbuementQmlData()
{
    releaseImbuementObjects();
    if (!m_Selection)
        return;
    const auto pStorage = m_pGameSession->getImbuingStorage();
    bool enough = false;
    // The call also fills enough, which tells whether the player's sources suffice. The amounts
    // are matched to the required ones by object type below, not by position, and a source without
    // an entry counts as 0 held.
    const std::vector<imbuing::TAstralSourceInfo> owned = pStorage->astralSourcesForImbuement(m_Selection->id, enough);
    QList<QObject*> sources;
    // Makes three entries whatever the imbuement needs: one with two sources gets an empty third,
    // without name, count or object.
    for (std::size_t position = 0; position < visibleSlotCount; ++position) {
        imbuing::TQmlAstralSource* pSource = nullptr;
        if (position < m_Selection->astralSources.size()) {
            const imbuing::TAstralSourceInfo& required = m_Selection->astralSources[position];
            const auto held = std::find_if(owned.begin(), owned.end(), [&](const imbuing::TAstralSourceInfo& amount) {
                return amount.objectTypeId == required.objectTypeId;
            });
            pSource = new imbuing::TQmlAstralSource(
                required.name, required.count, held != owned.end() ? held->count : 0,
                m_pFactory ? m_pFactory->createObject(required.objectTypeId, {}, {}) : nullptr);
        } else {
            pSource = new imbuing::TQmlAstralSource(QString(), 0, 0, nullptr);
        }
        giveToNative(pSource);
        sources.append(pSource);
    }
    // Both have to match, so an imbuement with only one of them equal to the mark still counts as
    // real.
    const bool placeholder = m_Selection->name == placeholderText && m_Selection->category == placeholderText;
    m_pCurrentImbuementData = std::make_unique<imbuing::TQmlImbuementData>(*m_Selection, sources, enough, placeholder);
    giveToNative(m_pCurrentImbuementData.get());
    if (m_ExistingSlot) {
        m_pExistingImbuement = std::make_unique<imbuing::TQmlExistingImbuement>(m_ExistingSlot->clearingGoldCost);
        giveToNative(m_pExistingImbuement.get());
        m_pExistingImbuement->setRemainingDurationPercentage(
            imbuing::remainingFraction(m_ExistingSlot->remainingSeconds, m_ExistingSlot->imbuement.durationSeconds));
        // Whole minutes, with the rest cut off: 7,290 seconds give 121. The limit is applied
        // before the cast, as a 64-bit number of minutes might not fit into an int.
        m_pExistingImbuement->setRemainingDuration(orvan::shared::formatDaysHoursAndMinutesShortText(
            static_cast<int>(std::min<std::uint64_t>(m_ExistingSlot->remainingSeconds / 60, INT_MAX))));
    }
}

void TImbuingDialogController::requestSelectImbuementSlot(uint Slot)
{
    ::shared::runLoggingExceptions(lcImbuingDialog, "selecting an imbuement slot", [&] {
        // The bound is the number of buttons, not of the item's slots, so a locked button gets
        // past it; refresh then moves the selection back to slot 0. While no slot objects exist,
        // each request ends here.
        if (Slot == m_SelectedSlot || Slot >= static_cast<uint>(m_SlotObjects.size()))
            return;
        m_SelectedSlot = static_cast<std::uint8_t>(Slot);
        // Dropped so that an empty slot starts with the first offer and not with what the former
        // slot showed.
        m_Selection.reset();
        refresh();
        callPage("imbuementSlotSelectionChanged");
    });
}

void TImbuingDialogController::requestSelectImbuementCategory(int CategoryIndex)
{
    ::shared::runLoggingExceptions(lcImbuingDialog, "selecting an imbuement category", [&] {
        const auto pStorage = m_pGameSession ? m_pGameSession->getImbuingStorage() : nullptr;
        if (!pStorage)
            return;
        QString category;
        // An index outside the list, such as -1 from a combo box with nothing chosen, falls back
        // to the first category.
        if (CategoryIndex >= 0 && CategoryIndex < m_Categories.size())
            category = m_Categories[CategoryIndex];
        else if (const QStringList all = pStorage->imbuementCategories(); !all.isEmpty())
            category = all.first();
        m_CategoryImbuements = pStorage->imbuementsForCategory(category);
        if (!m_Categories.isEmpty() && !m_CategoryImbuements.empty()) {
            // Set before showEmptySlot, which finds this id in the offer and keeps it. Without it,
            // the former selection would bring its own category back.
            m_Selection = m_CategoryImbuements.front();
            showEmptySlot();
            emit imbuingQmlDataChanged();
        }
    });
}

void TImbuingDialogController::requestSelectImbuement(int ImbuementIndex)
{
    ::shared::runLoggingExceptions(lcImbuingDialog, "selecting an imbuement", [&] {
        if (!m_pGameSession || ImbuementIndex < 0 ||
            static_cast<std::size_t>(ImbuementIndex) >= m_CategoryImbuements.size())
            return;
        const imbuing::TImbuementInfo& chosen = m_CategoryImbuements[static_cast<std::size_t>(ImbuementIndex)];
        // Choosing the same imbuement again changes nothing, so a page that reports back the index
        // it got from updateComboBoxes starts no second rebuild.
        if (m_Selection && m_Selection->id == chosen.id)
            return;
        // Has to be copied before showEmptySlot, which replaces m_CategoryImbuements and leaves
        // the reference chosen pointing to a destroyed element.
        m_Selection = chosen;
        showEmptySlot();
        emit imbuingQmlDataChanged();
    });
}

void TImbuingDialogController::requestImbue(bool UseProtectionCharm)
{
    answer("asking to imbue", [&] {
        if (!m_Selection)
            return;
        // Kept for onImbueSlotConfirmed, since the accept signal does not carry it.
        m_bUseProtectionCharm = UseProtectionCharm;
        // The rate is a fraction and the percentage is cut off, not rounded: 0.905 is shown as 90.
        // With the charm the question states 100.
        const int chance = UseProtectionCharm ? 100 : static_cast<int>(m_Selection->successRate * 100.0);
        // Widened before the addition, so the sum is made in 64 bits. A cost of 250,000 with a
        // charm of 50,000 asks for 300,000; without the charm its price is left out.
        const std::uint64_t price =
            std::uint64_t(m_Selection->goldCost) + (UseProtectionCharm ? m_Selection->protectionGoldCost : 0);
        m_pImbueDialog->showMessage(qtTrId("imbuing_confirm_imbuing_title"),
                                    qtTrId("imbuing_confirm_imbuing_text")
                                        .arg(m_Selection->name, QString::number(chance),
                                             ::shared::formatInt64WithDigitGrouping(static_cast<qint64>(price))),
                                    TMessageDialogButton::yesNoButtons());
    });
}

void TImbuingDialogController::onImbueSlotConfirmed()
{
    ::shared::runLoggingExceptions(lcImbuingDialog, "imbuing a slot", [&] {
        const auto pStorage = m_pGameSession ? m_pGameSession->getImbuingStorage() : nullptr;
        const auto pHandler = m_pGameSession ? m_pGameSession->getImbuingProtocolMessageHandler() : nullptr;
        // All conditions are tested again, as the session, the selection or the slots may have
        // changed while the question was open. The slot is checked against the storage, since its
        // index goes to the handler.
        if (!pStorage || !pHandler || !m_Selection || m_SelectedSlot >= pStorage->imbuementSlots().size())
            return;
        pHandler->applyImbuement(m_SelectedSlot, m_Selection->id, m_bUseProtectionCharm);
    });
}

void TImbuingDialogController::requestClearImbuement()
{
    answer("asking to clear a slot", [&] {
        // Only showExistingImbuement sets m_ExistingSlot, so the question does not appear for an
        // empty slot.
        if (!m_ExistingSlot || !m_Selection)
            return;
        m_pClearDialog->showMessage(
            qtTrId("imbuing_confirm_clearing_title"),
            qtTrId("imbuing_confirm_clearing_text")
                .arg(::shared::formatInt64WithDigitGrouping(m_ExistingSlot->clearingGoldCost), m_Selection->name),
            TMessageDialogButton::yesNoButtons());
    });
}

void TImbuingDialogController::onClearSlotConfirmed()
{
    ::shared::runLoggingExceptions(lcImbuingDialog, "clearing a slot", [&] {
        const auto pStorage = m_pGameSession ? m_pGameSession->getImbuingStorage() : nullptr;
        const auto pHandler = m_pGameSession ? m_pGameSession->getImbuingProtocolMessageHandler() : nullptr;
        if (!pStorage || !pHandler || !m_ExistingSlot || m_SelectedSlot >= pStorage->imbuementSlots().size())
            return;
        // Needs just the slot, as it can hold only one imbuement. The result is not assumed here:
        // the dialog changes when the storage reports new data.
        pHandler->applyClearingCharm(m_SelectedSlot);
    });
}

void TImbuingDialogController::onDisplayResultMessage(QString ResultMessage)
{
    ::shared::runLoggingExceptions(lcImbuingDialog, "an imbuing result", [&] {
        m_pResultDialog->showMessage(qtTrId("info"), ResultMessage, TMessageDialogButton::okButtons());
    });
}

void TImbuingDialogController::requestOpenStoreWithPremiumCategory()
{
    answer("opening the store", [&] {
        store::TStoreOpenParameters parameters(0, 0);
        // Publishes a game action for opening the store, so this dialog needs no access to the
        // store itself.
        publishAnswer("getting premium", std::make_shared<input::TGameActionOpenStore>(parameters));
    });
}

void TImbuingDialogController::close()
{
    closeAndReset(true);
}

// Takes the dialog down in an order that leaves QML no deleted object to read. The page is told
// first, while it exists. The objects then move into locals, so the signal makes the bindings read
// empty members while the old objects are still alive. Only after that are they destroyed.
void TImbuingDialogController::closeAndReset(bool tellServer)
{
    callPage("aboutToBeClosed");
    std::vector<std::unique_ptr<imbuing::TQmlImbuementSlots>> formerSlots = std::move(m_SlotObjects);
    m_SlotObjects.clear();
    m_SlotObjectsForQml.clear();
    auto pFormerData = std::move(m_pCurrentImbuementData);
    auto pFormerExisting = std::move(m_pExistingImbuement);
    emit imbuingQmlDataChanged();
    formerSlots.clear();
    TDialogControllerBase::close();
    // False when the server asked to close a dialog that is not open; close always passes true.
    if (tellServer && m_pGameSession)
        if (const auto pHandler = m_pGameSession->getImbuingProtocolMessageHandler())
            pHandler->closeImbuingDialog();
    // The next opening starts at the first slot without a former choice. The slot objects are gone
    // as well, and updateItemAndSlots makes them again.
    m_SelectedSlot = 0;
    m_pItemInstance.reset();
    m_Selection.reset();
    m_ExistingSlot.reset();
    m_CategoryImbuements.clear();
    // Left to the event loop, unlike the slots, so a binding that is still being evaluated can
    // finish with them.
    releaseLater(pFormerData);
    releaseLater(pFormerExisting);
}

void TImbuingDialogController::callPage(const char* function, const QVariant& first, const QVariant& second)
{
    QQuickItem* pPage = dialogItem();
    if (!pPage)
        return;
    // An invalid first argument means a call without parameters, as for aboutToBeClosed. Otherwise
    // both are passed, as for the two combo box indexes. They go as QVariant because that is the
    // type QML functions declare for untyped parameters, and invokeMethod finds a function by its
    // exact types.
    if (!first.isValid())
        QMetaObject::invokeMethod(pPage, function);
    else
        QMetaObject::invokeMethod(pPage, function, Q_ARG(QVariant, first), Q_ARG(QVariant, second));
}

} // namespace orvan::gamewindow
