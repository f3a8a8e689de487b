/*
 * Presents the entries of one chat channel as list rows, with the newest entry at row 0 and the
 * oldest at the back. The channel reports its range of entry ids, and onIdRangeChanged() drops old
 * rows at the back and inserts new ones at the front to match it. Each row caches its measured
 * size, and changes of text, width or font throw that cache away. A selection is stored per row as
 * a start and an end, while three row numbers remember its extent and the moving end. Clicks,
 * copying and channel requests leave as signals.
 */
#include "chatui/chatchannelcontroller.h"

#include "chatsession/chatchannel.h"
#include "chatsession/chatgameactionprovider.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "game/gamesession.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "input/chatgameactions.h"
#include "input/gameactionlists.h"
#include "input/mouseinputmapping/mouseinputtogameactionmapper.h"

#include <QQmlEngine>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace orvan::gamewindow {

namespace {

// The row record's fields under their meaning here.
int& selectionStartOf(TChatChannelRow& row)
{
    return row.cachedValues[0];
}
int& selectionEndOf(TChatChannelRow& row)
{
    return row.cachedValues[1];
}
// The position where the selection began. It stays put while the other end follows the cursor, so
// updateSelection() can work out the anchor row's range again.
int& fixedEndOf(TChatChannelRow& row)
{
    return row.cachedValues[2];
}
int selectionStartOf(const TChatChannelRow& row)
{
    return row.cachedValues[0];
}
int selectionEndOf(const TChatChannelRow& row)
{
    return row.cachedValues[1];
}

// Takes the two ends in either order, so a drag to the left works as well: 9 and 4 are stored as 4
// to 9.
void setRowSelection(TChatChannelRow& row, int first, int second)
{
    selectionStartOf(row) = std::min(first, second);
    selectionEndOf(row) = std::max(first, second);
}

// The context menu of a line, 1 standing for a separator.
const std::vector<qint32>& chatEntryMenuTypes()
{
    static const std::vector<qint32> types{44, 61, 123, 160, 161, 1, 57, 141, 58, 1, 148, 149, 1, 170, 162, 1, 1, 59};
    return types;
}

// The mapped action type that makes onChannelClicked() open the menu; actions of other types are
// published.
constexpr int lineContextMenuActionType = 2;

} // namespace

// Selection positions and the cached size belong to the old text, so they are reset together with
// it. Both callers here set entryId themselves afterwards.
void formatChatChannelRow(TChatChannelRow& row, const chat::TChatEntry& entry, bool showTimestamp,
                          bool showTimestampSeconds, bool showLevel)
{
    row.setFromEntry(entry, showTimestamp, showTimestampSeconds, showLevel);
    row.cachedValues = {{0, 0, 0}};
    row.firstPositionMark = -1;
    row.secondPositionMark = -1;
}

TChatChannelController::TChatChannelController(std::shared_ptr<config::TClientOptions> pClientOptions,
                                               std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper,
                                               bool isSecondary, QObject* pParent)
    : QAbstractListModel(pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pMouseMapper(std::move(pMouseMapper))
    , m_bIsSecondary(isSecondary)
{
    // The font used until setChatFont() is called; 75 is bold on Qt 5's weight scale.
    m_ChatFont = QFont(QStringLiteral("Verdana"));
    m_ChatFont.setPointSize(8);
    m_ChatFont.setWeight(75);
    m_ChatFont.setItalic(false);
    m_bAutoScrollToEnd = true;
    // No channel is set yet, so this call stores the three format flags without touching any row.
    onChatChannelControllerOptionsChanged();
    if (m_pClientOptions)
        connect(m_pClientOptions.get(), &config::TClientOptions::chatChannelControllerOptionsChanged, this,
                &TChatChannelController::onChatChannelControllerOptionsChanged);
}

TChatChannelController::~TChatChannelController()
{
    // Cutting the connections first keeps channel signals from reaching the slots while the
    // members are being destroyed.
    for (const auto& connection : m_ChannelConnections)
        disconnect(connection);
}

int TChatChannelController::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_Rows.size());
}

