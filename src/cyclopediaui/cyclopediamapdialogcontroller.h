// The map tab of the cyclopedia dialog: the whole world as a map that the
// player pans, zooms and changes floors on; selecting areas, sub-areas and
// passages and reading what the server told about them; starting an
// exploration, donating to an area; and walking, teleporting or setting
// markers through clicks on the map.
#pragma once

#include "cyclopedia/areadata.h"
#include "cyclopedia/maprenderinfo.h"
#include "cyclopediaui/cyclopediamapselectioninfo.h"
#include "gamewindowbase/cyclopediadialogtab.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QPointer>
#include <QTimer>

#include <limits>
#include <memory>
#include <variant>

// These forward declarations suffice while the header names the types only through pointers,
// references and smart pointers. A member held by value, or an inline body that uses one of them,
// needs the full include.
class QQmlEngine;
class QQuickItem;

namespace orvan::input {
class IGameAction;
class TMouseInputToGameActionMapper;
} // namespace orvan::input
namespace orvan::minimap {
class TMinimapMarkerStorage;
class TMinimapRenderInfoStorage;
} // namespace orvan::minimap
namespace orvan::cyclopedia {
class TCyclopediaMapStaticDataStorage;
class TCyclopediaMapGameActionProvider;
} // namespace orvan::cyclopedia
namespace orvan::worldmap {
class TAmbientLightStorage;
}
namespace orvan::qmlcomponents {
class TMinimapRendererQuickItem;
}

namespace orvan::gamewindow {

class TMessageDialogController;

class TCyclopediaMapDialogController : public ICyclopediaDialogTab
{
    Q_OBJECT
    Q_PROPERTY(
        orvan::gamewindow::ICyclopediaMapSelectionInfo* selectedItem READ selectedItem NOTIFY selectedItemChanged)
    Q_PROPERTY(QString currentTooltip READ currentTooltip NOTIFY currentTooltipChanged)
    Q_PROPERTY(
        bool showMapMarkerPanel READ showMapMarkerPanel WRITE setShowMapMarkerPanel NOTIFY showMapMarkerPanelChanged)
    Q_PROPERTY(bool showNavigationPanel READ showNavigationPanel WRITE setShowNavigationPanel NOTIFY
                   showNavigationPanelChanged)
    Q_PROPERTY(bool showAreaAndSubAreaInfoPanel READ showAreaAndSubAreaInfoPanel WRITE setShowAreaAndSubAreaInfoPanel
                   NOTIFY showAreaAndSubAreaInfoPanelChanged)
    Q_PROPERTY(double timeOfDayNormalized READ timeOfDayNormalized NOTIFY timeOfDayChanged)
    Q_PROPERTY(qlonglong totalGoldBalance READ totalGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(int currentPlayerArea READ currentPlayerArea NOTIFY currentPlayerAreaChanged)
    Q_PROPERTY(QString currentPlayerAreaName READ currentPlayerAreaName NOTIFY currentPlayerAreaChanged)

public:
    // The confirmation dialog's open question.
    enum EConfirmation {
        // The values are spelled out because m_ConfirmationTag keeps the open question as a plain
        // int.
        ConfirmExploration = 0,
        ConfirmDonation = 1
    };
    // The view's cursor range for the walk cursor, as far as path finding goes.
    static constexpr int walkCursorRange = 110;

    // pEngine is kept as a raw pointer, so the engine must outlive every use the controller makes
    // of it.
    TCyclopediaMapDialogController(std::shared_ptr<input::TMouseInputToGameActionMapper> pMapper, QQmlEngine* pEngine,
                                   QQuickItem* pParentItem, QObject* pParent = nullptr);
    // Defined out of line because m_pGameActionProvider is a unique_ptr to a type that is only
    // declared here. Defaulting it in the header would need the complete type to delete it.
    ~TCyclopediaMapDialogController() override;

    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession) override;
    TCyclopediaDialogContext captureContext() const override;
    void setMinimapMarkerStorage(std::shared_ptr<minimap::TMinimapMarkerStorage> pMarkers);
    void setStaticData(std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pStaticData);

