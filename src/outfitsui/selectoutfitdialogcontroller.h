// The customise-character dialog: the server opens it with its outfit-dialog
// data, whose mode says what it is for (the own look, trying a store outfit
// or mount, a hireling's look, the character information, a show-off
// socket). The controller owns the outfit, mount and summon lists, the
// presets of the own look and of show-off sockets, and turns the confirmed
// look into the mode's game action.
#pragma once

#include "gamewindowbase/dialogcontrollerbase.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QJsonObject>
#include <QSet>
#include <QVariantList>
#include <QVector>

#include <memory>

namespace orvan::appearances {
// Forward declared because this header just names the type in smart pointers; code that constructs
// or calls into it needs the full definition.
class TAppearanceInstanceFactory;
}
namespace orvan::config {
class TClientOptions;
}
namespace orvan::game {
class IGameSession;
class TOutfitDialogStorage;
struct TSelectOutfitDialogData;
} // namespace orvan::game
namespace orvan::input {
class IGameAction;
}
namespace orvan::qmlcomponents {
class TOutfitPresetQmlType;
}

namespace orvan::gamewindow {

class TCustomizeCharacterSortProxyModel;
class TGenericEnterTextDialogController;
class TOutfitPresetsModel;

class TSelectOutfitDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    // The numbers are written out, so inserting a mode in the middle must not shift the existing
    // values. The properties showOutfit and showSocket are computed in functions of their own
    // rather than in inline getters.
    enum EDialogMode {
        SelectOutfit = 0,
        TryOutfit = 1,
        TryMount = 2,
        HirelingSelectOutfit = 3,
        HirelingTryOutfit = 4,
        CharacterInfoShowSelection = 5,
        ConfigureShowOffSocket = 6,
    };
    // Registers the enumerators with the meta-object system, so QML can compare dialogMode with
    // names instead of bare numbers.
    Q_ENUM(EDialogMode)
    enum EOutfitGender {
        OutfitGenderMale = 0,
        OutfitGenderFemale = 1,
        OutfitGenderUnknown = 2,
    };
    Q_ENUM(EOutfitGender)
    using ECreatureLookDirection = qmlcomponents::TOutfitAppearanceInstanceQmlType::ECreatureLookDirection;

private:
    Q_PROPERTY(EDialogMode dialogMode READ dialogMode NOTIFY dialogModeChanged)
    Q_PROPERTY(bool showMovement READ showMovement WRITE setShowMovement NOTIFY showChanged)
    Q_PROPERTY(bool showOutfit READ showOutfit NOTIFY showChanged)
    Q_PROPERTY(bool showSummon READ showSummon WRITE setShowSummon NOTIFY showChanged)
    Q_PROPERTY(bool showFloor READ showFloor WRITE setShowFloor NOTIFY showChanged)
    Q_PROPERTY(bool showOnlyOwnOutfits READ showOnlyOwnOutfits WRITE setShowOnlyOwnOutfits NOTIFY showChanged)
    Q_PROPERTY(bool showOnlyOwnMounts READ showOnlyOwnMounts WRITE setShowOnlyOwnMounts NOTIFY showChanged)
    Q_PROPERTY(bool showSocket READ showSocket NOTIFY showChanged)
    Q_PROPERTY(bool randomMount READ randomMount WRITE setRandomMount NOTIFY showChanged)
    Q_PROPERTY(orvan::qmlcomponents::TOutfitAppearanceInstanceQmlType::ECreatureLookDirection direction READ direction
                   NOTIFY showChanged)
    Q_PROPERTY(QObject* outfitsModel READ outfitsModel CONSTANT)
    Q_PROPERTY(QObject* mountsModel READ mountsModel CONSTANT)
    Q_PROPERTY(QObject* summonsModel READ summonsModel CONSTANT)
    Q_PROPERTY(QObject* presetsModel READ presetsModel CONSTANT)
    Q_PROPERTY(orvan::qmlcomponents::TOutfitPresetQmlType* selectedOutfitPreset READ selectedOutfitPreset CONSTANT)
    Q_PROPERTY(QVariantList hsvColors READ hsvColors CONSTANT)
    Q_PROPERTY(bool isMounted READ isMounted CONSTANT)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/OutfitDialog.qml");
    // Clipboard texts longer than this are no look.
    static constexpr int maximumClipboardTextLength = 16 * 1024;

    TSelectOutfitDialogController(std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
                                  std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine* pEngine,
                                  QQuickItem* pParentItem, QObject* pParent = nullptr);
    // Declared here and defined out of line because the unique_ptr members hold types that are
    // incomplete in this header. A defaulted inline destructor would fail to compile wherever
    // those types are not fully defined.
    ~TSelectOutfitDialogController() override;

