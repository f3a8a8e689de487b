// The dialog in which the player picks a channel from the list the server
// offered, or names a player for a private conversation; its answer becomes
// a request to open that channel.
#pragma once

#include "chat/chatchannelidentifier.h"
#include "gamewindowbase/dialogcontrollerbase.h"

#include <QStringList>

namespace orvan::gamewindow {

class TOpenChatChannelDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/OpenChatChannelDialog.qml");

    TOpenChatChannelDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);

    void createQmlObject() override;
    const chat::TChatChannelIdentifierList& channels() const { return m_Channels; }
    const QStringList& channelNames() const { return m_ChannelNames; }

public slots:
    void onCancelClicked();
    void onControllerFinished();
    // A row of the list last shown; any other row does nothing.
    void onOpenChannelFromList(int rowIndex);
    void onOpenPrivateChannelTo(QString Recipient);
    virtual void showChannelList(orvan::chat::TChatChannelIdentifierList ChannelList);

signals:
    void requestOpenChanel(std::shared_ptr<orvan::chat::TChatChannelIdentifierBase> pChannelToOpen);

private:
    chat::TChatChannelIdentifierList m_Channels;
    QStringList m_ChannelNames;
};

} // namespace orvan::gamewindow
