<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Ids that several areas use. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="dummy_unknown"><translation>Unknown</translation></message>
</context>
</TS>
