<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Ids of the static game data's lookups. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="monsters_unknown_name"><translation>Unknown Creature</translation></message>
</context>
</TS>
