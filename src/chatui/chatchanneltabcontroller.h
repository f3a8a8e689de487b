// The chat console's tab bar: one tab per open channel of the session's
// channel storage, in the order the player drags them into, with the
// current tab, the flashing and unread marks of tabs that received lines
// and the marks of the two scroll buttons over tabs scrolled out of view.
#pragma once

#include "chat/chatchannelidentifier.h"

#include <QAbstractListModel>
#include <QTimer>

#include <memory>
#include <vector>

namespace orvan::chat {
class TChatChannelStorage;
}

namespace orvan::gamewindow {

// The scoped enum does not convert to unsigned by itself, so code that hands a mark to the
// unsigned properties leftButtonHighlight and rightButtonHighlight has to cast it.
enum class EChatChannelTabHighlight : unsigned {
    NONE = 0,
    CURRENT = 1,
    FLASH_NEW_ENTRY = 2,
    NEW_ENTRY = 3,
};

// One tab of the bar: a channel's identifier together with its mark. It is a QObject of its own so
// that it can run a flash timer and report a changed mark by itself.
class TChatChannelTabRenderInfo : public QObject
{
    Q_OBJECT

public:
    static constexpr int flashMilliseconds = 1000;

    explicit TChatChannelTabRenderInfo(chat::TChatChannelIdentifierPtr pIdentifier);

    const chat::TChatChannelIdentifierPtr& identifier() const { return m_pIdentifier; }
    EChatChannelTabHighlight highlight() const { return m_Highlight; }
    // A current tab keeps CURRENT against new lines and loses it only to
    // NONE; a background tab keeps its unread mark until it becomes current.
    void setHighlight(EChatChannelTabHighlight highlight);
    // NONE whatever the mark was, the flash stopped; reported either way.
    void clearHighlight();

signals:
    // Names the channel and not a row, because moveTab can change rows at any time. The receiver
    // finds the present row with indexOfIdentifier.
    void tabHighlightChanged(std::shared_ptr<orvan::chat::TChatChannelIdentifierBase> pIdentifiere);

private slots:
    void onFlashTimerTimeout();

private:
    void changeHighlight(EChatChannelTabHighlight highlight);

    chat::TChatChannelIdentifierPtr m_pIdentifier;
    EChatChannelTabHighlight m_Highlight = EChatChannelTabHighlight::NONE;
    QTimer m_FlashTimer;
};

// The model's row number is the index into m_Tabs, and m_CurrentRowId counts the same way, so
// whatever inserts, removes or moves a tab has to keep the two in step.
class TChatChannelTabController : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int currentRowId READ currentRowId NOTIFY currentRowIdChanged)
    Q_PROPERTY(unsigned leftButtonHighlight READ leftButtonHighlight NOTIFY leftButtonHighlightChanged)
    Q_PROPERTY(unsigned rightButtonHighlight READ rightButtonHighlight NOTIFY rightButtonHighlightChanged)

public:
    // Starts above Qt::UserRole, since the numbers below it belong to Qt's own roles.
    enum ERole {
        ChannelNameRole = Qt::UserRole + 1,
        TabHighlightRole,
    };

    explicit TChatChannelTabController(QObject* pParent = nullptr);
    ~TChatChannelTabController() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // TChatController passes null here to detach the bar from a session before it links the next
    // one.
    void setChatChannelStorage(std::shared_ptr<chat::TChatChannelStorage> pStorage);
    int indexOfIdentifier(const chat::TChatChannelIdentifierPtr& pIdentifier) const;
    chat::TChatChannelIdentifierPtr identifierAt(int row) const;
    // Switched off by TChatController at a change of session and on again when its activation
    // timer fires.
    void setNewTabActivation(bool activation);
    void clearTabHighlight(int row);

    int currentRowId() const { return m_CurrentRowId; }
    chat::TChatChannelIdentifierPtr currentIdentifier() const { return identifierAt(m_CurrentRowId); }
    unsigned leftButtonHighlight() const;
    unsigned rightButtonHighlight() const;
    EChatChannelTabHighlight highlightAt(int row) const;

    // QML hands over plain integers; chatChannelTabClicked passes the click on with Qt's own
    // types.
    Q_INVOKABLE void onChannelTabClicked(int RowId, int MouseButtonRaw, int KeyboardModifiersRaw);
    Q_INVOKABLE void setNumberOfHiddenTabs(uint HiddenLeft, uint HiddenRight);
    Q_INVOKABLE void moveTab(int SourceIndex, int TargetIndex);

public slots:
    void onAddNewChatChannelTab(std::shared_ptr<orvan::chat::TChatChannelIdentifierBase> pIdentifier);
    void onChatChannelReopend(std::shared_ptr<orvan::chat::TChatChannelIdentifierBase> pIdentifier);
    void onMakeChannelWithRowIdCurrent(int RowId);
    void onMakeNextChannelCurrent();
    void onMakePreviousChannelCurrent();
    void
    onMakeChannelWithChatChannelIdentifierCurrent(std::shared_ptr<orvan::chat::TChatChannelIdentifierBase> pIdentifier);
    void onChatChannelRemoved(std::shared_ptr<orvan::chat::TChatChannelIdentifierBase> pIdentifier);
    void onEntryAddedToChatChannel(std::shared_ptr<orvan::chat::TChatChannelIdentifierBase> pIdentifier);
    void onTabHighlightChanged(std::shared_ptr<orvan::chat::TChatChannelIdentifierBase> pIdentifier);

signals:
    void currentRowIdChanged();
    void leftButtonHighlightChanged();
    void rightButtonHighlightChanged();
    // Receivers must allow for a null identifier; TChatController then shows no channel in its
    // primary view.
    void currentChatChannelChanged(std::shared_ptr<orvan::chat::TChatChannelIdentifierBase> pIdentifier);
    void chatChannelTabClicked(std::shared_ptr<orvan::chat::TChatChannelIdentifierBase> pIdentifier,
                               Qt::MouseButton MouseButton, Qt::KeyboardModifiers KeyboardModifiers);

private:
    std::shared_ptr<TChatChannelTabRenderInfo> makeTab(const chat::TChatChannelIdentifierPtr& pIdentifier);
    unsigned buttonHighlight(int first, int afterLast) const;
    // With three tabs 0 to 2 pass while -1 and 3 fail; with no tabs nothing passes. The cast keeps
    // the comparison between signed numbers.
    bool isRow(int row) const { return row >= 0 && row < static_cast<int>(m_Tabs.size()); }

    std::vector<std::shared_ptr<TChatChannelTabRenderInfo>> m_Tabs;
    std::shared_ptr<chat::TChatChannelStorage> m_pStorage;
    // A QMetaObject::Connection does not disconnect when it is destroyed, so the handles are kept
    // to cut the links to one storage explicitly.
    std::vector<QMetaObject::Connection> m_StorageConnections;
    // -1 means no current tab; isRow rejects it like any other row outside the list.
    int m_CurrentRowId = -1;
    unsigned m_HiddenLeft = 0;
    unsigned m_HiddenRight = 0;
    bool m_bNewTabActivation = false;
};

} // namespace orvan::gamewindow
