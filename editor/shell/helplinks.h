#pragma once
// The addresses behind the help menu: the maker's home page and the support address (values
// of the per-user registry under Software\Kvp\mav, with built-in defaults), the support
// e-mail as a mailto link, and the user guide beside the program.
#include "platform/registry.h"

#include <QString>
#include <QUrl>

namespace kvp {

inline const QString homePageValue = QStringLiteral("homePage");
inline const QString supportMailValue = QStringLiteral("supportMail");
inline const QString defaultHomePage = QStringLiteral("https://www.kvp.dk");
inline const QString defaultSupportMail = QStringLiteral("support@kvp.dk");

// The value under Software\Kvp\mav, trimmed; the default when it is missing, empty or not text.
QString homePageAddress(platform::Registry& registry = platform::Registry::user());
QString supportMailAddress(platform::Registry& registry = platform::Registry::user());

// "mailto:<address>?Subject=Kvp&Body=" with the address and both values percent-encoded.
QUrl supportMailUrl(const QString& address);

// The user guide: programFolder (with its trailing separator) + "mav.pdf".
QString userGuideFile(const QString& programFolder);

} // namespace kvp
