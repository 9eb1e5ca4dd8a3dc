#pragma once

// Hands a web address to the desktop, which opens it in the user's default
// browser. Returns at once; what happens then is not reported.

#include <QString>

void shellOpen(const QString &address);
