/*
 * Keeps the state of one action bar slot and turns it into what the view shows. An assigning
 * setter returns early if nothing differs; otherwise it clears the slot, fills in the fields of
 * its own kind and emits the change signals, on which QML reads the getters again. Name, count,
 * equipped state, enabled state and plain cooldown therefore have to be set after the action, as
 * clearing resets them. The overlay runs apart from this: the cooldown setters store values, and
 * the per-frame update turns them into a text and a percentage, leaving early while the remaining
 * amount is unchanged.
 */
#include "hotkeysui/actionbuttoncontroller.h"

#include "hotkeys/actionbarnumbering.h"
#include "input/dialoggameactions.h"
#include "instances/objectappearanceinstances.h"
#include "qmlservices/imageproviders.h"
#include "shared/text/countdowntext.h"
#include "shared/text/textformatting.h"
#include "spells/spellinfostorage.h"

#include <algorithm>

namespace orvan::gamewindow {

namespace {

// Truncated, then down to a multiple of 5: the overlay changes at most 21
// times per cooldown.
quint32 quantisedPercent(double percent)
{
    // Written as a negated comparison so that NaN ends here too, along with zero and negative
    // values; converting those to an unsigned integer below would be undefined.
    if (!(percent > 0.0))
        return 0;
    // Values above 100 are capped before the conversion, so the result stays within 0 to 100.
    const auto whole = static_cast<quint32>(std::min(percent, 100.0));
    // 47.9 becomes 47 and then 45; anything below 5 shows as 0.
    return whole - whole % 5;
}

// One table row of the tooltip. Label and value go into the HTML as they are, so text from outside
// has to be escaped by the caller.
QString tooltipRow(const QString& label, const QString& value)
{
    // The three-argument arg() replaces all places in one pass. With chained calls a "%1" typed by
    // the player into a chat text would be taken for a placeholder.
    return QStringLiteral(
               "<tr>\n  <td style=\"text-align:right; padding-right:%3px\">%1:</td>\n  <td >%2</td>\n</tr>\n")
        .arg(label, value, QString::number(5));
}

} // namespace

// Negative input counts as zero, so a cooldown that is already over never gives a negative
// countdown.
QString formatMillisecondsAsCountdown(qint64 milliseconds)
{
    return formatMillisecondsCountdown(std::max<qint64>(milliseconds, 0));
}

TActionButtonController::TActionButtonController(const game::TSpellInfoStorage* pSpellInfoStorage,
                                                 const game::TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage,
                                                 quint8 actionBarId, TActionButtonID actionButtonId, QObject* pParent)
    : QObject(pParent)
    , m_pSpellInfoStorage(pSpellInfoStorage)
    , m_pPassiveAbilityInfoStorage(pPassiveAbilityInfoStorage)
    , m_ActionBarId(actionBarId)
    , m_ActionButtonId(actionButtonId)
{
    // With this button as the receiver, Qt drops the connection when either side is destroyed.
    // Without a storage there is nothing to listen to.
    if (m_pSpellInfoStorage)
        connect(m_pSpellInfoStorage, &game::TSpellInfoStorage::spellModificationsApplied, this,
                &TActionButtonController::onSpellDataModified);
}

TActionButtonController::~TActionButtonController() = default;

// Looks the id up whatever the slot's kind is; clearAction() sets it to 0, so slots of another
// kind search for id 0. An id without a definition gives an empty URL.
QString TActionButtonController::spellIconUrl() const
{
    const auto& spells = game::spellDefinitions();
    const auto it = spells.find(m_Spell);
    if (it == spells.end())
        return {};
    return ::orvan::shared::spellIconImageUrl(it->second.iconIndex);
}

QString TActionButtonController::passiveAbilityIconUrl() const
{
    const auto& abilities = game::TPassiveAbilityInfoStorage::passiveAbilities();
    const auto it = abilities.find(m_PassiveAbility);
    if (it == abilities.end())
        return {};
    return ::orvan::shared::passiveAbilityIconImageUrl(it->second.iconIndex);
}

// m_Text is shared by several kinds, hence the check of the type: an object's name must not appear
// as spell parameters. The result is escaped for HTML; rawText() gives the unescaped string.
QString TActionButtonController::spellParameters() const
{
    return m_Type == SPELL ? m_Text.toHtmlEscaped() : QString();
}

QString TActionButtonController::text() const
{
    return m_Type == TEXT ? m_Text.toHtmlEscaped() : QString();
}

// Only the first key sequence fits on the button; the tooltip lists them all.
QString TActionButtonController::hotkeyShort() const
{
    return m_Hotkeys.isEmpty() ? QString() : ::orvan::shared::formatKeySequenceShort(m_Hotkeys.first());
}

uint objectTypeIdOf(const std::shared_ptr<appearances::TObjectAppearanceInstance>& pObject)
{
    return pObject ? appearances::makeObjectIdentifier(pObject).m_TypeID : 0;
}

uint objectUpgradeTierOf(const std::shared_ptr<appearances::TObjectAppearanceInstance>& pObject)
{
    if (!pObject)
        return 0;
    const auto identifier = appearances::makeObjectIdentifier(pObject);
    // The tier counts only for the upgradeable kind. For any other kind the field is not read and
    // the answer is 0.
    return identifier.m_DetailKind == appearances::TObjectAppearanceInstanceTypeID::Upgradeable
               ? identifier.m_UpgradeTier
               : 0;
}

int objectLiquidTypeOf(const std::shared_ptr<appearances::TObjectAppearanceInstance>& pObject)
{
    return pObject ? appearances::makeObjectIdentifier(pObject).m_LiquidType : 0;
}

int objectHookDirectionOf(const std::shared_ptr<appearances::TObjectAppearanceInstance>& pObject)
{
    return pObject ? appearances::makeObjectIdentifier(pObject).m_HookDirection : 0;
}

// Builds the setting from the type's detail kind, which picks exactly one of three setters:
// liquid, tier or the bare type id.
config::THotkeyActionSetting objectHotkeySetting(const appearances::TObjectAppearanceInstanceTypeID& objectType,
                                                 config::EHotkeyUseObjectType useType, bool useEquipSmartMode)
{
    config::THotkeyActionSetting setting;
    if (objectType.m_DetailKind == appearances::TObjectAppearanceInstanceTypeID::Liquid)
        setting.setUseObjectWithLiquidType(objectType.m_TypeID, objectType.m_LiquidType);
    else if (objectType.m_DetailKind == appearances::TObjectAppearanceInstanceTypeID::Upgradeable)
        setting.setUseObjectWithUpgradeTier(objectType.m_TypeID, objectType.m_UpgradeTier);
    else
        setting.setUseObject(objectType.m_TypeID);
    // Set after the object setter, so that the result carries the caller's choice whatever the
    // setter leaves in these two fields.
    setting.useType = useType;
    setting.useEquipSmartMode = useEquipSmartMode;
    return setting;
}

uint TActionButtonController::objectID() const
{
    return objectTypeIdOf(m_pObject);
}

uint TActionButtonController::objectUpgradeTier() const
{
    return objectUpgradeTierOf(m_pObject);
}

int TActionButtonController::liquidType() const
{
    return objectLiquidTypeOf(m_pObject);
}

int TActionButtonController::hookDirection() const
{
    return objectHookDirectionOf(m_pObject);
}

// The action and amount rows for an object slot. The use type picks a translated sentence, into
// which the object's name is then inserted.
QString TActionButtonController::objectTooltipRows() const
{
    QString useText;
    switch (m_UseType) {
    case config::EHotkeyUseObjectType::Use:
        useText = qtTrId("actionbar_tooltip_use_object");
        break;
    case config::EHotkeyUseObjectType::UseOnYourself:
        useText = qtTrId("actionbar_tooltip_use_object_on_yourself");
        break;
    case config::EHotkeyUseObjectType::UseOnTarget:
        useText = qtTrId("actionbar_tooltip_use_object_on_target");
        break;
    case config::EHotkeyUseObjectType::SelectUseTarget:
        useText = qtTrId("actionbar_tooltip_use_object_with_crosshair");
        break;
    case config::EHotkeyUseObjectType::Equip:
        // Equip toggles: the sentence names what a press would do next, so it depends on whether
        // the object is worn now.
        useText =
            m_bObjectIsEquiped ? qtTrId("actionbar_tooltip_unequip_object") : qtTrId("actionbar_tooltip_equip_object");
        break;
    }
    // The name comes from the server's object information: escaped like
    // every other text.
    QString objectText;
    // The name arrives separately through setObjectName(), and clearAction() empties it, so until
    // then a translated dummy name stands in.
    if (m_Text.isEmpty())
        objectText = qtTrId("actionbar_tooltip_object_name_dummy");
    else if (const uint tier = objectUpgradeTier())
        objectText =
            qtTrId("actionbar_tooltip_object_name_with_tier").arg(m_Text.toHtmlEscaped(), QString::number(tier));
    else
        objectText = m_Text.toHtmlEscaped();
    return tooltipRow(qtTrId("actionbar_tooltip_label_action"), useText.arg(objectText)) +
           tooltipRow(qtTrId("actionbar_tooltip_label_amount"), QString::number(m_ObjectCount));
}

// Builds the HTML anew on every read: heading, rows for the slot's kind, then the hotkeys row,
// which every kind gets. Whatever feeds into it must emit changed() when it is altered, or the
// view keeps the old text.
QString TActionButtonController::tooltip() const
{
    QString document =
        TActionBarNumbering::actionButtonName(m_ActionBarId, m_ActionButtonId) + QStringLiteral("<br>\n<table>\n");
    switch (m_Type) {
    case EMPTY:
        document += tooltipRow(qtTrId("actionbar_tooltip_label_action"), qtTrId("none"));
        break;
    case SPELL:
        // The storage's own entry is used if there is a storage, else the static lookup. If the
        // lookup used finds nothing, the tooltip has no spell rows but still the hotkeys.
        if (const auto info = m_pSpellInfoStorage ? m_pSpellInfoStorage->findSpellInfo(m_Spell)
                                                  : game::TSpellInfoStorage::spellInfo(m_Spell)) {
            document += tooltipRow(qtTrId("actionbar_tooltip_label_action"),
                                   qtTrId("actionbar_tooltip_spell_action").arg(info->name));
            QString formula = info->formulaRaw;
            if (!m_Text.isEmpty())
                formula += QLatin1Char(' ') + spellParameters();
            document += tooltipRow(qtTrId("actionbar_tooltip_label_formula"), formula);
            // The integer division drops the fraction: a count of 2500 is shown as 2 seconds.
            document += tooltipRow(qtTrId("cooldown"),
                                   ::orvan::shared::formatMinutesAndSecondsShortText(info->cooldown.count() / 1000));
            // A cost of 0 stands for a variable cost here, not for a free spell.
            document += tooltipRow(qtTrId("mana"), info->manaCost == 0 ? qtTrId("actionbar_tooltip_mana_variable")
                                                                       : QString::number(info->manaCost));
            if (info->soulPointsCost != 0)
                document += tooltipRow(qtTrId("soul_points"), QString::number(info->soulPointsCost));
        }
        break;
    case OBJECT:
        document += objectTooltipRows();
        break;
    case TEXT:
        document +=
            tooltipRow(qtTrId("actionbar_tooltip_label_action"), qtTrId("actionbar_tooltip_text_action").arg(text()));
        document += tooltipRow(qtTrId("actionbar_tooltip_label_sendautomatically"),
                               m_bSendAutomatically ? qtTrId("yes") : qtTrId("no"));
        break;
    case PASSIVEABILITY: {
        const auto& abilities = game::TPassiveAbilityInfoStorage::passiveAbilities();
        const auto it = abilities.find(m_PassiveAbility);
        document += tooltipRow(qtTrId("actionbar_tooltip_label_passiveability"),
                               it == abilities.end() ? QString() : it->second.name);
        break;
    }
    }
    QStringList keys;
    // Escaped because key names can be characters such as "<" or "&", which would break the table.
    for (const QKeySequence& key : m_Hotkeys)
        keys.append(key.toString(QKeySequence::PortableText).toHtmlEscaped());
    document += tooltipRow(qtTrId("actionbar_tooltip_label_hotkeys"),
                           keys.isEmpty() ? qtTrId("none") : keys.join(QStringLiteral("<br>\n")));
    document += QStringLiteral("</table>\n");
    return document;
}

// The published action names only the bar and the button, not what the slot holds. Empty and
// disabled slots publish as well.
void TActionButtonController::onTriggered()
{
    emit publishGameAction(std::make_shared<input::TGameActionActionButtonTriggered>(m_ActionBarId, m_ActionButtonId));
}

void TActionButtonController::contextMenuRequested()
{
    emit requestContextMenu(m_ActionButtonId);
}

// Of all the kinds, only a spell's tooltip draws on the spell storage, so other slots need no
// refresh.
void TActionButtonController::onSpellDataModified()
{
    if (m_Type == SPELL)
        emit changed();
}

// Puts the slot back to empty and is the first step of every assigning setter. Hotkeys and
// tutorial marker belong to the slot rather than to the action and stay. The equip smart mode and
// the values of anchored and counter cooldowns are kept too.
void TActionButtonController::clearAction()
{
    m_Type = EMPTY;
    m_ProgressType = COOLDOWN;
    m_Spell = 0;
    m_PassiveAbility = 0;
    m_Text.clear();
    m_bSendAutomatically = false;
    m_pObject.reset();
    m_UseType = config::EHotkeyUseObjectType::SelectUseTarget;
    m_bObjectIsEquiped = false;
    m_ObjectCount = 0;
    m_bIsEnabled = true;
    // Written directly rather than through the quantising setter, but with the same rule: a signal
    // only if the value changes.
    if (m_CooldownRemainingPercent != 0) {
        m_CooldownRemainingPercent = 0;
        emit cooldownRemainingPercentChanged();
    }
    setCooldownText(QString());
    // An end of 0 lies before any positive frame time, so the next update finds nothing left of
    // the old cooldown.
    m_CooldownEnd = 0;
    // Both signals go out even if the slot was empty already. A setter calling this emits
    // changed() again at its end, so listeners see the empty state in between.
    emit changed();
    emit appearanceChanged();
}

// An unchanged assignment returns before clearing, which keeps a running cooldown and the enabled
// state untouched.
void TActionButtonController::setSpellAction(std::uint16_t spell, const QString& parameters)
{
    if (m_Type == SPELL && m_Spell == spell && m_Text == parameters)
        return;
    clearAction();
    m_Type = SPELL;
    m_ProgressType = COOLDOWN;
    m_Spell = spell;
    m_Text = parameters;
    emit changed();
}

// Accepts a null object: the slot is then of kind OBJECT with id, tier, liquid and hook direction
// all 0.
void TActionButtonController::setObjectAction(std::shared_ptr<appearances::TObjectAppearanceInstance> pObject,
                                              config::EHotkeyUseObjectType useType, bool useEquipSmartMode)
{
    // Two missing objects count as equal, and two present ones are compared by identifier, not by
    // pointer. A new instance of the same object thus keeps the slot as it is;
    // replaceObjectInstance() is the way to swap the instance.
    const bool sameObject = (!pObject && !m_pObject) || (pObject && m_pObject &&
                                                         appearances::makeObjectIdentifier(pObject) ==
                                                             appearances::makeObjectIdentifier(m_pObject));
    if (m_Type == OBJECT && sameObject && m_UseType == useType && m_bUseEquipSmartMode == useEquipSmartMode)
        return;
    clearAction();
    m_Type = OBJECT;
    m_ProgressType = COOLDOWN;
    m_pObject = std::move(pObject);
    m_UseType = useType;
    m_bUseEquipSmartMode = useEquipSmartMode;
    emit changed();
    // Needed besides changed(), because the object properties are tied to this signal and
    // clearAction() sent it while the object was still missing.
    emit appearanceChanged();
}

void TActionButtonController::setTextAction(const QString& text, bool sendAutomatically)
{
    if (m_Type == TEXT && m_Text == text && m_bSendAutomatically == sendAutomatically)
        return;
    clearAction();
    m_Type = TEXT;
    m_ProgressType = COOLDOWN;
    m_Text = text;
    m_bSendAutomatically = sendAutomatically;
    emit changed();
}

// The ability's flag decides how its progress is shown: as a count if set, as an anchored cooldown
// if not. An id without a definition keeps the plain cooldown.
void TActionButtonController::setPassiveAbilityAction(std::uint8_t passiveAbility)
{
    if (m_Type == PASSIVEABILITY && m_PassiveAbility == passiveAbility)
        return;
    clearAction();
    m_Type = PASSIVEABILITY;
    m_ProgressType = COOLDOWN;
    const auto& abilities = game::TPassiveAbilityInfoStorage::passiveAbilities();
    if (const auto it = abilities.find(passiveAbility); it != abilities.end())
        m_ProgressType = it->second.flag ? COUNTER_COOLDOWN : ANCHORED_COOLDOWN;
    m_PassiveAbility = passiveAbility;
    // The next frame shows the new kind's progress.
    m_LastRemaining = -1;
    emit changed();
}

void TActionButtonController::setHotkeys(const QList<QKeySequence>& hotkeys)
{
    if (hotkeys == m_Hotkeys)
        return;
    m_Hotkeys = hotkeys;
    emit changed();
}

// Ignored unless the slot holds an object: m_Text would otherwise lose a chat text or spell
// parameters to a name that comes late.
void TActionButtonController::setObjectName(const QString& name)
{
    if (m_Type != OBJECT || m_Text == name)
        return;
    m_Text = name;
    emit changed();
}

// Swaps the instance without clearing, so name, count and cooldown survive. Null is ignored and
// does not remove the object.
void TActionButtonController::replaceObjectInstance(std::shared_ptr<appearances::TObjectAppearanceInstance> pObject)
{
    if (m_Type != OBJECT || !pObject || pObject == m_pObject)
        return;
    m_pObject = std::move(pObject);
    emit appearanceChanged();
}

void TActionButtonController::setObjectCount(quint16 count)
{
    if (m_ObjectCount == count)
        return;
    m_ObjectCount = count;
    // Two signals, because the tooltip's amount row follows changed() while the objectCount
    // property follows appearanceChanged().
    emit changed();
    emit appearanceChanged();
}

void TActionButtonController::setObjectIsEquiped(bool equiped)
{
    if (m_bObjectIsEquiped == equiped)
        return;
    m_bObjectIsEquiped = equiped;
    emit changed();
}

// Clearing the slot sets this back to true, so a disabled state has to be set again after a new
// action is assigned.
void TActionButtonController::setIsEnabled(bool enabled)
{
    if (m_bIsEnabled == enabled)
        return;
    m_bIsEnabled = enabled;
    emit changed();
}

void TActionButtonController::setTutorialMarkerID(quint32 markerId)
{
    if (m_TutorialMarkerId == markerId)
        return;
    m_TutorialMarkerId = markerId;
    emit tutorialMarkerIDChanged();
}

// Sends no signal; the next updateWithTimestamp() picks the values up. The end is a point on the
// same clock as the timestamps passed there.
void TActionButtonController::setCooldown(qint64 duration, qint64 end)
{
    m_CooldownDuration = duration;
    m_CooldownEnd = end;
}

void TActionButtonController::setAnchoredCooldown(const game::TAnchoredCooldown& cooldown)
{
    if (m_AnchoredCooldown == cooldown)
        return;
    m_AnchoredCooldown = cooldown;
    // No time left is ever -1, so the next frame redraws even if the new cooldown happens to have
    // as much time left as the old one but a different progress.
    m_LastRemaining = -1;
    emit changed();
}

void TActionButtonController::setCounterCooldown(qint32 value, qint32 maximum)
{
    if (m_CounterValue == value && m_CounterMaximum == maximum)
        return;
    m_CounterValue = value;
    m_CounterMaximum = maximum;
    // The same amount left can mean another share: 1 of 4 and 3 of 6 both leave 3, yet the overlay
    // goes from 75 to 50 percent. The reset makes the next frame compute it.
    m_LastRemaining = -1;
    emit changed();
}

void TActionButtonController::setCooldownText(const QString& text)
{
    if (m_CooldownText == text)
        return;
    m_CooldownText = text;
    emit cooldownTextChanged();
}

void TActionButtonController::setCooldownRemainingPercent(double percent)
{
    // Compared after rounding: a step from 48.0 to 46.5 stays at 45 and sends nothing.
    const quint32 quantised = quantisedPercent(percent);
    if (m_CooldownRemainingPercent == quantised)
        return;
    m_CooldownRemainingPercent = quantised;
    emit cooldownRemainingPercentChanged();
}

// Called with the current frame time. Each kind of progress works out what is left, stops if that
// equals m_LastRemaining, and otherwise sets percentage and text.
void TActionButtonController::updateWithTimestamp(::shared::TMilliseconds now)
{
    switch (m_ProgressType) {
    case COOLDOWN: {
        // An end in the past gives 0, so a finished cooldown is drawn once more and then costs
        // nothing per frame.
        const qint64 remaining = std::max<qint64>(m_CooldownEnd - now, 0);
        if (remaining == m_LastRemaining)
            return;
        m_LastRemaining = remaining;
        // With a duration of 8000, an end at 20000 and now at 14000, 6000 are left and the overlay
        // shows 75 percent. A duration of zero or less shows none instead of dividing by it, and
        // more time left than the duration stays at 100.
        setCooldownRemainingPercent(
            m_CooldownDuration <= 0
                ? 0.0
                : std::min(static_cast<double>(remaining) / static_cast<double>(m_CooldownDuration), 1.0) * 100.0);
        setCooldownText(formatMillisecondsAsCountdown(remaining));
        break;
    }
    case ANCHORED_COOLDOWN: {
        // The progress follows from the remaining time alone: an idle frame
        // (nothing running, or a paused cooldown) does nothing.
        const qint64 remaining = m_AnchoredCooldown.remainingAt(now);
        if (remaining == m_LastRemaining)
            return;
        m_LastRemaining = remaining;
        setCooldownRemainingPercent(m_AnchoredCooldown.progressAt(now) * 100.0);
        setCooldownText(formatMillisecondsAsCountdown(remaining));
        break;
    }
    case COUNTER_COOLDOWN: {
        // Counts units rather than time, so the timestamp plays no part: a maximum of 4 and a
        // value of 1 leave 3, shown as "3" at 75 percent.
        const qint32 left = m_CounterMaximum - m_CounterValue;
        if (left == m_LastRemaining)
            return;
        m_LastRemaining = left;
        setCooldownRemainingPercent(
            m_CounterMaximum == 0 ? 0.0 : static_cast<double>(left) / static_cast<double>(m_CounterMaximum) * 100.0);
        // Once nothing is left the text disappears instead of showing "0".
        setCooldownText(left > 0 ? QStringLiteral("%1").arg(left) : QString());
        break;
    }
    }
}

} // namespace orvan::gamewindow
