#pragma once
// Per-user protection of service passwords.
//
// A secret is sealed with a random per-user key (libsodium secretbox: XSalsa20-Poly1305)
// kept in <config folder>/secret.key, mode 0600. The stored form is "enc1:" followed by
// the base64 of nonce and ciphertext: it holds no ';', so it fits the ';'-separated
// service lists. A stored value without that prefix is a plain value of an older list.

#include <QString>

#include <optional>

namespace kvp::platform {

struct UnprotectResult {
    QString plain;
    bool ok = false;
};

class SecretStore {
public:
    explicit SecretStore(QString keyFile);
    // <configFolder()>/secret.key.
    static SecretStore& user();

    QString keyFile() const { return m_keyFile; }

    // The stored form of plain; an empty secret stays empty. nullopt when the key file
    // cannot be made or is refused (not a regular file of this user, or readable or
    // writable by others).
    std::optional<QString> protect(const QString& plain) const;
    // A value without the prefix comes back as it stands (ok). A protected value that does
    // not decrypt (other key, damaged, key refused) gives an empty text and ok false.
    UnprotectResult unprotect(const QString& stored) const;

    static bool isProtected(const QString& stored);

private:
    QString m_keyFile;
};

// SecretStore::user().protect / unprotect.
std::optional<QString> protectSecret(const QString& plain);
UnprotectResult unprotectSecret(const QString& stored);

} // namespace kvp::platform
