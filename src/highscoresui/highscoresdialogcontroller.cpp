/*
 * Turns a game action, the page buttons and the filters into page requests, and the answers in the
 * session's storage into properties for QML. A click goes through requestSelected, which
 * translates list indexes into ids and names, and then through request to the protocol handler.
 * The answer comes back on its own, as one of two storage signals, and the loading flag covers the
 * time in between. A good page gets a new entries model, and the filters are set to what the
 * storage reports. Page getters read the storage at each call, so dataChanged must follow a new
 * page or session.
 */
#include "highscoresui/highscoresdialogcontroller.h"

#include "game/gamesession.h"
#include "highscores/highscoresprotocolmessagehandler.h"
#include "input/gameaction.h"
#include "shared/clock/clockservice.h"
#include "shared/logging/slotborder.h"
#include "shared/text/textformatting.h"

#include <QLocale>
#include <QQmlEngine>

#include <algorithm>

Q_LOGGING_CATEGORY(lcHighscoresDialog, "orvan.gamewindow.highscores")

namespace orvan::highscores {

QVariant THighscoresEntriesModel::getItemData(const THighscoreEntry& item, int role) const
{
    switch (role) {
    case RankRole:
        return item.rank;
    case CharacterRole:
        return item.characterName;
    case VocationRole:
        return item.vocation;
    case ScoreRole:
        // The score leaves as text with English digit grouping, so 1234567 reads 1,234,567
        // whatever the system's language is.
        return QLocale(QLocale::English).toString(static_cast<qlonglong>(item.score));
    case WorldRole:
        return item.worldName;
    case LevelRole:
        return uint(item.level);
    case LoyaltyTitleRole:
        return item.loyaltyTitle;
    case IsOwnCharacterRole:
        return item.isOwnCharacter;
    // An unknown role yields an invalid QVariant, which QML sees as undefined.
    default:
        return {};
    }
}

// QML delegates bind to these names: a role left out here cannot be reached by name, and a renamed
// one breaks the delegates that use it.
QHash<int, QByteArray> THighscoresEntriesModel::roleNames() const
{
    return {{RankRole, "rank"},
            {CharacterRole, "character"},
            {VocationRole, "vocation"},
            {ScoreRole, "score"},
            {WorldRole, "world"},
            {LevelRole, "level"},
            {LoyaltyTitleRole, "loyaltyTitle"},
            {IsOwnCharacterRole, "isOwnCharacter"}};
}

THighscoresData::THighscoresData(const std::vector<THighscoreEntry>& entries, QObject* parent)
    : QObject(parent)
{
    // The model is filled once. A later page gets its own THighscoresData, which is why the entry
    // model property can be CONSTANT.
    m_Entries.setItems(entries);
}

} // namespace orvan::highscores

namespace orvan::gamewindow {

using TWorldTypeRow = std::pair<highscores::TWorldTypeInfo, bool>;

// One row per world type with its tick. The controller keeps this one model for its whole life and
// refills it, unlike the entries model, which is replaced with each page.
class TWorldTypeModel : public ::shared::TSimpleVectorAbstractListModel<TWorldTypeRow>
{
public:
    enum ERole {
        WorldTypeRole = 257,
        NameRole,
        CheckedRole
    };
    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;
    QVariant getItemData(const TWorldTypeRow& item, int role) const override
    {
        switch (role) {
        case WorldTypeRole:
            return item.first.worldType;
        case NameRole:
            return item.first.name;
        case CheckedRole:
            return item.second;
        default:
            return {};
        }
    }
    QHash<int, QByteArray> roleNames() const override
    {
        return {{WorldTypeRole, "worldType"}, {NameRole, "name"}, {CheckedRole, "checked"}};
    }
    // The row of a world type shows whether the next request carries it.
    void setChecked(int worldType, bool checked)
    {
        for (std::size_t row = 0; row < m_Items.size(); ++row) {
            // Rows of other types and rows already in the wanted state are skipped, so a repeated
            // call emits nothing and an unknown type changes nothing.
            if (m_Items[row].first.worldType != worldType || m_Items[row].second == checked)
                continue;
            m_Items[row].second = checked;
            const QModelIndex changed = index(static_cast<int>(row), 0);
            // Naming the role tells views that just the tick changed, not the name.
            emit dataChanged(changed, changed, {CheckedRole});
        }
    }
};

namespace {

// handleGameAction ignores actions of any other type.
constexpr int openHighscoresDialogType = 280;
// Translation ids indexed by world type, 0 to 4. rebuildWorldTypes loops up to a fixed 5, so the
// array and that bound must change together.
constexpr const char* worldTypeNames[] = {"highscores_world_pvp_open", "highscores_world_pvp_optional",
                                          "highscores_world_pvp_hardcore", "highscores_world_pvp_retro_open",
                                          "highscores_world_pvp_retro_hardcore"};

// Finds the list index of an id. With ids 4, 7 and 9, id 9 gives 2; an id that is not in the list,
// or an empty list, gives 0, so the result can't tell "first" from "not found".
template <typename TOptions>
int positionOf(const TOptions& options, std::int32_t id)
{
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (options[i].id == id)
            return static_cast<int>(i);
    }
    return 0;
}

} // namespace

