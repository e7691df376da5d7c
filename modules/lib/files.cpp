#include "modules/lib/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <initializer_list>

#include "modules/lib/messages.h"
#include "modules/lib/readers.h"
#include "modules/lib/state.h"
#include "modules/lib/textutil.h"
#include "modules/lib/writers.h"
#include "platform/cp1252.h"
#include "platform/filelookup.h"

namespace kvp::modlib {

namespace {

bool blank_text(std::string_view v) {
    return trim_right(v).empty();
}

std::string left_justified(std::string s) {
    s.erase(0, std::min(s.size(), s.find_first_not_of(' ')));
    return s;
}

bool is_yes(std::string_view v) {
    return same_text(v, lib().kvc6.yes_text.view());
}
bool is_no(std::string_view v) {
    return same_text(v, lib().kvc6.no_text.view());
}

// Blanks a trailing `mark` of the name (its last non-blank characters); true when it was there.
bool strip_trailing_mark(std::string& name, std::string_view mark) {
    const std::size_t n = trim_right(name).size();
    if (n < mark.size() || name.compare(n - mark.size(), mark.size(), mark) != 0) return false;
    std::fill(name.begin() + static_cast<std::ptrdiff_t>(n - mark.size()), name.end(), ' ');
    return true;
}

// The entry of `folders` for a name's last four characters (".PKT"), or -1 for none.
int folder_entry_for_extension(std::string_view ext) {
    const Adm5& a = lib().adm5;
    auto setting = [&](int k) {
        return "." + std::string(a.extensions[static_cast<std::size_t>(k - 1)].view());
    };
    auto any = [&](std::initializer_list<std::string_view> list) {
        for (std::string_view e : list)
            if (ext == e) return true;
        return false;
    };
    int entry = -1;
    // Later rules replace earlier matches, so an extension setting equal to a fixed
    // extension of a later rule gives the later rule's folder.
    if (any({".LAB", ".KOD", ".TAB", ".SVA", ".SYM"}) || ext == setting(2)) entry = 2;
    if (any({".TMP", ".BAK"}) || ext == setting(3)) entry = 3;
    if (ext == ".RES" || ext == setting(4)) entry = 4;
    if (ext == ".PLT" || ext == setting(5)) entry = 5;
    if (any({".GEO", ".GE3", ".GL1", ".SDR", ".DAT"}) || ext == setting(6)) entry = 6;
    if (ext == ".OBS" || ext == setting(7)) entry = 7;
    if (any({".PKT", ".FOR"}) || ext == setting(8)) entry = 8;
    if (any({".FIX", ".FAS"}) || ext == setting(9)) entry = 9;
    if (any({".MIF", ".DGN", ".CEL"}) || ext == setting(10)) entry = 10;
    if (ext == ".MAK") entry = 11;
    if (ext == ".DSF") entry = 13;
    return entry;
}

void record_in_catalogue(const std::string& path, int32_t kind) {
    LibState& s = lib();
    if (kind < 2 || kind > 10 || s.adm2.catalogue_table_on == 0) return;
    if (s.res8.catalogue_count < 0 || s.res8.catalogue_count >= 10) return;
    const auto i = static_cast<std::size_t>(s.res8.catalogue_count);
    s.res7.catalogue_names[i].set(platform::utf8ToCp1252(path));
    s.res8.catalogue_kinds[i] = kind;
    ++s.res8.catalogue_count;
}

// The name with the standard folder of its extension or kind before it (see `getnavn_`),
// uncut and without trailing blanks.
std::string complete_name(std::string_view name, int32_t kind) {
    const std::string n(trim_right(name));
    const auto last = n.size();
    // A name with a folder or a drive is used as given ("/" is the folder mark on Linux).
    if (n.find_first_of("\\:/") != std::string::npos) return n;
    // The extension counts whatever its letter case: data.pkt is a point catalogue as
    // DATA.PKT is (the extension settings are upper case).
    std::string ext = last >= 5 ? n.substr(last - 4, 4) : std::string(4, ' ');
    for (char& c : ext)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (ext == ".ADM" || ext == ".PAR" || ext == ".PRJ" || ext == ".HLP") return n;

    const Adm4& a = lib().adm4;
    std::string_view folder;
    if (const int e = folder_entry_for_extension(ext); e > 0)
        folder = a.folders[static_cast<std::size_t>(e - 1)].view();
    if (blank_text(folder) && kind > 0 && kind <= static_cast<int32_t>(a.folders.size()))
        folder = a.folders[static_cast<std::size_t>(kind - 1)].view();
    if (blank_text(folder)) folder = a.folders[0].view();
    folder = trim_right(folder);
    folder.remove_prefix(std::min(folder.size(), folder.find_first_not_of(' ')));
    return left_justified(std::string(folder) + n);
}

} // namespace

std::string disk_path(CText full_name) {
    const std::string_view name = trim_right(full_name.view());
    if (name.empty() || name.find('\0') != std::string_view::npos) return {};
    return platform::resolvePathNoCaseUtf8(platform::cp1252ToUtf8(name));
}

int32_t getnavn_(CText name, Text full_name, int32_t kind) {
    full_name.assign(complete_name(name.view(), kind));
    return 0;
}

int32_t opfile_(int32_t unit, CText name, int32_t mode, int32_t& kind_status) {
    LibState& s = lib();
    std::string work(name.view()); // a name is never cut: a cut name is another file
    // The marks count only at the end of the whole name, so a folder such as /data/OWN/ or
    // /mnt/APPENDIX/ never changes how a file is opened.
    bool overwrite = strip_trailing_mark(work, "/OW");
    const bool append = strip_trailing_mark(work, "/APPEND");
    if (append && !overwrite) overwrite = strip_trailing_mark(work, "/OW");
    if (is_yes(s.res7.always_overwrite.view())) overwrite = true;
    int32_t m = append ? kOpenAppend : mode;

    const int32_t kind = kind_status;
    const std::string full = complete_name(work, kind);
    kind_status = kOpened;
    if (!full.empty() && full[0] == '-') return 0;

    const std::string path = disk_path(full);
    if (path.empty()) {
        kind_status = kBadName;
        return 0;
    }
    struct stat st {};
    bool exists = false;
    if (::stat(path.c_str(), &st) == 0) {
        exists = true;
        if (S_ISDIR(st.st_mode)) { // a folder is no file name
            kind_status = kBadName;
            return 0;
        }
    } else if (errno != ENOENT && errno != ENOTDIR) {
        kind_status = kBadName;
        return 0;
    }

    int32_t status = kOpened;
    bool emptied = false; // an existing file written anew from its start
    if (m == kOpenNew && exists) {
        const std::string_view warning = s.res6.overwrite_warning.view();
        if (is_yes(warning) && !overwrite) {
            status = kExistsNeedsConsent;
        } else if (is_no(warning) || overwrite) {
            m = kOpenOld;
            emptied = true;
        } else {
            status = kBadName; // neither yes nor no: the file is left alone
        }
    }
    if (m >= 1 && m <= 999 && !exists) status = kNoSuchFile;
    if (s.units.is_open_file(path)) status = kAlreadyOpen; // also one that is being made
    if (status != kOpened) {
        kind_status = status;
        return 0;
    }

    UnitMode form = UnitMode::Old;
    if (emptied || m == kOpenNew)
        form = UnitMode::New;
    else if (m == kOpenSharedRead)
        form = UnitMode::SharedRead;
    else if (m < 0)
        form = UnitMode::OldOrNew;
    else if (m == kOpenBytes || m == kOpenBytes2)
        form = UnitMode::Bytes;
    else if (m == kOpenAppend)
        form = UnitMode::Append;
    if (s.units.open(unit, path, form) != OpenResult::Opened) {
        kind_status = kBadName;
        return 0;
    }
    record_in_catalogue(path, kind);
    return 0;
}

int32_t chksti_(Text folder, int32_t& status) {
    status = 0;
    if (same_text(folder.view(), "-")) folder.blank();
    if (trim_right(folder.view()).empty()) return 0;
    int32_t f = 1, l = 1;
    chrnbl_(folder, f, l);
    const char last = folder.col(l);
    if (last != '\\' && last != ':' && last != '/' && l > f) {
        if (l + 1 > folder.width()) { // no room for the closing separator
            status = 1;
            wrerr_(" Directory findes ikke !", 2);
            return 0;
        }
        // Keep the folder's own separator style; "/" for Linux folders.
        const std::string_view v = folder.view().substr(static_cast<std::size_t>(f - 1));
        const bool windows_style =
            v.find('\\') != std::string_view::npos && v.find('/') == std::string_view::npos;
        folder.col(l + 1) = windows_style ? '\\' : '/';
        ++l;
    }
    const std::string test_name = std::string(folder.view().substr(static_cast<std::size_t>(f - 1),
                                                                   static_cast<std::size_t>(l - f + 1))) +
                                  "STESTDIR.KVP";
    const std::string path = disk_path(test_name);
    struct stat st {};
    bool ok = false;
    if (!path.empty() && ::stat(path.c_str(), &st) == 0) {
        ok = S_ISREG(st.st_mode); // a file of that name is the user's: it is not touched
    } else if (!path.empty()) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            ::unlink(path.c_str());
            ok = true;
        }
    }
    if (!ok) {
        status = 1;
        wrerr_(" Directory findes ikke !", 2);
    }
    return 0;
}

