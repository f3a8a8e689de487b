<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Ids of src/tutorial: the text hints that the tutorial's hints documents name. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="tutorial_hint_walk"><translation>Click this field to walk there.</translation></message>
<message id="tutorial_hint_greet"><translation>Click the &lt;b&gt;NPC&lt;/b&gt; to greet it.</translation></message>
<message id="tutorial_hint_drag"><translation>Drag this object with the left mouse button held down …</translation></message>
<message id="tutorial_hint_drop"><translation>… and drop it here.</translation></message>
</context>
</TS>
