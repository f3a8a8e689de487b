/*
 * Wraps one set of blessing data in objects QML can read and runs the dialog that shows them. The
 * session's message handler signals new data, and showDialog closes what was shown, builds a fresh
 * wrapper and then creates the page. The wrapper's texts come from data fixed at construction;
 * only the premium status can change later, and a signal from the premium storage passes it on in
 * place. The two store requests publish an action that opens the store and then close the dialog.
 * A table at the top ties a blessing's value to its picture and its store link.
 */
#include "storeui/blessingsdialogcontroller.h"

#include "game/gamesession.h"
#include "game/premiumtimestorage.h"
#include "input/dialoggameactions.h"
#include "shared/logging/slotborder.h"
#include "shared/text/textformatting.h"
#include "store/storetypes.h"
#include "storeui/storeuilogging.h"

#include <QQmlEngine>

namespace orvan::game {

namespace {

struct TBlessingRow
{
    qint32 blessing;
    int imageIndex;
    qint32 offerDeepLink;
};

// Marks a row without a store link; a real link must never be -1, or it would be reported as
// missing.
constexpr qint32 noOffer = -1;

// Matches the whole value, not single bits: 2 finds its row, but 3 (1 and 2 together) finds none
// and gives null. The rows are static, so a returned pointer stays valid.
const TBlessingRow* blessingRow(qint32 blessing)
{
    static const TBlessingRow rows[] = {
        {1, 0, noOffer}, // adventurer's blessing
        {2, 8, 12},      // twist of fate
        {4, 3, 4},       // wisdom of solitude
        {8, 5, 5},       // spark of the phoenix
        {16, 2, 6},      // fire of the suns
        {32, 4, 7},      // spiritual shielding
        {64, 1, 8},      // embrace
        {128, 6, 9},     // heart of the mountain
        {256, 7, 10},    // blood of the mountain
    };
    for (const auto& row : rows)
        if (row.blessing == blessing)
            return &row;
    return nullptr;
}

// Kept out of the list of charges and told as a line of the death penalty text instead. It must
// equal the value in the table's first row.
constexpr qint32 adventurersBlessing = 1;

} // namespace

int blessingImageIndex(qint32 blessing)
{
    const auto* pRow = blessingRow(blessing);
    // The fallback 0 is also the adventurer's blessing's picture, so a value outside the table,
    // such as 512, shows that one.
    return pRow != nullptr ? pRow->imageIndex : 0;
}

std::optional<qint32> blessingStoreOfferDeepLink(qint32 blessing)
{
    const auto* pRow = blessingRow(blessing);
    // Two cases end here: 512 has no row, and 1 has a row marked noOffer. For 2 the result is 12.
    if (pRow == nullptr || pRow->offerDeepLink == noOffer)
        return std::nullopt;
    return pRow->offerDeepLink;
}

TQmlBlessingWithCharges::TQmlBlessingWithCharges(const TBlessingCharges& blessing)
    : m_Blessing(blessing)
{
}

TQmlBlessingWithCharges::~TQmlBlessingWithCharges() = default;

QString TQmlBlessingWithCharges::blessingName() const
{
    // The full name is needed: inside the class, plain blessingName finds this member, which takes
    // no argument, and hides the free function.
    return orvan::game::blessingName(m_Blessing.blessing);
}

QString TQmlBlessingWithCharges::blessingImage() const
{
    return QStringLiteral("image://%1/%2")
        .arg(QStringLiteral("blessings-icons"))
        .arg(blessingImageIndex(m_Blessing.blessing));
}

TQmlBlessingHistoryEntry::TQmlBlessingHistoryEntry(TBlessingHistoryEntry entry)
    : m_Entry(std::move(entry))
{
}

TQmlBlessingHistoryEntry::~TQmlBlessingHistoryEntry() = default;

QString TQmlBlessingHistoryEntry::timestamp() const
{
    return ::orvan::shared::formatLocalDateTimeWithSeconds(m_Entry.timeStamp);
}

TQmlBlessingDialogData::TQmlBlessingDialogData(TBlessingDialogData data, bool isPremium)
    : m_Data(std::move(data))
    , m_bIsPremium(isPremium)
{
    // Reads m_Data because the parameter has already been moved from.
    for (const auto& blessing : m_Data.blessings) {
        if (blessing.blessing == adventurersBlessing)
            continue;
        auto* pObject = new TQmlBlessingWithCharges(blessing);
        // The objects have no parent and the destructor deletes them; explicit C++ ownership keeps
        // the QML engine from deleting them too.
        QQmlEngine::setObjectOwnership(pObject, QQmlEngine::CppOwnership);
        m_Blessings.append(pObject);
    }
    for (const auto& entry : m_Data.history) {
        auto* pObject = new TQmlBlessingHistoryEntry(entry);
        QQmlEngine::setObjectOwnership(pObject, QQmlEngine::CppOwnership);
        m_History.append(pObject);
    }
}

TQmlBlessingDialogData::~TQmlBlessingDialogData()
{
    // The lists hold raw pointers, so this frees the objects, and pointers handed out by the two
    // list getters end with this object.
    qDeleteAll(m_Blessings);
    qDeleteAll(m_History);
}

void TQmlBlessingDialogData::setPremium(bool isPremium)
{
    if (isPremium == m_bIsPremium)
        return;
    // Stored before the signal, because bindings read the status and the loss reduction text again
    // while it is emitted.
    m_bIsPremium = isPremium;
    emit premiumStatusChanged();
}

QString TQmlBlessingDialogData::promotionLossReductionText() const
{
    // qtTrId gets a variable here, which the translation tools can't follow; QT_TRID_NOOP marks
    // each of the four ids so that they are still collected.
    const char* id = m_bIsPremium ? (m_Data.isPromoted ? QT_TRID_NOOP("blessings_dialog_premium_promoted")
                                                       : QT_TRID_NOOP("blessings_dialog_premium_unpromoted"))
                                  : (m_Data.isPromoted ? QT_TRID_NOOP("blessings_dialog_nopremium_promoted")
                                                       : QT_TRID_NOOP("blessings_dialog_nopremium_unpromoted"));
    return qtTrId(id).arg(m_Data.promotionLossReduction);
}

// The property is declared CONSTANT, so QML doesn't expect it to change: build the lines from
// m_Data only, never from the premium status.
QStringList TQmlBlessingDialogData::deathPenaltyText() const
{
    QStringList lines;
    // Equal bounds become one number: 10 and 10 use the single text, 10 and 20 the range. The two
    // loss pairs below work the same way.
    if (m_Data.pvpDeathChanceMinimum == m_Data.pvpDeathChanceMaximum)
        lines << qtTrId("blessings_dialog_pvp_death_single_chance").arg(m_Data.pvpDeathChanceMinimum);
    else
        lines << qtTrId("blessings_dialog_pvp_death_range_chance")
                     .arg(m_Data.pvpDeathChanceMinimum)
                     .arg(m_Data.pvpDeathChanceMaximum);
    lines << qtTrId("blessings_dialog_pve_death").arg(m_Data.pveDeathLoss);
    if (m_Data.backpackLossFirst == m_Data.backpackLossSecond)
        lines << qtTrId("blessings_dialog_backpack_loss").arg(m_Data.backpackLossFirst);
    else
        lines << qtTrId("blessings_dialog_backpack_loss_pvp_pve")
                     .arg(m_Data.backpackLossFirst)
                     .arg(m_Data.backpackLossSecond);
    if (m_Data.itemsLossFirst == m_Data.itemsLossSecond)
        lines << qtTrId("blessings_dialog_items_loss").arg(m_Data.itemsLossFirst);
    else
        lines << qtTrId("blessings_dialog_items_loss_pvp_pve").arg(m_Data.itemsLossFirst).arg(m_Data.itemsLossSecond);
    // Searches m_Data.blessings, since m_Blessings leaves this blessing out. It needs at least one
    // charge, and the break keeps the line single even if the blessing is listed twice.
    for (const auto& blessing : m_Data.blessings) {
        if (blessing.blessing == adventurersBlessing && blessing.charges > 0) {
            lines << qtTrId("blessings_dialog_adventurers_blessing");
            break;
        }
    }
    // A skull changes the amulet's line and also adds its own below, so a character with both gets
    // two lines.
    if (m_Data.wearsAmuletOfLoss)
        lines << (m_Data.hasSkull ? qtTrId("blessings_dialog_amulet_of_loss_disabled_by_skull")
                                  : qtTrId("blessings_dialog_amulet_of_loss"));
    if (m_Data.hasSkull)
        lines << qtTrId("blessings_dialog_has_skull");
    return lines;
}

} // namespace orvan::game

