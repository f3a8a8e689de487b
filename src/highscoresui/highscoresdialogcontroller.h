// The highscores dialog: one page of a highscore list with its world, world
// type, vocation and category filters, page navigation and the jump to the
// own character's place. It asks through the session's highscores handler
// and shows what arrives in the session's storage.
#pragma once

#include "gamewindowbase/dialogcontrollerbase.h"
#include "highscores/highscoresstorage.h"
#include "shared/listmodel/simplevectorabstractlistmodel.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QPointer>
#include <QStringList>

#include <memory>

namespace shared {
class IClockService;
}
namespace orvan::game {
class IGameSession;
}
namespace orvan::input {
class IGameAction;
}

namespace orvan::highscores {

// The entries of one page as list rows. It has no function to change a single row, as pages are
// replaced whole.
class THighscoresEntriesModel : public ::shared::TSimpleVectorAbstractListModel<THighscoreEntry>
{
    Q_OBJECT

public:
    enum ERole {
        // This is Qt::UserRole + 1, the range Qt leaves to applications, so the roles don't
        // collide with built-in ones such as Qt::DisplayRole.
        RankRole = 257,
        CharacterRole,
        VocationRole,
        ScoreRole,
        WorldRole,
        LevelRole,
        LoyaltyTitleRole,
        IsOwnCharacterRole
    };
    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;
    QVariant getItemData(const THighscoreEntry& item, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

// One page as the dialog shows it.
class THighscoresData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* highscoreEntryModel READ highscoreEntryModel CONSTANT)

public:
    explicit THighscoresData(const std::vector<THighscoreEntry>& entries, QObject* parent = nullptr);
    // Points into this object, so it is valid only as long as the page is. The controller drops a
    // page when the next one arrives.
    QObject* highscoreEntryModel() { return &m_Entries; }

private:
    THighscoresEntriesModel m_Entries;
};

// What a world type row shows, apart from its tick, which the row keeps beside it.
struct TWorldTypeInfo
{
    // From 0 to 4; also the index of the type's translation id.
    int worldType = 0;
    QString name;
};

} // namespace orvan::highscores

namespace orvan::gamewindow {

// Declared here and defined in the source file. The unique_ptr below needs the full type to delete
// it, so the destructor must stay in the source file too.
class TWorldTypeModel;

// Stands between QML and one session's storage. It keeps only what the storage does not know: the
// flags, the selected indexes, the toggled world types and the current page object. List and page
// getters have no copy here, so one shared signal, dataChanged, announces them all.
class THighscoresDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool showLoadingComponent READ showLoadingComponent NOTIFY showLoadingComponentChanged)
    Q_PROPERTY(bool dataAvailable READ dataAvailable NOTIFY dataAvailableChanged)
    Q_PROPERTY(bool ownCharacterMissing READ ownCharacterMissing NOTIFY ownCharacterMissingChanged)
    Q_PROPERTY(QStringList availableWorlds READ availableWorlds NOTIFY dataChanged)
    Q_PROPERTY(int indexOfSelectedWorld READ indexOfSelectedWorld WRITE setIndexOfSelectedWorld NOTIFY
                   indexOfSelectedWorldChanged)
    Q_PROPERTY(QStringList availableVocations READ availableVocations NOTIFY dataChanged)
    Q_PROPERTY(int indexOfSelectedVocation READ indexOfSelectedVocation WRITE setIndexOfSelectedVocation NOTIFY
                   indexOfSelectedVocationChanged)
    Q_PROPERTY(QStringList availableCategories READ availableCategories NOTIFY dataChanged)
    Q_PROPERTY(int indexOfSelectedCategory READ indexOfSelectedCategory WRITE setIndexOfSelectedCategory NOTIFY
                   indexOfSelectedCategoryChanged)
    Q_PROPERTY(int selectedPage READ selectedPage NOTIFY dataChanged)
    Q_PROPERTY(int totalPages READ totalPages NOTIFY dataChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY dataChanged)
    Q_PROPERTY(QObject* highscoreData READ highscoreData NOTIFY dataChanged)
    Q_PROPERTY(QObject* worldTypeModel READ worldTypeModel CONSTANT)
    Q_PROPERTY(bool showLoyaltyTitle READ showLoyaltyTitle NOTIFY dataChanged)
    Q_PROPERTY(EValueType valueType READ valueType NOTIFY dataChanged)
    Q_PROPERTY(QString dataActualisationText READ dataActualisationText NOTIFY dataChanged)

