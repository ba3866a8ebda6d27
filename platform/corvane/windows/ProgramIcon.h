#pragma once
// The program's icons, compiled in as SVG drawings under their resource ids.

#include <QIcon>

// The icon with resource id; a null icon when there is none.
QIcon programIcon(unsigned long id);
