/*
 * Builds the templates and the scenes of the build order as object trees, passes each root to the
 * registered rules and returns the problem total. That total is the sum of what the rules return
 * plus the errors captured from the log during the run; warnings do not count. Rules must be added
 * before run() to take part.
 */
#include "platform/core/ContentCheck.h"

#include <filesystem>

#include "platform/core/BuildOrder.h"
#include "platform/core/ContentFiles.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneBuilder.h"
#include "platform/core/SceneLimits.h"

namespace nl {

// Being local to the function, the list is constructed on first use, so a rule can be added even
// during static initialization of another source file.
std::vector<ContentCheck::Rule>& ContentCheck::rules() {
    static std::vector<Rule> r;
    return r;
}

void ContentCheck::addRule(Rule rule) {
    rules().push_back(std::move(rule));
}

int ContentCheck::run() {
    Engine engine;
    return run(engine);
}

namespace {
std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (auto& e : std::filesystem::directory_iterator(Paths::contentFolder() + "/" + folder, ec))
        if (e.path().extension() == ".json") out.push_back(e.path().stem().string());
    // Directory order is unspecified; sorting keeps the reports in the same order on every run.
    std::sort(out.begin(), out.end());
    return out;
}
bool isSceneTemplate(const std::string& name) {
    // An unreadable file counts as no scene template, so run() still asks the engine for it.
    auto text = ContentFiles::read(ContentFiles::templatePath(name));
    return text && SceneBuilder::isSceneTemplate(nlohmann::json::parse(*text, nullptr, false));
}
}  // namespace

int ContentCheck::run(Engine& engine) {
    LogCapture capture;
    Log::setEcho(true);
    int problems = 0;
    auto checkTree = [&](const std::string& file, SceneObject& root) {
        for (auto& rule : rules())
            problems += rule(file, root);
    };
    // Scene templates are checked in the scenes made of them.
    for (const std::string& name : filesIn("templates"))
        if (!isSceneTemplate(name))
            if (SceneObject* t = engine.templateObject(name))
                checkTree(ContentFiles::templatePath(name), *t);
    const auto& order = engine.buildOrder();
    if (order.empty())
        Log::error("build-order.json: the build order is empty, so there is no scene to start");
    for (const std::string& name : order) {
        std::string file = ContentFiles::scenePath(name);
        auto doc = SceneLimits::readScene(name, engine);
        // A scene without a document is passed over and the remaining ones are still checked.
        if (!doc) continue;
        SceneBuilder builder(
            engine, file, [&](const std::string& n) -> SceneObject& { return engine.newObject(n); },
            false);
        // Every root is checked before any is dropped: references may point into later roots.
        auto roots = builder.buildScene(*doc);
        for (SceneObject* root : roots)
            checkTree(file, *root);
        for (SceneObject* root : roots)
            engine.discard(*root);
    }
    // Read quietly, so that trouble with the file adds no further errors to the count here.
    BuildOrder files = BuildOrder::read(true);
    for (const std::string& stem : filesIn("scenes"))
        if (std::find(order.begin(), order.end(), files.sceneOfFile(stem)) == order.end())
            Log::warning("scenes/" + stem +
                         ".json: not in build-order.json, so it can only be loaded by name");
    problems += capture.count(LogLevel::Error);
    Log::info("Content check: " + std::to_string(problems) +
              (problems == 1 ? " problem." : " problems."));
    Log::setEcho(false);
    return problems;
}

}  // namespace nl
