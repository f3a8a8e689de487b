/*
 * Turns the podium configuration kept in the session's outfit storage into the state of a dialog,
 * and the player's choice into a game action. A signal of the protocol message handler starts it:
 * the configuration is copied into the controller's fields, the skins go into a model behind a
 * sorting proxy, and the page is created and shown. The page works on those fields through
 * properties and slots, and skins are looked up by race in the same shared data. OK combines the
 * fields with the socket's place from that data. A session has to be set first, since it supplies
 * both the signal and the storage.
 */
#include "bosstiaryui/creaturepodiumdialogcontroller.h"

#include "config/clientoptions.h"
#include "game/gamesession.h"
#include "game/outfitdialogstorage.h"
#include "game/playerprotocolmessagehandler.h"
#include "input/dialoggameactions.h"
#include "qmlcomponents/outfitqmltypes.h"
#include "shared/logging/slotborder.h"

#include <QLoggingCategory>
#include <QQuickItem>

namespace orvan::gamewindow {

namespace {

Q_LOGGING_CATEGORY(lcPodiumDialog, "orvan.gamewindow.podium")

QColor colourOf(std::uint8_t head, std::uint8_t torso, std::uint8_t legs, std::uint8_t detail, int which)
{
    // The four indices are assigned together and one colour is read back, so the translation from
    // index to colour stays in the QML type that the preset uses too.
    qmlcomponents::TOutfitColorQmlType colours;
    colours.assignIndices(head, torso, legs, detail);
    switch (which) {
    case 0:
        return colours.headColor();
    case 1:
        return colours.torsoColor();
    case 2:
        return colours.legsColor();
    default:
        return colours.detailColor();
    }
}

} // namespace

TBossSkinModel::TBossSkinModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    // The count property has its own notify signal, so the base model's row signals are forwarded
    // to it; without this, QML bindings on count would miss inserted and removed rows.
    connect(this, &QAbstractItemModel::rowsInserted, this, &TBossSkinModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TBossSkinModel::rowCountChanged);
}

QHash<int, QByteArray> TBossSkinModel::roleNames() const
{
    return {{OutfitIdRole, "outfitID"},
            {OutfitNameRole, "outfitName"},
            {OutfitTypeRole, "outfitType"},
            {FirstAddOnRole, "firstAddOn"},
            {SecondAddOnRole, "secondAddOn"},
            {HeadColorRole, "headColor"},
            {TorsoColorRole, "torsoColor"},
            {LegsColorRole, "legsColor"},
            {DetailColorRole, "detailColor"},
            {IsObjectOutfitRole, "isObjectOutfit"},
            {RaceRole, "race"}};
}

// Answers one role of one skin; an unknown role gives an invalid QVariant, which QML sees as
// undefined.
QVariant TBossSkinModel::getItemData(const game::TBossSkinData& skin, int role) const
{
    const auto& c = skin.m_Outfit.m_Configuration;
    switch (role) {
    case OutfitIdRole:
        return skin.m_Outfit.m_LookType;
    case OutfitNameRole:
        return skin.m_Name;
    case OutfitTypeRole:
        // Every skin on offer is owned.
        return 0;
    case FirstAddOnRole:
        return c.m_FirstAddon;
    case SecondAddOnRole:
        return c.m_SecondAddon;
    case HeadColorRole:
    case TorsoColorRole:
    case LegsColorRole:
    case DetailColorRole:
        // The colour roles are consecutive, so the difference is the selector for colourOf:
        // LegsColorRole is two after HeadColorRole and gives 2, the legs.
        return colourOf(c.m_Head, c.m_Torso, c.m_Legs, c.m_Detail, role - HeadColorRole);
    case IsObjectOutfitRole:
        return skin.m_Outfit.m_LookTypeIsObject;
    case RaceRole:
        return skin.m_RaceID;
    default:
        return {};
    }
}

TBossSkinSortProxyModel::TBossSkinSortProxyModel(QObject* pParent)
    : TNameFilterSortProxyModel(TBossSkinModel::OutfitNameRole, pParent)
{
    setSourceModel(&m_Model);
    // Sorting is switched on once here; the proxy's dynamic sorting then keeps skins that arrive
    // later in name order.
    sort(0, Qt::AscendingOrder);
}

void TBossSkinSortProxyModel::setOutfitNameFilter(const QString& text)
{
    if (setNameFilterText(text))
        emit filterChanged();
}

void TBossSkinSortProxyModel::resetFilter()
{
    setOutfitNameFilter(QString());
}

