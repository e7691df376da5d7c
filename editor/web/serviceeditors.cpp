/*
 * Drives the dialogs that edit one map, feature or coverage service record. The base class builds
 * the row list and buttons and holds the one HTTP request a dialog may have under way. A row's
 * edit button turns the row's key into a mode number; getCapability sends the request, and its
 * answer goes to capabilitiesRead with the same mode, which parses it and opens a chooser or fills
 * a row. Choices land in the rows, and accepting the dialog reads the rows into the record, though
 * the Button1 handlers write part of it before that. The record is held by reference and must
 * outlive the dialog.
 */
#include "editor/web/serviceeditors.h"

#include "common/data/projectfolder.h"
#include "editor/web/core/httpget.h"
#include "editor/web/core/layerchoice.h"
#include "editor/web/core/webrequests.h"
#include "editor/web/servicechoosers.h"
#include "editor/web/valuelisteditor.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kvp::web {

namespace {

void Log(const QString& line) { LogWrite(line); }

// A key's mode is its place in the list counted from 1. For TWMSF2 "Format" is third and gives 3;
// a key outside the list has index -1 and gives 0, which the callers take as nothing to ask.
int ModeOf(const QString& key, const QStringList& keys) { return int(keys.indexOf(key)) + 1; }

} // namespace

TServiceEditor::TServiceEditor(const QString& caption, QWidget* owner) : QDialog(owner) {
    setWindowTitle(caption);
    setMinimumSize(420, 300);
    auto* layout = new QVBoxLayout(this);
    ValueListEditor1 = new TValueListEditor(this);
    layout->addWidget(ValueListEditor1, 1);
    auto* buttons = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("Egenskaber"), this);
    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    CancelButton = new QPushButton(QStringLiteral("&Afbryd"), this);
    OKButton->setDefault(true);
    buttons->addWidget(Button1);
    buttons->addStretch(1);
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    // The button row has to stay the second item of the outer layout: TWFSF2 looks it up with
    // itemAt(1) to add its own button.
    layout->addLayout(buttons);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Returns at once; one of the two callbacks runs later, from the event loop. On the first call
// run_ is null, and deleting null does nothing.
void TServiceEditor::ask(const QString& url, const QString& login, const QString& password, bool basicAuth,
                         std::function<void(const QByteArray&)> read, std::function<void()> failed) {
    delete run_; // a newer question replaces the one under way
    // The callbacks are moved into the closure because ask has returned, and its parameters are
    // gone, by the time the answer comes.
    run_ = HttpGetThen(
        this, {url, QString(), login, password, basicAuth, QString()},
        [this, read = std::move(read), failed = std::move(failed)](const HttpResult& r) {
            // Cleared before read runs, since read can keep a modal chooser open for a long time.
            // Meanwhile running() must report null, and a later ask must not delete a run that has
            // already answered.
            run_ = nullptr;
            // A reply that is ok but has no body counts as a failure, so read never gets an empty
            // document from here.
            if (r.ok && !r.body.isEmpty()) {
                read(r.body);
            } else {
                Log(QStringLiteral("GetCapability: Exception ") + r.error);
                // An empty function may be passed when a failure needs no answer, as the feature
                // and coverage editors do.
                if (failed) failed();
            }
        },
        Log);
}

// --- Map services --------------------------------------------------------------------------

TWMSF2::TWMSF2(WMS_Type& svc, QWidget* owner) : TServiceEditor(QStringLiteral("WMS Indstillinger"), owner), svc_(svc) {
    ValueListEditor1->setRows(WmsEditRows(svc));
    ValueListEditor1->onEditButton = [this](const QString& key) {
        // The order of these keys fixes the mode numbers that capabilitiesRead tests: "GetMap -
        // URL" is fourth and arrives there as 4. Adding a key in the middle would shift the ones
        // after it.
        const int mode = ModeOf(key, {QStringLiteral("Temaer"), QStringLiteral("Reference system"),
                                      QStringLiteral("Format"), QStringLiteral("GetMap - URL")});
        if (mode > 0) getCapability(mode);
    };
    connect(Button1, &QPushButton::clicked, this, [this] {
        // The rows are read into the record first, so the receiver sees the connection as typed
        // now, without waiting for OK.
        ReadConnectionRows(ValueListEditor1->rows(), svc_);
        if (onCapabilities) onCapabilities(svc_);
    });
    connect(this, &QDialog::accepted, this, [this] { ReadWmsEditRows(ValueListEditor1->rows(), svc_); });
}

