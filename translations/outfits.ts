<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Texts of the customise-character dialog: modes, options, lists, presets and the clipboard. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="outfit_preset_rename_dialog_caption"><translation>Rename Preset</translation></message>
</context>
</TS>
