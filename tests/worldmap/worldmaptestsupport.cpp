/*
 * Turns a flag setter into an appearance type and an object instance of it; the named helpers go
 * through object(), which asks type() for a new type on every call.
 */
#include "worldmap/worldmaptestsupport.h"

#include "support/appearancetypebuilder.h"

namespace orvan::test {

const appearances::TAppearanceType& TMapTypes::type(const std::function<void(pa::AppearanceFlags&)>& setFlags)
{
    TAppearanceTypeBuilder builder(appearances::EAppearanceKind::Object, m_NextId++);
    // The setter must run before build(), which makes the type from the flags set so far.
    setFlags(builder.flags());
    // push_back on a deque leaves existing elements in place, so references returned earlier stay
    // valid while types are added.
    m_Types.push_back(builder.build());
    return m_Types.back();
}

std::shared_ptr<appearances::TAppearanceInstance>
TMapTypes::object(const std::function<void(pa::AppearanceFlags&)>& setFlags)
{
    return std::make_shared<appearances::TObjectAppearanceInstance>(type(setFlags), appearances::TAnimationInfo{});
}

std::shared_ptr<appearances::TAppearanceInstance> TMapTypes::ground(std::uint32_t waypoints)
{
    return object([&](pa::AppearanceFlags& f) { f.mutable_bank()->set_waypoints(waypoints); });
}

std::shared_ptr<appearances::TAppearanceInstance> TMapTypes::border()
{
    return object([](pa::AppearanceFlags& f) { f.set_clip(true); });
}

std::shared_ptr<appearances::TAppearanceInstance> TMapTypes::bottom()
{
    return object([](pa::AppearanceFlags& f) { f.set_bottom(true); });
}

std::shared_ptr<appearances::TAppearanceInstance> TMapTypes::top()
{
    return object([](pa::AppearanceFlags& f) { f.set_top(true); });
}

std::shared_ptr<appearances::TAppearanceInstance> TMapTypes::common()
{
    return object([](pa::AppearanceFlags&) {});
}

} // namespace orvan::test
