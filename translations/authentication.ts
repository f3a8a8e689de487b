<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Texts of the login and the account creation: refused service addresses, the account-creation dialog, the character list, the post-login notices and the two-factor prompts. -->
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
<message id="create_account_dialog_google_recaptcha_text"><translation>This page is protected by a challenge check of the account service.</translation></message>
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
<message id="create_account_dialog_filter_all"><translation>All</translation></message>
<message id="create_account_dialog_show_passwords"><translation>Show the passwords</translation></message>
<message id="create_account_dialog_start_playing"><translation>Start Playing</translation></message>
<message id="create_account_dialog_suggest_name"><translation>Suggest</translation></message>
<message id="create_account_dialog_terms_and_services_which_is_long_text"><translation>I agree to the &lt;a href="https://www.orvan.example/rules"&gt;rules&lt;/a&gt; and the &lt;a href="https://www.orvan.example/terms"&gt;terms of service&lt;/a&gt;.</translation></message>
<message id="email_address_gui_help_text"><translation>Enter an e-mail address that is not in use yet.</translation></message>
<message id="create_account_dialog_email_malformed"><translation>This is not an e-mail address. Enter one like name@example.com.</translation></message>
<message id="continue"><translation>Continue</translation></message>
<message id="ask_later"><translation>Ask later</translation></message>
<message id="Don't show again"><translation>Don't show again</translation></message>
<message id="returner_reward_notification_caption"><translation>Welcome Back</translation></message>
<message id="returner_reward_notification_text"><translation>Welcome back! A returner reward is waiting for you. Log in with one of your characters to claim it.</translation></message>
<message id="chartrade_duepayment_caption"><translation>Character Trade Payments Due</translation></message>
<message id="chartrade_duepayment_info"><translation>Payments for characters you bought on the character trade are due. Please pay them on the website before their due dates.</translation></message>
<message id="chartrade_duepayment_entry"><translation>%1: %2 coins, due %3</translation></message>
<message id="chartrade_duepayment_donotremindagain"><translation>Do not remind me again today</translation></message>
<message id="survey_invitation_caption"><translation>Survey Invitation</translation></message>
<message id="access_survey_from_website_until"><translation>You can also reach the survey from the website until %1.</translation></message>
<message id="take_survey_now"><translation>Would you like to take the survey now?</translation></message>
<message id="request_two_factor_token_caption"><translation>Two-Factor Authentication</translation></message>
<message id="request_two_factor_token_text"><translation>Enter the token your authenticator app shows for this account.</translation></message>
<message id="request_two_factor_email_code_caption"><translation>Login Code</translation></message>
<message id="request_two_factor_email_code_text"><translation>A login code has been sent to your e-mail address. Enter it here.</translation></message>
<message id="request_two_factor_email_code_request_new_code_button_text"><translation>Request new code</translation></message>
<message id="request_two_factor_email_code_request_new_code_button_tooltip"><translation>Send a new login code to your e-mail address</translation></message>
<message id="request_two_factor_email_code_new_request_reply_success"><translation>A new login code has been sent to your e-mail address.</translation></message>
<message id="request_two_factor_email_code_new_request_reply_fail"><translation>No new login code could be sent. Please try again later.</translation></message>
<message id="request_two_factor_email_code_new_request_reply_too_many_requests"><translation>You have requested too many login codes. Use the last code you received.</translation></message>
<message id="request_two_factor_email_code_new_request_reply_already_requested_recently"><translation>A login code was sent a moment ago. Please check your e-mail before asking again.</translation></message>
<message id="characterselection_caption"><translation>Select Character</translation></message>
<message id="characterselection_column_character"><translation>Character</translation></message>
<message id="characterselection_column_world"><translation>World</translation></message>
<message id="characterselection_experimental_world"><translation>experimental</translation></message>
<message id="characterselection_status_frozen"><translation>Frozen Account</translation></message>
<message id="characterselection_status_suspended"><translation>Suspended Account</translation></message>
<message id="characterselection_status_free"><translation>Free Account</translation></message>
<message id="characterselection_status_free_premium"><translation>Free Premium Account</translation></message>
<message id="characterselection_status_premium"><translation>Premium Account</translation></message>
<message id="characterselection_status_premiumtime"><translation>%1 day left</translation></message>
<message id="characterselection_status_premiumtime_plural"><translation>%1 days left</translation></message>
<message id="characterselection_accountstatus_caption"><translation>Account Status:</translation></message>
<message id="characterselection_premium_benefits_caption"><translation>Premium benefits you are missing:</translation></message>
<message id="characterselection_premium_many_more"><translation>and many more</translation></message>
<message id="recovery_setup_not_complete_message"><translation>Your account recovery has not been set up yet.</translation></message>
<message id="manage_account"><translation>Manage Account</translation></message>
<message id="characterselection_show_hidden_characters"><translation>Show hidden characters</translation></message>
<message id="characterselection_show_outfits"><translation>Show outfits</translation></message>
<message id="characterselection_pin_tooltip"><translation>Pin this character to the top of the list</translation></message>
<message id="characterselection_unpin_tooltip"><translation>Unpin this character</translation></message>
<message id="characterselection_dailyreward_ready_tooltip"><translation>✦ The daily reward is ready to collect</translation></message>
<message id="characterselection_dailyreward_collected_tooltip"><translation>✓ The daily reward was collected today</translation></message>
<message id="characterselection_hidden_tooltip"><translation>◌ This character is marked as hidden</translation></message>
<message id="game_login_not_sent_block_too_long"><translation>The login cannot be sent: the character name and session data are %1 bytes too long for the login block.</translation></message>
<message id="game_login_not_sent_unreadable_characters"><translation>The login cannot be sent: the character name or session data hold characters the game server cannot read.</translation></message>
</context>
</TS>