TConfigureCreaturePodiumDialogController::TConfigureCreaturePodiumDialogController(
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine* pEngine, QQuickItem* pParentItem,
    QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pProxy(std::make_unique<TBossSkinSortProxyModel>())
    , m_pPreset(std::make_unique<qmlcomponents::TOutfitPresetQmlType>())
{
    // The base class is told that this dialog belongs to a game session.
    setSessionBound(true);
}

TConfigureCreaturePodiumDialogController::~TConfigureCreaturePodiumDialogController()
{
    // Disconnecting comes first, so that no podium message can open the dialog during destruction.
    // The page is destroyed here and not left to the base class, because the proxy and the preset
    // it may be bound to are members and are gone before the base destructor runs.
    m_Connections.disconnectAll();
    destroyQmlObject();
}

void TConfigureCreaturePodiumDialogController::createQmlObject()
{
    // An existing page is kept, so a second configuration arriving while the dialog is open
    // refreshes the fields and does not build another page.
    if (dialogItem())
        return;
    createQmlObjectFromUrl(QUrl(qmlUrl));
    // Creation can leave no item, hence the test. The antialiasing mode is read only at this
    // moment; a later change of the option reaches the next page created. Without options the
    // filtering is off.
    if (QQuickItem* pItem = dialogItem())
        pItem->setProperty("clientSettingSmoothFiltering",
                           m_pClientOptions &&
                               m_pClientOptions->getAntialiasingMode() == config::EAntialiasingMode::Antialiasing);
}

void TConfigureCreaturePodiumDialogController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession)
{
    // The old session's handler must be cut off before the new one is connected, otherwise its
    // messages would still open this dialog. A null session ends here with no connection and no
    // storage.
    m_Connections.disconnectAll();
    m_pSession = std::move(pSession);
    m_pOutfitDialogStorage.reset();
    if (!m_pSession)
        return;
    if (const auto pHandler = m_pSession->getPlayerProtocolMessageHandler())
        m_Connections.add(connect(pHandler.get(),
                                  &game::TPlayerProtocolMessageHandler::showConfigureCreaturePodiumDialog, this,
                                  &TConfigureCreaturePodiumDialogController::onShowConfigureCreaturePodiumDialog));
    m_pOutfitDialogStorage = m_pSession->getOutfitDialogStorage();
}

void TConfigureCreaturePodiumDialogController::setShowOutfit(bool on)
{
    if (on == m_ShowOutfit)
        return;
    m_ShowOutfit = on;
    emit showChanged();
}

void TConfigureCreaturePodiumDialogController::setShowFloor(bool on)
{
    if (on == m_ShowFloor)
        return;
    m_ShowFloor = on;
    emit showChanged();
}

void TConfigureCreaturePodiumDialogController::setShowSocket(bool on)
{
    if (on == m_ShowSocket)
        return;
    m_ShowSocket = on;
    emit showChanged();
}

void TConfigureCreaturePodiumDialogController::setSocketTypeID(int id)
{
    if (id == m_SocketTypeID)
        return;
    m_SocketTypeID = id;
    emit showChanged();
}

void TConfigureCreaturePodiumDialogController::setDirection(int direction)
{
    if (direction == m_Direction)
        return;
    m_Direction = direction;
    emit showChanged();
}

void TConfigureCreaturePodiumDialogController::setSelectedIndex(int index)
{
    // Unlike the other setters this one signals even when the index is unchanged.
    m_SelectedIndex = index;
    emit selectedIndexChanged();
}

void TConfigureCreaturePodiumDialogController::setChosenRace(int race)
{
    if (race == m_ChosenRace)
        return;
    m_ChosenRace = race;
    emit chosenRaceChanged();
}

int TConfigureCreaturePodiumDialogController::chosenOutfit() const
{
    if (!m_pData)
        return 0;
    // The first skin of the chosen race decides; no data or no match gives 0.
    for (const auto& skin : m_pData->m_Creatures)
        if (skin.m_RaceID == m_ChosenRace)
            return skin.m_Outfit.m_LookType;
    return 0;
}

void TConfigureCreaturePodiumDialogController::setPreset(const game::TOutfitRecord& outfit)
{
    // A new preset is filled completely before it replaces the old one, so bindings on
    // outfitPreset never see a half-set figure.
    auto pPreset = std::make_unique<qmlcomponents::TOutfitPresetQmlType>();
    pPreset->setOutfitID(outfit.m_LookType);
    const auto& c = outfit.m_Configuration;
    pPreset->outfitColor()->assignIndices(c.m_Head, c.m_Torso, c.m_Legs, c.m_Detail);
    pPreset->setOutfitFirstAddOn(c.m_FirstAddon);
    pPreset->setOutfitSecondAddOn(c.m_SecondAddon);
    pPreset->setIsObjectOutfit(outfit.m_LookTypeIsObject);
    // A binding may still read the old preset: it goes once the page let go.
    m_pPreset.release()->deleteLater();
    // The pointer was released above, so this assignment deletes nothing; assigning without the
    // release would destroy the old preset at once.
    m_pPreset = std::move(pPreset);
    emit selectedBossOutfitChanged();
}

