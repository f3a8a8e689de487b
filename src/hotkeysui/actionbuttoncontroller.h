// One slot of an action bar: what the player assigned to it (nothing, a
// spell, an object and how to use it, a chat text or a passive ability),
// offered to its QML view as properties, with the slot's tooltip, its
// cooldown overlay and the trigger it publishes. The bar fills it; the
// button itself reads no settings and no storage of the session.
#pragma once

#include "config/hotkeyoptions.h"
#include "shared/timeunits/timeunits.h"
#include "spells/runes.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

namespace orvan::appearances {
// Declarations are enough here, as the header only uses these types through pointers and
// references; the code that looks inside them needs their full headers.
class TObjectAppearanceInstance;
struct TObjectAppearanceInstanceTypeID;
} // namespace orvan::appearances
namespace orvan::game {
class TPassiveAbilityInfoStorage;
class TSpellInfoStorage;
} // namespace orvan::game
namespace orvan::input {
class IGameAction;
}

namespace orvan::gamewindow {

using TActionButtonID = quint32;

// The countdown of a cooldown overlay: "7.4", "42", "3:05", "15m", "2h5".
QString formatMillisecondsAsCountdown(qint64 milliseconds);

// What a button or an assignment dialog shows of an object; 0 without one.
uint objectTypeIdOf(const std::shared_ptr<appearances::TObjectAppearanceInstance>& pObject);
// Also 0 for an object that is not of the upgradeable kind.
uint objectUpgradeTierOf(const std::shared_ptr<appearances::TObjectAppearanceInstance>& pObject);
int objectLiquidTypeOf(const std::shared_ptr<appearances::TObjectAppearanceInstance>& pObject);
int objectHookDirectionOf(const std::shared_ptr<appearances::TObjectAppearanceInstance>& pObject);
// The setting of an object chosen in the object dialog: its liquid, else
// its tier, with the use chosen there.
config::THotkeyActionSetting objectHotkeySetting(const appearances::TObjectAppearanceInstanceTypeID& objectType,
                                                 config::EHotkeyUseObjectType useType, bool useEquipSmartMode);

// The slot holds one action at a time, and each assigning setter replaces the whole of it. The
// view's properties fall into groups by signal: changed() for action, tooltip and state,
// appearanceChanged() for the object's picture and count, and one signal each for percentage,
// countdown and marker, so that a running cooldown does not make the view rebuild the tooltip each
// frame.
class TActionButtonController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint actionBarID READ actionBarID CONSTANT)
    Q_PROPERTY(uint actionButtonID READ actionButtonID CONSTANT)
    Q_PROPERTY(EQmlActionButtonType type READ type NOTIFY changed)
    Q_PROPERTY(EQmlActionButtonProgressType progressType READ progressType NOTIFY changed)
    Q_PROPERTY(QString spellIconUrl READ spellIconUrl NOTIFY changed)
    Q_PROPERTY(QString spellParameters READ spellParameters NOTIFY changed)
    Q_PROPERTY(QString tooltip READ tooltip NOTIFY changed)
    Q_PROPERTY(QString hotkeyShort READ hotkeyShort NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(uint objectID READ objectID NOTIFY appearanceChanged)
    Q_PROPERTY(uint objectCount READ objectCount NOTIFY appearanceChanged)
    Q_PROPERTY(uint objectUpgradeTier READ objectUpgradeTier NOTIFY appearanceChanged)
    Q_PROPERTY(int liquidType READ liquidType NOTIFY appearanceChanged)
    Q_PROPERTY(int hookDirection READ hookDirection NOTIFY appearanceChanged)
    Q_PROPERTY(bool objectIsEquiped READ objectIsEquiped NOTIFY changed)
    Q_PROPERTY(bool isEquipeAction READ isEquipeAction NOTIFY changed)
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY changed)
    Q_PROPERTY(QString passiveAbilityIconUrl READ passiveAbilityIconUrl NOTIFY changed)
    Q_PROPERTY(uint cooldownRemainingPercent READ cooldownRemainingPercent NOTIFY cooldownRemainingPercentChanged)
    Q_PROPERTY(QString cooldownText READ cooldownText NOTIFY cooldownTextChanged)
    Q_PROPERTY(uint tutorialMarkerID READ tutorialMarkerID NOTIFY tutorialMarkerIDChanged)

