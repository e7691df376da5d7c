#pragma once
// The video recorder of the scene view: the ffmpeg program, started with an argument list,
// reads raw RGB frames of the view on its standard input and writes them as a video file.
// When the program cannot start the recorder stays closed.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

namespace kvp::viewer3d {

class VideoRecorder {
public:
    explicit VideoRecorder(QString program = QStringLiteral("ffmpeg"));
    ~VideoRecorder();
    VideoRecorder(const VideoRecorder&) = delete;
    VideoRecorder& operator=(const VideoRecorder&) = delete;

    // The program's arguments for a file of width × height frames at framesPerSecond.
    static QStringList arguments(const QString& file, int width, int height, double framesPerSecond);

    // Starts writing file; false (and closed) when the program cannot start or the size is
    // empty.
    bool open(const QString& file, int width, int height, double framesPerSecond);
    bool isOpen() const { return m_process != nullptr; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    int frames() const { return m_frames; }
    // One frame of width × height × 3 bytes, rows from the top; false when it does not fit the
    // size or the program no longer takes it (the recorder is then closed).
    bool addFrame(const QByteArray& rgb);
    // Ends the file: the program reads to the end and finishes. True when it wrote the file.
    bool close();

private:
    QString m_program;
    std::unique_ptr<QProcess> m_process;
    int m_width = 0, m_height = 0, m_frames = 0;
};

} // namespace kvp::viewer3d