QVariant TChatChannelController::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !isRow(index.row()))
        return {};
    const TChatChannelRow& row = m_Rows[static_cast<std::size_t>(index.row())];
    switch (role) {
    case ChatTextRole:
        return row.htmlText;
    case SelectionStartIndexRole:
        return selectionStartOf(row);
    case SelectionEndIndexRole:
        return selectionEndOf(row);
    case Qt::SizeHintRole:
        return sizeHintOf(row);
    case TutorialMarkerRole:
        return tutorialMarkerOf(row);
    default:
        return {};
    }
}

Qt::ItemFlags TChatChannelController::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::ItemIsEnabled;
    return QAbstractListModel::flags(index);
}

// QML delegates address the roles by these names, so renaming one breaks its bindings without a
// compile error.
QHash<int, QByteArray> TChatChannelController::roleNames() const
{
    return {{ChatTextRole, "chatText"},
            {SelectionStartIndexRole, "selectionStartIndex"},
            {SelectionEndIndexRole, "selectionEndIndex"},
            {Qt::SizeHintRole, "sizeHint"},
            {TutorialMarkerRole, "tutorialMarker"}};
}

// Measuring and marker lookup share this set-up. The zero margin matters for the size hint,
// because a document's margin counts towards its size.
void TChatChannelController::layOut(QTextDocument& document, const QString& html) const
{
    document.setDefaultFont(m_ChatFont);
    document.setDocumentMargin(0);
    document.setUseDesignMetrics(false);
    document.setTextWidth(m_ChatWidth);
    document.setHtml(html);
}

// Measures a row when its size is first asked for and then answers from the cache. Despite their
// names, the two marks hold the width and the height, and -1 in both means not measured yet. The
// const_cast serves to fill that cache from the const data() path.
QSize TChatChannelController::sizeHintOf(const TChatChannelRow& constRow) const
{
    auto& row = const_cast<TChatChannelRow&>(constRow);
    if (row.firstPositionMark == -1 && row.secondPositionMark == -1) {
        QTextDocument document;
        layOut(document, row.htmlText);
        const QSizeF size = document.size();
        // Adding 0.5 before the cut rounds to the nearest pixel: 17.4 becomes 17 and 17.5 becomes
        // 18.
        row.firstPositionMark = static_cast<int>(size.width() + 0.5);
        row.secondPositionMark = static_cast<int>(size.height() + 0.5);
    }
    return {row.firstPositionMark, row.secondPositionMark};
}

// Only the row of the marker's entry gets an answer. Its HTML is laid out again and the first
// block searched for a link whose target equals the keyword. The start comes from that link's
// format range, the length from the keyword, so the link's text is expected to be as long as the
// keyword.
QVariant TChatChannelController::tutorialMarkerOf(const TChatChannelRow& row) const
{
    if (!m_pChannel)
        return {};
    const auto pMarker = m_pChannel->getTutorialMarker();
    if (!pMarker || pMarker->entryId != static_cast<chat::TChatEntryID>(row.entryId))
        return {};
    QTextDocument document;
    layOut(document, row.htmlText);
    const QTextBlock block = document.firstBlock();
    for (const QTextLayout::FormatRange& range : block.textFormats()) {
        const QString target = range.format.anchorHref();
        if (!target.isEmpty() && target == pMarker->keyword) {
            // Nothing here keeps the object: the view's script side owns it.
            auto* pInfo = new TChatTutorialMarkerRenderInfo(pMarker->markerId, range.start,
                                                            static_cast<int>(pMarker->keyword.size()));
            QQmlEngine::setObjectOwnership(pInfo, QQmlEngine::JavaScriptOwnership);
            return QVariant::fromValue(static_cast<QObject*>(pInfo));
        }
    }
    return {};
}

// Font and width are left out, as they affect the layout but not the characters.
QString TChatChannelController::plainTextOf(const TChatChannelRow& row) const
{
    QTextDocument document;
    document.setHtml(row.htmlText);
    return document.toPlainText();
}

