/*
 * Builds each web page address from the site address fixed at build time, appends the product
 * folder and the page script with its key, and hands the result to the platform's opener.
 */
#include "pages.h"

#include "platform/platform.h"

#include <QUrl>

#ifndef HX_SITE_ADDRESS
#define HX_SITE_ADDRESS "https://www.halvexa.example"
#endif

QString siteAddress()
{
    QString address = QStringLiteral(HX_SITE_ADDRESS);
    // Every trailing slash is stripped, so the appended folder path never produces a doubled
    // slash.
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address;
}

QString productFolderAddress()
{
    return siteAddress() + QStringLiteral("/hx-free-qelvaris/");
}

QString forumHostName()
{
    return QUrl(siteAddress()).host();
}

QString forumDomain()
{
    QString host = forumHostName();
    if (host.startsWith(QLatin1String("www.")))
        host.remove(0, 4);
    return host;
}

QString pageAddress(const QString &key)
{
    return productFolderAddress() + QStringLiteral("ssd.php?page=") + key;
}

void OpenPage(const QString &key)
{
    OpenAddress(pageAddress(key));
}

void OpenAddress(const QString &address)
{
    Platform::openAddress(address);
}
