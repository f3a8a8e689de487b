// The container parts of a session: the generic handler opens a container in
// a new window under the lowest id the session's container storage leaves
// free, and the container handlers reach the router.
#include "testsession.h"

#include "container/containerstorage.h"
#include "gameactionhandlers/genericgameactionhandler.h"
#include "input/gameactioncontext.h"
#include "input/gameactionrouter.h"
#include "input/objectgameactions.h"
#include "protobuf/protocol/gameclient_objects.pb.h"

#include <gtest/gtest.h>

namespace orvan::game {
namespace {

// Builds the smallest container the storage needs for this test: an id and a slot count, with the
// other fields left at their defaults.
std::shared_ptr<container::TContainer> openContainer(container::TContainerID id)
{
    container::TContainer::TFields fields;
    fields.m_ContainerId = id;
    fields.m_NumberOfSlots = 8;
    return std::make_shared<container::TContainer>(fields);
}

TEST(ContainersInTheSession, OpenInNewWindowTakesTheLowestFreeId)
{
    test::TSessionServices services;
    const auto pSession = services.makeSession();
    pSession->initialize(test::makeMetaInfo());
    const auto pContainers = pSession->getContainerStorage();
    ASSERT_TRUE(pContainers);
    // Ids 0, 1 and 3 leave a gap at 2, which tells the lowest free id apart from one past the
    // highest, which would be 4.
    for (container::TContainerID id : {0, 1, 3})
        pContainers->addContainer(openContainer(id));

    std::vector<std::uint32_t> targets;
    // Records the window id of each use request as it leaves the handler, so the test needs no
    // server to answer.
    QObject::connect(pSession->getGenericGameActionHandler().get(), &input::TGenericGameActionHandler::sendUseObject,
                     [&](const orvan::protobuf::protocol::GameclientMessageUseObject& message) {
                         targets.push_back(message.target_container_id());
                     });
    const auto open = [&] {
        pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
            std::make_shared<input::TGameActionOpenInNewWindow>(
                std::make_shared<input::TLocationContainerWithSlotGameActionContext>(0, 1),
                std::make_shared<input::TObjectApperanceTypeGameActionContext>(100)));
    };
    open();
    // Sending the request does not store a container, so the test adds number 2 itself, as a
    // server's answer would. With 0 to 3 taken, the next free id is 4.
    pContainers->addContainer(openContainer(2));
    open();
    EXPECT_EQ(targets, (std::vector<std::uint32_t>{2, 4}));
}

} // namespace
} // namespace orvan::game
