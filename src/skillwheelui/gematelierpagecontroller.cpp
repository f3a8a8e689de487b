/*
 * Drives the gem atelier page from the session's skill wheel storage. Gems pass from the list
 * model through the filter to the page model, which is what the view gets. Storage signals lead
 * back into refreshSockets and refillGemList, so the page follows the storage and does not update
 * itself after an action. Socketing edits the current wheel in the storage, whereas destroying,
 * revealing, moving and locking go to the session's protocol handler. Gem ids arrive as plain ints
 * and are checked against the inventory before use.
 */
#include "skillwheelui/gematelierpagecontroller.h"

#include "appearances/appearancesmanager.h"
#include "appearances/appearancetype.h"
#include "game/gamesession.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "qmlservices/texthelperqmlservice.h"
#include "shared/logging/slotborder.h"
#include "skillwheel/evaluation.h"
#include "skillwheel/skillwheelhandlers.h"
#include "skillwheel/skillwheelstorage.h"
#include "skillwheelui/gemmodels.h"
#include "skillwheelui/skillwheellogging.h"
#include "skillwheelui/skillwheelui.h"
#include "uihelpers/paginationproxymodel.h"

namespace orvan::gamewindow {
namespace {

namespace sw = ::skillwheel;
using TButton = TMessageDialogButton;

} // namespace

TGemAtelierPageController::TGemAtelierPageController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent)
    : IDialogTabPage(pParent)
{
    m_pMessageDialog = new TMessageDialogController(pEngine, pParentItem, this);
    m_pMessageDialog->setOwner(this);
    m_pMessageDialog->setCloseOnClick(true);
    // The three models are chained list, filter, pages, so a row of m_pGemPages counts within the
    // current page and not within the whole inventory. They have this controller as parent, which
    // deletes them.
    m_pGemList = new skillwheel::TInventoryGemListModel(this);
    m_pGemFilter = new skillwheel::TInventoryGemSortFilterProxyModel(this);
    m_pGemFilter->setSourceModel(m_pGemList);
    m_pGemPages = new ::shared::TPaginationProxyModel(this);
    m_pGemPages->setEntriesPerPage(gemsPerPage);
    m_pGemPages->setCurrentPage(1);
    m_pGemPages->setSourceModel(m_pGemFilter);
    // Whichever way the destroy question ends, it is dropped.
    connect(m_pMessageDialog, &TMessageDialogController::acceptClicked, this, [this] { onDestroyAnswered(true); });
    connect(m_pMessageDialog, &TMessageDialogController::discardClicked, this, [this] { onDestroyAnswered(false); });
    connect(m_pMessageDialog, &TMessageDialogController::dialogClosed, this, [this] { m_DestroyQuestion.reset(); });
}

TGemAtelierPageController::~TGemAtelierPageController()
{
    // Disconnected first, so that no storage signal can reach refreshSockets while the sockets are
    // being freed. The sockets are created without this controller as parent and have to be
    // deleted by hand.
    m_Connections.disconnectAll();
    for (skillwheel::TQmlSocketedGem*& pSocket : m_Sockets)
        delete std::exchange(pSocket, nullptr);
}

void TGemAtelierPageController::setGameSession(std::shared_ptr<game::IGameSession> pSession)
{
    ::shared::runLoggingExceptions(lcGemAtelier, "a new session on the gem atelier", [&] {
        m_pSession = std::move(pSession);
        // Drops the links to the former session's storage before the new one is taken, or its
        // changes would keep refreshing this page.
        m_Connections.disconnectAll();
        m_pStorage = skillWheelStorageOf(m_pSession);
        // The gem types are collected anew from the new session's appearances. Sockets and gem
        // list are not rebuilt here; that waits for a storage signal or for showDialogTab.
        m_GemTypes.clear();
        if (!m_pSession)
            return;
        if (m_pStorage) {
            using skillwheel::TSkillWheelStorage;
            const auto refresh = [this] {
                ::shared::runLoggingExceptions(lcGemAtelier, "a changed wheel", [&] { refreshSockets(); });
            };
            // Both wheel signals lead to the same refresh, because refreshSockets needs the edited
            // and the server wheel and they can arrive in either order.
            m_Connections.add(connect(m_pStorage.get(), &TSkillWheelStorage::currentSkillWheelChanged, this, refresh));
            m_Connections.add(connect(m_pStorage.get(), &TSkillWheelStorage::serverSkillWheelChanged, this, refresh));
            m_Connections.add(connect(m_pStorage.get(), &TSkillWheelStorage::gemInventoryChanged, this, [this] {
                ::shared::runLoggingExceptions(lcGemAtelier, "changed gems", [&] { refillGemList(); });
            }));
            m_Connections.add(connect(m_pStorage.get(), &TSkillWheelStorage::unrevealedGemsChanged, this,
                                      &TGemAtelierPageController::unrevealedGemsChanged));
        }
        if (const auto pManager = m_pSession->getAppearancesManager())
            for (const appearances::TAppearanceType& type : pManager->getSkillWheelGemAppearanceTypes())
                if (const auto& gem = type.skillWheelGem())
                    m_GemTypes.push_back({static_cast<int>(gem->first), static_cast<int>(gem->second), type.name(),
                                          static_cast<int>(type.id())});
    });
}