    // Null when nothing is set or once the object has been destroyed, since the QPointer clears
    // itself.
    ICyclopediaMapSelectionInfo* selectedItem() const { return m_pSelectedItem; }
    QString currentTooltip() const { return m_CurrentTooltip; }
    // No field of this class holds a panel flag, so these getters fetch their values elsewhere,
    // unlike the tooltip and the time of day. QML reads them again only after the matching changed
    // signal.
    bool showMapMarkerPanel() const;
    void setShowMapMarkerPanel(bool show);
    bool showNavigationPanel() const;
    void setShowNavigationPanel(bool show);
    bool showAreaAndSubAreaInfoPanel() const;
    void setShowAreaAndSubAreaInfoPanel(bool show);
    double timeOfDayNormalized() const { return m_TimeOfDay; }
    // Not cached in a field here. It is 64 bits wide, so a balance above 2,147,483,647 still fits.
    qlonglong totalGoldBalance() const;
    // Shares its notify signal with currentPlayerAreaName, so one emission makes QML read both the
    // id and the name again.
    int currentPlayerArea() const;
    QString currentPlayerAreaName() const;

    // The item arrives as a plain QObject and must be cast to the renderer type before
    // m_pRendererItem can hold it.
    Q_INVOKABLE void setMinimapRendererQuickItem(QObject* pItem);
    Q_INVOKABLE void requestResetViewpoints();
    Q_INVOKABLE void hoverAtPixelCoordinate(int x, int y);
    // The button comes as the int value of Qt::MouseButton, for example 1 for the left and 2 for
    // the right button.
    Q_INVOKABLE void onClickAtPixelCoordinate(int x, int y, int TriggeringMouseButton, Qt::KeyboardModifiers Modifiers);
    // Without a scale (NaN) the zoom stays.
    void centerAtWorldMapCoordinate(const worldmap::TWorldMapCoordinate& field,
                                    float scaleFactor = std::numeric_limits<float>::quiet_NaN());
    Q_INVOKABLE void centerToPlayer();
    Q_INVOKABLE void onCreatureClicked(int RaceIDRaw);
    Q_INVOKABLE void startExploring(int SubAreaID);
    // Amounts below 1 or above the total gold balance are refused.
    Q_INVOKABLE void donateMoneyForArea(int AreaID, int Value);
    Q_INVOKABLE void onMouseExited();

    // The selection (none, an area, a sub-area, a passage).
    void selectArea(std::uint16_t areaId);
    void selectSubArea(std::uint16_t subAreaId);
    // A passage is identified by its field on the map, whereas areas and sub-areas are selected by
    // a 16-bit id.
    void selectPassage(const worldmap::TWorldMapCoordinate& field);
    void refreshSelectedItem();

    // Picking under a pixel of the view.
    worldmap::TWorldMapCoordinate fieldAtPixel(int x, int y) const;
    int referenceFloor() const;
    std::vector<std::shared_ptr<input::IGameAction>> gameActionsAtPixel(int x, int y) const;
    QString tooltipForRenderInfo(const worldmap::TWorldMapRenderInfo& info) const;

