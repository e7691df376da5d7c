/*
 * Feeds raw frames to an external encoder process through its standard input. A recording runs
 * from open through addFrame to close, and a held process is what makes the recorder open. The
 * calls block while they wait for the process.
 */
#include "viewer3d/core/videorecorder.h"

#include "platform/debuglog.h"

namespace kvp::viewer3d {

namespace {

constexpr int writeWaitMs = 10000;
constexpr int finishWaitMs = 60000;

} // namespace

VideoRecorder::VideoRecorder(QString program) : m_program(std::move(program)) {}

VideoRecorder::~VideoRecorder() {
    close();
}

QStringList VideoRecorder::arguments(const QString& file, int width, int height, double framesPerSecond) {
    // Raw video has no header, so pixel format, size and rate must stand before -i, where they
    // describe the input. What follows -i applies to the output, and -y replaces an existing file.
    return {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
            QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"), QStringLiteral("rgb24"), QStringLiteral("-s"),
            QStringLiteral("%1x%2").arg(width).arg(height), QStringLiteral("-r"), QString::number(framesPerSecond),
            QStringLiteral("-i"), QStringLiteral("-"), QStringLiteral("-an"), QStringLiteral("-c:v"),
            QStringLiteral("mpeg4"), QStringLiteral("-q:v"), QStringLiteral("3"), QStringLiteral("-pix_fmt"),
            QStringLiteral("yuv420p"), file};
}

bool VideoRecorder::open(const QString& file, int width, int height, double framesPerSecond) {
    // An earlier recording is ended first, even if the new arguments are then refused.
    close();
    if (width <= 0 || height <= 0 || file.isEmpty()) return false;
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->start(m_program, arguments(file, width, height, framesPerSecond > 0 ? framesPerSecond : 5));
    if (!process->waitForStarted()) {
        platform::logWrite(QStringLiteral("Video start failed ") + m_program);
        return false;
    }
    m_process = std::move(process);
    m_width = width;
    m_height = height;
    m_frames = 0;
    return true;
}

bool VideoRecorder::addFrame(const QByteArray& rgb) {
    // A 640 by 480 frame must be 921600 bytes. A frame of the wrong size is turned down, but the
    // recording stays open.
    if (!m_process || rgb.size() != qsizetype(m_width) * m_height * 3) return false;
    if (m_process->state() != QProcess::Running || m_process->write(rgb) != rgb.size()) {
        close();
        return false;
    }
    // The frame goes to the program before the next one is taken: no frames pile up here.
    while (m_process->bytesToWrite() > 0)
        if (!m_process->waitForBytesWritten(writeWaitMs)) {
            close();
            return false;
        }
    ++m_frames;
    return true;
}

bool VideoRecorder::close() {
    if (!m_process) return false;
    // Taking the process out of the member first makes the recorder closed at once, so a second
    // close just returns false.
    std::unique_ptr<QProcess> process = std::move(m_process);
    // The end of its input tells the encoder to complete the file. Without this the wait below
    // would run to its limit.
    process->closeWriteChannel();
    if (!process->waitForFinished(finishWaitMs)) {
        process->kill();
        process->waitForFinished();
        return false;
    }
    return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
}

} // namespace kvp::viewer3d
