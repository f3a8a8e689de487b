// The edit-text handler's requests: each of the dialog's three kinds goes out
// as its own message, checked against bytes written by hand.
#include "game/edittextprotocolmessagehandler.h"

#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_objects.pb.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvan::game {
namespace {

namespace pp = ::orvan::protobuf::protocol;

struct TSent
{
    std::string kind;
    QByteArray bytes;
};

// Gives the exact wire bytes of a message. Comparing these instead of getters also shows whether a
// field holding zero or an empty text was written, since a getter returns the same value for a
// field that was left out.
template <class TMessage>
QByteArray bytesOf(const TMessage& message)
{
    return QByteArray::fromStdString(message.SerializeAsString());
}

// Listens to all three signals of one handler and puts every message into a single list together
// with the signal it came from. A request sent through the wrong signal, or sent twice, therefore
// shows up as a wrong kind or a wrong count.
class EditTextRequests : public ::testing::Test
{
protected:
    EditTextRequests()
    {
        QObject::connect(&m_Handler, &TEditTextProtocolMessageHandler::sendEditText,
                         [this](const pp::GameclientMessageEditText& m) {
                             m_Sent.push_back({"EditText", bytesOf(m)});
                         });
        QObject::connect(&m_Handler, &TEditTextProtocolMessageHandler::sendEditList,
                         [this](const pp::GameclientMessageEditList& m) {
                             m_Sent.push_back({"EditList", bytesOf(m)});
                         });
        QObject::connect(&m_Handler, &TEditTextProtocolMessageHandler::sendEditGuildMessage,
                         [this](const pp::GameclientMessageEditGuildMessage& m) {
                             m_Sent.push_back({"EditGuildMessage", bytesOf(m)});
                         });
    }

    TEditTextProtocolMessageHandler m_Handler{nullptr, nullptr};
    std::vector<TSent> m_Sent;
};

TEST_F(EditTextRequests, EachKindSendsItsFieldsAsWritten)
{
    // Each hex string is tag, value, tag, value. In the first row 08 opens field 1, and 300
    // becomes ac 02: the low seven bits 0x2c with the continuation bit, then 2. 12 opens field 2,
    // 05 is its length, and the capital U with umlaut takes two of those five bytes, c3 9c.
    const struct
    {
        const char* what;
        std::function<void(TEditTextProtocolMessageHandler&)> send;
        const char* kind;
        const char* hex;
    } cases[] = {
        // 1 identifier (varint 300), 2 text (UTF-8).
        {"a book", [](auto& h) { h.emitSendEditText(300, QStringLiteral("\u00dcber")); }, "EditText",
         "08ac021205c39c626572"},
        // Empty fields are still written.
        {"an empty sign", [](auto& h) { h.emitSendEditText(0, QString()); }, "EditText", "08001200"},
        // 1 list type, 2 identifier, 3 text.
        {"a subowner list",
         [](auto& h) { h.emitSendEditList(7, QStringLiteral("Ann\nBo"), LIST_TYPE_HOUSE_SUBOWNERS); }, "EditList",
         "080210071a06416e6e0a426f"},
        {"a list of unknown kind", [](auto& h) { h.emitSendEditList(7, QStringLiteral("x"), LIST_TYPE_UNKNOWN); },
         "EditList", "080010071a0178"},
        // 1 text.
        {"the guild message", [](auto& h) { h.emitSendEditGuildMessage(QStringLiteral("Hi")); }, "EditGuildMessage",
         "0a024869"},
    };
    for (const auto& c : cases) {
        m_Sent.clear();
        c.send(m_Handler);
        // Stops here on a wrong count, because the next lines index the first entry.
        ASSERT_EQ(m_Sent.size(), 1u) << c.what;
        EXPECT_EQ(m_Sent[0].kind, c.kind) << c.what;
        EXPECT_EQ(m_Sent[0].bytes.toHex().toStdString(), c.hex) << c.what;
    }
}

TEST_F(EditTextRequests, AListTypeOutsideTheProtocolThrowsAndSendsNothing)
{
    // The rows above send types 0 and 2; these two values lie outside the range on either side.
    // The cast is needed because the enumeration has no name for them.
    for (const std::int32_t type : {-1, 4}) {
        EXPECT_THROW(m_Handler.emitSendEditList(7, QStringLiteral("x"), static_cast<EEditListType>(type)),
                     std::invalid_argument)
            << type;
    }
    // Looked at after both throws, so the type has to be refused before any signal goes out.
    EXPECT_TRUE(m_Sent.empty());
}

} // namespace
} // namespace orvan::game
