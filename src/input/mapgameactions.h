// Carrier classes of the map, minimap, marker, lens-help, cyclopedia and
// session-dump actions.
#pragma once

#include "coordinates/worldmapcoordinate.h"
#include "input/gameaction.h"

#include <QDateTime>
#include <QRectF>
#include <QString>
#include <QtGlobal>

namespace orvan::input {

// 86 and 89: a minimap marker named by its field.
class TGameActionForMinimapMarkerUsingCoordinate : public IGameAction
{
public:
    qint32 type() const override { return m_Type; }
    worldmap::TWorldMapCoordinate getCoordinate() const { return m_Coordinate; }

protected:
    // Protected, so that only a derived class can create the action and the type number always
    // comes from that class.
    TGameActionForMinimapMarkerUsingCoordinate(EGameActionType type, const worldmap::TWorldMapCoordinate& coordinate)
        : m_Type(toNumber(type))
        , m_Coordinate(coordinate)
    {
    }

private:
    qint32 m_Type;
    worldmap::TWorldMapCoordinate m_Coordinate;
};

// Adds no data of its own: the type number and the class are what set this action apart from a
// deletion at the same coordinate.
class TGameActionShowDialogCreateMinimapMarker : public TGameActionForMinimapMarkerUsingCoordinate
{
public:
    explicit TGameActionShowDialogCreateMinimapMarker(const worldmap::TWorldMapCoordinate& coordinate)
        : TGameActionForMinimapMarkerUsingCoordinate(EGameActionType::ShowDialogCreateMinimapMarker, coordinate)
    {
    }
};

class TGameActionDeleteMinimapMarker : public TGameActionForMinimapMarkerUsingCoordinate
{
public:
    explicit TGameActionDeleteMinimapMarker(const worldmap::TWorldMapCoordinate& coordinate)
        : TGameActionForMinimapMarkerUsingCoordinate(EGameActionType::DeleteMinimapMarker, coordinate)
    {
    }
};

// Plain values with a usable default for each simple field, so a record can be created first and
// filled afterwards.
struct TMinimapMarkerData
{
    worldmap::TWorldMapCoordinate coordinate;
    quint8 icon = 0;
    QString description;
    // Second 0 of the epoch in UTC is a valid time, unlike a default-constructed QDateTime, and it
    // does not depend on the local time zone.
    QDateTime timeStamp = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
};

class TGameActionForMinimapMarkerUsingFullMarkerData : public IGameAction
{
public:
    qint32 type() const override { return m_Type; }
    // Returns a copy, so changing the result leaves the action as it was.
    TMinimapMarkerData getMarker() const { return m_Marker; }

protected:
    // Taken by value and moved into place: a caller that no longer needs its record can hand it
    // over without a copy.
    TGameActionForMinimapMarkerUsingFullMarkerData(EGameActionType type, TMinimapMarkerData marker)
        : m_Type(toNumber(type))
        , m_Marker(std::move(marker))
    {
    }

private:
    qint32 m_Type;
    TMinimapMarkerData m_Marker;
};

// The second record holds the edited values; it starts empty (field 0, 0, 0,
// no description, second 0 of the epoch).
class TGameActionShowDialogEditMinimapMarker : public TGameActionForMinimapMarkerUsingFullMarkerData
{
public:
    // The given marker becomes the record that getMarker returns. It is not copied into the edited
    // record, which keeps its defaults.
    explicit TGameActionShowDialogEditMinimapMarker(TMinimapMarkerData marker)
        : TGameActionForMinimapMarkerUsingFullMarkerData(EGameActionType::ShowDialogEditMinimapMarker,
                                                         std::move(marker))
    {
    }
    TMinimapMarkerData getEditedMarker() const { return m_EditedMarker; }

private:
    TMinimapMarkerData m_EditedMarker;
};

// Uses the simple action as its base, which receives the type number, and adds only the target
// field.
class TGameActionTeleportToCoordinate : public gameactions::TGameActionSimple
{
public:
    explicit TGameActionTeleportToCoordinate(const worldmap::TWorldMapCoordinate& coordinate)
        : TGameActionSimple(EGameActionType::TeleportToCoordinate)
        , m_Coordinate(coordinate)
    {
    }
    worldmap::TWorldMapCoordinate getCoordinate() const { return m_Coordinate; }

private:
    worldmap::TWorldMapCoordinate m_Coordinate;
};

// The map window sets the target rectangle before it publishes the action.
class TGameActionShowLenshelp : public TFixedTypeGameAction<EGameActionType::ShowLenshelp>
{
public:
    // The rectangle is not a parameter and stays a null QRectF, at 0, 0 with no width or height,
    // until setTargetRectangle is called.
    TGameActionShowLenshelp(qint32 lensHelpId, const worldmap::TWorldMapCoordinate& coordinate)
        : m_LensHelpId(lensHelpId)
        , m_Coordinate(coordinate)
    {
    }
    qint32 getLensHelpId() const { return m_LensHelpId; }
    worldmap::TWorldMapCoordinate getCoordinate() const { return m_Coordinate; }
    QRectF getTargetRectangle() const { return m_TargetRectangle; }
    // The one value of this action that can change after construction; a later call replaces the
    // earlier rectangle.
    void setTargetRectangle(const QRectF& targetRectangle) { m_TargetRectangle = targetRectangle; }

private:
    qint32 m_LensHelpId;
    worldmap::TWorldMapCoordinate m_Coordinate;
    QRectF m_TargetRectangle;
};

// The value's upper 16 bits carry the cyclopedia type when an object
// provider opens it; the floating-point value is unset while it is NaN.
class TGameActionOpenCyclopedia : public gameactions::TGameActionSimple
{
public:
    // NaN is unequal to everything, itself included, so comparing with this value never detects
    // the unset state; a test such as std::isnan is needed.
    static float unsetFloatValue();

