// The logging categories of the skill wheel's dialog and its pages.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcSkillWheelDialog)
Q_DECLARE_LOGGING_CATEGORY(lcGemAtelier)
