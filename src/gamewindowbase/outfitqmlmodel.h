// An observable outfit for pages that show a look without a live creature:
// outfit id, four colour indices, two add-ons and whether the outfit is an
// object. Each property change is announced on its own.
#pragma once

#include "qmlcomponents/outfitqmltypes.h"

#include <QObject>

#include <cstdint>

namespace orvan::gamewindow {

class TOutfitQmlModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(unsigned outfitID READ outfitID WRITE setOutfitID NOTIFY outfitChanged)
    Q_PROPERTY(orvan::qmlcomponents::TOutfitColorQmlType* colors READ colors WRITE setColors NOTIFY outfitChanged)
    Q_PROPERTY(bool firstAddOn READ firstAddOn WRITE setFirstAddOn NOTIFY outfitChanged)
    Q_PROPERTY(bool secondAddOn READ secondAddOn WRITE setSecondAddOn NOTIFY outfitChanged)
    Q_PROPERTY(bool isObjectOutfit READ isObjectOutfit WRITE setIsObjectOutfit NOTIFY outfitChanged)

public:
    explicit TOutfitQmlModel(QObject* pParent = nullptr);

    unsigned outfitID() const { return m_OutfitID; }
    void setOutfitID(unsigned outfitID);
    // The member object: QML must not take it over.
    qmlcomponents::TOutfitColorQmlType* colors() { return &m_Colors; }
    // Copies the four indices; null or equal indices change nothing.
    void setColors(qmlcomponents::TOutfitColorQmlType* pColors);
    bool firstAddOn() const { return m_FirstAddOn; }
    void setFirstAddOn(bool addOn);
    bool secondAddOn() const { return m_SecondAddOn; }
    void setSecondAddOn(bool addOn);
    bool isObjectOutfit() const { return m_IsObjectOutfit; }
    void setIsObjectOutfit(bool isObjectOutfit);

    // Property by property, one signal per changed property.
    void assignFrom(TOutfitQmlModel& other);

signals:
    void outfitChanged();

private:
    std::uint16_t m_OutfitID = 0;
    qmlcomponents::TOutfitColorQmlType m_Colors;
    bool m_FirstAddOn = false;
    bool m_SecondAddOn = false;
    bool m_IsObjectOutfit = false;
};

} // namespace orvan::gamewindow
