// conv_las_pkt / las_info: LAS point clouds to text, the role picked by the program's name.
#include "tools/cloudconv/lasconverter.h"

#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return kvp::las::RunLasTool(argc > 0 ? argv[0] : "conv_las_pkt", arguments, std::cerr);
}
