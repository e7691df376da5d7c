#include "editor/procedures/drawingservices.h"

#include "platform/debuglog.h"
#include "platform/messages.h"

namespace kvp {

namespace {

const QString acceptCaption = QStringLiteral("Kvp Accept");
const QString errorCaption = QStringLiteral("Kvp Fejl !");

// A program without the editor's windows.
class HeadlessServices final : public ShellServices,
                               public RenderServices,
                               public PictureServices,
                               public DialogServices {
  public:
    // Logs the label only: no undo slot is filled and undoLevels stays as it was.
    void copyUndoData(DrawingState&, const QString& label) override {
        platform::logWrite(QStringLiteral("copyUndoData uden editor: ") + label);
    }
    void wr_status(const QString& text) override { platform::logWrite(text); }
    void showKShape(const QString&, int, int) override {}
    void hideKShape() override {}
    // The position and the point are left untouched, so a caller may read them only after true.
    bool select_line(DrawingState&, double&, double&, double&, punkttype*&, bool) override { return false; }
    void setCrossMenuChecked(bool) override {}
    bool abortRequested() override { return false; }

    void plotpunkter(int) override {}
    void RotateBitmap32(int, double) override {}

    int openPicture(DrawingState&, const QString& fileName) override {
        platform::logWrite(QStringLiteral("openPicture uden editor: ") + fileName);
        // Not 0, so a caller testing for success sees a failure; d is not changed.
        return pictureServiceMissing;
    }
    void getDTMFile(DrawingState&, const QString& fileName) override {
        platform::logWrite(QStringLiteral("getDTMFile uden editor: ") + fileName);
    }

    bool accept_win(const QString& message) override { return platform::askYesNo(acceptCaption, message); }
    bool accept_2(const QString& info1, const QString& info2, const QString& message) override {
        return platform::askYesNo(acceptCaption,
                                  info1 + QLatin1Char('\n') + info2 + QLatin1Char('\n') + message);
    }
    void ShowError(const QString& text) override { platform::showError(errorCaption, text); }
    std::optional<QString> InputText(const QString& defaultText, const QString& prompt) override {
        return platform::askText(QStringLiteral("Kvp"), prompt, defaultText);
    }
    // Answers like a cancelled dialog and leaves options as the caller preset them.
    bool acceptSnapPkt(const QString&, const QString&, double, int, int, SnapPointOptions&) override {
        return false;
    }
    bool acceptSnapLin(const QString&, const QString&, int, int, SnapLineOptions&) override { return false; }
    void writeResultHeading(const QString&) override {}
    void writeResultLine(const QString&, int) override {}
    void writeResultPoint(const QString&, const QString&, double, double, double) override {}
};

HeadlessServices& headless() {
    static HeadlessServices services;
    return services;
}

DrawingServices& installed() {
    static DrawingServices services;
    return services;
}

} // namespace

DialogServices& headlessDialogServices() {
    // Bypasses the installed set, so an installed dialog object can forward a call here without
    // reaching itself again.
    return headless();
}

ShellServices& shellServices() {
    ShellServices* s = installed().shell;
    return s ? *s : headless();
}

RenderServices& renderServices() {
    RenderServices* s = installed().render;
    return s ? *s : headless();
}

PictureServices& pictureServices() {
    PictureServices* s = installed().pictures;
    return s ? *s : headless();
}

DialogServices& dialogServices() {
    DialogServices* s = installed().dialogs;
    return s ? *s : headless();
}

DrawingServices setDrawingServices(const DrawingServices& services) {
    DrawingServices previous = installed();
    installed() = services;
    return previous;
}

} // namespace kvp
