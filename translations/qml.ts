<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Ids that only the QML pages use: the start screen's labels. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="startscreen_email"><translation>E-mail address</translation></message>
<message id="startscreen_password"><translation>Password</translation></message>
<message id="startscreen_caps_lock_active"><translation>Caps Lock is on.</translation></message>
<message id="startscreen_remember_email"><translation>Remember e-mail address</translation></message>
<message id="startscreen_show_email"><translation>Show e-mail address</translation></message>
<message id="startscreen_login"><translation>Log in</translation></message>
<message id="startscreen_forgot_password"><translation>Forgot e-mail address or password?</translation></message>
<message id="startscreen_create_account"><translation>Create new account</translation></message>
<message id="startscreen_create_account_here"><translation>Create account in the client</translation></message>
<message id="startscreen_go_to_login"><translation>I already have an account</translation></message>
<message id="startscreen_options"><translation>Options</translation></message>
<message id="startscreen_calendar"><translation>Event calendar</translation></message>
<message id="startscreen_mute_anthem"><translation>Mute music</translation></message>
<message id="startscreen_unmute_anthem"><translation>Play music</translation></message>
<message id="startscreen_manage_clients"><translation>Manage clients</translation></message>
<message id="startscreen_quit"><translation>Exit</translation></message>
<message id="startscreen_product_page"><translation>Game website</translation></message>
<message id="startscreen_maker_page"><translation>Company website</translation></message>
<message id="startscreen_streams"><translation>Live streams</translation></message>
<message id="startscreen_videos"><translation>Videos</translation></message>
<message id="bugreport_caption"><translation>Report a Bug</translation></message>
<message id="bugreport_description"><translation>Please choose what kind of bug you found and describe it.</translation></message>
<message id="bugreport_not_allowed"><translation>You cannot send bug reports at the moment.</translation></message>
<message id="send"><translation>Send</translation></message>
<message id="next"><translation>Next</translation></message>
<message id="previous"><translation>Previous</translation></message>
<message id="report_violation_caption"><translation>Report %1</translation></message>
<message id="report_violation_type_bot"><translation>Bot</translation></message>
<message id="report_violation_type_statement"><translation>Statement</translation></message>
<message id="report_violation_type_text"><translation>Text</translation></message>
<message id="step_x_of_3"><translation>Step %1 of 3: %2</translation></message>
<message id="select_violated_rule"><translation>Select the rule that was violated.</translation></message>
<message id="add_details_character"><translation>Add details about %1.</translation></message>
<message id="add_details_statement"><translation>Add details about the statement.</translation></message>
<message id="add_details_text"><translation>Add details about the text.</translation></message>
<message id="verify_report"><translation>Check your %1 report.</translation></message>
<message id="select_reason"><translation>Please select a reason.</translation></message>
<message id="statement_caption"><translation>Statement:</translation></message>
<message id="text_caption"><translation>Text:</translation></message>
<message id="give_translation_caption"><translation>Translation (if the statement is not in English):</translation></message>
<message id="characters_left"><translation>%1 characters left</translation></message>
<message id="more_details_caption"><translation>Comment:</translation></message>
<message id="name_caption"><translation>Name:</translation></message>
<message id="reason_caption"><translation>Reason:</translation></message>
<message id="translation_caption"><translation>Translation:</translation></message>
<message id="comment_caption"><translation>Comment:</translation></message>
<message id="edit_phishing_warning"><translation>Be careful: this letter may try to trick you into giving away your account data.</translation></message>
<message id="edit_recently_traded_warning"><translation>This object was traded recently. Its text may not be from its current owner.</translation></message>
<message id="clear"><translation>Clear</translation></message>
<message id="edit_hotkey_caption"><translation>Edit Hotkey: %1</translation></message>
<message id="edit_hotkey_chatmode"><translation>Assignment for: %1</translation></message>
<message id="edit_hotkey_text"><translation>Press the key combination that triggers "%1".</translation></message>
<message id="hotkey_already_in_use_hardcoded"><translation>This key moves your character and cannot be assigned.</translation></message>
<message id="hotkey_already_in_use"><translation>This key combination is already assigned to another action.</translation></message>
<message id="only_single_keys_allowed"><translation>Only single keys without modifiers are allowed.</translation></message>
<message id="aboutdialog_caption"><translation>About</translation></message>
<message id="aboutdialog_clientversion"><translation>Client version %1</translation></message>
<message id="aboutdialog_copyright"><translation>Copyright %1</translation></message>
<message id="aboutdialog_allrightsreserved"><translation>All rights reserved.</translation></message>
<message id="aboutdialog_qt_attribution"><translation>This program uses the Qt toolkit.</translation></message>
<message id="aboutdialog_qt_license"><translation>Qt is used under the GNU Lesser General Public License, version 3.</translation></message>
<message id="aboutdialog_qt_source"><translation>The source code of Qt is available from the Qt project.</translation></message>
<message id="aboutdialog_website"><translation>Website:</translation></message>
<message id="show"><translation>Show</translation></message>
</context>
</TS>
