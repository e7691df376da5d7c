/*
 * Moves the option structs to and from the registry, with a reader and a writer for each key.
 * Readers open the key without creating it and give up when it is missing; otherwise they mostly
 * overwrite a field only when its value is present and acceptable, so what the caller put in the
 * struct serves as the default. Writers create the key, try every value even after one has failed,
 * and report success only if all were written. The window placement works alike, but its key path
 * comes from the caller and its reader returns a fresh struct.
 */
#include "tools/kvpcomm/core/asciioptions.h"

#include <optional>

namespace kvp::comm {

using platform::RegistryKey;

// An integer is preferred to text, and any non-zero one is true. Text is trimmed and compared
// without case, so " TRUE " is true. Other text, such as "yes", gives nullopt just like a missing
// value, and the caller chooses the fallback.
std::optional<bool> ReadBool(const RegistryKey& key, const QString& name) {
    if (const auto v = key.readInteger(name)) return *v != 0;
    if (const auto t = key.readText(name)) {
        const QString v = t->trimmed().toLower();
        if (v == u"1" || v == u"true") return true;
        if (v == u"0" || v == u"false") return false;
    }
    return std::nullopt;
}

namespace {

// The range is tested before the cast, so t never gets a value outside the enum: a stored 3 leaves
// it as it was.
void ReadTranslate(const RegistryKey& key, const QString& name, Translate& t) {
    if (const auto v = key.readInteger(name); v && *v >= 0 && *v <= 2) t = static_cast<Translate>(*v);
}

// max must not exceed what T can hold, since the cast does not check. With 65535 for a 16-bit
// field, a stored 70000 is ignored instead of wrapping to 4464.
template <typename T> void ReadNumber(const RegistryKey& key, const QString& name, T& value, qint32 max) {
    if (const auto v = key.readInteger(name); v && *v >= 0 && *v <= max) value = static_cast<T>(*v);
}

} // namespace

bool ReadAsciiOptions(AsciiOptions& o, platform::Registry& registry) {
    const auto key = RegistryKey::open(asciiOptKey, false, registry);
    if (!key) return false;
    ReadTranslate(*key, QStringLiteral("UploadCR"), o.sendCr);
    ReadTranslate(*key, QStringLiteral("UploadLF"), o.sendLf);
    ReadTranslate(*key, QStringLiteral("DownloadCR"), o.receiveCr);
    ReadTranslate(*key, QStringLiteral("DownloadLF"), o.receiveLf);
    // The condition tests whether a value was found, not whether it is true, so a stored 0 does
    // switch the option off.
    if (const auto z = ReadBool(*key, QStringLiteral("StopCtrlZ"))) o.stopAtCtrlZ = *z;
    ReadNumber(*key, QStringLiteral("EolChar"), o.eolChar, 255);
    ReadNumber(*key, QStringLiteral("DelayChar"), o.charDelayMs, 65535);
    ReadNumber(*key, QStringLiteral("DelayLine"), o.lineDelayMs, 65535);
    ReadNumber(*key, QStringLiteral("AscTimeout"), o.eofTimeoutTicks, 65535);
    return true;
}

bool WriteAsciiOptions(const AsciiOptions& o, platform::Registry& registry) {
    auto key = RegistryKey::open(asciiOptKey, true, registry);
    if (!key) return false;
    bool ok = key->writeInteger(QStringLiteral("UploadCR"), static_cast<qint32>(o.sendCr));
    // &= evaluates its right side even when ok is already false, so one failed write does not stop
    // the later ones.
    ok &= key->writeInteger(QStringLiteral("UploadLF"), static_cast<qint32>(o.sendLf));
    ok &= key->writeInteger(QStringLiteral("DownloadCR"), static_cast<qint32>(o.receiveCr));
    ok &= key->writeInteger(QStringLiteral("DownloadLF"), static_cast<qint32>(o.receiveLf));
    ok &= key->writeInteger(QStringLiteral("StopCtrlZ"), o.stopAtCtrlZ ? 1 : 0);
    ok &= key->writeInteger(QStringLiteral("EolChar"), o.eolChar);
    ok &= key->writeInteger(QStringLiteral("DelayChar"), o.charDelayMs);
    ok &= key->writeInteger(QStringLiteral("DelayLine"), o.lineDelayMs);
    ok &= key->writeInteger(QStringLiteral("AscTimeout"), o.eofTimeoutTicks);
    return ok;
}

bool ReadFlowOptions(FlowSettings& f, platform::Registry& registry) {
    const auto key = RegistryKey::open(flowOptKey, false, registry);
    if (!key) return false;
    // Unlike the ASCII options, a missing or unreadable flag here resets the field to false, even
    // if the caller had set it.
    f.dtrDsr = ReadBool(*key, QStringLiteral("DTRRTS")).value_or(false);
    f.rtsCts = ReadBool(*key, QStringLiteral("RTSCTS")).value_or(false);
    const bool xmit = ReadBool(*key, QStringLiteral("SoftwareXmit")).value_or(false);
    const bool rcv = ReadBool(*key, QStringLiteral("SoftwareRcv")).value_or(false);
    // Two independent registry flags become one enum value: SoftwareXmit 1 with SoftwareRcv 0
    // gives Transmit, both 1 give Both.
    f.software = xmit && rcv ? SoftwareFlow::Both
                 : xmit      ? SoftwareFlow::Transmit
                 : rcv       ? SoftwareFlow::Receive
                             : SoftwareFlow::None;
    ReadNumber(*key, QStringLiteral("XOnChar"), f.xonChar, 255);
    ReadNumber(*key, QStringLiteral("XOffChar"), f.xoffChar, 255);
    return true;
}

bool WriteFlowOptions(const FlowSettings& f, platform::Registry& registry) {
    auto key = RegistryKey::open(flowOptKey, true, registry);
    if (!key) return false;
    // The reverse of the mapping in ReadFlowOptions; Both sets the two flags, so each of the four
    // enum values reads back as itself.
    const bool xmit = f.software == SoftwareFlow::Both || f.software == SoftwareFlow::Transmit;
    const bool rcv = f.software == SoftwareFlow::Both || f.software == SoftwareFlow::Receive;
    bool ok = key->writeInteger(QStringLiteral("DTRRTS"), f.dtrDsr ? 1 : 0);
    ok &= key->writeInteger(QStringLiteral("RTSCTS"), f.rtsCts ? 1 : 0);
    ok &= key->writeInteger(QStringLiteral("SoftwareXmit"), xmit ? 1 : 0);
    ok &= key->writeInteger(QStringLiteral("SoftwareRcv"), rcv ? 1 : 0);
    ok &= key->writeInteger(QStringLiteral("XOnChar"), f.xonChar);
    ok &= key->writeInteger(QStringLiteral("XOffChar"), f.xoffChar);
    return ok;
}

bool ReadGeneralOptions(GeneralOptions& g, platform::Registry& registry) {
    const auto key = RegistryKey::open(genOptKey, false, registry);
    if (!key) return false;
    if (const auto v = ReadBool(*key, QStringLiteral("SavePartials"))) g.savePartials = *v;
    if (const auto v = ReadBool(*key, QStringLiteral("RTSWrite"))) g.rtsWhenWriting = *v;
    return true;
}

bool WriteGeneralOptions(const GeneralOptions& g, platform::Registry& registry) {
    auto key = RegistryKey::open(genOptKey, true, registry);
    if (!key) return false;
    bool ok = key->writeInteger(QStringLiteral("SavePartials"), g.savePartials ? 1 : 0);
    ok &= key->writeInteger(QStringLiteral("RTSWrite"), g.rtsWhenWriting ? 1 : 0);
    return ok;
}

WindowPlacement ReadWindowPlacement(const QString& path, platform::Registry& registry) {
    WindowPlacement p;
    const auto key = RegistryKey::open(path, false, registry);
    if (!key) return p;
    // Only a value of exactly one byte is accepted. The cast through unsigned char keeps bytes
    // from 128 up from becoming negative where char is signed.
    if (const auto s = key->readBinary(QStringLiteral("RCWindowState")); s && s->size() == 1)
        p.state = static_cast<unsigned char>(s->at(0));
    const auto l = key->readInteger(QStringLiteral("RCLeft"));
    const auto t = key->readInteger(QStringLiteral("RCTop"));
    const auto w = key->readInteger(QStringLiteral("RCWidth"));
    const auto h = key->readInteger(QStringLiteral("RCHeight"));
    // The geometry is taken whole or not at all. Left and top may be negative, but a width or
    // height of 0 or less leaves all four at 0 and hasGeometry false.
    if (l && t && w && h && *w > 0 && *h > 0) {
        p.left = *l, p.top = *t, p.width = *w, p.height = *h;
        p.hasGeometry = true;
    }
    // Any stored number other than 1 counts as the normal order, 0.
    if (const auto z = key->readInteger(QStringLiteral("ZOrder"))) p.zOrder = *z == 1 ? 1 : 0;
    return p;
}

bool WriteWindowPlacement(const QString& path, const WindowPlacement& p, platform::Registry& registry) {
    auto key = RegistryKey::open(path, true, registry);
    if (!key) return false;
    // hasGeometry is not consulted. A placement that never got its geometry is written with width
    // and height 0, which ReadWindowPlacement again takes as none.
    bool ok = key->writeInteger(QStringLiteral("RCLeft"), p.left);
    ok &= key->writeInteger(QStringLiteral("RCTop"), p.top);
    ok &= key->writeInteger(QStringLiteral("RCWidth"), p.width);
    ok &= key->writeInteger(QStringLiteral("RCHeight"), p.height);
    // Written as a single byte, the size the reader insists on.
    ok &= key->writeBinary(QStringLiteral("RCWindowState"), QByteArray(1, static_cast<char>(p.state)));
    ok &= key->writeInteger(QStringLiteral("ZOrder"), p.zOrder);
    return ok;
}

} // namespace kvp::comm
