/*
 * Opens a Help menu link in three steps: read its address from the registry, show a message and
 * stop when that is empty, otherwise build a URL and hand it to the desktop. Nothing is kept
 * between calls, so a changed registry value counts the next time.
 */
#include "common/dialogs/helplinks.h"

#include "common/data/projectfolder.h"
#include "platform/messages.h"

#include <QDesktopServices>

namespace kvp {

namespace {
QString valueText(platform::Registry& registry, const QString& name) {
    const QString key = KvpRegistryKey();
    // A text value that is present ends the search even when it is blank; the number is tried
    // after readText finds no text at all.
    if (const auto text = registry.readText(key, name)) return text->trimmed();
    if (const auto number = registry.readInteger(key, name)) return QString::number(*number);
    return QString();
}
} // namespace

QString homePageAddress(platform::Registry& registry) {
    return valueText(registry, QStringLiteral("Homepage"));
}

QString supportMailAddress(platform::Registry& registry) {
    return valueText(registry, QStringLiteral("Supportmail"));
}

QUrl supportMailUrl(const QString& address) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address);
    // The address goes into the path, where "?" and "#" are encoded, so it cannot add keys.
    url.setQuery(QStringLiteral("Subject=Kvp&Body="), QUrl::StrictMode);
    return url;
}

QString missingAddressText(HelpLink link) {
    return link == HelpLink::HomePage
               ? QStringLiteral("Der er ikke angivet en adresse til Kvp's hjemmeside.\n"
                                "Adressen angives som værdien \"Homepage\" under Software\\Kvp.")
               : QStringLiteral("Der er ikke angivet en adresse til Kvp-support.\n"
                                "Adressen angives som værdien \"Supportmail\" under Software\\Kvp.");
}

bool OpenHelpLink(HelpLink link, platform::Registry& registry) {
    const QString address = link == HelpLink::HomePage ? homePageAddress(registry) : supportMailAddress(registry);
    if (address.isEmpty()) {
        platform::showMessage(missingAddressText(link));
        return false;
    }
    // fromUserInput completes an address typed without a scheme, so a bare host name opens as a
    // web page. The result tells that the desktop accepted the link, not that a page loaded.
    return QDesktopServices::openUrl(link == HelpLink::HomePage ? QUrl::fromUserInput(address)
                                                                : supportMailUrl(address));
}

} // namespace kvp
