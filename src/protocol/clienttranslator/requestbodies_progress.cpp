// Prey and hunting tasks, exaltation forge and gem atelier, outfits and
// mounts, imbuing, daily rewards, hireling names and resources.
#include "protocol/clienttranslator/requestbodies.h"

#include "protocol/clienttranslator/requestbodywriter.h"

#include "protobuf/protocol/gameclient_progress.pb.h"
#include "protobuf/protocol/types_client_shared.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"

namespace orvan::protocol::requestbodies {

namespace pp = orvan::protobuf::protocol;

namespace {

// Four bytes in the fixed order head, torso, legs, detail. Outfit, mount and socket bodies share
// this block, so a change here alters all of them.
void writeColors(TRequestBodyWriter& out, const pp::OutfitColor& colors)
{
    out.u8(colors.head());
    out.u8(colors.torso());
    out.u8(colors.legs());
    out.u8(colors.detail());
}

// The part that fusion and transfer have in common; the caller has already written the action
// byte. The tier belongs to the first type id, and the second goes out without one. After the flag
// this is 2 + 1 + 2 = 5 bytes.
void writeForgeObjects(TRequestBodyWriter& out, const pp::GameclientMessageExaltationAction& body)
{
    out.boolean(body.convergence());
    out.u16(body.type_id());
    out.u8(body.tier());
    out.u16(body.second_type_id());
}

} // namespace

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessagePreyHuntingTaskAction& body)
{
    out.u8(body.slot());
    out.u8(body.action());
    // Only starting a task has a payload. For other actions the body ends here, and the amount
    // flag and race id are left out even when the message holds them.
    if (body.action() == pp::PREY_HUNTING_TASK_START_TASK) {
        out.boolean(body.big_amount());
        out.u16(body.race_id());
    }
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageExaltationAction& body)
{
    out.u8(body.action());
    switch (body.action()) {
    case pp::EXALTATION_ACTION_FUSE:
        writeForgeObjects(out, body);
        // A convergence fusion ends after the shared block. That block begins with the convergence
        // flag, which tells the reader whether these two flags follow, so flag and condition must
        // stay in step.
        if (!body.convergence()) {
            out.boolean(body.success_chance_increased());
            out.boolean(body.tier_loss_improved());
        }
        break;
    case pp::EXALTATION_ACTION_TRANSFER:
        writeForgeObjects(out, body);
        break;
    case pp::EXALTATION_ACTION_CREATE_SLIVERS:
    case pp::EXALTATION_ACTION_CREATE_CORE:
    case pp::EXALTATION_ACTION_INCREASE_DUST_LIMIT:
        break;
    }
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageOpenExaltationHistory& body)
{
    out.u16(body.page());
    out.u8(body.entries_per_page());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageGetOutfit& body)
{
    out.u8(body.mode());
    // The mode fixes the tail: a try request is 1 + 2 = 3 bytes long, one for a hireling 1 + 4 =
    // 5, and one for the player just the mode byte.
    switch (body.mode()) {
    case pp::GETOUTFIT_TRY_PLAYER_OUTFIT_MOUNT:
    case pp::GETOUTFIT_TRY_HIRELING_OUTFIT:
        out.u16(body.look_type());
        break;
    case pp::GETOUTFIT_SELECT_FOR_HIRELING:
        out.u32(body.hireling_id());
        break;
    case pp::GETOUTFIT_SELECT_FOR_PLAYER:
        break;
    }
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageSetOutfit& body)
{
    // Mode, outfit id, colours and addons form a head of 1 + 2 + 4 + 1 = 8 bytes that is the same
    // for each mode. The mode then decides what follows.
    out.u8(body.mode());
    out.u16(body.outfit().outfit_id());
    writeColors(out, body.outfit().colors());
    out.u8(body.outfit().addons());
    switch (body.mode()) {
    case pp::SETOUTFIT_PLAYER: {
        // If the message has no mount and summon part, protobuf returns a default instance, so the
        // fields are still written and keep their places.
        const auto& mount = body.mount_and_summon();
        out.u16(mount.mount_id());
        writeColors(out, mount.mount_colors());
        out.boolean(mount.mount_character());
        out.u16(mount.summon_id());
        out.boolean(mount.random_mount());
        break;
    }
    case pp::SETOUTFIT_HIRELING:
        out.u32(body.hireling_id());
        break;
    case pp::SETOUTFIT_SHOW_OFF_SOCKET: {
        const auto& socket = body.show_off_socket();
        // The stack position is taken from the message as it stands. objectReference does not fit
        // here, because it derives that byte from an object position.
        out.coordinate(socket.target().coordinate());
        out.u16(socket.target().type_id());
        out.u8(socket.target().stack_position());
        out.u16(socket.mount_id());
        writeColors(out, socket.mount_colors());
        out.u8(socket.direction());
        out.u8(socket.show_socket() ? 1 : 0);
        break;
    }
    }
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageMount& body)
{
    out.boolean(body.mounted());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageApplyImbuement& body)
{
    out.u8(body.slot());
    out.u32(body.imbuement_id());
    out.boolean(body.use_protection_charm());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageApplyClearingCharm& body)
{
    out.u8(body.slot());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageCollectDailyReward& body)
{
    out.boolean(body.using_reward_shrine());
    out.u8(static_cast<quint64>(body.objects_size()));
    for (const auto& object : body.objects()) {
        out.u16(object.object().type_id());
        out.u8(object.count());
    }
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageGemAtelier& body)
{
    out.u8(body.action());
    switch (body.action()) {
    case pp::GEM_ATELIER_PLAYER_ACTION_DESTROY:
    case pp::GEM_ATELIER_PLAYER_ACTION_SWITCH_GEM_AFFINITY:
    case pp::GEM_ATELIER_PLAYER_ACTION_TOGGLE_GEM_LOCK:
        out.u8(body.gem_id());
        break;
    // The byte after the action is a quality here and a gem id in the cases above, so its meaning
    // depends on the action.
    case pp::GEM_ATELIER_PLAYER_ACTION_REVEAL:
        out.u8(body.quality());
        break;
    }
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessagePreyAction& body)
{
    out.u8(body.slot());
    out.u8(body.action());
    // The action fixes the width of the tail. Picking from the list makes a body of three bytes,
    // picking from the bestiary one of four because a race id takes 16 bits, and a reroll stays at
    // two.
    switch (body.action()) {
    case pp::PREY_SELECT_MONSTER_FROM_LIST:
        out.u8(body.list_index());
        break;
    case pp::PREY_SELECT_BESTIARY_MONSTER:
        out.u16(body.race_id());
        break;
    case pp::PREY_SET_AUTO_PREY_EXTEND_TYPE:
        out.u8(body.auto_extend());
        break;
    case pp::PREY_LIST_REROLL:
    case pp::PREY_BONUS_REROLL:
    case pp::PREY_FREEZE_AND_SHOW_BESTIARY_MONSTER:
        break;
    }
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageSetHirelingName& body)
{
    out.text(body.name());
    out.u32(body.creature_id());
    out.u32(body.object_id());
}

void writeBody(TRequestBodyWriter& out, const pp::GameclientMessageRequestResourceBalance& body)
{
    out.u8(body.resource());
}

} // namespace orvan::protocol::requestbodies