THighscoresDialogController::THighscoresDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                                         std::shared_ptr<::shared::IClockService> pClock,
                                                         QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pClock(std::move(pClock))
    , m_pWorldTypes(std::make_unique<TWorldTypeModel>())
{
    // The unique_ptr owns the model, so the QML engine must not count it as its own and delete it
    // a second time.
    QQmlEngine::setObjectOwnership(m_pWorldTypes.get(), QQmlEngine::CppOwnership);
    // Its lists and pages are one session's server's.
    setSessionBound(true);
}

THighscoresDialogController::~THighscoresDialogController()
{
    // Cut the storage's signals first, so that no answer reaches a controller that is being taken
    // down.
    m_Connections.disconnectAll();
    // The page object is made without a parent, so nothing else frees the current one. Before the
    // first page the pointer is null and the delete does nothing.
    delete m_pData.data();
}

// Gives null without a session, and every caller has to check for that. The shared pointer keeps
// the storage alive while the caller reads it.
std::shared_ptr<highscores::THighscoresStorage> THighscoresDialogController::storage() const
{
    return m_pSession ? m_pSession->getHighscoresStorage() : nullptr;
}

void THighscoresDialogController::setGameSession(std::shared_ptr<game::IGameSession> pSession)
{
    // The old storage must be disconnected before the session is replaced; otherwise its late
    // answers would still call this dialog, which by then reads the new storage.
    m_Connections.disconnectAll();
    m_pSession = std::move(pSession);
    if (const auto pStorage = storage()) {
        m_Connections.add(connect(pStorage.get(), &highscores::THighscoresStorage::highScoresError, this,
                                  &THighscoresDialogController::onHighScoresError));
        m_Connections.add(connect(pStorage.get(), &highscores::THighscoresStorage::highScoresUpdated, this,
                                  &THighscoresDialogController::onHighScoresUpdated));
    }
    // Null is a valid session: the world type rows are then emptied, and the signal below makes
    // QML read the getters' defaults.
    rebuildWorldTypes();
    emit dataChanged();
}

void THighscoresDialogController::createQmlObject()
{
    createQmlObjectFromUrl(QUrl(qmlUrl));
}

void THighscoresDialogController::setShowLoading(bool value)
{
    // Signals go out on a real change only, so QML bindings are not evaluated again for nothing.
    // The other setters follow the same rule.
    if (value == m_bShowLoadingComponent)
        return;
    m_bShowLoadingComponent = value;
    emit showLoadingComponentChanged();
}

void THighscoresDialogController::setDataAvailable(bool value)
{
    if (value == m_bDataAvailable)
        return;
    m_bDataAvailable = value;
    emit dataAvailableChanged();
}

void THighscoresDialogController::setOwnCharacterMissing(bool value)
{
    if (value == m_bOwnCharacterMissing)
        return;
    m_bOwnCharacterMissing = value;
    emit ownCharacterMissingChanged();
}

// Besides closing, this resets the dialog's own state, and showDialog relies on that for a fresh
// start.
void THighscoresDialogController::close()
{
    // The ticks go first, while the list still names the rows to untick.
    for (const std::int32_t type : m_SelectedWorldTypes)
        m_pWorldTypes->setChecked(type, false);
    m_SelectedWorldTypes.clear();
    // No page ever sets -1, since onHighScoresUpdated computes indexes from 0 up. The next page's
    // indexes therefore differ from these and send their changed signals, even when they equal
    // those of the last showing.
    m_IndexOfSelectedWorld = m_IndexOfSelectedVocation = m_IndexOfSelectedCategory = -1;
    setShowLoading(true);
    setDataAvailable(true);
    setOwnCharacterMissing(false);
    TDialogControllerBase::close();
}

