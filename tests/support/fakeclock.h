// A millisecond clock that moves only when a test moves it.
#pragma once

#include <cstdint>

namespace orvan::test {

class TFakeClock
{
public:
    explicit TFakeClock(std::int64_t now = 0)
        : m_Now(now)
    {
    }

    std::int64_t now() const { return m_Now; }
    std::int64_t advance(std::int64_t milliseconds) { return m_Now += milliseconds; }
    void set(std::int64_t now) { m_Now = now; }

private:
    std::int64_t m_Now;
};

} // namespace orvan::test
