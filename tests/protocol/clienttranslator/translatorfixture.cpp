#include "translatorfixture.h"

#include <QLoggingCategory>

namespace orvan::protocol::testing {

namespace {

QStringList g_Warnings;
QtMessageHandler g_PreviousHandler = nullptr;

void collectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && context.category &&
        QLatin1String(context.category) == "orvan.protocol.clienttranslator")
        g_Warnings.append(message);
    else if (g_PreviousHandler)
        g_PreviousHandler(type, context, message);
}

} // namespace

TTranslatorWarnings::TTranslatorWarnings()
{
    g_Warnings.clear();
    g_PreviousHandler = qInstallMessageHandler(collectWarnings);
}

TTranslatorWarnings::~TTranslatorWarnings()
{
    qInstallMessageHandler(g_PreviousHandler);
}

QStringList TTranslatorWarnings::messages() const
{
    return g_Warnings;
}

ClientTranslatorTest::ClientTranslatorTest()
{
    m_pRsaHelper->setPublicKey(m_Key.modulus);
    auto pWriter = std::make_shared<orvan::shared::TIODeviceWriter>(QDataStream::LittleEndian, m_pBuffer);
    pWriter->open(QIODevice::ReadWrite);
    const orvan::appearances::TSpecialAppearancesForProtocolParsing categories({}, {}, {}, {}, {UpgradeableTypeId}, {},
                                                                               {}, {}, {});
    m_pTranslator = std::make_shared<TProtobufClientMessageTranslator>(
        std::make_shared<TProtobufObjectPositionHelper>(), categories, std::make_shared<TProtocolWriter>(pWriter),
        m_pRsaHelper);
}

QByteArray ClientTranslatorTest::translate(const pp::GameclientMessage& envelope)
{
    const qint64 start = m_pBuffer->pos();
    m_pTranslator->translate(std::make_shared<pp::GameclientMessage>(envelope));
    return m_pBuffer->data().mid(static_cast<int>(start));
}

QByteArray ClientTranslatorTest::translate(const std::function<void(pp::GameclientMessage&)>& build)
{
    pp::GameclientMessage envelope;
    build(envelope);
    return translate(envelope);
}

void setMapPosition(pp::ObjectPosition* position, quint32 x, quint32 y, quint32 z, std::optional<quint32> stack)
{
    auto* worldmap = position->mutable_worldmap();
    setCoordinate(worldmap->mutable_coordinate(), x, y, z);
    if (stack)
        worldmap->set_stack_position(*stack);
}

void setContainerSlot(pp::ObjectPosition* position, quint32 containerId, quint32 slot)
{
    position->mutable_container()->set_container_id(containerId);
    position->mutable_container()->set_slot_index(slot);
}

void setIdentifier(pp::ObjectIdentifier* object, quint32 typeId, std::optional<quint32> detail)
{
    object->set_type_id(typeId);
    if (detail)
        object->set_detail(*detail);
}

void setCoordinate(pp::Coordinate* coordinate, quint32 x, quint32 y, quint32 z)
{
    coordinate->set_x(x);
    coordinate->set_y(y);
    coordinate->set_z(z);
}

} // namespace orvan::protocol::testing
