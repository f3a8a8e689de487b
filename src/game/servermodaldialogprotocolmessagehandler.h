// The game server's own modal dialogs: a title, a text, answer buttons and an
// optional list of choices. The handler turns the server's request into a
// record for the dialog and sends the player's answer back; the dialog
// itself lives with the game window.
#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace orvan::protobuf::protocol {
class GameserverMessageShowModalDialog;
class GameclientMessageAnswerModalDialog;
} // namespace orvan::protobuf::protocol

namespace orvan::game {

struct TServerModalDialogData
{
    using TEntry = std::pair<std::int32_t, QString>; // (id, label)

    // The id the answer carries for a button or choice index outside the
    // list (also for a dialog without choices).
    static constexpr std::uint32_t noEntryID = 255;

    // The id of the entry at the index, or noEntryID.
    std::uint32_t buttonIDAt(int index) const { return idAt(m_Buttons, index); }
    std::uint32_t choiceIDAt(int index) const { return idAt(m_Choices, index); }

    std::uint32_t m_DialogID = 0;
    QString m_Title;
    QString m_Text;
    std::vector<TEntry> m_Choices;
    std::vector<TEntry> m_Buttons;
    // Ids as the server sent them, not list positions.
    std::int32_t m_DefaultEnterButton = 0;
    std::int32_t m_DefaultEscapeButton = 0;
    bool m_DialogFlag = false;

private:
    static std::uint32_t idAt(const std::vector<TEntry>& entries, int index)
    {
        if (index < 0 || static_cast<std::size_t>(index) >= entries.size())
            return noEntryID;
        return static_cast<std::uint32_t>(entries[static_cast<std::size_t>(index)].first);
    }
};

class TServerModalDialogProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TServerModalDialogProtocolMessageHandler(QObject* pParent = nullptr);
    ~TServerModalDialogProtocolMessageHandler() override;

    // The queue's receiver, connected by member pointer; catches at its
    // border (a failure is logged with the message kind).
    virtual void handleShowModalDialogMessage(orvan::protobuf::protocol::GameserverMessageShowModalDialog message);

    // Sends the three ids as they are.
    void answerModalDialog(std::uint32_t dialogID, std::uint32_t buttonID, std::uint32_t choiceID);

signals:
    void openModalDialog(orvan::game::TServerModalDialogData requestedDialog);
    void sendAnswerModalDialog(const orvan::protobuf::protocol::GameclientMessageAnswerModalDialog& message);
};

} // namespace orvan::game

Q_DECLARE_METATYPE(orvan::game::TServerModalDialogData)
