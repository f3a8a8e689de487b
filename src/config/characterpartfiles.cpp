/*
 * Holds the fixed, ordered list of part keys and derives the name of a part's settings file from
 * its key, so the order and the file names have one source.
 */
#include "config/characterpartfiles.h"

namespace orvan::config {

const QStringList& characterConfigurationPartKeys()
{
    // Built on the first call and shared by reference afterwards. A key is also a file name, so
    // changing its spelling leaves the file already written unread.
    static const QStringList keys{QStringLiteral("itemprices"),
                                  QStringLiteral("itemtracking"),
                                  QStringLiteral("questtracking"),
                                  QStringLiteral("gainandwaste"),
                                  QStringLiteral("impactanalyser"),
                                  QStringLiteral("damageinputanalyser"),
                                  QStringLiteral("huntingsessionanalyser"),
                                  QStringLiteral("xpanalyser"),
                                  QStringLiteral("lootBlackWhitelist"),
                                  QStringLiteral("sidebars"),
                                  QStringLiteral("actionbars"),
                                  QStringLiteral("statusBarData"),
                                  QStringLiteral("cyclopediaMapConfiguration"),
                                  QStringLiteral("outfitdialog"),
                                  QStringLiteral("wheelOfDestiny")};
    return keys;
}

QString characterConfigurationPartFileName(const QString& key)
{
    // The key is used as it stands: "sidebars" gives "sidebars.json".
    return key + QStringLiteral(".json");
}

} // namespace orvan::config
