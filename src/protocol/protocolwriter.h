// The composite values of the game protocol written over one typed writer.
#pragma once

#include "coordinates/worldmapcoordinate.h"

#include <memory>

namespace orvan::shared {
class TIODeviceWriter;
}

namespace orvan::protocol {

class TProtocolWriter
{
public:
    explicit TProtocolWriter(std::shared_ptr<orvan::shared::TIODeviceWriter> pWriter);
    virtual ~TProtocolWriter();

    virtual std::shared_ptr<orvan::shared::TIODeviceWriter> getSharedMember() const;
    // The low 16 bits of x and y, the low 8 bits of the floor.
    virtual void writeCoordinate(const orvan::worldmap::TWorldMapCoordinate& coordinate);

private:
    std::shared_ptr<orvan::shared::TIODeviceWriter> m_pWriter;
};

} // namespace orvan::protocol
