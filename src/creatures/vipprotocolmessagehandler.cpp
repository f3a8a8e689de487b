/*
 * Turns the three VIP messages into calls on the VIP storage. Each slot first converts the message
 * into local values and then makes a single storage call, all inside a wrapper that logs
 * exceptions, so a conversion that throws is over before the storage is touched.
 */
#include "creatures/vipprotocolmessagehandler.h"

#include "creatures/creatureslogging.h"
#include "creatures/vipstorage.h"
#include "protocol/converters/protocolvalueconverters.h"
#include "shared/logging/slotborder.h"

namespace orvan::creatures {

namespace pp = orvan::protobuf::protocol;

namespace {

// Passes the length along, so the text is not cut at an embedded null character.
QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// An absent status reads as a value outside the table: the message is
// dropped rather than taken as "offline".
EVipState stateOf(const pp::BuddyInfo& info)
{
    if (!info.has_status())
        throw std::runtime_error("BuddyInfo without its status");
    return protocol::toClientBuddyStatus(info.status());
}

} // namespace

// The storage must not be null: the slots use it without a check.
TVipProtocolMessageHandler::TVipProtocolMessageHandler(std::shared_ptr<TVipStorage> pStorage, QObject* parent)
    : QObject(parent)
    , m_pStorage(std::move(pStorage))
{
}

TVipProtocolMessageHandler::~TVipProtocolMessageHandler() = default;

void TVipProtocolMessageHandler::handleBuddyData(const pp::GameserverMessageBuddyData& message)
{
    ::shared::runLoggingExceptions(lcVip, "a BuddyData message", [&] {
        const pp::BuddyInfo& info = message.buddyinfo();
        std::vector<std::uint8_t> groupIds;
        groupIds.reserve(static_cast<std::size_t>(info.group_ids_size()));
        // Keeps the low byte, the width of the storage's group ids. Whether a group of that id
        // exists is decided in the storage, which drops unknown ones.
        for (const std::uint32_t groupId : info.group_ids())
            groupIds.push_back(static_cast<std::uint8_t>(groupId & 0xFFu));
        const EVipState state = stateOf(info);
        // The icon id is only narrowed here; its range is enforced by the storage, where an 11
        // becomes 0.
        m_pStorage->setVipDataFromServer(info.character_id(), fromUtf8(info.name()), fromUtf8(info.description()),
                                         static_cast<std::uint8_t>(info.icon_id() & 0xFFu), info.notify_at_login(),
                                         state, groupIds);
    });
}

void TVipProtocolMessageHandler::handleBuddyStatusChange(const pp::GameserverMessageBuddyStatusChange& message)
{
    ::shared::runLoggingExceptions(lcVip, "a BuddyStatusChange message", [&] {
        const pp::BuddyInfo& info = message.buddyinfo();
        // Only the id and the status of the entry are read; its other fields are ignored. The
        // status is converted before the call, so a bad one leaves the old state in place.
        m_pStorage->setVipState(info.character_id(), stateOf(info));
    });
}

void TVipProtocolMessageHandler::handleBuddyGroupData(const pp::GameserverMessageBuddyGroupData& message)
{
    ::shared::runLoggingExceptions(lcVip, "a BuddyGroupData message", [&] {
        std::vector<TVipGroupData> groups;
        groups.reserve(static_cast<std::size_t>(message.groups_size()));
        for (const pp::BuddyGroupInfo& info : message.groups())
            groups.push_back(
                {static_cast<std::uint8_t>(info.group_id() & 0xFFu), fromUtf8(info.name()), info.editable()});
        // The list replaces the stored groups as a whole, so a message without groups empties
        // them.
        m_pStorage->setVipGroups(groups, message.remaining_groups());
    });
}

} // namespace orvan::creatures
