<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Texts of the shared number, duration and game-data helpers. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="%1 %2"><translation>%1 %2</translation></message>
<message id="druid"><translation>Druid</translation></message>
<message id="druid_promoted"><translation>Elder Druid</translation></message>
<message id="knight"><translation>Knight</translation></message>
<message id="knight_promoted"><translation>Elite Knight</translation></message>
<message id="none"><translation>None</translation></message>
<message id="paladin"><translation>Paladin</translation></message>
<message id="paladin_promoted"><translation>Royal Paladin</translation></message>
<message id="prey_list_reroll_is_free"><translation>Free</translation></message>
<message id="prey_list_reroll_is_free_short"><translation>Free</translation></message>
<message id="sorcerer"><translation>Sorcerer</translation></message>
<message id="sorcerer_promoted"><translation>Master Sorcerer</translation></message>
<message id="spell_attack"><translation>Attack</translation></message>
<message id="spell_healing"><translation>Healing</translation></message>
<message id="spell_support"><translation>Support</translation></message>
<message id="spellcooldown_spell_bursts_of_nature"><translation>Bursts of Nature</translation></message>
<message id="spellcooldown_spell_conjure"><translation>Conjure</translation></message>
<message id="spellcooldown_spell_crippling"><translation>Crippling</translation></message>
<message id="spellcooldown_spell_focus"><translation>Focus</translation></message>
<message id="spellcooldown_spell_great_beams"><translation>Great Beams</translation></message>
<message id="spellcooldown_spell_special"><translation>Special</translation></message>
<message id="spellcooldown_spell_ultimate_strikes"><translation>Ultimate Strikes</translation></message>
<message id="time_days_hours_and_minutes_short"><translation>%1d %2h %3min</translation></message>
<message id="time_hour_short"><translation>%1h</translation></message>
<message id="time_hours_and_minutes"><translation>%1 hours %2 minutes</translation></message>
<message id="time_hours_and_minutes_short"><translation>%1h %2min</translation></message>
<message id="time_less_than_one_minute"><translation>less than a minute</translation></message>
<message id="time_less_than_one_minute_short"><translation>&lt; 1 min</translation></message>
<message id="time_minutes"><translation>%1 minutes</translation></message>
<message id="time_minutes_and_seconds_short"><translation>%1min %2s</translation></message>
<message id="time_minutes_short"><translation>%1min</translation></message>
<message id="time_second"><translation>%1 second</translation></message>
<message id="time_second_short"><translation>%1s</translation></message>
<message id="time_seconds_plural"><translation>%1 seconds</translation></message>
<message id="web_request_receiver_closed_during_upload"><translation>The receiver closed the connection before the upload ended.</translation></message>
<message id="web_request_reply_too_large"><translation>The server's reply is too large.</translation></message>
<message id="web_request_timed_out"><translation>The server did not respond in time.</translation></message>
<message id="world_pvp_hardcore"><translation>Hardcore PvP</translation></message>
<message id="world_pvp_open"><translation>Open PvP</translation></message>
<message id="world_pvp_optional"><translation>Optional PvP</translation></message>
<message id="world_pvp_retro_hardcore"><translation>Retro Hardcore PvP</translation></message>
<message id="world_pvp_retro_open"><translation>Retro Open PvP</translation></message>
<message id="inventory_store_inbox_filtername_all"><translation>All</translation></message>
<message id="inventory_store_inbox_filtername_others"><translation>Others</translation></message>
</context>
</TS>
