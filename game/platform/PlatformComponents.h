#pragma once
// Registers the platform's components that object templates may name: "JumpRelaxedGameBtn",
// "UserCenterBtn", "MoreGame" and "InlandSdkTools".
void RegisterPlatformComponents();
