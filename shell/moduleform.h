#pragma once
// The pattern of the shell's front-end forms: a page "Filer" with file fields (edit box,
// pick and edit buttons, the marker "Fil findes !" and, for an output, "Tilføj"), an
// optional page "Parametre", and a start and a close button. A form derives from
// TModuleForm, adds its fields, says which is its main input, makes its own checks and
// calls its module; the base keeps the fields' colours and buttons up to date and asks
// before an existing output is overwritten.
#include "common/data/suitestate.h"
#include "shell/core/formconventions.h"

#include <QDialog>
#include <QList>
#include <QString>

class QCheckBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace kvp::shell {

enum class FieldRole { Input, Output };

// One file field.
class TFileField : public QWidget {
    Q_OBJECT
  public:
    TFileField(FieldRole role, int kind, const QString& pickTitle, bool appendBox, QWidget* parent = nullptr);

    FieldRole role() const { return m_role; }
    int kind() const { return m_kind; }
    QString text() const;
    void setText(const QString& text);
    bool appendChecked() const;
    // The file named exists (completed with the field's kind).
    bool exists(const SuiteTables& s = suite()) const;
    // Colours the field and enables its buttons by whether the file exists.
    void refresh(const SuiteTables& s = suite());

    void PickClick(); // the file chooser, the chosen name into the field
    void EditClick(); // the file in the editor

    QLineEdit* Edit;
    QToolButton* PickButton;
    QToolButton* EditButton;
    QLabel* Marker;    // "Fil findes !", shown while an output exists
    QCheckBox* Append; // "Tilføj"; null without one
    // The file chooser's option set and first filter (dsfl37: a few forms differ).
    int pickOptions = 2;
    int pickFilterIndex = 1;

  signals:
    void changed();

  private:
    FieldRole m_role;
    int m_kind;
    QString m_pickTitle;
};

// A list of several input files of one kind: pick button (several files, none twice), edit
// button (the selected entry) and remove button ("Fjern fil fra liste").
class TFileListField : public QWidget {
    Q_OBJECT
  public:
    TFileListField(int kind, const QString& pickTitle, QWidget* parent = nullptr);

    int kind() const { return m_kind; }
    QStringList names() const;
    // Appends the names the list does not hold yet.
    void addNames(const QStringList& names);

    void PickClick();   // the file chooser with several files; new names appended
    void EditClick();   // the selected entry in the editor; nothing without a selection
    void RemoveClick(); // the selected entry leaves the list

    QListWidget* List;
    QToolButton* PickButton;
    QToolButton* EditButton;
    QToolButton* RemoveButton;
    // forms35a: edit and remove take the only entry of a one-line list when none is selected.
    bool editTakesSoleEntry = false;
    bool removeTakesSoleEntry = false;

  signals:
    void changed();

  private:
    // The selected entry, or the only one when soleEntry; null when there is none.
    QListWidgetItem* target(bool soleEntry) const;
    int m_kind;
    QString m_pickTitle;
};

// A point filter: the check box "Filter", which enables "&Def.", and the two lists that the
// filter dialog edits and the form keeps while it is open.
class TPointFilter : public QWidget {
    Q_OBJECT
  public:
    // caption: the filter dialog's, naming the catalogue group ("Filter for fikspunkter").
    TPointFilter(const QString& caption, QWidget* parent = nullptr);

    PointFilterLists lists;
    // "&Def.": the filter dialog with the lists; OK replaces them by its lines (each trimmed,
    // blank ones dropped), Cancel keeps them.
    void DefClick();
    // At the start: "-", or the name of filter<n>.tmp in the project folder written from the
    // lists; nullopt when it could not be written.
    std::optional<QString> moduleArgument(int n) const;

    QCheckBox* FilterBox;
    QPushButton* DefButton;

  private:
    QString m_caption;
};

class TModuleForm : public QDialog {
    Q_OBJECT
  public:
    explicit TModuleForm(const QString& caption, QWidget* owner = nullptr);

    // A field on the "Filer" page under label.
    TFileField* addFileField(const QString& label, FieldRole role, int kind, const QString& pickTitle,
                             bool appendBox = false);
    // A file list on the "Filer" page under label.
    TFileListField* addFileList(const QString& label, int kind, const QString& pickTitle);
    // A point filter on the "Filer" page.
    TPointFilter* addPointFilter(const QString& caption);
    // The "Parametre" page (made on first use).
    QWidget* parametersPage();
    // The start button stays off while this field's file is missing.
    void setMainInput(TFileField* field) { m_mainInput = field; }

    // Buttons and colours by which files exist; runs after every change and after the call.
    virtual void Change();
    // The start button: checks(), the overwrite question, run(), Change().
    void goClick();

    QTabWidget* Pages;
    QWidget* FilesPage;
    QPushButton* StartButton;
    QPushButton* CloseButton;

  protected:
    // The form's own checks in its order; false after its message stops the start.
    virtual bool checks() { return true; }
    // The module call (or the form's own work).
    virtual void run() = 0;

    // Check helpers: the error window with message, and false.
    bool requireExisting(const TFileField* field, const QString& message) const;
    bool requireName(const TFileField* field, const QString& message) const;

    QList<TFileField*> m_fields;

  private:
    QFormLayout* m_filesLayout;
    QWidget* m_parameters = nullptr;
    TFileField* m_mainInput = nullptr;
};

} // namespace kvp::shell
