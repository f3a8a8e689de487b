<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Ids of src/client. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="windows_32bit_warning"><translation>This computer runs a 32-bit edition of Windows (%1). Later versions of the client will need a 64-bit system.</translation></message>
<message id="windows_old_version_warning"><translation>This computer runs Windows %1. Later versions of the client will need Windows 10 or newer.</translation></message>
<message id="startscreen_client_title_regular"><translation>Orvan</translation></message>
<message id="launcher_start_failed"><translation>The launcher could not be started. Please start it yourself to repair the client.</translation></message>
<message id="launcher_start_pointless_due_to_files_uptodate"><translation>The client files are damaged although the launcher has just checked them. Please restart the client; if that does not help, reinstall it.</translation></message>
<message id="asset_file_damaged_place_asset_set_again"><translation>The asset file "%1" is damaged. Please place the asset set again.</translation></message>
<message id="asset_file_corrupted_please_restart"><translation>A client file is damaged. Please restart the client to repair it.</translation></message>
<message id="connecting_caption"><translation>Connecting</translation></message>
<message id="connecting_description"><translation>Connecting to the game world. Please wait.</translation></message>
<message id="login_advice_dialog_caption"><translation>Advice</translation></message>
<message id="create_account_unavailable_as_root"><translation>Accounts cannot be created in the client while it runs as the administrator (root). Start the client as a normal user to create an account here, or create it on the game website.</translation></message>
<message id="quit_game_logout_warning"><translation>A game is running. Do you want to log out and return to the character list, or exit the client?</translation></message>
<message id="quit_game_end_tutorial_warning"><translation>Do you really want to leave the tutorial and exit the client?</translation></message>
<message id="quit_game_exit_button"><translation>Exit</translation></message>
<message id="quit_game_logout_button"><translation>Logout</translation></message>
<message id="configuration_invalid_caption"><translation>Invalid Configuration</translation></message>
<message id="configuration_invalid"><translation>The stored client options could not be read, so the default options are in use. Please check your settings in the options menu.</translation></message>
</context>
</TS>
