// Logging categories of the effect units.
#pragma once

#include <QLoggingCategory>
