/*
 * Defines the categories the header declares; the shared dotted prefix lets one rule such as
 * "orvan.config.*" switch them all together.
 */
#include "config/configlogging.h"

Q_LOGGING_CATEGORY(lcClientOptions, "orvan.config.clientoptions")
Q_LOGGING_CATEGORY(lcOrvanConfig, "orvan.config.orvanconfig")
Q_LOGGING_CATEGORY(lcDefaultHotkeySets, "orvan.config.defaulthotkeysets")
Q_LOGGING_CATEGORY(lcOptionPages, "orvan.config.optionpages")
Q_LOGGING_CATEGORY(lcConfigBackup, "orvan.config.configbackup")
Q_LOGGING_CATEGORY(lcUserFiles, "orvan.config.userfiles")
