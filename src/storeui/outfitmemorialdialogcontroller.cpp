/*
 * Turns one outfit memorial message into a dialog. The session's protocol handler emits the data,
 * showOutfitMemorialDialog stores it in m_Data and builds a new QML item, and the item reads the
 * values back through the getters and the two text methods. Both texts come from memorialText,
 * which receives pointers to the owner lists in m_Data and the costs already formatted. Since the
 * QML properties are constant, m_Data has to be in place before the item is created.
 */
#include "storeui/outfitmemorialdialogcontroller.h"

#include "game/gamesession.h"
#include "shared/logging/slotborder.h"
#include "shared/text/numberformatting.h"
#include "storeui/storeuilogging.h"

#include <limits>

namespace orvan::gamewindow {

namespace {

// One paragraph of the text. pOwners points into the controller's m_Data, so a level must not
// outlive the call that builds it; values fill the placeholders of lineId in their order.
struct TMemorialLevel
{
    const char* lineId;
    const QStringList* pOwners;
    QStringList values;
};

// The header, then each level with owners (full, one add-on, base), each
// owner on its own line and a blank line after each level.
QString memorialText(const char* noOwnerId, const char* headerId, const std::vector<TMemorialLevel>& levels)
{
    // The header appears only if at least one level has an owner. With three empty lists the
    // result is the noOwnerId text alone.
    bool anyOwner = false;
    for (const auto& level : levels)
        anyOwner = anyOwner || !level.pOwners->isEmpty();
    if (!anyOwner)
        return qtTrId(noOwnerId);
    QString text = qtTrId(headerId);
    for (const auto& level : levels) {
        if (level.pOwners->isEmpty())
            continue;
        QString line = qtTrId(level.lineId);
        // Each arg() call replaces the lowest numbered placeholder left, so the order of values
        // matters: for the token outfit silver fills %1 and gold %2.
        for (const auto& value : level.values)
            line = line.arg(value);
        text += line;
        // The owner is put into its own entry text before that is appended, so a percent sign in a
        // name is never taken for a placeholder of a later arg() call.
        for (const auto& owner : *level.pOwners)
            text += qtTrId("outfitmemorial_list_entry").arg(owner) + QLatin1Char('\n');
        text += QLatin1Char('\n');
    }
    return text;
}

// Gold amounts run into the millions: they read with digit grouping.
QString grouped(std::uint64_t amount)
{
    return ::shared::formatUInt64WithDigitGrouping(amount);
}

} // namespace

TOutfitMemorialDialogController::TOutfitMemorialDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
{
    // Registers the type by its full name so that Qt can also carry it through queued connections.
    qRegisterMetaType<game::TOutfitMemorialData>("orvan::game::TOutfitMemorialData");
    // It lists what one session's server sent.
    setSessionBound(true);
}

TOutfitMemorialDialogController::~TOutfitMemorialDialogController() = default;

void TOutfitMemorialDialogController::createQmlObject()
{
    createQmlObjectFromUrl(QUrl(QStringLiteral("qrc:/qml/OutfitMemorialDialog.qml")));
}

void TOutfitMemorialDialogController::setGameSession(std::shared_ptr<game::IGameSession> pSession)
{
    // The old connections go first, so a message of the previous session can't open the dialog any
    // more. Without a new session the method ends here with nothing connected.
    m_Connections.disconnectAll();
    m_pSession = std::move(pSession);
    if (!m_pSession)
        return;
    if (const auto pHandler = m_pSession->getGameProtocolMessageHandler())
        m_Connections.add(connect(pHandler.get(), &game::TGameProtocolMessageHandler::requestOpenOutfitMemorialDialog,
                                  this, &TOutfitMemorialDialogController::showOutfitMemorialDialog));
}

int TOutfitMemorialDialogController::saturated(std::uint32_t value)
{
    // The limit is applied before the cast, because a larger value would turn negative as an int:
    // 3,000,000,000 becomes 2,147,483,647.
    return static_cast<int>(std::min<std::uint32_t>(value, std::numeric_limits<int>::max()));
}

QString TOutfitMemorialDialogController::goldenOutfitText() const
{
    // QT_TRID_NOOP only marks the ids for the translation tools; the lookup happens in
    // memorialText. The costs are formatted from the full unsigned values, not from the limited
    // int getters.
    return memorialText(QT_TRID_NOOP("outfitmemorial_goldenoutfit_noowner"),
                        QT_TRID_NOOP("outfitmemorial_goldenoutfit_header"),
                        {{QT_TRID_NOOP("outfitmemorial_goldenoutfit_fulloutfit"),
                          &m_Data.m_FullGoldenOutfitOwners,
                          {grouped(m_Data.m_FullGoldenOutfitCost)}},
                         {QT_TRID_NOOP("outfitmemorial_goldenoutfit_oneaddonoutfit"),
                          &m_Data.m_OneAddonGoldenOutfitOwners,
                          {grouped(m_Data.m_OneAddonGoldenOutfitCost)}},
                         {QT_TRID_NOOP("outfitmemorial_goldenoutfit_baseoutfit"),
                          &m_Data.m_BaseGoldenOutfitOwners,
                          {grouped(m_Data.m_BaseGoldenOutfitCost)}}});
}

QString TOutfitMemorialDialogController::tokenOutfitText() const
{
    return memorialText(
        QT_TRID_NOOP("outfitmemorial_tokenoutfit_noowner"), QT_TRID_NOOP("outfitmemorial_tokenoutfit_header"),
        {{QT_TRID_NOOP("outfitmemorial_tokenoutfit_fulloutfit"),
          &m_Data.m_FullTokenOutfitOwners,
          {grouped(m_Data.m_FullTokenOutfitSilverTokens), grouped(m_Data.m_FullTokenOutfitGoldTokens)}},
         {QT_TRID_NOOP("outfitmemorial_tokenoutfit_oneaddonoutfit"),
          &m_Data.m_OneAddonTokenOutfitOwners,
          {grouped(m_Data.m_OneAddonTokenOutfitSilverTokens), grouped(m_Data.m_OneAddonTokenOutfitGoldTokens)}},
         {QT_TRID_NOOP("outfitmemorial_tokenoutfit_baseoutfit"),
          &m_Data.m_BaseTokenOutfitOwners,
          {grouped(m_Data.m_BaseTokenOutfitSilverTokens), grouped(m_Data.m_BaseTokenOutfitGoldTokens)}}});
}

void TOutfitMemorialDialogController::requestClose()
{
    close();
}

void TOutfitMemorialDialogController::showOutfitMemorialDialog(game::TOutfitMemorialData OutfitMemorialData)
{
    ::shared::runLoggingExceptions(lcStoreDialogs, "an outfit memorial", [&] {
        // An open dialog is closed before m_Data changes. Its constant properties would not be
        // read again, so new data needs a new item, created after the assignment.
        close();
        m_Data = std::move(OutfitMemorialData);
        createQmlObject();
        show();
    });
}

} // namespace orvan::gamewindow
