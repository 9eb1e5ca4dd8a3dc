#pragma once

// Which translation the program speaks. The user's languages, most wanted
// first, pick one of the shipped translations; English, the texts of the
// sources, needs none. The choice is a plain function of the list so it can
// be checked without touching the system.

#include "platform/userlanguages.h"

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
//     "zh_CN"; Chinese in Traditional script (zh_TW, zh_HK, zh_MO, zh_Hant_*)
//     is passed over so that a later entry can decide, and only when no
//     entry of the whole list can be served does it get "zh_CN", which its
//     readers read more surely than English;
//   - entries the program lacks, or cannot read, are passed over.
// Nothing served means English.
QString translationFor(const QStringList &preferences);

// Installs the program's translation and Qt's for the user's languages,
// before the first window. A missing, damaged or empty translation of the
// program's leaves every text in English, Qt's words included. Returns the
// suffix installed, empty for English. The program's files are
// <ownFiles><suffix>.qm (its resources), Qt's qtbase_<suffix>.qm in
// qtFolder (beside the program on Windows, Qt's own folder elsewhere).
QString installTranslations(const QStringList &preferences, const QString &ownFiles, const QString &qtFolder);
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
