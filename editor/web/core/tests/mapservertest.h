/*
 * Makes fixtures with GDAL's command line tools, writes the mapfile and configuration around them,
 * and runs an HTTP server process that the tests then query. start() must come first and return
 * true: it fixes the port that url() and base() are built from, and on false why() tells which
 * step stopped it. The temporary folder is the shared state, where tools, server, serve() and
 * log() meet. A test sends requests to url(), or fetches served files below base(), and can then
 * count them with logCount().
 */
#pragma once
// A map server on 127.0.0.1 for the web tests: the map server's CGI program behind Python's
// CGI-capable HTTP server at a free port, started by the test and stopped with it. Its
// mapfile serves, over GDAL-made fixtures in EPSG:25832 (a float GeoTIFF "hoejde" of 2 × 2 km
// at 10 m, height 12.5, and a GeoPackage layer "huse" of two squares), WMS 1.1.1/1.3.0, WFS
// 1.0/1.1/2.0 and WCS 1.0. Files put into the served folder (canned JSON answers) are served
// as they stand; the server's request log is log().
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

namespace kvp::web::test {

// The event loop the network runs need.
inline void EnsureApplication() {
    // Qt keeps references to argc and argv for the application's whole life, so they are static.
    // The object lives until the process ends, and a second call finds it and makes nothing.
    static int argc = 1;
    static char name[] = "web_test";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
}

// Waits at most 60 seconds. A program that cannot start or runs too long gives false and leaves
// output untouched; after a crash or a nonzero exit code output is filled, stderr included, and
// the result is still false.
inline bool RunTool(const QString& program, const QStringList& args, QString* output = nullptr) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(60000)) return false;
    if (output) *output = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

class MapServer {
  public:
    // Extent of the fixtures.
    static constexpr double minE = 500000, minN = 6199000, maxE = 502000, maxN = 6201000;

    MapServer() = default;
    ~MapServer() { stop(); }