    // Can be null before the view has set its item and after that item is destroyed, so callers
    // must check it.
    qmlcomponents::TMinimapRendererQuickItem* rendererItem() const;
    // Returns a reference to the member. Copy the shared_ptr to keep the dialog beyond the
    // controller's life.
    const std::shared_ptr<TMessageDialogController>& confirmationDialog() const { return m_pConfirmationDialog; }

signals:
    // Parameter types are fully qualified because moc records them as written, and string-based
    // connections compare that text.
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void selectedItemChanged();
    void currentTooltipChanged();
    // Carries no text, so currentTooltip must be up to date before this is emitted.
    void showTooltip();
    void showMapMarkerPanelChanged();
    void showNavigationPanelChanged();
    void showAreaAndSubAreaInfoPanelChanged();
    void timeOfDayChanged();
    void goldBalanceChanged();
    void currentPlayerAreaChanged();
    void requestSetScaleFactor(float ScaleFactor);

public slots:
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void showDialogTab() override;
    void onDialogTabHidden() override;
    void restoreContext(orvan::gamewindow::TCyclopediaDialogContext CyclopediaContext) override;
    void onAreaClicked(orvan::cyclopedia::TAreaData AreaData);
    void onSelectedItemChanged();

private slots:
    // One slot serves both questions, so m_ConfirmationTag and the pending values must be set
    // before the dialog opens.
    void onConfirmDialogAccepted();
    void onMouseCursorTimerTimeout();
    void updateTimeDisplay();

private:
    // As the first alternative it is what a default-constructed TSelection holds. The index is 0
    // for no selection, 1 for a passage, 2 for an area and 3 for a sub-area, so reordering the
    // list changes the initial state.
    struct TNoSelection
    {};
    using TSelection =
        std::variant<TNoSelection, TCyclopediaMapPassageRecord, TCyclopediaMapAreaRecord, TCyclopediaMapSubAreaRecord>;

    ICyclopediaMapSelectionInfo* infoForSelection();
    // A replaced item must survive the current call, because QML bindings may still read it until
    // they have followed selectedItemChanged.
    void setSelectedItem(ICyclopediaMapSelectionInfo* pItem);
    // The fill methods write into the caller's record and are const, so storing the result in
    // m_Selection is up to the caller.
    void fillAreaRecord(TCyclopediaMapAreaRecord& record) const;
    void fillSubAreaRecord(TCyclopediaMapSubAreaRecord& record) const;
    void fillPassageRecord(TCyclopediaMapPassageRecord& record) const;
    TCyclopediaCreatureOccurrences occurrencesOf(std::uint16_t subAreaId) const;
    void showConfirmation(const QString& caption, const QString& text);
    // The reference is only sure to be valid during this call, so the delayed step needs its own
    // copy of the position.
    void centerCameraLater(const worldmap::TWorldMapSubfieldCoordinate& position);

    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMapper;
    std::shared_ptr<TMessageDialogController> m_pConfirmationDialog;
    std::unique_ptr<cyclopedia::TCyclopediaMapGameActionProvider> m_pGameActionProvider;
    QQmlEngine* m_pEngine = nullptr;
    std::shared_ptr<orvan::game::IGameSession> m_pSession;
    ::shared::TQtConnectionManager m_Connections;
    // A QPointer because the item can be destroyed while the controller lives on; it then reads as
    // null.
    QPointer<qmlcomponents::TMinimapRendererQuickItem> m_pRendererItem;
    std::shared_ptr<minimap::TMinimapMarkerStorage> m_pMarkers;
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> m_pStaticData;
    std::uint16_t m_PendingSubArea = 0;
    std::uint16_t m_PendingDonationArea = 0;
    qint64 m_PendingDonationAmount = 0;
    // Starts as a valid question, so the tag alone doesn't tell whether a dialog is open.
    int m_ConfirmationTag = ConfirmExploration;
    // Kept while it is the selected item; a replaced one is deleted later.
    QPointer<ICyclopediaMapSelectionInfo> m_pSelectedItem;
    // Holds exactly one kind of selection at a time; assigning another kind destroys the previous
    // record.
    TSelection m_Selection;
    std::shared_ptr<minimap::TMinimapRenderInfoStorage> m_pRenderInfoStorage;
    QString m_CurrentTooltip;
    // Both timers are held by value, so they stop at the latest when the controller is destroyed.
    QTimer m_TooltipTimer;
    QTimer m_CursorTimer;
    std::shared_ptr<worldmap::TAmbientLightStorage> m_pAmbientLight;
    double m_TimeOfDay = 0.0;
};

} // namespace orvan::gamewindow
