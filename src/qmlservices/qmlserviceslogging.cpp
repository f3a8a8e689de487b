/*
 * Defines each logging category once, so that all units using one share the same object.
 */
#include "qmlservices/qmlserviceslogging.h"

// Given no severity, a category starts with debug messages enabled.
Q_LOGGING_CATEGORY(lcCalculationHelpers, "orvan.qmlservices.calculationhelpers")
Q_LOGGING_CATEGORY(lcQmlComponentCreation, "orvan.qmlservices.qmlcomponentcreation")
Q_LOGGING_CATEGORY(lcClipboardHelperQmlService, "orvan.qmlservices.clipboardhelperqmlservice")
Q_LOGGING_CATEGORY(lcImageProviders, "orvan.qmlservices.imageproviders")
