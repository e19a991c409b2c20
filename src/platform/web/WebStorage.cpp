#include "platform/web/WebStorage.h"

#include <emscripten.h>

namespace nl {

void WebStorage::mount() {
    EM_ASM(
        {
            const folder = UTF8ToString($0);
            try {
                FS.mkdir(folder);
            } catch (e) {
            }
            FS.mount(IDBFS, {}, folder);
            FS.syncfs(
                true, function(err) {
                    if (err)
                        console.warn('Nightlight: the saved games could not be read (' + err + ')');
                    _nl_web_storage_loaded();
                });
            // A tab may be closed without another save: write what is there when it is hidden.
            document.addEventListener(
                'visibilitychange', function() {
                    if (document.visibilityState == = 'hidden') _nl_web_storage_sync();
                });
        },
        kFolder);
}

void WebStorage::sync() {
    EM_ASM({
        const s = Module.nlStorage || (Module.nlStorage = {busy : false, again : false, done : 0});
        if (s.busy) {
            s.again = true;
            return;
        }
        s.busy = true;
        const run = function() {
            FS.syncfs(
                false, function(err) {
                    if (err) console.warn('Nightlight: the game could not be saved (' + err + ')');
                    if (s.again) {
                        s.again = false;
                        run();
                        return;
                    }
                    s.busy = false;
                    s.done++;
                });
        };
        run();
    });
}

}  // namespace nl

// The page calls this when it is hidden, to write the data folder back.
extern "C" EMSCRIPTEN_KEEPALIVE void nl_web_storage_sync() {
    nl::WebStorage::sync();
}
