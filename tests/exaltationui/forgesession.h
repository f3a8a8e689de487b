// The forge dialogs' test session: the one fake session with a forge storage
// and protocol handler, the generated appearances' factory and player data,
// and the generated tiered objects of classifications 1 to 4.
#pragma once

#include "appearances/appearancesmanager.h"
#include "creatures/appearanceinstancefactory.h"
#include "exaltation/exaltationhandlers.h"
#include "exaltation/exaltationstorage.h"
#include "exaltation/forgemessages.h"
#include "game/playerdata.h"
#include "support/fakegamesession.h"
#include "support/generatedappearances.h"

#include <QAbstractItemModel>

#include <memory>
#include <utility>
#include <vector>

namespace orvan::exaltation::test {

inline std::uint16_t generatedType(const char* role)
{
    return orvan::test::TGeneratedAppearances::instance().role(QString::fromLatin1(role)).second;
}

// Tiered objects by classification; a plain object without one.
inline std::uint16_t tieredOfClass(int classification)
{
    return generatedType(QStringLiteral("tiered_class_%1").arg(classification).toLatin1().constData());
}

class TForgeSession : public orvan::testsupport::TFakeGameSession
{
public:
    TForgeSession()
    {
        appearancesManager = orvan::test::TGeneratedAppearances::instance().manager();
        appearanceInstanceFactory = std::make_shared<appearances::TAppearanceInstanceFactory>(appearancesManager);
        playerData = std::make_shared<orvan::game::TPlayerData>();
        exaltationStorage = std::make_shared<TExaltationStorage>();
        upgradeTierSource = exaltationStorage;
        exaltationProtocolMessageHandler = std::make_shared<TExaltationProtocolMessageHandler>(exaltationStorage);
    }

    // The stand-in's message of that hex, read as the client reads it and
    // handed to the forge's handler.
    void deliver(const std::string& hex)
    {
        namespace pp = orvan::protobuf::protocol;
        const auto pMessage = readServerMessage(hex);
        auto& handler = *exaltationProtocolMessageHandler;
        if (pMessage->HasExtension(pp::gameserver_message_exaltation_base_data))
            handler.handleExaltationBaseDataMessage(
                pMessage->GetExtension(pp::gameserver_message_exaltation_base_data));
        else if (pMessage->HasExtension(pp::gameserver_message_exaltation_dialog_refresh))
            handler.handleExaltationDialogRefreshMessage(
                pMessage->GetExtension(pp::gameserver_message_exaltation_dialog_refresh));
        else if (pMessage->HasExtension(pp::gameserver_message_exaltation_history))
            handler.handleExaltationHistoryMessage(pMessage->GetExtension(pp::gameserver_message_exaltation_history));
        else if (pMessage->HasExtension(pp::gameserver_message_exaltation_result))
            handler.handleExaltationResultMessage(pMessage->GetExtension(pp::gameserver_message_exaltation_result));
    }
};

// The rows of an object list: type id and tier.
inline std::vector<std::pair<int, int>> rowsOf(const QAbstractItemModel& model)
{
    const int typeRole = model.roleNames().key("typeID");
    const int tierRole = model.roleNames().key("upgradeTier");
    std::vector<std::pair<int, int>> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        rows.emplace_back(index.data(typeRole).toInt(), index.data(tierRole).toInt());
    }
    return rows;
}

} // namespace orvan::exaltation::test
