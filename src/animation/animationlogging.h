// Logging categories of the animation units.
#pragma once

#include <QLoggingCategory>
