<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Texts of the exiva options: the status line after a toggle and the dialog. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="exivaoptions_allow_VIPs"><translation>Allow characters on my VIP list</translation></message>
<message id="exivaoptions_allow_characterr_whitelist"><translation>Allow characters on the character whitelist</translation></message>
<message id="exivaoptions_allow_everyone"><translation>Allow everyone to locate me</translation></message>
<message id="exivaoptions_allow_guild"><translation>Allow members of my guild</translation></message>
<message id="exivaoptions_allow_guild_war_info"><translation>Members of guilds at war with your guild can always locate you.</translation></message>
<message id="exivaoptions_allow_guild_whitelist"><translation>Allow members of the guilds on the guild whitelist</translation></message>
<message id="exivaoptions_allow_party"><translation>Allow members of my party</translation></message>
<message id="exivaoptions_allow_selected_groups"><translation>Allow only the selected groups to locate me</translation></message>
<message id="exivaoptions_caption"><translation>Exiva Options</translation></message>
<message id="exivaoptions_character_whitelist_caption"><translation>Character whitelist:</translation></message>
<message id="exivaoptions_guild_whitelist_caption"><translation>Guild whitelist:</translation></message>
<message id="exivaoptions_only_optional_pvp_caption"><translation>Exiva Options</translation></message>
<message id="exivaoptions_only_optional_pvp_text"><translation>Exiva options can only be set on worlds with optional PvP.</translation></message>
<message id="exivaoptions_toggle_allow_everyone_to_false"><translation>Only the selected groups may locate you now.</translation></message>
<message id="exivaoptions_toggle_allow_everyone_to_true"><translation>Everyone may locate you now.</translation></message>
</context>
</TS>
