<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Texts of the highscores dialog. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="highscores_character_column_title"><translation>Character</translation></message>
<message id="highscores_dialog_caption"><translation>Highscores</translation></message>
<message id="highscores_level_column_title"><translation>Level</translation></message>
<message id="highscores_loyaltytitle_column_title"><translation>Title</translation></message>
<message id="highscores_no_data"><translation>The highscores are not available at the moment. Please try again later.</translation></message>
<message id="highscores_own_character_not_in_selection"><translation>Your character is not in the selected highscore list.</translation></message>
<message id="highscores_page_caption"><translation>Filter</translation></message>
<message id="highscores_rank_column_title"><translation>Rank</translation></message>
<message id="highscores_refreshtext"><translation>Last updated %1 ago</translation></message>
<message id="highscores_score_column_title_level"><translation>Level</translation></message>
<message id="highscores_score_column_title_points"><translation>Points</translation></message>
<message id="highscores_score_column_title_score"><translation>Score</translation></message>
<message id="highscores_selectcategory_caption"><translation>Category</translation></message>
<message id="highscores_selectvocation_caption"><translation>Vocation</translation></message>
<message id="highscores_selectworld_caption"><translation>World</translation></message>
<message id="highscores_selectworldtype_caption"><translation>World Types</translation></message>
<message id="highscores_showme_button_title"><translation>Show My Place</translation></message>
<message id="highscores_submit_button"><translation>Submit</translation></message>
<message id="highscores_vocation_column_title"><translation>Vocation</translation></message>
<message id="highscores_world_column_title"><translation>World</translation></message>
<message id="highscores_world_pvp_hardcore"><translation>Hardcore PvP</translation></message>
<message id="highscores_world_pvp_open"><translation>Open PvP</translation></message>
<message id="highscores_world_pvp_optional"><translation>Optional PvP</translation></message>
<message id="highscores_world_pvp_retro_hardcore"><translation>Retro Hardcore PvP</translation></message>
<message id="highscores_world_pvp_retro_open"><translation>Retro Open PvP</translation></message>
<message id="highscores_worlds_all"><translation>All Worlds</translation></message>
<message id="error"><translation>Error</translation></message>
</context>
</TS>
