// The protocol side of the blessings dialog: asks the server for the dialog
// and turns its answer into one value for the dialog. Keeps nothing between
// messages.
#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace orvan::protobuf::protocol {
class GameclientMessageBlessingsDialog;
class GameserverMessageBlessingsDialog;
} // namespace orvan::protobuf::protocol

namespace orvan::game {

// A blessing's name by its bit value, for the inventory's tooltip and the
// blessings dialog: the text id, and its translation; "dummy_unknown" for any
// other value.
const char* blessingNameId(qint32 blessing);
QString blessingName(qint32 blessing);

struct TBlessingCharges
{
    // One bit of 1, 2, 4 ... 256.
    qint32 blessing = 0;
    quint8 charges = 0;
    quint8 storeCharges = 0;
};

struct TBlessingHistoryEntry
{
    quint32 timeStamp = 0;
    // 0 to 6, the protocol's usage kinds.
    qint32 usageKind = 0;
    QString description;
};

struct TBlessingDialogData
{
    std::vector<TBlessingCharges> blessings;
    std::vector<TBlessingHistoryEntry> history;
    quint8 promotionLossReduction = 0;
    quint8 pvpDeathChanceMinimum = 0;
    quint8 pvpDeathChanceMaximum = 0;
    quint8 pveDeathLoss = 0;
    // The two first values precede the two second ones.
    quint8 backpackLossFirst = 0;
    quint8 itemsLossFirst = 0;
    quint8 backpackLossSecond = 0;
    quint8 itemsLossSecond = 0;
    bool isPromoted = false;
    bool hasSkull = false;
    bool wearsAmuletOfLoss = false;
};

class TBlessingsProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TBlessingsProtocolMessageHandler(QObject* pParent = nullptr);
    ~TBlessingsProtocolMessageHandler() override;

    // The queue's receiver, connected by member pointer. A blessing outside
    // 1, 2, 4 ... 256 or a usage kind outside 0 to 6 is logged with the
    // message kind and nothing is emitted.
    virtual void
    handleBlessingsDialogMessage(const orvan::protobuf::protocol::GameserverMessageBlessingsDialog& message);

    // Throws std::invalid_argument ("Invalid enum value" for a blessing,
    // "invalid enum value" for a usage kind).
    static TBlessingDialogData fromMessage(const orvan::protobuf::protocol::GameserverMessageBlessingsDialog& message);

    // Every call asks again; repeated requests are not suppressed.
    void openBlessingsDialog();

signals:
    void sendBlessingsDialog(const orvan::protobuf::protocol::GameclientMessageBlessingsDialog& message);
    void requestBlessingsDialog(orvan::game::TBlessingDialogData data);
};

} // namespace orvan::game

Q_DECLARE_METATYPE(orvan::game::TBlessingDialogData)
