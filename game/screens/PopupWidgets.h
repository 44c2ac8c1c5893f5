#pragma once
// Registers the components of the hint and pop-up screens' templates: "HintItem", "SourceItem",
// "AgeTip", and the level result screen's "SettlementAwardItem". Called once at start-up, beside the framework's widgets.
void RegisterPopupWidgets();
