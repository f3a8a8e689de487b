// The four modal dialogs that choose what an action-bar button does: a spell
// with its parameters, an object and how it is used, a chat text, or a
// passive ability. A dialog never writes a setting: on confirmation it emits
// a request with the button id and the choice, and its owner (a bar, or the
// hotkeys page with bar 255) stores it. Each opens from outside through
// openForNewAssignment or openForEdit.
#pragma once

#include "config/hotkeyoptions.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "hotkeysui/passiveabilitylistdatamodel.h"
#include "hotkeysui/spelllistdatamodel.h"
#include "instances/objectappearanceinstancetypeid.h"
#include "spells/spellinfostorage.h"

#include <QString>
#include <QVariant>

#include <memory>

namespace orvan::appearances {
// Forward declarations are enough here, as these types appear only behind pointers, references and
// shared_ptr. The .cpp includes the full definitions where it needs them.
class TAppearanceInstanceFactory;
class TAppearanceType;
class TObjectAppearanceInstance;
} // namespace orvan::appearances
namespace orvan::input {
class IGameAction;
class IGameActionContext;
} // namespace orvan::input

namespace orvan::gamewindow {

using TActionButtonID = quint32;

// Holds what the four dialogs share: the bar, the button and the close handling. buttonId and
// buttonName are CONSTANT for QML although m_ButtonId changes from one opening to the next, so a
// QML item must not be reused for another button; the openForEdit methods close the old one and
// create a new item before showing it.
class TAssignActionDialogControllerBase : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(uint actionBarId READ actionBarId CONSTANT)
    Q_PROPERTY(uint buttonId READ buttonId CONSTANT)
    Q_PROPERTY(QString buttonName READ buttonName CONSTANT)
    Q_PROPERTY(bool showActionBarTarget READ showActionBarTarget NOTIFY showActionBarTargetChanged)

public:
    TAssignActionDialogControllerBase(quint8 actionBarId, QQmlEngine* pEngine, QQuickItem* pParentItem);

    virtual void openForNewAssignment(TActionButtonID buttonId) = 0;
    virtual uint actionBarId() const { return m_ActionBarId; }
    virtual uint buttonId() const { return m_ButtonId; }
    // The tooltip's header: "Action Bar 1 Button 07" and the like.
    virtual QString buttonName() const;
    // QML can read this flag but not write it; C++ changes it through the setter, which signals
    // real changes only.
    virtual bool showActionBarTarget() const { return m_bShowActionBarTarget; }
    virtual void setShowActionBarTarget(bool show);

signals:
    void showActionBarTargetChanged();

public slots:
    virtual void onCloseClicked();

protected:
    quint8 m_ActionBarId;
    TActionButtonID m_ButtonId = 0;

private:
    bool m_bShowActionBarTarget = true;
};

// Picks a spell from a filtered list together with its parameters. Name, formula, icon and hints
// are not stored but looked up for m_SelectedSpell on each read, so changing the selection and
// emitting selectedSpellChanged updates them all.
class TAssignSpellActionDialogController : public TAssignActionDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(int spellListIndex READ spellListIndex NOTIFY selectedSpellChanged)
    Q_PROPERTY(QString spellName READ spellName NOTIFY selectedSpellChanged)
    Q_PROPERTY(QString spellFormula READ spellFormula NOTIFY selectedSpellChanged)
    Q_PROPERTY(QString spellIconUrl READ spellIconUrl NOTIFY selectedSpellChanged)
    Q_PROPERTY(QString spellParameterHints READ spellParameterHints NOTIFY selectedSpellChanged)
    Q_PROPERTY(QString spellParameters READ spellParameters NOTIFY selectedSpellChanged)
    Q_PROPERTY(bool spellNeedsParameters READ spellNeedsParameters NOTIFY selectedSpellChanged)
    Q_PROPERTY(bool showOnlyKnownSpells READ showOnlyKnownSpells WRITE setShowOnlyKnownSpells NOTIFY spellFilterChanged)
    Q_PROPERTY(QVariant spellListModel READ spellListModel CONSTANT)

public:
    TAssignSpellActionDialogController(quint8 actionBarId, QQmlEngine* pEngine, QQuickItem* pParentItem,
                                       const game::TSpellInfoStorage* pSpellInfoStorage);

    void createQmlObject() override;
    void openForNewAssignment(TActionButtonID buttonId) override;
    // The spell may be 0, which opens the dialog with nothing selected; name, formula and icon are
    // then empty and Apply has no effect until a spell is chosen.
    virtual void openForEdit(TActionButtonID buttonId, game::ESpell spell, const QString& parameters);
    virtual int spellListIndex() const;
    virtual QString spellName() const;
    virtual QString spellFormula() const;
    virtual QString spellIconUrl() const;
    virtual QString spellParameterHints() const;
    virtual QString spellParameters() const { return m_Parameters; }
    // A spell needs parameters exactly when its hints are not empty; with no spell selected this
    // is false.
    virtual bool spellNeedsParameters() const { return !spellParameterHints().isEmpty(); }
    virtual QVariant spellListModel() const;
    virtual bool showOnlyKnownSpells() const { return m_bShowOnlyKnownSpells; }
    virtual void setShowOnlyKnownSpells(bool showOnlyKnown);

    game::ESpell selectedSpell() const { return m_SelectedSpell; }
    // Changes made through this reference bypass setShowOnlyKnownSpells, so neither
    // m_bShowOnlyKnownSpells nor the two signals follow them.
    TSpellListDataModelSortFilterProxy& spellListProxy() { return m_Proxy; }

