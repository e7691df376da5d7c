// The main window's own dialogs behind the procedures' services: the record editors of the
// Info click, the calculation result log with its menu and tool button, the function window,
// the suite's accept dialog, error window, information window and object-code picker, and
// the stroking of texts and symbols by the renderer. Every other question and message goes
// through the headless stand-ins, which ask through the suite's message layer (the widget
// presenter while the editor runs).
#include "common/data/servicelists.h"
#include "common/data/tovrfiles.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/kvpparamform.h"
#include "common/pictures/pictures.h"
#include "editor/dialogs/functionwindow.h"
#include "editor/dialogs/jobdatadialog.h"
#include "editor/dialogs/mavparamform.h"
#include "editor/dialogs/pointeditdialog.h"
#include "editor/dialogs/resultlog.h"
#include "editor/dialogs/snaplinedialog.h"
#include "editor/dialogs/snappointdialog.h"
#include "editor/shell/floatingrules.h"
#include "editor/dialogs/texteditdialog.h"
#include "editor/dialogs/toolwindow.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"
#include "editor/shell/parameters.h"
#include "editor/dialogs/radiodialog.h"
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/app/suitewindows.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QMenu>

namespace kvp {

namespace {

EditOutcome outcomeOf(int result, bool changed) {
    if (result != QDialog::Accepted) return EditOutcome::Cancelled;
    return changed ? EditOutcome::Stored : EditOutcome::Unchanged;
}

} // namespace

// The point dialog "Punkt Info" and the text dialog "Rediger tekst" on the Info click's
// copies. Both store an accepted change into the list themselves (the point dialog possibly
// into the point it stepped to), so a change is reported as Stored.
class MavRecordEditors final : public InfoPickEditors {
  public:
    explicit MavRecordEditors(TMavMainForm& form) : form(form) {}

    EditOutcome editPoint(punkttype& copy, int counter, bool framePoint, QPoint screen) override {
        TredPunkt dialog(&form);
        dialog.workPoint = copy;
        dialog.setRunningNumber(counter);
        dialog.setFramePointShown(framePoint);
        dialog.setDbShown(false); // no database connection is made by the editor
        dialog.adjustSize();
        dialog.move(form.infoEditorPosition(dialog.frameGeometry().size(), screen));
        const int result = dialog.exec();
        return outcomeOf(result, dialog.editChanged || dialog.navSaved);
    }

    EditOutcome editText(txt_type& copy, txt_type& node) override {
        TredigerText dialog(&form);
        dialog.workText = copy;
        const int result = dialog.exec();
        if (result == QDialog::Accepted && dialog.editChanged) dialog.writeBack(&node);
        return outcomeOf(result, dialog.editChanged);
    }

  private:
    TMavMainForm& form;
};

// The result log's writes go to the window's log; the rest to the headless stand-in.
class MavDialogServices final : public DialogServices {
  public:
    MavDialogServices(TMavMainForm& form, ResultLog& log) : form(form), log(log), base(headlessDialogServices()) {}
    bool accept_win(const QString& message) override { return askAccept(message); }
    bool accept_2(const QString& info1, const QString& info2, const QString& message) override {
        return askAccept(info1, info2, message);
    }
    void ShowError(const QString& text) override { base.ShowError(text); }
    void ShowErrorUnsilenced(const QString& text) override { kvp::ShowError(text, false); }
    std::optional<QString> InputText(const QString& defaultText, const QString& prompt) override {
        return base.InputText(defaultText, prompt);
    }
    bool acceptSnapPkt(const QString& number, const QString& code, double height, int column, int row,
                       SnapPointOptions& options) override {
        const bool accepted = kvp::acceptSnapPkt(number, code, height, column, row, options, form.acceptHost());
        // The snap-point dialog's height switch is the check mark of "Snap &Z".
        if (accepted && form.SnapZ1) form.SnapZ1->setChecked(options.snap3D);
        return accepted;
    }
    bool acceptSnapLin(const QString& first, const QString& second, int column, int row,
                       SnapLineOptions& options) override {
        const CommandMachine& m = form.machine;
        return kvp::acceptSnapLin(first, second, column, row, snapLineAngleCase(m.State, m.SubState, m.new_type),
                                  options, form.acceptHost());
    }
    bool resultLogActive() override { return log.isActive(); }
    void writeResultHeading(const QString& name) override { log.writeResultHeading(name); }
    void writeResultLine(const QString& text, int newPage) override { log.writeResultLine(text, newPage); }
    void writeResultPoint(const QString& label, const QString& number, double first, double second,
                          double height) override {
        log.writeStoredPoint(label, number, first, second, height);
    }

