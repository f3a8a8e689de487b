/*
 * Turns the server's three edit messages into dialog requests and the dialog's result into the
 * matching client message. Incoming handlers run inside runLoggingExceptions, so a throw there
 * ends that one request; outgoing calls have no such border and pass an exception to their caller.
 * The edit identifier is handed through unread in both directions, so the dialog must give back
 * the one it received. The guild message has none.
 */
#include "game/edittextprotocolmessagehandler.h"

#include "creatures/appearanceinstancefactory.h"
#include "game/gamelogging.h"
#include "instances/appearanceinstance.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_objects.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_dialogs.pb.h"
#include "shared/clock/clockservice.h"
#include "shared/logging/slotborder.h"

#include <stdexcept>

namespace orvan::game {

namespace pp = ::orvan::protobuf::protocol;

namespace {

// Takes a plain number so that both EEditListType and the schema's enumeration can be passed. Both
// bounds are inclusive: 0 and 3 pass, -1 and 4 throw.
void checkListType(std::int32_t listType)
{
    if (listType < LIST_TYPE_UNKNOWN || listType > LIST_TYPE_NAME_DOOR)
        throw std::invalid_argument("Invalid enum value");
}

} // namespace

TEditTextProtocolMessageHandler::TEditTextProtocolMessageHandler(
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory, std::shared_ptr<::shared::IClockService> pClock,
    QObject* pParent)
    : QObject(pParent)
    , m_pFactory(std::move(pFactory))
    , m_pClock(std::move(pClock))
{
    // The signals carry these types, and a queued connection finds its arguments by name, so the
    // names are registered exactly as the header's signal signatures spell them.
    qRegisterMetaType<EEditListType>("orvan::game::EEditListType");
    qRegisterMetaType<TEditIdentifier>("orvan::game::TEditIdentifier");
}

TEditTextProtocolMessageHandler::~TEditTextProtocolMessageHandler() = default;

void TEditTextProtocolMessageHandler::emitSendEditText(TEditIdentifier editIdentifier, const QString& text)
{
    pp::GameclientMessageEditText message;
    message.set_edit_identifier(editIdentifier);
    message.set_text(text.toStdString());
    // Receivers get a reference to a local, so a directly connected one must not keep it.
    emit sendEditText(message);
}

void TEditTextProtocolMessageHandler::emitSendEditList(TEditIdentifier editIdentifier, const QString& text,
                                                       EEditListType listType)
{
    // Checked before the message is built, so a bad type emits nothing.
    checkListType(listType);
    pp::GameclientMessageEditList message;
    message.set_list_type(static_cast<pp::EListType>(listType));
    message.set_edit_identifier(editIdentifier);
    message.set_text(text.toStdString());
    emit sendEditList(message);
}

void TEditTextProtocolMessageHandler::emitSendEditGuildMessage(const QString& text)
{
    pp::GameclientMessageEditGuildMessage message;
    message.set_text(text.toStdString());
    emit sendEditGuildMessage(message);
}

void TEditTextProtocolMessageHandler::handleEditTextMessage(const pp::GameserverMessageEditText& message)
{
    ::shared::runLoggingExceptions(lcGameProtocolMessageHandler, "EditText", [&] {
        std::shared_ptr<appearances::TObjectAppearanceInstance> pInstance;
        // Without a factory the dialog is still requested, with a null object; without a clock the
        // animation starts at 0.
        if (m_pFactory) {
            appearances::TAnimationInfo animation;
            animation.m_StartTime = m_pClock ? m_pClock->getMilliseconds() : 0;
            pInstance =
                m_pFactory->createObjectFromMessage(message.object(), worldmap::TWorldMapCoordinate(), animation);
        }
        emit requestEditTextDialog(message.edit_identifier(), QString::fromStdString(message.text()),
                                   message.maximum_text_length(), pInstance,
                                   QString::fromStdString(message.text_author()), message.recently_traded(),
                                   QString::fromStdString(message.text_date()));
    });
}

void TEditTextProtocolMessageHandler::handleEditListMessage(const pp::GameserverMessageEditList& message)
{
    ::shared::runLoggingExceptions(lcGameProtocolMessageHandler, "EditList", [&] {
        // An unknown type arrives unset: it must not open a list of type 0.
        if (!message.has_list_type())
            throw std::invalid_argument("Invalid enum value");
        // This runs before the cast below, so receivers get one of the four named kinds. An
        // explicitly sent 0 still passes, unlike an unset type.
        checkListType(message.list_type());
        emit requestEditListDialog(message.edit_identifier(), QString::fromStdString(message.text()),
                                   static_cast<EEditListType>(message.list_type()));
    });
}

void TEditTextProtocolMessageHandler::handleEditGuildMessageMessage(
    const pp::GameserverMessageEditGuildMessage& message)
{
    ::shared::runLoggingExceptions(lcGameProtocolMessageHandler, "EditGuildMessage",
                                   [&] { emit requestEditGuildMessageDialog(QString::fromStdString(message.text())); });
}

} // namespace orvan::game
