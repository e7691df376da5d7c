#pragma once
// The addresses behind the help menu: the maker's home page and the support address (the
// suite's values "Homepage" and "Supportmail" under Software\Kvp, which the shell's help menu
// reads too, with built-in defaults here), the support e-mail as a mailto link, and the user
// guide beside the program.
#include "platform/registry.h"

#include <QString>
#include <QUrl>

namespace kvp {

inline const QString helpLinksKeyPath = QStringLiteral("Software\\Kvp");
inline const QString homePageValue = QStringLiteral("Homepage");
inline const QString supportMailValue = QStringLiteral("Supportmail");
inline const QString defaultHomePage = QStringLiteral("https://www.kvp.dk");
inline const QString defaultSupportMail = QStringLiteral("support@kvp.dk");

// The value under Software\Kvp, trimmed; the default when it is missing, empty or not text.
QString homePageAddress(platform::Registry& registry = platform::Registry::user());
QString supportMailAddress(platform::Registry& registry = platform::Registry::user());

// "mailto:<address>?Subject=Kvp&Body=" with the address and both values percent-encoded.
QUrl supportMailUrl(const QString& address);

// The user guide: programFolder (with its trailing separator) + "mav.pdf".
QString userGuideFile(const QString& programFolder);

} // namespace kvp
