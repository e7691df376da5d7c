#pragma once
// The LAS-to-text converter that the point-cloud conversion window runs, as one program with
// two roles picked by its name: "conv_las_pkt" writes point records as text, "las_info" writes
// the header of each file as text. Only the options the window passes are understood:
//   -i <file>... -o <file> [-merged] -parse <fields> -sep <separator> [-scale_rgb_down]
//   -extra <text> [-keep_class <n>...] [-keep_z <min> <max>] [-keep_xy <xmin> <ymin> <xmax> <ymax>]
//   [-keep_every_nth <n>] [-header pound]
// Fields of -parse: E the -extra text, x y z the coordinates, c the class, i the intensity,
// R G B the colour (left out for formats without colour).
#include "tools/cloudconv/lasreader.h"

#include <cstdint>
#include <cstdio>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace kvp::las {

struct ConverterOptions {
    std::vector<std::string> inputs;
    std::string output; // empty: standard output
    bool merged = false;
    std::string parse = "xyz";
    char separator = ' ';
    bool scaleRgbDown = false;
    std::string extra;
    std::vector<int> keepClasses;
    bool keepZ = false;
    double zMin = 0, zMax = 0;
    bool keepXy = false;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    std::uint64_t everyNth = 1;
    bool headerPound = false;
};

// False with a message for an option it does not know or a value that does not read.
bool ParseConverterArguments(const std::vector<std::string>& arguments, ConverterOptions& options, std::string& message);

struct ConversionCount {
    std::uint64_t read = 0;
    std::uint64_t written = 0;
};

// Writes the kept points of one opened reader as text lines to out; gives the counts.
ConversionCount WritePoints(LasPointReader& reader, const ConverterOptions& options, std::FILE* out);

// The whole program; name is the program's file name. Messages go to err; gives the exit code
// (0 when every file was read whole and written, 1 otherwise).
int RunLasTool(const std::string& name, const std::vector<std::string>& arguments, std::ostream& err);

} // namespace kvp::las
