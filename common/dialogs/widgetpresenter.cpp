/*
 * Turns requests from the message layer into modal Qt dialogs and the user's action back into the
 * layer's own result types. Each WidgetPresenter method first takes the pending presentation
 * hints; for messages and text input these can select a special form, and without them a plain one
 * is shown. Dialogs get their parent from DialogOwner, and a dismissed text or file dialog comes
 * back as nullopt. The free functions supply Danish texts and convert filter strings.
 * InstallWidgetPresenter must run before requests can reach these dialogs.
 */
#include "common/dialogs/widgetpresenter.h"

#include "common/data/textutil.h"
#include "common/dialogs/editorservices.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/folderchooser.h"
#include "common/dialogs/inputform.h"
#include "common/dialogs/presenterhints.h"
#include "common/dialogs/programstart.h"
#include "common/dialogs/smalldialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

namespace kvp {

using platform::Button;
using platform::MessageIcon;

QStringList SuiteFilterToQt(const QString& filter) {
    QStringList result;
    if (filter.isEmpty()) return result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Parts come in pairs, caption then patterns. With an odd count the last caption has no
    // partner and ends up with "*".
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString caption = parts[i].trimmed();
        QStringList patterns;
        const QString given = i + 1 < parts.size() ? parts[i + 1] : QString();
        for (QString p : given.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            p = p.trimmed();
            if (p.isEmpty()) continue;
            if (p == QStringLiteral("*.*")) p = QStringLiteral("*");
            if (!patterns.contains(p)) patterns << p;
        }
        if (patterns.isEmpty()) patterns << QStringLiteral("*");
        // Upper-case forms go into a copy because the loop runs over patterns itself.
        // "*.txt;*.TXT" stays at two entries, since a form already listed is not added again.
        QStringList withUpper = patterns;
        for (const QString& p : patterns) {
            const QString upper = p.toUpper();
            if (!withUpper.contains(upper)) withUpper << upper;
        }
        result << QStringLiteral("%1 (%2)").arg(caption, withUpper.join(QLatin1Char(' ')));
    }
    return result;
}

// Cancel and Abort share the text "Afbryd", so a button can't be identified by its text. None, or
// a value that is not a single named button, gives an empty string.
QString DanishButtonText(Button button) {
    switch (button) {
    case Button::Ok:
        return QStringLiteral("OK");
    case Button::Cancel:
        return QStringLiteral("Afbryd");
    case Button::Yes:
        return QStringLiteral("Ja");
    case Button::No:
        return QStringLiteral("Nej");
    case Button::Abort:
        return QStringLiteral("Afbryd");
    case Button::Retry:
        return QStringLiteral("Gentag");
    case Button::Ignore:
        return QStringLiteral("Ignorér");
    case Button::All:
        return QStringLiteral("Alle");
    case Button::YesToAll:
        return QStringLiteral("Ja til alle");
    case Button::NoToAll:
        return QStringLiteral("Nej til alle");
    case Button::None:
        break;
    }
    return QString();
}

// The lookup is exact, including case and the "&" marks: "&Yes" is found, "Yes" is not. Keys are
// compared as Latin-1 and must stay ASCII; the replacements are decoded as UTF-8 because of
// letters like "æ".
QString DanishStandardText(const QString& english) {
    static const struct {
        const char* from;
        const char* to;
    } table[] = {
        {"Warning", "Advarsel"},
        {"Error", "Fejl"},
        {"Information", "Info"},
        {"Confirm", "Bekræft"},
        {"&Yes", "Ja"},
        {"&No", "Nej"},
        {"OK", "OK"},
        {"Cancel", "Afbryd"},
        {"&Help", "Hjælp"},
        {"No help available", "Ingen hjælp"},
        {"Help", "Hjælp"},
        {"&Abort", "Afbryd"},
        {"&Retry", "Gentag"},
        {"&Ignore", "Ignorér"},
        {"&All", "Alle"},
        {"N&o to All", "Nej til alle"},
        {"Yes to &All", "Ja til alle"},
        {"Cannot open clipboard: %s", "Udklipsholderen kan ikke åbnes"},
    };
    for (const auto& row : table)
        if (english == QLatin1String(row.from)) return QString::fromUtf8(row.to);
    return english;
}

// Goes through the English key so that captions and standard texts share one table. A message
// without an icon gets the same caption as an information, "Info".
QString DefaultCaption(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Warning:
        return DanishStandardText(QStringLiteral("Warning"));
    case MessageIcon::Error:
        return DanishStandardText(QStringLiteral("Error"));
    case MessageIcon::Question:
        return DanishStandardText(QStringLiteral("Confirm"));
    case MessageIcon::Information:
    case MessageIcon::None:
        break;
    }
    return DanishStandardText(QStringLiteral("Information"));
}