  private:
    TMavMainForm& form;
    ResultLog& log;
    DialogServices& base;
};

// Texts and symbols are stroked by the window's renderer; the choice "Valg", the code picker
// and the information window are the suite's; the rest is the stand-in's.
class MavCommandServices final : public CommandServices {
  public:
    explicit MavCommandServices(TMavMainForm& form) : form(form), base(headlessCommandServices()) {}
    int chooseItem(const QStringList& items, int preset) override {
        TradioFrm dialog(&form);
        dialog.setItems(items);
        dialog.setItemIndex(preset);
        return dialog.exec() == QDialog::Accepted ? dialog.itemIndex() : -1;
    }
    std::optional<QString> getObjCode(DrawingState& d) override { return askObjectCode(d); }
    std::optional<DoublePointOptions> askDoublePointOptions() override { return base.askDoublePointOptions(); }
    int confirm_win(const QString& question) override { return base.confirm_win(question); }
    void info_win(const QString& text) override { showInformation(text); }
    void showMessage(const QString& text) override { base.showMessage(text); }
    void wr_status2(const QString& text) override { form.machine.wr_status2(text); }
    void setBusy(bool busy) override { base.setBusy(busy); }
    void processMessages() override { base.processMessages(); }
    void Vektor_txt(DrawingState&, txt_type* text, punkttype* point) override {
        // The strokes become new points of the drawing (a new object of their own).
        form.renderer.Vektor_txt(text, point, true);
    }
    bool setClipboardText(const QString& text) override { return base.setClipboardText(text); }