    void createQmlObject() override;
    virtual void setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession);
    virtual void onShowSelectOutfitDialog();
    virtual void finishDialog();

    EDialogMode dialogMode() const;
    bool showMovement() const { return m_bShowMovement; }
    // Goes through setFlag like the other writable flags, so whatever a change of a flag has to
    // trigger stays in one place. Assigning the member directly would bypass it.
    void setShowMovement(bool value) { setFlag(m_bShowMovement, value); }
    bool showOutfit() const;
    bool showSummon() const { return m_bShowSummon; }
    void setShowSummon(bool value) { setFlag(m_bShowSummon, value); }
    bool showFloor() const { return m_bShowFloor; }
    void setShowFloor(bool value) { setFlag(m_bShowFloor, value); }
    bool showOnlyOwnOutfits() const { return m_bShowOnlyOwnOutfits; }
    void setShowOnlyOwnOutfits(bool value) { setFlag(m_bShowOnlyOwnOutfits, value); }
    bool showOnlyOwnMounts() const { return m_bShowOnlyOwnMounts; }
    void setShowOnlyOwnMounts(bool value) { setFlag(m_bShowOnlyOwnMounts, value); }
    bool showSocket() const;
    bool randomMount() const { return m_bRandomMount; }
    void setRandomMount(bool value) { setFlag(m_bRandomMount, value); }
    ECreatureLookDirection direction() const;
    // QML sees this as a CONSTANT property and gets no change signal for it. The returned object
    // therefore has to stay the same for the controller's lifetime, and changes of content have to
    // be announced by the model itself.
    QObject* outfitsModel() const;
    QObject* mountsModel() const;
    QObject* summonsModel() const;
    QObject* presetsModel() const;
    // Returns a reference into a unique_ptr member, so it is valid while the controller lives, and
    // the member must have been created before the call. The three accessors below follow the same
    // rule.
    TCustomizeCharacterSortProxyModel& outfits() const { return *m_pOutfits; }
    TCustomizeCharacterSortProxyModel& mounts() const { return *m_pMounts; }
    TCustomizeCharacterSortProxyModel& summons() const { return *m_pSummons; }
    TOutfitPresetsModel& presets() const { return *m_pPresets; }
    // A new object each read, owned by QML.
    qmlcomponents::TOutfitPresetQmlType* selectedOutfitPreset() const;
    // Also declared CONSTANT, so a binding that has read the list is not told of a later change.
    QVariantList hsvColors() const;
    bool isMounted() const;
    // Hands out the member by reference: a caller that keeps the set beyond the next change of the
    // lists should copy it. The ids are 16-bit, the same type that canBeColorized takes.
    const QSet<quint16>& ownedIds() const { return m_OwnedIds; }
    // Shared with the caller, who can keep the data alive after the controller has dropped its own
    // pointer.
    std::shared_ptr<game::TSelectOutfitDialogData> dialogData() const { return m_pData; }
    TGenericEnterTextDialogController& renameDialog() const { return *m_pRenameDialog; }

    // The look direction comes from QML as a plain int, not as the enumeration, so its range is
    // not guaranteed by the type.
    Q_INVOKABLE void setCharacterConfiguration(orvan::qmlcomponents::TOutfitPresetQmlType* pOutfitPreset,
                                               int LookDirectionRaw, bool ShowSocket, bool MountCharacter);
    // The preset arrives as a JSON object, the same form in which modePresets keeps its entries,
    // and Index is a signed int from QML that can also be negative.
    Q_INVOKABLE void outfitPresetsSaveIndex(QJsonObject JsonObject, int Index);
    Q_INVOKABLE void outfitPresetsDeleteIndex(int Index);
    // The new name is not an argument: it arrives later through onPresetNameEntered, so renaming
    // is split over two calls with a dialog in between.
    Q_INVOKABLE void outfitPresetsRenameIndex(int Index);
    Q_INVOKABLE void copyToClipboard(QObject* pData);
    // An object without a parent that is returned from an invokable method passes into the
    // ownership of the QML engine, so C++ code should not keep a pointer to it.
    Q_INVOKABLE QObject* createFromClipboard();

signals:
    void outfitSelected();
    void dialogModeChanged();
    // The shared notify signal of the show flags, the random mount, the socket and the direction.
    // One emission makes QML read all properties bound to it again, so their getters should stay
    // cheap.
    void showChanged();

public slots:
    void onCancelClicked();
    void onClickedOpenStoreOffer(int offerID);
    void onControllerFinished();
    void onCharacterPresetsChanged();

private slots:
    // Receives nothing but the entered text, so the preset it belongs to has to be remembered
    // separately.
    void onPresetNameEntered(QString PlayerName);

private:
    // Takes the member by reference, which lets one function serve all the writable flags.
    void setFlag(bool& flag, bool value);
    void buildLists();
    void narrowAddOns();
    bool canBeColorized(quint16 outfitId) const;
    // The mode's preset list and its change signal; null in other modes.
    QVector<QJsonObject>* modePresets() const;
    // Belongs to modePresets: the signal has to match the list that was changed, and in a mode
    // without presets there is no list to announce.
    void emitPresetsChanged() const;

    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<orvan::game::IGameSession> m_pSession;
    ::shared::TQtConnectionManager m_Connections;
    bool m_bShowMovement = false;
    // Has no setter, unlike its neighbours, and the matching property is read-only for QML.
    bool m_bShowOutfit = true;
    bool m_bShowSummon = true;
    bool m_bShowFloor = true;
    bool m_bShowOnlyOwnOutfits = false;
    bool m_bShowOnlyOwnMounts = false;
    bool m_bRandomMount = false;
    // Unsigned, while the invokable methods take a signed index, so a negative index must be
    // rejected before it is stored here.
    unsigned m_RenameIndex = 0;
    QSet<quint16> m_OwnedIds;
    // The controller is the sole owner of the models; QML and the accessors get plain pointers and
    // references that end with it.
    std::unique_ptr<TCustomizeCharacterSortProxyModel> m_pOutfits;
    std::unique_ptr<TCustomizeCharacterSortProxyModel> m_pMounts;
    std::unique_ptr<TCustomizeCharacterSortProxyModel> m_pSummons;
    std::unique_ptr<TOutfitPresetsModel> m_pPresets;
    std::shared_ptr<game::TSelectOutfitDialogData> m_pData;
    std::shared_ptr<game::TOutfitDialogStorage> m_pStorage;
    std::unique_ptr<TGenericEnterTextDialogController> m_pRenameDialog;
};

} // namespace orvan::gamewindow
