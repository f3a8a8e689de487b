<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Ids that several areas use. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="action_column_header"><translation>Action</translation></message>
<message id="details"><translation>Details</translation></message>
<message id="page_current_and_max"><translation>Page %1 of %2</translation></message>
<message id="accept"><translation>Accept</translation></message>
<message id="dummy_unknown"><translation>Unknown</translation></message>
<message id="expired"><translation>Expired</translation></message>
<message id="data_loading_wait"><translation>Loading data, please wait...</translation></message>
<message id="store_buy_now"><translation>Buy Now</translation></message>
<message id="hotkeyoptions_clear_search_tooltip"><translation>Clear the search</translation></message>
<message id="cancel"><translation>Cancel</translation></message>
<message id="close"><translation>Close</translation></message>
<message id="vocation"><translation>Vocation</translation></message>
<message id="get_premium"><translation>Get Premium</translation></message>
<message id="info"><translation>Information</translation></message>
<message id="warning"><translation>Warning</translation></message>
<message id="store"><translation>Store</translation></message>
<message id="edit_text_one_per_line"><translation>Enter one name per line.</translation></message>
<message id="all"><translation>all</translation></message>
<message id="spelllist_all_vocations"><translation>All vocations</translation></message>
</context>
</TS>
