#pragma once
// Starts the window system for a test or benchmark program: on the offscreen
// platform unless the environment names another, so no display is needed and text
// metrics are those of the machine's fonts. Call it once, from main, after the
// test framework has taken its own arguments out of argv.

void startOffscreenWindowSystem(int argc, char** argv);
