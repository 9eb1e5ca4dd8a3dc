#pragma once

// The program's icon: the symbol of Uranus on the rose of the windows.

#include <QIcon>

QIcon programIcon();