int32_t chk_sprog_(Text answer, int32_t& status) {
    const Kvc6& k = lib().kvc6;
    const std::string_view a = answer.view();
    if (same_text(a, "JA") || same_text(a, "YES"))
        answer.assign(k.yes_text.view());
    else if (same_text(a, "NEJ") || same_text(a, "NO"))
        answer.assign(k.no_text.view());
    status =
        same_text(answer.view(), k.yes_text.view()) || same_text(answer.view(), k.no_text.view()) ? 0 : 1;
    return 0;
}

int32_t appfil_(int32_t unit) {
    char line[80];
    int32_t record_type = 0, status = 0;
    do {
        rdrec_(unit, line, record_type, status);
    } while (status == 0);
    if (status == 2) lib().units.backspace(unit);
    return 0;
}

int32_t copyf_(int32_t input_unit, int32_t output_unit, int32_t& status) {
    status = 0;
    int32_t copied = 0;
    char line[132];
    for (;;) {
        int32_t record_type = 0, read_status = 0;
        rdrec_(input_unit, line, record_type, read_status);
        if (read_status == 1) {
            status = 1;
            break;
        }
        if (read_status == 2) {
            if (copied == 0) status = 2;
            break;
        }
        ++copied;
        const int32_t last = last_nonblank(line);
        if (!write_record(output_unit, std::string_view(line, static_cast<std::size_t>(last)))) return 0;
    }
    lib().units.rewind(input_unit);
    lib().units.rewind(output_unit);
    return 0;
}