public:
    // Decides which of the fields below count. QML sees these values through Q_ENUM, so the
    // numbers are part of what the views rely on.
    enum EQmlActionButtonType {
        EMPTY = 0,
        SPELL = 1,
        OBJECT = 2,
        TEXT = 3,
        PASSIVEABILITY = 4,
    };
    Q_ENUM(EQmlActionButtonType)
    enum EQmlActionButtonProgressType {
        // Time left until a fixed end, measured against a known duration.
        COOLDOWN = 0,
        // Time left and progress are both asked from m_AnchoredCooldown, which may also be paused.
        ANCHORED_COOLDOWN = 1,
        // A number of units still missing to a maximum, independent of time.
        COUNTER_COOLDOWN = 2,
    };
    Q_ENUM(EQmlActionButtonProgressType)

    // The storages may be null (tests) and must outlive the button.
    TActionButtonController(const game::TSpellInfoStorage* pSpellInfoStorage,
                            const game::TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage, quint8 actionBarId,
                            TActionButtonID actionButtonId, QObject* pParent = nullptr);
    ~TActionButtonController() override;

    uint actionBarID() const { return m_ActionBarId; }
    uint actionButtonID() const { return m_ActionButtonId; }
    EQmlActionButtonType type() const { return m_Type; }
    EQmlActionButtonProgressType progressType() const { return m_ProgressType; }
    QString spellIconUrl() const;
    QString spellParameters() const;
    // HTML, composed on each call and not cached.
    QString tooltip() const;
    QString hotkeyShort() const;
    QString text() const;
    uint objectID() const;
    uint objectCount() const { return m_ObjectCount; }
    uint objectUpgradeTier() const;
    int liquidType() const;
    int hookDirection() const;
    bool objectIsEquiped() const { return m_bObjectIsEquiped; }
    // Both checks matter to a caller: the use type alone says nothing about a slot that holds no
    // object.
    bool isEquipeAction() const { return m_Type == OBJECT && m_UseType == config::EHotkeyUseObjectType::Equip; }
    bool isEnabled() const { return m_bIsEnabled; }
    QString passiveAbilityIconUrl() const;
    // Always a multiple of 5 from 0 to 100.
    uint cooldownRemainingPercent() const { return m_CooldownRemainingPercent; }
    QString cooldownText() const { return m_CooldownText; }
    uint tutorialMarkerID() const { return m_TutorialMarkerId; }

    std::uint16_t spell() const { return m_Spell; }
    std::uint8_t passiveAbility() const { return m_PassiveAbility; }
    // The raw text field: chat text, spell parameters or object name.
    const QString& rawText() const { return m_Text; }
    bool sendAutomatically() const { return m_bSendAutomatically; }
    const std::shared_ptr<appearances::TObjectAppearanceInstance>& objectInstance() const { return m_pObject; }
    config::EHotkeyUseObjectType useType() const { return m_UseType; }
    bool useEquipSmartMode() const { return m_bUseEquipSmartMode; }
    const QList<QKeySequence>& hotkeys() const { return m_Hotkeys; }
    // The plain cooldown's end as passed to setCooldown(), 0 after clearing; the other two kinds
    // of progress do not show here.
    qint64 cooldownEnd() const { return m_CooldownEnd; }

    // Empties the slot but leaves its hotkeys and tutorial marker alone.
    void clearAction();
    void setSpellAction(std::uint16_t spell, const QString& parameters);
    // Shares ownership of the object. Call setObjectName(), setObjectCount() and
    // setObjectIsEquiped() afterwards, since assigning a different action resets all three.
    void setObjectAction(std::shared_ptr<appearances::TObjectAppearanceInstance> pObject,
                         config::EHotkeyUseObjectType useType, bool useEquipSmartMode);
    void setTextAction(const QString& text, bool sendAutomatically);
    // Also selects the kind of progress, so the matching one of setAnchoredCooldown() and
    // setCounterCooldown() is what the overlay will follow.
    void setPassiveAbilityAction(std::uint8_t passiveAbility);
    void setHotkeys(const QList<QKeySequence>& hotkeys);
    void setObjectName(const QString& name);
    void setObjectCount(quint16 count);
    // Another instance of the same object (a stack's new size): the action
    // stays, the picture follows.
    void replaceObjectInstance(std::shared_ptr<appearances::TObjectAppearanceInstance> pObject);
    void setObjectIsEquiped(bool equiped);
    void setIsEnabled(bool enabled);
    void setTutorialMarkerID(quint32 markerId);
    // Takes effect only while the progress type is COOLDOWN and only at the next frame update.
    void setCooldown(qint64 duration, qint64 end);
    void setAnchoredCooldown(const game::TAnchoredCooldown& cooldown);
    // What is shown is `maximum` minus `value`, so a rising value empties the overlay; a maximum
    // of 0 shows none.
    void setCounterCooldown(qint32 value, qint32 maximum);
    // The frame update writes the same text, so a string set here lasts until the remaining amount
    // next changes.
    void setCooldownText(const QString& text);
    void updateWithTimestamp(::shared::TMilliseconds now);