// Accepts the ends in either order and cuts them to the existing rows. With 5 rows, 3 to 9 reports
// 3 to 4, and 7 to 9 reports nothing.
void TChatChannelController::reportRoles(int first, int last, const QVector<int>& roles)
{
    if (m_Rows.empty())
        return;
    const int low = std::max(0, std::min(first, last));
    const int high = std::min(static_cast<int>(m_Rows.size()) - 1, std::max(first, last));
    if (low > high)
        return;
    emit dataChanged(index(low), index(high), roles);
}

void TChatChannelController::maybeScrollToEnd()
{
    if (m_bAutoScrollToEnd)
        emit scrollViewToEnd();
}

void TChatChannelController::onChatChannelControllerOptionsChanged()
{
    if (!m_pClientOptions)
        return;
    onEntryFormatChanged(m_pClientOptions->getBoolOption(config::EClientOption::consoleShowTimestamps),
                         m_pClientOptions->getBoolOption(config::EClientOption::consoleShowTimestampsSeconds),
                         m_pClientOptions->getBoolOption(config::EClientOption::consoleShowLevels));
}

void TChatChannelController::onEntryFormatChanged(bool ShowTimestamp, bool ShowTimestampSeconds, bool ShowLevel)
{
    if (ShowTimestamp == m_bShowTimestamp && ShowTimestampSeconds == m_bShowTimestampSeconds &&
        ShowLevel == m_bShowLevel)
        return;
    // The flags are stored before the early return below, so that rows made later for a new
    // channel use them.
    m_bShowTimestamp = ShowTimestamp;
    m_bShowTimestampSeconds = ShowTimestampSeconds;
    m_bShowLevel = ShowLevel;
    if (!m_pChannel || m_Rows.empty())
        return;
    for (auto& row : m_Rows) {
        // The id is read before the row is refilled and written back afterwards, so the row stays
        // tied to its entry.
        const auto id = static_cast<chat::TChatEntryID>(row.entryId);
        formatChatChannelRow(row, m_pChannel->getEntry(id), m_bShowTimestamp, m_bShowTimestampSeconds, m_bShowLevel);
        row.entryId = static_cast<qint32>(id);
    }
    reportRoles(0, static_cast<int>(m_Rows.size()) - 1, {ChatTextRole, Qt::SizeHintRole});
}

TChatChannelRow TChatChannelController::makeRow(chat::TChatEntryID id) const
{
    TChatChannelRow row;
    formatChatChannelRow(row, m_pChannel->getEntry(id), m_bShowTimestamp, m_bShowTimestampSeconds, m_bShowLevel);
    row.entryId = static_cast<qint32>(id);
    return row;
}

void TChatChannelController::clearRows()
{
    m_HighestSelectedRow = 0;
    m_LowestSelectedRow = 0;
    m_CursorRow = 0;
    // An empty list must not reach beginRemoveRows(), whose last row would then be -1.
    if (!m_Rows.empty()) {
        beginRemoveRows(QModelIndex(), 0, static_cast<int>(m_Rows.size()) - 1);
        m_Rows.clear();
        endRemoveRows();
    }
    emit scrollViewToEnd();
}

// Takes the old channel away completely before the new one comes in. Listeners hear of a switch
// twice: first with no channel set, then with the new one and its rows in place. Passing null
// stops after the first half and leaves an empty list. Passing the current channel again just
// scrolls to the end.
void TChatChannelController::setChatChannel(std::shared_ptr<chat::TChatChannel> pChannel)
{
    if (pChannel == m_pChannel) {
        emit scrollViewToEnd();
        return;
    }
    if (m_pChannel) {
        for (const auto& connection : m_ChannelConnections)
            disconnect(connection);
        m_ChannelConnections.clear();
        m_pChannel.reset();
        emit chatChannelPropertyChanged();
        emit chatChannelChanged();
    }
    clearRows();
    if (!pChannel)
        return;
    // The member must be set before the range is applied, since onIdRangeChanged() returns at once
    // without a channel. Filling the rows by a direct call is needed because the signal reports
    // later changes only.
    m_pChannel = std::move(pChannel);
    onIdRangeChanged(m_pChannel->getFirstEntryId(), m_pChannel->getAfterLastEntryId());
    chat::TChatChannel* pRaw = m_pChannel.get();
    m_ChannelConnections = {
        connect(pRaw, &chat::TChatChannel::idRangeChanged, this, &TChatChannelController::onIdRangeChanged),
        connect(pRaw, &chat::TChatChannel::serverLogSubscriptionChanged, this,
                &TChatChannelController::chatChannelPropertyChanged),
        connect(pRaw, &chat::TChatChannel::isClosedChanged, this, &TChatChannelController::chatChannelPropertyChanged),
        connect(pRaw, &chat::TChatChannel::tutorialMarkerChanged, this,
                [this] { reportRoles(0, static_cast<int>(m_Rows.size()) - 1, {TutorialMarkerRole}); }),
    };
    emit chatChannelPropertyChanged();
    emit chatChannelChanged();
}

