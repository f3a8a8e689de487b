#include "cyclopediaui/inspectdialogcontrollers.h"

#include "gamewindowbase/mousecursorcontroller.h"

#include "chat/chatcolors.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "game/gamesession.h"
#include "input/chatgameactions.h"
#include "input/creaturegameactions.h"
#include "input/gameactioncontext.h"
#include "input/mapgameactions.h"
#include "input/objectgameactions.h"
#include "instances/objectappearanceinstances.h"
#include "instances/outfitappearanceinstance.h"
#include "shared/logging/slotborder.h"

#include <QLoggingCategory>
#include <QUrl>

Q_LOGGING_CATEGORY(lcInspectDialogs, "orvan.gamewindow.inspect")

namespace orvan::gamewindow {

namespace {

// The character information page of the cyclopedia.
constexpr qint32 characterInfoPage = 2;

const char* slotName(std::int32_t slot)
{
    static const char* const names[] = {"head", "neck", "back",   "torso", "right-hand", "left-hand",
                                        "legs", "feet", "finger", "hip",   "store-inbox"};
    return slot >= 1 && slot <= 11 ? names[slot - 1] : nullptr;
}

template <class TInstance>
const TInstance* instanceAs(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance)
{
    return dynamic_cast<const TInstance*>(pInstance.get());
}

const appearances::TCustomizableOutfitAppearanceInstance*
customizable(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance)
{
    return instanceAs<appearances::TCustomizableOutfitAppearanceInstance>(pInstance);
}

QColor outfitColor(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance,
                   std::uint8_t appearances::TOutfitConfiguration::*part)
{
    const auto* pOutfit = customizable(pInstance);
    return pOutfit ? chat::outfitColorFromIndex(pOutfit->outfitConfiguration().*part) : QColor();
}

bool smoothFiltering(const std::shared_ptr<config::TClientOptions>& pOptions)
{
    return pOptions && pOptions->getAntialiasingMode() == config::EAntialiasingMode::Antialiasing;
}

void releaseLater(QList<QObject*>& objects)
{
    for (QObject* pObject : objects)
        pObject->deleteLater();
    objects.clear();
}

} // namespace

// --- The value object ---

TInspectObjectQMLData::TInspectObjectQMLData(std::int32_t inventorySlot, QObject* pParent)
    : QObject(pParent)
    , m_Information(informationTable({}))
    , m_InventorySlot(inventorySlot)
{
}

TInspectObjectQMLData::TInspectObjectQMLData(const game::TInspectObjectData& data, QObject* pParent)
    : QObject(pParent)
    , m_Name(data.m_Name)
    , m_Information(informationTable(data.m_Details))
    , m_pAppearance(data.m_pAppearanceInstance)
    , m_TextOnSprite(data.m_CountText)
    , m_InventorySlot(data.m_InventoryPosition)
    , m_ClipboardText(clipboardText(data.m_Name, data.m_Details))
{
    for (const std::uint32_t id : data.m_NumberList)
        m_ImbuementIcons << QStringLiteral("image://%1/%2").arg(QStringLiteral("imbuement-icons")).arg(id);
}

TInspectObjectQMLData::~TInspectObjectQMLData() = default;

QString TInspectObjectQMLData::informationTable(const std::vector<std::pair<QString, QString>>& details)
{
    QString table = QStringLiteral("<table width=\"100%\">");
    bool first = true;
    for (const auto& [label, value] : details) {
        table += QStringLiteral("<tr>  <td width=\"150\" style=\"text-align:right; padding-right:%3px; "
                                "padding-top:%4px\">%1:</td>  <td style=\"padding-top:%4px\">%2</td></tr>")
                     .arg(label.toHtmlEscaped(), value.toHtmlEscaped())
                     .arg(5)
                     .arg(first ? 0 : 5);
        first = false;
    }
    return table + QStringLiteral("</table>");
}

QString TInspectObjectQMLData::clipboardText(const QString& name,
                                             const std::vector<std::pair<QString, QString>>& details)
{
    QString text = qtTrId("inspect_inspecting").arg(name) + QLatin1Char('\n');
    for (const auto& [label, value] : details)
        text += QStringLiteral("%1: %2\n").arg(label, value);
    return text;
}

QString TInspectObjectQMLData::backgroundImageUrl() const
{
    const char* pName = slotName(m_InventorySlot);
    return pName ? QStringLiteral("/images/inventory-%1.png").arg(QLatin1String(pName)) : QString();
}

uint TInspectObjectQMLData::appearanceID() const
{
    return m_pAppearance ? m_pAppearance->appearanceType().id() : 0;
}

uint TInspectObjectQMLData::objectCount() const
{
    const auto* pCumulative = instanceAs<appearances::TCumulativeObjectAppearanceInstance>(m_pAppearance);
    return pCumulative ? pCumulative->count() : 1;
}

uint TInspectObjectQMLData::objectUpgradeTier() const
{
    const auto* pUpgradeable = instanceAs<appearances::TUpgradeableObjectAppearanceInstance>(m_pAppearance);
    return pUpgradeable ? pUpgradeable->tier() : 0;
}

uint TInspectObjectQMLData::decoItemObjectID() const
{
    const auto* pKit = instanceAs<appearances::TDecoItemKitAppearanceInstance>(m_pAppearance);
    return pKit ? pKit->decorationObjectID() : 0;
}

int TInspectObjectQMLData::liquidType() const
{
    const auto* pLiquid = instanceAs<appearances::TLiquidObjectAppearanceInstance>(m_pAppearance);
    return pLiquid ? int(pLiquid->liquidType()) : 0;
}

int TInspectObjectQMLData::hookDirection() const
{
    const auto* pHangable = instanceAs<appearances::THangableObjectAppearanceInstance>(m_pAppearance);
    return pHangable ? pHangable->hookDirection() : 0;
}

bool TInspectObjectQMLData::isOutfit() const
{
    return instanceAs<appearances::TOutfitAppearanceInstance>(m_pAppearance) != nullptr;
}

QColor TInspectObjectQMLData::headColor() const
{
    return outfitColor(m_pAppearance, &appearances::TOutfitConfiguration::m_Head);
}

QColor TInspectObjectQMLData::torsoColor() const
{
    return outfitColor(m_pAppearance, &appearances::TOutfitConfiguration::m_Torso);
}

QColor TInspectObjectQMLData::legsColor() const
{
    return outfitColor(m_pAppearance, &appearances::TOutfitConfiguration::m_Legs);
}

QColor TInspectObjectQMLData::detailColor() const
{
    return outfitColor(m_pAppearance, &appearances::TOutfitConfiguration::m_Detail);
}

bool TInspectObjectQMLData::firstAddOn() const
{
    const auto* pOutfit = customizable(m_pAppearance);
    return pOutfit && pOutfit->outfitConfiguration().m_FirstAddon;
}

bool TInspectObjectQMLData::secondAddOn() const
{
    const auto* pOutfit = customizable(m_pAppearance);
    return pOutfit && pOutfit->outfitConfiguration().m_SecondAddon;
}

// --- The object dialog ---

TInspectObjectDialogController::TInspectObjectDialogController(std::shared_ptr<config::TClientOptions> pOptions,
                                                               QQmlEngine* pEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pOptions(std::move(pOptions))
{
}

TInspectObjectDialogController::~TInspectObjectDialogController()
{
    m_Connections.disconnectAll();
    releaseLater(m_Objects);
}

void TInspectObjectDialogController::setGameSession(std::shared_ptr<game::IGameSession> pSession)
{
    close();
    m_pSession = std::move(pSession);
}

bool TInspectObjectDialogController::clientSettingSmoothFiltering() const
{
    return smoothFiltering(m_pOptions);
}

void TInspectObjectDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    ::shared::runLoggingExceptions(lcInspectDialogs, "an inspect action", [&] {
        const auto* pInspect = dynamic_cast<const input::TGameActionInspectObject*>(pGameAction.get());
        if (!pInspect || !m_pSession)
            return;
        const auto pHandler = m_pSession->getGameProtocolMessageHandler();
        const input::TGameActionContextPtr pContext = pInspect->getLocation();
        if (!pHandler || !pContext)
            return;
        m_Connections.disconnectAll();
        m_Connections.add(
            connect(pHandler.get(), &game::TGameProtocolMessageHandler::inspectObjectDataReceived, this,
                    [this](std::vector<game::TInspectObjectData> list, game::EInspectionListWindow window) {
                        if (window == game::EInspectionListWindow::InspectionWindow)
                            showDialog(std::move(list));
                    }));
        // The trades' own inspections come with the trade areas.
        if (pContext->hasContextType(input::EGameActionContextType::NpcTrade) ||
            pContext->hasContextType(input::EGameActionContextType::PlayerTrade)) {
            qCWarning(lcInspectDialogs) << "Inspecting an object of a trade is not offered yet; context kind"
                                        << pContext->contextType();
            m_Connections.disconnectAll();
            return;
        }
        pHandler->sendInspectObjectForContext(*pContext);
    });
}

void TInspectObjectDialogController::clearObjects()
{
    releaseLater(m_Objects);
    emit inspectObjectListChanged();
}

void TInspectObjectDialogController::showDialog(std::vector<game::TInspectObjectData> InspectObjectList)
{
    ::shared::runLoggingExceptions(lcInspectDialogs, "an object inspection", [&] {
        close();
        clearObjects();
        for (const game::TInspectObjectData& data : InspectObjectList)
            m_Objects.append(new TInspectObjectQMLData(data, this));
        emit inspectObjectListChanged();
        createQmlObject();
        show();
    });
}

void TInspectObjectDialogController::copyToClipboarClicked()
{
    QString text;
    for (QObject* pObject : m_Objects)
        text += static_cast<TInspectObjectQMLData*>(pObject)->clipboardReadyText();
    emit publishGameAction(std::make_shared<input::TGameActionCopyTrustedTextToClipboard>(text));
}

void TInspectObjectDialogController::close()
{
    m_Connections.disconnectAll();
    clearObjects();
    TDialogControllerBase::close();
}

void TInspectObjectDialogController::createQmlObject()
{
    if (!dialogItem())
        createQmlObjectFromUrl(QUrl(QStringLiteral("qrc:/qml/InspectObjectDialog.qml")));
}

// --- The player dialog ---

TInspectPlayerDialogController::TInspectPlayerDialogController(std::shared_ptr<config::TClientOptions> pOptions,
                                                               QQmlEngine* pEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pOptions(std::move(pOptions))
{
}

TInspectPlayerDialogController::~TInspectPlayerDialogController()
{
    m_Connections.disconnectAll();
    releaseLater(m_Entries);
}

void TInspectPlayerDialogController::setGameSession(std::shared_ptr<game::IGameSession> pSession)
{
    close();
    m_Connections.disconnectAll();
    m_pSession = std::move(pSession);
    if (!m_pSession)
        return;
    if (const auto pHandler = m_pSession->getGameProtocolMessageHandler())
        m_Connections.add(connect(pHandler.get(), &game::TGameProtocolMessageHandler::requestOpenInspectPlayerDialog,
                                  this, &TInspectPlayerDialogController::showDialog));
}

bool TInspectPlayerDialogController::clientSettingSmoothFiltering() const
{
    return smoothFiltering(m_pOptions);
}

bool TInspectPlayerDialogController::showCharacterInfoButton() const
{
    if (!m_pSession || m_Entries.isEmpty())
        return false;
    const std::shared_ptr<creatures::TCreature> pOwn = m_pSession->getPlayerCreature().lock();
    const auto* pPlayer = static_cast<const TInspectObjectQMLData*>(m_Entries.back());
    return pOwn && pOwn->displayName() == pPlayer->objectName();
}

void TInspectPlayerDialogController::clearEntries()
{
    releaseLater(m_Entries);
    emit inspectObjectListChanged();
}

void TInspectPlayerDialogController::showDialog(std::vector<game::TInspectObjectData> InspectObjectList,
                                                std::uint32_t InspectedPlayerId)
{
    ::shared::runLoggingExceptions(lcInspectDialogs, "a player inspection", [&] {
        close();
        clearEntries();
        if (!InspectObjectList.empty()) {
            std::vector<const game::TInspectObjectData*> cells(equipmentSlots + 1, nullptr);
            for (const game::TInspectObjectData& data : InspectObjectList) {
                if (data.m_InventoryPosition >= 1 && data.m_InventoryPosition <= equipmentSlots)
                    cells[std::size_t(data.m_InventoryPosition - 1)] = &data;
            }
            // The last record shows the player when it is an outfit.
            const game::TInspectObjectData& last = InspectObjectList.back();
            if (dynamic_cast<const appearances::TOutfitAppearanceInstance*>(last.m_pAppearanceInstance.get()))
                cells[equipmentSlots] = &last;
            for (int index = 0; index <= equipmentSlots; ++index) {
                const std::int32_t slot = index < equipmentSlots ? index + 1 : playerEntrySlot;
                if (const game::TInspectObjectData* pData = cells[std::size_t(index)]) {
                    game::TInspectObjectData data = *pData;
                    data.m_InventoryPosition = slot;
                    m_Entries.append(new TInspectObjectQMLData(data, this));
                } else {
                    m_Entries.append(new TInspectObjectQMLData(slot, this));
                }
            }
            emit inspectObjectListChanged();
        }
        m_PlayerId = InspectedPlayerId;
        m_HasPlayerId = true;
        createQmlObject();
        show();
    });
}

void TInspectPlayerDialogController::openCharacterInfoClicked()
{
    emit publishGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(characterInfoPage));
    close();
}

void TInspectPlayerDialogController::copyToClipboarClicked(const QString& Text)
{
    emit publishGameAction(std::make_shared<input::TGameActionCopyTrustedTextToClipboard>(Text));
}

void TInspectPlayerDialogController::openSkillWheelDialog()
{
    if (!m_pSession || m_Entries.isEmpty() || !m_HasPlayerId)
        return;
    emit publishGameAction(
        std::make_shared<input::TGameActionCreature>(input::EGameActionType::InspectPlayerByCreature, m_PlayerId));
}

void TInspectPlayerDialogController::close()
{
    // A link of the page may have left the pointing hand on.
    if (const auto pCursor = TMouseCursorController::instance())
        pCursor->setPointingHand(false);
    clearEntries();
    TDialogControllerBase::close();
}

void TInspectPlayerDialogController::createQmlObject()
{
    if (!dialogItem())
        createQmlObjectFromUrl(QUrl(QStringLiteral("qrc:/qml/InspectPlayerDialog.qml")));
}

} // namespace orvan::gamewindow
