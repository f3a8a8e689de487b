<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Ids of src/client. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="windows_32bit_warning"><translation>This computer runs a 32-bit edition of Windows (%1). Later versions of the client will need a 64-bit system.</translation></message>
<message id="windows_old_version_warning"><translation>This computer runs Windows %1. Later versions of the client will need Windows 10 or newer.</translation></message>
</context>
</TS>
