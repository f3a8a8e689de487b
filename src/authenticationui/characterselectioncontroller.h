// The character list after a web login: the account's characters as sortable
// QML rows, the premium state with three premium teasers, pinning, hiding,
// search by typing, closing itself after 30 s without input, and daily
// rewards becoming collectable when a server save passes while it is open.
// The chosen character's connection data leaves through requestCharacterLogin.
#pragma once

#include "authentication/characterlogindata.h"
#include "authentication/loginwebservicerecords.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "qmlservices/orvanenums.h"
#include "shared/hashhelper/hashhelper.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QCollator>
#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <map>
#include <memory>
#include <vector>

namespace shared {
// These classes are only declared here because the controller holds or passes them through
// shared_ptr, which accepts an incomplete type. Code that calls into them needs their own headers.
class IClockService;
class TRandomNumberGenerator;
} // namespace shared

namespace orvan::config {
class TClientOptions;
}

namespace orvan::input {
class IGameAction;
}

namespace orvan::gamewindow {

// The look of one character as QML reads it. Every property is CONSTANT and there are no setters,
// so a view is not told of changes: a different look needs a new object.
class TOutfitQMLInformation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(QColor headColor READ headColor CONSTANT)
    Q_PROPERTY(QColor torsoColor READ torsoColor CONSTANT)
    Q_PROPERTY(QColor legsColor READ legsColor CONSTANT)
    Q_PROPERTY(QColor detailColor READ detailColor CONSTANT)
    Q_PROPERTY(bool firstAddOn READ firstAddOn CONSTANT)
    Q_PROPERTY(bool secondAddOn READ secondAddOn CONSTANT)

public:
    // The four colours are palette indexes.
    TOutfitQMLInformation(int id, int headColor, int torsoColor, int legsColor, int detailColor, bool firstAddOn,
                          bool secondAddOn, QObject* pParent = nullptr);
    ~TOutfitQMLInformation() override;

    int id() const { return m_Id; }
    QColor headColor() const { return m_HeadColor; }
    QColor torsoColor() const { return m_TorsoColor; }
    QColor legsColor() const { return m_LegsColor; }
    QColor detailColor() const { return m_DetailColor; }
    bool firstAddOn() const { return m_FirstAddOn; }
    bool secondAddOn() const { return m_SecondAddOn; }

private:
    int m_Id;
    // The constructor gets palette indexes, but colours are kept, so QML can use them without
    // knowing the palette.
    QColor m_HeadColor;
    QColor m_TorsoColor;
    QColor m_LegsColor;
    QColor m_DetailColor;
    bool m_FirstAddOn;
    bool m_SecondAddOn;
};

// One row of the character list.
class TCharacterInformationModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString characterName READ characterName CONSTANT)
    Q_PROPERTY(QString level READ level CONSTANT)
    Q_PROPERTY(QString vocation READ vocation CONSTANT)
    Q_PROPERTY(QString world READ world CONSTANT)
    Q_PROPERTY(QString worldRules READ worldRules CONSTANT)
    Q_PROPERTY(QObject* outfit READ outfit CONSTANT)
    Q_PROPERTY(
        orvan::qmlcomponents::TOrvanEnumsQmlType::EDailyRewardState dailyRewardState READ dailyRewardState CONSTANT)
    Q_PROPERTY(bool isMainCharacter READ isMainCharacter CONSTANT)
    Q_PROPERTY(bool isPinned READ isPinned CONSTANT)
    Q_PROPERTY(bool isHidden READ isHidden CONSTANT)

public:
    using EDailyRewardState = orvan::qmlcomponents::TOrvanEnumsQmlType::EDailyRewardState;

    // The values of one row, bundled so that the constructor takes them in one argument. The
    // defaults describe an ordinary row: no daily reward available, not the main character,
    // neither pinned nor hidden.
    struct TValues
    {
        QString m_CharacterName;
        // Held as text for display. Compared as plain strings, "100" would come before "20", so an
        // order by level has to compare numbers.
        QString m_Level;
        QString m_Vocation;
        QString m_World;
        QString m_WorldRules;
        EDailyRewardState m_DailyRewardState = EDailyRewardState::DailyRewardStateNotAvailable;
        bool m_IsMainCharacter = false;
        bool m_IsPinned = false;
        bool m_IsHidden = false;
    };

    // Takes the outfit as its child.
    TCharacterInformationModelData(TValues values, TOutfitQMLInformation* pOutfit, QObject* pParent = nullptr);
    ~TCharacterInformationModelData() override;

    QString characterName() const { return m_Values.m_CharacterName; }
    QString level() const { return m_Values.m_Level; }
    QString vocation() const { return m_Values.m_Vocation; }
    QString world() const { return m_Values.m_World; }
    QString worldRules() const { return m_Values.m_WorldRules; }
    // QML gets the outfit as a plain QObject pointer, while outfitInformation gives C++ callers
    // the same object without a cast.
    QObject* outfit() const { return m_pOutfit; }
    TOutfitQMLInformation* outfitInformation() const { return m_pOutfit; }
    EDailyRewardState dailyRewardState() const { return m_Values.m_DailyRewardState; }
    bool isMainCharacter() const { return m_Values.m_IsMainCharacter; }
    bool isPinned() const { return m_Values.m_IsPinned; }
    bool isHidden() const { return m_Values.m_IsHidden; }