void THighscoresDialogController::showDialog()
{
    ::shared::runLoggingExceptions(lcHighscoresDialog, "showing the highscores", [&] {
        // Drops filters and flags left from an earlier showing, also when the dialog is still
        // open.
        close();
        setShowLoading(true);
        setDataAvailable(true);
        // The QML object is built at the first showing and used again as long as it exists.
        if (!dialogItem())
            createQmlObject();
        show();
    });
}

void THighscoresDialogController::closeDialog()
{
    close();
}

void THighscoresDialogController::requestClose()
{
    close();
}

void THighscoresDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    ::shared::runLoggingExceptions(lcHighscoresDialog, "a highscores game action", [&] {
        if (!pGameAction || pGameAction->type() != openHighscoresDialogType)
            return;
        // Showing comes before asking, because showDialog resets the flags and selections that
        // belong to the request and its answer.
        showDialog();
        // The opening request is fixed: page 1 of category 0, vocation -1, the world text OWN and
        // no world types. The dialog's own filters play no part in it.
        request(true, highscores::RequestRegular, 1, 0, QStringLiteral("OWN"), -1, {});
    });
}

void THighscoresDialogController::request(bool condition, std::int32_t requestType, std::uint32_t page,
                                          std::int32_t category, const QString& world, std::int32_t vocation,
                                          const std::vector<std::int32_t>& worldTypes)
{
    ::shared::runLoggingExceptions(lcHighscoresDialog, "a highscores request", [&] {
        setShowLoading(true);
        setOwnCharacterMissing(false);
        const auto pHandler = m_pSession ? m_pSession->getHighscoresProtocolMessageHandler() : nullptr;
        // A false condition ends here, so callers may compute a page number that makes no sense as
        // long as the condition is false with it.
        if (!pHandler || !condition)
            return;
        try {
            pHandler->requestHighscores(requestType, page, category, world, vocation, worldTypes);
        } catch (const std::exception& error) {
            // Caught here and not left to the wrapper around it, so that the log line can name the
            // vocation and world types that were asked for.
            qCWarning(lcHighscoresDialog)
                << "A highscores request with vocation" << vocation << "and world types"
                << QVector<std::int32_t>(worldTypes.begin(), worldTypes.end()) << "is not sent:" << error.what();
        }
    });
}

// Translates the selected list indexes into the world name and ids of a request. An index outside
// its list leaves the default in place: vocation -1, category 0 and no world name. That is the
// case after close, when all three indexes are -1.
void THighscoresDialogController::requestSelected(bool condition, std::int32_t requestType, std::uint32_t page,
                                                  bool withWorldTypes)
{
    // Every page button and the filters ask through here.
    answer("a highscores page request", [&] {
        const auto pStorage = storage();
        QString world;
        std::int32_t vocation = -1;
        std::int32_t category = 0;
        if (pStorage) {
            // Index 0 is the entry for all worlds, which the storage's list does not have, so real
            // worlds start at 1. With two worlds, index 2 reads worlds[1], and index 3 is out of
            // range.
            if (m_IndexOfSelectedWorld >= 1 && m_IndexOfSelectedWorld <= static_cast<int>(pStorage->worlds.size()))
                world = pStorage->worlds[static_cast<std::size_t>(m_IndexOfSelectedWorld - 1)];
            // Vocations and categories have no extra first entry, so their index is used as it is,
            // from 0 to size - 1.
            if (m_IndexOfSelectedVocation >= 0 &&
                m_IndexOfSelectedVocation < static_cast<int>(pStorage->vocations.size()))
                vocation = pStorage->vocations[static_cast<std::size_t>(m_IndexOfSelectedVocation)].id;
            if (m_IndexOfSelectedCategory >= 0 &&
                m_IndexOfSelectedCategory < static_cast<int>(pStorage->categories.size()))
                category = pStorage->categories[static_cast<std::size_t>(m_IndexOfSelectedCategory)].id;
        }
        request(condition, requestType, page, category, world, vocation,
                withWorldTypes ? m_SelectedWorldTypes : std::vector<std::int32_t>());
    });
}

void THighscoresDialogController::onClickedFirstPage()
{
    requestSelected(true, highscores::RequestRegular, 1, true);
}

void THighscoresDialogController::onClickedPreviousPage()
{
    const auto pStorage = storage();
    const std::uint32_t page = pStorage ? pStorage->currentPage : 0;
    // Page 3 asks for page 2. At page 0, which also stands for no storage, the unsigned
    // subtraction wraps to 4294967295, but the condition is false then and request sends nothing.
    requestSelected(page > 1, highscores::RequestRegular, page - 1, true);
}

