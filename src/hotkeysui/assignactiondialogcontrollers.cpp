/*
 * Fills the four assignment dialogs of an action-bar button and turns their answers into request
 * signals. An opening stores the button id and the choice in members, emits the change signals,
 * creates the QML item and shows it; QML then reads the getters and calls back into the slots.
 * Apply emits the request, and OK applies and then closes. The object dialog differs: a new
 * assignment first publishes a target selection, and the dialog opens only after handleGameAction
 * receives a suitable target. For spells and passive abilities the value 0 means no selection and
 * leads to no request.
 */
#include "hotkeysui/assignactiondialogcontrollers.h"

#include "creatures/appearanceinstancefactory.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "hotkeys/actionbarnumbering.h"
#include "hotkeysui/actionbuttoncontroller.h"
#include "input/chatgameactions.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "input/gameactioncontext.h"
#include "input/objectgameactions.h"
#include "instances/objectappearanceinstances.h"
#include "qmlservices/imageproviders.h"

#include <QColor>

namespace orvan::gamewindow {

TAssignActionDialogControllerBase::TAssignActionDialogControllerBase(quint8 actionBarId, QQmlEngine* pEngine,
                                                                     QQuickItem* pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_ActionBarId(actionBarId)
{
}

QString TAssignActionDialogControllerBase::buttonName() const
{
    return TActionBarNumbering::actionButtonName(m_ActionBarId, m_ButtonId);
}

void TAssignActionDialogControllerBase::setShowActionBarTarget(bool show)
{
    if (m_bShowActionBarTarget == show)
        return;
    m_bShowActionBarTarget = show;
    emit showActionBarTargetChanged();
}

// The object and text dialogs use this version as it is, so their last choice stays in the members
// after closing; the spell and passive ability dialogs override it to drop theirs.
void TAssignActionDialogControllerBase::onCloseClicked()
{
    close();
}

// Spell dialog

TAssignSpellActionDialogController::TAssignSpellActionDialogController(quint8 actionBarId, QQmlEngine* pEngine,
                                                                       QQuickItem* pParentItem,
                                                                       const game::TSpellInfoStorage* pSpellInfoStorage)
    : TAssignActionDialogControllerBase(actionBarId, pEngine, pParentItem)
    , m_pSpellInfoStorage(pSpellInfoStorage)
    , m_Proxy(pSpellInfoStorage)
{
}

void TAssignSpellActionDialogController::createQmlObject()
{
    createQmlObjectFromUrl(QUrl(QStringLiteral("qrc:/qml/AssignSpellActionDialog.qml")));
}

// Preselects the first row of the list as currently filtered and sorted. Row 0 belongs to the
// proxy, while spellAt is asked on the source model, so the row is mapped first: proxy row 0 may
// stand for source row 12. An empty list gives 0 and the dialog opens without a selection.
void TAssignSpellActionDialogController::openForNewAssignment(TActionButtonID buttonId)
{
    const game::ESpell first =
        m_Proxy.rowCount() > 0 ? m_Proxy.sourceListModel().spellAt(m_Proxy.mapToSource(m_Proxy.index(0, 0)).row()) : 0;
    openForEdit(buttonId, first, QString());
}

void TAssignSpellActionDialogController::openForEdit(TActionButtonID buttonId, game::ESpell spell,
                                                     const QString& parameters)
{
    // The members are filled before the QML item is created, because buttonId and buttonName are
    // declared CONSTANT and have no notify signal: an item kept from an earlier button would not
    // learn of the new one.
    close();
    m_ButtonId = buttonId;
    m_SelectedSpell = spell;
    m_Parameters = parameters;
    emit selectedSpellChanged();
    createQmlObject();
    show();
}

std::optional<game::TSpellInfo> TAssignSpellActionDialogController::selectedInfo() const
{
    if (m_SelectedSpell == 0)
        return std::nullopt;
    // Without a storage the static lookup answers, so name, formula and icon can still be looked
    // up when the constructor was given null.
    return m_pSpellInfoStorage ? m_pSpellInfoStorage->findSpellInfo(m_SelectedSpell)
                               : game::TSpellInfoStorage::spellInfo(m_SelectedSpell);
}

int TAssignSpellActionDialogController::spellListIndex() const
{
    return m_Proxy.rowOfSpell(m_SelectedSpell);
}

QString TAssignSpellActionDialogController::spellName() const
{
    const auto info = selectedInfo();
    return info ? info->name : QString();
}

QString TAssignSpellActionDialogController::spellFormula() const
{
    const auto info = selectedInfo();
    return info ? info->formulaRaw : QString();
}

QString TAssignSpellActionDialogController::spellIconUrl() const
{
    const auto info = selectedInfo();
    return info ? shared::spellIconImageUrl(info->iconIndex) : QString();
}

QString TAssignSpellActionDialogController::spellParameterHints() const
{
    const auto info = selectedInfo();
    return info ? info->parameterHints : QString();
}

QVariant TAssignSpellActionDialogController::spellListModel() const
{
    // The cast is needed because this getter is const and QML takes a plain QObject pointer. The
    // pointer leads to a member, so the model lives exactly as long as this controller.
    return QVariant::fromValue<QObject*>(const_cast<TSpellListDataModelSortFilterProxy*>(&m_Proxy));
}

void TAssignSpellActionDialogController::setShowOnlyKnownSpells(bool showOnlyKnown)
{
    if (m_bShowOnlyKnownSpells == showOnlyKnown)
        return;
    m_bShowOnlyKnownSpells = showOnlyKnown;
    // The filter flag has the opposite sense of the property: showOnlyKnown true switches
    // ShowUnknownSpells off.
    m_Proxy.setFilter(TSpellListDataModelSortFilterProxy::ShowUnknownSpells, !showOnlyKnown);
    // spellListIndex is a row of the filtered list and is notified through this signal; the same
    // spell may now be in another row.
    emit selectedSpellChanged();
    emit spellFilterChanged();
}

void TAssignSpellActionDialogController::onOkClicked(QString Parameters)
{
    // Apply has to come first: onCloseClicked sets the selected spell to 0, and with 0
    // onApplyClicked returns before it emits the request.
    onApplyClicked(std::move(Parameters));
    onCloseClicked();
}

// Takes over the typed parameters and leaves the dialog open. Without a selected spell the
// parameters are not stored and no request is emitted.
void TAssignSpellActionDialogController::onApplyClicked(QString Parameters)
{
    if (m_SelectedSpell == 0)
        return;
    m_Parameters = std::move(Parameters);
    emit selectedSpellChanged();
    emit requestAssignSpell(m_ButtonId, m_SelectedSpell, m_Parameters);
}

void TAssignSpellActionDialogController::spellSelected(uint SpellEnumId)
{
    const auto spell = static_cast<game::ESpell>(SpellEnumId);
    // Choosing the same spell again keeps its parameters; another spell clears them, as they were
    // entered for the previous one.
    if (spell == m_SelectedSpell)
        return;
    m_SelectedSpell = spell;
    m_Parameters.clear();
    emit selectedSpellChanged();
}

void TAssignSpellActionDialogController::onCloseClicked()
{
    // No signal goes out for this reset. openForEdit does not come through here but calls close()
    // itself, then sets both members and emits selectedSpellChanged.
    m_SelectedSpell = 0;
    m_Parameters.clear();
    close();
}

// Object dialog

TAssignObjectActionDialogController::TAssignObjectActionDialogController(quint8 actionBarId, QQmlEngine* pEngine,
                                                                         QQuickItem* pParentItem)
    : TAssignActionDialogControllerBase(actionBarId, pEngine, pParentItem)
{
}

void TAssignObjectActionDialogController::createQmlObject()
{
    createQmlObjectFromUrl(QUrl(QStringLiteral("qrc:/qml/AssignObjectActionDialog.qml")));
}

void TAssignObjectActionDialogController::setAppearanceInstanceFactory(
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory)
{
    m_pFactory = std::move(pFactory);
}

void TAssignObjectActionDialogController::setClientSettingSmoothFiltering(bool smoothFiltering)
{
    if (m_bSmoothFiltering == smoothFiltering)
        return;
    m_bSmoothFiltering = smoothFiltering;
    emit changed();
}

// Opens no dialog yet. The button id is only remembered, and handleGameAction passes it on once a
// target has been picked.
void TAssignObjectActionDialogController::openForNewAssignment(TActionButtonID buttonId)
{
    m_ButtonId = buttonId;
    startTargetSelection();
}

void TAssignObjectActionDialogController::startTargetSelection()
{
    // The flag is set before the action is published, because a directly connected receiver may
    // answer within the emit and handleGameAction ignores actions while it is false. The dialog is
    // hidden and not closed, so that it can be shown again when the selection finishes.
    m_bWaitingForTarget = true;
    hide();
    emit publishGameAction(std::make_shared<input::TGameActionStartTargetSelection>());
}

void TAssignObjectActionDialogController::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    if (!m_bWaitingForTarget || !pGameAction)
        return;
    // An exception must not leave a slot that a Qt signal calls, so it is logged here. If taking a
    // target failed, m_bWaitingForTarget is still true and the finishing action can bring the
    // hidden dialog back.
    try {
        if (pGameAction->hasType(input::EGameActionType::TargetSelected)) {
            const auto pSelected = std::dynamic_pointer_cast<input::TGameActionTargetSelected>(pGameAction);
            if (!pSelected)
                return;
            // The object is tried before the location, and the first context of the appearance
            // type decides, even if assignFromTargetContext then turns it down.
            for (const auto& pContext : {pSelected->getObject(), pSelected->getLocation()}) {
                if (pContext &&
                    pContext->contextType() == static_cast<qint32>(input::EGameActionContextType::AppearanceType)) {
                    assignFromTargetContext(m_ButtonId, *pContext, false);
                    return;
                }
            }
        } else if (pGameAction->hasType(input::EGameActionType::TargetSelectionFinished)) {
            // Only the finishing action ends the waiting; a selected target leaves the flag set.
            // After a pick that opened the dialog, the visibility check below avoids a second
            // show().
            m_bWaitingForTarget = false;
            // The dialog hidden for the selection comes back.
            if (dialogItem() && !dialogItem()->isVisible())
                show();
        }
    } catch (const std::exception& error) {
        qCWarning(lcActionBar) << "The object assignment dialog of action bar" << m_ActionBarId
                               << "could not take game action" << pGameAction->type() << ":" << error.what();
    }
}

void TAssignObjectActionDialogController::assignFromTargetContext(TActionButtonID buttonId,
                                                                  const input::IGameActionContext& context,
                                                                  bool applyImmediately)
{
    const auto* pTypeContext = dynamic_cast<const input::TObjectApperanceTypeGameActionContext*>(&context);
    if (!m_pFactory || !pTypeContext)
        return;
    const quint16 typeId = pTypeContext->appearanceTypeID();
    if (!m_pFactory->hasAppearanceType(appearances::EAppearanceKind::Object, typeId))
        return;
    const appearances::TAppearanceType& type =
        m_pFactory->getAppearanceType(appearances::EAppearanceKind::Object, typeId);
    if (!type.isTakeable()) {
        emit publishGameAction(
            std::make_shared<input::TGameActionSetStatusLine>(qtTrId("invalid_object"), QColor(240, 240, 240)));
        return;
    }
    appearances::TObjectAppearanceInstanceTypeID objectType;
    // The detail comes from the context where it has one: a liquid or upgradeable context passes
    // its extraData on. A cumulative type gets the fixed count 1, so the size of the picked stack
    // does not enter the assignment.
    if (const auto* pLiquid = dynamic_cast<const input::TLiquidObjectApperanceTypeGameActionContext*>(pTypeContext))
        objectType = appearances::TObjectAppearanceInstanceTypeID::liquid(
            typeId, static_cast<appearances::ELiquidType>(pLiquid->extraData()));
    else if (const auto* pUpgradeable =
                 dynamic_cast<const input::TUpgradeableObjectApperanceTypeGameActionContext*>(pTypeContext))
        objectType = appearances::TObjectAppearanceInstanceTypeID::upgradeable(typeId, pUpgradeable->extraData());
    else if (type.isCumulative())
        objectType = appearances::TObjectAppearanceInstanceTypeID::cumulative(typeId, 1);
    else
        objectType = appearances::TObjectAppearanceInstanceTypeID::plain(typeId);
    config::EHotkeyUseObjectType useType = config::EHotkeyUseObjectType::Use;
    // Equip wins over SelectUseTarget: a wearable type that is also multi-use starts as Equip. A
    // container is left out here, so one with a clothes slot starts as SelectUseTarget if it is
    // multi-use and as Use otherwise.
    if (type.clothesSlot() && !type.isContainer())
        useType = config::EHotkeyUseObjectType::Equip;
    else if (type.isMultiUse())
        useType = config::EHotkeyUseObjectType::SelectUseTarget;
    openForEdit(buttonId, objectType, useType, false, applyImmediately);
}

void TAssignObjectActionDialogController::openForEdit(TActionButtonID buttonId,
                                                      const appearances::TObjectAppearanceInstanceTypeID& objectType,
                                                      config::EHotkeyUseObjectType useType, bool useEquipSmartMode,
                                                      bool applyImmediately)
{
    close();
    m_ButtonId = buttonId;
    m_ObjectType = objectType;
    // The old object is dropped first, so an unknown type or a missing factory leaves m_pObject
    // null. m_ObjectType keeps the given id even then, and applying sends that id.
    m_pObject.reset();
    // A type the appearances do not know (the options are a user file)
    // shows no object rather than the factory's stand-in.
    if (m_pFactory && m_pFactory->hasAppearanceType(appearances::EAppearanceKind::Object, objectType.m_TypeID))
        m_pObject = m_pFactory->createObjectFromIdentifier(objectType, appearances::TAnimationInfo());
    emit objectAppearanceChanged();
    // canBeEquiped, canBeMultiUsed and canHaveSmartMode read the new object but are notified
    // through changed, so the first signal alone would not update them.
    emit changed();
    storeUse(useType, useEquipSmartMode);
    // This path emits the request without creating or showing a dialog; one that was open has been
    // closed above.
    if (applyImmediately) {
        onApplyClicked(static_cast<uint>(useType), useEquipSmartMode);
        return;
    }
    createQmlObject();
    show();
}

void TAssignObjectActionDialogController::storeUse(config::EHotkeyUseObjectType useType, bool smartMode)
{
    if (m_UseType != useType) {
        m_UseType = useType;
        emit changed();
    }
    if (m_bUseEquipSmartMode != smartMode) {
        m_bUseEquipSmartMode = smartMode;
        emit changed();
    }
}

void TAssignObjectActionDialogController::onOkClicked(uint UseObjectTypeEnumId, bool UseEquipSmartModeEnabled)
{
    onApplyClicked(UseObjectTypeEnumId, UseEquipSmartModeEnabled);
    onCloseClicked();
}

// The check below relies on Equip being the highest enumerator: one added after it would be
// refused. On a refused value nothing is stored or requested, and onOkClicked still closes the
// dialog.
void TAssignObjectActionDialogController::onApplyClicked(uint UseObjectTypeEnumId, bool UseEquipSmartModeEnabled)
{
    // QML offers only the five use types; anything else is no use type.
    if (UseObjectTypeEnumId > static_cast<uint>(config::EHotkeyUseObjectType::Equip))
        return;
    storeUse(static_cast<config::EHotkeyUseObjectType>(UseObjectTypeEnumId), UseEquipSmartModeEnabled);
    emit requestAssignObject(m_ButtonId, m_ObjectType, m_UseType, m_bUseEquipSmartMode);
}

const appearances::TAppearanceType* TAssignObjectActionDialogController::objectAppearanceType() const
{
    return m_pObject ? &m_pObject->appearanceType() : nullptr;
}

uint TAssignObjectActionDialogController::objectID() const
{
    return objectTypeIdOf(m_pObject);
}

uint TAssignObjectActionDialogController::objectCount() const
{
    if (!m_pObject)
        return 1;
    const auto identifier = appearances::makeObjectIdentifier(m_pObject);
    // Only a cumulative identifier carries a count to show: m_Count 5 gives 5, while an identifier
    // of another kind gives 1.
    return identifier.m_DetailKind == appearances::TObjectAppearanceInstanceTypeID::Cumulative ? identifier.m_Count : 1;
}

uint TAssignObjectActionDialogController::upgradeTier() const
{
    return objectUpgradeTierOf(m_pObject);
}

int TAssignObjectActionDialogController::liquidType() const
{
    return objectLiquidTypeOf(m_pObject);
}

int TAssignObjectActionDialogController::hookDirection() const
{
    return objectHookDirectionOf(m_pObject);
}

bool TAssignObjectActionDialogController::canBeEquiped() const
{
    const appearances::TAppearanceType* pType = objectAppearanceType();
    if (!pType)
        return false;
    const auto& slot = pType->clothesSlot();
    // Ammo passes without a clothes slot. Otherwise a slot is required, and a container must not
    // have slot 3 or 11: a container with slot 6 gives true, with slot 3 false, and a
    // non-container with slot 3 true. This is wider than the preselection in
    // assignFromTargetContext, which leaves every container out.
    return pType->isAmmo() || (slot && (!pType->isContainer() || (*slot != 3 && *slot != 11)));
}

bool TAssignObjectActionDialogController::canBeMultiUsed() const
{
    const appearances::TAppearanceType* pType = objectAppearanceType();
    return pType && pType->isMultiUse();
}

bool TAssignObjectActionDialogController::canHaveSmartMode() const
{
    // An object that expires while worn is linked to the form it turns back
    // into: smart mode equips whichever of the two the player has.
    const appearances::TAppearanceType* pType = objectAppearanceType();
    return pType && pType->expireCounterpart().has_value();
}

// Text dialog

TAssignTextActionDialogController::TAssignTextActionDialogController(quint8 actionBarId, QQmlEngine* pEngine,
                                                                     QQuickItem* pParentItem)
    : TAssignActionDialogControllerBase(actionBarId, pEngine, pParentItem)
{
}

void TAssignTextActionDialogController::createQmlObject()
{
    createQmlObjectFromUrl(QUrl(QStringLiteral("qrc:/qml/AssignTextActionDialog.qml")));
}

void TAssignTextActionDialogController::openForNewAssignment(TActionButtonID buttonId)
{
    // A new text starts empty with automatic sending on, although the member itself starts as
    // false.
    openForEdit(buttonId, QString(), true);
}

void TAssignTextActionDialogController::openForEdit(TActionButtonID buttonId, const QString& text,
                                                    bool sendAutomatically)
{
    close();
    m_ButtonId = buttonId;
    m_Text = text;
    m_bSendAutomatically = sendAutomatically;
    emit changed();
    createQmlObject();
    show();
}

void TAssignTextActionDialogController::onOkClicked(QString Text, bool SendAutomatically)
{
    onApplyClicked(std::move(Text), SendAutomatically);
    onCloseClicked();
}

void TAssignTextActionDialogController::onApplyClicked(QString Text, bool SendAutomatically)
{
    // Text is moved from here, so the request below has to read m_Text. An empty text is not held
    // back: it goes out as a request like any other.
    m_Text = std::move(Text);
    m_bSendAutomatically = SendAutomatically;
    emit changed();
    emit requestAssignText(m_ButtonId, m_Text, m_bSendAutomatically);
}

// Passive ability dialog

TAssignPassiveAbilityActionDialogController::TAssignPassiveAbilityActionDialogController(
    quint8 actionBarId, QQmlEngine* pEngine, QQuickItem* pParentItem,
    const game::TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage)
    : TAssignActionDialogControllerBase(actionBarId, pEngine, pParentItem)
    , m_pStorage(pPassiveAbilityInfoStorage)
    , m_Proxy(pPassiveAbilityInfoStorage)
{
}

void TAssignPassiveAbilityActionDialogController::createQmlObject()
{
    createQmlObjectFromUrl(QUrl(QStringLiteral("qrc:/qml/AssignPassiveAbilityActionDialog.qml")));
}

void TAssignPassiveAbilityActionDialogController::openForNewAssignment(TActionButtonID buttonId)
{
    // passiveAbilityAtRow is given the proxy's own row, without the mapping used for spells. An
    // empty list preselects 0.
    openForEdit(buttonId, m_Proxy.rowCount() > 0 ? m_Proxy.passiveAbilityAtRow(0) : 0);
}

void TAssignPassiveAbilityActionDialogController::openForEdit(TActionButtonID buttonId,
                                                              game::EPassiveAbility passiveAbility)
{
    close();
    m_ButtonId = buttonId;
    m_SelectedPassiveAbility = passiveAbility;
    emit selectedPassiveAbilityChanged();
    createQmlObject();
    show();
}

int TAssignPassiveAbilityActionDialogController::passiveAbilityListIndex() const
{
    return m_Proxy.rowOfPassiveAbility(m_SelectedPassiveAbility);
}

QString TAssignPassiveAbilityActionDialogController::passiveAbilityName() const
{
    // A null storage gives an empty name; there is no static fallback like the one for spells.
    const auto info = m_pStorage ? m_pStorage->findPassiveAbilityInfo(m_SelectedPassiveAbility) : std::nullopt;
    return info ? info->name : QString();
}

QString TAssignPassiveAbilityActionDialogController::passiveAbilityIconUrl() const
{
    const auto info = m_pStorage ? m_pStorage->findPassiveAbilityInfo(m_SelectedPassiveAbility) : std::nullopt;
    return info ? shared::passiveAbilityIconImageUrl(info->iconIndex) : QString();
}

QVariant TAssignPassiveAbilityActionDialogController::passiveAbilityListModel() const
{
    return QVariant::fromValue<QObject*>(const_cast<TPassiveAbilityListDataModelSortFilterProxy*>(&m_Proxy));
}

void TAssignPassiveAbilityActionDialogController::onOkClicked()
{
    onApplyClicked();
    onCloseClicked();
}

void TAssignPassiveAbilityActionDialogController::onApplyClicked()
{
    if (m_SelectedPassiveAbility == 0)
        return;
    emit selectedPassiveAbilityChanged();
    emit requestAssignPassiveAbility(m_ButtonId, m_SelectedPassiveAbility);
}

void TAssignPassiveAbilityActionDialogController::passiveAbilitySelected(uint PassiveAbilityEnumId)
{
    const auto ability = static_cast<game::EPassiveAbility>(PassiveAbilityEnumId);
    if (ability == m_SelectedPassiveAbility)
        return;
    m_SelectedPassiveAbility = ability;
    emit selectedPassiveAbilityChanged();
}

void TAssignPassiveAbilityActionDialogController::onCloseClicked()
{
    m_SelectedPassiveAbility = 0;
    close();
}

} // namespace orvan::gamewindow