private:
    // Without setters and with CONSTANT properties, a change such as pinning cannot be shown by
    // altering an existing row; it takes a new one.
    TValues m_Values;
    // Not deleted by hand: the row is the outfit's QObject parent, and so deletes it.
    TOutfitQMLInformation* m_pOutfit;
};

// Sits on the application while the list is shown and reports every key,
// wheel and mouse-button event; it never consumes one.
class TPreventAutoCloseEventFilter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    // Carries no detail of the event; a receiver learns only that there was some input.
    void preventAutoClose();

protected:
    // On the application object this runs for the events of every object in the GUI thread, not
    // just the list's, so it has to stay cheap.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
};

// The setters take in account data, and QML sees it through the properties. Several properties
// share one signal: lastSelectedIndex changes with characterListChanged, and the three premium
// values with accountPremiumStatusChanged. Whoever changes one of them must emit that shared
// signal, or the page keeps the old value.
class TCharacterSelectionController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString accountPremiumStatus READ accountPremiumStatus NOTIFY accountPremiumStatusChanged)
    Q_PROPERTY(QList<QObject*> characterList READ characterList NOTIFY characterListChanged)
    Q_PROPERTY(int lastSelectedIndex READ lastSelectedIndex NOTIFY characterListChanged)
    Q_PROPERTY(uint sortColumn READ sortColumn NOTIFY sortingChanged)
    Q_PROPERTY(Qt::SortOrder sortOrder READ sortOrder NOTIFY sortingChanged)
    Q_PROPERTY(bool showGetPremiumButton READ showGetPremiumButton NOTIFY accountPremiumStatusChanged)
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY accountPremiumStatusChanged)
    Q_PROPERTY(QList<QObject*> premiumFeaturesModel READ premiumFeaturesModel NOTIFY premiumFeaturesChanged)
    Q_PROPERTY(bool showHiddenCharacters READ showHiddenCharacters NOTIFY showHiddenCharactersChanged)
    Q_PROPERTY(bool showOutfits READ showOutfits NOTIFY showOutfitsChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ clientSettingSmoothFiltering CONSTANT)
    Q_PROPERTY(bool recoverySetupComplete READ recoverySetupComplete NOTIFY recoverySetupCompleteChanged)

public:
    static constexpr int autoCloseMilliseconds = 30000;
    // The passing of a server save is found by asking the clock once a second, so an open list
    // shows it about a second late at most.
    static constexpr int serverSaveCheckMilliseconds = 1000;
    static constexpr int premiumDaysWarningThreshold = 14;

    // Premium teasers by feature id: objects with the properties "message"
    // and "imageUrl". Not owned by the QML list.
    using TPremiumFeatureTable = std::map<quint8, std::shared_ptr<QObject>>;
    using TCharacterLoginDataList = std::vector<orvan::authentication::TCharacterLoginData>;

    // Without a clock the real time decides when a server save has passed.
    TCharacterSelectionController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent,
                                  std::shared_ptr<orvan::config::TClientOptions> pClientOptions,
                                  std::shared_ptr<const ::shared::IClockService> pClock = {});
    ~TCharacterSelectionController() override;

    // Shown and in sight are two different states. m_bSelectionShown lasts from here to
    // hideCharacterSelection, while onInSightChanged also follows other dialogs covering the list
    // in between.
    virtual void showCharacterSelection();
    virtual void hideCharacterSelection();
    virtual QString accountPremiumStatus() const;
    // The QList is returned by value but holds plain pointers: the caller gets the same row
    // objects, not copies of them.
    virtual QList<QObject*> characterList() const;
    virtual uint sortColumn() const;
    virtual Qt::SortOrder sortOrder() const;
    virtual bool showGetPremiumButton() const;
    virtual bool isPremium() const;
    virtual QList<QObject*> premiumFeaturesModel() const;
    virtual bool showHiddenCharacters() const;
    virtual bool showOutfits() const;
    virtual bool clientSettingSmoothFiltering() const;
    virtual void setLastSelectedCharacter(const QString& name);
    virtual void loginWithCharacter(const QString& name);
    // A position in characterList, so it can change with the sort order even when the character
    // stays the same. This is why it is notified through characterListChanged.
    virtual int lastSelectedIndex() const;
    virtual void clearTutorialFlag(const QString& name);
    virtual void setPremiumStatus(int status, quint16 days);
    // Both lists arrive in one call because worlds are looked up by id through worldOf: characters
    // without their matching world list could not be shown properly.
    virtual void setCharactersAndWorlds(const orvan::authentication::TCharacterList& characters,
                                        const orvan::authentication::TWorldList& worlds);
    virtual void setAccountState(int state);
    virtual bool recoverySetupComplete() const;
    virtual void setRecoverySetupComplete(bool complete);

    void createQmlObject() override;

    // A reference to the member, which follows later changes. Copy the list to keep a particular
    // selection.
    const TCharacterLoginDataList& selectedCharacterLoginData() const { return m_SelectedCharacterLoginData; }

    // The teasers to choose from, by premium feature; the factory gives the
    // premium messages' table.
    void setPremiumFeatureTable(TPremiumFeatureTable table) { m_PremiumFeatureTable = std::move(table); }
    void setRandomNumberGenerator(std::shared_ptr<::shared::TRandomNumberGenerator> pRandom);
    // Test seam: the wait for input before the list closes itself.
    void setAutoCloseInterval(int milliseconds) { m_AutoCloseTimer.setInterval(milliseconds); }

    Q_INVOKABLE void manageAccountPressed();

