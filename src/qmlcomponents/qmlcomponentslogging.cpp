/*
 * Defines the three categories once, so that users of the header share them.
 */
#include "qmlcomponents/qmlcomponentslogging.h"

Q_LOGGING_CATEGORY(lcQmlListModels, "orvan.qmlcomponents.listmodels")
Q_LOGGING_CATEGORY(lcTooltips, "orvan.qmlcomponents.tooltips")
Q_LOGGING_CATEGORY(lcDynamicImages, "orvan.qmlcomponents.dynamicimages")
