/*
 * Reads the command line into an options struct and holds the help text. parse walks the arguments
 * once from left to right and stops at the first it cannot accept, returning false with a message
 * in error; what it read before that stays in out. Options with a value fetch it through one local
 * helper, which also steps over it. Arguments are checked singly: a later value replaces an
 * earlier one, and "--frames" without "--headless" passes here. The help text and the chain of
 * comparisons are separate lists, so a new option belongs in both.
 */
#include "platform/app/AppOptions.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace nl {

std::string AppOptions::usage() {
    // The literals join into one string, so each line carries its own line break. The defaults are
    // written out by hand and must be changed here when the real ones change.
    return "usage: nightlight [options]\n"
           "  --headless           run with no window, at a fixed frame duration\n"
           "  --scene NAME         start in this scene (default: the first of the build order)\n"
           "  --frames N           headless: run N frames, then exit (default 600)\n"
           "  --dt SECONDS         headless: the duration of one frame (default 1/60)\n"
           "  --time-frames N      headless: draw every frame off screen and print the time\n"
           "                       the last N took in the engine's update and draw\n"
           "  --input FILE         headless: a scripted input timeline (JSON)\n"
           "  --screenshot FILE    write a PNG of the last frame\n"
           "  --dump FILE          headless: write the scene's objects and the game's state at\n"
           "                       the end as JSON\n"
           "  --size WIDTHxHEIGHT  headless: the screen's size in pixels, and so the picture's\n"
           "                       (default 1280x720)\n"
           "  --data DIR           keep save files in DIR\n"
           "  --content DIR        read content from DIR\n"
           "  --log-level LEVEL    debug: also write the debug messages (developer mode does)\n"
           "  --developer          developer mode: the five-finger scene skip, the debug keys\n"
           "                       and the statistics panel work\n"
           "  --seed N             the random seed (default: 1 headless, the clock in a window)\n"
           "  --record FILE        write the input the game reads, frame by frame, to FILE\n"
           "  --replay FILE        play a recording again: its seed, scene, input and frame times\n"
           "  --autoplay           a built-in pilot plays the game from the menu on\n"
           "  --check-content      load every scene and template and report every problem\n"
           "  --help               show this text\n";
}

namespace {
// "1280x720": both from 1 to 8192.
bool parseSize(const std::string& text, int& width, int& height) {
    // Splits at the first small "x". A second one ends up in the height, where the digit test
    // refuses it: "1x2x3" leaves "2x3".
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    auto number = [](const std::string& part, int& into) {
        // Digits only, and at most four of them, so stoi below cannot throw. 9999 gets past this
        // test and is stopped by the range.
        if (part.empty() || part.size() > 4 ||
            part.find_first_not_of("0123456789") != std::string::npos)
            return false;
        into = std::stoi(part);
        return into >= 1 && into <= 8192;
    };
    // The numbers are stored before the range is checked, so a refused "1280x0" has already set
    // the width to 1280 and the height to 0.
    return number(text.substr(0, x), width) && number(text.substr(x + 1), height);
}
}  // namespace

bool AppOptions::parse(int argc, char** argv, AppOptions& out, std::string& error) {
    // Starts at 1, because argv[0] is by convention the program's name.
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Moves the loop's own i forward, so the value is not read as an option on the next pass.
        // The next argument is taken whatever it looks like: "--scene --headless" asks for a scene
        // named "--headless".
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = std::string(a) + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // Only sets the flag. Parsing goes on, so a bad argument further along still makes
            // parse fail.
            out.help = true;
        } else if (a == "--headless") {
            out.headless = true;
        } else if (a == "--developer") {
            out.developer = true;
        } else if (a == "--log-level") {
            if (!value(v)) return false;
            if (v != "debug" && v != "info") {
                error = "--log-level is debug or info, not \"" + v + "\"";
                return false;
            }
            out.debugLog = v == "debug";
        } else if (a == "--check-content") {
            out.checkContent = true;
        } else if (a == "--autoplay") {
            out.autoplay = true;
        } else if (a == "--record") {
            if (!value(out.record)) return false;
        } else if (a == "--replay") {
            if (!value(out.replay)) return false;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            // The largest number of 19 digits, 9999999999999999999, is below the 64-bit limit of
            // 18446744073709551615, so stoull cannot overflow. The digit test also keeps out "-1",
            // which stoull would accept and wrap round to a huge value.
            if (v.empty() || v.size() > 19 ||
                v.find_first_not_of("0123456789") != std::string::npos) {
                error = "--seed needs a whole number, not \"" + v + "\"";
                return false;
            }
            out.seed = std::stoull(v);
        } else if (a == "--scene") {
            if (!value(out.scene)) return false;
        } else if (a == "--input") {
            if (!value(out.inputFile)) return false;
        } else if (a == "--screenshot") {
            if (!value(out.screenshot)) return false;
        } else if (a == "--dump") {
            if (!value(out.dump)) return false;
        } else if (a == "--size") {
            if (!value(v)) return false;
            if (!parseSize(v, out.width, out.height)) {
                error = "--size needs WIDTHxHEIGHT in pixels (such as 1280x720), not \"" + v + "\"";
                return false;
            }
        } else if (a == "--data") {
            if (!value(out.dataDir)) return false;
        } else if (a == "--content") {
            if (!value(out.contentDir)) return false;
        } else if (a == "--frames" || a == "--dt" || a == "--time-frames") {
            if (!value(v)) return false;
            char* end = nullptr;
            double n = std::strtod(v.c_str(), &end);
            // end still at the start means no number was read, and a character left at end means
            // trailing text, as in "10s". A frame count may be 0, but "--dt" must be above 0 and
            // at most 1 second.
            if (end == v.c_str() || *end || n < 0 || (a == "--dt" && (n <= 0 || n > 1))) {
                error = std::string(a) + " needs a positive number, not \"" + v + "\"";
                return false;
            }
            // All three are read as doubles, so "1e3" is 1000 frames, and the cast cuts fractions
            // off: "--frames 2.9" runs 2.
            if (a == "--frames")
                out.frames = static_cast<int>(n);
            else if (a == "--time-frames")
                out.timedFrames = static_cast<int>(n);
            else
                out.frameSeconds = static_cast<float>(n);
        } else {
            // Bare words end here too, since no option is given by position.
            error = "unknown option " + std::string(a);
            return false;
        }
    }
    return true;
}

}  // namespace nl
