// The logging categories of the area, one per unit ("orvan.assethandler.<unit>").
#pragma once

#include <QLoggingCategory>