signals:
    // The types are spelled with their full namespaces because moc records the signature as
    // written, and string-based connections and the meta-type lookup go by that text.
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void requestContextMenu(orvan::gamewindow::TActionButtonID ButtonId);
    void changed();
    void appearanceChanged();
    void cooldownRemainingPercentChanged();
    void cooldownTextChanged();
    void tutorialMarkerIDChanged();

public slots:
    void onTriggered();
    void contextMenuRequested();

private slots:
    void onSpellDataModified();

private:
    // Rounds down to steps of 5 before comparing, which keeps the property from signalling on
    // every frame.
    void setCooldownRemainingPercent(double percent);
    QString objectTooltipRows() const;

    // Not owned. May be null, in which case the tooltip falls back to the static spell lookup.
    const game::TSpellInfoStorage* m_pSpellInfoStorage;
    const game::TPassiveAbilityInfoStorage* m_pPassiveAbilityInfoStorage;
    quint8 m_ActionBarId;
    TActionButtonID m_ActionButtonId;
    EQmlActionButtonType m_Type = EMPTY;
    EQmlActionButtonProgressType m_ProgressType = COOLDOWN;
    std::uint16_t m_Spell = 0;
    std::uint8_t m_PassiveAbility = 0;
    // One string for three kinds: chat text, spell parameters or object name. m_Type tells which,
    // so read it only together with the type.
    QString m_Text;
    std::shared_ptr<appearances::TObjectAppearanceInstance> m_pObject;
    // SelectUseTarget is also the value that clearAction() restores.
    config::EHotkeyUseObjectType m_UseType = config::EHotkeyUseObjectType::SelectUseTarget;
    quint16 m_ObjectCount = 0;
    bool m_bSendAutomatically = false;
    bool m_bObjectIsEquiped = false;
    bool m_bUseEquipSmartMode = false;
    bool m_bIsEnabled = true;
    QList<QKeySequence> m_Hotkeys;
    // On the clock of the frame timestamps; 0 means no cooldown is running.
    qint64 m_CooldownEnd = 0;
    // What the last drawn frame had left, in milliseconds or, for a counter, in units. It starts
    // at 0 so that a new slot without a cooldown does nothing on its first frame; setters write -1
    // to force the next frame to draw.
    qint64 m_LastRemaining = 0;
    // Outlives clearAction(), which is harmless to the overlay because the end is reset and
    // nothing is left to divide.
    qint64 m_CooldownDuration = 1;
    game::TAnchoredCooldown m_AnchoredCooldown;
    // Value and maximum are kept when the slot is cleared and are read only while the progress
    // type is COUNTER_COOLDOWN.
    qint32 m_CounterValue = 0;
    qint32 m_CounterMaximum = 0;
    // Stored already rounded, so comparing with it shows whether the visible overlay would change.
    quint32 m_CooldownRemainingPercent = 0;
    QString m_CooldownText;
    quint32 m_TutorialMarkerId = 0;
};

} // namespace orvan::gamewindow
