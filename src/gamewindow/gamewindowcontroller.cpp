#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/capslockstate.h"
#include "gamewindow/statusbarcontroller.h"
