#pragma once

namespace nl {

// The data folder in the browser: Emscripten's in-memory file system mounted over IndexedDB
// (IDBFS). It is read from IndexedDB once before the first scene, and written back after every
// save and when the page is hidden, so progress survives a reload and a closed tab. The save files
// keep their own rules (a temporary file renamed over the old one; a damaged file put aside):
// IndexedDB only ever receives whole files as the in-memory folder holds them.
class WebStorage {
public:
    static constexpr const char* kFolder = "/data";

    // Mounts the folder and starts reading it; nl_web_storage_loaded() is called when done.
    static void mount();
    // Writes the folder back; a request during a write runs again after it.
    static void sync();
};

}  // namespace nl