QWidget* DialogOwner() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    if (EditorShell* shell = editorShell()) return shell->mainWindow();
    return nullptr;
}

namespace {

// The role steers where Qt places the button. It does not decide the answer, which
// standardMessageBox finds from the clicked widget.
QMessageBox::ButtonRole roleOf(Button b) {
    switch (b) {
    case Button::Ok:
    case Button::Retry:
    case Button::Ignore:
        return QMessageBox::AcceptRole;
    case Button::Yes:
    case Button::All:
    case Button::YesToAll:
        return QMessageBox::YesRole;
    case Button::No:
    case Button::NoToAll:
        return QMessageBox::NoRole;
    default:
        return QMessageBox::RejectRole;
    }
}

QMessageBox::Icon iconOf(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

Button standardMessageBox(const platform::MessageRequest& request) {
    QMessageBox box(iconOf(request.icon),
                    request.caption.isEmpty() ? DefaultCaption(request.icon) : request.caption, request.text,
                    QMessageBox::NoButton, DialogOwner());
    QList<QPair<QAbstractButton*, Button>> buttons;
    // Walks the ten flag bits from 0x1 to 0x200, so buttons are added in bit order. A button with
    // a higher flag value would need a larger limit here.
    for (unsigned bit = 1; bit <= 0x200; bit <<= 1) {
        const auto b = static_cast<Button>(bit);
        if (request.buttons.testFlag(b)) buttons.append({box.addButton(DanishButtonText(b), roleOf(b)), b});
    }
    // QMessageBox adds its own OK button when it has none. Adding it here instead gives it the
    // Danish path and an entry in the list that is searched after exec.
    if (buttons.isEmpty())
        buttons.append({box.addButton(DanishButtonText(Button::Ok), roleOf(Button::Ok)), Button::Ok});
    // Escape (and the close box) answer Cancel where there is one, else the refusal.
    const Button escape = request.buttons.testFlag(Button::Cancel)
                              ? Button::Cancel
                              : platform::StderrPresenter::refusal(request.buttons);
    for (const auto& [widget, b] : buttons) {
        // A defaultButton that was not among the requested buttons matches nothing, and the choice
        // of default is left to Qt.
        if (b == request.defaultButton) box.setDefaultButton(qobject_cast<QPushButton*>(widget));
        if (b == escape) box.setEscapeButton(widget);
    }
    box.exec();
    // With custom buttons the return value of exec does not name a Button, so the clicked widget
    // is looked up in the list.
    for (const auto& [widget, b] : buttons)
        if (box.clickedButton() == widget) return b;
    // Reached when no listed button was clicked, for instance when the box was closed by code; it
    // then counts as Escape.
    return escape;
}

} // namespace

Button WidgetPresenter::messageBox(const platform::MessageRequest& request) {
    const std::optional<PresentHints> hints = takePresentHints();
    // Without hints the form is Standard, so the special cases below are entered only when hints
    // holds a value and may dereference it. Those forms bring their own buttons and do not look at
    // request.buttons.
    const PresentForm form = hints ? hints->form : PresentForm::Standard;
    switch (form) {
    case PresentForm::Accept: {
        TacceptForm f(DialogOwner());
        // Lines from the hints replace the request text; the text is shown only when there are
        // none.
        f.setLines(hints->lines.isEmpty() ? QStringList{request.text} : hints->lines);
        f.setButtonTexts(hints->yesText, hints->noText);
        // Closing the form counts as No; this form never yields Cancel.
        return f.exec() == QDialog::Accepted ? Button::Yes : Button::No;
    }
    case PresentForm::Confirm: {
        TmavConfF f(DialogOwner());
        f.setQuestion(request.text);
        f.exec();
        // The answer is read from the form, not from exec. Whatever is neither confirmYes nor
        // confirmNo becomes Cancel.
        return f.answer() == confirmYes ? Button::Yes : f.answer() == confirmNo ? Button::No : Button::Cancel;
    }
    case PresentForm::Info: {
        TinfoFrm f(DialogOwner());
        f.setText(request.text, hints->showCopyHint);
        f.exec();
        return Button::Ok;
    }
    // Forms without a case here, such as Error or NewFolder, also end in the standard box.
    default:
        return standardMessageBox(request);
    }
}

void WidgetPresenter::errorWindow(const QString& caption, const QString& text) {
    const std::optional<PresentHints> hints = takePresentHints();
    // Hints meant for another form are taken but not used; the report is then treated as one that
    // came without hints.
    const bool fromShowError = hints && hints->form == PresentForm::Error;
    // The source is the key for silencing. The same value is tested here and handed to the form,
    // so both must refer to one source.
    const QString source = fromShowError ? hints->errorSource : ErrorReportSource(QString(), text);
    if (errorSilencing().isSilenced(source)) return;
    TerrFrm f(DialogOwner());
    if (!caption.isEmpty()) f.setWindowTitle(caption);
    f.setReport(text, fromShowError ? hints->allowSilencing : true, source);
    f.exec();
}

// Nullopt means the user cancelled, while an accepted empty field returns an empty string. Callers
// have to keep the two apart.
std::optional<QString> WidgetPresenter::askText(const platform::TextRequest& request) {
    const std::optional<PresentHints> hints = takePresentHints();
    const PresentForm form = hints ? hints->form : PresentForm::Standard;
    switch (form) {
    case PresentForm::CodePicker: {
        TgetCodeF f(DialogOwner());
        f.setEntries(hints->items, request.value);
        if (f.exec() != QDialog::Accepted) return std::nullopt;
        return f.text();
    }
    case PresentForm::NewFolder: {
        TnewDirForm f(DialogOwner());
        f.Edit1->setText(request.value);
        if (f.exec() != QDialog::Accepted) return std::nullopt;
        return f.Edit1->text();
    }
    case PresentForm::Extension: {
        TParExtension f(DialogOwner());
        f.Label1->setText(request.prompt);
        // The limit also cuts the preset value: with maxLength 3, "jpeg" appears as "jpe". Zero or
        // less leaves the field's own limit.
        if (hints->maxLength > 0) f.Edit1->setMaxLength(hints->maxLength);
        f.Edit1->setText(request.value);
        if (f.exec() != QDialog::Accepted) return std::nullopt;
        return f.Edit1->text();
    }
    default: {
        TinputFrm f(DialogOwner());
        if (!request.caption.isEmpty()) f.setWindowTitle(request.caption);
        f.setPrompt(request.prompt);
        f.setValue(request.value);
        f.setPassword(request.password);
        if (f.exec() != QDialog::Accepted) return std::nullopt;
        return f.value();
    }
    }
}

std::optional<platform::FileChoice> WidgetPresenter::chooseFile(const platform::FileRequest& request) {
    // Hints have no bearing on file choices; they are taken and the result is dropped.
    takePresentHints();
    using Mode = platform::FileRequest::Mode;
    if (request.mode == Mode::Folder) {
        TSelectDir dialog(DialogOwner());
        if (!request.caption.isEmpty()) dialog.setWindowTitle(request.caption);
        if (!request.folder.isEmpty()) dialog.setFolder(request.folder);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        // Folders have no filters, so the index is a fixed 1.
        return platform::FileChoice{{dialog.folder()}, 1};
    }
    QFileDialog dialog(DialogOwner(), request.caption, request.folder);
    switch (request.mode) {
    case Mode::Open:
        // AnyFile lets the user type the name of a file that does not exist yet.
        dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        break;
    case Mode::OpenMany:
        dialog.setFileMode(QFileDialog::ExistingFiles);
        break;
    case Mode::Save:
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
        break;
    // Folder requests have returned above; the case only keeps the switch complete.
    case Mode::Folder:
        break;
    }
    const QStringList filters = SuiteFilterToQt(request.filter);
    if (!filters.isEmpty() && request.mode != Mode::Folder) {
        dialog.setNameFilters(filters);
        // The request counts filters from 1, Qt's list from 0. An index outside the list selects
        // nothing, and Qt keeps its own first choice.
        const int index = request.filterIndex - 1;
        if (index >= 0 && index < filters.size()) dialog.selectNameFilter(filters[index]);
    }
    if (!request.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    platform::FileChoice choice;
    choice.files = dialog.selectedFiles();
    // Converts back to counting from 1: with two filters and the second selected, indexOf gives 1
    // and the caller gets 2. If the selected filter is not in the list, the requested index is
    // returned unchanged.
    const qsizetype index = filters.indexOf(dialog.selectedNameFilter());
    choice.filterIndex = index >= 0 ? int(index) + 1 : request.filterIndex;
    if (choice.files.isEmpty()) return std::nullopt;
    return choice;
}

// The presenter is static because the message layer is handed a pointer to it, which has to stay
// valid after this function returns. Texts from the ShowMsg handler are routed into the same
// layer.
void InstallWidgetPresenter(QApplication& app) {
    static WidgetPresenter presenter;
    platform::setPresenter(&presenter);
    SetShowMsgHandler([](const QString& text) { platform::showMessage(text); });
    InstallDanishQtTexts(app);
}

} // namespace kvp