public:
    // The values equal the server's numbers for Skill and Score; valueType turns any other number
    // into Points.
    enum EValueType {
        Skill = 0,
        Points = 1,
        Score = 2
    };
    // Makes the names readable in QML, together with the type registration in highscoresui.cpp.
    Q_ENUM(EValueType)

    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/HighscorePage.qml");

    // A null clock is accepted: dataActualisationText then gives an empty text.
    THighscoresDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                std::shared_ptr<::shared::IClockService> pClock, QObject* pParent = nullptr);
    ~THighscoresDialogController() override;

    // Takes null to detach the dialog from its session. A new session's signals are connected
    // here, so its answers are not noticed before this call.
    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession);
    void createQmlObject() override;
    // Also forgets the selected filters, so it is more than hiding the window.
    void close() override;

    bool showLoadingComponent() const { return m_bShowLoadingComponent; }
    bool dataAvailable() const { return m_bDataAvailable; }
    bool ownCharacterMissing() const { return m_bOwnCharacterMissing; }
    QStringList availableWorlds() const;
    int indexOfSelectedWorld() const { return m_IndexOfSelectedWorld; }
    void setIndexOfSelectedWorld(int value);
    QStringList availableVocations() const;
    int indexOfSelectedVocation() const { return m_IndexOfSelectedVocation; }
    void setIndexOfSelectedVocation(int value);
    QStringList availableCategories() const;
    int indexOfSelectedCategory() const { return m_IndexOfSelectedCategory; }
    void setIndexOfSelectedCategory(int value);
    int selectedPage() const;
    int totalPages() const;
    int selectedIndex() const;
    // Null until the first page arrives, so QML has to cope with a missing model.
    QObject* highscoreData() const { return m_pData.data(); }
    QObject* worldTypeModel() const;
    bool showLoyaltyTitle() const;
    EValueType valueType() const;
    QString dataActualisationText() const;
    // In the order they were toggled, or ascending after a rebuild from the storage.
    std::vector<std::int32_t> selectedWorldTypes() const { return m_SelectedWorldTypes; }

    Q_INVOKABLE void requestClose();
    Q_INVOKABLE void toggleSelectedWorldType(int RawWorldType);

signals:
    void showLoadingComponentChanged();
    void dataAvailableChanged();
    void ownCharacterMissingChanged();
    void dataChanged();
    void indexOfSelectedWorldChanged();
    void indexOfSelectedVocationChanged();
    void indexOfSelectedCategoryChanged();

public slots:
    void showDialog();
    void closeDialog();
    // Shows the dialog and asks for the first page, while showDialog alone sends no request.
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void onClickedFirstPage();
    void onClickedPreviousPage();
    void onClickedNextPage();
    void onClickedLastPage();
    void onClickedShowMyPlaceButton();
    void applyFilters();

private:
    std::shared_ptr<highscores::THighscoresStorage> storage() const;
    void setShowLoading(bool value);
    void setDataAvailable(bool value);
    void setOwnCharacterMissing(bool value);
    // Switches the loading indicator on, then asks when there is a session.
    // A refused request is logged and nothing is sent.
    void request(bool condition, std::int32_t requestType, std::uint32_t page, std::int32_t category,
                 const QString& world, std::int32_t vocation, const std::vector<std::int32_t>& worldTypes);
    // Fills in the filters from the selected indexes; withWorldTypes says whether the toggled
    // world types go along.
    void requestSelected(bool condition, std::int32_t requestType, std::uint32_t page, bool withWorldTypes);
    void rebuildWorldTypes();
    void onHighScoresUpdated();
    // Reads the storage's error code, so that must be set before the signal is sent.
    void onHighScoresError();

    std::shared_ptr<::shared::IClockService> m_pClock;
    // Shared ownership: the session lives at least until setGameSession replaces it or the
    // controller goes.
    std::shared_ptr<orvan::game::IGameSession> m_pSession;
    ::shared::TQtConnectionManager m_Connections;
    // Made in the constructor and not replaced, so the pointer QML gets stays good for the
    // controller's life.
    std::unique_ptr<TWorldTypeModel> m_pWorldTypes;
    // Watches the page but does not own it. onHighScoresUpdated and the destructor free it, and it
    // turns null if the page is deleted in another way.
    QPointer<highscores::THighscoresData> m_pData;
    // The types the next filtered request carries. Code that changes it must also set the ticks in
    // m_pWorldTypes, as toggleSelectedWorldType and close do.
    std::vector<std::int32_t> m_SelectedWorldTypes;
    // Starts as true, so a dialog without an answer yet shows as loading and not as empty.
    bool m_bShowLoadingComponent = true;
    bool m_bDataAvailable = true;
    bool m_bOwnCharacterMissing = false;
    // -1 is no selection, 0 all worlds, and n the storage's world n - 1.
    int m_IndexOfSelectedWorld = -1;
    // Counts from 0 straight into the storage's vocations; at -1 a request carries vocation id -1.
    int m_IndexOfSelectedVocation = -1;
    // Counts the same way into the categories; at -1 a request carries category 0.
    int m_IndexOfSelectedCategory = -1;
};

} // namespace orvan::gamewindow
