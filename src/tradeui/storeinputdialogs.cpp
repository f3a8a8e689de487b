/*
 * Runs three store dialogs: picking a world for a transfer, picking a new main character and
 * showing the details of a coin transaction. In the first two, showDialog closes what was open,
 * keeps the offer ID, builds the row objects and only then creates the page; the player's choice
 * goes out as a signal with that offer ID, and the dialog closes. The third gets its data through
 * setTransactionDetails, apart from showDialog, and tells the page by signals when it changes.
 * Each controller owns its row objects through raw pointers and frees them when it closes.
 */
#include "tradeui/storeinputdialogs.h"

#include "shared/text/gamedatanames.h"

#include <QDateTime>

#include <limits>

namespace orvan::gamewindow {

namespace {

// Deleted later: a binding of the page that showed them may still read them.
void deleteObjects(QList<QObject*>& objects)
{
    for (QObject* pObject : objects)
        pObject->deleteLater();
    // Emptying the list right away keeps the qDeleteAll in the destructors from deleting the same
    // objects a second time.
    objects.clear();
}

// For values that QML reads as int. 3000000000 becomes 2147483647, where a plain cast would give a
// negative number.
int clampedToInt(std::uint64_t value)
{
    return static_cast<int>(std::min<std::uint64_t>(value, std::numeric_limits<int>::max()));
}

// The same limit for 64 bits: only values above 9223372036854775807 are cut, which would otherwise
// turn negative.
qlonglong clampedToLongLong(std::uint64_t value)
{
    return static_cast<qlonglong>(std::min<std::uint64_t>(value, std::numeric_limits<qlonglong>::max()));
}

} // namespace

// Takes seconds since 1970 in UTC and shows them in the computer's own time zone, so the same
// timestamp can read differently on two machines. The pattern is fixed and doesn't follow the
// locale.
QString formatLocalDateTimeWithSeconds(std::uint32_t timestamp)
{
    return QDateTime::fromSecsSinceEpoch(timestamp).toLocalTime().toString(QStringLiteral("yyyy-MM-dd, HH:mm:ss"));
}

// ---- world transfer ---------------------------------------------------------

TQmlWorldTransferCondition::TQmlWorldTransferCondition(bool meetsCondition, QString text)
    : m_MeetsCondition(meetsCondition)
    , m_ConditionText(std::move(text))
{
}

// Each row keeps its own copy of the world, so it stays readable until its delayed deletion even
// when m_Information has already been replaced.
TQmlTargetWorld::TQmlTargetWorld(store::TWorldTransferTargetWorld world)
    : m_World(std::move(world))
{
}

QString TQmlTargetWorld::detailedWorldName() const
{
    const QString pvp = shared::worldPvpTypeName(static_cast<quint32>(m_World.worldType));
    // Worlds without restrictions use a shorter text with two arguments; the others need the
    // three-argument text with a mark at the end.
    if (!m_World.premiumOnly && !m_World.lockedForTransfer)
        return qtTrId("characterworldtransfer_world_name").arg(m_World.worldName, pvp);
    // The combined case is tested first because premiumOnly alone is also true for it. A world
    // that is premium and locked would otherwise show only the premium mark.
    const char* pMark = m_World.premiumOnly && m_World.lockedForTransfer
                            ? "characterworldtransfer_world_premium_and_locked"
                        : m_World.premiumOnly ? "characterworldtransfer_world_premium"
                                              : "characterworldtransfer_world_locked";
    return qtTrId("characterworldtransfer_world_name_detail").arg(m_World.worldName, pvp, qtTrId(pMark));
}

TCharacterWorldTransferDialogController::TCharacterWorldTransferDialogController(QQmlEngine* pEngine,
                                                                                 QQuickItem* pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
{
    // It shows and acts on one session's store.
    setSessionBound(true);
}

TCharacterWorldTransferDialogController::~TCharacterWorldTransferDialogController()
{
    qDeleteAll(m_Conditions);
    qDeleteAll(m_Worlds);
}

void TCharacterWorldTransferDialogController::createQmlObject()
{
    createQmlObjectFromUrl(QUrl(qmlUrl));
}

// showDialog calls this too, even when nothing is open, so it has to work without a page and with
// empty lists.
void TCharacterWorldTransferDialogController::close()
{
    TDialogControllerBase::close();
    deleteObjects(m_Conditions);
    deleteObjects(m_Worlds);
}

// One flag is enough to block the transfer. The same five flags make up the rows in showDialog; a
// new condition has to be added in both places, or the page would list it without it counting
// here.
bool TCharacterWorldTransferDialogController::canTransfer() const
{
    const auto& i = m_Information;
    return !(i.hasRedSkull || i.hasBlackSkull || i.isGuildLeader || i.isHouseOwner || i.hasCoinOffers);
}

void TCharacterWorldTransferDialogController::showDialog(store::TOfferID OfferIDForWorldChange, QString CharacterName,
                                                         store::TWorldTransferInformation WorldTransferInfo)
{
    // Must come before the appends below. It empties both lists; otherwise a second call would
    // show ten conditions instead of five.
    close();
    // Kept until the player answers, as the page sends back only the name of the chosen world.
    m_OfferID = OfferIDForWorldChange;
    m_Information = std::move(WorldTransferInfo);
    m_CharacterName = std::move(CharacterName);
    // Each row pairs a flag with the text for when it is set and the text for when it isn't. Every
    // flag is an obstacle, so the condition is met when the flag is false: with hasRedSkull true,
    // the row shows characterworldtransfer_redskull as not met.
    const struct
    {
        bool set;
        const char* pWhenSet;
        const char* pWhenNotSet;
    } rows[] = {
        {m_Information.hasRedSkull, "characterworldtransfer_redskull", "characterworldtransfer_no_redskull"},
        {m_Information.hasBlackSkull, "characterworldtransfer_blackskull", "characterworldtransfer_no_blackskull"},
        {m_Information.isGuildLeader, "characterworldtransfer_guild_leader", "characterworldtransfer_not_guild_leader"},
        {m_Information.isHouseOwner, "characterworldtransfer_house_owner", "characterworldtransfer_not_house_owner"},
        {m_Information.hasCoinOffers, "characterworldtransfer_coin_offers", "characterworldtransfer_no_coin_offers"},
    };
    for (const auto& row : rows)
        m_Conditions.append(new TQmlWorldTransferCondition(!row.set, qtTrId(row.set ? row.pWhenSet : row.pWhenNotSet)));
    for (const store::TWorldTransferTargetWorld& world : m_Information.targetWorlds)
        m_Worlds.append(new TQmlTargetWorld(world));
    // The page is created after the lists are filled, because no signal here would tell it about
    // rows added later.
    if (!dialogItem()) {
        createQmlObject();
        show();
    }
}

void TCharacterWorldTransferDialogController::closeDialog()
{
    close();
}

void TCharacterWorldTransferDialogController::requestClose()
{
    close();
}

void TCharacterWorldTransferDialogController::requestWorldTransfer(QString TargetWorld)
{
    answer("a world transfer", [&] {
        // Without a chosen world nothing is sent and the dialog stays open, so the player can
        // still pick one.
        if (TargetWorld.isEmpty())
            return;
        // Sent before closing. TargetWorld is a copy of its own, so it doesn't depend on the row
        // objects that close gives up.
        emit targetWorldConfirmed(m_OfferID, TargetWorld);
        close();
    });
}

// ---- main character ---------------------------------------------------------

TQmlPossibleMainChar::TQmlPossibleMainChar(const store::TPossibleMainCharacterInformation& information)
    : m_CharacterName(information.characterName)
    , m_WorldName(information.worldName)
    , m_Vocation(information.vocation)
    , m_Level(clampedToInt(information.level))
{
}

TMainCharacterChangeDialogController::TMainCharacterChangeDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
{
    // It shows and acts on one session's store.
    setSessionBound(true);
}

TMainCharacterChangeDialogController::~TMainCharacterChangeDialogController()
{
    qDeleteAll(m_MainCharInfos);
}

void TMainCharacterChangeDialogController::createQmlObject()
{
    createQmlObjectFromUrl(QUrl(qmlUrl));
}

void TMainCharacterChangeDialogController::close()
{
    // The page is closed before its rows are given up for deletion, the same order as in the world
    // transfer dialog.
    TDialogControllerBase::close();
    deleteObjects(m_MainCharInfos);
}

void TMainCharacterChangeDialogController::showDialog(
    store::TOfferID OfferIDForMainCharChange,
    std::vector<store::TPossibleMainCharacterInformation> PossibleMainCharInfo)
{
    // Clears the candidates of an earlier call, which would otherwise stay at the front of the
    // list.
    close();
    m_OfferID = OfferIDForMainCharChange;
    m_Candidates = std::move(PossibleMainCharInfo);
    // Reads the member and not the parameter, whose contents have just been moved away.
    for (const auto& candidate : m_Candidates)
        m_MainCharInfos.append(new TQmlPossibleMainChar(candidate));
    if (!dialogItem()) {
        createQmlObject();
        show();
    }
}

void TMainCharacterChangeDialogController::closeDialog()
{
    close();
}

void TMainCharacterChangeDialogController::requestClose()
{
    close();
}

void TMainCharacterChangeDialogController::requestMainCharChange(QString ChosenCharacter)
{
    answer("a main character change", [&] {
        // An empty name is ignored and leaves the dialog open, as with the world transfer.
        if (ChosenCharacter.isEmpty())
            return;
        emit mainCharChangeConfirmed(m_OfferID, ChosenCharacter);
        close();
    });
}

// ---- coin transaction details -----------------------------------------------

TQmlChildTransaction::TQmlChildTransaction(const store::TChildTransactionDetailsData& child)
    : m_DateString(formatLocalDateTimeWithSeconds(child.date))
    , m_Description(child.description)
    , m_Currency(child.currency == 1 ? TMarketCoinTransactionDetailsDialogController::Gold
                                     : TMarketCoinTransactionDetailsDialogController::OrvanCoins)
    , m_BalanceChange(child.balanceChange)
{
}

TMarketCoinTransactionDetailsDialogController::TMarketCoinTransactionDetailsDialogController(QQmlEngine* pEngine,
                                                                                             QQuickItem* pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
{
    // It shows and acts on one session's store.
    setSessionBound(true);
}

TMarketCoinTransactionDetailsDialogController::~TMarketCoinTransactionDetailsDialogController()
{
    qDeleteAll(m_Children);
}

void TMarketCoinTransactionDetailsDialogController::createQmlObject()
{
    createQmlObjectFromUrl(QUrl(qmlUrl));
}

// The list is emptied and announced while the page still exists, so its bindings let go of the
// rows before they are deleted. Resetting the loaded flag makes the next setTransactionDetails
// announce loading again. m_Details is kept until then.
void TMarketCoinTransactionDetailsDialogController::close()
{
    QList<QObject*> old;
    old.swap(m_Children);
    emit dataChanged();
    TDialogControllerBase::close();
    m_TransactionLoaded = false;
    deleteObjects(old);
}

// May be called with or without an open page, and again for newer details. dataChanged goes out
// each time through rebuildChildren, but transactionLoadedChanged only on the first call after a
// close. The rows are built before the flag is set, so a page that reacts to it finds them ready.
void TMarketCoinTransactionDetailsDialogController::setTransactionDetails(
    const store::TStoreTransactionDetailsData& details)
{
    m_Details = details;
    rebuildChildren();
    if (!m_TransactionLoaded) {
        m_TransactionLoaded = true;
        emit transactionLoadedChanged();
    }
}

void TMarketCoinTransactionDetailsDialogController::rebuildChildren()
{
    // The old rows are set aside and deleted only after dataChanged, when the page has already
    // switched to the new list.
    QList<QObject*> old;
    old.swap(m_Children);
    for (const store::TChildTransactionDetailsData& child : m_Details.multi.children)
        m_Children.append(new TQmlChildTransaction(child));
    emit dataChanged();
    deleteObjects(old);
}

// Only kind 1 counts as a multi transaction; every other value is treated as a single one.
int TMarketCoinTransactionDetailsDialogController::transactionType() const
{
    return m_Details.kind == 1 ? MultiTransaction : SingleTransaction;
}

QString TMarketCoinTransactionDetailsDialogController::singleTransactionDate() const
{
    return formatLocalDateTimeWithSeconds(m_Details.single.date);
}

// The page reads an int, so a total beyond 2147483647 is shown as that limit.
int TMarketCoinTransactionDetailsDialogController::multiTransactionTotalCoins() const
{
    return clampedToInt(m_Details.multi.totalCoins);
}

int TMarketCoinTransactionDetailsDialogController::multiTransactionSoldCoins() const
{
    return clampedToInt(m_Details.multi.soldCoins);
}

int TMarketCoinTransactionDetailsDialogController::multiTransactionCoinsReainingInMarket() const
{
    return clampedToInt(m_Details.multi.coinsRemainingInMarket);
}

// Gold values go out with 64 bits, unlike the coin counts above, so a price such as 5000000000
// reaches the page unchanged.
qlonglong TMarketCoinTransactionDetailsDialogController::multiTransactionPiecePrice() const
{
    return clampedToLongLong(m_Details.multi.piecePrice);
}

qlonglong TMarketCoinTransactionDetailsDialogController::multiTransactionReceivedGold() const
{
    return clampedToLongLong(m_Details.multi.receivedGold);
}

// Does nothing when the page is already open, whereas the other two dialogs close and build anew.
// Fresh data reaches an open page through setTransactionDetails, so there is no need to create it
// again.
void TMarketCoinTransactionDetailsDialogController::showDialog()
{
    if (dialogItem())
        return;
    createQmlObject();
    show();
}

void TMarketCoinTransactionDetailsDialogController::closeDialog()
{
    close();
}

// Ends in the same close as closeDialog, so the rows and the loaded flag are reset whichever of
// the two is called.
void TMarketCoinTransactionDetailsDialogController::requestClose()
{
    close();
}

} // namespace orvan::gamewindow
