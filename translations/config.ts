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
</context>
</TS>
