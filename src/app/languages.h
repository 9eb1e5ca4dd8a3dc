#pragma once

// Which translation the program speaks. The user's languages, most wanted
// first, pick one of the shipped translations; English, the texts of the
// sources, needs none. The choice is a plain function of the list so it can
// be checked without touching the system.

#include "platform/userlanguages.h"

#include <QLocale>
#include <QStringList>

// The languages the program ships, as its translation files name them
// (qelvaris_<suffix>.qm, qtbase_<suffix>.qm).
extern const QStringList shippedTranslations;

// The suffix of the translation for a preference list (BCP 47 or POSIX
// names: "de-AT", "pt_PT", "zh-Hant-TW"), or an empty string for English.
// The list is walked in order and the first entry the program can serve
// decides:
//   - any English entry means English;
//   - language and region shipped together ("pt_BR") give that file;
//   - otherwise the language alone ("de_AT" -> "de"), or its one shipped
//     region ("pt_PT" -> "pt_BR");
//   - Chinese in Simplified script (zh, zh_CN, zh_SG, zh_Hans_*) gives
//     "zh_CN", in Traditional script (zh_TW, zh_HK, zh_MO, zh_Hant_*)
//     "zh_TW";
//   - entries the program lacks, or cannot read, are passed over.
// Nothing served means English.
QString translationFor(const QStringList &preferences);

// The locale whose digits the day and year lists show: that of the entry
// of the preference list that decided the translation ("fa" gives Persian
// digits, "ar" Arabic-Indic ones), or of the regional settings where they
// are for the same language ("ar_MA" gives Western digits); the C locale for
// English.
QLocale numberLocaleFor(const QStringList &preferences, const QLocale &regional);

// Installs the program's translation and Qt's for the user's languages,
// before the first window. A missing, damaged or empty translation of the
// program's leaves every text in English, Qt's words included (and so the
// windows left to right). Returns the suffix installed, empty for English.
// The program's files are <ownFiles><suffix>.qm (its resources), Qt's
// qtbase_<suffix>.qm in qtFolder (beside the program on Windows, Qt's own
// folder elsewhere); where Qt lacks the language or some of the words the
// program shows, <ownFiles dir>/qtbase_<suffix>.qm of the resources holds
// them, and is asked first. The default locale becomes the number locale
// of the translation installed (numberLocaleFor; C for English).
QString installTranslations(const QStringList &preferences, const QString &ownFiles, const QString &qtFolder,
                            const QLocale &regional = QLocale::c());
QString installTranslations();

// Where Qt's own translations are: beside the program on Windows, which
// ships them; Qt's folder elsewhere.
QString qtTranslationsFolder();

// How a failure that stops the program words its cause in the user's
// language ("%1" for the toolkit's English words), looked up before the
// toolkit exists, since most such failures come while it starts; empty for
// English, whose line gives the cause alone.
QString failureCauseWording(const QStringList &preferences, const QString &ownFiles);
QString failureCauseWording();
