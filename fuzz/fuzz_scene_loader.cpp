// Feeds arbitrary text to the loader of scenes and templates, with every component type of the
// game registered, and runs the loaded scene for a few frames. Besides the sanitizers' checks it
// holds the loader to its promise: it reports, it never throws, and what it loads can run.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Paths.h"

namespace {

namespace fs = std::filesystem;

// A content folder of its own, with the game's templates and animations (so that scenes placing
// them go deep) but no sounds (synthesising them would cost more than the rest of a run), and one
// scene and one template rewritten for every input.
const fs::path& folder() {
    static const fs::path f = [] {
        fs::path p = fs::temp_directory_path() / ("nl-fuzz-scenes-" + std::to_string(getpid()));
        fs::create_directories(p / "scenes");
        const fs::path game = NL_CONTENT_DIR;
        for (const char* part : {"templates", "animations"})
            fs::copy(game / part, p / part,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        std::ofstream(p / "build-order.json") << R"({"scenes": ["Fuzz"]})";
        nl::Paths::setContentFolder(p.string());
        nl::Paths::setDataFolder((p / "data").string());
        return p;
    }();
    return f;
}

void write(const fs::path& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& f = folder();
    write(f / "scenes" / "Fuzz.json", data, size);
    write(f / "templates" / "Fuzz.json", data, size);
    nl::LogCapture quiet;  // reports are expected; they must only not be the last thing said
    auto engine = std::make_unique<nl::Engine>();
    engine->loadSceneNow("Fuzz");
    engine->cloneTemplate("Fuzz");
    for (int i = 0; i < 3; ++i)
        engine->runFrame(1.0f / 30.0f);
    return 0;
}
