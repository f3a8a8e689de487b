// Whether Caps Lock is on, for the warning beside the login fields. Behind
// an interface so that tests can toggle it without a keyboard.
#pragma once

#include <memory>

namespace orvan::gamewindow {

class ICapsLockState
{
public:
    virtual ~ICapsLockState() = default;
    virtual bool isCapsLockOn() const = 0;
};

// Under the X11 platform plugin: the X keyboard extension's Caps Lock
// indicator. On any other platform (or without a display) it reads false.
class TPlatformCapsLockState : public ICapsLockState
{
public:
    bool isCapsLockOn() const override;
};

std::shared_ptr<ICapsLockState> createPlatformCapsLockState();

} // namespace orvan::gamewindow