// Gives null for a domain outside 0 to 3. The pointer is good only until the next refreshSockets,
// which deletes the socket.
skillwheel::TQmlSocketedGem* TGemAtelierPageController::socket(int domain) const
{
    return domain >= 0 && domain < 4 ? m_Sockets[static_cast<std::size_t>(domain)] : nullptr;
}

// The four corner getters use the domain order of the vessel resonance perks: top left 0, top
// right 1, bottom left 2, bottom right 3.
QObject* TGemAtelierPageController::topLeftSocket() const
{
    return socket(0);
}

QObject* TGemAtelierPageController::topRightSocket() const
{
    return socket(1);
}

QObject* TGemAtelierPageController::bottomLeftSocket() const
{
    return socket(2);
}

QObject* TGemAtelierPageController::bottomRightSocket() const
{
    return socket(3);
}

QObject* TGemAtelierPageController::gemInventory() const
{
    return m_pGemPages;
}

int TGemAtelierPageController::gemsInInventory() const
{
    // Counts the storage's gems, so neither the filters nor the page size affect the number.
    return m_pStorage ? static_cast<int>(m_pStorage->getGemInventory().size()) : 0;
}

int TGemAtelierPageController::unrevealedGems(int quality) const
{
    return m_pStorage ? m_pStorage->getUnrevealedGemCount(quality) : 0;
}

// Matches on the quality and on the vocation of the wheel being edited, so there is no result
// without such a wheel. The pointer leads into m_GemTypes and is not to be kept across
// setGameSession, which clears that list.
const TGemObjectType* TGemAtelierPageController::unrevealedGemType(int quality) const
{
    const auto wheel = m_pStorage ? m_pStorage->getCurrentSkillWheel() : std::nullopt;
    if (!wheel)
        return nullptr;
    for (const TGemObjectType& type : m_GemTypes)
        if (type.quality == quality && type.vocation == wheel->vocation)
            return &type;
    return nullptr;
}

// Distinguishes two gaps: without a current wheel the name is a placeholder text, and with a wheel
// but no matching gem type it is empty.
QString TGemAtelierPageController::unrevealedGemName(int quality) const
{
    if (!m_pStorage || !m_pStorage->getCurrentSkillWheel())
        return qtTrId("dummy_unknown");
    const TGemObjectType* pType = unrevealedGemType(quality);
    return pType ? qmlcomponents::TTextHelperQmlService::capitalizeEachWordInString(pType->name) : QString();
}

int TGemAtelierPageController::unrevealedGemAppearanceType(int quality) const
{
    const TGemObjectType* pType = unrevealedGemType(quality);
    return pType ? pType->typeId : 0;
}

void TGemAtelierPageController::setSelectedGemIndex(const QPersistentModelIndex& index)
{
    if (index == m_SelectedGemIndex)
        return;
    // A persistent index follows its row when rows move and becomes invalid when the row is
    // removed, so the selection can lapse without this setter being called.
    m_SelectedGemIndex = index;
    emit selectedGemIndexChanged();
}

bool TGemAtelierPageController::canBeChanged() const
{
    // Only the edit mode counts; in the mode for adding points gems stay fixed.
    return m_pStorage && m_pStorage->getOpenMode() == skillwheel::SKILL_WHEEL_OPEN_MODE_EDIT;
}

int TGemAtelierPageController::changeAffinityCost() const
{
    if (!m_pStorage)
        return 0;
    // The selection is an index of the page model, so the gem id is read through that model. If it
    // yields no usable id, or the id is no longer in the inventory, the cost is 0.
    const QVariant value = m_pGemPages->data(m_SelectedGemIndex, skillwheel::TInventoryGemListModel::GemIdRole);
    bool ok = false;
    const int id = value.toInt(&ok);
    if (!value.isValid() || !ok)
        return 0;
    const auto gem = m_pStorage->findInventoryGem(id & 0xFF);
    return gem ? affinityCosts[static_cast<std::size_t>(sw::gems::gemQuality(*gem))] : 0;
}

