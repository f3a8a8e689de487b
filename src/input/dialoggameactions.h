// Carrier classes of the dialog, window and service actions: options,
// store, web pages, hotkey sets, action bars, screenshots, files, outfits,
// prey, forge, sounds, sprites, tutorial and client-option switching.
#pragma once

#include "coordinates/worldmapcoordinate.h"
#include "input/exaltationresultinfo.h"
#include "input/gameaction.h"
#include "input/soundtriggerdata.h"
#include "input/storeopenparameters.h"

#include <QJsonDocument>
#include <QString>
#include <QtGlobal>

#include <functional>

#include <memory>

namespace orvan::sprites {
// Declared only, because the header keeps these types behind smart pointers. A unique_ptr needs
// the full type where it is destroyed, so the source file includes the sprite headers and defines
// the destructors of the owning classes there.
class ISpriteIdentifier;
class TSprite;
} // namespace orvan::sprites

namespace orvan::input {

// One value of a given width: the many classes whose only datum is a page,
// a kind, a flag, a name or a text.
template <EGameActionType Type, class Value>
class TSingleValueGameAction : public gameactions::TGameActionSimple
{
public:
    // The action type is a template argument, so a caller supplies the value alone and cannot pair
    // it with a wrong type. Explicit, also in the classes that inherit it, so a bare number or
    // text does not turn into an action by itself.
    explicit TSingleValueGameAction(Value value)
        : TGameActionSimple(Type)
        , m_Value(std::move(value))
    {
    }
    Value getValue() const { return m_Value; }

private:
    Value m_Value;
};

// The hotkey action "Logout" and the death dialog give true.
class TGameActionQuitGame : public TSingleValueGameAction<EGameActionType::QuitGame, bool>
{
public:
    using TSingleValueGameAction::TSingleValueGameAction;
};

// Page 0 the general settings, 1 the hotkeys, 2 the button-bar settings.
class TGameActionOpenOptionsMenuDialog : public TSingleValueGameAction<EGameActionType::OpenOptionsMenuDialog, qint32>
{
public:
    using TSingleValueGameAction::TSingleValueGameAction;
};

// The using-declaration is what makes the class constructible from a qint32: constructors are not
// inherited without it. The value has no default, so a caller has to state one.
class TGameActionOpenPreyDialog : public TSingleValueGameAction<EGameActionType::OpenPreyDialog, qint32>
{
public:
    using TSingleValueGameAction::TSingleValueGameAction;
};

class TGameActionOpenNewsDialog : public TSingleValueGameAction<EGameActionType::OpenNewsDialog, qint32>
{
public:
    using TSingleValueGameAction::TSingleValueGameAction;
};

class TGameActionOpenStore : public gameactions::TGameActionSimple
{
public:
    explicit TGameActionOpenStore(const store::TStoreOpenParameters& parameters)
        : TGameActionSimple(EGameActionType::OpenStore)
        , m_Parameters(parameters)
    {
    }
    store::TStoreOpenParameters getParameters() const { return m_Parameters; }

private:
    store::TStoreOpenParameters m_Parameters;
};

// The store-open layout with kind 1, value 7, the two texts, then -1, 0, 0, 0.
class TGameActionBuyHirelingNameOrSexChange : public gameactions::TGameActionSimple
{
public:
    // Takes only the two texts; the constructor sets the rest of the parameters, so a publisher
    // cannot vary it. The getter returns the same type as the one in TGameActionOpenStore, which
    // lets one piece of store code read both.
    TGameActionBuyHirelingNameOrSexChange(const QString& firstText, const QString& secondText);
    store::TStoreOpenParameters getParameters() const { return m_Parameters; }

private:
    store::TStoreOpenParameters m_Parameters;
};

class TGameActionOpenSurveyUrl : public gameactions::TGameActionSimple
{
public:
    TGameActionOpenSurveyUrl(qint32 value, QString text)
        : TGameActionSimple(EGameActionType::OpenSurveyUrl)
        , m_Value(value)
        , m_Text(std::move(text))
    {
    }
    qint32 getValue() const { return m_Value; }
    QString getText() const { return m_Text; }

private:
    qint32 m_Value;
    QString m_Text;
};

class TGameActionOpenUrl : public TSingleValueGameAction<EGameActionType::OpenUrl, QString>
{
public:
    using TSingleValueGameAction::TSingleValueGameAction;
};

class TGameActionOpenGetPremiumUrl : public TSingleValueGameAction<EGameActionType::OpenGetPremiumUrl, qint32>
{
public:
    // Written out instead of inherited because of the default: a call without arguments carries 0,
    // and getValue cannot tell that from an explicit 0.
    explicit TGameActionOpenGetPremiumUrl(qint32 origin = 0)
        : TSingleValueGameAction(origin)
    {
    }
};

// 236, 295 and 297.
class TGameActionShowMessageDialog : public gameactions::TGameActionSimple
{
public:
    // Unlike the actions that fix their type, this one takes it from the caller and stores it
    // unchecked. The text is read the same way for each type, so the type is what tells a receiver
    // which message it holds.
    TGameActionShowMessageDialog(EGameActionType type, QString text)
        : TGameActionSimple(type)
        , m_Text(std::move(text))
    {
    }
    QString getText() const { return m_Text; }

private:
    QString m_Text;
};

// The flag says whether the status line reports the switch.
class TGameActionTryToSwitchHotkeySet : public gameactions::TGameActionSimple
{
public:
    // The name is not looked up here, so a receiver has to cope with a name that matches no set.
    // The flag is a byte and comes back unchanged; it is not normalised to 0 or 1.
    TGameActionTryToSwitchHotkeySet(QString hotkeySetName, quint8 reportOnStatusLine)
        : TGameActionSimple(EGameActionType::TryToSwitchHotkeySet)
        , m_HotkeySetName(std::move(hotkeySetName))
        , m_ReportOnStatusLine(reportOnStatusLine)
    {
    }
    QString getHotkeySetName() const { return m_HotkeySetName; }
    quint8 getReportOnStatusLine() const { return m_ReportOnStatusLine; }

private:
    QString m_HotkeySetName;
    quint8 m_ReportOnStatusLine;
};

// 0 off, 1 on, 2 temporarily on.
class TGameActionSwitchChatMode : public TSingleValueGameAction<EGameActionType::SwitchChatMode, qint32>
{
public:
    using TSingleValueGameAction::TSingleValueGameAction;
};

// Easily confused with TGameActionToggleActionBars, whose name differs by one letter: this one
// holds a quint8, that one a qint32, and their action types differ. An int argument narrows
// silently, so 256 would arrive as 0.
class TGameActionToggleActionBar : public TSingleValueGameAction<EGameActionType::ToggleActionBar, quint8>
{
public:
    using TSingleValueGameAction::TSingleValueGameAction;
};

// 0 bottom, 1 left, 2 right.
class TGameActionToggleActionBars : public TSingleValueGameAction<EGameActionType::ToggleActionBars, qint32>
{
public:
    using TSingleValueGameAction::TSingleValueGameAction;
};

class TGameActionActionButtonTriggered : public gameactions::TGameActionSimple
{
public:
    // The bar comes before the button. Both are unsigned integers, so swapped arguments still
    // compile, and a button number of 300 in the first place would be cut to 44.
    TGameActionActionButtonTriggered(quint8 actionBar, quint32 button)
        : TGameActionSimple(EGameActionType::ActionButtonTriggered)
        , m_ActionBar(actionBar)
        , m_Button(button)
    {
    }
    quint8 getActionBar() const { return m_ActionBar; }
    quint32 getButton() const { return m_Button; }

private:
    quint8 m_ActionBar;
    quint32 m_Button;
};

class TGameActionRequestResourceBalance : public TSingleValueGameAction<EGameActionType::RequestResourceBalance, qint32>
{
public:
    using TSingleValueGameAction::TSingleValueGameAction;
};

// The one action a hotkey may publish while a dialog holds the keyboard.
class TGameActionTakeManualScreenshot : public TNumberOnlyGameAction<EGameActionType::TakeManualScreenshot>
{
public:
    bool allowedWhileDialogHasFocus() const override { return true; }
};

// Needs a qint32, which the manual screenshot does not, and leaves allowedWhileDialogHasFocus as
// the base class defines it, so the manual action's exemption does not carry over.
class TGameActionTakeAutomaticScreenshot
    : public TSingleValueGameAction<EGameActionType::TakeAutomaticScreenshot, qint32>
{
public:
    using TSingleValueGameAction::TSingleValueGameAction;
};

// A user file's save tells its publisher how it went: the handler that
// writes it calls the outcome with success or with the reason it failed.
class TSaveToFileOutcome
{
public:
    using TOutcome = std::function<void(bool succeeded, const QString& reason)>;
    // Call it before the action is published, or the report may find no callback. A second call
    // replaces the first callback, and an empty function removes it.
    void setOutcome(TOutcome outcome) { m_Outcome = std::move(outcome); }
    // Const, so a handler that holds the action by const reference can still report. The callback
    // stays stored afterwards: a handler that reports twice runs it twice.
    void reportOutcome(bool succeeded, const QString& reason) const
    {
        // Calling an empty std::function throws std::bad_function_call, so this test lets a
        // publisher skip setOutcome when it does not care about the result.
        if (m_Outcome)
            m_Outcome(succeeded, reason);
    }

private:
    // Runs inside reportOutcome, on the thread that calls it. Whatever it captures by pointer or
    // reference has to be alive at that moment, which may be well after publishing.
    TOutcome m_Outcome;
};

// Combines an action with the callback holder. TSaveToFileOutcome has no virtual destructor, so
// such an object must be owned and deleted through the action base and not through a
// TSaveToFileOutcome pointer.
class TGameActionSaveTextToFile : public gameactions::TGameActionSimple, public TSaveToFileOutcome
{
public:
    // Only stores the name and the text; no file is touched here. Success or failure becomes known
    // when the handler calls reportOutcome.
    TGameActionSaveTextToFile(QString fileName, QString text)
        : TGameActionSimple(EGameActionType::SaveTextToFile)
        , m_FileName(std::move(fileName))
        , m_Text(std::move(text))
    {
    }
    QString getFileName() const { return m_FileName; }
    QString getText() const { return m_Text; }

private:
    QString m_FileName;
    QString m_Text;
};

class TGameActionSaveJsonDocumentToFile : public gameactions::TGameActionSimple, public TSaveToFileOutcome
{
public:
    // Keeps the document in parsed form and leaves turning it into bytes to the handler.
    // QJsonDocument is implicitly shared, so the copy is cheap and a later change to the caller's
    // document does not reach the action.
    TGameActionSaveJsonDocumentToFile(QString fileName, QJsonDocument document)
        : TGameActionSimple(EGameActionType::SaveJsonDocumentToFile)
        , m_FileName(std::move(fileName))
        , m_Document(std::move(document))
    {
    }
    QString getFileName() const { return m_FileName; }
    QJsonDocument getDocument() const { return m_Document; }

private:
    QString m_FileName;
    QJsonDocument m_Document;
};

class TGameActionSetHirelingName : public gameactions::TGameActionSimple
{
public:
    // Object id and creature id are both quint32 and sit side by side, so a swapped pair compiles
    // unnoticed. The object id comes first.
    TGameActionSetHirelingName(QString name, quint32 objectId, quint32 creatureId)
        : TGameActionSimple(EGameActionType::SetHirelingName)
        , m_Name(std::move(name))
        , m_ObjectId(objectId)
        , m_CreatureId(creatureId)
    {
    }
    QString getName() const { return m_Name; }
    quint32 getObjectId() const { return m_ObjectId; }
    quint32 getCreatureId() const { return m_CreatureId; }

private:
    QString m_Name;
    quint32 m_ObjectId;
    quint32 m_CreatureId;
};

// Head, body, legs and feet colour indexes of an outfit or a mount.
struct TOutfitColors
{
    // The zeros keep a default-constructed value from being indeterminate. Brace initialisation
    // fills the fields in declaration order, so {1, 2, 3, 4} gives head 1, body 2, legs 3 and feet
    // 4; reordering the fields would shift such values silently.
    quint8 head = 0;
    quint8 body = 0;
    quint8 legs = 0;
    quint8 feet = 0;
};

class TGameActionSetPlayerOutfit : public TFixedTypeGameAction<EGameActionType::SetPlayerOutfit>
{
public:
    // No type is passed on, since TFixedTypeGameAction takes it as a template argument. Outfit and
    // mount colours share one struct type, so a swapped pair compiles: colors belongs to lookType
    // and mountColors to mountLookType.
    TGameActionSetPlayerOutfit(quint16 lookType, const TOutfitColors& colors, quint8 addons, quint16 mountLookType,
                               const TOutfitColors& mountColors, quint8 valueA, quint16 valueB, quint8 valueC)
        : m_LookType(lookType)
        , m_Colors(colors)
        , m_Addons(addons)
        , m_MountLookType(mountLookType)
        , m_MountColors(mountColors)
        , m_ValueA(valueA)
        , m_ValueB(valueB)
        , m_ValueC(valueC)
    {
    }
    quint16 getLookType() const { return m_LookType; }
    TOutfitColors getColors() const { return m_Colors; }
    quint8 getAddons() const { return m_Addons; }
    quint16 getMountLookType() const { return m_MountLookType; }
    TOutfitColors getMountColors() const { return m_MountColors; }
    quint8 getValueA() const { return m_ValueA; }
    quint16 getValueB() const { return m_ValueB; }
    quint8 getValueC() const { return m_ValueC; }

private:
    quint16 m_LookType;
    TOutfitColors m_Colors;
    quint8 m_Addons;
    quint16 m_MountLookType;
    TOutfitColors m_MountColors;
    quint8 m_ValueA;
    quint16 m_ValueB;
    quint8 m_ValueC;
};

class TGameActionSetHirelingOutfit : public gameactions::TGameActionSimple
{
public:
    // Here the addons arrive as two separate bytes, where TGameActionSetPlayerOutfit takes one
    // addons byte, so the two argument lists are not interchangeable. No mount is carried either.
    TGameActionSetHirelingOutfit(quint16 lookType, const TOutfitColors& colors, quint8 firstAddon, quint8 secondAddon,
                                 quint32 value)
        : TGameActionSimple(EGameActionType::SetHirelingOutfit)
        , m_LookType(lookType)
        , m_Colors(colors)
        , m_FirstAddon(firstAddon)
        , m_SecondAddon(secondAddon)
        , m_Value(value)
    {
    }
    quint16 getLookType() const { return m_LookType; }
    TOutfitColors getColors() const { return m_Colors; }
    quint8 getFirstAddon() const { return m_FirstAddon; }
    quint8 getSecondAddon() const { return m_SecondAddon; }
    quint32 getValue() const { return m_Value; }

private:
    quint16 m_LookType;
    TOutfitColors m_Colors;
    quint8 m_FirstAddon;
    quint8 m_SecondAddon;
    quint32 m_Value;
};

class TGameActionSetShowOffSocketConfiguration
    : public TFixedTypeGameAction<EGameActionType::SetShowOffSocketConfiguration>
{
public:
    // The coordinate and the two target values go first, then the outfit in the same order as in
    // TGameActionSetPlayerOutfit: look type, colours, addons, mount, mount colours.
    TGameActionSetShowOffSocketConfiguration(const worldmap::TWorldMapCoordinate& coordinate, quint16 targetValue1,
                                             quint16 targetValue2, quint16 lookType, const TOutfitColors& colors,
                                             quint8 addons, quint16 mountLookType, const TOutfitColors& mountColors,
                                             quint8 valueD1, quint8 valueD2)
        : m_Coordinate(coordinate)
        , m_TargetValue1(targetValue1)
        , m_TargetValue2(targetValue2)
        , m_LookType(lookType)
        , m_Colors(colors)
        , m_Addons(addons)
        , m_MountLookType(mountLookType)
        , m_MountColors(mountColors)
        , m_ValueD1(valueD1)
        , m_ValueD2(valueD2)
    {
    }
    worldmap::TWorldMapCoordinate getCoordinate() const { return m_Coordinate; }
    quint16 getTargetValue1() const { return m_TargetValue1; }
    quint16 getTargetValue2() const { return m_TargetValue2; }
    quint16 getLookType() const { return m_LookType; }
    TOutfitColors getColors() const { return m_Colors; }
    quint8 getAddons() const { return m_Addons; }
    quint16 getMountLookType() const { return m_MountLookType; }
    TOutfitColors getMountColors() const { return m_MountColors; }
    quint8 getValueD1() const { return m_ValueD1; }
    quint8 getValueD2() const { return m_ValueD2; }

private:
    worldmap::TWorldMapCoordinate m_Coordinate;
    quint16 m_TargetValue1;
    quint16 m_TargetValue2;
    quint16 m_LookType;
    TOutfitColors m_Colors;
    quint8 m_Addons;
    quint16 m_MountLookType;
    TOutfitColors m_MountColors;
    quint8 m_ValueD1;
    quint8 m_ValueD2;
};

// The fourth byte is carried but never sent.
class TGameActionSetCreaturePodiumConfiguration
    : public TFixedTypeGameAction<EGameActionType::SetCreaturePodiumConfiguration>
{
public:
    TGameActionSetCreaturePodiumConfiguration(quint32 value, const worldmap::TWorldMapCoordinate& coordinate,
                                              quint16 targetValue1, quint16 targetValue2, quint8 valueE1,
                                              quint8 valueE2, quint8 valueE3, quint8 valueE4)
        : m_Value(value)
        , m_Coordinate(coordinate)
        , m_TargetValue1(targetValue1)
        , m_TargetValue2(targetValue2)
        , m_ValueE1(valueE1)
        , m_ValueE2(valueE2)
        , m_ValueE3(valueE3)
        , m_ValueE4(valueE4)
    {
    }
    quint32 getValue() const { return m_Value; }
    worldmap::TWorldMapCoordinate getCoordinate() const { return m_Coordinate; }
    quint16 getTargetValue1() const { return m_TargetValue1; }
    quint16 getTargetValue2() const { return m_TargetValue2; }
    quint8 getValueE1() const { return m_ValueE1; }
    quint8 getValueE2() const { return m_ValueE2; }
    quint8 getValueE3() const { return m_ValueE3; }

private:
    quint32 m_Value;
    worldmap::TWorldMapCoordinate m_Coordinate;
    quint16 m_TargetValue1;
    quint16 m_TargetValue2;
    quint8 m_ValueE1;
    quint8 m_ValueE2;
    quint8 m_ValueE3;
    quint8 m_ValueE4;
};

// Window kind 0 the own outfit, 1 and 3 from a store offer (with the
// offer's value), 2 a hireling's (with its creature id).
class TGameActionRequestOutfitsFromServer : public gameactions::TGameActionSimple
{
public:
    // The three fields are stored whatever the kind, and the combination is not checked. For a
    // hireling with creature id 1234 the arguments are 2, 0, 1234; a receiver has to look at the
    // kind before it uses the value or the creature id.
    TGameActionRequestOutfitsFromServer(qint32 windowKind, quint16 value, quint32 creatureId)
        : TGameActionSimple(EGameActionType::RequestOutfitsFromServer)
        , m_WindowKind(windowKind)
        , m_Value(value)
        , m_CreatureId(creatureId)
    {
    }
    qint32 getWindowKind() const { return m_WindowKind; }
    quint16 getValue() const { return m_Value; }
    quint32 getCreatureId() const { return m_CreatureId; }

private:
    qint32 m_WindowKind;
    quint16 m_Value;
    quint32 m_CreatureId;
};

// 200, 202 and 204; the subclasses add a list index, a race or an option.
class TGameActionPreySystem : public gameactions::TGameActionSimple
{
public:
    // Public, so a prey action that needs just a slot can be built from this class with the
    // caller's type. The subclasses below pass a fixed type instead and add their own field.
    TGameActionPreySystem(EGameActionType type, quint8 preySlot)
        : TGameActionSimple(type)
        , m_PreySlot(preySlot)
    {
    }
    quint8 getPreySlot() const { return m_PreySlot; }

private:
    quint8 m_PreySlot;
};

class TGameActionSelectPreyMonsterFromList : public TGameActionPreySystem
{
public:
    // An index has meaning only for the list it was taken from, so it goes stale if that list
    // changes before the action is handled.
    TGameActionSelectPreyMonsterFromList(quint8 preySlot, quint8 listIndex)
        : TGameActionPreySystem(EGameActionType::SelectPreyMonsterFromList, preySlot)
        , m_ListIndex(listIndex)
    {
    }
    quint8 getListIndex() const { return m_ListIndex; }

private:
    quint8 m_ListIndex;
};

class TGameActionSelectPreyMonsterFromBestiary : public TGameActionPreySystem
{
public:
    // The race is 16 bits wide and does not depend on a list position. Race 300 fits here, but
    // passed as a list index it would be cut to 44.
    TGameActionSelectPreyMonsterFromBestiary(quint8 preySlot, quint16 race)
        : TGameActionPreySystem(EGameActionType::SelectPreyMonsterFromBestiary, preySlot)
        , m_Race(race)
    {
    }
    quint16 getRace() const { return m_Race; }

private:
    quint16 m_Race;
};

class TGameActionChangeAutoPreyExtendType : public TGameActionPreySystem
{
public:
    TGameActionChangeAutoPreyExtendType(quint8 preySlot, qint32 option)
        : TGameActionPreySystem(EGameActionType::ChangeAutoPreyExtendType, preySlot)
        , m_Option(option)
    {
    }
    qint32 getOption() const { return m_Option; }

private:
    qint32 m_Option;
};

class TGameActionExaltationForgeFusion : public gameactions::TGameActionSimple
{
public:
    // In effect secondTier is not a tier: isSuccessChanceIncreased reads it as a flag, and there
    // is no getter for it as a number. Passing the second item's tier, say 2, would switch the
    // success-chance option on; pass 0 or 1.
    TGameActionExaltationForgeFusion(quint16 firstTypeId, quint8 firstTier, quint16 secondTypeId, quint8 secondTier,
                                     quint8 flag)
        : TGameActionSimple(EGameActionType::ExaltationForgeFusion)
        , m_FirstTypeId(firstTypeId)
        , m_FirstTier(firstTier)
        , m_SecondTypeId(secondTypeId)
        , m_SecondTier(secondTier)
        , m_Flag(flag)
    {
    }
    quint16 getFirstTypeId() const { return m_FirstTypeId; }
    quint8 getFirstTier() const { return m_FirstTier; }
    quint16 getSecondTypeId() const { return m_SecondTypeId; }
    quint8 getFlag() const { return m_Flag; }
    // The forge's fusion: the fourth value is the success-chance option, the
    // fifth the tier-loss option.
    bool isSuccessChanceIncreased() const { return m_SecondTier != 0; }
    // Any value but 0 counts as set, so a flag of 2 reads as true here while getFlag still returns
    // 2.
    bool isTierLossImproved() const { return m_Flag != 0; }

private:
    quint16 m_FirstTypeId;
    quint8 m_FirstTier;
    quint16 m_SecondTypeId;
    quint8 m_SecondTier;
    quint8 m_Flag;
};

class TGameActionExaltationForgeConvergenceFusion : public gameactions::TGameActionSimple
{
public:
    // Carries a single tier and no option flags, unlike the ordinary fusion. The tier stands
    // between the two type ids, in the place firstTier has there.
    TGameActionExaltationForgeConvergenceFusion(quint16 firstTypeId, quint8 tier, quint16 secondTypeId)
        : TGameActionSimple(EGameActionType::ExaltationForgeConvergenceFusion)
        , m_FirstTypeId(firstTypeId)
        , m_Tier(tier)
        , m_SecondTypeId(secondTypeId)
    {
    }
    quint16 getFirstTypeId() const { return m_FirstTypeId; }
    quint8 getTier() const { return m_Tier; }
    quint16 getSecondTypeId() const { return m_SecondTypeId; }

private:
    quint16 m_FirstTypeId;
    quint8 m_Tier;
    quint16 m_SecondTypeId;
};

class TGameActionExaltationForgeTransfer : public gameactions::TGameActionSimple
{
public:
    // Despite its name the fourth argument is a flag. With the arguments 100, 3, 200, 1 the first
    // tier is 3 and isConvergence returns true; with 0 in the last place it returns false.
    TGameActionExaltationForgeTransfer(quint16 firstTypeId, quint8 firstTier, quint16 secondTypeId, quint8 secondTier)
        : TGameActionSimple(EGameActionType::ExaltationForgeTransfer)
        , m_FirstTypeId(firstTypeId)
        , m_FirstTier(firstTier)
        , m_SecondTypeId(secondTypeId)
        , m_SecondTier(secondTier)
    {
    }
    quint16 getFirstTypeId() const { return m_FirstTypeId; }
    quint8 getFirstTier() const { return m_FirstTier; }
    quint16 getSecondTypeId() const { return m_SecondTypeId; }
    // The fourth value is the convergence flag.
    bool isConvergence() const { return m_SecondTier != 0; }

private:
    quint16 m_FirstTypeId;
    quint8 m_FirstTier;
    quint16 m_SecondTypeId;
    quint8 m_SecondTier;
};

// The forge's result for the result dialog.
class TGameActionShowExaltationResultDialog : public gameactions::TGameActionSimple
{
public:
    explicit TGameActionShowExaltationResultDialog(exaltation::TExaltationResultInfo info)
        : TGameActionSimple(EGameActionType::ShowExaltationResultDialog)
        , m_Info(info)
    {
    }
    // Refers into the action, so it is valid only while the action lives; a dialog that shows the
    // result for longer has to copy it.
    const exaltation::TExaltationResultInfo& getResultInfo() const { return m_Info; }

private:
    exaltation::TExaltationResultInfo m_Info;
};

// How every part of the client asks for an interface sound, and how the
// sound controller learns which screen the game window shows.
class TGameActionSoundTrigger : public gameactions::TGameActionSimple
{
public:
    explicit TGameActionSoundTrigger(sound::TSoundTriggerData data)
        : TGameActionSimple(EGameActionType::SoundTrigger)
        , m_Data(std::move(data))
    {
    }
    // Returns a copy, so a receiver may keep the data after the action is gone.
    sound::TSoundTriggerData getData() const { return m_Data; }

private:
    sound::TSoundTriggerData m_Data;
};

// 272 and 273: the action owns its sprite identifier.
class TGameActionWithSpriteIdentifier : public gameactions::TGameActionSimple
{
public:
    ~TGameActionWithSpriteIdentifier() override;
    // Dereferences without a test, relying on the constructor having been given a non-null
    // identifier. The reference ends with the action; use cloneSpriteIdentifier to keep the
    // identifier longer.
    const sprites::ISpriteIdentifier& getSpriteIdentifier() const { return *m_pSpriteIdentifier; }
    // A copy the caller owns.
    std::unique_ptr<sprites::ISpriteIdentifier> cloneSpriteIdentifier() const;

protected:
    // Protected, so that instances come from subclasses, which fix the type. Ownership moves in:
    // the caller's pointer is empty after the call.
    TGameActionWithSpriteIdentifier(EGameActionType type,
                                    std::unique_ptr<sprites::ISpriteIdentifier> pSpriteIdentifier);

private:
    // Sole ownership makes the action non-copyable. A receiver that wants to put the identifier
    // into another sprite action has to clone it, since it cannot be taken out of this one.
    std::unique_ptr<sprites::ISpriteIdentifier> m_pSpriteIdentifier;
};

class TGameActionRemoveSpriteIdentifierFromCache : public TGameActionWithSpriteIdentifier
{
public:
    explicit TGameActionRemoveSpriteIdentifierFromCache(std::unique_ptr<sprites::ISpriteIdentifier> pSpriteIdentifier);
};

class TGameActionResolveSprite : public TGameActionWithSpriteIdentifier
{
public:
    explicit TGameActionResolveSprite(std::unique_ptr<sprites::ISpriteIdentifier> pSpriteIdentifier);
};

class TGameActionSpriteResolved : public TGameActionWithSpriteIdentifier
{
public:
    // The identifier must not be null, but the sprite is not checked, so a null sprite can be
    // passed and getSprite then returns null; receivers have to test it.
    TGameActionSpriteResolved(std::unique_ptr<sprites::ISpriteIdentifier> pSpriteIdentifier,
                              std::shared_ptr<sprites::TSprite> pSprite);
    ~TGameActionSpriteResolved() override;
    // The returned shared_ptr adds an owner, so the sprite outlives the action for as long as the
    // receiver holds it.
    std::shared_ptr<sprites::TSprite> getSprite() const { return m_pSprite; }

private:
    std::shared_ptr<sprites::TSprite> m_pSprite;
};

namespace gameactions {

// The gem that the server's gem-atelier message names.
class TSelectAtelierGemGameAction : public TSingleValueGameAction<EGameActionType::SelectAtelierGem, quint8>
{
public:
    using TSingleValueGameAction::TSingleValueGameAction;
};

} // namespace gameactions

// The marker id comes from a process-wide counter, one more for every marker.
// The process-wide marker id counter: 1 first, then one more each call;
// shared by the markers' actions and the tutorial's QML.
qint32 nextTutorialMarkerId();

class TGameActionAddGUITutorialMarker : public gameactions::TGameActionSimple
{
public:
    // Uses up a marker id even if the action is never published, so the ids of published markers
    // may have gaps. Without an object the second pointer is default-constructed.
    explicit TGameActionAddGUITutorialMarker(TGameActionContextPtr pLocation, TGameActionContextPtr pObject = {});
    TGameActionContextPtr getLocation() const { return m_pLocation; }
    TGameActionContextPtr getObject() const { return m_pObject; }
    // This is the number to hand to TGameActionAddHintAtTutorialMarker. setLocation leaves it
    // alone, so a marker that is moved and published again keeps its id.
    qint32 getMarkerId() const { return m_MarkerId; }
    // A marker on a creature is placed on the creature's field before it is
    // published again.
    void setLocation(TGameActionContextPtr pLocation) { m_pLocation = std::move(pLocation); }

private:
    TGameActionContextPtr m_pLocation;
    TGameActionContextPtr m_pObject;
    qint32 m_MarkerId;
};

class TGameActionAddHintAtTutorialMarker : public gameactions::TGameActionSimple
{
public:
    // Draws no new id, so markerId has to be the id of a marker made elsewhere. The three texts
    // have the same type, so a wrong order compiles unnoticed.
    TGameActionAddHintAtTutorialMarker(qint32 markerId, QString firstText, QString secondText, QString thirdText,
                                       quint8 flag)
        : TGameActionSimple(EGameActionType::AddHintAtTutorialMarker)
        , m_MarkerId(markerId)
        , m_FirstText(std::move(firstText))
        , m_SecondText(std::move(secondText))
        , m_ThirdText(std::move(thirdText))
        , m_Flag(flag)
    {
    }
    qint32 getMarkerId() const { return m_MarkerId; }
    QString getFirstText() const { return m_FirstText; }
    QString getSecondText() const { return m_SecondText; }
    QString getThirdText() const { return m_ThirdText; }
    quint8 getFlag() const { return m_Flag; }

private:
    qint32 m_MarkerId;
    QString m_FirstText;
    QString m_SecondText;
    QString m_ThirdText;
    quint8 m_Flag;
};

class TGameActionAddMouseTrailHintAtTutorialMarker : public gameactions::TGameActionSimple
{
public:
    TGameActionAddMouseTrailHintAtTutorialMarker(qint32 firstValue, qint32 secondValue, qint32 thirdValue)
        : TGameActionSimple(EGameActionType::AddMouseTrailHintAtTutorialMarker)
        , m_FirstValue(firstValue)
        , m_SecondValue(secondValue)
        , m_ThirdValue(thirdValue)
    {
    }
    qint32 getFirstValue() const { return m_FirstValue; }
    qint32 getSecondValue() const { return m_SecondValue; }
    qint32 getThirdValue() const { return m_ThirdValue; }

private:
    qint32 m_FirstValue;
    qint32 m_SecondValue;
    qint32 m_ThirdValue;
};

// Carries no marker id, so it cannot be limited to one marker. The counter in nextTutorialMarkerId
// is local to that function and just counts up, so numbering goes on after a removal instead of
// starting again at 1.
class TGameActionRemoveAllTutorialMarkers : public TNumberOnlyGameAction<EGameActionType::RemoveAllTutorialMarkers>
{};

class TGameActionFinishedTutorialForCharacter
    : public TSingleValueGameAction<EGameActionType::FinishedTutorialForCharacter, QString>
{
public:
    using TSingleValueGameAction::TSingleValueGameAction;
};

class TGameActionTutorialProgress : public TSingleValueGameAction<EGameActionType::TutorialProgress, QString>
{
public:
    using TSingleValueGameAction::TSingleValueGameAction;
};

class TGameActionShowTutorialHint : public TSingleValueGameAction<EGameActionType::ShowTutorialHint, qint32>
{
public:
    using TSingleValueGameAction::TSingleValueGameAction;
};

// Carries the state itself, whereas TGameActionToggleCreatureHudsVisible carries none and leaves
// the receiver to work from the current one.
class TGameActionChangeTutorialModeEnabled
    : public TSingleValueGameAction<EGameActionType::ChangeTutorialModeEnabled, bool>
{
public:
    using TSingleValueGameAction::TSingleValueGameAction;
};

class TGameActionChangeContextMenuEnabled
    : public TSingleValueGameAction<EGameActionType::ChangeContextMenuEnabled, bool>
{
public:
    using TSingleValueGameAction::TSingleValueGameAction;
};

class TGameActionSwitchClientOptions : public TSingleValueGameAction<EGameActionType::SwitchClientOptions, qint32>
{
public:
    using TSingleValueGameAction::TSingleValueGameAction;
};

class TGameActionRequestTransactionDetailsFromServer
    : public TSingleValueGameAction<EGameActionType::RequestTransactionDetailsFromServer, qint32>
{
public:
    using TSingleValueGameAction::TSingleValueGameAction;
};

// The text is neither resolved nor checked here, so a wrong one comes to light when the receiver
// tries to load the tiles.
class TGameActionLoadDefaultMinimapTilesFromResources
    : public TSingleValueGameAction<EGameActionType::LoadDefaultMinimapTilesFromResources, QString>
{
public:
    using TSingleValueGameAction::TSingleValueGameAction;
};

// The action type is the whole message: no target is carried, so it has to be chosen after this
// action is received.
class TGameActionStartTargetSelection : public TNumberOnlyGameAction<EGameActionType::StartTargetSelection>
{};

class TGameActionToggleCreatureHudsVisible : public TNumberOnlyGameAction<EGameActionType::ToggleCreatureHudsVisible>
{};

class TGameActionRefreshCompendiumNews : public TNumberOnlyGameAction<EGameActionType::RefreshCompendiumNews>
{};

class TGameActionOpenTradeCharacterDialog : public TNumberOnlyGameAction<EGameActionType::OpenTradeCharacterDialog>
{};

class TGameActionOpenHighscoresDialog : public TNumberOnlyGameAction<EGameActionType::OpenHighscoresDialog>
{};

// Has no field for a character, so which one to change to is settled outside this action.
class TGameActionChangeCharacter : public TNumberOnlyGameAction<EGameActionType::ChangeCharacter>
{};

} // namespace orvan::input