void TChatChannelController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

// The range is half open: AfterLastId is one past the newest entry. With rows for the entries 14
// down to 10 and a new range from 12 to 17, entries 10 and 11 leave at the back, then 15 and 16
// enter at the front, which leaves 16 down to 12.
void TChatChannelController::onIdRangeChanged(orvan::chat::TChatEntryID FirstId, orvan::chat::TChatEntryID AfterLastId)
{
    if (!m_pChannel)
        return;
    if (FirstId >= AfterLastId) {
        clearRows();
        return;
    }
    if (!m_Rows.empty()) {
        // Counting oldest up by one per removed row relies on the rows holding consecutive ids.
        auto oldest = static_cast<chat::TChatEntryID>(m_Rows.back().entryId);
        while (!m_Rows.empty() && oldest < FirstId) {
            const int last = static_cast<int>(m_Rows.size()) - 1;
            beginRemoveRows(QModelIndex(), last, last);
            m_Rows.pop_back();
            endRemoveRows();
            maybeScrollToEnd();
            ++oldest;
        }
        // The selection rows follow the rows that remain.
        const int lastRow = static_cast<int>(m_Rows.size()) - 1;
        m_HighestSelectedRow = std::min(m_HighestSelectedRow, std::max(0, lastRow));
        m_LowestSelectedRow = std::min(m_LowestSelectedRow, std::max(0, lastRow));
        m_CursorRow = std::min(m_CursorRow, std::max(0, lastRow));
    }
    if (!m_Rows.empty()) {
        for (auto id = static_cast<chat::TChatEntryID>(m_Rows.front().entryId) + 1; id < AfterLastId; ++id) {
            // The begin and end calls must enclose the change of the vector, and each new entry
            // becomes row 0 in turn, so the highest id ends up in front.
            beginInsertRows(QModelIndex(), 0, 0);
            m_Rows.insert(m_Rows.begin(), makeRow(id));
            endInsertRows();
            // The selection stays on its lines, one row further up.
            ++m_HighestSelectedRow;
            ++m_LowestSelectedRow;
            ++m_CursorRow;
            maybeScrollToEnd();
        }
        return;
    }
    // Reached when there were no rows or the new range left none of them. The whole range goes in
    // as one insertion, and the view scrolls to the end whatever the auto-scroll setting.
    const int count = static_cast<int>(AfterLastId - FirstId);
    beginInsertRows(QModelIndex(), 0, count - 1);
    m_Rows.reserve(static_cast<std::size_t>(count));
    // The counter runs one above the entry it adds, so it never has to go below FirstId, even when
    // that is 0. A range from 10 to 13 adds 12, 11 and 10.
    for (chat::TChatEntryID id = AfterLastId; id > FirstId; --id)
        m_Rows.push_back(makeRow(id - 1));
    endInsertRows();
    emit scrollViewToEnd();
}

bool TChatChannelController::hasSelection() const
{
    if (m_Rows.empty())
        return false;
    // A selection over several rows counts even if no character is marked in them; within a single
    // row, start and end must differ.
    if (m_HighestSelectedRow != m_LowestSelectedRow)
        return true;
    if (!isRow(m_HighestSelectedRow))
        return false;
    const auto& row = m_Rows[static_cast<std::size_t>(m_HighestSelectedRow)];
    return selectionStartOf(row) != selectionEndOf(row);
}