// Address and login are taken from svc_, not from the rows. Text typed into the connection rows
// therefore counts here once the Button1 handler has read it into the record.
void TWMSF2::getCapability(int mode) {
    const QString url = WmsCapabilitiesUrl(svc_);
    // The password is handed over for masking because the address may carry it and the log is
    // plain text.
    Log(QStringLiteral("GetCapability: url ") + MaskSecrets(url, {svc_.passwordString}));
    const Login login = LoginFor(svc_.URL, svc_.loginString, svc_.passwordString, false);
    // A failed request leaves every table empty: the choosers open with nothing to pick.
    ask(url, svc_.loginString, svc_.passwordString, login.basicAuth,
        [this, mode](const QByteArray& body) { capabilitiesRead(mode, body); },
        [this, mode] { capabilitiesRead(mode, QByteArray()); });
}

void TWMSF2::capabilitiesRead(int mode, const QByteArray& document) {
    Log(QStringLiteral("HTTPGetStringDoneString: WMSCapabilities ") + QString::number(mode));
    // The reading is kept in a member, as the style chooser works through a pointer to it and
    // lastReading gives it out afterwards.
    caps_ = document.isEmpty() ? Capabilities{} : ReadCapabilities(document);
    TValueListEditor* rows = ValueListEditor1;
    if (mode == 1) {
        TWMSSelFeaF chooser(MapLayerRows(caps_, svc_.Layers), &caps_, this);
        // Styles picked in an earlier round are handed in again, so reopening the chooser does not
        // lose them. They are copied back after OK, and a cancelled chooser leaves styles_ as it
        // was.
        chooser.chosenStyles = styles_;
        if (!runChooser(chooser)) return;
        styles_ = chooser.chosenStyles;
        const LayerChoice choice = ChosenLayers(chooser.rows(), styles_);
        rows->setValue(QStringLiteral("Temaer"), choice.layers);
        svc_.Styles = choice.styles;
    } else if (mode == 2) {
        TSelCRSF chooser(caps_.referenceSystems, rows->value(QStringLiteral("Reference system")), this);
        // ticked() is empty when no item is ticked, so OK without a choice empties the row, while
        // cancelling keeps its text.
        if (runChooser(chooser)) rows->setValue(QStringLiteral("Reference system"), chooser.ticked());
    } else if (mode == 3) {
        TSelCRSF chooser(caps_.formats, QString(), this, QStringLiteral("Vælg Format"));
        if (runChooser(chooser)) rows->setValue(QStringLiteral("Format"), chooser.ticked());
    } else if (mode == 4) {
        rows->setValue(QStringLiteral("GetMap - URL"), caps_.getMapUrl);
    }
}

// --- Feature services ----------------------------------------------------------------------

TWFSF2::TWFSF2(WFS_Type& svc, const QStringList& codes, QWidget* owner)
    : TServiceEditor(QStringLiteral("WFS indstillinger"), owner), svc_(svc) {
    ValueListEditor1->setRows(WfsEditRows(svc, codes));
    ValueListEditor1->onEditButton = [this](const QString& key) {
        const int mode = ModeOf(key, {QStringLiteral("Temaer"), QStringLiteral("Reference system"),
                                      QStringLiteral("GetFeature - URL")});
        if (mode > 0) getCapability(mode);
    };
    SpeedButton3 = new QToolButton(this);
    SpeedButton3->setText(QStringLiteral("Info"));
    SpeedButton3->setToolTip(QStringLiteral("Info om WFS-lag"));
    // Position 1 puts the button between Button1 and the stretch, keeping it on the left. If the
    // second layout item were not a horizontal box, the cast would give null and the button would
    // stay outside the layout.
    if (auto* buttons = qobject_cast<QHBoxLayout*>(layout()->itemAt(1)->layout())) buttons->insertWidget(1, SpeedButton3);
    const auto show = [this](const QString& request) {
        // The address is built before the callback because requestAddress also updates
        // svc_.Layers, and the callback is given svc_.
        const QString url = requestAddress(request);
        if (onShowRequest) onShowRequest(QStringLiteral("WFS Info"), url, svc_);
    };
    connect(Button1, &QPushButton::clicked, this, [show] { show(QStringLiteral("GetCapabilities")); });
    connect(SpeedButton3, &QToolButton::clicked, this, [show] { show(QStringLiteral("DescribeFeatureType")); });
    connect(this, &QDialog::accepted, this, [this] { ReadWfsEditRows(ValueListEditor1->rows(), svc_); });
}

