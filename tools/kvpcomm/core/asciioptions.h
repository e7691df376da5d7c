#pragma once
// The settings of the ASCII file protocol and the program's other kept options, with the
// registry values they live in (HKCU \Software\Kvp\kvpcomm\asciiopt, \flowopt, \genopt).
#include "platform/registry.h"

#include <cstdint>

namespace kvp::comm {

// How a CR or LF is passed on: as it is, with the other line-end byte added (LF after a CR,
// CR before an LF), or dropped. The values are the radio indexes kept in the registry.
enum class Translate { None = 0, Add = 1, Strip = 2 };

struct AsciiOptions {
    Translate sendCr = Translate::None, sendLf = Translate::None;
    Translate receiveCr = Translate::None, receiveLf = Translate::None;
    bool stopAtCtrlZ = false;
    uint8_t eolChar = 13;
    uint16_t charDelayMs = 10;
    uint16_t lineDelayMs = 20;
    uint16_t eofTimeoutTicks = 364;
};

enum class SoftwareFlow { None, Transmit, Receive, Both };

// The flow settings the port takes from the parameters dialog (all off and 0 until then).
struct FlowSettings {
    bool dtrDsr = false; // use DTR and require DSR
    bool rtsCts = false; // use RTS and require CTS
    SoftwareFlow software = SoftwareFlow::None;
    uint8_t xonChar = 0, xoffChar = 0;
    bool operator==(const FlowSettings&) const = default;
};

inline const QString kvpcommKey = QStringLiteral("\\Software\\Kvp\\kvpcomm");
inline const QString asciiOptKey = QStringLiteral("\\Software\\Kvp\\kvpcomm\\asciiopt");
inline const QString flowOptKey = QStringLiteral("\\Software\\Kvp\\kvpcomm\\flowopt");
inline const QString genOptKey = QStringLiteral("\\Software\\Kvp\\kvpcomm\\genopt");

// Reads every asciiopt value that is there into options (a missing value, or one of another
// kind, leaves its setting). False when the key does not exist.
bool ReadAsciiOptions(AsciiOptions& options, platform::Registry& registry = platform::Registry::user());
// Writes all nine values (creating the key).
bool WriteAsciiOptions(const AsciiOptions& options, platform::Registry& registry = platform::Registry::user());

// Reads the flowopt values into flow: a missing boolean counts as not set, a missing
// character leaves that character. False when the key does not exist (flow unchanged).
bool ReadFlowOptions(FlowSettings& flow, platform::Registry& registry = platform::Registry::user());
bool WriteFlowOptions(const FlowSettings& flow, platform::Registry& registry = platform::Registry::user());

// genopt: SavePartials and RTSWrite, each read when present.
struct GeneralOptions {
    bool savePartials = false;
    bool rtsWhenWriting = false;
};
bool ReadGeneralOptions(GeneralOptions& options, platform::Registry& registry = platform::Registry::user());
bool WriteGeneralOptions(const GeneralOptions& options, platform::Registry& registry = platform::Registry::user());

// The main window's placement (RCLeft, RCTop, RCWidth, RCHeight, RCWindowState as one byte:
// 0 normal, 1 minimised, 2 maximised; ZOrder 0 normal, 1 stay on top).
struct WindowPlacement {
    int left = 0, top = 0, width = 0, height = 0;
    int state = 0;
    int zOrder = 0;
    bool hasGeometry = false; // left, top, width and height were all read
};
// Reads what is there (any failure passed over); nullopt-like: hasGeometry tells.
WindowPlacement ReadWindowPlacement(const QString& key, platform::Registry& registry = platform::Registry::user());
bool WriteWindowPlacement(const QString& key, const WindowPlacement& placement,
                          platform::Registry& registry = platform::Registry::user());

// Registry booleans are kept as integers 0 / 1.
std::optional<bool> ReadBool(const platform::RegistryKey& key, const QString& name);

} // namespace kvp::comm
