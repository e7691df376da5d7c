#pragma once
// The windows behind the suite's message layer (platform/messages.h): message boxes with
// Danish button texts, the suite's own question, information, input and error forms, and
// the file chooser. A program installs it once at start (InstallWidgetPresenter); from then
// on every message, question, text input and file choice of the libraries shows here; a
// folder choice (FileRequest::Mode::Folder) shows the suite's folder chooser TSelectDir.
#include "platform/messages.h"

#include <QString>
#include <QStringList>

class QApplication;
class QWidget;

namespace kvp {

// The suite's file filter "Caption|*.a;*.b|Caption 2|*.*" as Qt name filters
// {"Caption (*.a *.b *.A *.B)", "Caption 2 (*)"}. File names on Linux differ by case while
// the suite's do not, so each pattern also appears in upper case; "*.*" becomes "*" (a file
// without a dot matches too). A caption without patterns gets "*". Empty filter: no filters.
QStringList SuiteFilterToQt(const QString& filter);

// Danish text of a message-box button ("Ja", "Nej", "OK", "Afbryd", "Hjælp", "Gentag",
// "Ignorér", "Alle", "Nej til alle", "Ja til alle").
QString DanishButtonText(platform::Button button);
// The Danish replacement of a standard message-box text ("Warning" gives "Advarsel", "&Yes"
// gives "Ja", ...); a text without one is returned as it stands.
QString DanishStandardText(const QString& english);
// The caption of a message box that was given none: "Advarsel", "Fejl", "Info", "Bekræft".
QString DefaultCaption(platform::MessageIcon icon);

// The window dialogs are centred on: the active modal dialog, else the active window, else
// the editor's main window when one is registered (editorservices.h); may be null.
QWidget* DialogOwner();

class WidgetPresenter : public platform::MessagePresenter {
  public:
    platform::Button messageBox(const platform::MessageRequest& request) override;
    void errorWindow(const QString& caption, const QString& text) override;
    std::optional<QString> askText(const platform::TextRequest& request) override;
    std::optional<platform::FileChoice> chooseFile(const platform::FileRequest& request) override;
};

// Installs one WidgetPresenter for the rest of the run and the Danish texts of Qt's
// standard dialogs (InstallDanishQtTexts, programstart.h).
void InstallWidgetPresenter(QApplication& app);

} // namespace kvp