    // Makes the fixtures and starts the server; false (with why()) when a tool is missing.
    bool start() {
        if (!dir_.isValid()) return fail(QStringLiteral("no temporary folder"));
        if (!QFile::exists(QStringLiteral("/usr/bin/mapserv"))) return fail(QStringLiteral("mapserv missing"));
        const QString d = dir_.path();
        // Run as root, the HTTP server runs its CGI programs as nobody: the folder must be open.
        const QFileDevice::Permissions open = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                              QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
        QFile::setPermissions(d, open);
        QDir(d).mkpath(QStringLiteral("cgi-bin"));
        QFile::setPermissions(d + "/cgi-bin", open);
        // -a_ullr takes the upper left corner, then the lower right one, so the northing falls
        // from 6201000 to 6199000. 2000 m over 200 pixels give the 10 m cells; minE to maxN and
        // the mapfile repeat these numbers and must change with them.
        if (!RunTool(QStringLiteral("gdal_create"),
                     {"-of", "GTiff", "-outsize", "200", "200", "-bands", "1", "-ot", "Float32", "-burn", "12.5",
                      "-a_srs", "EPSG:25832", "-a_ullr", "500000", "6201000", "502000", "6199000", d + "/dem.tif"}))
            return fail(QStringLiteral("gdal_create failed"));
        write(QStringLiteral("huse.csv"),
              "id,navn,WKT\n"
              "1,Hus A,\"POLYGON((500100 6200100,500200 6200100,500200 6200200,500100 6200200,500100 6200100))\"\n"
              "2,Hus B,\"POLYGON((501500 6200500,501600 6200500,501600 6200600,501500 6200600,501500 6200500))\"\n");
        if (!RunTool(QStringLiteral("ogr2ogr"), {"-f", "GPKG", d + "/data.gpkg", d + "/huse.csv", "-nln", "huse",
                                                 "-a_srs", "EPSG:25832", "-nlt", "POLYGON", "-oo",
                                                 "GEOM_POSSIBLE_NAMES=WKT", "-oo", "KEEP_GEOM_COLUMNS=NO"}))
            return fail(QStringLiteral("ogr2ogr failed"));

        // Port 0 makes the system pick a free port. The probe is closed so that python3 can bind
        // the same number, and all this comes before mapfile(), which writes the port into the
        // service address.
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0)) return fail(QStringLiteral("no free port"));
        port_ = probe.serverPort();
        probe.close();

        write(QStringLiteral("test.map"), mapfile().toUtf8());
        // The environment variable set below leads the CGI program to this file, and this file to
        // the mapfile, so requests need no map parameter.
        write(QStringLiteral("mapserver.conf"),
              ("CONFIG\n  ENV\n    MS_MAPFILE \"" + d + "/test.map\"\n  END\nEND\n").toUtf8());
        write(QStringLiteral("cgi-bin/mapserv"), "#!/bin/sh\nexec /usr/bin/mapserv\n");
        QFile::setPermissions(d + "/cgi-bin/mapserv", open);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("MAPSERVER_CONFIG_FILE"), d + "/mapserver.conf");
        server_.setProcessEnvironment(env);
        server_.setWorkingDirectory(d);
        server_.setStandardErrorFile(d + "/server.log");
        server_.setStandardOutputFile(QProcess::nullDevice());
        server_.start(QStringLiteral("python3"), {"-m", "http.server", "--cgi", "-b", "127.0.0.1",
                                                   QString::number(port_), "--directory", d});
        if (!server_.waitForStarted(10000)) return fail(QStringLiteral("python3 did not start"));
        QElapsedTimer t;
        t.start();
        // A started process is not yet a listening one, so connections are tried until one
        // succeeds. They send no request and leave no GET line in the log.
        while (t.elapsed() < 15000) {
            QTcpSocket s;
            s.connectToHost(QHostAddress::LocalHost, port_);
            if (s.waitForConnected(200)) return true;
            QThread::msleep(50);
        }
        return fail(QStringLiteral("the server did not answer"));
    }

    // Asks politely first and kills after 5 seconds. A server that isn't running is left alone, so
    // the destructor can follow an explicit stop().
    void stop() {
        if (server_.state() == QProcess::NotRunning) return;
        server_.terminate();
        if (!server_.waitForFinished(5000)) {
            server_.kill();
            server_.waitForFinished(5000);
        }
    }

    QString url() const { return QStringLiteral("http://127.0.0.1:%1/cgi-bin/mapserv").arg(port_); }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }
    QString folder() const { return dir_.path(); }
    quint16 port() const { return port_; }
    QString why() const { return why_; }

    // Puts a file into the served folder (path relative to it).
    void serve(const QString& path, const QByteArray& bytes) {
        QDir(dir_.path()).mkpath(QFileInfo(dir_.path() + "/" + path).path());
        write(path, bytes);
    }

    QStringList log() const {
        QFile f(dir_.path() + "/server.log");
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Counts GET lines only, since the log also takes whatever else the server process writes to
    // stderr. Case is ignored: "request=getmap" also finds REQUEST=GetMap.
    int logCount(const QString& part) const {
        int n = 0;
        for (const QString& l : log())
            if (l.contains(QStringLiteral("\"GET ")) && l.contains(part, Qt::CaseInsensitive)) ++n;
        return n;
    }

  private:
    bool fail(const QString& why) {
        why_ = why;
        return false;
    }
    void write(const QString& name, const QByteArray& bytes) {
        QFile f(dir_.path() + "/" + name);
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    }
    // Needs port_ to be set, as the address goes into the capabilities; it ends in "?" so that
    // clients can append parameters. FLOAT32 output keeps heights such as 12.5 from being cut to
    // whole numbers.
    QString mapfile() const {
        const QString d = dir_.path();
        const QString online = url() + "?";
        return QStringLiteral(R"(MAP
  NAME "kvptest"
  EXTENT 500000 6199000 502000 6201000
  SIZE 400 400
  UNITS METERS
  SHAPEPATH "%1"
  IMAGETYPE png
  PROJECTION
    "init=epsg:25832"
  END
  OUTPUTFORMAT
    NAME "GEOTIFF_FLOAT"
    DRIVER "GDAL/GTiff"
    MIMETYPE "image/tiff"
    IMAGEMODE FLOAT32
    EXTENSION "tif"
  END
  WEB
    METADATA
      "ows_title" "Kvp test"
      "ows_onlineresource" "%2"
      "ows_srs" "EPSG:25832 EPSG:4326 EPSG:3857"
      "ows_enable_request" "*"
      "wcs_label" "Kvp test"
      "wfs_getfeature_formatlist" "gml2,gml3"
    END
  END
  LAYER
    NAME "hoejde"
    TYPE RASTER
    STATUS ON
    DATA "dem.tif"
    PROJECTION
      "init=epsg:25832"
    END
    METADATA
      "ows_title" "Højde"
      "wcs_label" "Højde"
      "wcs_formats" "GEOTIFF_FLOAT"
      "wcs_rangeset_name" "hoejde"
      "wcs_rangeset_label" "Højde"
      "wcs_extent" "500000 6199000 502000 6201000"
      "wcs_resolution" "10 10"
      "wcs_size" "200 200"
      "wcs_bandcount" "1"
      "wcs_srs" "EPSG:25832"
    END
  END
  LAYER
    NAME "huse"
    TYPE POLYGON
    STATUS ON
    CONNECTIONTYPE OGR
    CONNECTION "data.gpkg"
    DATA "huse"
    PROJECTION
      "init=epsg:25832"
    END
    METADATA
      "ows_title" "Huse"
      "gml_include_items" "all"
      "gml_featureid" "id"
      "gml_types" "auto"
      "wms_include_items" "all"
    END
    TEMPLATE "dummy"
    CLASS
      STYLE
        COLOR 200 40 40
        OUTLINECOLOR 0 0 0
      END
    END
  END
END
)")
            .arg(d, online);
    }

    // Declared before server_ and so destroyed after it: the folder outlives the process that
    // works in it.
    QTemporaryDir dir_;
    QProcess server_;
    quint16 port_ = 0;
    QString why_;
};

} // namespace kvp::web::test