bool TGemAtelierPageController::isInventoryGem(int gemId) const
{
    // The range test matters because the lookup uses the low 8 bits only: 261 would otherwise be
    // taken for gem 5, and -1 for gem 255.
    return m_pStorage && m_pStorage->findInventoryGem(gemId & 0xFF).has_value() && gemId >= 0 && gemId <= 0xFF;
}

void TGemAtelierPageController::showDialogTab()
{
    ::shared::runLoggingExceptions(lcGemAtelier, "showing the gem atelier", [&] {
        refreshSockets();
        // refreshSockets copes with a missing storage by itself, but refillGemList dereferences
        // it, hence the check here.
        if (m_pStorage)
            refillGemList();
        emit unrevealedGemsChanged();
    });
}

void TGemAtelierPageController::onDialogTabHidden()
{
    ::shared::runLoggingExceptions(lcGemAtelier, "hiding the gem atelier", [&] {
        // The next visit starts on the first page with the filters reset.
        m_pGemPages->setCurrentPage(1);
        m_pGemFilter->resetFilters();
    });
}

// Needs a storage; the callers ensure that one is set.
void TGemAtelierPageController::refillGemList()
{
    std::vector<sw::gems::TInventoryGem> gems = m_pStorage->getGemInventory();
    m_pGemList->setItems(gems);
    m_pGemFilter->invalidate();
    emit gemInventoryChanged();
}

void TGemAtelierPageController::refreshSockets()
{
    if (!m_pStorage)
        return;
    const auto current = m_pStorage->getCurrentSkillWheel();
    const auto server = m_pStorage->getServerSkillWheel();
    // With either wheel missing the sockets shown so far are kept.
    if (!current || !server)
        return;
    // The former sockets are kept until vesselChanged has been emitted. Listeners then fetch the
    // new ones through the corner getters before the old are deleted; deleting them earlier would
    // leave the view holding freed objects.
    const std::array<skillwheel::TQmlSocketedGem*, 4> old = m_Sockets;
    const sw::TVesselLevels levels = sw::getVesselLevels(*current);
    for (int domain = 0; domain < 4; ++domain)
        m_Sockets[static_cast<std::size_t>(domain)] =
            new skillwheel::TQmlSocketedGem(domain, levels[static_cast<std::size_t>(domain)], current->vocation,
                                            current->gems[static_cast<std::size_t>(domain)]);
    emit vesselChanged();
    m_pGemList->setContext(*current, server->gems, m_GemTypes);
    for (skillwheel::TQmlSocketedGem* pSocket : old)
        delete pSocket;
}

// Works as a toggle on a copy of the edited wheel. Nothing is sent to the server here.
void TGemAtelierPageController::socketOrUnsocketGem(int GemId)
{
    ::shared::runLoggingExceptions(lcGemAtelier, "socketing a gem", [&] {
        auto wheel = m_pStorage ? m_pStorage->getCurrentSkillWheel() : std::nullopt;
        if (!wheel || !isInventoryGem(GemId))
            return;
        // The lookup can be dereferenced because isInventoryGem has just found this id.
        const sw::gems::TInventoryGem gem = *m_pStorage->findInventoryGem(GemId);
        if (sw::isGemSocketed(wheel->gems, gem.id))
            sw::clearSocket(wheel->gems, gem.domain);
        else
            sw::socketGem(wheel->gems, gem);
        // Storing the copy emits currentSkillWheelChanged if the wheel differs, and that signal
        // rebuilds the sockets.
        m_pStorage->setCurrentSkillWheel(*wheel);
    });
}

// Only puts the question; the request leaves from onDestroyAnswered once the player accepts.
void TGemAtelierPageController::destroyGem(int GemId)
{
    ::shared::runLoggingExceptions(lcGemAtelier, "destroying a gem", [&] {
        if (!m_pSession)
            return;
        if (!isInventoryGem(GemId)) {
            qCWarning(lcGemAtelier) << "Gem" << GemId << "is not in the inventory and is not destroyed";
            return;
        }
        m_pMessageDialog->showMessage(qtTrId("skill_wheel_atelier_destroy_confirm_dialog_title"),
                                      qtTrId("skill_wheel_atelier_destroy_confirm_dialog_text"),
                                      {TButton(TButton::YES, qtTrId("yes"), TButton::returnAndEnterKeys),
                                       TButton(TButton::NO, qtTrId("no"), TButton::escapeKey)});
        // Set after showMessage, so a dialogClosed emitted during that call cannot drop the new
        // question. The session is kept with the id, so the answer goes to the session in which it
        // was asked, even if setGameSession has since switched to another.
        m_DestroyQuestion.emplace(static_cast<std::uint8_t>(GemId & 0xFF), m_pSession);
    });
}