QString TChatChannelController::selectedText() const
{
    QStringList parts;
    // Higher rows are older, so counting down yields the lines in reading order.
    for (int rowIndex = m_HighestSelectedRow; rowIndex >= m_LowestSelectedRow; --rowIndex) {
        if (!isRow(rowIndex))
            continue;
        const auto& row = m_Rows[static_cast<std::size_t>(rowIndex)];
        const QString plain = plainTextOf(row);
        // Stored positions can exceed the plain text and are cut to it. Keeping end at or above
        // start matters too, as mid() takes a negative length as everything to the end. For a text
        // of 5 characters, 3 to 9 becomes 3 to 5 and copies two.
        const int start = std::clamp(selectionStartOf(row), 0, static_cast<int>(plain.size()));
        const int end = std::clamp(selectionEndOf(row), start, static_cast<int>(plain.size()));
        parts << plain.mid(start, end - start);
    }
    return parts.join(QLatin1Char('\n'));
}

QString TChatChannelController::allRowsPlainText() const
{
    QString text;
    // Walking backwards puts the oldest line first. The final line break is added even when there
    // are no rows.
    for (auto row = m_Rows.rbegin(); row != m_Rows.rend(); ++row) {
        if (row != m_Rows.rbegin())
            text += QLatin1Char('\n');
        text += plainTextOf(*row);
    }
    text += QLatin1Char('\n');
    return text;
}

void TChatChannelController::copySelectedText()
{
    emit publishGameAction(std::make_shared<input::TGameActionCopyTextToClipboard>(selectedText()));
}

bool TChatChannelController::canSubscribeToServerLog() const
{
    if (!m_pChannel || !m_pChannel->getIdentifier())
        return false;
    const auto kind = m_pChannel->getIdentifier()->getKind();
    return kind != chat::EChatChannelKind::CHANNEL_LOCAL_CHAT && kind != chat::EChatChannelKind::CHANNEL_SERVER_LOG;
}

bool TChatChannelController::isSubscribedToServerLog() const
{
    return m_pChannel && m_pChannel->isSubscribedToServerLog();
}

// Local chat is the fallback: it also applies without a channel or identifier, for the server log
// and loot channels, and once a channel is closed.
bool TChatChannelController::writesToLocalChat() const
{
    if (!m_pChannel || !m_pChannel->getIdentifier())
        return true;
    const auto kind = m_pChannel->getIdentifier()->getKind();
    return kind == chat::EChatChannelKind::CHANNEL_LOCAL_CHAT || kind == chat::EChatChannelKind::CHANNEL_SERVER_LOG ||
           kind == chat::EChatChannelKind::CHANNEL_LOOT || m_pChannel->isClosed();
}

QString TChatChannelController::channelName() const
{
    return m_pChannel && m_pChannel->getIdentifier() ? m_pChannel->getIdentifier()->getDisplayName() : QString();
}

// Drops the old selection and starts an empty one at the given position. The old rows have to be
// cleared first, because the row numbers that locate them are overwritten at the end.
void TChatChannelController::startNewSelection(int EntryIndex, int CursorPosition)
{
    if (m_Rows.empty())
        return;
    if (!isRow(EntryIndex)) {
        qCDebug(lcChatChannelView) << "Selection start outside the rows:" << EntryIndex;
        return;
    }
    const int low = std::max(0, m_LowestSelectedRow);
    const int high = std::min(static_cast<int>(m_Rows.size()) - 1, m_HighestSelectedRow);
    for (int row = low; row <= high; ++row) {
        selectionStartOf(m_Rows[static_cast<std::size_t>(row)]) = 0;
        selectionEndOf(m_Rows[static_cast<std::size_t>(row)]) = 0;
    }
    if (low <= high)
        reportRoles(low, high, {SelectionStartIndexRole, SelectionEndIndexRole});
    auto& row = m_Rows[static_cast<std::size_t>(EntryIndex)];
    selectionStartOf(row) = CursorPosition;
    selectionEndOf(row) = CursorPosition;
    fixedEndOf(row) = CursorPosition;
    m_HighestSelectedRow = EntryIndex;
    m_LowestSelectedRow = EntryIndex;
    m_CursorRow = EntryIndex;
}