signals:
    // Also emitted when only the parameters or the filter change, so a receiver must not take it
    // as proof of a new spell.
    void selectedSpellChanged();
    void spellFilterChanged();
    // The argument types are written with their full namespaces, because Qt's meta-object system
    // matches them by the spelled name.
    void requestAssignSpell(orvan::gamewindow::TActionButtonID ButtonId, quint16 Spell, QString Parameters);

public slots:
    void onOkClicked(QString Parameters);
    void onApplyClicked(QString Parameters);
    void spellSelected(uint SpellEnumId);
    void onCloseClicked() override;

private:
    std::optional<game::TSpellInfo> selectedInfo() const;

    // Not owned and may be null. It is read again on each lookup, so a given storage has to
    // outlive this controller.
    const game::TSpellInfoStorage* m_pSpellInfoStorage;
    TSpellListDataModelSortFilterProxy m_Proxy;
    game::ESpell m_SelectedSpell = 0;
    QString m_Parameters;
    // Mirrors the proxy's filter in the opposite sense. The setter returns early on an equal
    // value, so the filter the proxy starts with has to agree with this true.
    bool m_bShowOnlyKnownSpells = true;
};

// Assigns an object in two stages: the player picks a target in the game, then the dialog asks how
// the object is used. With stored data openForEdit enters the second stage directly. Getters on
// the object read m_pObject, while the request carries m_ObjectType.
class TAssignObjectActionDialogController : public TAssignActionDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(uint objectID READ objectID NOTIFY objectAppearanceChanged)
    Q_PROPERTY(uint objectCount READ objectCount NOTIFY objectAppearanceChanged)
    Q_PROPERTY(uint upgradeTier READ upgradeTier NOTIFY objectAppearanceChanged)
    Q_PROPERTY(int liquidType READ liquidType NOTIFY objectAppearanceChanged)
    Q_PROPERTY(int hookDirection READ hookDirection NOTIFY objectAppearanceChanged)
    Q_PROPERTY(uint useObjectType READ useObjectType NOTIFY changed)
    Q_PROPERTY(bool canBeEquiped READ canBeEquiped NOTIFY changed)
    Q_PROPERTY(bool canBeMultiUsed READ canBeMultiUsed NOTIFY changed)
    Q_PROPERTY(bool canHaveSmartMode READ canHaveSmartMode NOTIFY changed)
    Q_PROPERTY(bool smartModeEnabled READ smartModeEnabled NOTIFY changed)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ clientSettingSmoothFiltering NOTIFY changed)

public:
    TAssignObjectActionDialogController(quint8 actionBarId, QQmlEngine* pEngine, QQuickItem* pParentItem);

    void createQmlObject() override;
    void openForNewAssignment(TActionButtonID buttonId) override;
    // Nothing without an appearance factory; a type that cannot be taken
    // leaves the dialog as it was and says so in the status line.
    virtual void assignFromTargetContext(TActionButtonID buttonId, const input::IGameActionContext& context,
                                         bool applyImmediately);
    virtual void openForEdit(TActionButtonID buttonId, const appearances::TObjectAppearanceInstanceTypeID& objectType,
                             config::EHotkeyUseObjectType useType, bool useEquipSmartMode, bool applyImmediately);

    void setAppearanceInstanceFactory(std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory);
    void setClientSettingSmoothFiltering(bool smoothFiltering);
    // True from startTargetSelection until the selection is reported finished, also after a target
    // was already taken.
    bool isWaitingForTarget() const { return m_bWaitingForTarget; }
    const appearances::TObjectAppearanceInstanceTypeID& objectType() const { return m_ObjectType; }

    uint objectID() const;
    uint objectCount() const;
    uint upgradeTier() const;
    int liquidType() const;
    int hookDirection() const;
    // The enum crosses to QML as a plain number, and onApplyClicked turns it back after a range
    // check.
    uint useObjectType() const { return static_cast<uint>(m_UseType); }
    bool canBeEquiped() const;
    bool canBeMultiUsed() const;
    bool canHaveSmartMode() const;
    bool smartModeEnabled() const { return m_bUseEquipSmartMode; }
    bool clientSettingSmoothFiltering() const { return m_bSmoothFiltering; }

