/*
 * Puts the shared small dialogs behind plain functions for the editor. For the code picker an
 * adapter has the drawing's used codes listed, divides them into those the code table holds and
 * those it lacks, and answers the dialog's lookups from the same table.
 */
#include "editor/shell/app/suitewindows.h"

#include "common/data/codetable.h"
#include "common/data/suitestate.h"
#include "common/dialogs/editorservices.h"
#include "common/dialogs/smalldialogs.h"
#include "editor/procedures/codeattributes.h"
#include "editor/procedures/drawingstate.h"

#include <QRegularExpression>

namespace kvp {

namespace {

// The drawing's used codes: those the code table holds with its description, then the
// others with the used-code list's "Ikke i kodetabel !".
class DrawingCodeSource final : public ObjectCodeSource {
  public:
    explicit DrawingCodeSource(DrawingState& d) : d(d) {}
    void buildUsedCodeList(QList<UsedCode>& inTable, QList<UsedCode>& notInTable) override {
        // The kvp:: prefix is needed, because the member of the same name hides the free function.
        kvp::buildUsedCodeList(d, false);
        for (const table_type& e : d.usedCodes) {
            // Receives the table's description only to satisfy findCode; the entry itself takes
            // the text of the used-code list. A result of 0 counts as not in the table.
            QString description;
            (findCode(e.kode, description) > 0 ? inTable : notInTable).append(UsedCode{e.kode, e.beskriv});
        }
        clearUsedCodeList(d);
    }
    // Gives the table row, or -1 with description left as it was.
    int findCode(const QString& code, QString& description) override {
        const SuiteTables& s = suite();
        if (s.codeCount <= 0) return -1;
        bool found = false;
        const int row = FindCode(code.trimmed(), found, s);
        if (!found || row < 0 || row >= codeTableRows) return -1;
        description = s.codeTable[std::size_t(row)].beskriv;
        return row;
    }

  private:
    DrawingState& d;
};

} // namespace

std::optional<QString> askObjectCode(DrawingState& d) {
    DrawingCodeSource codes(d);
    QString code;
    bool ok = false;
    TgetCodeF::getObjCode(codes, code, ok);
    if (!ok) return std::nullopt;
    return code;
}

void showInformation(const QString& text) {
    // The two-character breaks stand first, so "a\r\nb" becomes "a#b" and not "a##b".
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n\r|\r|\n"));
    info_win(QString(text).replace(lineBreak, QStringLiteral("#")), false);
}

bool askAccept(const QString& message) {
    return accept_win(message);
}

bool askAccept(const QString& info1, const QString& info2, const QString& message) {
    return accept_2(info1, info2, message);
}

} // namespace kvp