// Works on a copy, so the version text and the cleared address stay out of the record; the layers
// are the one thing written to it. An empty version row asks with VERSION=1.0.0. A request name
// other than DescribeFeatureType gives the capabilities address.
QString TWFSF2::requestAddress(const QString& request) {
    svc_.Layers = ValueListEditor1->value(QStringLiteral("Temaer"));
    WFS_Type asked = svc_;
    asked.Wmtver = ValueListEditor1->value(QStringLiteral("Versions-tekst"));
    if (asked.Wmtver.isEmpty()) asked.Wmtver = QStringLiteral("VERSION=1.0.0");
    asked.DescribeFeatureTypeURL.clear(); // the request display asks GetFeatureURL or URL
    return request == QStringLiteral("DescribeFeatureType") ? WfsDescribeFeatureTypeUrl(asked)
                                                            : WfsCapabilitiesUrl(asked, asked.Wmtver);
}

void TWFSF2::getCapability(int mode) {
    Log(QStringLiteral("WFSCapabilities ") + QString::number(mode));
    const QString url = WfsCapabilitiesUrl(svc_, ValueListEditor1->value(QStringLiteral("Versions-tekst")));
    Log(MaskSecrets(url, {svc_.passwordString}));
    // A failed request or an empty answer leaves the dialog as it is.
    ask(url, QString(), QString(), false, [this, mode](const QByteArray& body) { capabilitiesRead(mode, body); }, {});
}

void TWFSF2::capabilitiesRead(int mode, const QByteArray& document) {
    Log(QStringLiteral("Temaer ") + ValueListEditor1->value(QStringLiteral("Temaer")));
    // A local reading is enough here: the chooser gets null in place of a capabilities pointer,
    // and nothing asks for the reading after this call.
    const FeatureCapabilities caps = ReadFeatureCapabilities(document);
    TValueListEditor* rows = ValueListEditor1;
    if (mode == 1) {
        TWMSSelFeaF chooser(FeatureTypeRows(caps, rows->value(QStringLiteral("Temaer"))), nullptr, this);
        // Feature types have no styles, so the style map is empty and just the layer part of the
        // result is used.
        if (runChooser(chooser)) rows->setValue(QStringLiteral("Temaer"), ChosenLayers(chooser.rows(), {}).layers);
    } else if (mode == 2) {
        TSelCRSF chooser(caps.referenceSystems, QString(), this);
        if (runChooser(chooser)) rows->setValue(QStringLiteral("Reference system"), chooser.ticked());
    } else if (mode == 3) {
        rows->setValue(QStringLiteral("GetFeature - URL"), caps.getFeatureUrl);
    }
}

// --- Coverage services ---------------------------------------------------------------------

TWCSF2::TWCSF2(WCS_Type& svc, QWidget* owner) : TServiceEditor(QStringLiteral("WCS Indstillinger"), owner), svc_(svc) {
    ValueListEditor1->setRows(WcsEditRows(svc));
    ValueListEditor1->onEditButton = [this](const QString& key) {
        const int mode =
            ModeOf(key, {QStringLiteral("Temaer"), QStringLiteral("Reference system"), QStringLiteral("Format")});
        if (mode > 0) getCapability(mode);
    };
    connect(Button1, &QPushButton::clicked, this, [this] {
        ReadConnectionRows(ValueListEditor1->rows(), svc_);
        if (onCapabilities) onCapabilities(svc_);
    });
    connect(this, &QDialog::accepted, this, [this] { ReadWcsEditRows(ValueListEditor1->rows(), svc_); });
}

void TWCSF2::getCapability(int mode) {
    const QString url = WcsCapabilitiesUrl(svc_);
    Log(QStringLiteral("WCSCapabilities ") + MaskSecrets(url, {svc_.passwordString}));
    const Login login = LoginFor(svc_.URL, svc_.loginString, svc_.passwordString, false);
    ask(url, svc_.loginString, svc_.passwordString, login.basicAuth,
        [this, mode](const QByteArray& body) { capabilitiesRead(mode, body); }, {});
}

void TWCSF2::capabilitiesRead(int mode, const QByteArray& document) {
    // No case for an empty document is needed on the way from getCapability: ask passes on bodies
    // with content, and a failed request ends there because no failure callback is given. The last
    // reading then stays in place.
    caps_ = ReadCoverageCapabilities(document);
    TValueListEditor* rows = ValueListEditor1;
    if (mode == 1) {
        TWMSSelFeaF chooser(CoverageRows(caps_, svc_.Layers), nullptr, this);
        if (runChooser(chooser)) rows->setValue(QStringLiteral("Temaer"), ChosenCoverage(chooser.rows()));
    } else if (mode == 2) {
        TSelCRSF chooser(caps_.referenceSystems, QString(), this);
        if (runChooser(chooser)) rows->setValue(QStringLiteral("Reference system"), chooser.ticked());
    } else if (mode == 3) {
        TSelCRSF chooser(caps_.formats, QString(), this, QStringLiteral("Vælg Format"));
        if (runChooser(chooser)) rows->setValue(QStringLiteral("Format"), chooser.ticked());
    }
}

} // namespace kvp::web