int32_t opparf_() {
    LibState& s = lib();
    s.ipar2.instr_file_name.set("INSTR.TAB");
    s.ipar1.instr_unit = 20;
    int32_t status = 1;
    opfile_(s.ipar1.instr_unit, s.ipar2.instr_file_name, kOpenOld, status);
    if (status == kNoSuchFile) {
        wrerr_(std::string(" Instrument parameter fil kan ikke findes, fil: ") +
                   std::string(s.ipar2.instr_file_name.view().substr(0, 40)),
               2);
        subs_();
    } else if (status == kOpened) {
        s.ipar1.instr_table_open = 1;
    }
    // Nothing is read from a table that did not open.
    if (status != kOpened || !s.units.is_open(s.ipar1.instr_unit)) return 0;
    for (std::size_t i = 0; i < 16; ++i) {
        char line[80];
        int32_t record_type = 0, read_status = 0;
        rdrec_(s.ipar1.instr_unit, line, record_type, read_status);
        if (read_status != 0) return 0;
        s.ipar2.instr_selected[i].set(record_type == 1 ? s.kvc6.yes_text.view() : s.kvc6.no_text.view());
        int32_t position = 1, field_status = 0;
        rdatas_(line, s.ipar2.instr_text1[i], position, field_status);
        rdatas_(line, s.ipar2.instr_text2[i], position, field_status);
        double* reals[8] = {&s.ipar1.instr_real1[i], &s.ipar1.instr_real2[i], &s.ipar1.instr_real3[i],
                            &s.ipar1.instr_real4[i], &s.ipar1.instr_real5[i], &s.ipar1.instr_real6[i],
                            &s.ipar1.instr_real7[i], &s.ipar1.instr_real8[i]};
        for (double* r : reals)
            rdrtas_(line, *r, position, field_status);
        rdatas_(line, s.ipar2.instr_text3[i], position, field_status);
    }
    return 0;
}

} // namespace kvp::modlib
