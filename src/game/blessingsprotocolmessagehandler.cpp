/*
 * Turns the server's blessings message into one plain value and emits it for the dialog, and sends
 * the request that asks for such a message. Request and answer are not tied together, so an answer
 * is passed on whether or not openBlessingsDialog was called before. The name functions stand
 * apart and work on a single blessing's bit.
 */
#include "game/blessingsprotocolmessagehandler.h"

#include "game/gamelogging.h"
#include "protocol/converters/protocolvalueconverters.h"
#include "shared/logging/slotborder.h"

#include "protobuf/protocol/gameclient_progress.pb.h"
#include "protobuf/protocol/gameserver_imbuing.pb.h"
#include "protobuf/protocol/types_prey.pb.h"

#include <stdexcept>

namespace orvan::game {

namespace pp = orvan::protobuf::protocol;

// Expects a single bit: a combination such as 3, which is 1 and 2 together, ends in the default.
// The macro only marks the id for the translation tools and returns it untranslated.
const char* blessingNameId(qint32 blessing)
{
    switch (blessing) {
    case 1:
        return QT_TRID_NOOP("blessing_adventurers_blessing");
    case 2:
        return QT_TRID_NOOP("blessing_twist_of_fate");
    case 4:
        return QT_TRID_NOOP("blessing_wisdom_of_solitude");
    case 8:
        return QT_TRID_NOOP("blessing_spark_of_the_phoenix");
    case 16:
        return QT_TRID_NOOP("blessing_fire_of_the_suns");
    case 32:
        return QT_TRID_NOOP("blessing_spritual_shielding");
    case 64:
        return QT_TRID_NOOP("blessing_embrace_of_orvan");
    case 128:
        return QT_TRID_NOOP("blessing_heart_of_the_mountain");
    case 256:
        return QT_TRID_NOOP("blessing_blood_of_the_mountain");
    default:
        return QT_TRID_NOOP("dummy_unknown");
    }
}

QString blessingName(qint32 blessing)
{
    // Looked up on each call, so the text follows the translation installed at that moment.
    return qtTrId(blessingNameId(blessing));
}

TBlessingsProtocolMessageHandler::TBlessingsProtocolMessageHandler(QObject* pParent)
    : QObject(pParent)
{
    // The static makes the registration run once, however many handlers are created. Queued
    // connections need the type registered to carry it as a signal argument.
    static const int dataTypeId = qRegisterMetaType<TBlessingDialogData>();
    Q_UNUSED(dataTypeId)
}

TBlessingsProtocolMessageHandler::~TBlessingsProtocolMessageHandler() = default;

TBlessingDialogData TBlessingsProtocolMessageHandler::fromMessage(const pp::GameserverMessageBlessingsDialog& message)
{
    TBlessingDialogData data;
    data.blessings.reserve(static_cast<std::size_t>(message.blessing_counts_size()));
    for (const auto& entry : message.blessing_counts())
        data.blessings.push_back({orvan::protocol::fromProtobufBlessing(entry.blessing()),
                                  static_cast<quint8>(entry.charges()), static_cast<quint8>(entry.store_charges())});
    data.history.reserve(static_cast<std::size_t>(message.history_size()));
    for (const auto& entry : message.history()) {
        const int usage = entry.usage();
        // One bad entry rejects the whole message: a usage of 7 throws and the data gathered so
        // far is dropped.
        if (usage < 0 || usage > 6)
            throw std::invalid_argument("invalid enum value");
        data.history.push_back({entry.time(), usage, QString::fromStdString(entry.description())});
    }
    // The casts to quint8 keep the low eight bits, so 300 would arrive as 44.
    data.promotionLossReduction = static_cast<quint8>(message.promotion_loss_reduction());
    data.pvpDeathChanceMinimum = static_cast<quint8>(message.pvp_death_penalty_min());
    data.pvpDeathChanceMaximum = static_cast<quint8>(message.pvp_death_penalty_max());
    data.pveDeathLoss = static_cast<quint8>(message.pve_death_penalty());
    data.backpackLossFirst = static_cast<quint8>(message.backpack_loss_first());
    data.itemsLossFirst = static_cast<quint8>(message.item_loss_first());
    data.backpackLossSecond = static_cast<quint8>(message.backpack_loss_second());
    data.itemsLossSecond = static_cast<quint8>(message.item_loss_second());
    data.isPromoted = message.is_promoted();
    data.hasSkull = message.has_skull();
    data.wearsAmuletOfLoss = message.wears_amulet_of_loss();
    return data;
}

// The conversion runs inside the guarded call and before the signal goes out, so receivers get a
// complete value or none.
void TBlessingsProtocolMessageHandler::handleBlessingsDialogMessage(const pp::GameserverMessageBlessingsDialog& message)
{
    ::shared::runLoggingExceptions(lcBlessingsProtocolMessageHandler, "BlessingsDialog",
                                   [&] { emit requestBlessingsDialog(fromMessage(message)); });
}

void TBlessingsProtocolMessageHandler::openBlessingsDialog()
{
    // The request has no fields set; its kind alone asks for the dialog.
    emit sendBlessingsDialog(pp::GameclientMessageBlessingsDialog());
}

} // namespace orvan::game
