// Stand-in for the updater program that lives in the program folder. The
// program hands an update over by writing software.txt (the product) and
// temp.txt (the program's name) into the program folder and starting this
// program there. This stand-in reads both files, reports what it was asked
// to update and exits; it fetches and replaces nothing.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {
std::string firstLine(const std::filesystem::path &file)
{
    std::ifstream in(file);
    std::string line;
    if (!in || !std::getline(in, line))
        return {};
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.pop_back();
    return line;
}
}  // namespace

int main(int argc, char **argv)
{
    std::filesystem::path folder = std::filesystem::current_path();
    if (argc > 1)
        folder = argv[1];
    else if (const char *home = std::getenv("GARNAVO_HOME"); home && *home)
        folder = home;
    const std::string product = firstLine(folder / "software.txt");
    const std::string program = firstLine(folder / "temp.txt");
    if (product.empty() || program.empty()) {
        std::cerr << "AutoUp: no update was handed over in " << folder << "\n";
        return 2;
    }
    std::cout << "AutoUp: update of " << product << " requested by " << program << "\n";
    return 0;
}
