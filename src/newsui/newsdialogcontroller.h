// The news dialog: five category tabs, a page of at most ten entries of the
// chosen category, paging, the server's request to show news of a type, and
// the reports of opened entries to the game server and the web service. It
// lives as long as the client and follows the storage while hidden.
#pragma once

#include "gamewindowbase/dialogcontrollerbase.h"
#include "news/newsdata.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QList>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace shared {
class IClockService;
}

namespace orvan::shared {
class TOrvanFileSystemHelper;
}

namespace orvan::game {
class IGameSession;
}

namespace orvan::input {
class IGameAction;
class TGameActionOpenNewsDialog;
} // namespace orvan::input

namespace orvan::news {

// Forward declarations are enough here because the controller only holds these types in shared_ptr
// members, which can be declared for an incomplete type. Code that calls into them needs their
// full headers.
class TNewsStorage;
class TNewsProtocolMessageHandler;
class TNewsRequestUploader;
class TNewsViewsUploader;

// One news category as QML sees it. Its properties are CONSTANT, so a binding reads them without
// waiting for a change signal; a value altered after construction would not reach the screen.
class TQmlNewsCategory : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(bool highlight READ highlight CONSTANT)
    Q_PROPERTY(QString imageUrl READ imageUrl CONSTANT)

public:
    // Throws std::invalid_argument for a category outside the five.
    explicit TQmlNewsCategory(ENewsCategory category);

    // Neither a property nor invokable, so only C++ code can ask for it.
    ENewsCategory category() const { return m_Category; }
    QString name() const { return m_Name; }
    QString description() const { return m_Description; }
    bool highlight() const { return false; }
    QString imageUrl() const { return m_ImageUrl; }

private:
    ENewsCategory m_Category;
    QString m_Name;
    QString m_Description;
    QString m_ImageUrl;
};

} // namespace orvan::news

namespace orvan::gamewindow {

// QML reads the state through the properties and acts through the Q_INVOKABLE methods. Behind the
// properties lie the selected index, the start of the page and the two object lists; a change to
// any of them needs its notify signal, or the bindings keep the old value.
class TNewsDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> categoryList READ categoryList WRITE setCategoryList NOTIFY categoryListChanged)
    Q_PROPERTY(QList<QObject*> entryList READ entryList WRITE setEntryList NOTIFY entryListChanged)
    Q_PROPERTY(EDialogTab dialogTab READ dialogTab NOTIFY selectedCategoryChanged)
    Q_PROPERTY(uint queriedEntriesBegin READ queriedEntriesBegin WRITE setQueriedEntriesBegin NOTIFY entryListChanged)
    Q_PROPERTY(uint queriedEntriesEnd READ queriedEntriesEnd NOTIFY entryListChanged)
    Q_PROPERTY(uint maxEntryCount READ maxEntryCount NOTIFY entryListChanged)
    Q_PROPERTY(uint maxEntriesPerPage READ maxEntriesPerPage CONSTANT)
    Q_PROPERTY(uint autoOpenNewsEntryID MEMBER m_AutoOpenEntryId)

