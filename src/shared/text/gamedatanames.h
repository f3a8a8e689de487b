// Words for game numbers that dialogs, list models and protocol handlers of
// many areas show: vocations, spell groups, world PvP types and news
// categories. Translated at call time.
#pragma once

#include <QString>
#include <QtGlobal>

namespace orvan::shared {

// Vocations 1 (knight) to 4 (druid), in their promoted form when asked;
// any other vocation gives the text of "none".
QString vocationName(bool promoted, quint8 vocation);
// Groups 1 to 10; any other group gives an empty text.
QString spellGroupName(quint8 group);
// Types 0 to 4; any other type gives the text of "dummy_unknown".
QString worldPvpTypeName(quint32 type);
// Untranslated upper-case captions of categories 0 to 4. Callers pass only
// those: any other category throws std::invalid_argument.
QString newsCategoryName(quint32 category);

} // namespace orvan::shared
