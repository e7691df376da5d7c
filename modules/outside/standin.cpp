/*
 * Answers calls to a computation library that is not installed: StandInCall first has LogCall
 * record the call, then raises the message through wrerr_. Both steps run inside module_entry,
 * whose result becomes the return value. Logging comes first, so the record is complete however
 * wrerr_ ends the call. LogCall opens the log anew for each call and passes the open stream to
 * AppendFile for each temporary file.
 */
#include "modules/outside/standin.h"

#include "modules/lib/modlib.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace kvp::outside {

using namespace kvp::modlib;

std::string TextArg(const char* text, int32_t length) {
    if (!text || length <= 0) return std::string();
    return std::string(text, static_cast<std::size_t>(length));
}

namespace {

void AppendFile(std::ofstream& log, const std::filesystem::path& folder, const char* name) {
    std::error_code ec;
    const std::filesystem::path path = folder / name;
    // The error_code form turns a failed lookup into false instead of an exception, so a missing
    // file is simply left out of the log.
    if (!std::filesystem::is_regular_file(path, ec)) return;
    std::ifstream in(path, std::ios::binary);
    log << "file " << name << '\n';
    std::string line;
    while (std::getline(in, line)) {
        // getline strips only the LF, so "47 100>199\r\n" would otherwise be logged with a stray
        // CR.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        log << "| " << line << '\n';
    }
}

void LogCall(std::string_view export_name, std::initializer_list<const int32_t*> numbers,
             std::initializer_list<std::string> texts, const std::string& project_folder) {
    const char* log_name = std::getenv("KVP_OUTSIDE_LOG");
    if (!log_name || !*log_name) return;
    std::ofstream log(log_name, std::ios::binary | std::ios::app);
    if (!log) return;
    log << "call " << export_name << '\n';
    // A null pointer is logged as "-", which keeps one line per argument.
    for (const int32_t* n : numbers)
        log << "int " << (n ? std::to_string(*n) : std::string("-")) << '\n';
    for (const std::string& t : texts)
        log << "text " << t << '\n';
    const char* intinit = std::getenv("INTINIT");
    log << "INTINIT " << (intinit ? intinit : "") << '\n';
    if (!project_folder.empty()) {
        std::string folder = project_folder;
        // On Linux a backslash is an ordinary name character, so "a\b" would be looked up as a
        // single name.
        for (char& c : folder)
            if (c == '\\') c = '/';
        for (const char* name :
             {"files.tmp", "param.tmp", "filter.tmp", "filter1.tmp", "filter2.tmp", "filter3.tmp"})
            AppendFile(log, folder, name);
    }
    log << "end\n";
}

} // namespace

int32_t StandInCall(std::string_view library, std::string_view export_name,
                    std::initializer_list<const int32_t*> numbers, std::initializer_list<std::string> texts,
                    const std::string& project_folder) {
    return module_entry([&] {
        LogCall(export_name, numbers, texts, project_folder);
        const std::string message = "Ekstern beregning er ikke installeret (" + std::string(library) + ": " +
                                    std::string(export_name) + ")";
        wrerr_(std::string_view(message), 1);
    });
}

} // namespace kvp::outside
