#include "platform/web/WebDevice.h"

#include <emscripten.h>

#include "platform/core/Log.h"
#include "platform/input/Device.h"

namespace nl {

namespace {

constexpr int kVibrateMs = 120;

void vibrate() {
    EM_ASM(
        {
            if (navigator.vibrate) try {
                    navigator.vibrate($0);
                } catch (e) {
                }
        },
        kVibrateMs);
}

void keepScreenAwake(bool on) {
    EM_ASM(
        {
            const w = Module.nlWake || (Module.nlWake = {want : false, lock : null});
            w.want = !!$0;
            if (!('wakeLock' in navigator)) return;
            const take = function() {
                if (!w.want || w.lock || document.visibilityState != = 'visible') return;
                navigator.wakeLock.request('screen')
                    .then(function(lock) {
                        w.lock = lock;
                        lock.addEventListener(
                            'release', function() { w.lock = null; });
                        if (!w.want) lock.release().catch(function(){});
                    })
                    .catch(function(err) {
                        console.warn('Nightlight: the screen may dim (' + err + ')');
                    });
            };
            if (!w.listening) {
                w.listening = true;
                document.addEventListener('visibilitychange', take);
            }
            if (w.want)
                take();
            else if (w.lock)
                w.lock.release().catch(function(){});
        },
        on);
}

}  // namespace

void WebDevice::install() {
    Device::backend().vibrate = vibrate;
    Device::backend().keepScreenAwake = keepScreenAwake;
    Device::backend().quit = [] { Log::info("Quitting is left to the browser: the page stays."); };
}

void WebDevice::firstGesture() {
    EM_ASM({
        const warn = function(what) {
            return function(err) {
                console.warn('Nightlight: ' + what + ' (' + err + ')');
            };
        };
        if (typeof DeviceMotionEvent !=
            = 'undefined' && typeof DeviceMotionEvent.requestPermission == = 'function') {
            DeviceMotionEvent.requestPermission()
                .then(function(state) {
                    if (state != = 'granted')
                        console.warn('Nightlight: no motion sensor, so no tilt');
                })
                .catch(warn('no motion sensor, so no tilt'));
        }
        if (typeof AL != = 'undefined' && AL.currentCtx&& AL.currentCtx.audioCtx&& AL.currentCtx
                               .audioCtx.state == = 'suspended')
            AL.currentCtx.audioCtx.resume().catch(warn('no sound'));
        const root = document.documentElement;
        if (Module.nlFullScreen != = false && root.requestFullscreen &&
                                     !document.fullscreenElement) {
            root.requestFullscreen({navigationUI : 'hide'})
                .then(function() {
                    if (screen.orientation && screen.orientation.lock)
                        return screen.orientation.lock('landscape');
                })
                .catch(function(){});  // a desktop browser or an embedded view: play as it is
        }
    });
}

}  // namespace nl