// Moves the cursor end of a selection begun by startNewSelection(). Say it began in row 4 at
// position 3. Moving to row 2, position 5, marks row 4 from 3 to its end, all of row 3, and row 2
// from 0 to 5. Moving on to row 6, position 1, clears rows 2 and 3, marks row 4 from 0 to 3, all
// of row 5, and row 6 from 1 to its end.
void TChatChannelController::updateSelection(int EntryIndex, int CursorPosition)
{
    if (!isRow(EntryIndex)) {
        qCDebug(lcChatChannelView) << "Selection update outside the rows:" << EntryIndex;
        return;
    }
    // The cursor sits at one end of the selected rows, so the anchor is the other end. In a
    // selection of one row both are the same.
    const int anchorRow = m_CursorRow == m_HighestSelectedRow ? m_LowestSelectedRow : m_HighestSelectedRow;
    if (!isRow(anchorRow))
        return;
    const int anchorPosition = fixedEndOf(m_Rows[static_cast<std::size_t>(anchorRow)]);
    const int previousCursor = m_CursorRow;
    const int selectionLow = std::min(anchorRow, EntryIndex);
    const int selectionHigh = std::max(anchorRow, EntryIndex);

    // Rows outside the stretch between the old and the new cursor row keep their state, so only
    // this stretch is rewritten and reported.
    const int first = std::min(previousCursor, EntryIndex);
    const int last = std::max(previousCursor, EntryIndex);
    const auto rewrite = [&](int rowIndex) {
        auto& row = m_Rows[static_cast<std::size_t>(rowIndex)];
        // These rows were selected until the cursor moved back over them.
        if (rowIndex < selectionLow || rowIndex > selectionHigh) {
            setRowSelection(row, 0, 0);
        } else if (rowIndex == anchorRow && rowIndex == EntryIndex) {
            setRowSelection(row, anchorPosition, CursorPosition);
        } else if (rowIndex == anchorRow) {
            // A smaller row number is a newer line, further down in reading order. Going that way,
            // the selection runs from the anchor to the end of its line; going to older lines, it
            // runs from the line's start to the anchor.
            if (EntryIndex < anchorRow)
                setRowSelection(row, anchorPosition, row.visibleLength);
            else
                setRowSelection(row, 0, anchorPosition);
        } else if (rowIndex == EntryIndex) {
            // The mirror image of the anchor row: towards newer lines the selection ends at the
            // cursor, towards older ones it starts there.
            if (EntryIndex < anchorRow)
                setRowSelection(row, 0, CursorPosition);
            else
                setRowSelection(row, CursorPosition, row.visibleLength);
        } else {
            setRowSelection(row, 0, row.visibleLength);
        }
    };
    for (int rowIndex = first; rowIndex <= last; ++rowIndex)
        if (isRow(rowIndex))
            rewrite(rowIndex);
    // The anchor row changes side when the cursor crosses it; it lies in the
    // rewritten range then, and otherwise keeps its range.
    m_HighestSelectedRow = selectionHigh;
    m_LowestSelectedRow = selectionLow;
    m_CursorRow = EntryIndex;
    reportRoles(first, last, {SelectionStartIndexRole, SelectionEndIndexRole});
}

void TChatChannelController::selectAll()
{
    if (!m_pChannel || m_pChannel->getEntryCount() == 0 || m_Rows.empty())
        return;
    // Behaves like a drag from the start of the oldest line to the end of the newest. With a
    // single row both calls hit row 0 and mark its full length.
    startNewSelection(static_cast<int>(m_Rows.size()) - 1, 0);
    updateSelection(0, m_Rows.front().visibleLength);
}

