// The video recorder: frames piped into ffmpeg come back from ffprobe with their size and
// count; a program that cannot start leaves the recorder closed.
#include "viewer3d/core/videorecorder.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kvp::viewer3d;

namespace {

// Both programs are needed: ffmpeg writes the video and ffprobe reads it back.
bool haveFfmpeg() {
    return !QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty();
}

} // namespace

TEST(VideoRecorder, FramesComeBackWithTheirSizeAndCount) {
    if (!haveFfmpeg()) GTEST_SKIP() << "ffmpeg missing";
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("flyv.avi"));
    VideoRecorder recorder;
    // Both sides are odd on purpose: video formats that share colour between neighbouring pixels
    // often need even sizes, and the probe below must still find 33 by 17.
    ASSERT_TRUE(recorder.open(file, 33, 17, 5));
    EXPECT_TRUE(recorder.isOpen());
    // A frame holds three bytes per pixel, 33 * 17 * 3 = 1683; one byte less is refused and must
    // not show up in the count of 3 below.
    EXPECT_FALSE(recorder.addFrame(QByteArray(33 * 17 * 3 - 1, '\0'))) << "a frame of another size";
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(recorder.addFrame(QByteArray(33 * 17 * 3, char(40 * i))));
    EXPECT_EQ(recorder.frames(), 3);
    // The file is probed only after closing, when ffmpeg has finished writing it.
    ASSERT_TRUE(recorder.close());
    EXPECT_FALSE(recorder.isOpen());

    QProcess probe;
    // With -count_frames ffprobe decodes the stream and counts, instead of relying on the file's
    // header.
    probe.start(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", "v:0", "-count_frames", "-show_entries",
                                            "stream=width,height,nb_read_frames", "-of", "csv=p=0", file});
    ASSERT_TRUE(probe.waitForFinished());
    EXPECT_EQ(probe.readAllStandardOutput().trimmed(), "33,17,3");
}

TEST(VideoRecorder, StaysClosedWhenTheProgramCannotStart) {
    QTemporaryDir tmp;
    // The folder is new and empty, so there is no program at this path.
    VideoRecorder recorder(tmp.filePath(QStringLiteral("no-such-program")));
    EXPECT_FALSE(recorder.open(tmp.filePath(QStringLiteral("v.avi")), 10, 10, 5));
    EXPECT_FALSE(recorder.isOpen());
    // 300 bytes are right for 10 by 10, so the refusal comes from the closed recorder and not from
    // the size.
    EXPECT_FALSE(recorder.addFrame(QByteArray(300, '\0')));
    EXPECT_FALSE(recorder.close());
    VideoRecorder empty;
    EXPECT_FALSE(empty.open(tmp.filePath(QStringLiteral("v.avi")), 0, 10, 5));
}
