#pragma once

// The program's icon: the symbol of Uranus on the rose of the windows, from
// the same scalable drawing that is installed into the icon theme.

#include <QIcon>

QIcon programIcon();
