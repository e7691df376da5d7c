#pragma once
// The editors of one service record: "WMS Indstillinger", "WFS indstillinger" and "WCS
// Indstillinger". Each shows the record's rows, asks the server's capabilities from a row's
// "..." button (without blocking the window) and opens the matching chooser; OK reads the rows
// back into the record, "&Afbryd" leaves it as the last "Egenskaber" left it.
#include "editor/web/core/capabilities.h"
#include "editor/web/core/serviceedit.h"

#include <QDialog>
#include <QMap>

#include <functional>

class QPushButton;
class QToolButton;

namespace kvp::web {

class HttpRun;
class TValueListEditor;

class TServiceEditor : public QDialog {
  public:
    TServiceEditor(const QString& caption, QWidget* owner);

    // Shows a chooser modally: true on OK. Tests answer in its place.
    std::function<bool(QDialog&)> runChooser = [](QDialog& d) { return d.exec() == QDialog::Accepted; };
    // The capabilities request under way, or null.
    HttpRun* running() const { return run_; }

    TValueListEditor* ValueListEditor1;
    QPushButton *OKButton, *CancelButton, *Button1; // "&OK", "&Afbryd", "Egenskaber"

  protected:
    // Asks url; read(body) follows on success, failed() otherwise.
    void ask(const QString& url, const QString& login, const QString& password, bool basicAuth,
             std::function<void(const QByteArray&)> read, std::function<void()> failed);

  private:
    HttpRun* run_ = nullptr;
};

class TWMSF2 : public TServiceEditor {
  public:
    // Edits svc; OK writes the rows into it.
    explicit TWMSF2(WMS_Type& svc, QWidget* owner = nullptr);

    // "...": 1 "Temaer", 2 "Reference system", 3 "Format", 4 "GetMap - URL".
    void getCapability(int mode);
    // Reads a capabilities document for mode and opens its chooser.
    void capabilitiesRead(int mode, const QByteArray& document);

    // "Egenskaber": the capabilities document of the service as the rows name it.
    std::function<void(const WMS_Type&)> onCapabilities;
    // The latest reading (its boxes decide the service's box on OK).
    const Capabilities& lastReading() const { return caps_; }

  private:
    WMS_Type& svc_;
    Capabilities caps_;
    QMap<QString, QString> styles_;
};

class TWFSF2 : public TServiceEditor {
  public:
    // codes: the object codes offered by "Kode".
    TWFSF2(WFS_Type& svc, const QStringList& codes, QWidget* owner = nullptr);

    // "...": 1 "Temaer", 2 "Reference system", 3 "GetFeature - URL".
    void getCapability(int mode);
    void capabilitiesRead(int mode, const QByteArray& document);
    // The request shown for "Egenskaber" ("GetCapabilities") or "Info om WFS-lag"
    // ("DescribeFeatureType"), with the record's layers set from the rows.
    QString requestAddress(const QString& request);

    // Shows a request and its answer in the text window ("WFS Info").
    std::function<void(const QString& caption, const QString& url, const WFS_Type& svc)> onShowRequest;

    QToolButton* SpeedButton3; // "Info om WFS-lag"

  private:
    WFS_Type& svc_;
};

class TWCSF2 : public TServiceEditor {
  public:
    explicit TWCSF2(WCS_Type& svc, QWidget* owner = nullptr);

    // "...": 1 "Temaer", 2 "Reference system", 3 "Format".
    void getCapability(int mode);
    void capabilitiesRead(int mode, const QByteArray& document);

    std::function<void(const WCS_Type&)> onCapabilities;
    const CoverageCapabilities& lastReading() const { return caps_; }

  private:
    WCS_Type& svc_;
    CoverageCapabilities caps_;
};

} // namespace kvp::web
