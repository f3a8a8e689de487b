// A chosen look as QML holds it: four outfit colour indices ("OutfitColor")
// and a named, complete look of outfit, mount and summon ("OutfitPreset"),
// each with a fixed JSON form that presets are stored and exchanged in; and
// the "OrvanObjects" factory of new coordinate, colour and preset objects
// that the QML garbage collector owns.
#pragma once

#include <QColor>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <cstdint>

namespace orvan::qmlcomponents {

class TWorldMapCoordinateQmlType;
class TWorldMapSubfieldCoordinateQmlType;

// Each index is seen twice, as a palette number and as a QColor, and all eight properties share
// colorChanged, so a change to one makes QML bindings on the others read again as well.
class TOutfitColorQmlType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor headColor READ headColor WRITE setHeadColor NOTIFY colorChanged)
    Q_PROPERTY(QColor torsoColor READ torsoColor WRITE setTorsoColor NOTIFY colorChanged)
    Q_PROPERTY(QColor legsColor READ legsColor WRITE setLegsColor NOTIFY colorChanged)
    Q_PROPERTY(QColor detailColor READ detailColor WRITE setDetailColor NOTIFY colorChanged)
    Q_PROPERTY(int headColorIndex READ headColorIndex WRITE setHeadColorIndex NOTIFY colorChanged)
    Q_PROPERTY(int torsoColorIndex READ torsoColorIndex WRITE setTorsoColorIndex NOTIFY colorChanged)
    Q_PROPERTY(int legsColorIndex READ legsColorIndex WRITE setLegsColorIndex NOTIFY colorChanged)
    Q_PROPERTY(int detailColorIndex READ detailColorIndex WRITE setDetailColorIndex NOTIFY colorChanged)

public:
    explicit TOutfitColorQmlType(QObject* pParent = nullptr);

    QColor headColor() const;
    // No QColor field exists: a written colour can last only as a palette index, so one the
    // palette lacks does not read back exactly.
    void setHeadColor(const QColor& color);
    QColor torsoColor() const;
    void setTorsoColor(const QColor& color);
    QColor legsColor() const;
    void setLegsColor(const QColor& color);
    QColor detailColor() const;
    void setDetailColor(const QColor& color);

    // The low byte, limited to 133; a byte equal to the stored index
    // changes nothing.
    int headColorIndex() const { return m_Head; }
    // By the rule above, 300 has the low byte 44 and stores 44, while 200 stores 133; −1 has the
    // low byte 255 and also ends at 133.
    void setHeadColorIndex(int index);
    int torsoColorIndex() const { return m_Torso; }
    void setTorsoColorIndex(int index);
    int legsColorIndex() const { return m_Legs; }
    void setLegsColorIndex(int index);
    int detailColorIndex() const { return m_Detail; }
    void setDetailColorIndex(int index);

    Q_INVOKABLE void copyFrom(orvan::qmlcomponents::TOutfitColorQmlType* pOther);
    Q_INVOKABLE QJsonObject toJsonObject() const;
    // fromJsonObject returns nothing and so cannot report an object that does not fit; this const
    // test gives the answer beforehand.
    Q_INVOKABLE bool canBeFilledFromJsonObject(const QJsonObject& object) const;
    Q_INVOKABLE void fromJsonObject(const QJsonObject& object);
    // Indices 0..132: the last palette entry is never drawn.
    Q_INVOKABLE void randomizeColors();

    bool isEqual(const TOutfitColorQmlType& other) const;
    // The four indices at once, stored as given, with one signal.
    void assignIndices(std::uint8_t head, std::uint8_t torso, std::uint8_t legs, std::uint8_t detail);

    // The low byte of a value, limited to the last palette index.
    static std::uint8_t limitedIndex(int value);

signals:
    void colorChanged();

private:
    void applyIndexRule(std::uint8_t& index, int value);
    void storeColor(std::uint8_t& index, const QColor& color);

    // A new object holds index 0 four times. The index setters keep to 0..133, but assignIndices
    // stores a byte as given, so 200 stays 200 there and its callers have to bring values already
    // in range.
    std::uint8_t m_Head = 0;
    std::uint8_t m_Torso = 0;
    std::uint8_t m_Legs = 0;
    std::uint8_t m_Detail = 0;
};

