/*
 * Collects the state of an engine into one JSON object and writes it to a file. of fills in the
 * built-in keys, walks the object trees and then asks the registered sections for their parts;
 * write puts the result on disk. The section list is shared by the whole process, so a section
 * added once appears in later dumps of any engine.
 */
#include "platform/app/RunDump.h"

#include <fstream>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"
#include "platform/render/Screen.h"

namespace nl {

namespace {

// A static inside the function is created on first use, so sections can be added even during
// static initialisation.
std::vector<std::pair<std::string, RunDump::Section>>& sections() {
    static std::vector<std::pair<std::string, RunDump::Section>> s;
    return s;
}

// Adds the object and then its children to the same flat array, parents first; the nesting shows
// only in the paths.
void addObject(SceneObject& o, nlohmann::json& out) {
    Vec3 p = o.transform().position();
    nlohmann::json types = nlohmann::json::array();
    for (auto& c : o.components())
        types.push_back(c->typeInfo() ? c->typeInfo()->name : std::string("(unregistered)"));
    out.push_back({{"path", o.path()},
                   {"tag", o.tag()},
                   {"active", o.activeFlag()},
                   {"activeInScene", o.activeInScene()},
                   {"position", {p.x, p.y, p.z}},
                   {"components", std::move(types)}});
    for (Transform* child : o.transform().children())
        addObject(child->object(), out);
}

}  // namespace

void RunDump::addSection(std::string name, Section section) {
    sections().emplace_back(std::move(name), std::move(section));
}

nlohmann::json RunDump::of(Engine& engine) {
    nlohmann::json objects = nlohmann::json::array();
    for (SceneObject* root : engine.roots())
        if (!root->isDestroyed()) addObject(*root, objects);
    nlohmann::json dump = {
        {"scene", engine.sceneName()},
        {"frame", engine.frameCount()},
        {"time", engine.time().time()},
        {"timeScale", engine.time().timeScale()},
        {"screen", {Screen::width(), Screen::height()}},
        {"random", {{"seed", engine.random().seed()}, {"draws", engine.random().draws()}}},
        {"objects", std::move(objects)}};
    // Sections are stored after the built-in keys, so one named "scene" would replace that entry,
    // and of two with the same name the later non-null one stays.
    for (auto& [name, section] : sections())
        if (nlohmann::json part = section(engine); !part.is_null()) dump[name] = std::move(part);
    return dump;
}

bool RunDump::write(Engine& engine, const std::string& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // A file that did not open skips building the JSON and goes straight to the error below.
    if (out) out << of(engine).dump(2) << '\n';
    if (!out) {
        Log::error("Could not write the run's dump to " + file + ".");
        return false;
    }
    Log::info("Wrote what the run ended with to " + file + ".");
    return true;
}

}  // namespace nl
