/*
 * Passes the process's gettext environment variables to the shared selection rule.
 */
#include "userlanguages.h"

QStringList userLanguages()
{
    return gettextLanguages(qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
                            qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG"));
}
