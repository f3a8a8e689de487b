<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Ids of src/tutorial: the text hints that the tutorial's hints documents name; the tutorial's overlay, hint dialog and welcome popup. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="tutorial_hint_walk"><translation>Click this field to walk there.</translation></message>
<message id="tutorial_hint_greet"><translation>Click the &lt;b&gt;NPC&lt;/b&gt; to greet it.</translation></message>
<message id="tutorial_hint_drag"><translation>Drag this object with the left mouse button held down …</translation></message>
<message id="tutorial_hint_drop"><translation>… and drop it here.</translation></message>
<message id="tutorial_hint_caption"><translation>Tutorial</translation></message>
<message id="tutorialhintdialog_caption_alternative_controls"><translation>Alternative Controls</translation></message>
<message id="tutorialhintdialog_caption_welcome_to_gullhave"><translation>Welcome to the Tutorial Island</translation></message>
<message id="tutorialhintdialog_caption_vocation_change"><translation>Your New Vocation</translation></message>
<message id="tutorialhintdialog_caption_arrival_main"><translation>Arrival on the Main Continent</translation></message>
<message id="tutorial_mouse_cursor_click"><translation>Click</translation></message>
<message id="tutorial_mouse_cursor_drag"><translation>Drag</translation></message>
<message id="tutorial_mouse_cursor_drop"><translation>Drop</translation></message>
<message id="tutorial_mouse_cursor_first_click"><translation>First click</translation></message>
<message id="tutorial_mouse_cursor_second_click"><translation>Second click</translation></message>
<message id="tutorial_text_vocation_knight"><translation>**Knights** fight in close combat and take the blows that others could not bear.</translation></message>
<message id="tutorial_text_vocation_sorcerer"><translation>**Sorcerers** strike from afar with fire, ice and energy spells.</translation></message>
<message id="tutorial_text_vocation_druid"><translation>**Druids** heal their friends and command the forces of nature.</translation></message>
<message id="tutorial_text_vocation_paladin"><translation>**Paladins** are masters of ranged weapons and holy magic.</translation></message>
<message id="tutorial_text_combat_attack"><translation>Click a monster to **attack** it, then use an attack spell from your action bar.</translation></message>
<message id="tutorial_text_combat_healing"><translation>Keep an eye on your hit points and **heal** yourself with spells or potions.</translation></message>
<message id="tutorial_text_combat_xp"><translation>Defeated monsters give **experience**; enough of it raises your level.</translation></message>
<message id="tutorial_text_loot_looting"><translation>Open a monster's corpse and drag its **loot** into your bag.</translation></message>
<message id="tutorial_text_loot_sell"><translation>Greet a trader and ask for a **trade** to sell your loot for gold.</translation></message>
<message id="tutorial_text_loot_bank"><translation>Deposit your gold at the **bank** to keep it safe.</translation></message>
<message id="tutorial_text_loot_chat_trade_1"><translation>Trader: Welcome! Do you want to trade?</translation></message>
<message id="tutorial_text_loot_chat_trade_2"><translation>You can say trade to see my offers.</translation></message>
<message id="tutorial_text_loot_chat_loot_player_typed_text_trade"><translation>trade</translation></message>
<message id="tutorial_text_loot_chat_trade_3"><translation>Trader: Have a look at my wares.</translation></message>
<message id="tutorial_text_loot_chat_bank_1"><translation>Banker: Welcome to the bank!</translation></message>
<message id="tutorial_text_loot_chat_bank_2"><translation>You can deposit all of your gold here.</translation></message>
<message id="tutorial_text_loot_chat_bank_player_typed_text_deposit_all"><translation>deposit all</translation></message>
<message id="tutorial_text_loot_chat_bank_3"><translation>Banker: Would you really like to deposit 30 gold?</translation></message>
<message id="tutorial_text_loot_chat_bank_4"><translation>Say yes to confirm.</translation></message>
<message id="tutorial_text_loot_chat_bank_player_typed_text_yes"><translation>yes</translation></message>
<message id="tutorial_text_loot_chat_bank_5"><translation>Banker: Your gold is now safe in your account.</translation></message>
<message id="tutorial_popup_caption_vocations"><translation>Vocations</translation></message>
<message id="tutorial_popup_caption_combat"><translation>Combat</translation></message>
<message id="tutorial_popup_caption_loot_and_gold"><translation>Loot and Gold</translation></message>
<message id="tutorial_text_mock_spell_mud_attack"><translation>mud attack</translation></message>
<message id="tutorial_text_mock_spell_magic_patch"><translation>magic patch</translation></message>
<message id="tutorial_text_mock_small_health_potion"><translation>small health potion</translation></message>
<message id="tutorial_text_mock_potion_message"><translation>Aaahh...</translation></message>
<message id="tutorial_text_mock_level"><translation>Level %1 (%2 %)</translation></message>
<message id="tutorial_text_mock_blank_runes"><translation>96 blank rune</translation></message>
<message id="tutorial_text_mock_brass_helmet"><translation>brass helmet</translation></message>
<message id="tutorial_text_mock_gold_coins"><translation>%1 gold coins</translation></message>
<message id="tutorial_text_mock_insectoid_eggs"><translation>2 insectoid eggs</translation></message>
<message id="tutorial_text_mock_trade_offer"><translation>brass helmet: 30 gold</translation></message>
</context>
</TS>
