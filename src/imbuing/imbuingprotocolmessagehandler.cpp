/*
 * Translates between the game server's imbuing messages and the client's own records and signals.
 * A received message enters through a handle slot, is converted to plain records where it carries
 * data, replaces the content of a storage and, for the dialog, ends in a request signal. Requests
 * go the other way: a method fills a protobuf message and emits it, leaving the storages alone.
 * The handler keeps no imbuing data itself, so whatever is shown comes from the storages or the
 * signal's argument.
 */
#include "imbuing/imbuingprotocolmessagehandler.h"

#include "creatures/appearanceinstancefactory.h"
#include "imbuing/imbuingstorage.h"
#include "protocol/converters/protocolvalueconverters.h"
#include "shared/clock/clockservice.h"
#include "shared/logging/slotborder.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcImbuingProtocol, "orvan.imbuing.protocol")

namespace orvan::imbuing {
namespace {

namespace pp = orvan::protobuf::protocol;

// The dialog's bounds: an object has at most three imbuement slots, the
// tier pictures go from tier 1 to 10, and a chance is a percentage.
constexpr std::size_t maximumSlotCount = 3;
// Inclusive. A higher tier is dropped altogether, whereas a success rate above its bound is
// lowered to the bound.
constexpr std::uint32_t highestUpgradeTier = 10;
constexpr std::uint32_t highestSuccessRate = 100;

// Protobuf text fields hold UTF-8, which is also what QString::fromStdString decodes from.
QString fromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// Serves both the imbuements on offer and the one sitting in a slot, so the bounds on the success
// rate hold for both.
TImbuementInfo convertImbuementData(const pp::ImbuementData& data)
{
    TImbuementInfo info(data.imbuement_id());
    info.name = fromUtf8(data.name());
    info.description = fromUtf8(data.description());
    info.category = fromUtf8(data.category());
    info.iconId = data.icon_id();
    info.durationSeconds = data.duration();
    info.premiumOnly = data.premium_only();
    info.goldCost = data.gold_cost();
    std::uint32_t successRate = data.success_rate();
    // Clamped before the division, so the record's fraction stays within 0.0 to 1.0: a received
    // 250 is logged and becomes 100, then 1.0. The value is unsigned, so no lower bound is needed.
    if (successRate > highestSuccessRate) {
        qCWarning(lcImbuingProtocol).noquote()
            << "GameserverMessageImbuingDialogRefresh: the imbuement" << info.name << "has a success rate of"
            << successRate << "percent; shown as" << highestSuccessRate;
        successRate = highestSuccessRate;
    }
    // The divisor is a double on purpose: 45 gives 0.45, while an integer division would give 0.
    info.successRate = successRate / 100.0;
    info.protectionGoldCost = data.protection_gold_cost();
    for (const pp::ImbuementAstralSource& source : data.astral_sources()) {
        // An absent nested type-and-count reads as its defaults, type 0 and count 0.
        info.astralSources.push_back(
            {static_cast<std::uint16_t>(source.object().type_id()), source.object().count(), fromUtf8(source.name())});
    }
    return info;
}

// A slot without an imbuement still yields a record, so the positions in the list remain the slot
// indexes that the requests send back.
TImbuementSlotInfo convertImbuementSlotData(const pp::ImbuementSlotData& data)
{
    TImbuementSlotInfo slot;
    if (!data.has_imbuement())
        return slot;
    slot.imbuement = convertImbuementData(data.imbuement());
    slot.remainingSeconds = data.remaining_time();
    slot.clearingGoldCost = data.clearing_gold_cost();
    // The record starts out as empty, so a filled slot has to clear the flag explicitly.
    slot.isEmpty = false;
    return slot;
}

// Tells the results of imbuing and clearing, successes and failures alike, from the other kinds of
// message dialog. A new result kind must be added here, or its text is never shown by imbuing.
bool isImbuingResultKind(int kind)
{
    switch (kind) {
    case pp::MESSAGE_IMBUMENT_SUCCESS:
    case pp::MESSAGE_IMBUEMENT_ERROR:
    case pp::MESSAGE_IMBUEMENT_CHANCE_FAILED:
    case pp::MESSAGE_IMBUEMENT_STATION_GONE:
    case pp::MESSAGE_CLEARING_SUCCESS:
    case pp::MESSAGE_CLEARING_ERROR:
        return true;
    default:
        return false;
    }
}

} // namespace

// Both storages must be set, as the apply methods use them untested. The factory and the clock may
// be null; applyDurations then goes without object instances or with time 0.
TImbuingProtocolMessageHandler::TImbuingProtocolMessageHandler(
    std::shared_ptr<TImbuingStorage> pImbuingStorage, std::shared_ptr<TImbuementDurationsStorage> pDurationsStorage,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory, std::shared_ptr<::shared::IClockService> pClock)
    : m_pImbuingStorage(std::move(pImbuingStorage))
    , m_pDurationsStorage(std::move(pDurationsStorage))
    , m_pFactory(std::move(pFactory))
    , m_pClock(std::move(pClock))
{
}

TImbuingProtocolMessageHandler::~TImbuingProtocolMessageHandler() = default;

// Only sends the request. The stored slots change when the next dialog refresh arrives, not here.
void TImbuingProtocolMessageHandler::applyImbuement(std::uint8_t slot, std::uint32_t imbuementId,
                                                    bool useProtectionCharm)
{
    pp::GameclientMessageApplyImbuement request;
    request.set_slot(slot);
    request.set_imbuement_id(imbuementId);
    request.set_use_protection_charm(useProtectionCharm);
    emit sendApplyImbuement(request);
}

void TImbuingProtocolMessageHandler::applyClearingCharm(std::uint8_t slot)
{
    pp::GameclientMessageApplyClearingCharm request;
    request.set_slot(slot);
    emit sendApplyClearingCharm(request);
}

// Tells the server only; requestCloseImbuingDialog is not emitted here but on the server's close
// message or the character's death.
void TImbuingProtocolMessageHandler::closeImbuingDialog()
{
    emit sendCloseImbuingDialog(pp::GameclientMessageCloseImbuingDialog());
}

void TImbuingProtocolMessageHandler::trackImbuements(bool on)
{
    pp::GameclientMessageTrackImbuements request;
    request.set_enabled(on);
    emit sendTrackImbuementsMessage(request);
}

// The work runs inside runLoggingExceptions because Qt does not support exceptions that leave a
// slot.
void TImbuingProtocolMessageHandler::handleImbuingDialogRefreshMessage(
    const pp::GameserverMessageImbuingDialogRefresh& message)
{
    ::shared::runLoggingExceptions(lcImbuingProtocol, "an ImbuingDialogRefresh message",
                                   [&] { applyRefresh(message); });
}

// Converts the whole message into locals first, then replaces the storage, then asks for the
// dialog. An exception during the conversion thus leaves the previous data in place and opens
// nothing.
void TImbuingProtocolMessageHandler::applyRefresh(const pp::GameserverMessageImbuingDialogRefresh& message)
{
    std::vector<TImbuementSlotInfo> slotInfos;
    if (static_cast<std::size_t>(message.imbuement_slots_size()) > maximumSlotCount)
        qCWarning(lcImbuingProtocol) << "GameserverMessageImbuingDialogRefresh: an object with"
                                     << message.imbuement_slots_size() << "imbuement slots shows the first"
                                     << maximumSlotCount;
    for (const pp::ImbuementSlotData& data : message.imbuement_slots()) {
        // Tested before the conversion, so surplus slots are not even converted: of five slots, 0
        // to 2 are kept. Fewer than three are not padded.
        if (slotInfos.size() == maximumSlotCount)
            break;
        slotInfos.push_back(convertImbuementSlotData(data));
    }
    std::vector<TImbuementInfo> imbuements;
    for (const pp::ImbuementData& data : message.imbuements())
        imbuements.push_back(convertImbuementData(data));
    // The owned amounts carry no name; the storage matches them to an imbuement's materials by
    // type id.
    std::vector<TAstralSourceInfo> amounts;
    for (const pp::AppearanceTypeAndCount& amount : message.astral_source_counts())
        amounts.push_back({static_cast<std::uint16_t>(amount.type_id()), amount.count(), QString()});
    std::optional<std::uint8_t> tier;
    if (message.has_upgrade_tier()) {
        // Compared at full width before the cast to eight bits; narrowed first, 266 would pass as
        // tier 10. An absent tier and one above the bound both leave the optional empty, while a
        // sent 0 is stored as 0.
        if (message.upgrade_tier() <= highestUpgradeTier)
            tier = static_cast<std::uint8_t>(message.upgrade_tier());
        else
            qCWarning(lcImbuingProtocol) << "GameserverMessageImbuingDialogRefresh: an object of tier"
                                         << message.upgrade_tier() << "is shown without a tier; the highest is"
                                         << highestUpgradeTier;
    }
    m_pImbuingStorage->setImbuingData(static_cast<std::uint16_t>(message.object_type_id()), tier, std::move(slotInfos),
                                      std::move(imbuements), std::move(amounts));
    // Comes after the storage write, so a dialog opened by this signal reads the new data. It is
    // emitted for each applied refresh, whether or not the dialog is already open.
    emit requestShowOrRefreshImbuingDialog();
}

void TImbuingProtocolMessageHandler::handleShowMessageDialogMessage(
    const pp::GameserverMessageShowMessageDialog& message)
{
    ::shared::runLoggingExceptions(lcImbuingProtocol, "a ShowMessageDialog message", [&] {
        // Presence is tested first because an absent type would read as the enum's default value.
        // Other dialog kinds are ignored here without a log entry.
        if (message.has_dialog_type() && isImbuingResultKind(message.dialog_type()))
            emit requestShowResultDialog(fromUtf8(message.text()));
    });
}

void TImbuingProtocolMessageHandler::handleCloseImbuingDialogMessage(const pp::GameserverMessageCloseImbuingDialog&)
{
    ::shared::runLoggingExceptions(lcImbuingProtocol, "a CloseImbuingDialog message",
                                   [&] { emit requestCloseImbuingDialog(); });
}

// Death ends imbuing through the same signal as the server's close message, so a receiver must
// cope with it when no dialog is open.
void TImbuingProtocolMessageHandler::handleDeadMessage(const pp::GameserverMessageDead&)
{
    ::shared::runLoggingExceptions(lcImbuingProtocol, "a Dead message", [&] { emit requestCloseImbuingDialog(); });
}

void TImbuingProtocolMessageHandler::handleImbuementDurationsMessage(
    const pp::GameserverMessageImbuementDurations& Message)
{
    ::shared::runLoggingExceptions(lcImbuingProtocol, "an ImbuementDurations message",
                                   [&] { applyDurations(Message); });
}

void TImbuingProtocolMessageHandler::applyDurations(const pp::GameserverMessageImbuementDurations& message)
{
    // Everything is converted before the storage is touched, so a rejected
    // position leaves the tracked list as it was.
    std::vector<TImbuedObjectInformation> objects;
    // Read once before the loop, so all objects of one message are created with the same time.
    const appearances::TAnimationInfo animation{m_pClock ? m_pClock->getMilliseconds() : 0};
    for (const pp::ImbueableItemInfo& item : message.items()) {
        TImbuedObjectInformation object;
        // An absent position reads as 0 and is rejected like any value
        // outside 1..13.
        object.inventoryPosition = static_cast<int>(protocol::toClientInventorySlot(
            item.has_inventory_position() ? item.inventory_position() : pp::INVENTORY_POSITION_ANY));
        // Without a factory the instance stays null, while position and durations are still
        // recorded; readers of the record must expect that.
        if (m_pFactory)
            object.object = m_pFactory->createObjectFromMessage(item.object(), {}, animation);
        for (const pp::ImbuementInfo& slot : item.imbuement_slots()) {
            TImbuementDurationInformation duration;
            if (slot.has_imbuement()) {
                duration.isActive = true;
                duration.name = fromUtf8(slot.name());
                duration.iconId = slot.icon_id();
                // Widened before the multiplication, since an unsigned 32-bit product would
                // overflow above 4294967 seconds. One hour, 3600, becomes 3600000.
                duration.remainingTimeMs = static_cast<std::int64_t>(slot.remaining_seconds()) * 1000;
                duration.isTimeRunning = slot.time_running();
            }
            // Inactive slots are added too, so an entry's index is its slot's place on the item.
            object.imbuements.push_back(duration);
        }
        objects.push_back(std::move(object));
    }
    // A message without items stores an empty list and so clears what is tracked.
    m_pDurationsStorage->setImbuedObjects(std::move(objects));
}

} // namespace orvan::imbuing
