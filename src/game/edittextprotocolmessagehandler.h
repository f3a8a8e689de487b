// The session's handler of the edit-text messages: books, letters, signs,
// house lists and the guild message reach the edit-text dialog as request
// signals, and the dialog's edited text goes back as the request of the
// dialog's kind.
#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace shared {
class IClockService;
}

namespace orvan::protobuf::protocol {
class GameclientMessageEditGuildMessage;
class GameclientMessageEditList;
class GameclientMessageEditText;
class GameserverMessageEditGuildMessage;
class GameserverMessageEditList;
class GameserverMessageEditText;
} // namespace orvan::protobuf::protocol

namespace orvan::appearances {
class TAppearanceInstanceFactory;
class TObjectAppearanceInstance;
} // namespace orvan::appearances

namespace orvan::game {

using TEditIdentifier = std::uint32_t;

// The protocol's list kinds.
enum EEditListType : std::int32_t {
    LIST_TYPE_UNKNOWN = 0,
    LIST_TYPE_HOUSE_GUESTS = 1,
    LIST_TYPE_HOUSE_SUBOWNERS = 2,
    LIST_TYPE_NAME_DOOR = 3,
};

class TEditTextProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TEditTextProtocolMessageHandler(std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory,
                                    std::shared_ptr<::shared::IClockService> pClock, QObject* pParent = nullptr);
    ~TEditTextProtocolMessageHandler() override;

    // The dialog's edited text, as the request of the dialog's kind.
    void emitSendEditText(TEditIdentifier editIdentifier, const QString& text);
    // A list type outside 0..3 throws std::invalid_argument "Invalid enum
    // value".
    void emitSendEditList(TEditIdentifier editIdentifier, const QString& text, EEditListType listType);
    void emitSendEditGuildMessage(const QString& text);

signals:
    void sendEditText(const orvan::protobuf::protocol::GameclientMessageEditText& message);
    void sendEditList(const orvan::protobuf::protocol::GameclientMessageEditList& message);
    void sendEditGuildMessage(const orvan::protobuf::protocol::GameclientMessageEditGuildMessage& message);
    void requestEditTextDialog(orvan::game::TEditIdentifier EditIdentifier, QString Text, size_t MaximumTextLength,
                               std::shared_ptr<orvan::appearances::TObjectAppearanceInstance> pAppearanceInstance,
                               QString TextAuthor, bool RecentlyTraded, QString TextDate);
    void requestEditListDialog(orvan::game::TEditIdentifier EditIdentifier, QString Text,
                               orvan::game::EEditListType EditListType);
    void requestEditGuildMessageDialog(QString Text);

public slots:
    // Each catches at its border and logs a failure with the message kind; a
    // list type that is missing or unknown opens nothing.
    void handleEditTextMessage(const orvan::protobuf::protocol::GameserverMessageEditText& message);
    void handleEditListMessage(const orvan::protobuf::protocol::GameserverMessageEditList& message);
    void handleEditGuildMessageMessage(const orvan::protobuf::protocol::GameserverMessageEditGuildMessage& message);

private:
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
    std::shared_ptr<::shared::IClockService> m_pClock;
};

} // namespace orvan::game

Q_DECLARE_METATYPE(orvan::game::EEditListType)
