// The composite values of the game protocol (map coordinates, one-byte
// colours, scaled decimals) read over one typed reader.
#pragma once

#include "coordinates/worldmapcoordinate.h"

#include <QColor>

#include <memory>

namespace orvan::shared {
class TIODeviceReader;
}

namespace orvan::protocol {

class TProtocolReader
{
public:
    explicit TProtocolReader(std::shared_ptr<orvan::shared::TIODeviceReader> pReader);
    virtual ~TProtocolReader();

    virtual std::shared_ptr<orvan::shared::TIODeviceReader> getSharedMember() const;
    // x, y (16 bits each) and floor (8 bits). A caller that has already read
    // the first 16-bit value passes it as x; 0xFFFF means "read x too".
    virtual orvan::worldmap::TWorldMapCoordinate readCoordinate(quint16 x = 0xFFFF);
    virtual QColor readColour();
    virtual double readDouble();

private:
    std::shared_ptr<orvan::shared::TIODeviceReader> m_pReader;
};

} // namespace orvan::protocol
