/*
 * Shows the offered channels in a QML dialog and turns the player's answer into a signal.
 * showChannelList stores the identifiers beside their names, and a chosen row is later looked up
 * in that same list. An accepted answer closes the dialog before it emits.
 */
#include "chatui/openchatchanneldialogcontroller.h"

#include "gamewindowbase/gamewindowlogging.h"

#include <exception>

namespace orvan::gamewindow {

TOpenChatChannelDialogController::TOpenChatChannelDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                                                   QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
{
}

void TOpenChatChannelDialogController::createQmlObject()
{
    createQmlObjectFromUrl(QUrl(qmlUrl));
}

void TOpenChatChannelDialogController::showChannelList(orvan::chat::TChatChannelIdentifierList ChannelList)
{
    try {
        // Comes before the list is replaced, so if creation throws, the previous channels and
        // names stay as they were.
        createQmlObject();
        m_Channels = std::move(ChannelList);
        m_ChannelNames.clear();
        // A null identifier still gets an empty name, which keeps row numbers equal to indexes in
        // m_Channels.
        for (const auto& pIdentifier : m_Channels)
            m_ChannelNames << (pIdentifier ? pIdentifier->getDisplayName() : QString());
        if (QQuickItem* pItem = dialogItem())
            pItem->setProperty("channelsModel", m_ChannelNames);
        show();
    } catch (const std::exception& exception) {
        qCCritical(lcOpenChatChannelDialog) << "Showing the channel list failed:" << exception.what();
    }
}

void TOpenChatChannelDialogController::onOpenChannelFromList(int rowIndex)
{
    answer("opening a listed channel", [&] {
        // With three channels, rows 0 to 2 pass; -1 and 3 are logged and leave the dialog open.
        if (rowIndex < 0 || rowIndex >= static_cast<int>(m_Channels.size())) {
            qCDebug(lcOpenChatChannelDialog) << "No channel at row" << rowIndex;
            return;
        }
        close();
        emit requestOpenChanel(m_Channels[static_cast<std::size_t>(rowIndex)]);
    });
}

void TOpenChatChannelDialogController::onOpenPrivateChannelTo(QString Recipient)
{
    answer("opening a private channel", [&] {
        close();
        emit requestOpenChanel(chat::TMessageToChatChannelIdentifier::create(Recipient));
    });
}

void TOpenChatChannelDialogController::onCancelClicked()
{
    answer("cancelling the channel choice", [&] {
        close();
        emit abort();
    });
}

void TOpenChatChannelDialogController::onControllerFinished()
{
    // Only the QML object goes; the channel list stays until the next showChannelList, which
    // creates the object anew.
    destroyQmlObject();
}

} // namespace orvan::gamewindow
