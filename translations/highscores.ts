<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Texts of the highscores dialog. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="highscores_own_character_not_in_selection"><translation>Your character is not in the selected highscore list.</translation></message>
<message id="highscores_refreshtext"><translation>Last updated %1 ago</translation></message>
<message id="highscores_world_pvp_hardcore"><translation>Hardcore PvP</translation></message>
<message id="highscores_world_pvp_open"><translation>Open PvP</translation></message>
<message id="highscores_world_pvp_optional"><translation>Optional PvP</translation></message>
<message id="highscores_world_pvp_retro_hardcore"><translation>Retro Hardcore PvP</translation></message>
<message id="highscores_world_pvp_retro_open"><translation>Retro Open PvP</translation></message>
<message id="highscores_worlds_all"><translation>All Worlds</translation></message>
</context>
</TS>
