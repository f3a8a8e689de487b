// Sets a flag for the lifetime of a scope and clears it on every way out,
// exceptions included.
#pragma once

namespace orvan::protocol {

class TReentrancyGuard
{
public:
    explicit TReentrancyGuard(bool& flag)
        : m_Flag(flag)
    {
        m_Flag = true;
    }
    ~TReentrancyGuard() { m_Flag = false; }
    TReentrancyGuard(const TReentrancyGuard&) = delete;
    TReentrancyGuard& operator=(const TReentrancyGuard&) = delete;

private:
    bool& m_Flag;
};

} // namespace orvan::protocol
