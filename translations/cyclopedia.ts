<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Ids of the cyclopedia and its map. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="area_value_tooltip"><translation>Donations to the areas</translation></message>
<message id="area_value_tooltip_no_values"><translation>No donations yet</translation></message>
</context>
</TS>
