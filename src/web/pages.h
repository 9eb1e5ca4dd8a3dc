#pragma once

// The maker's web pages. Every page is the product folder's page script with
// a page key; the site address is set when the program is built.

#include <QString>

namespace PageKey {
inline const QString help = QStringLiteral("help-web-page");
inline const QString home = QStringLiteral("home-page");
inline const QString download = QStringLiteral("download-web-page");
inline const QString donate = QStringLiteral("donate");
inline const QString fullyBranded = QStringLiteral("fully-branded");
inline const QString coBrand = QStringLiteral("co-brand");
inline const QString otherPrograms = QStringLiteral("orvanesoftwares");
inline const QString referAFriend = QStringLiteral("hxos-refer-a-friend");
} // namespace PageKey

// "https://www.halvexa.example" as delivered.
QString siteAddress();
// The site address followed by "/hx-free-qelvaris/".
QString productFolderAddress();
// The forum's full host name ("www.halvexa.example") and its bare domain
// ("halvexa.example"), as the windows show them.
QString forumHostName();
QString forumDomain();

// productFolderAddress() + "ssd.php?page=" + key
QString pageAddress(const QString &key);

void OpenPage(const QString &key);
void OpenAddress(const QString &address);
