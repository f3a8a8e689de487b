// What QML hands the appearance-instance renderers to draw: an object or a
// creature outfit, described by a small value object that QML fills and the
// renderer answers with what it learned of the drawing (sprite size,
// bounding rectangle, shift, elevation). The static conversions read native
// instances into the QML values that controllers publish.
#pragma once

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <memory>

namespace orvan::appearances {
// A declaration is enough here, since the conversions take the instance by reference to its
// shared_ptr; the source file includes the full types.
class TAppearanceInstance;
}

namespace orvan::qmlcomponents {

// Base of both descriptions. Properties with a WRITE function belong to QML; shift, elevation,
// spriteSize and boundingRect are read-only there because the renderer fills them after it has
// built an instance.
class TAppearanceInstanceInfoQmlType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int typeid READ typeID WRITE setTypeID NOTIFY typeIDChanged)
    Q_PROPERTY(QPoint position READ position WRITE setPosition NOTIFY positionChanged)
    Q_PROPERTY(QPoint shift READ shift NOTIFY shiftChanged)
    Q_PROPERTY(int elevation READ elevation NOTIFY elevationChanged)
    Q_PROPERTY(int currentElevation READ currentElevation WRITE setCurrentElevation NOTIFY currentElevationChanged)
    Q_PROPERTY(QSize spriteSize READ spriteSize NOTIFY spriteSizeChanged)
    Q_PROPERTY(QRect boundingRect READ boundingRect NOTIFY spriteSizeChanged)
    Q_PROPERTY(float calculatedScaleFactorForZoom READ calculatedScaleFactorForZoom NOTIFY spriteSizeChanged)

public:
    explicit TAppearanceInstanceInfoQmlType(QObject* pParent = nullptr);

    // 0 an object, 1 an outfit.
    virtual int getInstanceKind() const = 0;

    // Holds the full int from QML; the renderer casts it to the native ID type and skips the
    // description when the factory does not know that type.
    int typeID() const { return m_TypeID; }
    void setTypeID(int typeID);
    const QPoint& position() const { return m_Position; }
    void setPosition(const QPoint& position);
    const QPoint& shift() const { return m_Shift; }
    // The elevation of the appearance type itself, reported back by the renderer, while
    // currentElevation() is the height QML wants the instance to stand at.
    int elevation() const { return m_Elevation; }
    int currentElevation() const { return m_CurrentElevation; }
    void setCurrentElevation(int elevation);
    const QSize& spriteSize() const { return m_SpriteSize; }
    const QRect& boundingRect() const { return m_BoundingRect; }
    // Computed at each read, so it needs no field; its NOTIFY is spriteSizeChanged because both of
    // its inputs change there.
    float calculatedScaleFactorForZoom() const;

    // Written by the renderer: the native instance it last built, and what
    // it learned of its drawing. Each setter reports whether it changed.
    std::uint32_t rendererInstanceID() const { return m_InstanceID; }
    // Emits nothing: the ID is the renderer's link from this description to its storage and no QML
    // property.
    void setRendererInstanceID(std::uint32_t id) { m_InstanceID = id; }
    bool storeShift(const QPoint& shift);
    bool storeElevation(int elevation);
    bool storeSpriteSize(const QSize& size, const QRect& boundingRect);

    // The native ID widened to int, for a controller to publish as typeid.
    static int getQmlTypeID(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance);

signals:
    void typeIDChanged();
    void spriteSizeChanged();
    void positionChanged();
    // Emitted by forwarding, not by the base's setters directly; a new property that affects the
    // picture has to be connected to it or the renderer will not notice the change.
    void appearanceInstancePropertyChanged();
    void drawOnlySilhouetteChanged();
    void shiftChanged();
    void elevationChanged();
    void currentElevationChanged();

private:
    // Starts at 0 and is replaced after each build. It may outlive its instance, for example when
    // the new type is unknown, so a lookup has to reckon with a miss.
    std::uint32_t m_InstanceID = 0;
    int m_TypeID = 0;
    QPoint m_Position{0, 0};
    QSize m_SpriteSize;
    // Empty until a sprite has been stored, which makes the zoom factor 0.
    QRect m_BoundingRect;
    QPoint m_Shift{0, 0};
    int m_Elevation = 0;
    int m_CurrentElevation = 0;
};

