<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Ids of the game state: damage types. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="damagetype_physical"><translation>Physical</translation></message>
<message id="damagetype_fire"><translation>Fire</translation></message>
<message id="damagetype_earth"><translation>Earth</translation></message>
<message id="damagetype_energy"><translation>Energy</translation></message>
<message id="damagetype_ice"><translation>Ice</translation></message>
<message id="damagetype_holy"><translation>Holy</translation></message>
<message id="damagetype_death"><translation>Death</translation></message>
<message id="damagetype_healing"><translation>Healing</translation></message>
<message id="damagetype_drowning"><translation>Drowning</translation></message>
<message id="damagetype_lifeleech"><translation>Life Leech</translation></message>
<message id="damagetype_manadrain"><translation>Mana Drain</translation></message>
<message id="damagetype_agony"><translation>Agony</translation></message>
</context>
</TS>
