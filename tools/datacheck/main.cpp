// Checks the master-data document with the game's own loader and copies it into the build's assets
// only when it is valid, so a faulty document fails the build: datacheck SOURCE DESTINATION
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "models/MasterDataLoader.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: datacheck SOURCE DESTINATION\n";
        return 2;
    }
    const std::filesystem::path source = argv[1];
    const std::filesystem::path destination = argv[2];
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        std::cerr << source.string() << ": cannot be read\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const auto result = models::MasterDataLoader::read(text.str());
    if (!result.ok()) {
        std::cerr << source.string() << " is not valid master data:\n" << result.report();
        return 1;
    }
    std::error_code error;
    std::filesystem::create_directories(destination.parent_path(), error);
    const auto temporary = destination.string() + ".tmp";
    if (!std::filesystem::copy_file(source, temporary, std::filesystem::copy_options::overwrite_existing,
                                    error)) {
        std::cerr << temporary << ": " << error.message() << "\n";
        return 1;
    }
    std::filesystem::rename(temporary, destination, error);
    if (error) {
        std::cerr << destination.string() << ": " << error.message() << "\n";
        return 1;
    }
    return 0;
}