namespace orvan::gamewindow {

TBlessingsDialogController::TBlessingsDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
{
    // The registered name is the type as the slot's declaration spells it, so Qt can find the type
    // by that text if a call is queued.
    qRegisterMetaType<game::TBlessingDialogData>("orvan::game::TBlessingDialogData");
    // It shows one character's blessings and links to that session's store.
    setSessionBound(true);
}

TBlessingsDialogController::~TBlessingsDialogController()
{
    // Done in this body because members are destroyed after it: m_pData still exists while the
    // page is taken down.
    destroyQmlObject();
}

void TBlessingsDialogController::createQmlObject()
{
    createQmlObjectFromUrl(QUrl(QStringLiteral("qrc:/qml/BlessingsDialog.qml")));
}

void TBlessingsDialogController::close()
{
    // The base closes first; freeing the data before that would pull it away from a page still
    // shown.
    TDialogControllerBase::close();
    m_pData.reset();
}

void TBlessingsDialogController::setGameSession(std::shared_ptr<game::IGameSession> pSession)
{
    // Cut before the session is replaced, so the previous session's handler can no longer open a
    // dialog here. A null session leaves nothing connected.
    m_Connections.disconnectAll();
    m_pSession = std::move(pSession);
    if (!m_pSession)
        return;
    if (const auto pHandler = m_pSession->getBlessingsProtocolMessageHandler())
        m_Connections.add(connect(pHandler.get(), &game::TBlessingsProtocolMessageHandler::requestBlessingsDialog, this,
                                  &TBlessingsDialogController::showDialog));
}

void TBlessingsDialogController::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pStorage)
{
    // The premium link has its own connection manager, so changing the session doesn't cut it, and
    // changing the storage doesn't cut the session's.
    m_PremiumConnection.disconnectAll();
    m_pPremiumTimeStorage = std::move(pStorage);
    if (m_pPremiumTimeStorage)
        m_PremiumConnection.add(connect(m_pPremiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged,
                                        this, &TBlessingsDialogController::onPremiumStatusChanged));
}

