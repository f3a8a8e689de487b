<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Texts of the customise-character dialog: modes, options, lists, presets and the clipboard. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="addon_number"><translation>Add-on %1</translation></message>
<message id="change_appearance_caption"><translation>Change Appearance</translation></message>
<message id="character_info_caption"><translation>Character Information</translation></message>
<message id="configure_caption"><translation>Configure</translation></message>
<message id="configure_show_off_socket_caption"><translation>Configure Show-Off Socket</translation></message>
<message id="filter_outfits_caption"><translation>Filter</translation></message>
<message id="hireling_select_outfit_caption"><translation>Select Hireling Outfit</translation></message>
<message id="hireling_try_outfit_caption"><translation>Try Hireling Outfit</translation></message>
<message id="mount_caption"><translation>Mount</translation></message>
<message id="mount_selection"><translation>Mounts</translation></message>
<message id="movement_caption"><translation>Movement</translation></message>
<message id="new"><translation>New</translation></message>
<message id="only_mine_caption"><translation>Only mine</translation></message>
<message id="outfit_caption"><translation>Outfit</translation></message>
<message id="outfit_clipboard_copy_all"><translation>Copy
all</translation></message>
<message id="outfit_clipboard_copy_colors"><translation>Copy
colours</translation></message>
<message id="outfit_clipboard_paste"><translation>Paste</translation></message>
<message id="outfit_clipboard_paste_all"><translation>Paste
(all)</translation></message>
<message id="outfit_clipboard_paste_colors"><translation>Paste
(colours)</translation></message>
<message id="outfit_color_detail_tab_caption"><translation>Detail</translation></message>
<message id="outfit_color_head_tab_caption"><translation>Head</translation></message>
<message id="outfit_color_primary_tab_caption"><translation>Primary</translation></message>
<message id="outfit_color_secondary_tab_caption"><translation>Secondary</translation></message>
<message id="outfit_gender_female"><translation>Female</translation></message>
<message id="outfit_gender_male"><translation>Male</translation></message>
<message id="outfit_golden_unavailable_tooltip"><translation>This golden outfit is not available to you.</translation></message>
<message id="outfit_no_configuration"><translation>There is nothing to configure.</translation></message>
<message id="outfit_no_mount"><translation>No mount</translation></message>
<message id="outfit_no_preset"><translation>No preset</translation></message>
<message id="outfit_preset_outfits_unavailable_tooltip"><translation>Not everything of this preset is available to you.</translation></message>
<message id="outfit_preset_rename_dialog_caption"><translation>Rename Preset</translation></message>
<message id="outfit_selection"><translation>Outfits</translation></message>
<message id="outfit_token_unavailable_tooltip"><translation>This outfit is not available to you.</translation></message>
<message id="preset_selection"><translation>Presets</translation></message>
<message id="preview_caption"><translation>Preview</translation></message>
<message id="random_mount_caption"><translation>Random mount</translation></message>
<message id="rename"><translation>Rename</translation></message>
<message id="save"><translation>Save</translation></message>
<message id="select_outfit_caption"><translation>Customise Character</translation></message>
<message id="show_floor_caption"><translation>Show floor</translation></message>
<message id="show_outfit_caption"><translation>Show outfit</translation></message>
<message id="show_socket_caption"><translation>Show socket</translation></message>
<message id="show_summon_caption"><translation>Show summon</translation></message>
<message id="summon_selection"><translation>Summons</translation></message>
<message id="try_mount_caption"><translation>Try Mount</translation></message>
<message id="try_outfit_caption"><translation>Try Outfit</translation></message>
</context>
</TS>
