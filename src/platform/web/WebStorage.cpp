/*
 * Passes both storage requests on to the page's JavaScript functions.
 */
#include "platform/web/WebStorage.h"

#include "platform/web/WebJs.h"

namespace nl {

void WebStorage::mount() {
    nl_js_storage_mount(kFolder);
}

void WebStorage::sync() {
    nl_js_storage_sync();
}

}  // namespace nl
