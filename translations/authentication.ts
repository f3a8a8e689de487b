<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Texts of the login and the account creation: refused service addresses and the account-creation dialog. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="web_service_address_missing"><translation>No service address is configured ("%1" in group "URLS").</translation></message>
<message id="web_service_address_invalid"><translation>The service address is not a valid web address.</translation></message>
<message id="web_service_address_unprotected"><translation>The service address must use https; the password is never sent unprotected.</translation></message>
<message id="create_account_dialog_error_invalid_reply"><translation>The account service sent an answer that cannot be read.</translation></message>
<message id="create_account_dialog_error_account_creation_disabled"><translation>Account creation is not available at the moment. Please try again later.</translation></message>
<message id="create_account_dialog_optional_pvp_help"><translation>Players can only fight each other when both agree to it.</translation></message>
<message id="create_account_dialog_open_pvp_help"><translation>Players can attack each other, with penalties for unjustified kills.</translation></message>
<message id="create_account_dialog_hardcore_pvp_help"><translation>Players can attack each other without any penalties.</translation></message>
<message id="create_account_dialog_retro_open_pvp_help"><translation>Open PvP with the rules of earlier times.</translation></message>
<message id="create_account_dialog_retro_hardcore_pvp_help"><translation>Hardcore PvP with the rules of earlier times.</translation></message>
<message id="create_account_dialog_password_strength_0"><translation>very weak</translation></message>
<message id="create_account_dialog_password_strength_1"><translation>very weak</translation></message>
<message id="create_account_dialog_password_strength_2"><translation>weak</translation></message>
<message id="create_account_dialog_password_strength_3"><translation>medium</translation></message>
<message id="create_account_dialog_password_strength_4"><translation>strong</translation></message>
<message id="create_account_dialog_password_strength_5"><translation>very strong</translation></message>
<message id="caps_lock_warning"><translation>Caps Lock is on.</translation></message>
<message id="create_account_dialog_already_registered"><translation>Already registered</translation></message>
<message id="create_account_dialog_caption"><translation>Create Account</translation></message>
<message id="create_account_dialog_challenge_notice"><translation>This page is protected by a challenge check of the account service.</translation></message>
<message id="create_account_dialog_character_name"><translation>Character name</translation></message>
<message id="create_account_dialog_choose_world"><translation>Choose world</translation></message>
<message id="create_account_dialog_email"><translation>E-mail address</translation></message>
<message id="create_account_dialog_female"><translation>female</translation></message>
<message id="create_account_dialog_male"><translation>male</translation></message>
<message id="create_account_dialog_name_invalid"><translation>This name cannot be used.</translation></message>
<message id="create_account_dialog_name_taken"><translation>This name is already taken.</translation></message>
<message id="create_account_dialog_password"><translation>Password (twice)</translation></message>
<message id="create_account_dialog_password_criterion_haslowercase"><translation>contain a lower-case letter</translation></message>
<message id="create_account_dialog_password_criterion_hasnumber"><translation>contain a digit</translation></message>
<message id="create_account_dialog_password_criterion_hasuppercase"><translation>contain an upper-case letter</translation></message>
<message id="create_account_dialog_password_criterion_invalidcharacters"><translation>contain only letters, digits and the usual special characters</translation></message>
<message id="create_account_dialog_password_criterion_passwordlength"><translation>have 10 to 29 characters</translation></message>
<message id="create_account_dialog_password_rules"><translation>The password must:</translation></message>
<message id="create_account_dialog_passwords_differ_warning"><translation>The passwords differ.</translation></message>
<message id="create_account_dialog_reset_button_label"><translation>Reset</translation></message>
<message id="create_account_dialog_show_passwords"><translation>Show the passwords</translation></message>
<message id="create_account_dialog_start_playing"><translation>Start Playing</translation></message>
<message id="create_account_dialog_suggest_name"><translation>Suggest</translation></message>
<message id="create_account_dialog_terms_and_services"><translation>I agree to the rules and the terms of service.</translation></message>
<message id="email_address_gui_help_text"><translation>Enter an e-mail address that is not in use yet.</translation></message>
</context>
</TS>
