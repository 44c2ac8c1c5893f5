#pragma once
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

struct Screenshot {
    unsigned long long frame;
    std::string file;
};

struct CommandLine {
    bool headless = false;
    long long frames = -1;        // quit after this many frames (-1: run until closed)
    double fixedDt = 0.0;         // 0: real time (headless defaults to 1/60)
    std::string dataDir;
    std::string videoDriver;
    std::vector<Screenshot> screenshots;
    std::string inputFile;
    std::string reportFile;
    std::string scene;            // developer scene instead of the game
    int level = 0;                // level to start in instead of the menu (1 to 90), 0: none
    std::string sdkAnswersFile;   // the SDK stand-in's answers (a JSON object)
    std::vector<std::string> sdkFlags;  // the stand-in's KEY=VALUE settings, over the file
    std::optional<uint32_t> seed; // --seed: the run's random seeds (every generator but the level's)
    std::optional<std::tm> clock; // --clock: the wall clock's local start time, stepped with the frames
    bool autoplay = false;        // --autoplay: the game plays --level N or --levels A-B by itself
    int levelsFrom = 0, levelsTo = 0;  // --levels A-B (1 to 90, A <= B); 0: none
    int maxRounds = 100;          // --max-rounds R: a level not won in R rounds is left ("timeout")
    std::string tableFile;        // --table FILE: the autoplay's rows, tab-separated
    std::string recordInputFile;  // --record-input FILE: the autoplay's actions as an input script
    int untilLevel = 0;           // --until-level L (1 to 90): quit once level L is won and its settlement shows; 0: none
    bool checkSaves = false;      // --check-saves: after each level's save, the files read back and compared
    bool help = false;

    // Parses argv. Nothing, with `error` set, on an unknown flag or a bad value.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string* error);
    static std::string Usage();
};
