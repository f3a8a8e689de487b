/*
 * Presents the open chat channels as a list model of tabs, tracks which one is current and marks
 * tabs with unseen entries. Storage signals add or remove tabs, reselect one or make it flash.
 * Each tab applies its own highlight rules and reports a change by identifier; the controller
 * looks up the row and forwards the change to the views and to the buttons for hidden tabs.
 * Selection goes through onMakeChannelWithRowIdCurrent, which moves the CURRENT mark and announces
 * the channel. Row numbers shift when tabs are moved or removed, so m_CurrentRowId must be brought
 * back in step each time.
 */
#include "chatui/chatchanneltabcontroller.h"

#include "chatsession/chatchannel.h"
#include "chatsession/chatchannelstorage.h"
#include "gamewindowbase/gamewindowlogging.h"

namespace orvan::gamewindow {

using H = EChatChannelTabHighlight;

TChatChannelTabRenderInfo::TChatChannelTabRenderInfo(chat::TChatChannelIdentifierPtr pIdentifier)
    : m_pIdentifier(std::move(pIdentifier))
{
    // Single shot: one flash ends in one timeout, and a further entry starts the timer anew.
    m_FlashTimer.setSingleShot(true);
    m_FlashTimer.setInterval(flashMilliseconds);
    connect(&m_FlashTimer, &QTimer::timeout, this, &TChatChannelTabRenderInfo::onFlashTimerTimeout);
}

// Requests are ranked, not simply stored. CURRENT always wins, a current tab gives way only to
// NONE, and NONE is ignored on a tab that isn't current, so an unseen mark survives it. For
// example, a tab at NEW_ENTRY stays there on NONE, while one at CURRENT stays there on
// FLASH_NEW_ENTRY.
void TChatChannelTabRenderInfo::setHighlight(EChatChannelTabHighlight highlight)
{
    EChatChannelTabHighlight next = m_Highlight;
    if (highlight == H::CURRENT)
        next = H::CURRENT;
    else if (m_Highlight == H::CURRENT)
        next = highlight == H::NONE ? H::NONE : H::CURRENT;
    else if (highlight != H::NONE)
        next = highlight;

    if (next != m_Highlight) {
        // Any real change ends a running flash, so a late timeout can't put NEW_ENTRY on a tab
        // that has since been current and was left again.
        m_FlashTimer.stop();
        m_Highlight = next;
        emit tabHighlightChanged(m_pIdentifier);
    }
    // Runs even if the highlight didn't change: another entry during a flash restarts the
    // interval, so the flash lasts its full time after the latest entry. On a current tab the
    // timer runs too, but its timeout does nothing.
    if (highlight == H::FLASH_NEW_ENTRY)
        m_FlashTimer.start();
}

// Forces NONE past the ranking in setHighlight, which would ignore NONE here. It signals even if
// the tab was already at NONE.
void TChatChannelTabRenderInfo::clearHighlight()
{
    m_FlashTimer.stop();
    m_Highlight = H::NONE;
    emit tabHighlightChanged(m_pIdentifier);
}

void TChatChannelTabRenderInfo::changeHighlight(EChatChannelTabHighlight highlight)
{
    if (highlight == m_Highlight)
        return;
    m_Highlight = highlight;
    emit tabHighlightChanged(m_pIdentifier);
}

// A flash settles into the steady NEW_ENTRY mark, which stays until the tab becomes current or is
// cleared.
void TChatChannelTabRenderInfo::onFlashTimerTimeout()
{
    if (m_Highlight != H::CURRENT)
        changeHighlight(H::NEW_ENTRY);
}

TChatChannelTabController::TChatChannelTabController(QObject* pParent)
    : QAbstractListModel(pParent)
{
    // Queued connections need these signal argument types registered with Qt's meta-type system.
    qRegisterMetaType<Qt::MouseButton>("Qt::MouseButton");
    qRegisterMetaType<Qt::KeyboardModifiers>("Qt::KeyboardModifiers");
    chat::registerChatChannelMetaTypes();
}

TChatChannelTabController::~TChatChannelTabController()
{
    for (const auto& connection : m_StorageConnections)
        disconnect(connection);
}

int TChatChannelTabController::rowCount(const QModelIndex& parent) const
{
    // A flat list: a valid parent is a tab, and tabs have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_Tabs.size());
}

QVariant TChatChannelTabController::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !isRow(index.row()))
        return {};
    const auto& pTab = m_Tabs[static_cast<std::size_t>(index.row())];
    switch (role) {
    case ChannelNameRole:
        return pTab->identifier() ? pTab->identifier()->getDisplayName() : QString();
    case TabHighlightRole:
        return static_cast<unsigned>(pTab->highlight());
    default:
        return {};
    }
}

