// The part of the map the world view shows: a volume of fields around a
// centre in sub-field units, plus margins so that scrolling draws what comes
// into view. The map handler centres it on the player; the view components
// set the size and read the volume, the centre and the visible corner.
#pragma once

#include "coordinates/worldmapcoordinate.h"
#include "coordinates/worldmapcuboid.h"

#include <QObject>

namespace orvan::worldmap {

class TWorldMapViewport : public QObject
{
    Q_OBJECT

public:
    TWorldMapViewport();
    ~TWorldMapViewport() override;

    virtual void setCenterSubfieldCoordinate(const TWorldMapSubfieldCoordinate& center);
    // The field's top-left corner in sub-field units, not its centre.
    virtual void setCenterCoordinate(const TWorldMapCoordinate& center);
    virtual void setViewSizeInPixels(quint32 width, quint32 height);
    virtual TWorldMapCuboid getVolume() const;
    virtual TWorldMapCuboid getStandardVisibleArea() const;
    virtual TWorldMapSubfieldCoordinate getVisibleTopLeftSubfieldCoordinate() const;
    virtual TWorldMapSubfieldCoordinate getCenterSubfieldCoordinate() const;
    virtual TWorldMapCoordinate getCenterCoordinate() const;
    virtual qint32 getCenterFloor() const;
    virtual TWorldMapSubfieldCoordinate getCenterLayerTopLeftSubfieldCoordinate() const;
    // Both reset the volume to the standard size around the centre.
    virtual void setHorizontalMargins(qint32 left, qint32 right);
    virtual void setVerticalMargins(qint32 top, qint32 bottom);

signals:
    void worldMapVolumeChanged();

private:
    qint32 visibleWidth() const;
    qint32 visibleHeight() const;
    void resetVolume();

    qint32 m_LeftMargin = 1;
    qint32 m_RightMargin = 2;
    qint32 m_TopMargin = 1;
    qint32 m_BottomMargin = 2;
    TWorldMapCoordinate m_Origin{0, 0, 0};
    TWorldMapExtent m_Extent{18, 14, 8};
    TWorldMapSubfieldCoordinate m_Center{256, 192, 4};
};

} // namespace orvan::worldmap
