#pragma once
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Describe.h"
#include "platform/core/Ref.h"

namespace nl {

// One entry of the sound table: the name game code plays it by, and how it sounds.
struct Sound {
    std::string name;
    std::string clip;  // a sound of content/sounds.json
    float volume = 1;
    float pitch = 1;
    bool loop = false;        // authored, but each play request chooses the looping
    Ref<AudioSource> source;  // made when the table is set up

    static void describe(Describe<Sound>& d) { NL_FIELDS(d, name, clip, volume, pitch, loop); }
};

}  // namespace nl