void THighscoresDialogController::onClickedNextPage()
{
    const auto pStorage = storage();
    const std::uint32_t page = pStorage ? pStorage->currentPage : 0;
    const std::uint32_t total = pStorage ? pStorage->totalPages : 0;
    // Page 4 of 5 asks for page 5; on page 5 the test 5 < 5 fails. Without a storage both numbers
    // are 0 and it fails as well.
    requestSelected(page < total, highscores::RequestRegular, page + 1, true);
}

void THighscoresDialogController::onClickedLastPage()
{
    const auto pStorage = storage();
    // The page number is the total that came with the stored page, as the dialog keeps no count of
    // its own.
    requestSelected(true, highscores::RequestRegular, pStorage ? pStorage->totalPages : 0, true);
}

void THighscoresDialogController::onClickedShowMyPlaceButton()
{
    const auto pStorage = storage();
    // World, vocation and category still apply here, but the world types are left out. The ticks
    // stay until the answer arrives and rebuildWorldTypes sets them from the storage.
    requestSelected(true, highscores::RequestOwnCharacter, pStorage ? pStorage->currentPage : 0, false);
}

void THighscoresDialogController::applyFilters()
{
    // Filters are sent with page 1, because the current page number counts pages of the list shown
    // before they changed.
    requestSelected(true, highscores::RequestRegular, 1, true);
}

// Changes the local selection and its tick but sends nothing; the next request made with world
// types carries it. Toggling type 2 twice first adds it and then removes it.
void THighscoresDialogController::toggleSelectedWorldType(int RawWorldType)
{
    const auto it = std::find(m_SelectedWorldTypes.begin(), m_SelectedWorldTypes.end(), RawWorldType);
    // Worked out before the list changes, because push_back and erase can invalidate the iterator.
    const bool selected = it == m_SelectedWorldTypes.end();
    if (selected)
        m_SelectedWorldTypes.push_back(RawWorldType);
    else
        m_SelectedWorldTypes.erase(it);
    m_pWorldTypes->setChecked(RawWorldType, selected);
}

// Makes ticks and selection match the storage. Toggles that no request has carried yet are lost
// when a page arrives.
void THighscoresDialogController::rebuildWorldTypes()
{
    const auto pStorage = storage();
    if (!pStorage) {
        m_pWorldTypes->setItems({});
        return;
    }
    m_SelectedWorldTypes.clear();
    std::vector<TWorldTypeRow> rows;
    for (int type = 0; type < 5; ++type) {
        // If the storage lists types 1 and 3, rows 1 and 3 are ticked and the selection becomes 1,
        // 3. Values outside 0 to 4 get no row and are dropped.
        const bool checked = std::find(pStorage->selectedWorldTypes.begin(), pStorage->selectedWorldTypes.end(),
                                       type) != pStorage->selectedWorldTypes.end();
        if (checked)
            m_SelectedWorldTypes.push_back(type);
        // The name is translated when the row is built, so a change of language shows after the
        // next rebuild.
        rows.push_back({{type, qtTrId(worldTypeNames[type])}, checked});
    }
    m_pWorldTypes->setItems(rows);
}

void THighscoresDialogController::onHighScoresUpdated()
{
    ::shared::runLoggingExceptions(lcHighscoresDialog, "a highscores page", [&] {
        const auto pStorage = storage();
        if (!pStorage)
            return;
        // The new page replaces the old before the old one goes.
        QPointer<highscores::THighscoresData> pOld = m_pData;
        m_pData = new highscores::THighscoresData(pStorage->entries);
        // The controller frees this object itself, so the QML engine must leave it alone.
        QQmlEngine::setObjectOwnership(m_pData.data(), QQmlEngine::CppOwnership);
        setDataAvailable(true);
        setShowLoading(false);
        setOwnCharacterMissing(false);
        const auto& worlds = pStorage->worlds;
        const auto worldIt = std::find(worlds.begin(), worlds.end(), pStorage->selectedWorld);
        // The reverse of the shift in requestSelected: the second world has offset 1 and gets
        // index 2. An empty or unknown name selects index 0, all worlds.
        setIndexOfSelectedWorld(pStorage->selectedWorld.isEmpty() || worldIt == worlds.end()
                                    ? 0
                                    : static_cast<int>(worldIt - worlds.begin()) + 1);
        setIndexOfSelectedVocation(positionOf(pStorage->vocations, pStorage->selectedVocation));
        setIndexOfSelectedCategory(positionOf(pStorage->categories, pStorage->selectedCategory));
        rebuildWorldTypes();
        // Sent once the model, indexes and world types are in place, so that QML reads one
        // consistent page.
        emit dataChanged();
        // Freed later from the event loop, because QML may still be using the old model while it
        // handles the signal above.
        if (pOld)
            pOld->deleteLater();
    });
}

