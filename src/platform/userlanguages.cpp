/*
 * Picks the user's language preference list from given environment values, following gettext's
 * order, so the rule runs without reading the real environment.
 */
#include "userlanguages.h"

namespace {

bool isCLocale(const QString &entry)
{
    // Only the part before the first dot counts, so "C.UTF-8" reads as "C", and an unset locale
    // counts as C.
    const QString name = entry.section(QLatin1Char('.'), 0, 0);
    return name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX");
}

} // namespace

QStringList gettextLanguages(const QString &language, const QString &lcAll, const QString &lcMessages,
                             const QString &lang)
{
    QString locale = lcAll;
    if (locale.isEmpty())
        locale = lcMessages;
    if (locale.isEmpty())
        locale = lang;
    if (isCLocale(locale))
        return {};
    // Empty pieces, as in "de::fr", are dropped; an all-empty LANGUAGE falls back to the locale
    // itself.
    const QStringList languages = language.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return languages.isEmpty() ? QStringList {locale} : languages;
}