bool TBlessingsDialogController::premium() const
{
    // Without a storage the character counts as not premium.
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

void TBlessingsDialogController::showDialog(game::TBlessingDialogData BlessingDialogData)
{
    ::shared::runLoggingExceptions(lcStoreDialogs, "a blessings dialog", [&] {
        close();
        // Must exist before the page is created: blessingsData is a CONSTANT property, so the page
        // may read it just once while loading.
        m_pData = std::make_unique<game::TQmlBlessingDialogData>(std::move(BlessingDialogData), premium());
        QQmlEngine::setObjectOwnership(m_pData.get(), QQmlEngine::CppOwnership);
        if (dialogItem() == nullptr) {
            createQmlObject();
            show();
        }
    });
}

void TBlessingsDialogController::closeDialog()
{
    close();
}

void TBlessingsDialogController::onPremiumStatusChanged()
{
    ::shared::runLoggingExceptions(lcStoreDialogs, "a premium change", [&] {
        // With no dialog data there is nothing to update; the next showDialog asks for the status
        // afresh.
        if (m_pData)
            m_pData->setPremium(premium());
    });
}

void TBlessingsDialogController::requestOpenStoreWithPremiumCategory()
{
    answer("the premium link", [&] {
        store::TStoreOpenParameters parameters;
        parameters.kind = store::STORE_CATEGORY_DEEPLINK;
        parameters.kind1Value = 0;
        parameters.kind3Value = -1;
        publishAnswer("getting premium", std::make_shared<input::TGameActionOpenStore>(parameters));
        close();
    });
}

void TBlessingsDialogController::requestOpenStoreWithBlessingOffer(int BlessingId)
{
    answer("a blessing's store link", [&] {
        const auto deepLink = game::blessingStoreOfferDeepLink(BlessingId);
        // This leaves only the lambda, before anything is published; blessing 1 ends here, while
        // 128 goes on with link 9.
        if (!deepLink) {
            qCInfo(lcStoreDialogs) << "Blessing" << BlessingId << "has no store offer";
            return;
        }
        store::TStoreOpenParameters parameters;
        parameters.kind = store::STORE_OFFER_DEEPLINK;
        parameters.kind1Value = -1;
        parameters.kind3Value = *deepLink;
        publishAnswer("a blessing offer", std::make_shared<input::TGameActionOpenStore>(parameters));
        close();
    });
}

void TBlessingsDialogController::requestClose()
{
    close();
}

} // namespace orvan::gamewindow
