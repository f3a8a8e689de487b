// One entry of a list of object types with counts as QML shows it (the
// stash dialog, the amount dialog), and the count texts it offers.
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>

namespace shared {

// The count in four forms joined with U+009C, so that a text filter matches
// any: grouped ("1,500"), plain ("1500"), thousands ("1k") and millions
// ("0kk").
QString createCountSearchAliases(std::uint32_t count);
QString formatUIntWithDigitGrouping(std::uint32_t number);
// The count digit-grouped, then for 1,000 and more the thousands (grouped)
// with " k" and "k", for 1,000,000 and more the millions with " kk" and
// "kk", above 999,999,999 the billions with " kkk" and "kkk"; joined with
// U+009C.
QString createNumberSearchAliases(std::uint32_t count);

} // namespace shared

namespace orvan::container {

class TQMLItemSlotData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int typeID READ typeID NOTIFY typeIDchanged)
    Q_PROPERTY(int displayTypeID READ displayTypeID NOTIFY typeIDchanged)
    Q_PROPERTY(int cumulativeCount READ cumulativeCount NOTIFY countChanged)
    Q_PROPERTY(QString countString READ countString NOTIFY countChanged)
    Q_PROPERTY(QString tooltipString READ tooltipString NOTIFY countChanged)
    Q_PROPERTY(QString lootvalueImageSourceUnderItem READ lootvalueImageSourceUnderItem NOTIFY lootvalueCategoryChanged)
    Q_PROPERTY(QString lootvalueImageSourceOverItem READ lootvalueImageSourceOverItem NOTIFY lootvalueCategoryChanged)

public:
    TQMLItemSlotData(std::uint16_t typeId, std::uint16_t displayTypeId, std::uint32_t count, QString name,
                     QString lootvalueImageUnder = {}, QString lootvalueImageOver = {}, QObject* pParent = nullptr);
    ~TQMLItemSlotData() override;

    int typeID() const { return m_TypeId; }
    int displayTypeID() const { return m_DisplayTypeId; }
    // At most 255: what one slot shows.
    int cumulativeCount() const;
    QString countString() const;
    QString tooltipString() const;
    QString lootvalueImageSourceUnderItem() const { return m_LootvalueImageUnder; }
    QString lootvalueImageSourceOverItem() const { return m_LootvalueImageOver; }

    std::uint32_t count() const { return m_Count; }
    // Emits countChanged when the count changes.
    void setCount(std::uint32_t count);
    const QString& name() const { return m_Name; }

signals:
    void typeIDchanged();
    void countChanged();
    void lootvalueCategoryChanged();

private:
    std::uint16_t m_TypeId;
    std::uint16_t m_DisplayTypeId;
    std::uint32_t m_Count;
    QString m_Name;
    QString m_LootvalueImageUnder;
    QString m_LootvalueImageOver;
};

// By name regardless of case, then by type id.
bool lessThanByNameAndTypeID(const TQMLItemSlotData& a, const TQMLItemSlotData& b);

} // namespace orvan::container
