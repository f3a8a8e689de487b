<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Ids of the login flow's waiting and error messages. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="loginwait_caption"><translation>Connecting</translation></message>
<message id="loginwait_text"><translation>Logging in to your account. Please wait.</translation></message>
<message id="loginerror_caption"><translation>Login Failed</translation></message>
<message id="login_failed_error_message"><translation>The login service gave an answer that could not be read. Please try again later.</translation></message>
<message id="login_wait_please_wait"><translation>Please Wait</translation></message>
<message id="gamefiles_wait_text"><translation>The game files are still loading. You will be logged in as soon as they are ready.</translation></message>
</context>
</TS>