void TChatChannelController::selectTextPassage(int EntryIndex, int PassageStart, int PassageEnd)
{
    if (!isRow(EntryIndex)) {
        qCDebug(lcChatChannelView) << "Passage outside the rows:" << EntryIndex;
        return;
    }
    // The first call clears any earlier selection and fixes the passage's start as the anchor, so
    // the order of the two calls matters.
    startNewSelection(EntryIndex, PassageStart);
    updateSelection(EntryIndex, PassageEnd);
}

void TChatChannelController::setChatWidth(int NewWidth)
{
    if (NewWidth == m_ChatWidth)
        return;
    m_ChatWidth = NewWidth;
    // The cached sizes were measured at the old width. They are only marked as unknown here, and
    // sizeHintOf() measures again when the view asks.
    for (auto& row : m_Rows) {
        row.firstPositionMark = -1;
        row.secondPositionMark = -1;
    }
    reportRoles(0, static_cast<int>(m_Rows.size()) - 1, {Qt::SizeHintRole});
}

void TChatChannelController::setChatFont(const QFont& NewFont)
{
    if (NewFont == m_ChatFont)
        return;
    m_ChatFont = NewFont;
    // As with the width, the sizes depend on the font and must be measured again.
    for (auto& row : m_Rows) {
        row.firstPositionMark = -1;
        row.secondPositionMark = -1;
    }
    reportRoles(0, static_cast<int>(m_Rows.size()) - 1, {Qt::SizeHintRole});
}

void TChatChannelController::setAutoScrollToEnd(bool AutoScroll)
{
    // Takes effect with the next row added or removed; switching it on does not scroll by itself.
    m_bAutoScrollToEnd = AutoScroll;
}

void TChatChannelController::setSubscribeToServerLog(bool Subscribe)
{
    // This is a request: nothing is changed here, and the channel's own signal later tells the
    // view that the subscription has changed.
    if (m_pChannel)
        emit requestSubscribeToServerLog(Subscribe, m_pChannel->getIdentifier());
}

void TChatChannelController::closeChannel()
{
    if (m_pChannel)
        emit requestCloseChannel(m_pChannel->getIdentifier());
}

// EntryId is the row number in the view; the entry's own id is taken from the row. The provider
// lists the actions possible for the entry, and the mouse mapper picks the one that fits the
// button and modifiers. That action is published, unless it is the one that asks for the context
// menu, which is then built from the same list.
void TChatChannelController::onChannelClicked(int EntryId, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    if (!isRow(EntryId) || !m_pChannel) {
        qCDebug(lcChatChannelView) << "Click outside the rows:" << EntryId;
        return;
    }
    if (!m_pGameSession)
        return;
    const auto& row = m_Rows[static_cast<std::size_t>(EntryId)];
    const chat::TChatEntry entry = m_pChannel->getEntry(static_cast<chat::TChatEntryID>(row.entryId));
    const auto pProvider = m_pGameSession->getChatGameActionProvider();
    if (!pProvider || !m_pMouseMapper)
        return;
    // The player creature may be gone already; the name then stays empty and the click is still
    // handled.
    QString ownName;
    if (const auto pPlayer = m_pGameSession->getPlayerCreature().lock())
        ownName = pPlayer->displayName();
    const auto actions =
        pProvider->getChatEntryGameActions(row.htmlText, entry, selectedText(), ownName, m_bIsSecondary ? 1 : 0);
    const auto pAction = m_pMouseMapper->gameActionFor(input::EMouseInputArea::CHAT_ENTRY, MouseButtonRaw,
                                                       KeyboardModifiersRaw, actions);
    if (!pAction)
        return;
    if (pAction->type() != lineContextMenuActionType) {
        emit publishGameAction(pAction);
        return;
    }
    const auto menu = input::createContextMenuGameActions(actions, chatEntryMenuTypes());
    const auto pMenu = globalContextMenu();
    // The menu is shown only if some action made it into the list and a global menu exists.
    if (!menu.empty() && pMenu)
        pMenu->showGameActionsWithModifierShortcuts(menu, input::EMouseInputArea::CHAT_ENTRY, *m_pMouseMapper);
}

} // namespace orvan::gamewindow
