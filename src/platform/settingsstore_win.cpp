#include "settingsstore.h"

#include <QSettings>

namespace {

// Where Windows keeps every program's settings of the application, section
// and key layout.
QString &storeRoot()
{
    static QString root = QStringLiteral("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings");
    return root;
}

} // namespace

std::unique_ptr<QSettings> openSettingsStore(const QString &applicationName)
{
    return std::make_unique<QSettings>(storeRoot() + QLatin1Char('\\') + applicationName,
                                       QSettings::NativeFormat);
}

void setSettingsStoreLocation(const QString &location)
{
    storeRoot() = location;
}