signals:
    void changed();
    void objectAppearanceChanged();
    void requestAssignObject(orvan::gamewindow::TActionButtonID ButtonId,
                             orvan::appearances::TObjectAppearanceInstanceTypeID ObjectAppearanceInstanceTypeID,
                             orvan::config::EHotkeyUseObjectType UseObjectType, bool UseEquipSmartMode);
    // The controller carries out no game action itself: without a receiver here no target
    // selection starts and no status message appears.
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

public slots:
    void onOkClicked(uint UseObjectTypeEnumId, bool UseEquipSmartModeEnabled);
    void onApplyClicked(uint UseObjectTypeEnumId, bool UseEquipSmartModeEnabled);
    void startTargetSelection();
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

private:
    const appearances::TAppearanceType* objectAppearanceType() const;
    void storeUse(config::EHotkeyUseObjectType useType, bool smartMode);

    bool m_bSmoothFiltering = false;
    bool m_bWaitingForTarget = false;
    // Shared with whoever set it. While null, picked targets are ignored and openForEdit shows no
    // object.
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
    // What gets assigned. It can hold an id for which m_pObject is null.
    appearances::TObjectAppearanceInstanceTypeID m_ObjectType;
    // Built from m_ObjectType for display and for the capability getters; null if the type is
    // unknown.
    std::shared_ptr<appearances::TObjectAppearanceInstance> m_pObject;
    config::EHotkeyUseObjectType m_UseType = config::EHotkeyUseObjectType::SelectUseTarget;
    bool m_bUseEquipSmartMode = false;
};

// The text and the send flag come back from QML as slot arguments, so edits reach the members only
// through Apply or OK; closing alone leaves them as they were.
class TAssignTextActionDialogController : public TAssignActionDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool sendAutomatically READ sendAutomatically NOTIFY changed)

public:
    TAssignTextActionDialogController(quint8 actionBarId, QQmlEngine* pEngine, QQuickItem* pParentItem);

    void createQmlObject() override;
    void openForNewAssignment(TActionButtonID buttonId) override;
    virtual void openForEdit(TActionButtonID buttonId, const QString& text, bool sendAutomatically);
    virtual QString text() const { return m_Text; }
    virtual bool sendAutomatically() const { return m_bSendAutomatically; }

signals:
    void changed();
    void requestAssignText(orvan::gamewindow::TActionButtonID ButtonId, QString Text, bool SendAutomatically);

public slots:
    void onOkClicked(QString Text, bool SendAutomatically);
    void onApplyClicked(QString Text, bool SendAutomatically);

private:
    QString m_Text;
    bool m_bSendAutomatically = false;
};

// Works like the spell dialog, without parameters or a known-only switch. The selection lives here
// and not in QML: passiveAbilitySelected stores it, so OK and Apply take no arguments.
class TAssignPassiveAbilityActionDialogController : public TAssignActionDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(int passiveAbilityListIndex READ passiveAbilityListIndex NOTIFY selectedPassiveAbilityChanged)
    Q_PROPERTY(QString passiveAbilityName READ passiveAbilityName NOTIFY selectedPassiveAbilityChanged)
    Q_PROPERTY(QString passiveAbilityIconUrl READ passiveAbilityIconUrl NOTIFY selectedPassiveAbilityChanged)
    Q_PROPERTY(QVariant passiveAbilityListModel READ passiveAbilityListModel CONSTANT)

public:
    TAssignPassiveAbilityActionDialogController(quint8 actionBarId, QQmlEngine* pEngine, QQuickItem* pParentItem,
                                                const game::TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage);

    void createQmlObject() override;
    void openForNewAssignment(TActionButtonID buttonId) override;
    virtual void openForEdit(TActionButtonID buttonId, game::EPassiveAbility passiveAbility);
    virtual int passiveAbilityListIndex() const;
    virtual QString passiveAbilityName() const;
    virtual QString passiveAbilityIconUrl() const;
    virtual QVariant passiveAbilityListModel() const;

    game::EPassiveAbility selectedPassiveAbility() const { return m_SelectedPassiveAbility; }
    TPassiveAbilityListDataModelSortFilterProxy& passiveAbilityListProxy() { return m_Proxy; }

signals:
    void selectedPassiveAbilityChanged();
    void requestAssignPassiveAbility(orvan::gamewindow::TActionButtonID ButtonId, quint8 PassiveAbility);

public slots:
    void onOkClicked();
    void onApplyClicked();
    void passiveAbilitySelected(uint PassiveAbilityEnumId);
    void onCloseClicked() override;

private:
    // Not owned; if given it must outlive the controller, because the name and icon getters query
    // it on each read.
    const game::TPassiveAbilityInfoStorage* m_pStorage;
    TPassiveAbilityListDataModelSortFilterProxy m_Proxy;
    game::EPassiveAbility m_SelectedPassiveAbility = 0;
};

} // namespace orvan::gamewindow

// Lets the identifier travel in a QVariant, for example as a recorded signal argument. The macro
// has to stand outside every namespace, hence the qualified name.
Q_DECLARE_METATYPE(orvan::appearances::TObjectAppearanceInstanceTypeID)