QHash<int, QByteArray> TChatChannelTabController::roleNames() const
{
    return {{ChannelNameRole, "channelName"}, {TabHighlightRole, "tabHighlight"}};
}

// The tab reports changes by identifier rather than row, so its connection stays right when rows
// shift.
std::shared_ptr<TChatChannelTabRenderInfo>
TChatChannelTabController::makeTab(const chat::TChatChannelIdentifierPtr& pIdentifier)
{
    auto pTab = std::make_shared<TChatChannelTabRenderInfo>(pIdentifier);
    connect(pTab.get(), &TChatChannelTabRenderInfo::tabHighlightChanged, this,
            &TChatChannelTabController::onTabHighlightChanged);
    return pTab;
}

// Replaces the whole tab list. A null storage leaves the model empty with no current channel.
void TChatChannelTabController::setChatChannelStorage(std::shared_ptr<chat::TChatChannelStorage> pStorage)
{
    for (const auto& connection : m_StorageConnections)
        disconnect(connection);
    m_StorageConnections.clear();
    m_pStorage.reset();

    // Announces that there is no current channel before the rows go, so listeners let go of the
    // old one first.
    onMakeChannelWithRowIdCurrent(-1);
    // The guard matters: an empty list would give the invalid row range 0 to -1. The insertion
    // below is guarded for the same reason.
    if (!m_Tabs.empty()) {
        beginRemoveRows(QModelIndex(), 0, static_cast<int>(m_Tabs.size()) - 1);
        m_Tabs.clear();
        endRemoveRows();
    }

    if (!pStorage)
        return;
    m_pStorage = std::move(pStorage);
    const chat::TChatChannelIdentifierList identifiers = m_pStorage->getChannelIdentifiers();
    if (!identifiers.empty()) {
        beginInsertRows(QModelIndex(), 0, static_cast<int>(identifiers.size()) - 1);
        for (const auto& pIdentifier : identifiers)
            m_Tabs.push_back(makeTab(pIdentifier));
        endInsertRows();
        // Selected only after endInsertRows, when views already know the row that is announced.
        onMakeChannelWithRowIdCurrent(0);
    }
    chat::TChatChannelStorage* pRaw = m_pStorage.get();
    // The handles are kept so that a later storage change or the destructor can cut exactly these
    // connections.
    m_StorageConnections = {
        connect(pRaw, &chat::TChatChannelStorage::newChatChannelOpened, this,
                &TChatChannelTabController::onAddNewChatChannelTab),
        connect(pRaw, &chat::TChatChannelStorage::chatChannelReopend, this,
                &TChatChannelTabController::onChatChannelReopend),
        connect(pRaw, &chat::TChatChannelStorage::chatChannelRemoved, this,
                &TChatChannelTabController::onChatChannelRemoved),
        connect(pRaw, &chat::TChatChannelStorage::entryAddedToChatChannel, this,
                &TChatChannelTabController::onEntryAddedToChatChannel),
    };
}

// Compares with isEqual, not by pointer, so a separate identifier object for the same channel
// finds its tab. Returns the first match, or -1 for a null or unknown identifier.
int TChatChannelTabController::indexOfIdentifier(const chat::TChatChannelIdentifierPtr& pIdentifier) const
{
    if (!pIdentifier)
        return -1;
    for (std::size_t row = 0; row < m_Tabs.size(); ++row) {
        const auto& pTabIdentifier = m_Tabs[row]->identifier();
        if (pTabIdentifier && pTabIdentifier->isEqual(*pIdentifier))
            return static_cast<int>(row);
    }
    return -1;
}

chat::TChatChannelIdentifierPtr TChatChannelTabController::identifierAt(int row) const
{
    return isRow(row) ? m_Tabs[static_cast<std::size_t>(row)]->identifier() : nullptr;
}

void TChatChannelTabController::setNewTabActivation(bool activation)
{
    m_bNewTabActivation = activation;
}

// The current tab is skipped because clearHighlight would take its CURRENT mark away.
void TChatChannelTabController::clearTabHighlight(int row)
{
    if (!isRow(row)) {
        qCDebug(lcChatChannelTabs) << "No tab to clear at row" << row;
        return;
    }
    auto& pTab = m_Tabs[static_cast<std::size_t>(row)];
    if (pTab->highlight() == H::CURRENT)
        return;
    pTab->clearHighlight();
}

EChatChannelTabHighlight TChatChannelTabController::highlightAt(int row) const
{
    return isRow(row) ? m_Tabs[static_cast<std::size_t>(row)]->highlight() : H::NONE;
}