public:
    // Each value is the number of its ENewsCategory plus one, since 0 is taken by the state
    // without a tab. dialogTab() casts on that assumption, so the order here has to follow
    // ENewsCategory.
    enum EDialogTab : int {
        NoTabInitialState = 0,
        ClientFeatures = 1,
        UsefulInfo = 2,
        GameContents = 3,
        MajorUpdates = 4,
        Support = 5,
    };
    Q_ENUM(EDialogTab)

    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/NewsDialog.qml");
    // QML gets this through maxEntriesPerPage, which is declared CONSTANT, so it must stay fixed
    // while the client runs.
    static constexpr uint entriesPerPage = 10;

    TNewsDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, const QUrl& serviceUrl,
                          std::shared_ptr<orvan::news::TNewsStorage> pStorage,
                          std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFiles,
                          std::shared_ptr<::shared::IClockService> pClock, QObject* pParent = nullptr);
    // Tests give their own uploaders.
    TNewsDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                          std::shared_ptr<orvan::news::TNewsStorage> pStorage,
                          std::shared_ptr<orvan::news::TNewsRequestUploader> pRequestUploader,
                          std::shared_ptr<orvan::news::TNewsViewsUploader> pViewsUploader, QObject* pParent = nullptr);
    ~TNewsDialogController() override;

    void createQmlObject() override;
    void close() override;
    void connectToGameSession(std::shared_ptr<orvan::game::IGameSession> pSession);
    // Tests hand the handler without a session.
    void connectToNewsHandler(std::shared_ptr<orvan::news::TNewsProtocolMessageHandler> pHandler);

    int categoryIndex(orvan::news::ENewsCategory category) const;
    void selectCategoryIndex(int index);
    orvan::news::ENewsCategory selectedCategory() const;
    // Copying the list copies pointers only: neither the list nor its copy owns the objects, which
    // must outlive their use in QML.
    QList<QObject*> categoryList() const { return m_CategoryList; }
    void setCategoryList(const QList<QObject*>& list);
    QList<QObject*> entryList() const { return m_EntryList; }
    void setEntryList(const QList<QObject*>& list);
    EDialogTab dialogTab() const
    {
        // Goes by the category's number, not by the index. A selected category numbered 2 gives 3,
        // GameContents; a negative index gives 0, NoTabInitialState, without asking
        // selectedCategory().
        return static_cast<EDialogTab>(m_SelectedIndex < 0 ? 0 : static_cast<int>(selectedCategory()) + 1);
    }
    uint queriedEntriesBegin() const { return m_QueriedEntriesBegin; }
    void setQueriedEntriesBegin(uint begin);
    // The end of the page has no field of its own and is worked out on each call, so it can't be
    // set separately from the beginning.
    uint queriedEntriesEnd() const;
    uint maxEntryCount() const;
    uint maxEntriesPerPage() const { return entriesPerPage; }
    // The property of this name is bound straight to the field, so QML can also write it. It has
    // no notify signal: a binding doesn't follow later changes, and the value has to be in place
    // before QML reads it.
    uint autoOpenNewsEntryID() const { return m_AutoOpenEntryId; }
    int selectedIndex() const { return m_SelectedIndex; }

    Q_INVOKABLE void requestClose();
    // Takes an index, while requestTabSwitch takes an EDialogTab value, which is the category
    // number plus one; the two are not interchangeable.
    Q_INVOKABLE void selectMainCategory(int CategoryIndex);
    // The parameter type is written with its full namespace because Qt's meta-object system
    // matches types by their spelled name.
    Q_INVOKABLE void requestTabSwitch(orvan::gamewindow::TNewsDialogController::EDialogTab NewTab);
    Q_INVOKABLE void showNewsWithLowerIndex();
    Q_INVOKABLE void showNewsWithHigherIndex();
    Q_INVOKABLE void openedNewsEntry(uint ID);
    Q_INVOKABLE void linkClicked(QString Url);
    Q_INVOKABLE void linkHoverChanged(bool IsOverLink);

signals:
    // Also the notify signal of dialogTab, despite the different name.
    void selectedCategoryChanged();
    void categoryListChanged();
    // Shared by entryList, queriedEntriesBegin, queriedEntriesEnd and maxEntryCount, so one
    // emission makes QML read all four again. The fields behind them should therefore agree before
    // it is emitted.
    void entryListChanged();
    void markGameNewsAsRead(orvan::news::TNewsEntryID NewsEntryID, bool NewsSelectedActively);
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    // The same as an OpenNewsDialog action through handleGameAction.
    void handleOpenNewsDialogGameAction(std::shared_ptr<orvan::input::TGameActionOpenNewsDialog> pGameAction);
    void showDialog();
    void closeDialog();
    void onNewsQueryFailed(QString ErrorMessage);
    void onReceivedNewsEntries(std::shared_ptr<orvan::news::TNewsData> pNewsData);

private slots:
    void onNewsStorageContentsChanged();
    void selectCategoryWithNewestEntryOrNewestUnreadEntryIfDataAvailableAndCategoryChanged();

private:
    void construct();
    void openNewsOfType(orvan::news::ENewsType type);
    bool tryOpenPendingNewsType();
    void requestQueriedEntries();
    void updateEntryList();
    void refreshNews();

    // Members are destroyed in reverse order of declaration, so the timer and the uploaders go
    // first, then m_Connections, and only then the handler, the storage and this session. Keep
    // that in mind when moving a member.
    std::shared_ptr<orvan::game::IGameSession> m_pSession;
    std::shared_ptr<orvan::news::TNewsStorage> m_pStorage;
    std::shared_ptr<orvan::news::TNewsProtocolMessageHandler> m_pHandler;
    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<orvan::news::TNewsRequestUploader> m_pRequestUploader;
    std::shared_ptr<orvan::news::TNewsViewsUploader> m_pViewsUploader;
    QTimer m_RefreshTimer;
    QList<QObject*> m_CategoryList;
    QList<QObject*> m_EntryList;
    // Unlike the plain pointers in m_EntryList, these shared pointers keep their entries alive for
    // as long as they are listed here.
    QList<std::shared_ptr<orvan::news::TNewsEntry>> m_PageEntries;
    uint m_QueriedEntriesBegin = 0;
    // Starts at 0, not at a negative value, so dialogTab() asks selectedCategory() from the
    // beginning; only a negative index stands for no tab.
    int m_SelectedIndex = 0;
    uint m_AutoOpenEntryId = 0;
    bool m_bUserHasNavigated = false;
    orvan::news::ENewsType m_PendingAutoOpenNewsType = orvan::news::ENewsType::Regular;
};

} // namespace orvan::gamewindow
