#pragma once
// Deleting the key tree's cursored key: once the user answered Yes to "Confirm
// Key Delete", the key goes with its whole subtree, its loaded sub-keys' records
// first. Only a sub-key or profile application is deleted ("My Computer", roots
// and profile files have no Delete); a parent key that cannot be opened asks
// nothing and changes nothing.

class KeyTree;

void deleteSelectedKey(KeyTree& tree);