void TGemAtelierPageController::onDestroyAnswered(bool accepted)
{
    ::shared::runLoggingExceptions(lcGemAtelier, "the answer to destroying a gem", [&] {
        // Takes the question out of the member before acting on it, so a further answer finds
        // nothing, and a reset by dialogClosed does not touch the local copy.
        const auto question = std::exchange(m_DestroyQuestion, std::nullopt);
        if (!accepted || !question || !question->second)
            return;
        if (const auto pHandler = question->second->getSkillWheelProtocolMessageHandler())
            pHandler->destroyGem(question->first);
    });
}

void TGemAtelierPageController::revealGem(int GemQuality)
{
    ::shared::runLoggingExceptions(lcGemAtelier, "revealing a gem", [&] {
        if (!m_pSession)
            return;
        // Gem qualities run from 0 to 2; other values are logged and not sent.
        if (GemQuality < 0 || GemQuality > 2) {
            qCWarning(lcGemAtelier) << "No gem of quality" << GemQuality << "is revealed";
            return;
        }
        if (const auto pHandler = m_pSession->getSkillWheelProtocolMessageHandler())
            pHandler->revealGem(GemQuality);
    });
}

// Sends the request and changes nothing locally; the list is refilled when the storage reports new
// gems.
void TGemAtelierPageController::changeAffinityOfGem(int GemId)
{
    ::shared::runLoggingExceptions(lcGemAtelier, "moving a gem", [&] {
        if (!m_pSession)
            return;
        if (!isInventoryGem(GemId)) {
            qCWarning(lcGemAtelier) << "Gem" << GemId << "is not in the inventory and is not moved";
            return;
        }
        if (const auto pHandler = m_pSession->getSkillWheelProtocolMessageHandler())
            pHandler->switchGemAffinity(static_cast<std::uint8_t>(GemId & 0xFF));
    });
}

void TGemAtelierPageController::toggleGemLock(int GemId)
{
    ::shared::runLoggingExceptions(lcGemAtelier, "locking a gem", [&] {
        if (!m_pSession)
            return;
        if (!isInventoryGem(GemId)) {
            qCWarning(lcGemAtelier) << "Gem" << GemId << "is not in the inventory and is not locked";
            return;
        }
        if (const auto pHandler = m_pSession->getSkillWheelProtocolMessageHandler())
            pHandler->toggleGemLock(static_cast<std::uint8_t>(GemId & 0xFF));
    });
}

// Brings a gem into view by setting the filters to its domain and quality, then turning to its
// page and selecting its row.
void TGemAtelierPageController::selectGem(int GemId)
{
    ::shared::runLoggingExceptions(lcGemAtelier, "selecting a gem", [&] {
        if (!isInventoryGem(GemId))
            return;
        const sw::gems::TInventoryGem gem = *m_pStorage->findInventoryGem(GemId);
        m_pGemFilter->setFilterDomainAffinity(gem.domain);
        m_pGemFilter->setFilterGemQuality(sw::gems::gemQuality(gem));
        QModelIndex found = m_pGemFilter->indexOfGem(gem.id);
        // The gem may still be hidden by the filters on mod name or locked gems. These are lifted
        // only now, so a search that already shows the gem is left as the player set it.
        if (!found.isValid()) {
            m_pGemFilter->setFilterModName(QString());
            if (m_pGemFilter->showLockedOnly())
                m_pGemFilter->setShowLockedOnly(false);
            found = m_pGemFilter->indexOfGem(gem.id);
        }
        // Not listed yet (the list not refilled): the first page, nothing
        // selected.
        if (!found.isValid()) {
            m_pGemPages->setCurrentPage(1);
            setSelectedGemIndex(QPersistentModelIndex());
            return;
        }
        const int row = found.row();
        // Pages count from 1 and rows from 0: row gemsPerPage + 2 of the filtered list is on page
        // 2 at row 2. The page is turned first, because the index below is taken within the
        // current page.
        m_pGemPages->setCurrentPage(row / gemsPerPage + 1);
        setSelectedGemIndex(QPersistentModelIndex(m_pGemPages->index(row % gemsPerPage, 0)));
    });
}

} // namespace orvan::gamewindow
