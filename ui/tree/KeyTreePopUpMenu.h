#pragma once
// The key tree's pop-up menu for the record under the pointer: 1230 for "My
// Computer" (Disconnect off), 1250 for an opened profile file, 1200 for a root
// (Delete and Rename off) or a sub-key; Expand is off in 1200 for a record with
// no children, and reads "Collapse" for an open branch. The record takes the
// cursor, so the menu's commands act on it. False (no menu) over empty space.

class ICnrMenuEvent;
class KeyTree;

bool showKeyTreePopUpMenu(KeyTree& tree, ICnrMenuEvent& event);
