// The object and player inspection dialogs: what the server tells of one or
// more inspected objects (picture, name, properties, imbuements) and of a
// player's equipment on a paper doll. Each inspected record becomes one QML
// value object.
#pragma once

#include "game/gameprotocolmessagehandler.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace orvan::config {
class TClientOptions;
}

namespace orvan::game {
class IGameSession;
}

namespace orvan::input {
class IGameAction;
}

namespace orvan::gamewindow {

class TInspectObjectQMLData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString objectName READ objectName CONSTANT)
    Q_PROPERTY(QString objectInformation READ objectInformation CONSTANT)
    Q_PROPERTY(QString textOnSprite READ textOnSprite CONSTANT)
    Q_PROPERTY(QStringList imbumentIcons READ imbumentIcons CONSTANT)
    Q_PROPERTY(QString backgroundImageUrl READ backgroundImageUrl CONSTANT)
    Q_PROPERTY(QString clipboardReadyText READ clipboardReadyText CONSTANT)
    Q_PROPERTY(uint appearanceID READ appearanceID CONSTANT)
    Q_PROPERTY(uint objectCount READ objectCount CONSTANT)
    Q_PROPERTY(uint objectUpgradeTier READ objectUpgradeTier CONSTANT)
    Q_PROPERTY(uint decoItemObjectID READ decoItemObjectID CONSTANT)
    Q_PROPERTY(int liquidType READ liquidType CONSTANT)
    Q_PROPERTY(int hookDirection READ hookDirection CONSTANT)
    Q_PROPERTY(bool isOutfit READ isOutfit CONSTANT)
    Q_PROPERTY(QColor headColor READ headColor CONSTANT)
    Q_PROPERTY(QColor torsoColor READ torsoColor CONSTANT)
    Q_PROPERTY(QColor legsColor READ legsColor CONSTANT)
    Q_PROPERTY(QColor detailColor READ detailColor CONSTANT)
    Q_PROPERTY(bool firstAddOn READ firstAddOn CONSTANT)
    Q_PROPERTY(bool secondAddOn READ secondAddOn CONSTANT)

public:
    // An empty entry of the paper doll shows its slot's background.
    TInspectObjectQMLData(std::int32_t inventorySlot, QObject* pParent = nullptr);
    TInspectObjectQMLData(const game::TInspectObjectData& data, QObject* pParent = nullptr);
    ~TInspectObjectQMLData() override;

    QString objectName() const { return m_Name; }
    QString objectInformation() const { return m_Information; }
    QString textOnSprite() const { return m_TextOnSprite; }
    QStringList imbumentIcons() const { return m_ImbuementIcons; }
    QString backgroundImageUrl() const;
    QString clipboardReadyText() const { return m_ClipboardText; }
    uint appearanceID() const;
    uint objectCount() const;
    uint objectUpgradeTier() const;
    uint decoItemObjectID() const;
    int liquidType() const;
    int hookDirection() const;
    bool isOutfit() const;
    QColor headColor() const;
    QColor torsoColor() const;
    QColor legsColor() const;
    QColor detailColor() const;
    bool firstAddOn() const;
    bool secondAddOn() const;
    std::int32_t inventorySlot() const { return m_InventorySlot; }
    const std::shared_ptr<appearances::TAppearanceInstance>& appearance() const { return m_pAppearance; }

    // The details as rows of a rich-text table; the server's texts are
    // escaped there.
    static QString informationTable(const std::vector<std::pair<QString, QString>>& details);
    // The plain text the copy button puts on the clipboard, texts as sent.
    static QString clipboardText(const QString& name, const std::vector<std::pair<QString, QString>>& details);

private:
    QString m_Name;
    QString m_Information;
    std::shared_ptr<appearances::TAppearanceInstance> m_pAppearance;
    QString m_TextOnSprite;
    QStringList m_ImbuementIcons;
    std::int32_t m_InventorySlot = 0;
    QString m_ClipboardText;
};

class TInspectObjectDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> inspectObjectList READ inspectObjectList NOTIFY inspectObjectListChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ clientSettingSmoothFiltering CONSTANT)

public:
    TInspectObjectDialogController(std::shared_ptr<config::TClientOptions> pOptions, QQmlEngine* pEngine,
                                   QQuickItem* pParentItem);
    ~TInspectObjectDialogController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> pSession);
    QList<QObject*> inspectObjectList() const { return m_Objects; }
    bool clientSettingSmoothFiltering() const;

    void close() override;
    void createQmlObject() override;

signals:
    void inspectObjectListChanged();
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void showDialog(std::vector<orvan::game::TInspectObjectData> InspectObjectList);
    void closeDialog() { close(); }
    void okButtonClicked() { close(); }
    void copyToClipboarClicked();

private:
    void clearObjects();

    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<config::TClientOptions> m_pOptions;
    std::shared_ptr<game::IGameSession> m_pSession;
    QList<QObject*> m_Objects;
};

class TInspectPlayerDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> inspectObjectList READ inspectObjectList NOTIFY inspectObjectListChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ clientSettingSmoothFiltering CONSTANT)
    Q_PROPERTY(bool showCharacterInfoButton READ showCharacterInfoButton NOTIFY inspectObjectListChanged)

public:
    // The paper doll's entries: the ten equipment slots and the player.
    static constexpr int equipmentSlots = 10;
    static constexpr std::int32_t playerEntrySlot = 99;

    TInspectPlayerDialogController(std::shared_ptr<config::TClientOptions> pOptions, QQmlEngine* pEngine,
                                   QQuickItem* pParentItem);
    ~TInspectPlayerDialogController() override;

    // Shows the session's player inspections from now on.
    void setGameSession(std::shared_ptr<game::IGameSession> pSession);
    QList<QObject*> inspectObjectList() const { return m_Entries; }
    bool clientSettingSmoothFiltering() const;
    bool showCharacterInfoButton() const;
    std::uint32_t inspectedPlayerId() const { return m_PlayerId; }

    void close() override;
    void createQmlObject() override;

signals:
    void inspectObjectListChanged();
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

public slots:
    void showDialog(std::vector<orvan::game::TInspectObjectData> InspectObjectList, std::uint32_t InspectedPlayerId);
    void closeDialog() { close(); }
    void okButtonClicked() { close(); }
    void openCharacterInfoClicked();
    void copyToClipboarClicked(const QString& Text);
    void openSkillWheelDialog();

private:
    void clearEntries();

    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<config::TClientOptions> m_pOptions;
    std::shared_ptr<game::IGameSession> m_pSession;
    std::uint32_t m_PlayerId = 0;
    bool m_HasPlayerId = false;
    QList<QObject*> m_Entries;
};

} // namespace orvan::gamewindow
