#include "userlanguages.h"

#include <QLocale>

QStringList userLanguages()
{
    // The display languages; the system locale's name would be the
    // regional format's language.
    return QLocale::system().uiLanguages();
}
