// The list model behind one chat output of the console: the rows of one
// chat channel as rich text, newest first, with their laid-out sizes, a
// selection that can span rows, clicks on lines turned into game actions or
// a context menu, and the hint to scroll to the newest line.
#pragma once

#include "chat/chatchannelline.h"
#include "chat/chatentry.h"

#include <QAbstractListModel>
#include <QFont>
#include <QSize>

#include <memory>
#include <vector>

class QTextDocument;

namespace orvan::chat {
class TChatChannel;
class TChatChannelIdentifierBase;
} // namespace orvan::chat
namespace orvan::config {
class TClientOptions;
}
namespace orvan::game {
class IGameSession;
}
namespace orvan::input {
class IGameAction;
class TMouseInputToGameActionMapper;
} // namespace orvan::input

namespace orvan::gamewindow {

// Where the delegate draws a tutorial marker: over the keyword link at
// startIndex in the row's text.
class TChatTutorialMarkerRenderInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int tutorialMarkerID READ tutorialMarkerID CONSTANT)
    Q_PROPERTY(int startIndex READ startIndex CONSTANT)
    Q_PROPERTY(int length READ length CONSTANT)

public:
    TChatTutorialMarkerRenderInfo(int markerId, int startIndex, int length)
        : m_MarkerId(markerId)
        , m_StartIndex(startIndex)
        , m_Length(length)
    {
    }
    int tutorialMarkerID() const { return m_MarkerId; }
    int startIndex() const { return m_StartIndex; }
    int length() const { return m_Length; }

private:
    int m_MarkerId;
    int m_StartIndex;
    int m_Length;
};

// One row: the channel's line with its selection (the three cached values:
// start, end, the fixed end of a drag) and its size hint in the two position
// marks, -1 until laid out.
using TChatChannelRow = chat::TChatChannelLine;

// Fills the row from the entry: escaped prefix and text, no selection, the
// size to be laid out again.
void formatChatChannelRow(TChatChannelRow& row, const chat::TChatEntry& entry, bool showTimestamp,
                          bool showTimestampSeconds, bool showLevel);

class TChatChannelController : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool canSubscribeToServerLog READ canSubscribeToServerLog NOTIFY chatChannelPropertyChanged)
    Q_PROPERTY(bool isSubscribedToServerLog READ isSubscribedToServerLog NOTIFY chatChannelPropertyChanged)
    Q_PROPERTY(bool writesToLocalChat READ writesToLocalChat NOTIFY chatChannelPropertyChanged)
    Q_PROPERTY(bool canBeClosed READ canBeClosed NOTIFY chatChannelPropertyChanged)
    Q_PROPERTY(QString channelName READ channelName NOTIFY chatChannelChanged)

public:
    enum ERole {
        ChatTextRole = Qt::UserRole + 1,
        SelectionStartIndexRole,
        SelectionEndIndexRole,
        TutorialMarkerRole,
    };

    TChatChannelController(std::shared_ptr<config::TClientOptions> pClientOptions,
                           std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper, bool isSecondary,
                           QObject* pParent = nullptr);
    ~TChatChannelController() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setChatChannel(std::shared_ptr<chat::TChatChannel> pChannel);
    std::shared_ptr<chat::TChatChannel> chatChannel() const { return m_pChannel; }
    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    bool hasSelection() const;
    void copySelectedText();
    QString selectedText() const;
    QString allRowsPlainText() const;
    const std::vector<TChatChannelRow>& rows() const { return m_Rows; }

    bool canSubscribeToServerLog() const;
    bool isSubscribedToServerLog() const;
    bool writesToLocalChat() const;
    bool canBeClosed() const { return canSubscribeToServerLog(); }
    QString channelName() const;

    Q_INVOKABLE void startNewSelection(int EntryIndex, int CursorPosition);
    Q_INVOKABLE void updateSelection(int EntryIndex, int CursorPosition);
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void selectTextPassage(int EntryIndex, int PassageStart, int PassageEnd);
    Q_INVOKABLE void setChatWidth(int NewWidth);
    Q_INVOKABLE void setChatFont(const QFont& NewFont);
    Q_INVOKABLE void setAutoScrollToEnd(bool AutoScroll);
    Q_INVOKABLE void setSubscribeToServerLog(bool Subscribe);
    Q_INVOKABLE void closeChannel();
    Q_INVOKABLE void onChannelClicked(int EntryId, int MouseButtonRaw, int KeyboardModifiersRaw);

public slots:
    void onChatChannelControllerOptionsChanged();
    void onEntryFormatChanged(bool ShowTimestamp, bool ShowTimestampSeconds, bool ShowLevel);
    void onIdRangeChanged(orvan::chat::TChatEntryID FirstId, orvan::chat::TChatEntryID AfterLastId);

signals:
    void scrollViewToEnd();
    void chatChannelPropertyChanged();
    void chatChannelChanged();
    void requestCloseChannel(std::shared_ptr<orvan::chat::TChatChannelIdentifierBase> pChannelToClose);
    void requestSubscribeToServerLog(bool Subscribe,
                                     std::shared_ptr<orvan::chat::TChatChannelIdentifierBase> pChannelToClose);
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

private:
    bool isRow(int row) const { return row >= 0 && row < static_cast<int>(m_Rows.size()); }
    void clearRows();
    TChatChannelRow makeRow(chat::TChatEntryID id) const;
    void layOut(QTextDocument& document, const QString& html) const;
    QSize sizeHintOf(const TChatChannelRow& row) const;
    QVariant tutorialMarkerOf(const TChatChannelRow& row) const;
    QString plainTextOf(const TChatChannelRow& row) const;
    void reportRoles(int first, int last, const QVector<int>& roles);
    void maybeScrollToEnd();

    // The row caches kept mutable: data() lays out on demand.
    mutable std::vector<TChatChannelRow> m_Rows;
    std::shared_ptr<chat::TChatChannel> m_pChannel;
    std::vector<QMetaObject::Connection> m_ChannelConnections;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseMapper;
    bool m_bIsSecondary;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    bool m_bShowTimestamp = false;
    bool m_bShowTimestampSeconds = false;
    bool m_bShowLevel = false;
    int m_HighestSelectedRow = 0;
    int m_LowestSelectedRow = 0;
    int m_CursorRow = 0;
    int m_ChatWidth = 0;
    QFont m_ChatFont;
    bool m_bAutoScrollToEnd = true;
};

} // namespace orvan::gamewindow
