/*
 * Translates between the server's modal dialog messages and the client's dialog record. An
 * incoming request is copied field by field into the record, which leaves as a signal once
 * complete. The answer takes the opposite path: three ids are packed into a protocol message and
 * emitted for sending.
 */
#include "game/servermodaldialogprotocolmessagehandler.h"

#include "game/gamelogging.h"
#include "protobuf/protocol/gameclient_social.pb.h"
#include "protobuf/protocol/gameserver_dialogs.pb.h"
#include "protobuf/protocol/types_common.pb.h"
#include "shared/logging/slotborder.h"

namespace orvan::game {

namespace pp = ::orvan::protobuf::protocol;

namespace {

// Keeps the server's order, because the record looks ids up by list position: with ids 7 and 9,
// index 1 gives 9 and index 2 gives noEntryID.
std::vector<TServerModalDialogData::TEntry>
toEntries(const google::protobuf::RepeatedPtrField<pp::LabelValuePair>& pairs)
{
    std::vector<TServerModalDialogData::TEntry> entries;
    entries.reserve(static_cast<std::size_t>(pairs.size()));
    for (const pp::LabelValuePair& pair : pairs)
        entries.emplace_back(static_cast<std::int32_t>(pair.value()), QString::fromStdString(pair.label()));
    return entries;
}

} // namespace

TServerModalDialogProtocolMessageHandler::TServerModalDialogProtocolMessageHandler(QObject* pParent)
    : QObject(pParent)
{
}

TServerModalDialogProtocolMessageHandler::~TServerModalDialogProtocolMessageHandler() = default;

void TServerModalDialogProtocolMessageHandler::handleShowModalDialogMessage(
    pp::GameserverMessageShowModalDialog message)
{
    ::shared::runLoggingExceptions(lcServerModalDialogProtocolMessageHandler, "ShowModalDialog", [&] {
        TServerModalDialogData dialog;
        dialog.m_DialogID = message.dialog_id();
        dialog.m_Title = QString::fromStdString(message.title());
        dialog.m_Text = QString::fromStdString(message.text());
        dialog.m_DefaultEnterButton = static_cast<std::int32_t>(message.default_enter_button());
        dialog.m_DefaultEscapeButton = static_cast<std::int32_t>(message.default_escape_button());
        dialog.m_DialogFlag = message.dialog_flag();
        dialog.m_Buttons = toEntries(message.buttons());
        dialog.m_Choices = toEntries(message.choices());
        // Emitted last, so a failure while filling the record opens no dialog.
        emit openModalDialog(dialog);
    });
}

void TServerModalDialogProtocolMessageHandler::answerModalDialog(std::uint32_t dialogID, std::uint32_t buttonID,
                                                                 std::uint32_t choiceID)
{
    pp::GameclientMessageAnswerModalDialog answer;
    answer.set_dialog_id(dialogID);
    answer.set_button(buttonID);
    answer.set_choice(choiceID);
    // The signal carries a reference to this local message, so a directly connected slot must copy
    // it to keep it beyond the call.
    emit sendAnswerModalDialog(answer);
}

} // namespace orvan::game