void TConfigureCreaturePodiumDialogController::setOutfitPresetFromChosenRace()
{
    if (m_pData)
        for (const auto& skin : m_pData->m_Creatures)
            if (skin.m_RaceID == m_ChosenRace) {
                setPreset(skin.m_Outfit);
                return;
            }
    // No skin has the chosen race, or no configuration has arrived: the choice falls back to race
    // 0 and an empty outfit, so that no figure of an earlier choice stays.
    setChosenRace(0);
    setPreset(game::TOutfitRecord());
}

void TConfigureCreaturePodiumDialogController::onShowConfigureCreaturePodiumDialog()
{
    ::shared::runLoggingExceptions(lcPodiumDialog, "the podium's configuration", [&] {
        // The signal carries no data; the configuration is fetched from the storage. Without
        // storage or data nothing changes and no dialog opens.
        const auto pData = m_pOutfitDialogStorage ? m_pOutfitDialogStorage->podiumDialogData() : nullptr;
        if (!pData)
            return;
        m_pData = pData;
        // An empty podium starts with the figure switched on: look type 0 with m_ShowOutfit false
        // still gives true, while a nonzero look type takes the flag as sent.
        m_ShowOutfit = pData->m_PodiumOutfit.m_LookType == 0 || pData->m_ShowOutfit;
        m_ShowSocket = pData->m_ShowSocket;
        m_Direction = pData->m_ShowOffLookDirection;
        m_SocketTypeID = pData->m_ShowOffSocketTypeID;
        setPreset(pData->m_PodiumOutfit);
        m_SelectedIndex = -1;
        for (std::size_t i = 0; i < pData->m_Creatures.size(); ++i) {
            const auto& skin = pData->m_Creatures[i];
            // Outfit and race must both match, so a skin that shares only one of them with the
            // podium is not marked. The index is the position in m_Creatures, not the row in the
            // sorted proxy; -1 remains when nothing matches.
            if (skin.m_Outfit == pData->m_PodiumOutfit && skin.m_RaceID == pData->m_PodiumRaceID) {
                m_SelectedIndex = static_cast<int>(i);
                break;
            }
        }
        emit selectedIndexChanged();
        setChosenRace(pData->m_PodiumRaceID);
        // The model is filled before the page exists, so a new page finds its skins at once. The
        // filter text of an earlier opening is cleared too, as it would hide skins.
        m_pProxy->skinModel().setItems(pData->m_Creatures);
        m_pProxy->resetFilter();
        m_pProxy->invalidate();
        createQmlObject();
        show();
    });
}

void TConfigureCreaturePodiumDialogController::onIndexChanged(int SelectedIndex, int ChosenRace)
{
    ::shared::runLoggingExceptions(lcPodiumDialog, "a podium skin's choice", [&] {
        setSelectedIndex(SelectedIndex);
        // The race has to be stored before the preset is looked up, because the lookup reads
        // m_ChosenRace.
        setChosenRace(ChosenRace);
        setOutfitPresetFromChosenRace();
    });
}

void TConfigureCreaturePodiumDialogController::onOkClicked()
{
    answer("confirming the podium", [&] {
        // There must be something to show: the podium itself, or a figure with a race chosen. With
        // the podium hidden and race 0, OK sends nothing and the dialog stays open.
        if (!m_pData || !(m_ShowSocket || (m_ChosenRace != 0 && m_ShowOutfit)))
            return;
        // Position, stack position and type come from the stored configuration, so the answer
        // names the very podium the server asked about. Race, direction and the two flags are the
        // player's current choice.
        publishAnswer("the podium",
                      std::make_shared<input::TGameActionSetCreaturePodiumConfiguration>(
                          static_cast<quint32>(m_ChosenRace), m_pData->m_ShowOffSocketPosition,
                          m_pData->m_ShowOffSocketStackPosition, m_pData->m_ShowOffSocketTypeID,
                          static_cast<quint8>(m_Direction), quint8(m_ShowSocket), quint8(m_ShowOutfit), 0));
        close();
    });
}

void TConfigureCreaturePodiumDialogController::onCancelClicked()
{
    close();
}

void TConfigureCreaturePodiumDialogController::onControllerFinished()
{
    // The page goes when the dialog is finished, and the next configuration creates a new one; the
    // controller and its fields live on.
    destroyQmlObject();
}

} // namespace orvan::gamewindow