signals:
    // The parameter name is part of the meta-object and QML handlers can refer to it, so renaming
    // it can break a page without a compile error.
    void requestCharacterLogin(orvan::authentication::TCharacterLoginData CharacterLoginData);
    void accountPremiumStatusChanged();
    void characterListChanged();
    void sortingChanged();
    void selectedCharactersChanged();
    void premiumFeaturesChanged();
    void showHiddenCharactersChanged();
    void showOutfitsChanged();
    void recoverySetupCompleteChanged();
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

public slots:
    void onCancelClicked();
    void onCharacterSelectionConfirmed(QList<int> SelectedCharacters);
    void onGetPremiumClicked();
    void onMorePremiumFeaturesClicked();
    virtual void onControllerFinished();
    void setShowHiddenCharacters(bool Show);
    void setShowOutfits(bool Show);
    // Column and order are set together, in line with the one sortingChanged signal that both
    // properties share.
    void setSortOrder(uint Column, Qt::SortOrder SordOrder);
    void onOptionsChanged();
    // Takes the character's name rather than a row number, because row numbers shift when the list
    // is sorted anew.
    void onPinnedChanged(QString CharName, bool IsPinned);
    // As a slot it can be called from QML and hands its result straight back to the page.
    int getCharacterIndexForSearchString(QString SearchString);

protected:
    // The auto-close and server-save timers and the input filter run only
    // while the list is shown and in sight: covered by another dialog (the
    // connection attempts' count-down and messages) it waits for the player.
    void onInSightChanged(bool inSight) override;

private slots:
    void onAutocloseTimer();
    void onPreventAutoclose();
    void checkServerSave();

private:
    void rebuildCharacterList();
    void rebuildPremiumFeatures();
    // Counterpart of stopWorkWhileShown. What one starts the other must stop, or a covered or
    // closed list would go on counting down and watching input.
    void startWorkWhileShown();
    void stopWorkWhileShown();
    // As a sorting predicate it must say false for two equal rows in both directions. Descending
    // order therefore cannot be the negated ascending result: for two rows of level 20, each would
    // then claim to go before the other.
    bool rowGoesBefore(const TCharacterInformationModelData& first, const TCharacterInformationModelData& second,
                       uint column, bool ascending) const;
    QByteArray nameDigest(const QString& name) const;
    // In seconds, whereas the timer constants above are in milliseconds; the two must not be
    // mixed.
    qint64 nowSeconds() const;
    // Hands out a reference, not a copy. Use it only as long as m_Worlds stays unchanged.
    const orvan::authentication::TWorldListEntry& worldOf(qint32 worldId) const;

    std::shared_ptr<orvan::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<const ::shared::IClockService> m_pClock;
    std::shared_ptr<::shared::TRandomNumberGenerator> m_pRandom;
    int m_AccountPremiumStatus = 0;
    quint16 m_PremiumDaysLeft = 0;
    int m_AccountState = 0;
    // Has no default value here, so the constructor has to set it before anything uses it.
    TPreventAutoCloseEventFilter* m_pEventFilter;
    // The shared pointers keep the teasers alive while m_PremiumFeaturesModel holds plain ones.
    // Replacing the table can leave that list with dangling pointers until it is rebuilt.
    TPremiumFeatureTable m_PremiumFeatureTable;
    orvan::authentication::TCharacterList m_Characters;
    orvan::authentication::TWorldList m_Worlds;
    QString m_LastSelectedCharacter;
    // The same rows twice: here as QObject pointers for QML, in m_Rows with their real type for
    // C++. Both have to be filled and emptied together and keep the same order.
    QList<QObject*> m_CharacterList;
    std::vector<TCharacterInformationModelData*> m_Rows;
    QList<QObject*> m_PremiumFeaturesModel;
    // Compares names by the rules of a language. Plain string comparison goes by character code
    // and would put "Zed" before "adam".
    QCollator m_Collator;
    QTimer m_AutoCloseTimer;
    QTimer m_ServerSaveTimer;
    ::shared::TQtConnectionManager m_Connections;
    TCharacterLoginDataList m_SelectedCharacterLoginData;
    qint64 m_LastServerSaveCheck = 0;
    bool m_RecoverySetupComplete = false;
    // Between showCharacterSelection and hideCharacterSelection.
    bool m_bSelectionShown = false;
    ::shared::THashHelper m_HashHelper;
};

} // namespace orvan::gamewindow
