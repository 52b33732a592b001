#pragma once
// The development panel of the play scene (EditorGamePlay), on a canvas of its own over every
// window. Built only when the game is started with it switched on.

class EditorGamePlay;

// Whether the play scene builds the panel; off unless the command line asks for it.
void SetDevPanel(bool shown);
bool DevPanelShown();

// Builds the toggle button and the hidden panel behind it, inside a build scope.
EditorGamePlay* AttachDevPanel();
