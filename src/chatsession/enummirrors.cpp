// The enumerations of this area that mirror another one by number: a schema
// enumeration, or a second one of the domain. Values are cast between the
// two, so the build fails here when one of them is renumbered or, where the
// mirror covers the whole schema enumeration, grows.

#include "chatsession/chatprotocolmessagehandler.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "shared/enummirror.h"

namespace orvan {
namespace {

using ::shared::sameNumber;
namespace pp = protobuf::protocol;

// chat::EChannelEvent mirrors EChannelEvent of the schema.
static_assert(sameNumber(chat::EChannelEvent::JOIN, pp::CHANNEL_EVENT_JOIN));
static_assert(sameNumber(chat::EChannelEvent::LEAVE, pp::CHANNEL_EVENT_LEAVE));
static_assert(sameNumber(chat::EChannelEvent::INVITE, pp::CHANNEL_EVENT_INVITE));
static_assert(sameNumber(chat::EChannelEvent::EXCLUDE, pp::CHANNEL_EVENT_EXCLUDE));
static_assert(sameNumber(chat::EChannelEvent::PENDING, pp::CHANNEL_EVENT_PENDING));
static_assert(sameNumber(chat::EChannelEvent::PENDING, pp::EChannelEvent_MAX));

} // namespace
} // namespace orvan