// Description of an object. Which of its four properties matters depends on the type: the renderer
// reads the count for cumulative types, the liquid for containers and pools, the hook for
// hangables and the deco ID for kits.
class TObjectAppearanceInstanceInfoQmlType : public TAppearanceInstanceInfoQmlType
{
    Q_OBJECT
    Q_PROPERTY(int cumulativeCount READ cumulativeCount WRITE setCumulativeCount NOTIFY propertyChanged)
    Q_PROPERTY(ELiquidType liquidType READ liquidType WRITE setLiquidType NOTIFY propertyChanged)
    Q_PROPERTY(EHookDirection hookDirection READ hookDirection WRITE setHookDirection NOTIFY propertyChanged)
    Q_PROPERTY(uint decoItemObjectID READ decoItemObjectID WRITE setDecoItemObjectID NOTIFY propertyChanged)

public:
    // The numbers are cast to and from the native liquid type without a table, so they must stay
    // equal to the native ones. A new liquid goes before the AfterLast marker, which
    // getQmlLiquidType() uses as its upper bound.
    enum ELiquidType : std::uint8_t {
        EMPTY = 0,
        WATER = 1,
        WINE = 2,
        BEER = 3,
        MUD = 4,
        BLOOD = 5,
        SLIME = 6,
        OIL = 7,
        URINE = 8,
        MILK = 9,
        MANAFLUID = 10,
        LIFEFLUID = 11,
        LEMONADE = 12,
        RUM = 13,
        FRUIT_JUICE = 14,
        COCONUT_MILK = 15,
        MEAD = 16,
        TEA = 17,
        INK = 18,
        _ELiquidType_AfterLast = 19,
    };
    Q_ENUM(ELiquidType)
    enum EHookDirection : int {
        NONE = 0,
        SOUTH = 1,
        EAST = 2,
        // The exclusive upper bound in getQmlHookDirection(); it has to follow the last real
        // direction.
        _EHookDirection_AfterLast = 3,
    };
    Q_ENUM(EHookDirection)

    explicit TObjectAppearanceInstanceInfoQmlType(QObject* pParent = nullptr);

    // The renderer picks its static_cast by this number, so 0 may be returned by this class and
    // its subclasses alone.
    int getInstanceKind() const override { return 0; }

    int cumulativeCount() const { return m_CumulativeCount; }
    void setCumulativeCount(int count);
    ELiquidType liquidType() const { return m_LiquidType; }
    // Values from QML are kept in the field's width, unchecked.
    void setLiquidType(ELiquidType liquidType);
    EHookDirection hookDirection() const { return m_HookDirection; }
    void setHookDirection(EHookDirection hookDirection);
    uint decoItemObjectID() const { return m_DecoItemObjectID; }
    void setDecoItemObjectID(uint objectID);

    // Returns 1, not 0, for an instance that is not cumulative.
    static int getQmlCumulativeCount(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance);
    static int getQmlUpgradeTier(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance);
    // Throw std::invalid_argument for a native value outside the enumeration.
    static ELiquidType getQmlLiquidType(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance);
    static EHookDirection getQmlHookDirection(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance);

signals:
    void propertyChanged();

private:
    // To be called after the new value is stored, since slots read the properties at once.
    void announce();

    int m_CumulativeCount = 0;
    // Can hold a number outside the enumeration when QML sets one.
    ELiquidType m_LiquidType = EMPTY;
    EHookDirection m_HookDirection = NONE;
    // 0 means that no deco item is chosen: the renderer then builds the kit from its own type ID.
    std::uint16_t m_DecoItemObjectID = 0;
};

