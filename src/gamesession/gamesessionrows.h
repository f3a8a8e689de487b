// The session's labelled row lists live with the session's parts record.
#pragma once

#include "game/sessionrows.h"
