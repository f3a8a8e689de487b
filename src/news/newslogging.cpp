/*
 * Defines the categories "orvan.news" and "orvan.news.web" under which news messages are logged.
 */
#include "news/newslogging.h"

Q_LOGGING_CATEGORY(lcNews, "orvan.news")
Q_LOGGING_CATEGORY(lcNewsWeb, "orvan.news.web")
