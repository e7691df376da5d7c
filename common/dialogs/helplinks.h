#pragma once
// The Help menu's home page and support mail, the same in every program: the addresses are
// the text values "Homepage" and "Supportmail" under Software\Kvp, set by whoever installs
// the suite; the entries are always enabled and say so when their address is not set.
#include "platform/registry.h"

#include <QString>
#include <QUrl>

namespace kvp {

// The value under Software\Kvp, trimmed (a number stored as one reads as its digits); empty
// when missing or blank.
QString homePageAddress(platform::Registry& registry = platform::Registry::user());
QString supportMailAddress(platform::Registry& registry = platform::Registry::user());

// "mailto:<address>?Subject=Kvp&Body=" with the address and both values percent-encoded.
QUrl supportMailUrl(const QString& address);

enum class HelpLink { HomePage, SupportMail };

// The message shown while the link's address is not set.
QString missingAddressText(HelpLink link);

// Opens the home page in the web browser, or a new mail to the support address in the mail
// program; while the address is not set, shows missingAddressText and opens nothing. True
// when the link was handed on.
bool OpenHelpLink(HelpLink link, platform::Registry& registry = platform::Registry::user());

} // namespace kvp
