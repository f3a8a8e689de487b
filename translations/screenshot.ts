<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Ids of the screenshots. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="screenshot_saved"><translation>Screenshot (%1) saved to %2</translation></message>
</context>
</TS>
