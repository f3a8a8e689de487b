// Appearance types with the flags the map reads, built in memory and kept
// alive for the instances made from them, and a clock a test moves.
#pragma once

#include "appearances/appearancetype.h"
#include "instances/appearanceinstance.h"
#include "protobuf/assets/appearances.pb.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

namespace orvan::test {

namespace pa = ::orvan::protobuf::appearances;

class TMapTypes
{
public:
    // An object type whose flags the function sets.
    const appearances::TAppearanceType& type(const std::function<void(pa::AppearanceFlags&)>& setFlags);
    std::shared_ptr<appearances::TAppearanceInstance> object(const std::function<void(pa::AppearanceFlags&)>& setFlags);

    std::shared_ptr<appearances::TAppearanceInstance> ground(std::uint32_t waypoints = 150);
    std::shared_ptr<appearances::TAppearanceInstance> border();
    std::shared_ptr<appearances::TAppearanceInstance> bottom();
    std::shared_ptr<appearances::TAppearanceInstance> top();
    std::shared_ptr<appearances::TAppearanceInstance> common();

private:
    std::deque<appearances::TAppearanceType> m_Types;
    std::uint16_t m_NextId = 100;
};

} // namespace orvan::test
