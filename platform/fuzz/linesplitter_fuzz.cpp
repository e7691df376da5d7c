// Fuzz target of the line splitter: the lines of the whole bytes must be those of a plain
// byte-by-byte reading, and those of the same bytes arriving in blocks, as the catalogue
// reader feeds them (the rest of one block carried into the next, CR LF pairs torn apart). The
// first byte n gives the n % 16 bytes after it as block lengths (1 + b % 64, used in turn);
// the bytes after those are the text. Fixed block lengths 1, 2 and 3 are read as well.
#include "platform/fuzz/fuzz_support.h"
#include "platform/textfile.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using kvp::platform::LineSplitter;

namespace {

using Lines = std::vector<std::string>;

// LF, CR LF and a lone CR each end a line; a last line without a line end counts.
Lines plainLines(std::string_view text) {
    Lines lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\n' && c != '\r') {
            line += c;
            continue;
        }
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        lines.push_back(line);
        line.clear();
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

Lines wholeLines(std::string_view text) {
    Lines lines;
    LineSplitter splitter(text);
    for (std::string_view l; splitter.next(l);)
        lines.emplace_back(l);
    return lines;
}

// The blocks are lengths[0], lengths[1], ... bytes long, the lengths used in turn.
Lines blockLines(std::string_view text, const std::vector<std::size_t>& lengths) {
    Lines lines;
    std::string buffer;
    std::size_t carried = 0; // leading bytes of buffer known to hold no line end
    std::size_t k = 0;
    for (std::size_t at = 0;;) {
        const bool final = at >= text.size();
        if (!final) {
            const std::size_t length = lengths[k++ % lengths.size()];
            buffer.append(text.substr(at, length));
            at += length;
        }
        LineSplitter part(buffer, final, carried);
        for (std::string_view l; part.next(l);)
            lines.emplace_back(l);
        if (final) break;
        const std::string rest(part.rest());
        carried = rest.size() - (!rest.empty() && rest.back() == '\r' ? 1 : 0);
        buffer = rest;
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t header = std::min<std::size_t>(data[0] % 16, size - 1);
    std::vector<std::size_t> lengths;
    for (std::size_t i = 1; i <= header; ++i)
        lengths.push_back(1 + data[i] % 64);
    const std::string_view text = kvp::fuzz::bytes_of(data + 1 + header, size - 1 - header);

    const Lines whole = wholeLines(text);
    kvp::fuzz::expect(whole == plainLines(text), "the splitter's lines differ from a plain reading");
    for (const std::size_t fixed : {1, 2, 3})
        kvp::fuzz::expect(blockLines(text, {fixed}) == whole, "lines read in blocks of a fixed length differ");
    if (!lengths.empty())
        kvp::fuzz::expect(blockLines(text, lengths) == whole, "lines read in blocks of the lengths given differ");
    return 0;
}
