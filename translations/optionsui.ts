<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Ids of src/optionsui: the options dialog, its hotkeys page and the about dialog. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="aboutdialog_clientype_regular"><translation>Orvan Client</translation></message>
<message id="aboutdialog_windows"><translation>Windows</translation></message>
<message id="aboutdialog_macosx"><translation>macOS</translation></message>
<message id="aboutdialog_linux"><translation>Linux</translation></message>
<message id="aboutdialog_licenses"><translation>Licences of the libraries used</translation></message>
<message id="configbackup_options_not_saved"><translation>The options could not be saved, so no backup was written.</translation></message>
<message id="graphics_setting_requires_restart_caption"><translation>Restart needed</translation></message>
<message id="graphics_setting_requires_restart_text"><translation>The changed graphics settings take effect after the client is restarted.</translation></message>
<message id="howtoruleviolationreport_caption"><translation>Reporting rule violations</translation></message>
<message id="howtoruleviolationreport_text"><translation>To report a rule violation, open the context menu on the offending player or on a chat line and choose &quot;Report Rule Violation&quot;.</translation></message>
<message id="optionsmenu_action_buttons_hotkeys"><translation>Action Button Hotkeys</translation></message>
<message id="optionsmenu_confirm_options_import_caption"><translation>Import settings</translation></message>
<message id="optionsmenu_confirm_options_import_text"><translation>Importing replaces your current settings with those of the backup. Continue?</translation></message>
<message id="optionsmenu_default_hotkeys"><translation>Default Hotkeys</translation></message>
<message id="optionsmenu_file_export_error_caption"><translation>Export failed</translation></message>
<message id="optionsmenu_file_export_success_caption"><translation>Export finished</translation></message>
<message id="optionsmenu_file_export_success_text"><translation>The backup file was written.</translation></message>
<message id="optionsmenu_file_import_error_caption"><translation>Import failed</translation></message>
<message id="optionsmenu_file_import_info_caption"><translation>Import finished</translation></message>
<message id="optionsmenu_file_import_info_text"><translation>The settings were imported. The imported graphics settings take effect after the client is restarted.</translation></message>
<message id="optionsmenu_file_import_success_caption"><translation>Import finished</translation></message>
<message id="optionsmenu_file_import_success_text"><translation>The settings were imported.</translation></message>
<message id="optionsmenu_individual_hotkeys"><translation>Custom Hotkeys</translation></message>
<message id="optionsmenu_keys_for_rotation_no_key_warning"><translation>No modifier key is set for turning your character; you can only turn it by walking.</translation></message>
<message id="optionsmenu_reset_all_options"><translation>Reset all options</translation></message>
<message id="optionsmenu_reset_all_options_warning"><translation>All options except the hotkeys and the sound settings return to their defaults.</translation></message>
<message id="optionsmenu_reset_confirmation"><translation>Press OK to reset, then Apply or OK to keep the defaults.</translation></message>
<message id="optionsmenu_reset_current_page_caption"><translation>Reset page</translation></message>
<message id="optionsmenu_reset_current_page_warning"><translation>The options of this page return to their defaults.</translation></message>
<message id="optionsmenu_reset_hotkeys_page_warning"><translation>The hotkeys shown return to the defaults of the current set. This affects %1, %2 and %3 alike.</translation></message>
<message id="add_hokey_preset_caption"><translation>Add Hotkey Set</translation></message>
<message id="copy_hokey_preset_caption"><translation>Copy Hotkey Set</translation></message>
<message id="delete_hokey_caption"><translation>Remove Hotkey Set</translation></message>
<message id="delete_hokey_text"><translation>Do you really want to remove the hotkey set &quot;%1&quot;?</translation></message>
<message id="new_hokey_preset_name"><translation>Name of the new hotkey set:</translation></message>
<message id="rename_hokey_preset_caption"><translation>Rename Hotkey Set</translation></message>
<message id="rename_hokey_preset_text"><translation>New name of the hotkey set:</translation></message>
</context>
</TS>
