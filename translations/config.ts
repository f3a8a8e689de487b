<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Ids of src/config. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="antialiasingmode_antialiasing"><translation>Antialiasing</translation></message>
<message id="antialiasingmode_none"><translation>None</translation></message>
<message id="antialiasingmode_retro"><translation>Retro</translation></message>
<message id="options_save_error"><translation>Orvan could not save your configuration:
%1</translation></message>
<message id="options_save_error_partly_read_file"><translation>&apos;%1&apos; could not be read whole and no copy of it could be kept, so it is left untouched.</translation></message>
<message id="options_save_error_unreadable_file"><translation>&apos;%1&apos; could not be read and could not be moved aside, so it is left untouched.</translation></message>
<message id="renderer_anglev1"><translation>ANGLE (legacy)</translation></message>
<message id="renderer_anglev2"><translation>ANGLE</translation></message>
<message id="renderer_auto"><translation>Automatic</translation></message>
<message id="renderer_opengl"><translation>OpenGL</translation></message>
<message id="renderer_opengl_emulator"><translation>OpenGL (software emulation)</translation></message>
<message id="renderer_software"><translation>Software</translation></message>
<message id="configbackup_unpack_failed"><translation>The backup file could not be unpacked. It is damaged, is no backup, or is too large.</translation></message>
<message id="configbackup_read_backup_failed"><translation>The backup file could not be read: %1</translation></message>
<message id="configbackup_create_directory_failed"><translation>A folder for the restored settings could not be created: %1</translation></message>
<message id="configbackup_write_file_failed"><translation>The restored file %1 could not be written: %2</translation></message>
<message id="configbackup_unsupported_format"><translation>The backup holds a damaged or unknown file. Nothing was restored.</translation></message>
<message id="optionsmenu_controlscheme_classic"><translation>Classic controls</translation></message>
<message id="optionsmenu_controlscheme_leftsmartclick"><translation>Left smart click</translation></message>
<message id="optionsmenu_controlscheme_legacy"><translation>Legacy controls</translation></message>
<message id="optionsmenu_engine_tooltip_auto"><translation>The client runs with %1 until it is restarted.</translation></message>
<message id="optionsmenu_engine_tooltip_disabled"><translation>Not available on this computer:</translation></message>
<message id="optionsmenu_engine_tooltip_help"><translation>Choose the renderer the client uses after its next start.</translation></message>
<message id="optionsmenu_lootscheme_left"><translation>Loot with left click</translation></message>
<message id="optionsmenu_lootscheme_right"><translation>Loot with right click</translation></message>
<message id="optionsmenu_lootscheme_shift_right"><translation>Loot with Shift and right click</translation></message>
<message id="colorizelootstyle_none"><translation>Off</translation></message>
<message id="colorizelootstyle_normal"><translation>Normal</translation></message>
<message id="colorizelootstyle_compact"><translation>Compact</translation></message>
<message id="optionsmenu_buttonbar_button_skills"><translation>Skills</translation></message>
<message id="optionsmenu_buttonbar_button_battle"><translation>Battle List</translation></message>
<message id="optionsmenu_buttonbar_button_party"><translation>Party List</translation></message>
<message id="optionsmenu_buttonbar_button_vip"><translation>VIP List</translation></message>
<message id="optionsmenu_buttonbar_button_spells"><translation>Spell List</translation></message>
<message id="optionsmenu_buttonbar_button_skill_wheel_dialog"><translation>Skill Wheel</translation></message>
<message id="optionsmenu_buttonbar_button_quests"><translation>Quest Log</translation></message>
<message id="optionsmenu_buttonbar_button_questtracker"><translation>Quest Tracker</translation></message>
<message id="optionsmenu_buttonbar_button_unjustified"><translation>Unjustified Points</translation></message>
<message id="optionsmenu_buttonbar_button_prey"><translation>Prey Dialog</translation></message>
<message id="optionsmenu_buttonbar_button_preywidget"><translation>Prey Widget</translation></message>
<message id="optionsmenu_buttonbar_button_dailyreward"><translation>Reward Wall</translation></message>
<message id="optionsmenu_buttonbar_button_analytics"><translation>Analytics Selector</translation></message>
<message id="optionsmenu_buttonbar_button_compendium"><translation>Compendium</translation></message>
<message id="optionsmenu_buttonbar_button_cyclopedia"><translation>Cyclopedia</translation></message>
<message id="optionsmenu_buttonbar_button_bosstiary_dialog"><translation>Bosstiary</translation></message>
<message id="optionsmenu_buttonbar_button_bossslots_dialog"><translation>Boss Slots</translation></message>
<message id="optionsmenu_buttonbar_button_bosstiarytracker"><translation>Bosstiary Tracker</translation></message>
<message id="optionsmenu_buttonbar_button_bestiarytracker"><translation>Bestiary Tracker</translation></message>
<message id="optionsmenu_buttonbar_button_imbuement_tracker_widget"><translation>Imbuement Tracker</translation></message>
<message id="optionsmenu_buttonbar_button_exaltation_forge_dialog"><translation>Exaltation Forge</translation></message>
<message id="optionsmenu_buttonbar_button_social"><translation>Social</translation></message>
<message id="optionsmenu_buttonbar_button_lenshelp"><translation>Lens Help</translation></message>
<message id="optionsmenu_buttonbar_button_highscores"><translation>Highscores</translation></message>
<message id="status"><translation>Status</translation></message>
<message id="level"><translation>Level</translation></message>
</context>
</TS>
