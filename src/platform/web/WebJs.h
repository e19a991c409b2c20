/*
 * Declares the page functions that C++ calls, with C linkage so that their unmangled names match
 * the JavaScript library's; flags travel as int.
 */
#pragma once
// The functions of WebLibrary.js, the page's side of the web platform layer.

extern "C" {
int nl_js_screen_angle();
int nl_js_layout_changed();
// Fills four values in CSS pixels, so the caller's array must have room for four doubles.
void nl_js_safe_insets(double* leftBottomRightTop);
void nl_js_vibrate(int ms);
void nl_js_keep_awake(int on);
void nl_js_first_gesture();
void nl_js_watch_motion();
int nl_js_limit_sound();
void nl_js_start_progress(int done, int steps);
void nl_js_first_frame();
void nl_js_sound_away(int away);
int nl_js_turn_card();
int nl_js_is_phone();
void nl_js_thumb(int on, double x, double y);
void nl_js_tell_touch_steering(const char* words);
void nl_js_sound_held(int held);
void nl_js_storage_mount(const char* folder);
void nl_js_storage_sync();
void nl_js_languages(char* out, int size);
void nl_js_card_words(const char* title, const char* words);
}
