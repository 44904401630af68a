#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

struct _Mix_Music;
struct Mix_Chunk;

namespace eng {

// One call made on the audio facade, as tests read it.
struct AudioCall {
    enum class Kind {
        PlayMusic,
        StopMusic,
        PauseMusic,
        ResumeMusic,
        MusicVolume,
        PlayEffect,
        StopEffect,
        StopAllEffects,
        EffectsVolume,
        Preload,
    };
    Kind kind = Kind::PlayMusic;
    std::string path;  // as given (play and preload calls)
    bool loop = false;
    float value = 0.f;       // volumes; the effect id for StopEffect
    std::int64_t frame = 0;  // from the frame counter, see setFrameCounter
    bool missing = false;    // the file could not be found or decoded
};

// Background music and sound effects over SDL2_mixer. Until openDevice
// succeeds the facade is silent: it plays nothing but keeps the same state
// (current music, loop flag, paused, volumes) and logs every call, so the
// game behaves the same with or without a sound card.
class Audio {
public:
    static Audio& instance();

    // Opens the sound device. False (and silent) when there is none or when
    // SDL_AUDIODRIVER is "dummy".
    bool openDevice();
    // Frees every loaded sound and closes the device; the facade is silent
    // afterwards and keeps its state.
    void closeDevice();
    bool silent() const { return !deviceOpen_; }

    // Replaces the current music. Without loop it plays once.
    void playMusic(const std::string& path, bool loop);
    // Stops the music; its data stays loaded for the next play.
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying() const;
    bool isMusicPaused() const { return hasMusic_ && musicPaused_; }
    // The music last played (empty after stopMusic).
    const std::string& currentMusic() const { return currentMusic_; }
    bool musicLoops() const { return musicLoop_; }

    // Plays an effect and returns its id (greater than 0), or -1 when the
    // file is missing.
    int playEffect(const std::string& path, bool loop = false);
    void stopEffect(int id);
    void stopAllEffects();
    void preloadEffect(const std::string& path);

    // Volumes 0..1 (clamped; not-a-number counts as 0), applied at once and
    // kept across track changes.
    void setMusicVolume(float volume);
    float musicVolume() const { return musicVolume_; }
    void setEffectsVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }

    // The log of calls, oldest first.
    const std::vector<AudioCall>& log() const { return log_; }
    void clearLog() { log_.clear(); }
    // Where the log's frame numbers come from (the application's frame count).
    void setFrameCounter(std::function<std::int64_t()> counter) {
        frameCounter_ = std::move(counter);
    }
    // Stops everything and returns to the initial state (volumes 1, empty log).
    void reset();

private:
    Audio() = default;
    void record(AudioCall::Kind kind, const std::string& path, bool loop, float value,
                bool missing);
    bool fileMissing(const std::string& fullPath);
    _Mix_Music* music(const std::string& fullPath);
    Mix_Chunk* effect(const std::string& fullPath);

    bool deviceOpen_ = false;
    bool ownsAudio_ = false;
    std::string currentMusic_;
    bool hasMusic_ = false;
    bool musicLoop_ = false;
    bool musicPaused_ = false;
    float musicVolume_ = 1.f;
    float effectsVolume_ = 1.f;
    int nextSilentId_ = 1;
    std::map<std::string, _Mix_Music*> musics_;
    std::map<std::string, Mix_Chunk*> effects_;
    std::set<std::string> reported_;
    std::vector<AudioCall> log_;
    std::function<std::int64_t()> frameCounter_;
};

}  // namespace eng