// Sums up the rows from first up to but not including afterLast. One flashing tab decides the
// result at once; otherwise NEW_ENTRY beats NONE, and CURRENT counts as nothing new. Rows outside
// the list read as NONE, so hidden counts larger than the present tab count do no harm.
unsigned TChatChannelTabController::buttonHighlight(int first, int afterLast) const
{
    bool anyNew = false;
    for (int row = first; row < afterLast; ++row) {
        const H highlight = highlightAt(row);
        if (highlight == H::FLASH_NEW_ENTRY)
            return static_cast<unsigned>(H::FLASH_NEW_ENTRY);
        anyNew = anyNew || highlight == H::NEW_ENTRY;
    }
    return static_cast<unsigned>(anyNew ? H::NEW_ENTRY : H::NONE);
}

unsigned TChatChannelTabController::leftButtonHighlight() const
{
    return buttonHighlight(0, static_cast<int>(m_HiddenLeft));
}

unsigned TChatChannelTabController::rightButtonHighlight() const
{
    const int count = static_cast<int>(m_Tabs.size());
    // With 10 tabs and 3 hidden on the right, this covers rows 7, 8 and 9.
    return buttonHighlight(count - static_cast<int>(m_HiddenRight), count);
}

void TChatChannelTabController::onChannelTabClicked(int RowId, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    if (!isRow(RowId)) {
        qCDebug(lcChatChannelTabs) << "Click on a tab outside the tabs:" << RowId;
        return;
    }
    emit chatChannelTabClicked(identifierAt(RowId), static_cast<Qt::MouseButton>(MouseButtonRaw),
                               Qt::KeyboardModifiers(KeyboardModifiersRaw));
}

void TChatChannelTabController::setNumberOfHiddenTabs(uint HiddenLeft, uint HiddenRight)
{
    const auto count = static_cast<unsigned>(m_Tabs.size());
    // Each side is limited to the tab count on its own, and a button is signalled only if its
    // count changed.
    const unsigned left = std::min(HiddenLeft, count);
    const unsigned right = std::min(HiddenRight, count);
    if (left != m_HiddenLeft) {
        m_HiddenLeft = left;
        emit leftButtonHighlightChanged();
    }
    if (right != m_HiddenRight) {
        m_HiddenRight = right;
        emit rightButtonHighlightChanged();
    }
}

void TChatChannelTabController::moveTab(int SourceIndex, int TargetIndex)
{
    if (!isRow(SourceIndex) || !isRow(TargetIndex)) {
        qCDebug(lcChatChannelTabs) << "Tab move outside the tabs:" << SourceIndex << "to" << TargetIndex;
        return;
    }
    if (SourceIndex == TargetIndex)
        return;
    // Qt counts the destination before the row is taken out, so a move down must name the row
    // after the target. Moving row 1 to 3 passes 4, while moving 3 to 1 passes 1.
    const int destination = TargetIndex > SourceIndex ? TargetIndex + 1 : TargetIndex;
    beginMoveRows(QModelIndex(), SourceIndex, SourceIndex, QModelIndex(), destination);
    auto pTab = m_Tabs[static_cast<std::size_t>(SourceIndex)];
    m_Tabs.erase(m_Tabs.begin() + SourceIndex);
    // The erase has already closed the gap, so TargetIndex is the final position in both
    // directions.
    m_Tabs.insert(m_Tabs.begin() + TargetIndex, pTab);
    endMoveRows();
    // The current row number now names another tab: find the current one
    // again before the moved tab becomes current.
    for (std::size_t row = 0; row < m_Tabs.size(); ++row)
        if (m_Tabs[row]->highlight() == H::CURRENT)
            m_CurrentRowId = static_cast<int>(row);
    // The moved tab becomes current, whichever tab was current before.
    onMakeChannelWithRowIdCurrent(TargetIndex);
}

void TChatChannelTabController::onAddNewChatChannelTab(
    std::shared_ptr<orvan::chat::TChatChannelIdentifierBase> pIdentifier)
{
    if (!pIdentifier)
        return;
    const int row = static_cast<int>(m_Tabs.size());
    beginInsertRows(QModelIndex(), row, row);
    m_Tabs.push_back(makeTab(pIdentifier));
    endInsertRows();

    // A channel the storage can't find counts as wanting focus; only a known one can decline it.
    bool wantsFocus = true;
    if (m_pStorage) {
        const auto pChannel = m_pStorage->findChannel(pIdentifier);
        wantsFocus = !pChannel || pChannel->isActivatedOnOpen();
    }
    if (m_bNewTabActivation && wantsFocus)
        onMakeChannelWithRowIdCurrent(row);
}