    // Only the tab is required. Defaults apply from the right, so a caller that passes a
    // floating-point value must also spell out the value and the coordinate before it.
    explicit TGameActionOpenCyclopedia(qint32 tab, qint32 value = 0,
                                       const worldmap::TWorldMapCoordinate& coordinate = {0, 0, 0},
                                       float floatValue = unsetFloatValue(), qint32 lastValue = 0)
        : TGameActionSimple(EGameActionType::OpenCyclopedia)
        , m_Tab(tab)
        , m_Value(value)
        , m_Coordinate(coordinate)
        , m_FloatValue(floatValue)
        , m_LastValue(lastValue)
    {
    }
    qint32 getTab() const { return m_Tab; }
    // Returned whole, without splitting off the upper half. A type of 3 above a lower half of 5,
    // for example, is 3 * 65536 + 5 = 196613.
    qint32 getValue() const { return m_Value; }
    worldmap::TWorldMapCoordinate getCoordinate() const { return m_Coordinate; }
    // May be NaN, which then spreads through any arithmetic done with it, so test it first.
    float getFloatValue() const { return m_FloatValue; }
    qint32 getLastValue() const { return m_LastValue; }

private:
    qint32 m_Tab;
    qint32 m_Value;
    worldmap::TWorldMapCoordinate m_Coordinate;
    float m_FloatValue;
    qint32 m_LastValue;
};

class TGameActionSessiondumpSkipTo : public gameactions::TGameActionSimple
{
public:
    // The target is carried as given, with no range check, and being 64 bits wide it should not be
    // passed on through a qint32.
    explicit TGameActionSessiondumpSkipTo(qint64 skipTarget)
        : TGameActionSimple(EGameActionType::SessiondumpSkipTo)
        , m_SkipTarget(skipTarget)
    {
    }
    qint64 getSkipTarget() const { return m_SkipTarget; }

private:
    qint64 m_SkipTarget;
};

} // namespace orvan::input