// Description of a creature outfit. Its colours cross to QML as QColor but are stored as palette
// indices, which the renderer reads directly through the index getters.
class TOutfitAppearanceInstanceQmlType : public TAppearanceInstanceInfoQmlType
{
    Q_OBJECT
    Q_PROPERTY(QColor headColor READ headColor WRITE setHeadColor NOTIFY outfitConfigurationChanged)
    Q_PROPERTY(QColor torsoColor READ torsoColor WRITE setTorsoColor NOTIFY outfitConfigurationChanged)
    Q_PROPERTY(QColor legsColor READ legsColor WRITE setLegsColor NOTIFY outfitConfigurationChanged)
    Q_PROPERTY(QColor detailColor READ detailColor WRITE setDetailColor NOTIFY outfitConfigurationChanged)
    Q_PROPERTY(bool firstAddOn READ firstAddOn WRITE setFirstAddOn NOTIFY outfitConfigurationChanged)
    Q_PROPERTY(bool secondAddOn READ secondAddOn WRITE setSecondAddOn NOTIFY outfitConfigurationChanged)
    Q_PROPERTY(ECreatureLookDirection lookDirection READ lookDirection WRITE setLookDirection NOTIFY
                   outfitConfigurationChanged)
    Q_PROPERTY(bool moving READ moving WRITE setMoving NOTIFY movingChanged)
    Q_PROPERTY(bool mounted READ mounted WRITE setMounted NOTIFY mountedChanged)
    Q_PROPERTY(int movementSpeedInMillisecondsPerField READ movementSpeedInMillisecondsPerField WRITE
                   setMovementSpeedInMillisecondsPerField NOTIFY movingChanged)

public:
    // Passed to the native look direction by a plain cast, so the order north, east, south, west
    // must match it.
    enum ECreatureLookDirection : std::uint8_t {
        NORTH = 0,
        EAST = 1,
        SOUTH = 2,
        WEST = 3,
        _ECreatureLookDirection_AfterLast = 4,
    };
    Q_ENUM(ECreatureLookDirection)

    explicit TOutfitAppearanceInstanceQmlType(QObject* pParent = nullptr);

    // Must go with this class, because the renderer casts to it without a further check once it
    // reads 1.
    int getInstanceKind() const override { return 1; }

    QColor headColor() const;
    void setHeadColor(const QColor& color);
    QColor torsoColor() const;
    void setTorsoColor(const QColor& color);
    QColor legsColor() const;
    void setLegsColor(const QColor& color);
    QColor detailColor() const;
    void setDetailColor(const QColor& color);
    bool firstAddOn() const { return m_FirstAddOn; }
    void setFirstAddOn(bool addOn);
    bool secondAddOn() const { return m_SecondAddOn; }
    void setSecondAddOn(bool addOn);
    ECreatureLookDirection lookDirection() const { return m_LookDirection; }
    void setLookDirection(ECreatureLookDirection direction);
    bool moving() const { return m_Moving; }
    void setMoving(bool moving);
    bool mounted() const { return m_Mounted; }
    void setMounted(bool mounted);
    int movementSpeedInMillisecondsPerField() const { return m_MovementSpeed; }
    void setMovementSpeedInMillisecondsPerField(int milliseconds);

    // The raw palette index, so that the renderer fills its configuration without a conversion to
    // QColor and back.
    std::uint8_t headColorIndex() const { return m_Head; }
    std::uint8_t torsoColorIndex() const { return m_Torso; }
    std::uint8_t legsColorIndex() const { return m_Legs; }
    std::uint8_t detailColorIndex() const { return m_Detail; }
    // Native filling: the four indices at once, without a signal; the
    // caller announces the change.
    void storeColorIndices(std::uint8_t head, std::uint8_t torso, std::uint8_t legs, std::uint8_t detail);

    // The colour getters give black for a null instance and for one that is not customizable.
    static QColor getQmlHeadColor(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance);
    static QColor getQmlTorsoColor(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance);
    static QColor getQmlLegsColor(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance);
    static QColor getQmlDetailColor(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance);
    static bool getQmlFirstAddOn(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance);
    static bool getQmlSecondAddOn(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance);

signals:
    void outfitConfigurationChanged();
    void movingChanged();
    void mountedChanged();

private:
    // Expects a reference to one of the four index fields below and emits
    // outfitConfigurationChanged when it changes.
    void storeColorIndex(std::uint8_t& index, const QColor& color);

    std::uint8_t m_Head = 0;
    std::uint8_t m_Torso = 0;
    std::uint8_t m_Legs = 0;
    std::uint8_t m_Detail = 0;
    bool m_FirstAddOn = false;
    bool m_SecondAddOn = false;
    // Faces south until told otherwise.
    ECreatureLookDirection m_LookDirection = SOUTH;
    bool m_Moving = false;
    // Milliseconds for one field, so a larger number is a slower walk.
    int m_MovementSpeed = 1000;
    bool m_Mounted = false;
};

} // namespace orvan::qmlcomponents
