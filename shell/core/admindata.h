#pragma once
// The job and admin data of the open project: the main window's eight fields, the admin
// files that can be loaded into and saved from tovr.adm, the job taken from a file name and
// the printed project information.
#include "common/data/suitestate.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>

namespace kvp::shell {

inline constexpr int jobMaxLength = 32;

// What the eight fields hold.
struct AdminFields {
    QString job;                  // "Opgave": admin line 6 and the current job
    QString initials;             // "Initialer": line 8
    QString journal;              // "Journalnr.": line 7
    std::array<QString, 5> lines; // the free description lines 1 to 5
};

// The fields as the project holds them.
AdminFields AdminFieldsOf(const SuiteTables& s);
// Copies the fields into the admin lines and the current job and writes tovr.adm; false when
// it could not be written (the writer has said so). Lines 9 and 10 stay as read.
bool StoreAdminFields(const AdminFields& fields, SuiteTables& s);

// A job as the job field keeps it: upper case, at most 32 characters.
QString JobFieldText(const QString& typed);

// "<trimmed job>.<ext>" in the project folder, spelled as on disk when such a file exists
// there in any letter case (so "DEMO.adm" finds "demo.adm").
QString JobFileProposal(const SuiteTables& s, const QString& ext);

// True when the file's own name is "tovr.adm" in any case; the admin commands refuse it
// with AdminNameRefusal().
bool IsTovrAdmName(const QString& file);
QString AdminNameRefusal(); // "Adm. datafil må ikke være TOVR.ADM !"

// "&Hent Adm. data": copies chosen over the project's tovr.adm and reads it. False when the
// copy or the read failed (the project's admin data in memory then stay as they were).
bool LoadAdminFile(const QString& chosen, SuiteTables& s);
// "Gem Adm. &data": copies the project's tovr.adm to chosen; false when the copy failed.
bool SaveAdminFile(const QString& chosen, const SuiteTables& s);

// The job from a chosen file: its name without folder and extension, upper-cased.
enum class JobFromFile { Empty, HasBlank, Ok };
JobFromFile JobFromFileName(const QString& file, QString& job);
QString JobBlankRefusal(); // "Der må ikke være blank-tegn i Opgavenavn"

// The lines of the printed project information (five blanks before every line that is not
// empty; the separator is 62 minus signs).
QStringList ProjectInfoLines(const SuiteTables& s, const QDate& today = QDate::currentDate());

} // namespace kvp::shell
