/*
 * Plays music and effects through SDL_mixer while a device is open, and otherwise goes through the
 * same calls without sound so that state and log still advance. A play call resolves the path,
 * checks that the file exists, fetches the decoded sound from a cache keyed by full path, starts
 * it, and logs the outcome under the path as given. Volume, pause and current-track fields change
 * in both modes, which lets openDevice pick up volumes set earlier. Cached sounds stay loaded
 * until closeDevice.
 */
#include "eng/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "eng/core/Diagnostics.h"
#include "eng/platform/Files.h"

namespace eng {

namespace {

float clampVolume(float v) {
    if (!(v >= 0.f)) return 0.f;  // also NaN
    return v > 1.f ? 1.f : v;
}

// Scales 0..1 to the mixer's 0..128, rounding to the nearest step: 0.5 gives 64, and 0.3 gives 38
// (from 38.4).
int mixVolume(float v) {
    return static_cast<int>(std::lround(clampVolume(v) * MIX_MAX_VOLUME));
}

// While the device opens, the standard error goes nowhere: the sound
// libraries print their own complaints there (ALSA eight lines when there is
// no sound card), and the engine says what matters itself, in one line.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int sink = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Redirects only if the old descriptor was saved, since stderr could not be restored
        // otherwise. The swap acts on the descriptor, so it covers the whole process, including
        // output that bypasses stdio.
        if (saved_ >= 0 && sink >= 0) ::dup2(sink, STDERR_FILENO);
        if (sink >= 0) ::close(sink);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        // Flushed before the swap back, so text still buffered goes to the sink instead of
        // appearing later.
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

}  // namespace

Audio& Audio::instance() {
    static Audio audio;
    return audio;
}

bool Audio::openDevice() {
    if (deviceOpen_) return true;
    if (const char* driver = std::getenv("SDL_AUDIODRIVER");
        driver && std::strcmp(driver, "dummy") == 0)
        return false;
    // Remembers whether the subsystem was started here, so that closeDevice leaves one started
    // elsewhere running.
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        bool started = false;
        {
            QuietStderr quiet;
            started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        }
        if (!started) {
            // Has to come after the quiet scope has closed, or this line would vanish along with
            // the library output.
            report("eng: no audio device (%s); sound is off", SDL_GetError());
            return false;
        }
        ownsAudio_ = true;
    }
    bool opened = false;
    {
        QuietStderr quiet;
        Mix_Init(MIX_INIT_OGG);
        opened = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    }
    if (!opened) {
        report("eng: cannot open the audio device (%s); sound is off", Mix_GetError());
        // Undoes the earlier steps, so a later openDevice starts afresh.
        Mix_Quit();
        if (ownsAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsAudio_ = false;
        return false;
    }
    Mix_AllocateChannels(32);
    deviceOpen_ = true;
    Mix_VolumeMusic(mixVolume(musicVolume_));
    Mix_Volume(-1, mixVolume(effectsVolume_));
    return true;
}

void Audio::closeDevice() {
    if (!deviceOpen_) return;
    // Playback halts before the sounds are freed, and the sounds are freed before the mixer
    // closes. Clearing the maps keeps freed pointers from being found after a reopen.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, m] : musics_)
        Mix_FreeMusic(m);
    for (auto& [path, c] : effects_)
        Mix_FreeChunk(c);
    musics_.clear();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    if (ownsAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsAudio_ = false;
    deviceOpen_ = false;
}

void Audio::reset() {
    stopAllEffects();
    stopMusic();
    setMusicVolume(1.f);
    setEffectsVolume(1.f);
    musicLoop_ = false;
    nextSilentId_ = 1;
    // Comes last because the stop and volume calls above log themselves. An open device, loaded
    // sounds and the set of reported paths are kept.
    log_.clear();
}

void Audio::record(AudioCall::Kind kind, const std::string& path, bool loop, float value,
                   bool missing) {
    AudioCall call;
    call.kind = kind;
    call.path = path;
    call.loop = loop;
    call.value = value;
    call.frame = frameCounter_ ? frameCounter_() : 0;
    call.missing = missing;
    log_.push_back(std::move(call));
}

bool Audio::fileMissing(const std::string& fullPath) {
    if (Files::instance().exists(fullPath)) return false;
    // The insert succeeds only for a new path, so repeated plays report a file once. Decode
    // failures share the same set.
    if (reported_.insert(fullPath).second)
        report("eng: sound file \"%s\" not found", fullPath.c_str());
    return true;
}

Mix_Music* Audio::music(const std::string& fullPath) {
    if (auto it = musics_.find(fullPath); it != musics_.end()) return it->second;
    Mix_Music* m = Mix_LoadMUS(fullPath.c_str());
    if (!m) {
        if (reported_.insert(fullPath).second)
            report("eng: cannot decode \"%s\": %s", fullPath.c_str(), Mix_GetError());
        // The failure is not cached: the next play tries to decode again, but without a second
        // report.
        return nullptr;
    }
    musics_[fullPath] = m;
    return m;
}

Mix_Chunk* Audio::effect(const std::string& fullPath) {
    if (auto it = effects_.find(fullPath); it != effects_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(fullPath.c_str());
    if (!c) {
        if (reported_.insert(fullPath).second)
            report("eng: cannot decode \"%s\": %s", fullPath.c_str(), Mix_GetError());
        return nullptr;
    }
    effects_[fullPath] = c;
    return c;
}

void Audio::playMusic(const std::string& path, bool loop) {
    const std::string full = Files::instance().fullPath(path);
    bool missing = fileMissing(full);
    if (deviceOpen_) {
        // The old track stops even when the new one turns out to be unplayable; the fields below
        // then show no current music.
        Mix_HaltMusic();
        Mix_Music* m = missing ? nullptr : music(full);
        if (m && Mix_PlayMusic(m, loop ? -1 : 0) != 0) m = nullptr;
        if (!m) missing = true;
    }
    record(AudioCall::Kind::PlayMusic, path, loop, 0.f, missing);
    hasMusic_ = !missing;
    currentMusic_ = missing ? std::string() : path;
    musicLoop_ = loop;
    musicPaused_ = false;
}

void Audio::stopMusic() {
    if (deviceOpen_) Mix_HaltMusic();
    // Logged before the fields are cleared, so the entry names the track being stopped.
    record(AudioCall::Kind::StopMusic, currentMusic_, musicLoop_, 0.f, false);
    hasMusic_ = false;
    musicPaused_ = false;
    currentMusic_.clear();
}

void Audio::pauseMusic() {
    if (deviceOpen_) Mix_PauseMusic();
    record(AudioCall::Kind::PauseMusic, currentMusic_, musicLoop_, 0.f, false);
    if (hasMusic_) musicPaused_ = true;
}

void Audio::resumeMusic() {
    if (deviceOpen_) Mix_ResumeMusic();
    record(AudioCall::Kind::ResumeMusic, currentMusic_, musicLoop_, 0.f, false);
    musicPaused_ = false;
}

bool Audio::isMusicPlaying() const {
    // The pause flag is tested first because the mixer counts paused music as playing.
    if (!hasMusic_ || musicPaused_) return false;
    if (deviceOpen_) return Mix_PlayingMusic() != 0;
    // Without a device no track reaches its end, so even a non-looping one counts as playing until
    // it is stopped, paused or replaced.
    return true;
}

int Audio::playEffect(const std::string& path, bool loop) {
    const std::string full = Files::instance().fullPath(path);
    bool missing = fileMissing(full);
    int id = -1;
    if (deviceOpen_ && !missing) {
        Mix_Chunk* c = effect(full);
        const int channel = c ? Mix_PlayChannel(-1, c, loop ? -1 : 0) : -1;
        // When no channel is free the id stays -1 but the call is not logged as missing, since the
        // file itself was loaded.
        if (channel >= 0) {
            Mix_Volume(channel, mixVolume(effectsVolume_));
            // Mixer channels start at 0 while ids must be positive: channel 0 becomes id 1, and
            // stopEffect subtracts the 1 again. An id therefore returns when its channel is
            // reused.
            id = channel + 1;
        } else if (!c) {
            missing = true;
        }
    } else if (!missing) {
        id = nextSilentId_++;
    }
    record(AudioCall::Kind::PlayEffect, path, loop, static_cast<float>(id), missing);
    return id;
}

void Audio::stopEffect(int id) {
    if (deviceOpen_ && id > 0) Mix_HaltChannel(id - 1);
    record(AudioCall::Kind::StopEffect, std::string(), false, static_cast<float>(id), false);
}

void Audio::stopAllEffects() {
    if (deviceOpen_) Mix_HaltChannel(-1);
    record(AudioCall::Kind::StopAllEffects, std::string(), false, 0.f, false);
}

void Audio::preloadEffect(const std::string& path) {
    const std::string full = Files::instance().fullPath(path);
    bool missing = fileMissing(full);
    if (deviceOpen_ && !missing && !effect(full)) missing = true;
    record(AudioCall::Kind::Preload, path, false, 0.f, missing);
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    if (deviceOpen_) Mix_VolumeMusic(mixVolume(musicVolume_));
    record(AudioCall::Kind::MusicVolume, std::string(), false, musicVolume_, false);
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    if (deviceOpen_) Mix_Volume(-1, mixVolume(effectsVolume_));
    record(AudioCall::Kind::EffectsVolume, std::string(), false, effectsVolume_, false);
}

}  // namespace eng