  private:
    TMavMainForm& form;
    CommandServices& base;
};

void TMavMainForm::createOwnDialogs() {
    resultLog = std::make_unique<ResultLog>();
    recordEditors = std::make_unique<MavRecordEditors>(*this);
    setInfoEditors(recordEditors.get());
    dialogServicesImpl = std::make_unique<MavDialogServices>(*this, *resultLog);
    commandServicesImpl = std::make_unique<MavCommandServices>(*this);
    setCommandServices(commandServicesImpl.get());
    functionWindow = new TFunktionF(this);
    connect(functionWindow, &TFunktionF::closedByUser, this, [this] {
        machine.ShowFunctionWindow = false;
        mavKeys.shFunktion = false;
    });
}

void TMavMainForm::showFunctionWindow(const QString& label, const QString& line) {
    if (functionWindow) functionWindow->showPrompt(label, line);
}

void TMavMainForm::buildResultMenu(QMenu* menu) {
    resultActiveAction = menu->addAction(QStringLiteral("&Aktiv"), this, &TMavMainForm::ResultAktiv1Click);
    resultActiveAction->setCheckable(true);
    resultShowAction = menu->addAction(QStringLiteral("&Redigér-Vis"), this, [this] {
        editResultLog(this, *resultLog);
    });
    resultSaveAction = menu->addAction(QStringLiteral("&Gem som"), this, [this] {
        resultLog->endResultLog();
        updateResultControls();
    });
    resultButton = new QAction(QStringLiteral("Resultatfil"), this);
    resultButton->setCheckable(true);
    connect(resultButton, &QAction::triggered, this, &TMavMainForm::ResultAktiv1Click);
    updateResultControls();
}

void TMavMainForm::ResultAktiv1Click() {
    resultLog->toggleActive(drawing().drawingFileName);
    updateResultControls();
}

void TMavMainForm::updateResultControls() {
    const bool open = resultLog->isOpen(), active = resultLog->isActive();
    resultActiveAction->setChecked(active);
    resultShowAction->setEnabled(open);
    resultSaveAction->setEnabled(open);
    resultButton->setChecked(active);
    resultButton->setToolTip(resultLog->hint());
    resultButton->setStatusTip(resultLog->hint());
}

void TMavMainForm::applyDisplaySettings() {
    const RenderSettings kept = renderer.settings;
    renderer.settings = RenderSettings::fromMav(suite().mav);
    RenderSettings& r = renderer.settings;
    r.lineAntiAliasing = kept.lineAntiAliasing;
    r.highlightSelected = kept.highlightSelected;
    r.markSelected = kept.markSelected;
    r.coloursOn = kept.coloursOn;
    r.labelTransparent = kept.labelTransparent;
    r.textOutlinesOn = kept.textOutlinesOn;
    r.codePriorityOn = kept.codePriorityOn;
    r.labelSelectedOnly = kept.labelSelectedOnly;
    r.meshCode = kept.meshCode;
    RenderSettings::gridFromMav(suite().mav, drawing());
}

void TMavMainForm::Object1Click() {
    if (machine.checkDrawing()) return;
    storeDisplaySettings(); // the dialog starts from the settings in use
    TMAVParamForm form(suite(), this);
    form.setWindowTitle(QStringLiteral("Mav Indstillinger"));
    form.CheckBox16->setChecked(renderer.settings.codePriorityOn);
    form.CheckBox21->setChecked(pointColoursOn);
    form.resetMenus = [this] {
        for (const auto& [n, w] : toolWindowForms)
            if (w) w->hide();
        ResetMenusReg(menuLayout);
    };
    // The terrain folder's list window and its footprints (mavmain_terrain.cpp).
    form.terrainListDialog = [this](const QString& folder) { showTerrainList(folder); };
    form.showTerrainFiles = [this](const QString& dtmPar, const QString& code) {
        gridfilPlacering2(dtmPar, code);
    };
    if (form.exec() == QDialog::Accepted) {
        renderer.settings.codePriorityOn = form.CheckBox16->isChecked();
        pointColoursOn = form.CheckBox21->isChecked();
    }
    if (form.symbolListsChanged) {
        renderer.pictureSymbols = form.pictureSymbolFiles;
        renderer.svgSymbols = svgIcons().svgIconFiles;
    }
    applyDisplaySettings();
    updateChecks();
    fillCodeBox(false);
    plotpunkter(0);
}

void TMavMainForm::OpstningKvp1Click() {
    if (machine.checkDrawing()) return;
    SuiteTables& s = suite();
    const QString axisOrder = s.axisOrder, serviceFolder = s.tovrPar[235].value.trimmed();
    {
        TKvpParamForm form(s, this);
        form.setWindowTitle(QStringLiteral("Kvp Indstillinger"));
        form.Pages->setCurrentIndex(0);
        form.DefaultProject->setEnabled(false);
        form.DefaultProjectButton->setEnabled(false);
        form.exec();
    }
    DrawingState& d = drawing();
    if (s.axisOrder != axisOrder && d.pointCount > 0) {
        computeExtents(d, false);
        markBlocksOutdated(d);
    }
    if (s.tovrPar[235].value.trimmed() != serviceFolder) {
        bool ok = false;
        ReadWmsList(wmsListFile(s), ok, s);
        ReadWfsList(wfsListFile(s), ok, s);
        ReadWcsList(wcsListFile(s), ok, s);
    }
    plotpunkter(0);
}

void TMavMainForm::Hovedoplysninger1Click() {
    if (machine.checkDrawing()) return;
    Thdrform1 dialog(this);
    if (dialog.exec() == QDialog::Accepted) SaveTovrAdm();
}

bool TMavMainForm::askSaveResultLog() {
    if (!resultLog || !resultLog->isOpen()) return true;
    if (!dialogServices().accept_win(resultSaveQuestion)) return true;
    const ResultSaveStatus status = resultLog->endResultLog();
    updateResultControls();
    // A cancelled or failed save keeps the window open, so the lines are not lost.
    return status == ResultSaveStatus::Saved || status == ResultSaveStatus::NotOpen;
}

} // namespace kvp