void THighscoresDialogController::onHighScoresError()
{
    const auto pStorage = storage();
    if (!pStorage)
        return;
    // A failed lookup takes the data away until a good page arrives or the dialog closes. A
    // missing own character leaves the shown page as it is and adds the notice. Other codes change
    // nothing, not even the loading flag.
    if (pStorage->errorCode == highscores::ConnectionOrDatabaseError) {
        setDataAvailable(false);
        setShowLoading(false);
    } else if (pStorage->errorCode == highscores::OwnCharacterNotInSelectedHighscore) {
        setShowLoading(false);
        setOwnCharacterMissing(true);
    }
}

QStringList THighscoresDialogController::availableWorlds() const
{
    const auto pStorage = storage();
    if (!pStorage)
        return {};
    // This extra first entry is the reason for the shift by one between list index and storage
    // index.
    QStringList worlds{qtTrId("highscores_worlds_all")};
    for (const QString& world : pStorage->worlds)
        worlds << world;
    return worlds;
}

void THighscoresDialogController::setIndexOfSelectedWorld(int value)
{
    // QML can write this property and also listens to its signal; the early return keeps such a
    // two-way binding from going round in circles.
    if (value == m_IndexOfSelectedWorld)
        return;
    m_IndexOfSelectedWorld = value;
    emit indexOfSelectedWorldChanged();
}

// Keeps the storage's order, on which requestSelected depends when it uses the list index to find
// the id.
QStringList THighscoresDialogController::availableVocations() const
{
    QStringList names;
    if (const auto pStorage = storage()) {
        for (const auto& option : pStorage->vocations)
            names << option.name;
    }
    return names;
}

void THighscoresDialogController::setIndexOfSelectedVocation(int value)
{
    if (value == m_IndexOfSelectedVocation)
        return;
    m_IndexOfSelectedVocation = value;
    emit indexOfSelectedVocationChanged();
}

// As with the vocations, the order must stay that of the storage, or an index would pick another
// category's id.
QStringList THighscoresDialogController::availableCategories() const
{
    QStringList names;
    if (const auto pStorage = storage()) {
        for (const auto& option : pStorage->categories)
            names << option.name;
    }
    return names;
}

void THighscoresDialogController::setIndexOfSelectedCategory(int value)
{
    if (value == m_IndexOfSelectedCategory)
        return;
    m_IndexOfSelectedCategory = value;
    emit indexOfSelectedCategoryChanged();
}

int THighscoresDialogController::selectedPage() const
{
    const auto pStorage = storage();
    return pStorage ? static_cast<int>(pStorage->currentPage) : 0;
}

int THighscoresDialogController::totalPages() const
{
    const auto pStorage = storage();
    return pStorage ? static_cast<int>(pStorage->totalPages) : 0;
}

int THighscoresDialogController::selectedIndex() const
{
    const auto pStorage = storage();
    return pStorage ? pStorage->selectedIndex : 0;
}

QObject* THighscoresDialogController::worldTypeModel() const
{
    return m_pWorldTypes.get();
}

bool THighscoresDialogController::showLoyaltyTitle() const
{
    const auto pStorage = storage();
    return pStorage && pStorage->showLoyaltyTitle;
}

// Maps the server's number to the enum QML knows: 0 is Skill, 2 is Score, and everything else,
// including an unknown number or no storage, is Points.
THighscoresDialogController::EValueType THighscoresDialogController::valueType() const
{
    const auto pStorage = storage();
    if (!pStorage)
        return Points;
    switch (pStorage->valueType) {
    case 0:
        return Skill;
    case 2:
        return Score;
    default:
        return Points;
    }
}

QString THighscoresDialogController::dataActualisationText() const
{
    const auto pStorage = storage();
    if (!pStorage || !m_pClock)
        return {};
    // The clock counts milliseconds and the update time seconds. An update at second 1000 and a
    // clock at 1090000 give an age of 90000 ms. The time is widened to 64 bits first, as a 32-bit
    // product would overflow.
    const qint64 age = m_pClock->getMilliseconds() - qint64(pStorage->lastUpdateTime) * 1000;
    // Worked out when read, and QML reads it again on dataChanged, so the shown age does not run
    // on by itself.
    return qtTrId("highscores_refreshtext").arg(orvan::shared::formatMillisecondsAsSecondsText(age));
}

} // namespace orvan::gamewindow
