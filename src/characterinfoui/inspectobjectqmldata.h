// What the server tells of one inspected object or outfit (picture, name,
// properties, imbuements) as a QML value object: the inspection dialogs and
// the character information's equipment page show it.
#pragma once

#include "game/gameprotocolmessagehandler.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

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

// The paper doll of an inspected player: eleven objects, the equipment
// slots 1 to 10 and the player (slot 99), each filled from the record of its
// slot; the player from the last record when that one is an outfit. None for
// an empty list.
QList<QObject*> paperDollEntries(const std::vector<game::TInspectObjectData>& records, QObject* pParent);

} // namespace orvan::gamewindow
