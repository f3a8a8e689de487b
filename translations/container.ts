<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Ids of src/container. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="container_not_found"><translation>Container not found</translation></message>
<message id="loot_categories_tooltip_caption"><translation>&lt;b&gt;Loot categories:&lt;/b&gt;&lt;br&gt;</translation></message>
<message id="market_category_all"><translation>All</translation></message>
<message id="market_category_all_weapons"><translation>Weapons: All</translation></message>
<message id="market_category_ammo"><translation>Weapons: Ammunition</translation></message>
<message id="market_category_amulets"><translation>Amulets</translation></message>
<message id="market_category_armors"><translation>Armors</translation></message>
<message id="market_category_axes"><translation>Weapons: Axes</translation></message>
<message id="market_category_boots"><translation>Boots</translation></message>
<message id="market_category_clubs"><translation>Weapons: Clubs</translation></message>
<message id="market_category_containers"><translation>Containers</translation></message>
<message id="market_category_creature_products"><translation>Creature Products</translation></message>
<message id="market_category_decoration"><translation>Decoration</translation></message>
<message id="market_category_default"><translation>Default</translation></message>
<message id="market_category_distanceweapons"><translation>Weapons: Distance</translation></message>
<message id="market_category_food"><translation>Food</translation></message>
<message id="market_category_gold"><translation>Gold</translation></message>
<message id="market_category_helmets"><translation>Helmets and Hats</translation></message>
<message id="market_category_legs"><translation>Legs</translation></message>
<message id="market_category_orvancoins"><translation>Orvan Coins</translation></message>
<message id="market_category_others"><translation>Others</translation></message>
<message id="market_category_potions"><translation>Potions</translation></message>
<message id="market_category_premiumscrolls"><translation>Premium Scrolls</translation></message>
<message id="market_category_quiver"><translation>Quivers</translation></message>
<message id="market_category_rings"><translation>Rings</translation></message>
<message id="market_category_runes"><translation>Runes</translation></message>
<message id="market_category_shields"><translation>Shields</translation></message>
<message id="market_category_swords"><translation>Weapons: Swords</translation></message>
<message id="market_category_tools"><translation>Tools</translation></message>
<message id="market_category_unknown"><translation>Unknown Category</translation></message>
<message id="market_category_unsorted"><translation>Unsorted</translation></message>
<message id="market_category_valuables"><translation>Valuables</translation></message>
<message id="market_category_wands"><translation>Weapons: Wands and Rods</translation></message>
<message id="obtain_categories_tooltip_caption"><translation>&lt;b&gt;Obtain categories:&lt;/b&gt;&lt;br&gt;</translation></message>
<message id="iteminfo_maximum_number_of_blacklisted_items"><translation>The loot list is full, or the object is on it already.</translation></message>
<message id="market_filter_class_all"><translation>All classes</translation></message>
<message id="market_filter_class_none"><translation>No class</translation></message>
<message id="market_filter_class"><translation>Class %1</translation></message>
<message id="market_filter_tier"><translation>Tier %1</translation></message>
</context>
</TS>
