// What the reactions to a lost or refused game-server connection act on,
// seen from below the login flow and the client object that implement them:
// the login state machine sits above the game window, and the reactions are
// tested against fakes of both.
#pragma once

namespace orvan::gamewindow {

// The login flow's two ways back after a connection ends.
class ILoginFlowReturn
{
public:
    virtual ~ILoginFlowReturn() = default;
    // Shows the character list again, keeping the account logged in.
    virtual void returnToCharacterSelection() = 0;
    // Forgets the login: the player starts again from the login mask.
    virtual void resetAuthentication() = 0;
};

// The start screen shown behind the reactions' dialogs.
class IStartScreenHost
{
public:
    virtual ~IStartScreenHost() = default;
    virtual void showStartScreen() = 0;
};

} // namespace orvan::gamewindow