// The two colours are objects without a WRITE accessor: QML changes them in place and cannot swap
// them. An index changed inside one is announced by that object's own colorChanged.
class TOutfitPresetQmlType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY presetChanged)
    Q_PROPERTY(int outfitID READ outfitID WRITE setOutfitID NOTIFY presetChanged)
    Q_PROPERTY(orvan::qmlcomponents::TOutfitColorQmlType* outfitColor READ outfitColor NOTIFY presetChanged)
    Q_PROPERTY(bool outfitFirstAddOn READ outfitFirstAddOn WRITE setOutfitFirstAddOn NOTIFY presetChanged)
    Q_PROPERTY(bool outfitSecondAddOn READ outfitSecondAddOn WRITE setOutfitSecondAddOn NOTIFY presetChanged)
    Q_PROPERTY(int mountID READ mountID WRITE setMountID NOTIFY presetChanged)
    Q_PROPERTY(orvan::qmlcomponents::TOutfitColorQmlType* mountColor READ mountColor NOTIFY presetChanged)
    Q_PROPERTY(int summonID READ summonID WRITE setSummonID NOTIFY presetChanged)
    Q_PROPERTY(bool isObjectOutfit READ isObjectOutfit WRITE setIsObjectOutfit NOTIFY presetChanged)

public:
    explicit TOutfitPresetQmlType(QObject* pParent = nullptr);
    ~TOutfitPresetQmlType() override;

    const QString& name() const { return m_Name; }
    void setName(const QString& name);
    int outfitID() const { return m_OutfitID; }
    void setOutfitID(int id);
    TOutfitColorQmlType* outfitColor() const { return m_pOutfitColor; }
    bool outfitFirstAddOn() const { return m_OutfitFirstAddOn; }
    void setOutfitFirstAddOn(bool addOn);
    bool outfitSecondAddOn() const { return m_OutfitSecondAddOn; }
    void setOutfitSecondAddOn(bool addOn);
    int mountID() const { return m_MountID; }
    void setMountID(int id);
    TOutfitColorQmlType* mountColor() const { return m_pMountColor; }
    int summonID() const { return m_SummonID; }
    void setSummonID(int id);
    bool isObjectOutfit() const { return m_IsObjectOutfit; }
    void setIsObjectOutfit(bool isObjectOutfit);

    Q_INVOKABLE QJsonObject toJsonObject() const;
    Q_INVOKABLE bool canBeFilledFromJsonObject(const QJsonObject& object) const;
    // Fills silently; copyFrom is the step that notifies.
    Q_INVOKABLE void fromJsonObject(const QJsonObject& object);
    // Bindings on a preset filled by fromJsonObject keep their old values until presetChanged
    // comes; filling a spare preset and copying it into the shown one updates them.
    Q_INVOKABLE void copyFrom(orvan::qmlcomponents::TOutfitPresetQmlType* pOther);
    Q_INVOKABLE bool isEqual(orvan::qmlcomponents::TOutfitPresetQmlType* pOther) const;

signals:
    void presetChanged();

private:
    QString m_Name;
    // Unlike the fields below, these two have no initialiser, so the constructor has to set them
    // before a getter hands them out. Callers get a plain pointer and no ownership.
    TOutfitColorQmlType* m_pOutfitColor;
    TOutfitColorQmlType* m_pMountColor;
    // The setters take int, yet 16 bits hold 0..65535, so an ID such as 70000 cannot read back
    // unchanged.
    std::uint16_t m_OutfitID = 0;
    std::uint16_t m_MountID = 0;
    std::uint16_t m_SummonID = 0;
    bool m_OutfitFirstAddOn = false;
    bool m_OutfitSecondAddOn = false;
    bool m_IsObjectOutfit = false;
};

// Holds no state, so calls do not depend on each other. The collector may delete a result once no
// JavaScript reference is left, so C++ code that keeps one needs a QPointer or has to give it a
// parent.
class TOrvanObjectCreatorQmlService : public QObject
{
    Q_OBJECT

public:
    explicit TOrvanObjectCreatorQmlService(QObject* pParent = nullptr);

    // Every result is new, without parent, with JavaScript ownership.
    Q_INVOKABLE orvan::qmlcomponents::TWorldMapSubfieldCoordinateQmlType*
    worldMapSubfieldCoordinate(int x = 0, int y = 0, int z = 0) const;
    // Default arguments let QML leave out trailing values: worldMapCoordinate(5) means 5, 0, 0.
    Q_INVOKABLE orvan::qmlcomponents::TWorldMapCoordinateQmlType* worldMapCoordinate(int x = 0, int y = 0,
                                                                                     int z = 0) const;
    // Static, so C++ can call it without a service object. Arguments come in the order head,
    // torso, legs, detail, and those left out are 0.
    Q_INVOKABLE static orvan::qmlcomponents::TOutfitColorQmlType* createOutfitColor(int head = 0, int torso = 0,
                                                                                    int legs = 0, int detail = 0);
    Q_INVOKABLE static orvan::qmlcomponents::TOutfitPresetQmlType* outfitPreset();
};

} // namespace orvan::qmlcomponents