// Unlike a new tab, a reopened one is selected regardless of m_bNewTabActivation; only the channel
// itself can decline.
void TChatChannelTabController::onChatChannelReopend(
    std::shared_ptr<orvan::chat::TChatChannelIdentifierBase> pIdentifier)
{
    if (m_pStorage) {
        const auto pChannel = m_pStorage->findChannel(pIdentifier);
        if (pChannel && !pChannel->isActivatedOnOpen())
            return;
    }
    const int row = indexOfIdentifier(pIdentifier);
    if (row >= 0)
        onMakeChannelWithRowIdCurrent(row);
}

// A row outside the list means no current channel, announced with a null identifier. Both signals
// go out even if the row is unchanged.
void TChatChannelTabController::onMakeChannelWithRowIdCurrent(int RowId)
{
    if (!isRow(RowId)) {
        m_CurrentRowId = -1;
    } else {
        // The old tab is released first, since NONE is the only request that ends CURRENT. If it
        // is the same row, it passes through NONE and ends at CURRENT again.
        if (isRow(m_CurrentRowId))
            m_Tabs[static_cast<std::size_t>(m_CurrentRowId)]->setHighlight(H::NONE);
        m_CurrentRowId = RowId;
        m_Tabs[static_cast<std::size_t>(RowId)]->setHighlight(H::CURRENT);
    }
    emit currentRowIdChanged();
    emit currentChatChannelChanged(identifierAt(m_CurrentRowId));
}

void TChatChannelTabController::onMakeNextChannelCurrent()
{
    const int count = static_cast<int>(m_Tabs.size());
    if (m_CurrentRowId < 0 || count == 0)
        return;
    onMakeChannelWithRowIdCurrent((m_CurrentRowId + 1) % count);
}

void TChatChannelTabController::onMakePreviousChannelCurrent()
{
    const int count = static_cast<int>(m_Tabs.size());
    if (m_CurrentRowId < 0 || count == 0)
        return;
    // Adding count keeps the remainder from going negative: from row 0 of 4 tabs, (0 + 4 - 1) % 4
    // gives 3.
    onMakeChannelWithRowIdCurrent((m_CurrentRowId + count - 1) % count);
}

void TChatChannelTabController::onMakeChannelWithChatChannelIdentifierCurrent(
    std::shared_ptr<orvan::chat::TChatChannelIdentifierBase> pIdentifier)
{
    const int row = indexOfIdentifier(pIdentifier);
    if (row >= 0)
        onMakeChannelWithRowIdCurrent(row);
}

void TChatChannelTabController::onChatChannelRemoved(
    std::shared_ptr<orvan::chat::TChatChannelIdentifierBase> pIdentifier)
{
    const int row = indexOfIdentifier(pIdentifier);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_Tabs.erase(m_Tabs.begin() + row);
    endRemoveRows();

    if (row == m_CurrentRowId) {
        const int count = static_cast<int>(m_Tabs.size());
        // The old number may now name the neighbour that slid into its place, so it is dropped
        // before the next selection.
        m_CurrentRowId = -1;
        // The tab that moved up takes over, or the new last one if the end was removed: removing
        // row 3 of 4 selects row 2. Removing the only tab passes -1, which leaves no current
        // channel.
        onMakeChannelWithRowIdCurrent(row < count ? row : row - 1);
    } else if (row < m_CurrentRowId) {
        // The same channel stays current; only its row number moves.
        const int currentRow = m_CurrentRowId - 1;
        m_CurrentRowId = -1;
        onMakeChannelWithRowIdCurrent(currentRow);
    }
}

void TChatChannelTabController::onEntryAddedToChatChannel(
    std::shared_ptr<orvan::chat::TChatChannelIdentifierBase> pIdentifier)
{
    const int row = indexOfIdentifier(pIdentifier);
    if (row < 0)
        return;
    if (m_pStorage) {
        const auto pChannel = m_pStorage->findChannel(pIdentifier);
        // Entries of a channel shown as secondary don't mark its tab.
        if (pChannel && pChannel->isShownAsSecondary())
            return;
    }
    // If this tab is current, setHighlight keeps it at CURRENT, so nothing flashes.
    m_Tabs[static_cast<std::size_t>(row)]->setHighlight(H::FLASH_NEW_ENTRY);
}

void TChatChannelTabController::onTabHighlightChanged(
    std::shared_ptr<orvan::chat::TChatChannelIdentifierBase> pIdentifier)
{
    const int row = indexOfIdentifier(pIdentifier);
    if (row < 0)
        return;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {TabHighlightRole});
    if (row < static_cast<int>(m_HiddenLeft))
        emit leftButtonHighlightChanged();
    // The casts to int keep the comparison signed, so a hidden count above the tab count gives a
    // negative bound instead of wrapping around.
    if (row >= static_cast<int>(m_Tabs.size()) - static_cast<int>(m_HiddenRight))
        emit rightButtonHighlightChanged();
}

} // namespace orvan::gamewindow
