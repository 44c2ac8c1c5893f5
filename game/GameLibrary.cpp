// Anchors the game library; every subsystem adds its own sources beside it.
