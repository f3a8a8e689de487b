// The creature podium dialog: opened by the server's podium configuration,
// it offers the boss skins the character owns, whether the podium and the
// figure show and which way the figure looks; OK publishes the choice.
#pragma once

#include "bosstiaryui/namefiltersortproxymodel.h"
#include "game/outfitdialogdata.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "shared/listmodel/simplevectorabstractlistmodel.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <memory>

namespace orvan::appearances {
class TAppearanceInstanceFactory;
}
namespace orvan::config {
class TClientOptions;
}
namespace orvan::input {
class IGameAction;
}
namespace orvan::game {
class IGameSession;
class TOutfitDialogStorage;
} // namespace orvan::game
namespace orvan::qmlcomponents {
// Only declared here although a unique_ptr holds it, so the controller's constructor and
// destructor must stay in the .cpp file, where the type is complete.
class TOutfitPresetQmlType;
}

namespace orvan::gamewindow {

// The boss skins as rows for QML, one for each TBossSkinData, in the order they were handed in;
// sorting and filtering are left to the proxy above it.
class TBossSkinModel : public ::shared::TSimpleVectorAbstractListModel<game::TBossSkinData>
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY rowCountChanged)

public:
    // The numbers start above Qt::UserRole to stay clear of Qt's own roles. The four colour roles
    // must remain adjacent and in the order head, torso, legs, detail, because getItemData
    // computes with their distance.
    enum ERole {
        OutfitIdRole = Qt::UserRole + 1,
        OutfitNameRole,
        OutfitTypeRole,
        FirstAddOnRole,
        SecondAddOnRole,
        HeadColorRole,
        TorsoColorRole,
        LegsColorRole,
        DetailColorRole,
        IsObjectOutfitRole,
        RaceRole,
    };

    explicit TBossSkinModel(QObject* pParent = nullptr);
    QHash<int, QByteArray> roleNames() const override;
    QVariant getItemData(const game::TBossSkinData& skin, int role) const override;

signals:
    void rowCountChanged();
};

// Owns the skin model and presents it sorted by name and narrowed by the name filter. Items are
// set through skinModel(), while views read the proxy, so their row numbers can differ from the
// model's.
class TBossSkinSortProxyModel : public TNameFilterSortProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString outfitNameFilter READ outfitNameFilter WRITE setOutfitNameFilter NOTIFY filterChanged)

public:
    explicit TBossSkinSortProxyModel(QObject* pParent = nullptr);
    TBossSkinModel& skinModel() { return m_Model; }
    QString outfitNameFilter() const { return nameFilterText(); }
    // Signals filterChanged only when the text differs, which also keeps a two-way binding from
    // running in circles.
    void setOutfitNameFilter(const QString& text);
    Q_INVOKABLE void resetFilter();

signals:
    void filterChanged();

private:
    // Held by value and set as the proxy's source in the constructor, so source and proxy share
    // one lifetime.
    TBossSkinModel m_Model;
};

// Lives longer than its page: fields, proxy and preset persist between openings, and each valid
// configuration overwrites all of them except the floor switch.
class TConfigureCreaturePodiumDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool showOutfit READ showOutfit WRITE setShowOutfit NOTIFY showChanged)
    Q_PROPERTY(bool showFloor READ showFloor WRITE setShowFloor NOTIFY showChanged)
    Q_PROPERTY(bool showSocket READ showSocket WRITE setShowSocket NOTIFY showChanged)
    Q_PROPERTY(int socketTypeID READ socketTypeID WRITE setSocketTypeID NOTIFY showChanged)
    Q_PROPERTY(int direction READ direction WRITE setDirection NOTIFY showChanged)
    Q_PROPERTY(QObject* bossSkinsModel READ bossSkinsModel CONSTANT)
    Q_PROPERTY(
        orvan::qmlcomponents::TOutfitPresetQmlType* outfitPreset READ outfitPreset NOTIFY selectedBossOutfitChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(int chosenOutfit READ chosenOutfit NOTIFY chosenOutfitChanged)
    Q_PROPERTY(int chosenRace READ chosenRace WRITE setChosenRace NOTIFY chosenRaceChanged)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/ConfigureCreaturePodiumDialog.qml");

    TConfigureCreaturePodiumDialogController(
        std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine* pEngine, QQuickItem* pParentItem,
        QObject* pParent = nullptr);
    ~TConfigureCreaturePodiumDialogController() override;

    void createQmlObject() override;
    virtual void setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession);

    bool showOutfit() const { return m_ShowOutfit; }
    void setShowOutfit(bool on);
    bool showFloor() const { return m_ShowFloor; }
    void setShowFloor(bool on);
    bool showSocket() const { return m_ShowSocket; }
    void setShowSocket(bool on);
    int socketTypeID() const { return m_SocketTypeID; }
    void setSocketTypeID(int id);
    int direction() const { return m_Direction; }
    void setDirection(int direction);
    // The proxy is created once and never replaced, which is why the property can be CONSTANT;
    // only its rows change.
    QObject* bossSkinsModel() const { return m_pProxy.get(); }
    TBossSkinSortProxyModel& skins() const { return *m_pProxy; }
    // The object is replaced with each new preset and the old one is deleted later, so callers
    // must read it again after selectedBossOutfitChanged and not keep the pointer.
    qmlcomponents::TOutfitPresetQmlType* outfitPreset() const { return m_pPreset.get(); }
    int selectedIndex() const { return m_SelectedIndex; }
    void setSelectedIndex(int index);
    int chosenOutfit() const;
    int chosenRace() const { return m_ChosenRace; }
    void setChosenRace(int race);

signals:
    void outfitSelected();
    // Shared by five properties, the three switches, the socket type and the direction: a change
    // of one makes QML read all five again.
    void showChanged();
    void selectedIndexChanged();
    void selectedBossOutfitChanged();
    void chosenOutfitChanged();
    void chosenRaceChanged();

public slots:
    void onIndexChanged(int SelectedIndex, int ChosenRace);
    void onCancelClicked();
    void onOkClicked();
    void onControllerFinished();
    void onShowConfigureCreaturePodiumDialog();

private:
    void setPreset(const game::TOutfitRecord& outfit);
    void setOutfitPresetFromChosenRace();

    // Handed in as to the client's other outfit dialogs and kept; no
    // operation of this dialog draws through it.
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    // May be null; the page is then created without smooth filtering.
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<orvan::game::IGameSession> m_pSession;
    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<game::TOutfitDialogStorage> m_pOutfitDialogStorage;
    // The configuration last shown, null until the first one arrives. The skin lookup and the
    // answer both read it, so it is kept while the dialog is open.
    std::shared_ptr<game::TConfigureCreaturePodiumData> m_pData;
    std::unique_ptr<TBossSkinSortProxyModel> m_pProxy;
    std::unique_ptr<qmlcomponents::TOutfitPresetQmlType> m_pPreset;
    bool m_ShowOutfit = true;
    // Concerns the page alone: it is neither loaded from the configuration nor sent with OK, so it
    // keeps its value from one opening to the next.
    bool m_ShowFloor = true;
    bool m_ShowSocket = true;
    // Position in m_pData->m_Creatures after opening, -1 when the podium's present figure is not
    // among the skins.
    int m_SelectedIndex = -1;
    // 0 stands for no race chosen; OK then needs the podium itself to be shown.
    int m_ChosenRace = 0;
    // Serves the page; the answer takes the socket type from m_pData, so writing here does not
    // change what is sent.
    int m_SocketTypeID = 0;
    // Sent as an unsigned byte, so it has to stay within 0 to 255.
    int m_Direction = 2;
};

} // namespace orvan::gamewindow
