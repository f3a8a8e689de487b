// The dialog in which the player creates a minimap marker on a field or edits
// one: a description and one of 20 symbols, written into the marker storage.
// It opens on the create and edit actions of the minimap's context menu.
#pragma once

#include "coordinates/worldmapcoordinate.h"
#include "gamewindowbase/dialogcontrollerbase.h"

#include <memory>

namespace orvan::input {
class IGameAction;
}
namespace orvan::minimap {
class TMinimapMarkerStorage;
}

namespace orvan::gamewindow {

class TEditMinimapMarkerDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    static constexpr char qmlUrl[] = "qrc:/qml/EditMinimapMarkerDialog.qml";

    TEditMinimapMarkerDialogController(std::shared_ptr<minimap::TMinimapMarkerStorage> pMarkerStorage,
                                       QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TEditMinimapMarkerDialogController() override;

    void createQmlObject() override;
    virtual void showWithMarkerData(const QString& text, int symbolId);

public slots:
    void onCancelClicked();
    void onOkClicked(QString Text, int SymbolID);
    void onControllerFinished();
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

signals:

private:
    std::shared_ptr<minimap::TMinimapMarkerStorage> m_pMarkerStorage;
    worldmap::TWorldMapCoordinate m_MarkerCoordinate{0, 0, 0};
};

} // namespace orvan::gamewindow
