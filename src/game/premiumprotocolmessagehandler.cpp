/*
 * Gives premium features a translated text and an icon address, and passes the server's premium
 * messages on to the client. A message object fixes both from the feature number at construction,
 * while the renew-premium variant works out its text at each call from the day count. The handler
 * checks a trigger message's numbers against the bound that also sizes the text table, then emits
 * them as one list. Basic player data goes straight into the attached storage.
 */
#include "game/premiumprotocolmessagehandler.h"

#include "game/gamelogging.h"
#include "game/premiumtimestorage.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "shared/logging/slotborder.h"

#include <QtGlobal>

#include <array>
#include <stdexcept>
#include <utility>

namespace pp = orvan::protobuf::protocol;

namespace orvan::game {

namespace {

// Sizes the text table and bounds the constructor's lookup, the factory loop and the trigger
// check. Raising it without adding a table entry still compiles and leaves a null text id at the
// end.
constexpr int lastPremiumFeature = 39;

// Indexed by feature number; 14 is the renew-premium slot's placeholder.
const std::array<const char*, lastPremiumFeature + 1> featureTextIds = {
    QT_TRID_NOOP("premium_feature_areas"),
    QT_TRID_NOOP("premium_feature_offlinetraining"),
    QT_TRID_NOOP("premium_feature_spells"),
    QT_TRID_NOOP("premium_feature_travel_by_boat"),
    QT_TRID_NOOP("premium_feature_mounts"),
    QT_TRID_NOOP("premium_feature_outfits"),
    QT_TRID_NOOP("premium_feature_xp_boost"),
    QT_TRID_NOOP("premium_feature_death_penalty"),
    QT_TRID_NOOP("premium_feature_market"),
    QT_TRID_NOOP("premium_feature_house"),
    QT_TRID_NOOP("premium_feature_large_vip_list"),
    QT_TRID_NOOP("premium_feature_depot"),
    QT_TRID_NOOP("premium_feature_private_chat"),
    QT_TRID_NOOP("premium_feature_promotion"),
    QT_TRID_NOOP("dummy_unknown"),
    QT_TRID_NOOP("premium_feature_arena"),
    QT_TRID_NOOP("premium_feature_prey_slots"),
    QT_TRID_NOOP("premium_feature_imbuing"),
    QT_TRID_NOOP("premium_feature_daily_reward"),
    QT_TRID_NOOP("premium_feature_analysers"),
    QT_TRID_NOOP("premium_all_quests"),
    QT_TRID_NOOP("premium_no_login_queue"),
    QT_TRID_NOOP("premium_powerful_summons"),
    QT_TRID_NOOP("premium_guild_management"),
    QT_TRID_NOOP("premium_outfit_addons"),
    QT_TRID_NOOP("premium_premium_only_worlds"),
    QT_TRID_NOOP("premium_regenerate_faster"),
    QT_TRID_NOOP("premium_loyalty_system"),
    QT_TRID_NOOP("premium_track_more_items"),
    QT_TRID_NOOP("premium_more_soul_points"),
    QT_TRID_NOOP("premium_more_vip_groups"),
    QT_TRID_NOOP("premium_track_more_quests"),
    QT_TRID_NOOP("premium_refined_quick_loot"),
    QT_TRID_NOOP("premium_more_charms"),
    QT_TRID_NOOP("premium_stash"),
    QT_TRID_NOOP("premium_party_list"),
    QT_TRID_NOOP("premium_secondary_battle_lists"),
    QT_TRID_NOOP("premium_prey_hunting_task_slots"),
    QT_TRID_NOOP("premium_use_team_finder"),
    QT_TRID_NOOP("premium_use_skill_wheel"),
};

} // namespace

TPremiumMessage::TPremiumMessage(std::uint8_t feature, bool largeIcons, QObject* pParent)
    : QObject(pParent)
    , m_Feature(static_cast<EPremiumFeature>(feature))
    , m_ImageUrl(QStringLiteral("image://%1/%2")
                     .arg(largeIcons ? QStringLiteral("premium-icons-32x32") : QStringLiteral("premium-icons-20x20"))
                     .arg(feature))
{
    // The number is unsigned, so the upper bound alone keeps the index inside the table; 40 leaves
    // the text empty.
    if (feature <= lastPremiumFeature) {
        m_Message = qtTrId(featureTextIds[feature]);
    }
}

TPremiumMessage::~TPremiumMessage() = default;

std::map<EPremiumFeature, std::shared_ptr<TPremiumMessage>>
TPremiumMessage::createPremiumFeatureMessages(bool largeIcons)
{
    std::map<EPremiumFeature, std::shared_ptr<TPremiumMessage>> messages;
    for (int feature = 0; feature <= lastPremiumFeature; ++feature) {
        // Slot 14 has just a placeholder text, so its key stays free for the caller to fill;
        // emplace would not replace an entry made here.
        if (feature == static_cast<int>(EPremiumFeature::RenewPremium)) {
            continue;
        }
        // No parent is passed because the shared pointer owns the object; a QObject parent would
        // delete it a second time.
        messages.emplace(static_cast<EPremiumFeature>(feature),
                         std::make_shared<TPremiumMessage>(static_cast<std::uint8_t>(feature), largeIcons));
    }
    return messages;
}

EPremiumFeature TPremiumMessage::feature() const
{
    return m_Feature;
}

QString TPremiumMessage::message() const
{
    return m_Message;
}

QString TPremiumMessage::imageUrl() const
{
    return m_ImageUrl;
}

TPremiumMessageRenewPremium::TPremiumMessageRenewPremium(std::uint8_t feature, bool largeIcons, QObject* pParent)
    : TPremiumMessage(feature, largeIcons, pParent)
{
}

TPremiumMessageRenewPremium::~TPremiumMessageRenewPremium() = default;

// The message property reads through this override, so QML gets this text and not the stored one.
// A count of 1 takes the singular text, 0 or 5 the plural. The property is constant and has no
// change signal, so m_Days must be set before QML reads it.
QString TPremiumMessageRenewPremium::message() const
{
    //: %1 is the number of days
    const QString text = m_Days == 1 ? qtTrId("premium_time_expires") : qtTrId("premium_time_expires_plural");
    return text.arg(m_Days);
}

TPremiumProtocolMessageHandler::TPremiumProtocolMessageHandler(QObject* pParent)
    : QObject(pParent)
{
}

TPremiumProtocolMessageHandler::~TPremiumProtocolMessageHandler() = default;

void TPremiumProtocolMessageHandler::setPremiumTimeStorage(std::shared_ptr<TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
}

// The list goes out whole or not at all: for 3, 40, 5 the throw at 40 also drops the 3. Order and
// duplicates are kept.
void TPremiumProtocolMessageHandler::handlePremiumTriggerMessage(const pp::GameserverMessagePremiumTrigger& message)
{
    ::shared::runLoggingExceptions(lcPremiumProtocolMessageHandler, "PremiumTrigger", [&] {
        std::vector<EPremiumFeature> features;
        features.reserve(static_cast<std::size_t>(message.features_size()));
        for (const int number : message.features()) {
            // The check must precede the cast, since the enum is one byte wide and 256 would turn
            // into 0, Areas.
            if (number < 0 || number > lastPremiumFeature) {
                throw std::runtime_error(
                    QStringLiteral("EPremiumFeature %1 couldn't be converted").arg(number).toStdString());
            }
            features.push_back(static_cast<EPremiumFeature>(number));
        }
        emit newPremiumFeatureList(features);
    });
}

void TPremiumProtocolMessageHandler::handlePlayerDataBasicMessage(const pp::GameserverMessagePlayerDataBasic& message)
{
    ::shared::runLoggingExceptions(lcPremiumProtocolMessageHandler, "PlayerDataBasic", [&] {
        // A message that comes before the storage is dropped and not replayed once one is
        // attached.
        if (m_pPremiumTimeStorage) {
            m_pPremiumTimeStorage->setPremiumTime(message.is_premium(), message.premium_until());
        }
    });
}

} // namespace orvan::game
