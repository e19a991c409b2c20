// The page's side of the web platform layer: what only JavaScript can reach. Linked with
// --js-library; each function is declared extern "C" in WebJs.h. Every promise is caught, so a
// browser that refuses something says it as a warning and the game plays on.
mergeInto(LibraryManager.library, {
  nl_js_screen_angle: function () {
    if (screen.orientation && typeof screen.orientation.angle === 'number') return screen.orientation.angle;
    return typeof window.orientation === 'number' ? window.orientation : 0;
  },

  // Whether the canvas's size, the pixel ratio, the safe area or the way the phone is held may
  // have changed since the last call: reading them takes style and layout queries, too dear for
  // every frame. Told by the page's events, and twice a second regardless, as a turned phone may
  // tell of its new size late or not at all.
  nl_js_layout_changed: function () {
    let layout = Module.nlLayout;
    if (!layout) {
      layout = Module.nlLayout = { changed: true, checked: 0 };
      const mark = function () { layout.changed = true; };
      addEventListener('resize', mark);
      addEventListener('orientationchange', mark);
      if (screen.orientation && screen.orientation.addEventListener) screen.orientation.addEventListener('change', mark);
      if (typeof ResizeObserver !== 'undefined') new ResizeObserver(mark).observe(Module.canvas);
      for (const query of ['(any-pointer: coarse)', '(any-pointer: fine)']) {
        const list = matchMedia(query);
        if (list.addEventListener) list.addEventListener('change', mark);
      }
      const watchRatio = function () {
        const list = matchMedia('(resolution: ' + devicePixelRatio + 'dppx)');
        if (!list.addEventListener) return;
        list.addEventListener('change', function () { mark(); watchRatio(); }, { once: true });
      };
      watchRatio();
    }
    const now = performance.now();
    if (now - layout.checked > 500) layout.changed = true;
    if (!layout.changed) return 0;
    layout.changed = false;
    layout.checked = now;
    return 1;
  },

  // The safe area's insets (CSS px: left, bottom, right, top) as the page's CSS reads them, from
  // an empty element padded by them.
  nl_js_safe_insets: function (out) {
    let probe = document.getElementById('nl-safe');
    if (!probe) {
      probe = document.createElement('div');
      probe.id = 'nl-safe';
      probe.style.cssText = 'position:fixed;visibility:hidden;pointer-events:none;' +
        'padding:env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)';
      document.body.appendChild(probe);
    }
    const s = getComputedStyle(probe);
    const sides = [s.paddingLeft, s.paddingBottom, s.paddingRight, s.paddingTop];
    for (let i = 0; i < 4; ++i) HEAPF64[(out >> 3) + i] = parseFloat(sides[i]) || 0;
  },

  nl_js_vibrate: function (ms) {
    if (navigator.vibrate) try { navigator.vibrate(ms); } catch (e) {}
  },

  // Browsers let a wake lock go when the page is hidden: it is taken again when it comes back.
  nl_js_keep_awake: function (on) {
    const w = Module.nlWake || (Module.nlWake = { want: false, lock: null, listening: false });
    w.want = !!on;
    if (!('wakeLock' in navigator)) return;
    const take = function () {
      if (!w.want || w.lock || document.visibilityState !== 'visible') return;
      navigator.wakeLock.request('screen').then(function (lock) {
        w.lock = lock;
        lock.addEventListener('release', function () { w.lock = null; });
        if (!w.want) lock.release().catch(function () {});
      }).catch(function (err) { console.warn('Nightlight: the screen may dim (' + err + ')'); });
    };
    if (!w.listening) {
      w.listening = true;
      document.addEventListener('visibilitychange', take);
    }
    if (w.want) take();
    else if (w.lock) w.lock.release().catch(function () {});
  },

  // The tilt. A browser without a sensor may still send devicemotion, its readings null (which
  // the generic binding would pass on as a level phone): only three real numbers are a reading.
  nl_js_watch_motion: function () {
    window.addEventListener('devicemotion', function (e) {
      const g = e.accelerationIncludingGravity;
      if (!g || !Number.isFinite(g.x) || !Number.isFinite(g.y) || !Number.isFinite(g.z)) return;
      _nl_web_motion(g.x, g.y, g.z);
    });
  },

  // What only a gesture may do: the motion sensor on iOS, the sound, full screen in landscape.
  nl_js_first_gesture: function () {
    const warn = function (what) {
      return function (err) { console.warn('Nightlight: ' + what + ' (' + err + ')'); };
    };
    if (typeof DeviceMotionEvent !== 'undefined' && typeof DeviceMotionEvent.requestPermission === 'function') {
      DeviceMotionEvent.requestPermission().then(function (state) {
        if (state !== 'granted') _nl_web_motion_refused();
      }).catch(function (err) {
        console.warn('Nightlight: no motion sensor (' + err + ')');
        _nl_web_motion_refused();
      });
    }
    if (typeof AL !== 'undefined' && AL.currentCtx && AL.currentCtx.audioCtx &&
        AL.currentCtx.audioCtx.state === 'suspended') {
      AL.currentCtx.audioCtx.resume().catch(warn('no sound'));
    }
    const root = document.documentElement;
    if (Module.nlFullScreen !== false && root.requestFullscreen && !document.fullscreenElement) {
      root.requestFullscreen({ navigationUI: 'hide' }).then(function () {
        if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
      }).catch(function () {});  // a desktop browser or an embedded view: play as it is
    }
  },

  // The browser mixes the sounds itself, and a mix of many at once would clip: a limiter goes
  // last, after the volume setting (OpenAL's listener gain) and just before the speakers. The
  // browser's compressor, at its steepest and with no knee, turns a loud mix down; it raises
  // everything by a make-up gain of its own, which is taken back, so that a mix under its
  // threshold (the game's levels keep it there) plays as it was. The compressor follows the mix's
  // level, not each sample, so a soft clip comes last: straight up to 0.8 of full scale, then bent
  // ever more gently towards 0.98, which no input passes.
  nl_js_limit_sound: function () {
    const ctx = typeof AL !== 'undefined' ? AL.currentCtx : null;
    if (!ctx || !ctx.gain || !ctx.audioCtx) return 0;
    if (ctx.nlLimiter) return 1;
    const ac = ctx.audioCtx;
    const threshold = -2, ratio = 20;
    const limiter = ac.createDynamicsCompressor();
    limiter.threshold.value = threshold;
    limiter.knee.value = 0;
    limiter.ratio.value = ratio;
    limiter.attack.value = 0.002;
    limiter.release.value = 0.1;
    const fullScaleOut = threshold - threshold / ratio;  // dB, for a full-scale input
    // The shaper reads its input from -1 to 1: a quarter of the mix, so that the curve covers a
    // mix up to four times full scale before it holds at its end.
    const range = 4;
    const level = ac.createGain();
    level.gain.value = Math.pow(10, (0.6 * fullScaleOut) / 20) / range;
    const clip = ac.createWaveShaper();
    const points = 4097, knee = 0.8, room = 0.18;
    const curve = new Float32Array(points);
    for (let i = 0; i < points; ++i) {
      const x = range * ((2 * i) / (points - 1) - 1);
      const a = Math.abs(x);
      curve[i] = Math.sign(x) * (a <= knee ? a : knee + room * Math.tanh((a - knee) / room));
    }
    clip.curve = curve;
    clip.oversample = 'none';  // resampling filters would ring past the curve's end
    ctx.gain.disconnect();
    ctx.gain.connect(limiter);
    limiter.connect(level);
    level.connect(clip);
    clip.connect(ac.destination);
    ctx.nlLimiter = limiter;
    Module.nlSound = { input: ctx.gain, limiter: limiter, output: clip };  // for the browser test
    return 1;
  },

  // Hidden, the sound is suspended; it resumes on the first tap after the page is back.
  nl_js_sound_away: function (away) {
    const ctx = typeof AL !== 'undefined' && AL.currentCtx ? AL.currentCtx.audioCtx : null;
    if (!ctx) return;
    if (away) {
      ctx.suspend().catch(function () {});
      if (Module.nlSoundAway) return;
      Module.nlSoundAway = true;
      const back = function () {
        if (document.visibilityState !== 'visible') return;
        Module.nlSoundAway = false;
        document.removeEventListener('touchend', back, true);
        document.removeEventListener('mouseup', back, true);
        ctx.resume().catch(function (err) { console.warn('Nightlight: no sound (' + err + ')'); });
      };
      document.addEventListener('touchend', back, true);
      document.addEventListener('mouseup', back, true);
    }
  },

  // The turn-your-phone card, up while a phone (a touch screen with no mouse) is held upright.
  // Asked every frame (the steering and the controls shown follow it): a media query list, once
  // made, keeps its `matches` current, and making two a frame took a third of the frame's update.
  nl_js_is_phone: function () {
    const q = Module.nlPointerQueries ||
      (Module.nlPointerQueries = [matchMedia('(any-pointer: coarse)'), matchMedia('(any-pointer: fine)')]);
    return q[0].matches && !q[1].matches ? 1 : 0;
  },
  // The browser's languages, the most preferred first, one a line.
  nl_js_languages: function (out, size) {
    const list = navigator.languages && navigator.languages.length ? navigator.languages
      : [navigator.language || ''];
    stringToUTF8(list.join('\n'), out, size);
  },

  // The turn-your-phone card lies outside the canvas: the game hands it its words.
  nl_js_card_words: function (title, words) {
    const card = document.getElementById('turn');
    if (!card) return;
    card.querySelector('.title').textContent = UTF8ToString(title);
    card.querySelector('.words').textContent = UTF8ToString(words);
  },

  nl_js_turn_card__deps: ['nl_js_is_phone'],
  nl_js_turn_card: function () {
    const show = _nl_js_is_phone() && innerHeight > innerWidth;
    const card = document.getElementById('turn');
    if (card && card.hidden === show) card.hidden = !show;
    return show ? 1 : 0;
  },

  // Sound held under the card; back when it goes, unless the page was hidden meanwhile (then
  // the next tap brings it back).
  nl_js_sound_held: function (held) {
    const ctx = typeof AL !== 'undefined' && AL.currentCtx ? AL.currentCtx.audioCtx : null;
    if (!ctx) return;
    if (held) ctx.suspend().catch(function () {});
    else if (!Module.nlSoundAway) ctx.resume().catch(function () {});
  },

  // The ring under the steering thumb (CSS px), or none.
  nl_js_thumb: function (on, x, y) {
    const ring = document.getElementById('thumb');
    if (!ring) return;
    ring.hidden = !on;
    if (on) ring.style.transform = 'translate(' + x + 'px,' + y + 'px)';
  },

  // Said once, when touch takes over the steering, and gone after a few seconds.
  nl_js_tell_touch_steering: function (words) {
    const told = document.getElementById('told');
    if (!told) return;
    told.textContent = UTF8ToString(words);
    told.hidden = false;
    setTimeout(function () { told.style.opacity = 0; }, 5000);
    setTimeout(function () { told.hidden = true; }, 5700);
  },

  nl_js_start_progress: function (done, steps) {
    if (Module.nlStartProgress) Module.nlStartProgress(done, steps);
  },

  nl_js_first_frame: function () {
    if (Module.nlFirstFrame) Module.nlFirstFrame(performance.now());
  },

  // Once there are saves, the browser is asked to keep them when it clears storage; asked once.
  nl_js_storage_persist: function () {
    if (Module.nlPersist) return;
    Module.nlPersist = 'asked';
    if (!navigator.storage || !navigator.storage.persist) return;
    navigator.storage.persist().then(function (kept) {
      Module.nlPersist = kept ? 'kept' : 'refused';
      if (!kept) console.warn('Nightlight: the browser may clear the saved games when space runs short');
    }).catch(function (err) { console.warn('Nightlight: the saved games could not be kept (' + err + ')'); });
  },

  nl_js_storage_mount__deps: ['$FS', 'nl_js_storage_sync', 'nl_js_storage_persist'],
  nl_js_storage_mount: function (folderPtr) {
    const folder = UTF8ToString(folderPtr);
    try { FS.mkdir(folder); } catch (e) {}
    FS.mount(IDBFS, {}, folder);
    FS.syncfs(true, function (err) {
      if (err) console.warn('Nightlight: the saved games could not be read (' + err + ')');
      try { if (FS.readdir(folder).length > 2) _nl_js_storage_persist(); } catch (e) {}
      _nl_web_storage_loaded();
    });
    // A tab may be closed without another save: write what is there when it is hidden.
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden') _nl_js_storage_sync();
    });
  },

  // One write at a time; a request during a write runs again after it.
  nl_js_storage_sync__deps: ['$FS', 'nl_js_storage_persist'],
  nl_js_storage_sync: function () {
    _nl_js_storage_persist();
    const s = Module.nlStorage || (Module.nlStorage = { busy: false, again: false, done: 0 });
    if (s.busy) {
      s.again = true;
      return;
    }
    s.busy = true;
    const run = function () {
      FS.syncfs(false, function (err) {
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
  },
});
